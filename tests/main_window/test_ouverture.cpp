// Opening the session: upgrades, update warning, new user, administrator; the recent-bases list and Open command.
#include <QDateTime>
#include <QDir>

#include "support/lecture_seule.h"
#include "support/principale_essai.h"

using namespace mGazettes;

namespace {
const QDateTime Autrefois(QDate(2020, 1, 1), QTime(9, 0));  // the bases' stamps before the test

class Ouverture : public PrincipaleEssai {
protected:
    QStringList Legendes(fGazettes& f) { QStringList l; for (int i : {0, 1, 2}) l << ui::Legende(Menu(f, "mFichierNom", i)); return l; }
    QStringList Enregistres() { return {Lire("Gazettes", "Fichier1"), Lire("Gazettes", "Fichier2"), Lire("Gazettes", "Fichier3")}; }
    static QString Entree(int n, const QString& chemin) { return QStringLiteral("&%1 %2").arg(n).arg(chemin); }
};

// Structure stamps of the reference base: an older one upgrades and dates both bases, a newer one is refused.
class StructureReference : public PrincipaleEssai, public ::testing::WithParamInterface<std::pair<int, int>> {};
TEST_P(StructureReference, MiseANiveauOuRefus) {
    const auto [version, revision] = GetParam();
    BasesTemp bases(Avec(Echantillon(2), [&](auto& o) { o.versionBase = version, o.revisionBase = revision, o.fabrication = Autrefois; }));
    const QString v = QStringLiteral("%1.%2").arg(version).arg(revision);
    if (version * 10 + revision > 10) {
        script.Message("Cette version de programme n'est pas compatible avec la base de référence :\n\t- Base de référence : version " +
                           v + "\n\t- Version du programme : version 1.0\nVeuillez télécharger la dernière version du programme",
                       ui::vbOKOnly, QString(), ui::vbOK);
        EXPECT_THROW(Demarrer_Sur(bases), Fin);
        EXPECT_EQ(Champ(bases.cheminReference(), "Générale", "REVISION_BASE").toInt(), revision);
        return;
    }
    for (const char* base : {"de référence", "personnelle"})
        script.Message("Cette base est passée de la version v " + v + " à v 1.0 avec :", ui::vbInformation,
                       "Mise à niveau de la base " + QString::fromUtf8(base), ui::vbOK);
    Demarrer_Sur(bases).ui.mFichierFermer->trigger();
    for (const auto& [chemin, table, date] : {std::tuple{bases.cheminReference(), "Générale", "DATE_MAJ_BASE"},
                                              std::tuple{bases.cheminPersonnel(), "Utilisateur", "DATE_MAJ"}}) {
        EXPECT_EQ(Champ(chemin, table, "VERSION_BASE").toString() + Champ(chemin, table, "REVISION_BASE").toString(), "10");
        EXPECT_EQ(Champ(chemin, table, date).toDate(), QDate::currentDate()) << table;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, StructureReference, ::testing::Values(std::pair{0, 9}, std::pair{1, 1}));

TEST_F(Ouverture, GeneraleVideTermineLeProgramme) {
    BasesTemp bases(Avec(Echantillon(1), [](auto& o) { o.generaleVide = true; }));
    script.MessageContenant("< Erreur n°3021>");
    EXPECT_THROW(Demarrer_Sur(bases), Fin);
}

// Bases in a folder taking no new file: the opening ends on a read-only base's error, the folder left as it was.
TEST_F(Ouverture, DossierEnLectureSeuleTermineLeProgramme) {
    BasesTemp bases(Echantillon(1));
    const auto contenu = [&] { return QDir(bases.dossier()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); };
    const QStringList avant = contenu();
    DossierEnLectureSeule lectureSeule(bases.dossier());
    if (!lectureSeule.refuse()) GTEST_SKIP() << "this account writes into read-only folders";
    script.Message("< Erreur n°3027>\n<Impossible de mettre à jour. Base de données ou objet en lecture seule. (" + bases.dossier() +
                       ")>\nAttention, ce traitement va être abandonné !", ui::vbCritical, QString(), ui::vbOK);
    EXPECT_THROW(Demarrer_Sur(bases), Fin);
    EXPECT_EQ(contenu(), avant);
}

// The update warning once the site's version is read (0.0 is a version a site may publish); a Null stamp shows empty.
struct CasAvertissement { qint16 versionSite, revisionSite; QVariant versionBase; const char* actuelle; };  // null: Null in "Générale"
class AvertissementMiseAJour : public PrincipaleEssai, public ::testing::WithParamInterface<CasAvertissement> {};

TEST_P(AvertissementMiseAJour, SelonLeSiteLu) {
    const CasAvertissement cas = GetParam();
    BasesTemp bases(Echantillon(1));
    Changer(bases.cheminReference(), "Générale", "VERSION_MAJ", cas.versionBase);
    Changer(bases.cheminReference(), "Générale", "REVISION_MAJ", 2);
    Session.Version_Site_Lue = true;
    Session.Version_Maj_Site = cas.versionSite;
    Session.Revision_Maj_Site = cas.revisionSite;
    script.Alerte(QStringLiteral("La base de référence des gazettes et revues ne contient pas les dernières mises à jour : \n"
                                  "- version actuelle : %1\n- version nouvelle : %2.%3\nUtilisez le menu : \"Fichier - Télécharger\"")
                       .arg(QString::fromUtf8(cas.actuelle)).arg(cas.versionSite).arg(cas.revisionSite));
    Demarrer_Sur(bases);
    EXPECT_TRUE(Tables.Base_Personnelle_Ouverte);
}

INSTANTIATE_TEST_SUITE_P(Ouverture, AvertissementMiseAJour,
                         ::testing::Values(CasAvertissement{0, 0, 1, "1.2"}, CasAvertissement{1, 3, QVariant(), ".2"}));

// A new personal base asks for the user's name, then initials (cut to the column's size, each character whole or not).
using Reponses = std::tuple<const char*, const char*, const char*>;
class NouvelUtilisateur : public PrincipaleEssai, public ::testing::WithParamInterface<Reponses> {};
TEST_P(NouvelUtilisateur, NomPuisInitiales) {
    const auto [saisi, initialesSaisies, gardees] = GetParam();  // saisi nullptr: the name box is cancelled
    const QString nom = QString::fromUtf8(saisi), initiales = QString::fromUtf8(gardees);
    BasesTemp bases(Avec(Echantillon(1), [](auto& o) { o.utilisateur.clear(), o.initiales.clear(); }));
    const QString invite = QStringLiteral("Quels sont vos prénom et nom en tant qu'utilisateur de cette nouvelle base ?");
    saisi ? script.Saisie(invite, nom) : script.SaisieAnnulee(invite);
    script.Saisie("Quelles sont vos initiales en tant qu'utilisateur de cette nouvelle base ?", initialesSaisies);
    auto& f = Demarrer_Sur(bases);
    EXPECT_EQ(QStringList({Session.Nom_Utilisateur, Session.Initiales_Utilisateur, Session.Prefixe_Perso,
                           f.ui.barreEtat->PanelText("Utilisateur")}), QStringList({nom, initiales, initiales, nom}));
    EXPECT_FALSE(Session.Mode_Administrateur);
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Champ(bases.cheminPersonnel(), "Utilisateur", "UTILISATEUR").toString(), nom);
    EXPECT_EQ(Champ(bases.cheminPersonnel(), "Utilisateur", "INITIALES").toString(), initiales);
}

INSTANTIATE_TEST_SUITE_P(Reponses, NouvelUtilisateur,
                         ::testing::Values(std::tuple{"Claire Dubois", "CD", "CD"}, std::tuple{nullptr, "ABCDEFGH", "ABCDE"},
                                           std::tuple{"Zoé 😀", "ABCD😀", "ABCD"}));

// Who is administrator: ADMINISTRATEUR of Générale equal to the user, or the initials "KX", exactly.
class Administrateur : public PrincipaleEssai, public ::testing::WithParamInterface<std::tuple<const char*, const char*, bool>> {};
TEST_P(Administrateur, Decision) {
    const auto [utilisateur, initiales, administrateur] = GetParam();
    auto& f = Demarrer_Sur(Avec(Echantillon(1), [&](auto& o) {
        o.utilisateur = QString::fromUtf8(utilisateur);
        o.initiales = initiales;
    }));
    EXPECT_EQ(Session.Mode_Administrateur, administrateur);
    EXPECT_EQ(f.ui.barreEtat->PanelText("Administrateur"), administrateur ? "Administrateur" : "Utilisateur");
    EXPECT_EQ(QList<bool>({Menu(f, "mOutilsAdmin")->isVisible(), Menu(f, "mOutilsVisu")->isVisible(),
                           Menu(f, "mFichierCompacterReference")->isEnabled(), Menu(f, "mOutilsOptions")->isVisible()}),
              QList<bool>({administrateur, administrateur, administrateur, true}));
}

INSTANTIATE_TEST_SUITE_P(Cas, Administrateur,
                         ::testing::Values(std::tuple{"Paul Durand", "PD", true}, std::tuple{"Jean Martin", "KX", true},
                                           std::tuple{"paul durand", "PD", false}, std::tuple{"Jean Martin", "kx", false}));

// A personal base of any other version is restamped; the reference base is dated only when it was changed.
TEST_F(Ouverture, PersonnelleRestampeeEtReferenceDateeSiModifiee) {
    BasesTemp bases(Avec(Echantillon(1), [](auto& o) { o.fabrication = Autrefois; }));
    Changer(bases.cheminPersonnel(), "Utilisateur", "VERSION_BASE", 3);
    script.Message("Cette base est passée de la version v 3.0 à v 1.0 avec :", ui::vbInformation,
                   "Mise à niveau de la base personnelle", ui::vbOK);
    auto& f = Demarrer_Sur(bases);
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Champ(bases.cheminPersonnel(), "Utilisateur", "VERSION_BASE").toInt(), 1);
    EXPECT_EQ(Champ(bases.cheminReference(), "Générale", "DATE_MAJ").toDate(), Autrefois.date());

    f.ui.mFichierNom_0->trigger();
    Session.Base_Reference_Modifiee = true;
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Champ(bases.cheminReference(), "Générale", "DATE_MAJ").toDate(), QDate::currentDate());
    EXPECT_EQ(Tables.Fichier_Base_Personnelle + f.ui.barreEtat->PanelText("Utilisateur"), QString());
    EXPECT_EQ(f.Caption(), "Rayonnage Vastin (RZ_Base_Gazettes_Personnels.mdb)") << "as the opening left it";
}

// A personal base named as SQLite's or the engine's own files (a recent entry or the command line may give any name):
// refused before anything of the bases' folder is read or removed, the program ended, the file kept.
TEST_F(Ouverture, NomReserveRefuseAvantToutEtFichierGarde) {
    Demarrer();
    for (const QString nom : {"RZ_Base_Gazettes.mdb-journal", ".rayonnage-hote-abc", "RZ_Base_Gazettes_Personnels.2024-mj202401150"}) {
        SCOPED_TRACE(nom.toStdString());
        BasesTemp bases(Echantillon(1));
        const QString chemin = QDir(bases.dossier()).filePath(nom);
        ASSERT_TRUE(QFile::rename(bases.cheminPersonnel(), chemin));
        const QByteArray avant = Contenu(chemin);
        Bases_Fermer();
        Tables.Dossier_Bases = bases.dossier();
        Tables.Fichier_Base_Personnelle = nom;
        script.Alerte("La base de données " + nom + " ne peut pas être ouverte...\nNom de fichier non valide. (" + chemin + ")");
        EXPECT_THROW(Bases_Ouvrir(), Fin);
        EXPECT_EQ(Contenu(chemin), avant);
    }
}

// A stale entry is erased at start-up; the one left is the menu's first; closing without a base changes nothing.
TEST_F(Ouverture, EntreesPerimeesEffaceesAuDemarrage) {
    BasesTemp bases(Echantillon(1));
    Reglage("Gazettes", "Fichier1", QString());
    Reglage("Gazettes", "Fichier2", QDir(bases.dossier()).filePath("RZ_Base_Gazettes_Personnels_efface.mdb"));
    Reglage("Gazettes", "Fichier3", bases.cheminPersonnel());
    auto& f = Demarrer();
    f.ui.mFichierFermer->trigger();
    EXPECT_TRUE(Menu(f, "mFichierSep3")->isVisible());
    EXPECT_EQ(Legendes(f), (QStringList{Entree(1, bases.cheminPersonnel()), QString(), QString()}));
    EXPECT_TRUE(Menu(f, "mFichierNom", 0)->isVisible() && !Menu(f, "mFichierNom", 1)->isVisible());
    EXPECT_EQ(Enregistres(), (QStringList{QString(), QString(), bases.cheminPersonnel()}));
}

// Entries of the list reopen their base (checked, the title commands back), closing the one open before.
TEST_F(Ouverture, CyclesOuvrirFermerParLeMenu) {
    BasesTemp premiere(Echantillon(2));
    BasesTemp seconde(Avec(Echantillon(3), [](auto& o) { o.fichierPersonnel = QStringLiteral("RZ_Base_Gazettes_Personnels_2.mdb"); }));
    Reglage("Gazettes", "Fichier1", seconde.cheminPersonnel());
    auto& f = Demarrer_Sur(premiere);
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Legendes(f), (QStringList{Entree(1, premiere.cheminPersonnel()), Entree(2, seconde.cheminPersonnel()), QString()}));
    EXPECT_FALSE(f.ui.bGazetteDetailler->isEnabled());
    f.ui.mFichierNom_0->trigger();
    EXPECT_TRUE(Menu(f, "mFichierNom", 0)->isChecked());
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 2);
    EXPECT_TRUE(f.ui.bGazetteDetailler->isEnabled());
    f.ui.mFichierNom_1->trigger();
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 3);
    EXPECT_FALSE(Menu(f, "mFichierNom", 0)->isChecked());
    EXPECT_TRUE(Menu(f, "mFichierNom", 1)->isChecked());
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Enregistres(), (QStringList{seconde.cheminPersonnel(), premiere.cheminPersonnel(), QString()}));
    EXPECT_FALSE(Menu(f, "mFichierFermer")->isVisible() || Visible(f.ui.lbGazettes));
}

// The Open command closes the session first and takes the stricter name test (27 characters: one letter short fails).
TEST_F(Ouverture, OuvrirAnnulePuisNomCourtRefusePuisAccepte) {
    BasesTemp bases(Echantillon(1));
    BasesTemp courte(Avec(Echantillon(2), [](auto& o) { o.fichierPersonnel = QStringLiteral("RZ_Base_Gazettes_Personnel.mdb"); }));
    Reglage("Session", "Dossier_General", bases.dossier());
    auto& f = Demarrer_Sur(bases);
    script.FichierOuvrir(QString());
    f.ui.mFichierOuvrir->trigger();
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte || ui::FormPrincipale::Fin_Demandee());

    script.FichierOuvrir(courte.cheminPersonnel()).Alerte(Pas_Personnel(courte.options.fichierPersonnel));
    f.ui.mFichierOuvrir->trigger();
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte);
    EXPECT_EQ(Tables.Dossier_Bases + Tables.Fichier_Base_Personnelle, QString());

    script.FichierOuvrir(bases.cheminPersonnel());
    f.ui.mFichierOuvrir->trigger();
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 1);
    const ui::DemandeFichier& d = *script.DerniereDemande();
    EXPECT_EQ(d.dossierInitial + "|" + d.nomParDefaut, bases.dossier() + "|RZ_Base_Gazettes_Personnels.mdb");
    EXPECT_TRUE(d.annulerEstErreur);
}

}  // namespace
