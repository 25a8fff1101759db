#include "tests/support/import_redirect.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Hox::Test {
namespace {

template <typename Type>
Type* At(HMODULE module, ULONGLONG offset) {
    return reinterpret_cast<Type*>(reinterpret_cast<char*>(module) + offset);
}

void** FindImport(HMODULE module, std::string_view name) {
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const auto& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports.VirtualAddress); library->Name;
         ++library) {
        void** entry = At<void*>(module, library->FirstThunk);
        for (auto* symbol = At<ULONGLONG>(module, library->OriginalFirstThunk); *symbol;
             ++symbol, ++entry) {
            if (IMAGE_SNAP_BY_ORDINAL(*symbol)) continue;
            if (name == At<char>(module, *symbol + offsetof(IMAGE_IMPORT_BY_NAME, Name))) {
                return entry;
            }
        }
    }
    throw std::logic_error("The module doesn't import " + std::string(name));
}

void* Exchange(void** entry, void* function) {
    DWORD protection = 0;
    VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection);
    void* previous = std::exchange(*entry, function);
    VirtualProtect(entry, sizeof *entry, protection, &protection);
    return previous;
}

}  // namespace

Redirection::Redirection(HMODULE module, const char* name, void* replacement)
    : entry_(FindImport(module, name)), previous_(Exchange(entry_, replacement)) {}

Redirection::Redirection(Redirection&& other) noexcept
    : entry_(std::exchange(other.entry_, nullptr)), previous_(other.previous_) {}

Redirection::~Redirection() {
    if (entry_) Exchange(entry_, previous_);
}

}  // namespace Hox::Test
