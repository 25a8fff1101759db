#include "providers/common/status_reporter.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace Hox {

const char* StatusTypeName(StatusType type) {
    switch (type) {
        case StatusType::Error: return "ERROR";
        case StatusType::Warning: return "WARNING";
        case StatusType::Info: return "INFO";
        case StatusType::Debug: return "DEBUG";
    }
    return nullptr;
}

void StatusItem::FormatText(const std::string& format, std::va_list arguments) {
    for (std::size_t capacity = 160;;) {
        summary_.assign(capacity, '\0');
        std::va_list copy;
        va_copy(copy, arguments);
        const int length = std::vsnprintf(summary_.data(), capacity, format.c_str(), copy);
        va_end(copy);

        if (length < 0) {
            summary_ = "__Invalid_status_format_specified. ";
            return;
        }
        summary_.resize(length);
        if (summary_.size() < capacity) return;
        capacity = summary_.size() + 1;
    }
}

StatusReporter::StatusReporter(std::span<const StatusFormat> formats) {
    for (const auto& [code, format] : formats) AddSummaryFormat(code, format);
}

void StatusReporter::AddSummaryFormat(std::uint32_t code, const std::string& format) {
    const std::lock_guard lock(mutex_);
    formats_.try_emplace(code, format);
}

std::string StatusReporter::GetSummaryFormat(std::uint32_t code) const {
    const std::lock_guard lock(mutex_);
    const auto format = formats_.find(code);
    return format == formats_.end() ? "__No_status_format_specified." : format->second;
}

const StatusItem* StatusReporter::AddStatus(StatusType type, std::uint32_t code,
                                            std::va_list arguments) {
    StatusItem item(type, code);
    item.FormatText(GetSummaryFormat(code), arguments);

    const std::lock_guard lock(mutex_);
    for (const StatusItem& held : items_) {
        if (held.GetCode() == code && held.GetType() == type &&
            held.GetSummary() == item.GetSummary()) {
            return &held;
        }
    }
    return &items_.emplace_back(std::move(item));
}

const StatusItem* StatusReporter::AddError(std::uint32_t code, ...) {
    std::va_list arguments;
    va_start(arguments, code);
    const StatusItem* item = AddStatus(StatusType::Error, code, arguments);
    va_end(arguments);
    return item;
}

const StatusItem* StatusReporter::AddWarning(std::uint32_t code, ...) {
    std::va_list arguments;
    va_start(arguments, code);
    const StatusItem* item = AddStatus(StatusType::Warning, code, arguments);
    va_end(arguments);
    return item;
}

const StatusItem* StatusReporter::AddInfo(std::uint32_t code, ...) {
    std::va_list arguments;
    va_start(arguments, code);
    const StatusItem* item = AddStatus(StatusType::Info, code, arguments);
    va_end(arguments);
    return item;
}

const StatusItem* StatusReporter::AddDebug(std::uint32_t code, ...) {
    std::va_list arguments;
    va_start(arguments, code);
    const StatusItem* item = AddStatus(StatusType::Debug, code, arguments);
    va_end(arguments);
    return item;
}

nlohmann::json StatusReporter::ToJson() const {
    const std::lock_guard lock(mutex_);
    auto array = nlohmann::json::array();
    for (const StatusItem& item : items_) {
        nlohmann::json& object = array.emplace_back();
        object["type"] = StatusTypeName(item.GetType());
        object["code"] = item.GetCode();
        object["summary"] = item.GetSummary();
        if (!item.GetDescription().empty()) object["description"] = item.GetDescription();
    }
    return array;
}

void StatusReporter::ClearItems() {
    const std::lock_guard lock(mutex_);
    items_.clear();
}

}  // namespace Hox
