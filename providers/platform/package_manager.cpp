#include "providers/platform/package_manager.h"

#include <roapi.h>
#include <winstring.h>

#include "framework/unique_handle.h"
#include "providers/common/string_utils.h"

// Each helper passes a null object on as a failure, so that a chain of reads is checked once.

namespace Hox {
namespace {

using Microsoft::WRL::ComPtr;
using Hstring = UniqueHandle<HSTRING, WindowsDeleteString>;

template <typename Interface, typename Source>
ComPtr<Interface> As(const ComPtr<Source>& source) {
    ComPtr<Interface> result;
    if (!source || FAILED(source->QueryInterface(Interface::kId, &result))) return nullptr;
    return result;
}

template <typename Interface, typename Result>
ComPtr<Result> ReadObject(const ComPtr<Interface>& object, HRESULT (Interface::*getter)(Result**)) {
    ComPtr<Result> result;
    if (!object || FAILED((object.Get()->*getter)(&result))) return nullptr;
    return result;
}

template <typename Interface, typename Value>
std::optional<Value> ReadValue(const ComPtr<Interface>& object,
                               HRESULT (Interface::*getter)(Value*)) {
    Value value{};
    if (!object || FAILED((object.Get()->*getter)(&value))) return std::nullopt;
    return value;
}

template <typename Interface>
std::optional<std::string> ReadText(const ComPtr<Interface>& object,
                                    HRESULT (Interface::*getter)(HSTRING*)) {
    const std::optional<HSTRING> value = ReadValue(object, getter);
    if (!value) return std::nullopt;
    const Hstring text{*value};
    UINT32 length = 0;
    const wchar_t* units = WindowsGetStringRawBuffer(text.get(), &length);
    return WideToUtf8({units, length});
}

ComPtr<IInspectable> Activate(std::wstring_view className) {
    HSTRING created = nullptr;
    if (FAILED(WindowsCreateString(className.data(), static_cast<UINT32>(className.size()),
                                   &created))) {
        return nullptr;
    }
    const Hstring name{created};
    ComPtr<IInspectable> instance;
    if (FAILED(RoActivateInstance(name.get(), &instance))) return nullptr;
    return instance;
}

}  // namespace

std::optional<std::string> Package::DisplayName() const {
    return ReadText(As<WinRt::IPackage2>(package_), &WinRt::IPackage2::DisplayName);
}

std::optional<std::string> Package::PublisherDisplayName() const {
    return ReadText(As<WinRt::IPackage2>(package_), &WinRt::IPackage2::PublisherDisplayName);
}

std::optional<std::string> Package::Version() const {
    const auto version =
        ReadValue(ReadObject(package_, &WinRt::IPackage::Id), &WinRt::IPackageId::Version);
    if (!version) return std::nullopt;
    return DottedVersion(version->major, version->minor, version->build, version->revision);
}

std::optional<std::string> Package::ResourceId() const {
    return ReadText(ReadObject(package_, &WinRt::IPackage::Id), &WinRt::IPackageId::ResourceId);
}

std::optional<std::string> Package::InstalledPath() const {
    const auto folder = ReadObject(package_, &WinRt::IPackage::InstalledLocation);
    return ReadText(As<WinRt::IStorageItem>(folder), &WinRt::IStorageItem::Path);
}

std::vector<Package> FindAllPackages() {
    using Iterator = WinRt::IPackageIterator;
    const auto manager =
        As<WinRt::IPackageManager>(Activate(L"Windows.Management.Deployment.PackageManager"));
    const auto iterator = ReadObject(ReadObject(manager, &WinRt::IPackageManager::FindPackages),
                                     &WinRt::IPackageIterable::First);

    std::vector<Package> packages;
    for (auto more = ReadValue(iterator, &Iterator::HasCurrent); more.value_or(false);
         more = ReadValue(iterator, &Iterator::MoveNext)) {
        if (auto package = ReadObject(iterator, &Iterator::Current)) {
            packages.emplace_back(std::move(package));
        }
    }
    return packages;
}

}  // namespace Hox
