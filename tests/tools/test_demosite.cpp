// rz-demosite: the demo web site it writes (version file, bases, pictures
// named as the sample's records) and the program's version check against it
// once it serves the folder on 127.0.0.1.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include "dao/dao.h"
#include "session/mGazettes.h"
#include "session/textes.h"
#include "session/version.h"
#include "session/version_fichier.h"
#include "support/bases_temp.h"
#include "support/boites_script.h"
#include "support/site_local.h"
#include "ui/image.h"

namespace {

QString Programme() {
    QString racine = qEnvironmentVariable("RZ_TEST_BINARY_DIR");
    if (racine.isEmpty()) racine = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(".."));
    const QString dossier = QDir::cleanPath(QDir(racine).filePath(QStringLiteral("tools")));
    const QString trouve = QStandardPaths::findExecutable(QStringLiteral("rz-demosite"), {dossier});
    return trouve.isEmpty() ? QDir(dossier).filePath(QStringLiteral("rz-demosite")) : trouve;
}

// Every picture name of one table's IMAGE field.
QSet<QString> Images(const QString& base, const QString& table) {
    QSet<QString> noms;
    auto db = BasesTemp::ouvrir(base);
    auto rs = db->OpenRecordset(table);
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const QString nom = mGazettes::Sans_Null(rs->Fields(QStringLiteral("IMAGE")).Value());
        if (!nom.isEmpty())
            noms.insert(nom);
    }
    rs->Close();
    db->Close();
    return noms;
}

class SiteDemo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo(Programme()).isExecutable()) << Programme().toStdString();
        QProcess p;
        p.start(Programme(), {dossier.path(), QStringLiteral("--titres"), QStringLiteral("3")});
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    QString Chemin(const QString& relatif) const { return QDir(dossier.path()).filePath(relatif); }

    QTemporaryDir dossier;
};

TEST_F(SiteDemo, FichierDesVersionsLisible) {
    QFile f(Chemin(QStringLiteral("rz_version.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    EXPECT_FALSE(octets.contains('\r'));
    EXPECT_TRUE(octets.contains("Premi\xE8re"));  // Windows-1252, not UTF-8
    const QString texte = mGazettes::Version_Texte_Ansi(octets);
    ASSERT_TRUE(texte.startsWith(QStringLiteral("[Versions]\n")));
    mGazettes::Lecteur_Version lecteur(texte.mid(11));
    ASSERT_EQ(lecteur.Suivant(), mGazettes::Lecteur_Version::Bloc);
    EXPECT_EQ(lecteur.Bloc_Lu().fichier, QStringLiteral("gazettes.exe"));
    EXPECT_EQ(lecteur.Bloc_Lu().version, mGazettes::Version_Programme_Texte());
    ASSERT_EQ(lecteur.Suivant(), mGazettes::Lecteur_Version::Bloc);
    EXPECT_EQ(lecteur.Bloc_Lu().fichier, QStringLiteral("RZ_Base_Gazettes.mdb"));
    EXPECT_EQ(lecteur.Bloc_Lu().version, QStringLiteral("1.0"));
    EXPECT_EQ(lecteur.Suivant(), mGazettes::Lecteur_Version::Fin);
}

TEST_F(SiteDemo, UneImageParNomDesFiches) {
    const QString reference = Chemin(QStringLiteral("bases/RZ_Base_Gazettes.mdb"));
    ASSERT_TRUE(QFile::exists(Chemin(QStringLiteral("bases/RZ_Base_Gazettes_Personnels.mdb"))));
    const QSet<QString> couvertures = Images(reference, QStringLiteral("Numéros"));
    const QSet<QString> articles = Images(reference, QStringLiteral("Articles"));
    ASSERT_FALSE(couvertures.isEmpty());
    ASSERT_FALSE(articles.isEmpty());
    for (const QString& nom : couvertures)
        EXPECT_FALSE(ui::Charger_Image(Chemin(QStringLiteral("gazettes/") + nom)).isNull()) << nom.toStdString();
    for (const QString& nom : articles)
        EXPECT_FALSE(ui::Charger_Image(Chemin(QStringLiteral("articles/") + nom)).isNull()) << nom.toStdString();
    EXPECT_EQ(QDir(Chemin(QStringLiteral("gazettes"))).entryList(QDir::Files).size(), couvertures.size());
    EXPECT_EQ(QDir(Chemin(QStringLiteral("articles"))).entryList(QDir::Files).size(), articles.size());
}

TEST_F(SiteDemo, ServiEnLocalLeControleEstAJour) {
    const int port = QUrl(rz::test::Adresse_Refusee()).port();
    ASSERT_GT(port, 0);
    QProcess serveur;
    serveur.start(Programme(), {QStringLiteral("--servir"), dossier.path(), QString::number(port)});
    ASSERT_TRUE(serveur.waitForStarted());
    const QString racine = QStringLiteral("http://127.0.0.1:%1").arg(port);
    QTemporaryDir arrivee;
    const QString copie = QDir(arrivee.path()).filePath(QStringLiteral("v.txt"));
    QString message;
    bool pret = false;
    for (int essai = 0; essai < 100 && !pret; ++essai) {
        pret = mGazettes::Telecharger_Fichier(racine + QStringLiteral("/rz_version.txt"), copie, message);
        if (!pret)
            QThread::msleep(50);
    }
    ASSERT_TRUE(pret) << message.toStdString();

    const QByteArray avant = qgetenv("RZ_SITE");
    qputenv("RZ_SITE", (racine + QStringLiteral("/")).toUtf8());
    mGazettes::Etat_Reinitialiser();
    {
        rz::test::BoitesScript script;
        script.Message(QStringLiteral("Vous disposez bien de la dernière version de \"Rayonnage RZ.exe\" : 1.0.1 du 09/01/2020."));
        mGazettes::Controle_Version(true);
        EXPECT_TRUE(script.ToutConsomme());
    }
    EXPECT_EQ(mGazettes::Version_Maj_Site, 1);
    EXPECT_EQ(mGazettes::Revision_Maj_Site, 0);
    // The base and a picture come down whole; an absent file is refused.
    EXPECT_TRUE(mGazettes::Telecharger_Fichier(racine + QStringLiteral("/bases/RZ_Base_Gazettes.mdb"), copie, message));
    QFile recue(copie), publiee(Chemin(QStringLiteral("bases/RZ_Base_Gazettes.mdb")));
    ASSERT_TRUE(recue.open(QIODevice::ReadOnly) && publiee.open(QIODevice::ReadOnly));
    EXPECT_EQ(recue.readAll(), publiee.readAll());
    EXPECT_FALSE(mGazettes::Telecharger_Fichier(racine + QStringLiteral("/gazettes/absente.jpg"), copie, message));
    EXPECT_EQ(message, QStringLiteral("Erreur de téléchargement."));

    if (avant.isNull())
        qunsetenv("RZ_SITE");
    else
        qputenv("RZ_SITE", avant);
    mGazettes::Etat_Reinitialiser();
    serveur.kill();
    serveur.waitForFinished();
}

}  // namespace
