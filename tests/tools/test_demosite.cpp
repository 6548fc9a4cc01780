// rz-demosite: the demo web site it writes (version file, bases, pictures
// named as the sample's records) and the program's version check against it
// once it serves the folder on 127.0.0.1.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QThread>
#include <QUrl>

#include "outils_bases.h"
#include "session/mGazettes.h"
#include "session/textes.h"
#include "session/version.h"
#include "services/site.h"
#include "support/boites_script.h"
#include "support/site_local.h"
#include "ui/image.h"

namespace {

QByteArray Octets(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SiteDemo : public ::testing::Test {
protected:
    void SetUp() override {
        QProcess p;
        p.start(Programme(QStringLiteral("rz-demosite")), {dossier.path(), QStringLiteral("--titres"), QStringLiteral("3")});
        ASSERT_TRUE(p.waitForFinished(120000)) << Programme(QStringLiteral("rz-demosite")).toStdString();
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    QString Chemin(const QString& relatif) const { return QDir(dossier.path()).filePath(relatif); }

    QTemporaryDir dossier;
};

// Read by the version check below: Windows-1252, not UTF-8, and no CR.
TEST_F(SiteDemo, FichierDesVersionsEnWindows1252SansCR) {
    const QByteArray octets = Octets(Chemin(QStringLiteral("rz_version.txt")));
    EXPECT_TRUE(octets.startsWith("[Versions]\n"));
    EXPECT_FALSE(octets.contains('\r'));
    EXPECT_TRUE(octets.contains("Premi\xE8re"));
}

TEST_F(SiteDemo, UneImageParNomDesFiches) {
    ASSERT_TRUE(QFile::exists(Chemin(QStringLiteral("bases/RZ_Base_Gazettes_Personnels.mdb"))));
    auto reference = BasesTemp::ouvrir(Chemin(QStringLiteral("bases/RZ_Base_Gazettes.mdb")));
    for (const auto& [table, dossierImages] : {std::pair{"Numéros", "gazettes"}, std::pair{"Articles", "articles"}}) {
        QSet<QString> noms;
        for (const QVariant& v : Colonne(*reference, QString::fromUtf8(table), {}, QStringLiteral("IMAGE")))
            if (!mGazettes::Sans_Null(v).isEmpty()) noms << v.toString();
        ASSERT_FALSE(noms.isEmpty()) << table;
        for (const QString& nom : noms)
            EXPECT_FALSE(ui::Charger_Image(Chemin(QString(dossierImages) + '/' + nom)).isNull()) << nom.toStdString();
        EXPECT_EQ(QDir(Chemin(dossierImages)).entryList(QDir::Files).size(), noms.size());
    }
    reference->Close();
}

TEST_F(SiteDemo, ServiEnLocalLeControleEstAJour) {
    const int port = QUrl(rz::test::Adresse_Refusee()).port();
    ASSERT_GT(port, 0);
    QProcess serveur;
    serveur.start(Programme(QStringLiteral("rz-demosite")), {QStringLiteral("--servir"), dossier.path(), QString::number(port)});
    ASSERT_TRUE(serveur.waitForStarted());
    const QString racine = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    QTemporaryDir arrivee;
    const QString copie = QDir(arrivee.path()).filePath(QStringLiteral("v.txt"));
    QString message;
    bool pret = false;
    for (int essai = 0; essai < 100 && !pret; ++essai) {
        pret = mGazettes::Telecharger_Fichier(racine + QStringLiteral("rz_version.txt"), copie, message);
        if (!pret) QThread::msleep(50);
    }
    ASSERT_TRUE(pret) << message.toStdString();

    // The program looks at the served folder until the test ends, whatever its outcome.
    const QByteArray avant = qgetenv(services::SITE_VARIABLE);
    const auto retour = qScopeGuard([&] {
        qputenv(services::SITE_VARIABLE, avant);
        mGazettes::Etat_Reinitialiser();
        serveur.kill();
        serveur.waitForFinished();
    });
    qputenv(services::SITE_VARIABLE, racine.toUtf8());
    mGazettes::Etat_Reinitialiser();
    {
        rz::test::BoitesScript script;
        script.Message(QStringLiteral("Vous disposez bien de la dernière version de \"Rayonnage RZ.exe\" : 1.0.1 du 09/01/2020."));
        mGazettes::Controle_Version(true);
        EXPECT_TRUE(script.ToutConsomme());
    }
    EXPECT_EQ(mGazettes::Session.Version_Maj_Site, 1);
    EXPECT_EQ(mGazettes::Session.Revision_Maj_Site, 0);
    // The base comes down whole; an absent file is refused.
    EXPECT_TRUE(mGazettes::Telecharger_Fichier(racine + QStringLiteral("bases/RZ_Base_Gazettes.mdb"), copie, message));
    EXPECT_EQ(Octets(copie), Octets(Chemin(QStringLiteral("bases/RZ_Base_Gazettes.mdb"))));
    EXPECT_FALSE(mGazettes::Telecharger_Fichier(racine + QStringLiteral("gazettes/absente.jpg"), copie, message));
    EXPECT_EQ(message, QStringLiteral("Erreur de téléchargement."));
}

}  // namespace
