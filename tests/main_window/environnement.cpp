// The single-instance lock of the program lives in the runtime folder: each test
// program gets a private one, so that tests running side by side (and a
// rayonnage that a developer has open) never see each other's lock.
#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class DossierExecution : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(m_dossier.isValid());
        qputenv("XDG_RUNTIME_DIR", m_dossier.path().toLocal8Bit());
    }

private:
    QTemporaryDir m_dossier;
};

[[maybe_unused]] ::testing::Environment* const g_execution =
    ::testing::AddGlobalTestEnvironment(new DossierExecution);

}  // namespace
