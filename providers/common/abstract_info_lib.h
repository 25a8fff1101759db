#pragma once

#include <memory>

#include "providers/common/status_reporter.h"

namespace Hox {

// Gives a class a status reporter, and a place to register its formats.
class AbstractInfoLib {
public:
    // A given reporter must outlive this object; without one it makes its own.
    explicit AbstractInfoLib(StatusReporter* reporter)
        : ownedReporter_(reporter ? nullptr : std::make_unique<StatusReporter>()),
          reporter_(reporter ? reporter : ownedReporter_.get()) {}
    virtual ~AbstractInfoLib() = default;

    virtual StatusReporter* GetStatusReporter() { return reporter_; }
    virtual void Initialize() { RegisterStatusFormats(); }
    virtual void RegisterStatusFormats() {}

    virtual void AddStatusFormat(std::uint32_t code, const std::string& format) {
        GetStatusReporter()->AddSummaryFormat(code, format);
    }

private:
    const std::unique_ptr<StatusReporter> ownedReporter_;
    StatusReporter* const reporter_;
};

}  // namespace Hox
