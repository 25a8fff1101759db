// MinGW's static runtime assumes that it lives as long as the process. In a DLL, each load would
// cost the host a thread-local storage index and the emergency exception pool, and the runtime
// aborts the process when the indexes run out, after about 1,000 loads. This gives both back.
//
// The linker routes the runtime's calls of TlsAlloc here: see hox_module() in cmake/helpers.cmake.
#include <windows.h>

namespace __gnu_cxx {
void __freeres();
}

extern "C" decltype(&TlsAlloc) __real___imp_TlsAlloc;

namespace {

// The runtime takes one index, once.
DWORD runtimeIndex = TLS_OUT_OF_INDEXES;

DWORD WINAPI AllocateRuntimeIndex() {
    return runtimeIndex = __real___imp_TlsAlloc();
}

struct RuntimeCleanup {
    ~RuntimeCleanup() {
        __gnu_cxx::__freeres();
        if (runtimeIndex != TLS_OUT_OF_INDEXES) TlsFree(runtimeIndex);
    }
};

// Constructed first, and so destroyed after everything that could still use the runtime.
[[gnu::init_priority(101)]] RuntimeCleanup cleanup;

}  // namespace

extern "C" {
decltype(&TlsAlloc) __wrap___imp_TlsAlloc = AllocateRuntimeIndex;
}
