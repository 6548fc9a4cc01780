// The window tests run beside a silent version site.
#include "support/site_silencieux.h"

[[maybe_unused]] ::testing::Environment* const g_site =
    ::testing::AddGlobalTestEnvironment(new rz::test::SiteSilencieux);
