#pragma once

#include <map>
#include <string>
#include <vector>

#include "providers/common/provider_filter.h"
#include "providers/service/service_record.h"

namespace Hox {

// The filter's manufacturers are matched against the services' display names.
class ServiceCollector {
public:
    // Appends the records and returns 0; returns 1 when the enumeration failed or found nothing.
    int GetServicesList(std::vector<ServiceRecord>& records, std::string& errorText,
                        const ProviderFilter& filter);

private:
    CollectorStatus LoadServiceImagePaths();
    void AddFileFields(ServiceRecord& record, const ProviderFilter& filter) const;

    std::map<std::string, std::string> imagePaths_;  // By the service's key name, in lower case.
    std::string systemRoot_;
};

}  // namespace Hox
