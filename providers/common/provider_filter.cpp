#include "providers/common/provider_filter.h"

#include <algorithm>

#include "providers/common/string_utils.h"

namespace Hox {

bool MatchesManufacturerFilter(const ProviderFilter& filter, const std::string& value) {
    if (!IsAvailable(value)) return false;
    return filter.manufacturers_.empty() ||
           std::ranges::any_of(filter.manufacturers_, [&](const std::string& name) {
               return ContainsWordIgnoreCase(value, name);
           });
}

}  // namespace Hox
