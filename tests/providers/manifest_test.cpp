#include <gmock/gmock.h>

#include "framework/schemas/json_validator.h"
#include "providers/manifest.json.h"

namespace Hox::Test {
namespace {

TEST(Manifest, IsAValidFrameworkDocument) {
    EXPECT_NO_THROW(JsonValidator().Validate(nlohmann::json::parse(ProviderManifest)));
}

}  // namespace
}  // namespace Hox::Test
