#pragma once

#include <cstdarg>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Hox {

enum class StatusType : std::uint32_t { Error = 1, Warning = 2, Info = 4, Debug = 8 };

// Null for a value that is no StatusType.
const char* StatusTypeName(StatusType type);

// The printf format of a status code's summary.
struct StatusFormat {
    std::uint32_t code;
    const char* format;
};

class StatusItem {
public:
    StatusItem(StatusType type, std::uint32_t code) : code_(code), type_(type) {}

    void FormatText(const std::string& format, std::va_list arguments);

    std::uint32_t GetCode() const { return code_; }
    StatusType GetType() const { return type_; }
    const std::string& GetSummary() const { return summary_; }
    const std::vector<std::string>& GetDescription() const { return description_; }

private:
    std::uint32_t code_;
    StatusType type_;
    std::string summary_;
    std::vector<std::string> description_;
};

// What a provider has to say about its collections: each distinct item once, in the order of first
// report. Any thread may use it.
class StatusReporter {
public:
    explicit StatusReporter(std::span<const StatusFormat> formats = {});
    virtual ~StatusReporter() = default;

    // A code keeps its first format.
    void AddSummaryFormat(std::uint32_t code, const std::string& format);
    std::string GetSummaryFormat(std::uint32_t code) const;

    // These return the new item or the equal one already held, which lives until ClearItems.
    const StatusItem* AddStatus(StatusType type, std::uint32_t code, std::va_list arguments);
    const StatusItem* AddError(std::uint32_t code, ...);
    const StatusItem* AddWarning(std::uint32_t code, ...);
    const StatusItem* AddInfo(std::uint32_t code, ...);
    const StatusItem* AddDebug(std::uint32_t code, ...);

    nlohmann::json ToJson() const;
    void ClearItems();

private:
    mutable std::mutex mutex_;
    std::map<std::uint32_t, std::string> formats_;
    std::list<StatusItem> items_;
};

}  // namespace Hox
