// The Windows Runtime interfaces behind the package manager, for which the toolchain has no
// headers. A "Slot" operation only holds a place in its table; IInspectable fills slots 0 to 5.
#pragma once

#include <windows.h>

#include <inspectable.h>

#include <cstdint>

namespace Hox::WinRt {

struct PackageVersion {
    std::uint16_t major;
    std::uint16_t minor;
    std::uint16_t build;
    std::uint16_t revision;
};

struct IStorageItem : IInspectable {
    static constexpr IID kId = {
        0x4207a996, 0xca2f, 0x42f7, {0xbd, 0xe8, 0x8b, 0x10, 0x45, 0x7a, 0x7f, 0x30}};
    virtual void Slot6() = 0;
    virtual void Slot7() = 0;
    virtual void Slot8() = 0;
    virtual void Slot9() = 0;
    virtual void Slot10() = 0;
    virtual void Slot11() = 0;
    virtual HRESULT STDMETHODCALLTYPE Path(HSTRING* path) = 0;
};

struct IPackageId : IInspectable {
    virtual void Slot6() = 0;
    virtual HRESULT STDMETHODCALLTYPE Version(PackageVersion* version) = 0;
    virtual void Slot8() = 0;
    virtual HRESULT STDMETHODCALLTYPE ResourceId(HSTRING* id) = 0;
};

struct IPackage : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE Id(IPackageId** id) = 0;
    virtual HRESULT STDMETHODCALLTYPE InstalledLocation(IInspectable** folder) = 0;
};

struct IPackage2 : IInspectable {
    static constexpr IID kId = {
        0xa6612fb6, 0x7688, 0x4ace, {0x95, 0xfb, 0x35, 0x95, 0x38, 0xe7, 0xaa, 0x01}};
    virtual HRESULT STDMETHODCALLTYPE DisplayName(HSTRING* name) = 0;
    virtual HRESULT STDMETHODCALLTYPE PublisherDisplayName(HSTRING* name) = 0;
};

struct IPackageIterator : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE Current(IPackage** package) = 0;
    virtual HRESULT STDMETHODCALLTYPE HasCurrent(boolean* hasCurrent) = 0;
    virtual HRESULT STDMETHODCALLTYPE MoveNext(boolean* hasCurrent) = 0;
};

struct IPackageIterable : IInspectable {
    virtual HRESULT STDMETHODCALLTYPE First(IPackageIterator** iterator) = 0;
};

struct IPackageManager : IInspectable {
    static constexpr IID kId = {
        0x9a7d4b65, 0x5e8f, 0x4fc7, {0xa2, 0xe5, 0x7f, 0x69, 0x25, 0xcb, 0x8b, 0x53}};
    virtual void Slot6() = 0;
    virtual void Slot7() = 0;
    virtual void Slot8() = 0;
    virtual void Slot9() = 0;
    virtual void Slot10() = 0;
    virtual HRESULT STDMETHODCALLTYPE FindPackages(IPackageIterable** packages) = 0;
};

}  // namespace Hox::WinRt
