// Stands in for a Windows function by rewriting a loaded binary's import table, which leaves the
// product without any seam for tests.
#pragma once

#include <windows.h>

#include <concepts>
#include <functional>
#include <vector>

namespace Hox::Test {

// Undoes its redirection when destroyed. Several of one function must end in reverse order.
class Redirection {
public:
    // Raises when the module doesn't import the function.
    Redirection(HMODULE module, const char* name, void* replacement);
    Redirection(Redirection&& other) noexcept;
    ~Redirection();

    void* Previous() const { return previous_; }

private:
    void** entry_;
    void* previous_;
};

// Several, of different functions.
class Redirections {
public:
    template <std::same_as<Redirection>... Each>
    Redirections(Each... each) {
        (all_.push_back(std::move(each)), ...);
    }

private:
    std::vector<Redirection> all_;
};

template <typename Place, typename Function>
struct Redirector;

template <typename Place, typename Result, typename... Arguments>
struct Redirector<Place, Result (*)(Arguments...)> {
    using Function = Result (*)(Arguments...);
    static inline Function real;
    static inline std::function<Result(Function, Arguments...)> standIn;

    static Result Call(Arguments... arguments) { return standIn(real, arguments...); }

    static Redirection Install(HMODULE module, const char* name, decltype(standIn) replacement) {
        standIn = std::move(replacement);
        Redirection redirection(module, name, reinterpret_cast<void*>(&Call));
        real = reinterpret_cast<Function>(redirection.Previous());
        return redirection;
    }
};

template <typename Function, typename StandIn>
[[nodiscard]] Redirection Redirect(HMODULE module, const char* name, StandIn standIn) {
    return Redirector<StandIn, Function>::Install(module, name, std::move(standIn));
}

}  // namespace Hox::Test

// The stand-in is a lambda that takes the function it replaces, then that function's arguments. Its
// state is kept by its type, so one lambda expression serves one redirection at a time.
#define REDIRECT(module, function, ...) \
    ::Hox::Test::Redirect<decltype(&function)>(module, #function, __VA_ARGS__)

#define FAIL_CALLS(module, function, result) \
    REDIRECT(module, function, [](auto...) { return result; })
