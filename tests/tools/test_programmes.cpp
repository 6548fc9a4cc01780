// rz-basemaker: the options reach both bases, at the 16-bit limit; refusals. rz-demosite: the site it writes (version
// file, bases, pictures named as the records), read as the program reads it and served on 127.0.0.1.

#include <QProcess>
#include <QSet>
#include <QThread>
#include <QUrl>

#include "core/erreur.h"
#include "catalogue/version_fichier.h"
#include "outils_bases.h"
#include "session/version.h"
#include "support/site_local.h"
#include "ui/image.h"

namespace {

// Exit code (-1 when it did not end normally) and standard error; standard output in `sortie`.
std::pair<int, QString> Lancer(const QStringList& arguments, QString* sortie = nullptr, const char* programme = "rz-basemaker") {
    QProcess p;
    p.start(Programme(QString::fromLatin1(programme)), arguments);
    const bool fini = p.waitForFinished(300000);  // else killed with p
    if (sortie) *sortie = QString::fromUtf8(p.readAllStandardOutput());
    return {fini && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

// Into a folder to make; issues and articles up to the last 16-bit key, title 1 with its count and the last issue last.
TEST(LigneDeCommande, EcritLesDeuxBasesAvecLesOptionsDonnees) {
    QTemporaryDir dir;
    const QString dossier = dir.filePath("bases de test"), perso = dossier + "/RZ_Base_Gazettes_Personnels_Hélène.mdb";
    QString sortie;
    const QString options = "--limite-16-bits|--titres|25|--numeros-titre-un|30|--utilisateur|Jean Martin|--initiales|JM|"
                            "--administrateur|Paul Durand|--version-base|0.9|--version-maj|1.1|--tirage|9|--fichier-personnel|";
    const auto [code, erreurs] = Lancer(QStringList{dossier} + (options + QFileInfo(perso).fileName()).split('|'), &sortie);
    ASSERT_EQ(code, 0) << erreurs.toStdString();
    const QString reference = dossier + "/" + structure::FichierReference;
    for (const QString& attendu : {reference, perso, QStringLiteral("25 titres, 32767 numéros, 32767 articles")})
        EXPECT_TRUE(sortie.contains(attendu)) << sortie.toStdString();
    EXPECT_THROW(dao::DBEngine::instance().Workspaces(0).OpenDatabase(perso, true, false, ";pwd=wq5828"), rz::Erreur);
    BasesOuvertes b(reference, perso);
    QStringList lus;
    for (const char* c : {"VERSION_BASE", "REVISION_BASE", "VERSION_MAJ", "REVISION_MAJ", "ADMINISTRATEUR", "DATE_MAJ_BASE"})
        lus << Colonne(*b.reference, "Générale", {}, c);
    for (const char* c : {"VERSION_BASE", "REVISION_BASE", "UTILISATEUR", "INITIALES"}) lus << Colonne(*b.personnelle, "Utilisateur", {}, c);
    EXPECT_EQ(lus, (QStringList{"0", "9", "1", "1", "Paul Durand", QDate::currentDate().toString(Qt::ISODate), "0", "9", "Jean Martin", "JM"}));
    // Exactly 32767 keys, the last 32767.
    for (const auto& [table, index, cle] : {std::tuple{"Numéros", "IDX_NUMERO_NO", "NO_NUMERO"}, {"Articles", "IDX_NO_ARTICLE", "NO_ARTICLE"}})
        EXPECT_EQ(Colonne(*b.reference, table, index, cle).mid(32766), QStringList{"32767"}) << table;
    const QStringList titres = Colonne(*b.reference, "Numéros", "IDX_NUMERO_NO", "NO_GAZETTE");
    EXPECT_EQ(titres.count("1"), 30);
    EXPECT_EQ(titres.constLast(), "25");
    for (const char* t : {"Articles", "Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"}) EXPECT_GT(Lignes(*b.personnelle, t), 0) << t;
}

// Nothing is written (not even the folder), and bases already there stay as they were.
TEST(LigneDeCommande, EchecsAvecMessageEnFrancaisEtCodeDErreur) {
    QTemporaryDir dir;
    ASSERT_EQ(Lancer({dir.path()}).first, 0);
    const QByteArray avant = Contenu(dir.filePath(structure::FichierReference));
    const struct { QStringList arguments; const char* message; } cas[] = {
        {{dir.path()}, "existe déjà"},
        {{dir.filePath("autre"), "--titres", "beaucoup"}, "Valeur incorrecte pour --titres"},
        {{dir.filePath("autre"), "--version-base", "un"}, "Version incorrecte"},
        {{dir.filePath("autre"), "--utilisateur", QString(structure::Taille("UTILISATEUR") + 1, 'x')}, "dépasse"},
        {{dir.filePath("autre"), "--fichier-personnel", structure::FichierReference}, "base personnelle incorrect"},
        {{}, "dossier"}};
    for (const auto& c : cas) {
        const auto [code, erreurs] = Lancer(c.arguments);
        EXPECT_NE(code, 0) << c.message;
        EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.message))) << erreurs.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("autre")));
    EXPECT_EQ(Contenu(dir.filePath(structure::FichierReference)), avant);
}

TEST(SiteDemo, EcritLuEtServiCommeLeProgrammeLeLit) {
    QTemporaryDir dossier;
    const auto [code, erreurs] = Lancer({dossier.path(), QStringLiteral("--titres"), QStringLiteral("3")}, nullptr, "rz-demosite");
    ASSERT_EQ(code, 0) << erreurs.toStdString();

    // Windows-1252 without CR, one block for the program and one for the base's data version.
    const QByteArray octets = Contenu(dossier.filePath(QStringLiteral("rz_version.txt")));
    EXPECT_FALSE(octets.contains('\r'));
    const QString texte = mGazettes::Version_Texte_Ansi(octets);
    ASSERT_TRUE(texte.startsWith(mGazettes::Entete_Fichier_Version + '\n'));
    mGazettes::Lecteur_Version lecteur(texte.mid(mGazettes::Entete_Fichier_Version.size() + 1));
    QStringList blocs;
    while (lecteur.Suivant() == mGazettes::Lecteur_Version::Bloc)
        blocs << lecteur.Bloc_Lu().fichier + ' ' + lecteur.Bloc_Lu().version + ' ' + lecteur.Bloc_Lu().nouveau;
    EXPECT_EQ(blocs, (QStringList{"gazettes.exe 1.0.1 Première version publiée", "RZ_Base_Gazettes.mdb 1.0 Catalogue de démonstration"}));

    // One picture for every name the records give, and no other.
    const QString reference = dossier.filePath("bases/RZ_Base_Gazettes.mdb");
    BasesOuvertes b(reference, dossier.filePath("bases/RZ_Base_Gazettes_Personnels.mdb"));
    for (const auto& [table, images] : {std::pair{"Numéros", "gazettes/"}, std::pair{"Articles", "articles/"}}) {
        QSet<QString> noms;
        for (const QString& nom : Colonne(*b.reference, QString::fromUtf8(table), {}, "IMAGE"))
            if (nom != "<Null>" && !nom.isEmpty()) noms << nom;
        ASSERT_FALSE(noms.isEmpty()) << table;
        for (const QString& nom : noms) EXPECT_FALSE(ui::Charger_Image(dossier.filePath(images + nom)).isNull()) << nom.toStdString();
        EXPECT_EQ(QDir(dossier.filePath(images)).entryList(QDir::Files).size(), noms.size());
    }

    // Served on 127.0.0.1, the site hands its files out whole and refuses an absent one.
    const int port = QUrl(rz::test::Adresse_Refusee()).port();
    QProcess serveur;
    serveur.start(Programme("rz-demosite"), {"--servir", dossier.path(), QString::number(port)});
    ASSERT_TRUE(serveur.waitForStarted());
    const QString racine = QStringLiteral("http://127.0.0.1:%1/").arg(port), copie = dossier.filePath("copie.mdb");
    QString message;
    bool recue = false;
    for (int essai = 0; essai < 100 && !recue; ++essai) {
        recue = mGazettes::Telecharger_Fichier(racine + QStringLiteral("bases/RZ_Base_Gazettes.mdb"), copie, message);
        if (!recue) QThread::msleep(50);
    }
    ASSERT_TRUE(recue) << message.toStdString();
    EXPECT_EQ(Contenu(copie), Contenu(reference));
    EXPECT_FALSE(mGazettes::Telecharger_Fichier(racine + QStringLiteral("gazettes/absente.jpg"), copie, message));
    serveur.kill();
    serveur.waitForFinished();
}

}  // namespace
