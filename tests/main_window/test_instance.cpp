// A second running copy of the program is refused while the first runs, and the
// lock goes with the first copy's process.
#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "support/principale_essai.h"

using namespace mGazettes;

namespace {

class Instance : public PrincipaleEssai {};

// Waits until the running copy holds its lock: the lock file names its process
// (a file that exists but is not yet written would be taken for a stale lock).
bool Verrou_Pris(const QProcess& processus) {
    const QString verrou =
        QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(QStringLiteral("Rayonnage.lock"));
    for (QDeadlineTimer limite(60000); !limite.hasExpired() && processus.state() != QProcess::NotRunning;
         QThread::msleep(20)) {
        qint64 pid = 0;
        QString hote, application;
        if (QLockFile(verrou).getLockInfo(&pid, &hote, &application) && pid == processus.processId()) return true;
    }
    return false;
}

TEST_F(Instance, DeuxiemeExemplaireRefuse) {
    // The first copy: the real program, offscreen, in the same runtime folder (the lock) but with
    // settings of its own, so that its start-up never tidies the recent list this test watches.
    QProcess premier;
    QTemporaryDir reglagesPremier;
    auto environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), reglagesPremier.path());
    environnement.insert(QStringLiteral("HOME"), reglagesPremier.path());
    premier.setProcessEnvironment(environnement);
    premier.start(QDir(qEnvironmentVariable("RZ_TEST_BINARY_DIR")).filePath(QStringLiteral("src/app/rayonnage")), {});
    ASSERT_TRUE(premier.waitForStarted(30000));
    ASSERT_TRUE(Verrou_Pris(premier));

    // The second copy stops at its message, reading and writing no setting.
    Reglage("Gazettes", "Fichier1", QStringLiteral("/nulle/part/RZ_Base_Gazettes_Personnels.mdb"));
    script.Message(QStringLiteral("L'application Rayonnage est déjà en cours d'exécution sur votre poste"),
                   ui::vbExclamation, QString(), ui::vbOK);
    EXPECT_THROW(Demarrer(), Fin);
    EXPECT_EQ(Lire("Gazettes", "Fichier1"), QStringLiteral("/nulle/part/RZ_Base_Gazettes_Personnels.mdb"));
    EXPECT_EQ(Session.Dossier_General, QString());

    // The first copy dies without tidying up: its lock goes with it.
    premier.kill();
    ASSERT_TRUE(premier.waitForFinished(30000));
    ui::Forms::Detruire();
    ui::Instance_Liberer();
    EXPECT_NO_THROW(Demarrer());
}

}  // namespace
