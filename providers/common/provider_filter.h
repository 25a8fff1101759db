#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "providers/common/collector_status.h"

namespace Hox {

// What one collection leaves out. A new filter leaves out nothing.
class ProviderFilter final {
public:
    virtual void BlockProperty(const std::string& name) { blocked_.insert(name); }
    bool IsBlocked(const std::string& name) const { return blocked_.contains(name); }
    void ClearBlocked() { blocked_.clear(); }

    void AddManufacturer(const std::string& name) { manufacturers_.push_back(name); }
    bool HasManufacturers() const { return !manufacturers_.empty(); }
    void ClearManufacturers() { manufacturers_.clear(); }

    // "NA" for a blocked property, which is then not read at all; otherwise what read() gives.
    template <typename Read>
    std::string UnlessBlocked(const std::string& name, Read read) const {
        return IsBlocked(name) ? std::string(kNotAvailable) : std::string(read());
    }

private:
    friend bool MatchesManufacturerFilter(const ProviderFilter& filter, const std::string& value);

    std::unordered_set<std::string> blocked_;
    std::vector<std::string> manufacturers_;
};

// Whether the value holds a listed manufacturer as a whole word, or none is listed. An empty value
// and "NA" never match.
bool MatchesManufacturerFilter(const ProviderFilter& filter, const std::string& value);

}  // namespace Hox
