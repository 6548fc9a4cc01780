// A second running copy of the program is refused while the first runs, and the
// lock goes with the first copy's process.
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "support/principale_essai.h"

using namespace mGazettes;

namespace {

class Instance : public PrincipaleEssai {};

QString Programme() {
    const QString dossier = qEnvironmentVariable("RZ_TEST_BINARY_DIR");
    return dossier.isEmpty() ? QString() : QDir(dossier).filePath(QStringLiteral("src/app/rayonnage"));
}

// Waits until the running copy holds its lock: the lock file names its process
// (a file that exists but is not yet written would be taken for a stale lock).
bool Verrou_Pris(const QProcess& processus) {
    const QString verrou =
        QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(QStringLiteral("Rayonnage.lock"));
    QDeadlineTimer limite(60000);
    while (!limite.hasExpired()) {
        qint64 pid = 0;
        QString hote, application;
        if (QLockFile(verrou).getLockInfo(&pid, &hote, &application) && pid == processus.processId())
            return true;
        if (processus.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(20);
    }
    return false;
}

TEST_F(Instance, DeuxiemeExemplaireRefuse) {
    const QString programme = Programme();
    ASSERT_TRUE(QFileInfo(programme).isExecutable()) << "programme introuvable : " << programme.toStdString();

    // The first copy: the real program, offscreen, in the same runtime folder.
    QProcess premier;
    auto environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Same runtime folder (the lock), settings of its own: its start-up tidies its
    // own recent list, never the one this test watches.
    QTemporaryDir reglagesPremier;
    ASSERT_TRUE(reglagesPremier.isValid());
    environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), reglagesPremier.path());
    environnement.insert(QStringLiteral("HOME"), reglagesPremier.path());
    premier.setProcessEnvironment(environnement);
    premier.start(programme, {});
    ASSERT_TRUE(premier.waitForStarted(30000));
    ASSERT_TRUE(Verrou_Pris(premier));

    // The second copy stops at its message, reading and writing no setting.
    Reglage("Gazettes", "Fichier1", QStringLiteral("/nulle/part/RZ_Base_Gazettes_Personnels.mdb"));
    script.Message(QStringLiteral("L'application Rayonnage est déjà en cours d'exécution sur votre poste"),
                   ui::vbExclamation, QString(), ui::vbOK);
    EXPECT_THROW(Demarrer(), Fin);
    EXPECT_EQ(Lire("Gazettes", "Fichier1"), QStringLiteral("/nulle/part/RZ_Base_Gazettes_Personnels.mdb"));
    EXPECT_EQ(Session.Dossier_General, QString());
    EXPECT_EQ(premier.state(), QProcess::Running);

    // The first copy dies without tidying up: its lock goes with it.
    premier.kill();
    ASSERT_TRUE(premier.waitForFinished(30000));
    ui::Forms::Detruire();
    ui::Instance_Liberer();
    auto& f = Demarrer();
    EXPECT_TRUE(f.Charge());
    EXPECT_FALSE(ui::FormPrincipale::Fin_Demandee());
}

}  // namespace
