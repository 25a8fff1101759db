// Each replaces a WMI value's text by its readable form, or by "NA" when it has none.
#pragma once

#include <string>

#include "providers/common/collector_status.h"

namespace Hox {

CollectorStatus FormatTimeZone(std::string& text);
CollectorStatus FormatInstallDate(std::string& text);

// These raise what std::stoi raises for a text that is no 32-bit number.
CollectorStatus OsLanguageText(std::string& text);
CollectorStatus OsSkuText(std::string& text);
CollectorStatus OsTypeText(std::string& text);
CollectorStatus ProductSuiteText(std::string& text);

}  // namespace Hox
