// Watches, and breaks, the Windows calls that a module makes while it collects.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/import_redirect.h"

namespace Hox::Test {

// Records every Windows call and FakeObject method that can fail, and fails one of them.
class FailingCall {
public:
    static constexpr std::size_t kNone = SIZE_MAX;

    FailingCall(HMODULE module, std::size_t indexToFail);
    ~FailingCall();

    const std::vector<std::string>& Calls() const { return calls_; }

private:
    bool Fails(const std::string& name);

    std::size_t indexToFail_;
    std::vector<std::string> calls_;
    Redirections redirections_;
};

// Counts opens against closes, for each kind of handle and for COM's initialisation.
class HandleLedger {
public:
    explicit HandleLedger(HMODULE module);

    // The kinds that were closed more or less often than they were opened.
    std::map<std::string, int> Imbalances() const;

private:
    std::map<std::string, int> balances_;
    std::vector<HANDLE> files_;
    Redirections redirections_;
};

}  // namespace Hox::Test
