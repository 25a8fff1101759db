// Stand-ins for what Wine lacks. Each lasts as long as the value that it returns.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/import_redirect.h"

namespace Hox::Test {

struct WmiValue {
    WmiValue(const std::wstring& text);
    WmiValue(const wchar_t* text) : WmiValue(std::wstring(text)) {}
    WmiValue(LONG number, VARTYPE type = VT_I4);
    explicit WmiValue(std::function<VARIANT()> makeValue) : make(std::move(makeValue)) {}

    std::function<VARIANT()> make;
};
using WmiRow = std::map<std::wstring, WmiValue>;

// Answers the query for all of one class in ROOT\CIMV2, and refuses any other.
[[nodiscard]] Redirection FakeWmi(HMODULE module, const std::wstring& wmiClass,
                                  std::vector<WmiRow> rows);

struct FakePackage {
    std::wstring name;
    std::wstring publisher;
    std::wstring folder = {};
    std::wstring resourceId = {};
    std::array<std::uint16_t, 4> version = {1, 2, 3, 65535};
};

[[nodiscard]] Redirection FakePackages(HMODULE module, std::vector<FakePackage> packages);

struct DeviceProperty {
    DeviceProperty(const std::wstring& text);
    DeviceProperty(const wchar_t* text) : DeviceProperty(std::wstring(text)) {}
    DeviceProperty(ULONG valueType, std::string valueBytes)
        : type(valueType), bytes(std::move(valueBytes)) {}

    static DeviceProperty List(std::initializer_list<std::wstring> entries);
    static DeviceProperty Date(WORD year, WORD month, WORD day);

    ULONG type;
    std::string bytes;
};

// By the property's name in devpkey.h, without "DEVPKEY_" or "DEVPKEY_Device_".
using FakeDevice = std::map<std::string, DeviceProperty>;

[[nodiscard]] Redirections FakeDevices(HMODULE module, std::vector<FakeDevice> devices);

[[nodiscard]] Redirection FakeFirmware(HMODULE module, const std::vector<std::uint8_t>& table);

// The user's nation is 94, with this name.
[[nodiscard]] Redirections FakeCountry(HMODULE module, const std::wstring& name);

}  // namespace Hox::Test
