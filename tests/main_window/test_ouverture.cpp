// Opening the session: structure upgrades of both bases, the update warning, the
// user's name and initials for a new personal base, the administrator decision.
#include <QDate>

#include "support/principale_essai.h"
#include "session/mGazettes.h"

using namespace mGazettes;

namespace {

class Ouverture : public PrincipaleEssai {};

// Structure stamps of the reference base and what the opening does with them.
struct CasStructure {
    int version, revision;
    bool refusee;
};

class StructureReference : public PrincipaleEssai, public ::testing::WithParamInterface<CasStructure> {};

TEST_P(StructureReference, MiseANiveauOuRefus) {
    const CasStructure cas = GetParam();
    basemaker::Options o = Echantillon(2);
    o.versionBase = cas.version;
    o.revisionBase = cas.revision;
    BasesTemp bases(o);
    const QDate autrefois(2020, 1, 1);
    Changer(bases.cheminReference(), "Générale", "DATE_MAJ_BASE", autrefois);
    Changer(bases.cheminPersonnel(), "Utilisateur", "DATE_MAJ", autrefois);
    const QString v = QStringLiteral("%1.%2").arg(cas.version).arg(cas.revision);
    if (cas.refusee) {
        script.Message(QStringLiteral("Cette version de programme n'est pas compatible avec la base de référence :\n"
                                      "\t- Base de référence : version ") +
                           v +
                           QStringLiteral("\n\t- Version du programme : version 1.0\n"
                                          "Veuillez télécharger la dernière version du programme"),
                       ui::vbOKOnly, QString(), ui::vbOK);
        EXPECT_THROW(Demarrer_Sur(bases), Fin);
        EXPECT_EQ(Champ(bases.cheminReference(), "Générale", "VERSION_BASE").toInt(), cas.version);
        EXPECT_EQ(Champ(bases.cheminReference(), "Générale", "REVISION_BASE").toInt(), cas.revision);
        return;
    }
    const bool ancienne = cas.version != 1 || cas.revision != 0;
    if (ancienne) {
        script.Message(QStringLiteral("Cette base est passée de la version v ") + v + QStringLiteral(" à v 1.0 avec :"),
                       ui::vbInformation, QStringLiteral("Mise à niveau de la base de référence"), ui::vbOK);
        script.Message(QStringLiteral("Cette base est passée de la version v ") + v + QStringLiteral(" à v 1.0 avec :"),
                       ui::vbInformation, QStringLiteral("Mise à niveau de la base personnelle"), ui::vbOK);
    }
    auto& f = Demarrer_Sur(bases);
    EXPECT_TRUE(Tables.Base_Personnelle_Ouverte);
    f.ui.mFichierFermer->trigger();
    for (const auto& [chemin, table, date] : {std::tuple{bases.cheminReference(), "Générale", "DATE_MAJ_BASE"},
                                              std::tuple{bases.cheminPersonnel(), "Utilisateur", "DATE_MAJ"}}) {
        EXPECT_EQ(Champ(chemin, table, "VERSION_BASE").toInt(), 1) << table;
        EXPECT_EQ(Champ(chemin, table, "REVISION_BASE").toInt(), 0) << table;
        EXPECT_EQ(Champ(chemin, table, date).toDate(), ancienne ? QDate::currentDate() : autrefois) << table;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, StructureReference,
                         ::testing::Values(CasStructure{0, 9, false}, CasStructure{1, 0, false},
                                           CasStructure{1, 1, true}));

TEST_F(Ouverture, GeneraleVideTermineLeProgramme) {
    basemaker::Options o = Echantillon(1);
    o.generaleVide = true;
    BasesTemp bases(o);
    script.MessageContenant(QStringLiteral(">\nAttention, ce traitement va être abandonné !"));
    EXPECT_THROW(Demarrer_Sur(bases), Fin);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages().front().startsWith(QStringLiteral("< Erreur n°3021>\n<")));
}

// The update warning: only once the site's version has been read (0.0 is a
// version a site may publish), a Null stamp counting as no difference, as in the
// version check.
struct CasAvertissement {
    bool siteLu;
    int versionSite, revisionSite;
    QVariant versionBase, revisionBase;  // a null QVariant: Null in "Générale"
    const char* actuelle;                // nullptr: no warning
};

class AvertissementMiseAJour : public PrincipaleEssai, public ::testing::WithParamInterface<CasAvertissement> {};

TEST_P(AvertissementMiseAJour, SelonLeSiteLu) {
    const CasAvertissement cas = GetParam();
    BasesTemp bases(Echantillon(1));
    Changer(bases.cheminReference(), "Générale", "VERSION_MAJ", cas.versionBase);
    Changer(bases.cheminReference(), "Générale", "REVISION_MAJ", cas.revisionBase);
    Session.Version_Site_Lue = cas.siteLu;
    Session.Version_Maj_Site = qint16(cas.versionSite);
    Session.Revision_Maj_Site = qint16(cas.revisionSite);
    if (cas.actuelle)
        script.Message(QStringLiteral("La base de référence des gazettes et revues ne contient pas les dernières mises à jour : \n"
                                      "- version actuelle : %1\n- version nouvelle : %2.%3\n"
                                      "Utilisez le menu : \"Fichier - Télécharger\"")
                           .arg(QString::fromUtf8(cas.actuelle))
                           .arg(cas.versionSite)
                           .arg(cas.revisionSite),
                       ui::vbExclamation, QString(), ui::vbOK);
    Demarrer_Sur(bases);
    EXPECT_TRUE(Tables.Base_Personnelle_Ouverte);
    EXPECT_TRUE(script.ToutConsomme());
}

INSTANTIATE_TEST_SUITE_P(
    Ouverture, AvertissementMiseAJour,
    ::testing::Values(CasAvertissement{false, 1, 3, 1, 2, nullptr},     // site not read yet
                      CasAvertissement{true, 1, 3, 1, 2, "1.2"},        // older base
                      CasAvertissement{true, 1, 2, 1, 2, nullptr},      // up to date
                      CasAvertissement{true, 0, 0, 1, 2, "1.2"},        // the site publishes 0.0
                      CasAvertissement{true, 0, 0, 0, 0, nullptr},      // both 0.0
                      CasAvertissement{true, 1, 3, QVariant(), 2, ".2"}, // Null: only the revision counts
                      CasAvertissement{true, 1, 3, QVariant(), QVariant(), nullptr}));

// A new personal base asks for the user's name, then initials (cut to the column's size), and keeps them.
struct CasNouvelUtilisateur {
    const char* nom;  // nullptr: the box is cancelled
    const char* initiales;
    const char* initialesGardees;
};

class NouvelUtilisateur : public PrincipaleEssai, public ::testing::WithParamInterface<CasNouvelUtilisateur> {};

TEST_P(NouvelUtilisateur, NomPuisInitiales) {
    const CasNouvelUtilisateur cas = GetParam();
    const QString nom = QString::fromUtf8(cas.nom), initiales = QString::fromUtf8(cas.initialesGardees);
    basemaker::Options o = Echantillon(1);
    o.utilisateur.clear();
    o.initiales.clear();
    BasesTemp bases(o);
    const QString inviteNom = QStringLiteral("Quels sont vos prénom et nom en tant qu'utilisateur de cette nouvelle base ?");
    cas.nom ? script.Saisie(inviteNom, nom) : script.SaisieAnnulee(inviteNom);
    script.Saisie(QStringLiteral("Quelles sont vos initiales en tant qu'utilisateur de cette nouvelle base ?"),
                  QString::fromUtf8(cas.initiales));
    auto& f = Demarrer_Sur(bases);
    EXPECT_EQ(Session.Nom_Utilisateur, nom);
    EXPECT_EQ(Session.Initiales_Utilisateur, initiales);
    EXPECT_EQ(Session.Prefixe_Perso, initiales);
    EXPECT_EQ(f.ui.barreEtat->PanelText("Utilisateur"), nom);
    // A user without a name is not taken for an administrator without a name.
    EXPECT_FALSE(Session.Mode_Administrateur);
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Champ(bases.cheminPersonnel(), "Utilisateur", "UTILISATEUR").toString(), nom);
    EXPECT_EQ(Champ(bases.cheminPersonnel(), "Utilisateur", "INITIALES").toString(), initiales);

    // Known from now on: nothing is asked (a cancelled name is asked again).
    if (!cas.nom) return;
    f.ui.mFichierNom_0->trigger();
    EXPECT_EQ(Session.Nom_Utilisateur, nom);
}

INSTANTIATE_TEST_SUITE_P(Reponses, NouvelUtilisateur,
                         ::testing::Values(CasNouvelUtilisateur{"Claire Dubois", "CD", "CD"},
                                           CasNouvelUtilisateur{nullptr, "ABCDEFGH", "ABCDE"},
                                           // A character is kept whole or not at all.
                                           CasNouvelUtilisateur{"Zoé 😀", "ABCD😀", "ABCD"}));

// Who is administrator: ADMINISTRATEUR of Générale against the user, or the initials "KX".
struct CasAdministrateur {
    const char* administrateur;
    const char* utilisateur;
    const char* initiales;
    bool administrateurAttendu;
};

class Administrateur : public PrincipaleEssai, public ::testing::WithParamInterface<CasAdministrateur> {};

TEST_P(Administrateur, Decision) {
    const CasAdministrateur cas = GetParam();
    basemaker::Options o = Echantillon(1);
    o.administrateur = QString::fromUtf8(cas.administrateur);
    o.utilisateur = QString::fromUtf8(cas.utilisateur);
    o.initiales = QString::fromUtf8(cas.initiales);
    BasesTemp bases(o);
    auto& f = Demarrer_Sur(bases);
    EXPECT_EQ(Session.Mode_Administrateur, cas.administrateurAttendu);
    EXPECT_EQ(f.ui.barreEtat->PanelText("Administrateur"),
              cas.administrateurAttendu ? QStringLiteral("Administrateur") : QStringLiteral("Utilisateur"));
    EXPECT_EQ(Menu(f, "mOutilsAdmin")->isVisible(), cas.administrateurAttendu);
    EXPECT_EQ(Menu(f, "mOutilsVisu")->isVisible(), cas.administrateurAttendu);
    EXPECT_EQ(Menu(f, "mFichierCompacterReference")->isEnabled(), cas.administrateurAttendu);
    EXPECT_TRUE(Menu(f, "mOutilsOptions")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cas, Administrateur,
                         ::testing::Values(CasAdministrateur{"Paul Durand", "Paul Durand", "PD", true},
                                           CasAdministrateur{"Paul Durand", "Jean Martin", "KX", true},
                                           CasAdministrateur{"Paul Durand", "paul durand", "PD", false},
                                           CasAdministrateur{"Paul Durand", "Jean Martin", "kx", false}));

// A personal base of any other version is restamped; the reference base is dated only when it was changed.
TEST_F(Ouverture, PersonnelleRestampeeEtReferenceDateeSiModifiee) {
    BasesTemp bases(Echantillon(1));
    Changer(bases.cheminPersonnel(), "Utilisateur", "VERSION_BASE", 3);
    Changer(bases.cheminReference(), "Générale", "DATE_MAJ", QDate(2020, 1, 1));
    const QVariant avant = Champ(bases.cheminReference(), "Générale", "DATE_MAJ");
    script.Message(QStringLiteral("Cette base est passée de la version v 3.0 à v 1.0 avec :"), ui::vbInformation,
                   QStringLiteral("Mise à niveau de la base personnelle"), ui::vbOK);
    auto& f = Demarrer_Sur(bases);
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Champ(bases.cheminPersonnel(), "Utilisateur", "VERSION_BASE").toInt(), 1);
    EXPECT_EQ(Champ(bases.cheminReference(), "Générale", "DATE_MAJ"), avant);

    f.ui.mFichierNom_0->trigger();
    Session.Base_Reference_Modifiee = true;
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Champ(bases.cheminReference(), "Générale", "DATE_MAJ").toDate(), QDate::currentDate());
    EXPECT_EQ(Tables.Fichier_Base_Personnelle, QString());
    EXPECT_EQ(f.ui.barreEtat->PanelText("Utilisateur"), QString());
    // The caption stays as the opening left it.
    EXPECT_EQ(f.Caption(), QStringLiteral("Rayonnage Vastin (RZ_Base_Gazettes_Personnels.mdb)"));
}

}  // namespace
