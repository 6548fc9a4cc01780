// The main window checks the program's version at every start: the report tests
// that start it get a site on 127.0.0.1 with nothing to offer, so the check stays silent.
#include <gtest/gtest.h>

#include <memory>

#include "support/site_local.h"

namespace {

struct SiteEtats : ::testing::Environment {
    void SetUp() override {
        site = std::make_unique<rz::test::SiteLocal>();
        site->Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
    }
    void TearDown() override { site.reset(); }
    std::unique_ptr<rz::test::SiteLocal> site;
};

[[maybe_unused]] ::testing::Environment* const g_site = ::testing::AddGlobalTestEnvironment(new SiteEtats);

}  // namespace
