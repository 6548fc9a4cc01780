// rz-demosite: the demo web site it writes (version file, bases, pictures named as the
// sample's records), read as the program reads it, and served on 127.0.0.1.

#include <QProcess>
#include <QSet>
#include <QThread>
#include <QUrl>

#include "outils_bases.h"
#include "session/version.h"
#include "catalogue/version_fichier.h"
#include "support/site_local.h"
#include "ui/image.h"

namespace {

TEST(SiteDemo, EcritLuEtServiCommeLeProgrammeLeLit) {
    QTemporaryDir dossier;
    QProcess p;
    p.start(Programme(QStringLiteral("rz-demosite")), {dossier.path(), QStringLiteral("--titres"), QStringLiteral("3")});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    // Windows-1252 without CR, one block for the program and one for the base's data version.
    const QByteArray octets = Octets(dossier.filePath(QStringLiteral("rz_version.txt")));
    EXPECT_FALSE(octets.contains('\r'));
    const QString texte = mGazettes::Version_Texte_Ansi(octets);
    ASSERT_TRUE(texte.startsWith(mGazettes::Entete_Fichier_Version + '\n'));
    mGazettes::Lecteur_Version lecteur(texte.mid(mGazettes::Entete_Fichier_Version.size() + 1));
    QStringList blocs;
    while (lecteur.Suivant() == mGazettes::Lecteur_Version::Bloc)
        blocs << lecteur.Bloc_Lu().fichier + ' ' + lecteur.Bloc_Lu().version + ' ' + lecteur.Bloc_Lu().nouveau;
    EXPECT_EQ(blocs, (QStringList{"gazettes.exe 1.0.1 Première version publiée",
                                  "RZ_Base_Gazettes.mdb 1.0 Catalogue de démonstration"}));

    // One picture for every name the records give, and no other.
    const QString reference = dossier.filePath("bases/RZ_Base_Gazettes.mdb");
    BasesOuvertes b(reference, dossier.filePath("bases/RZ_Base_Gazettes_Personnels.mdb"));
    for (const auto& [table, images] : {std::pair{"Numéros", "gazettes/"}, std::pair{"Articles", "articles/"}}) {
        QSet<QString> noms;
        for (const QString& nom : Colonne(*b.reference, QString::fromUtf8(table), {}, "IMAGE"))
            if (nom != "<Null>" && !nom.isEmpty()) noms << nom;
        ASSERT_FALSE(noms.isEmpty()) << table;
        for (const QString& nom : noms)
            EXPECT_FALSE(ui::Charger_Image(dossier.filePath(images + nom)).isNull()) << nom.toStdString();
        EXPECT_EQ(QDir(dossier.filePath(images)).entryList(QDir::Files).size(), noms.size());
    }

    // Served on 127.0.0.1, the site hands its files out whole and refuses an absent one.
    const int port = QUrl(rz::test::Adresse_Refusee()).port();
    QProcess serveur;
    serveur.start(Programme(QStringLiteral("rz-demosite")), {QStringLiteral("--servir"), dossier.path(), QString::number(port)});
    ASSERT_TRUE(serveur.waitForStarted());
    const QString racine = QStringLiteral("http://127.0.0.1:%1/").arg(port), copie = dossier.filePath("copie.mdb");
    QString message;
    bool recue = false;
    for (int essai = 0; essai < 100 && !recue; ++essai) {
        recue = mGazettes::Telecharger_Fichier(racine + QStringLiteral("bases/RZ_Base_Gazettes.mdb"), copie, message);
        if (!recue) QThread::msleep(50);
    }
    ASSERT_TRUE(recue) << message.toStdString();
    EXPECT_EQ(Octets(copie), Octets(reference));
    EXPECT_FALSE(mGazettes::Telecharger_Fichier(racine + QStringLiteral("gazettes/absente.jpg"), copie, message));
    serveur.kill(), serveur.waitForFinished();
}

}  // namespace
