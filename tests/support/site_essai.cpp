// Every start-up checks the version on the site: the window tests run beside one on 127.0.0.1 offering nothing.
#include <gtest/gtest.h>

#include "support/site_local.h"

class SiteSilencieux : public ::testing::Environment {
    std::unique_ptr<rz::test::SiteLocal> m_site;

public:
    void SetUp() override {
        m_site = std::make_unique<rz::test::SiteLocal>();
        m_site->Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
    }
    void TearDown() override { m_site.reset(); }
};

[[maybe_unused]] ::testing::Environment* const g_site = ::testing::AddGlobalTestEnvironment(new SiteSilencieux);
