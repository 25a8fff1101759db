#pragma once

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <source_location>
#include <thread>
#include <vector>

namespace Hox::Test {

// A count that threads raise and wait for.
class Counter {
public:
    int Increment() {
        const std::lock_guard lock(mutex_);
        changed_.notify_all();
        return ++value_;
    }

    int Value() const {
        const std::lock_guard lock(mutex_);
        return value_;
    }

    // A wait that doesn't end is a hang, from which the program can't go on.
    void WaitFor(int value, std::source_location where = std::source_location::current()) const {
        std::unique_lock lock(mutex_);
        if (changed_.wait_for(lock, std::chrono::minutes(1), [&] { return value_ >= value; })) {
            return;
        }
        std::fprintf(stderr, "%s:%u: waited in vain\n", where.file_name(), where.line());
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    int value_ = 0;
};

// Raises the counter when the calling thread ends.
inline void CountThreadEnd(Counter& counter) {
    static const pthread_key_t key = [] {
        pthread_key_t created;
        pthread_key_create(&created,
                           [](void* value) { static_cast<Counter*>(value)->Increment(); });
        return created;
    }();
    pthread_setspecific(key, &counter);
}

// Runs work(0) to work(count - 1), each on a thread of its own, starting together.
template <typename Work>
void RunTogether(int count, Work work) {
    Counter ready;
    std::vector<std::jthread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
            ready.Increment();
            ready.WaitFor(count);
            work(i);
        });
    }
}

}  // namespace Hox::Test
