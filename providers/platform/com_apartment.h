#pragma once

#include <windows.h>

#include <objbase.h>

namespace Hox {

// Has the calling thread in an apartment, and leaves COM as it found it. A thread that is already
// in a single-threaded apartment stays there. Release every interface before this is destroyed.
class ComApartment {
public:
    ComApartment() : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    ~ComApartment() {
        if (joined_) CoUninitialize();
    }

private:
    const bool joined_;
};

}  // namespace Hox
