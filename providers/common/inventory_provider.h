#pragma once

#include <span>
#include <string>

#include "providers/common/abstract_info_lib.h"
#include "providers/common/abstract_provider_impl.h"

namespace Hox {

struct CollectionResult {
    enum class Outcome {
        Succeeded,       // The answer has data, and the status says so.
        FailedWithData,  // The answer has what data there is, and the status claims no success.
        Failed,          // The answer is the empty object.
    };

    Outcome outcome = Outcome::Succeeded;
    std::string errorText;  // Messages that each end in ";".
};

enum class ErrorPolicy { ReportEveryPiece, ReportFirstAndRaise };

// All that differs between one inventory provider and another.
struct ProviderProfile {
    const char* dataSchema;
    const char* resultSchema;

    // Runs the collector, and has the writer add its records to the target. It is called from
    // several threads at once.
    CollectionResult (*collect)(const ProviderFilter& filter, nlohmann::json& target);

    const char* successText;
    ErrorPolicy errorPolicy;
    std::span<const StatusFormat> statusFormats = {};
};

// The command protocol ("status" and "collect_data") and the data document, for any profile.
class InventoryProvider : public AbstractProviderImpl, public AbstractInfoLib {
public:
    InventoryProvider(IFramework* framework, const std::string& config,
                      const ProviderProfile& profile);

    std::string ExecuteCommand(const std::string& path, const std::string& command) final;
    void CollectData(bool silent) override;
    StatusReporter* GetStatusReporter() final;
    void RegisterStatusFormats() final;

private:
    nlohmann::json AnswerCollectData(const nlohmann::json& command);

    const ProviderProfile profile_;
    AbstractInfoLib infoLib_{nullptr};
};

}  // namespace Hox
