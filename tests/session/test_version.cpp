// The version file's reader and its numbers; the check against the site's file: the program's blocks, the reference
// data's block, the failures.
#include "catalogue/version_fichier.h"
#include "support/erreur_essai.h"
#include "support/session_essai.h"
#include "support/site_local.h"
#include "session/version.h"

using namespace mGazettes;

namespace {

// The reader's steps: "B:fichier,version,date,nouveau", "L<n>" for a non-conforming line n, "F" at the end.
QStringList Lire(const char* texte) {
    Lecteur_Version lecteur(QString::fromUtf8(texte));
    QStringList etapes;
    Lecteur_Version::Resultat r;
    while ((r = lecteur.Suivant()) == Lecteur_Version::Bloc) {
        const Bloc_Version& b = lecteur.Bloc_Lu();
        etapes << QStringLiteral("B:%1,%2,%3,%4").arg(b.fichier, b.version, b.date, b.nouveau);
    }
    return etapes << (r == Lecteur_Version::Fin ? QStringLiteral("F") : QStringLiteral("L%1").arg(lecteur.Ligne()));
}

// Windows-1252 text; blocks in any order, a key given twice keeping its last value, '=' inside a value staying.
TEST(LecteurVersion, BlocsEtLignesNonConformes) {
    EXPECT_EQ(Version_Texte_Ansi("\x80 \x9c\xe9\x81"), QString::fromUtf8("€ œé\u0081"));
    const std::pair<const char*, QStringList> cas[] = {
        {"Fichier=a\nVersion=1.0.2\nDate=d\nNouveau=n\n", {"B:a,1.0.2,d,n", "F"}},
        {"Date=d\nNouveau=clé=valeur\nVersion=9\nVersion=1\nFichier=a\n", {"B:a,1,d,clé=valeur", "F"}},
        {"Fichier=a\nVersion=1\nDate=\nNouveau=\n\nFichier=b\nVersion=2\nDate=x\nNouveau=y", {"B:a,1,,", "B:b,2,x,y", "F"}},
        {"Fichier=a\nVersion=1\n", {"F"}},  // an incomplete block is no block
        // Empty lines count; keys are exact (case, plural); a line needs its '='.
        {"\nFichier=a\nVersions=1\n", {"L3"}}, {"fichier=a\n", {"L1"}}, {"Fichier\n", {"L1"}}};
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(Lire(texte), attendu) << texte;
}

// A program version -> its comparison key, or its error (13 not a number, 6 beyond 16 bits).
TEST(VersionCle, TroisNombresSurDeuxChiffres) {
    const std::pair<const char*, const char*> cas[] = {{"1.00.1", "010001"}, {"10.2.15", "100215"}, {"1.0.", "010000"},
                                                       {"1.0.123", "0100123"}, {"1.2", "5"}, {"1.a.2", "13"}, {"1.0.99999", "6"}};
    for (const auto& [version, attendu] : cas) {
        QString obtenu;
        const long erreur = erreurDe([&] { obtenu = Version_Cle(Version_Programme_Decouper(QString::fromUtf8(version))); });
        EXPECT_EQ(erreur ? QString::number(erreur) : obtenu, QString::fromUtf8(attendu)) << version;
    }
}

TEST(VersionBase, VersionEtRevision) {
    qint16 v = -1, r = -1;
    Version_Base_Decouper(QStringLiteral("2.3"), v, r);
    EXPECT_EQ(std::make_pair(v, r), std::make_pair(qint16(2), qint16(3)));
    EXPECT_THROW(Version_Base_Decouper(QStringLiteral("2"), v, r), rz::Erreur);
    EXPECT_EQ(std::make_pair(v, r), std::make_pair(qint16(2), qint16(3))) << "unchanged by a failure";
}

const QString Titre_Programme = QStringLiteral("Contrôle de la version de \"Rayonnage RZ\"");

QString Copie_Locale() { return Dossier_Temporaire() + QStringLiteral("_rz_version.txt"); }

QString Bloc(const QString& fichier, const QString& version) {
    return QStringLiteral("Fichier=%1\nVersion=%2\nDate=01/02/2021\nNouveau=Recherche plus rapide\n").arg(fichier, version);
}

// The boxes of the running 1.0.1 for 1.00.1 (offered) and 1.0.0 (older).
const QString Question_Programme = QStringLiteral("Vous disposez de la version :1.0.1.\n et non la version : 1.00.1 du 01/02/2021\n"
                                                  "Nouveauté : Recherche plus rapide.\nVoulez-vous la télécharger immédiatement ?");
const QString Version_De_Test = QStringLiteral("Pour information, vous disposez du programme \n- version de test : 1.0.1\n"
                                               "- version en exploitation : 1.0.0 du 01/02/2021.");

class ControleVersion : public FenetresEssai {
protected:
    void SetUp() override {
        FenetresEssai::SetUp();
        QFile::remove(Copie_Locale());
    }
    void TearDown() override { if (Tables.Base_Reference) Tables.Base_Reference->Close(); FenetresEssai::TearDown(); }
    void Publier(const QString& blocs) { site.Poser_Texte_Ansi("rz_version.txt", "[Versions]\n" + blocs); }

    std::unique_ptr<BasesTemp> bases;
    rz::test::SiteLocal site;
};

// Blocks in turn, unless Yes ends the check; a version of the running 1.0.1's key but another text is still offered.
TEST_F(ControleVersion, DeuxBlocsProgrammeEtOuiOuvreLaPage) {
    Publier(Bloc("gazettes.exe", "1.00.1") + Bloc("gazettes.exe", "1.0.0"));
    script.Message(Question_Programme, ui::vbYesNo | ui::vbQuestion, Titre_Programme, ui::vbNo)
        .Message(Version_De_Test, ui::vbInformation, Titre_Programme, ui::vbOK);
    Controle_Version(false);
    script.Question(Question_Programme, ui::vbYes);
    Controle_Version(false);
    EXPECT_EQ(script.Ouvertures(), QStringList{site.Racine() + "index.htm"});
    EXPECT_FALSE(QFile::exists(Copie_Locale()));
}

// A wrong line or header ends the check with its box, after the blocks before it, the copy left for the user.
TEST_F(ControleVersion, FichierNonConformeOuDefectueux) {
    const QString fin = " n'est pas conforme pour réaliser le contrôle des versions.\nAbandon de la procédure.";
    Publier(Bloc("gazettes.exe", "1.0.0") + "Auteur=moi\n");
    script.Message(Version_De_Test).Message("La ligne n°5 du fichier " + Copie_Locale() + fin, ui::vbCritical, QString(), ui::vbOK);
    Controle_Version(true);
    EXPECT_TRUE(QFile::exists(Copie_Locale()));
    site.Poser("rz_version.txt", "[Version]\nFichier=gazettes.exe\n");
    script.Alerte("Le fichier " + Copie_Locale() + fin);
    Controle_Version(true);
    EXPECT_TRUE(QFile::exists(Copie_Locale()));
    // An empty file, or carriage-return line ends (the text stops before its line feed): the shared error message.
    for (const auto& [octets, numero] : {std::pair<QByteArray, long>{QByteArray(), 62}, {"[Versions]\r\nFichier=a\r\n", 5}}) {
        site.Poser("rz_version.txt", octets);
        script.MessageContenant(QStringLiteral("< Erreur n°%1>").arg(numero));
        Controle_Version(true);
    }
}

// A file beyond the version file's own size limit (not the bases') is refused.
TEST_F(ControleVersion, SiteEnEchecControleAbandonne) {
    site.Poser("grand/rz_version.txt", QByteArray(100 * 1024, 'v'));
    const auto avant = services::Telechargement_Limites(services::SorteTelechargement::Version, {std::chrono::seconds(5), 64 * 1024});
    const std::pair<QString, QString> cas[] = {{site.Url("grand/"), "Erreur de téléchargement."},
                                               {rz::test::Adresse_Refusee(), "Connexion Internet non active."},
                                               {"pas une adresse", "Erreur iconnue."}};
    for (const auto& [racine, message] : cas) {
        qputenv("RZ_SITE", racine.toUtf8());  // the site puts its own value back when it goes
        script.Alerte(QStringLiteral("Erreur rencontrée lors du contrôle de la version :\n%1\nLe contrôle est abandonné").arg(message));
        Controle_Version(false);
    }
    services::Telechargement_Limites(services::SorteTelechargement::Version, avant);
}

// Another version is offered, "Non" keeping the base. The same version, a Null field, or no session open: no box.
TEST_F(ControleVersion, BaseDifferentePuisRienAComparer) {
    bases = std::make_unique<BasesTemp>(basemaker::Options{.versionMaj = 2, .revisionMaj = 3});  // open as the session holds it
    Tables.Dossier_Bases = bases->dossier();
    Tables.Base_Reference = BasesTemp::ouvrir(bases->cheminReference());
    Tables.Table_Generale = Tables.Base_Reference->OpenRecordset(QStringLiteral("Générale"));
    Tables.Base_Reference_Ouverte = true;
    Publier(Bloc(Nom_Base_Reference, "2.4"));
    script.Message("Vous disposez de la version : 2.3 de la base de référence\n"
                   "et non de la version : 2.4 du 01/02/2021\nVoulez-vous la télécharger immédiatement ?",
                   ui::vbYesNo | ui::vbQuestion, "Contrôle de la version de la base de référence", ui::vbNo);
    Controle_Version(false);
    EXPECT_TRUE(Tables.Base_Reference->IsOpen());
    EXPECT_EQ(site.Requetes("bases/RZ_Base_Gazettes.mdb"), 0);
    Publier(Bloc(Nom_Base_Reference, "2.3"));
    Controle_Version(true);
    auto& generale = *Tables.Table_Generale;
    generale.MoveFirst();
    generale.Edit();
    generale["REVISION_MAJ"] = QVariant();
    generale.Update();
    Publier(Bloc(Nom_Base_Reference, "2.9"));
    Controle_Version(false);
    Publier(Bloc(Nom_Base_Reference, "3.0"));
    Tables.Base_Reference_Ouverte = false;
    Controle_Version(true);
    EXPECT_EQ(Session.Version_Maj_Site, 3);
}

}  // namespace
