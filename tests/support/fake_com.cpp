#include "tests/support/fake_com.h"

#include <utility>

namespace Hox::Test {
namespace {

enum : int { kQueryInterface, kAddRef, kRelease, kSlots = 32 };

FakeObject::Method Failable(std::string name, FakeObject::Method method) {
    return [=](const FakeObject::Arguments& arguments) {
        return FakeObject::shouldFail && FakeObject::shouldFail(name) ? E_FAIL : method(arguments);
    };
}

}  // namespace

std::optional<APTTYPE> CurrentApartment() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    if (FAILED(CoGetApartmentType(&type, &qualifier))) return std::nullopt;
    if (qualifier == APTTYPEQUALIFIER_IMPLICIT_MTA) return std::nullopt;
    return type;
}

// On x64 the caller cleans up and every argument takes one slot, so one signature serves for all.
template <int Slot>
HRESULT FakeObject::Dispatch(FakeObject* self, void* a, void* b, void* c, void* d, void* e, void* f,
                             void* g, void* h) {
    return self->Call(Slot, {a, b, c, d, e, f, g, h});
}

FakeObject::FakeObject() {
    static const auto table = []<int... Slot>(std::integer_sequence<int, Slot...>) {
        return std::array{reinterpret_cast<void*>(&Dispatch<Slot>)...};
    }
    (std::make_integer_sequence<int, kSlots>());
    table_ = table.data();
    ++live;
}

FakeObject* FakeObject::On(int slot, std::string name, Method method) {
    methods_[slot] = Failable(std::move(name), std::move(method));
    return this;
}

FakeObject* FakeObject::Offers(const wchar_t* id, std::string name,
                               std::function<FakeObject*()> make) {
    interfaces_[id] = Failable(std::move(name), [=](const Arguments& arguments) {
        *static_cast<FakeObject**>(arguments[1]) = make();
        return S_OK;
    });
    return this;
}

HRESULT FakeObject::Call(int slot, const Arguments& arguments) {
    switch (slot) {
        case kQueryInterface: {
            wchar_t id[40];
            StringFromGUID2(*static_cast<const IID*>(arguments[0]), id, std::size(id));
            return interfaces_.contains(id) ? interfaces_[id](arguments) : E_NOINTERFACE;
        }
        case kAddRef: return ++references_;
        case kRelease: {
            const ULONG remaining = --references_;
            if (remaining == 0) delete this;
            return remaining;
        }
        default: return methods_.contains(slot) ? methods_[slot](arguments) : E_NOTIMPL;
    }
}

}  // namespace Hox::Test
