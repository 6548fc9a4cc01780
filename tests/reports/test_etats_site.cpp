// The main window checks the program's version at every start: the report tests
// that start it get a site on 127.0.0.1 with nothing to offer, so the check stays silent.
#include <gtest/gtest.h>

#include <memory>

#include "support/site_local.h"

namespace {

class SiteEtats : public ::testing::Environment {
public:
    void SetUp() override {
        m_site = std::make_unique<rz::test::SiteLocal>();
        m_site->Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
    }
    void TearDown() override { m_site.reset(); }

private:
    std::unique_ptr<rz::test::SiteLocal> m_site;
};

[[maybe_unused]] ::testing::Environment* const g_site = ::testing::AddGlobalTestEnvironment(new SiteEtats);

}  // namespace
