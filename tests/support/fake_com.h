#pragma once

#include <windows.h>

#include <objbase.h>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Hox::Test {

// None when the calling thread hasn't initialised COM.
std::optional<APTTYPE> CurrentApartment();

// A COM object put together from table slots and interface IDs. It shares no declaration with the
// product, so a method declared in the wrong place shows.
class FakeObject {
public:
    using Arguments = std::array<void*, 8>;
    using Method = std::function<HRESULT(const Arguments&)>;

    // With one reference.
    static FakeObject* New() { return new FakeObject; }

    FakeObject* On(int slot, std::string name, Method method);

    // A method that stores what make() returns through its first argument.
    template <typename Make>
    FakeObject* Gives(int slot, std::string name, Make make) {
        return On(slot, std::move(name), [=](const Arguments& arguments) {
            *static_cast<decltype(make())*>(arguments[0]) = make();
            return S_OK;
        });
    }

    // Answers QueryInterface for the ID, which is written in braces, with a new object.
    FakeObject* Offers(const wchar_t* id, std::string name, std::function<FakeObject*()> make);

    static inline std::atomic<int> live = 0;

    // Asked before every named call; true makes it fail.
    static inline std::function<bool(const std::string& name)> shouldFail;

private:
    FakeObject();
    ~FakeObject() { --live; }

    template <int Slot>
    static HRESULT Dispatch(FakeObject* self, void*, void*, void*, void*, void*, void*, void*,
                            void*);
    HRESULT Call(int slot, const Arguments& arguments);

    void* const* table_;  // Must come first.
    std::atomic<ULONG> references_ = 1;
    std::map<int, Method> methods_;
    std::map<std::wstring, Method> interfaces_;
};

}  // namespace Hox::Test
