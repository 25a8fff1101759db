#pragma once

#include <memory>
#include <type_traits>

namespace Hox {

// Owns a pointer-like handle and closes it with Close. Null is the only value that isn't closed.
template <auto Close>
struct HandleCloser {
    template <typename Handle>
    void operator()(Handle handle) const {
        Close(handle);
    }
};

template <typename Handle, auto Close>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleCloser<Close>>;

}  // namespace Hox
