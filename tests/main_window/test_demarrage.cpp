// Start-up of the program: with and without a command line, the prefix test of the
// command line, a missing base, the welcome window and its settings.
#include <QDate>
#include <QDir>

#include "main_window/fAccueil.h"
#include "support/principale_essai.h"
#include "session/mGazettes.h"

using namespace mGazettes;

namespace {

const QString Invite = QStringLiteral("Veuillez commencer par ouvrir votre base personnelle avec le menu \"Fichier - Ouvrir\"");

class Demarrage : public PrincipaleEssai {};

TEST_F(Demarrage, SansLigneDeCommandeRienNEstOuvert) {
    auto& f = Demarrer();

    EXPECT_FALSE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_FALSE(Chargement_En_Cours);
    EXPECT_FALSE(Base_Reference_Ouverte);
    EXPECT_FALSE(Base_Personnelle_Ouverte);
    EXPECT_EQ(Dossier_Bases, QString());
    EXPECT_EQ(f.Caption(), QStringLiteral("Gazettes et revues  Vastin"));
    EXPECT_EQ(f.ui.barreEtat->PanelText("Base"), Invite);
    // What needs a session is hidden; what does not stays.
    for (const char* nom : {"mFichierFermer", "mFichierExporter", "mFichierCompacter", "mFichierSauvegarder",
                            "mFichierSep0", "mEtats", "mEdition", "mAffichage", "Moutils"})
        EXPECT_FALSE(Menu(f, nom)->isVisible()) << nom;
    for (const char* nom : {"mFichierOuvrir", "mFichierTelecharger", "mFichierQuitter", "mAide"})
        EXPECT_TRUE(Menu(f, nom)->isVisible()) << nom;
    for (QWidget* w : std::initializer_list<QWidget*>{f.ui.lbGazettes, f.ui.msNumeros, f.ui.msArticles,
                                                     f.ui.msArticle_Perso, f.ui.bGazetteDetailler, f.ui.ckArchiverPerso})
        EXPECT_FALSE(Visible(w)) << w->objectName().toStdString();
    EXPECT_TRUE(Visible(f.ui.bQuitter));
    // No recent base: the entries and their separator are hidden.
    EXPECT_FALSE(Menu(f, "mFichierSep3")->isVisible());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Menu(f, "mFichierNom", i)->isVisible());
}

TEST_F(Demarrage, LigneDeCommandeOuvreLaSession) {
    BasesTemp bases(Echantillon(4));
    auto& f = Demarrer_Sur(bases);

    EXPECT_FALSE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_TRUE(Base_Reference_Ouverte);
    EXPECT_TRUE(Base_Personnelle_Ouverte);
    EXPECT_EQ(QDir(Dossier_Bases), QDir(bases.dossier()));
    EXPECT_EQ(Fichier_Base_Personnelle, QStringLiteral("RZ_Base_Gazettes_Personnels.mdb"));
    EXPECT_EQ(Fichier_Base_Reference, QStringLiteral("RZ_Base_Gazettes.mdb"));
    EXPECT_EQ(f.Caption(), QStringLiteral("Rayonnage Vastin (RZ_Base_Gazettes_Personnels.mdb)"));
    EXPECT_EQ(f.ui.barreEtat->PanelText("Base"), QString());
    EXPECT_EQ(f.ui.barreEtat->PanelText("Utilisateur"), QStringLiteral("Jean Martin"));
    EXPECT_EQ(f.ui.barreEtat->PanelText("Administrateur"), QStringLiteral("Utilisateur"));
    EXPECT_TRUE(f.ui.barreEtat->PanelText("DateMaj").startsWith(QStringLiteral("Dernier accès le ")));
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 4);
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("4 gazettes ou revues"));
    for (const char* nom : {"mFichierFermer", "mFichierSauvegarder", "mEtats", "mEdition", "mAffichage", "Moutils"})
        EXPECT_TRUE(Menu(f, nom)->isVisible()) << nom;
    // A user session: no administrator tools, the reference compaction greyed.
    EXPECT_FALSE(Menu(f, "mOutilsAdmin")->isVisible());
    EXPECT_FALSE(Menu(f, "mOutilsVisu")->isVisible());
    EXPECT_FALSE(Menu(f, "mFichierCompacterReference")->isEnabled());

    // The opening stamped the reference base's last access.
    f.mFichierFermer_Click();
    EXPECT_EQ(Champ(bases.cheminReference(), "Générale", "DATE_DERNIER_ACCES").toDate(), QDate::currentDate());
}

// The command line's prefix test looks at 19 characters only.
struct CasPrefixe {
    const char* fichier;
    bool accepte;
};

class PrefixeLigneDeCommande : public PrincipaleEssai, public ::testing::WithParamInterface<CasPrefixe> {};

TEST_P(PrefixeLigneDeCommande, DixNeufCaracteres) {
    const CasPrefixe cas = GetParam();
    basemaker::Options o = Echantillon(2);
    o.fichierPersonnel = QString::fromUtf8(cas.fichier);
    BasesTemp bases(o);
    if (!cas.accepte)
        script.Message(QStringLiteral("Le fichier sélectionné : \"") + o.fichierPersonnel +
                           QStringLiteral("\" n'est pas un fichier personnel.\nIl doit commencer par "
                                          "\"RZ_Base_Gazettes_Personnels...\"."),
                       ui::vbExclamation, QString(), ui::vbOK);

    auto& f = Demarrer_Sur(bases);

    EXPECT_EQ(Base_Personnelle_Ouverte, cas.accepte);
    EXPECT_FALSE(ui::FormPrincipale::Fin_Demandee());
    if (cas.accepte) {
        EXPECT_EQ(f.ui.lbGazettes->ListCount(), 2);
    } else {
        EXPECT_EQ(Dossier_Bases, QString());
        EXPECT_EQ(Fichier_Base_Personnelle, QString());
        EXPECT_EQ(f.ui.barreEtat->PanelText("Base"), Invite);
    }
}

INSTANTIATE_TEST_SUITE_P(Noms, PrefixeLigneDeCommande,
                         ::testing::Values(CasPrefixe{"RZ_Base_Gazettes_Personnels.mdb", true},
                                           CasPrefixe{"RZ_Base_Gazettes_Perso.mdb", true},
                                           CasPrefixe{"RZ_Base_Gazettes_Pe.mdb", true},
                                           CasPrefixe{"RZ_Base_Gazettes_P.mdb", false},
                                           CasPrefixe{"rz_base_gazettes_personnels.mdb", false},
                                           CasPrefixe{"Autre.mdb", false}));

TEST_F(Demarrage, LigneDeCommandeSansSeparateurEstRefusee) {
    script.Message(QStringLiteral("Le fichier sélectionné : \"\" n'est pas un fichier personnel.\nIl doit commencer par "
                                  "\"RZ_Base_Gazettes_Personnels...\"."),
                   ui::vbExclamation, QString(), ui::vbOK);
    Demarrer(QStringLiteral("RZ_Base_Gazettes_Personnels.mdb"));
    EXPECT_FALSE(Base_Personnelle_Ouverte);
    EXPECT_FALSE(ui::FormPrincipale::Fin_Demandee());
}

TEST_F(Demarrage, BaseManquanteFermeLaFenetre) {
    QTemporaryDir vide;
    script.Message(QStringLiteral("La base des données : RZ_Base_Gazettes_Personnels.mdb est introuvable dans le dossier ") +
                       QDir::toNativeSeparators(vide.path()) + QStringLiteral("\nVérifier qu'elle n'a pas été renommée."),
                   ui::vbExclamation, QString(), ui::vbOK);
    auto& f = Demarrer(QDir(vide.path()).filePath("RZ_Base_Gazettes_Personnels.mdb"));
    // The load ran its course; the program ends when it returns.
    EXPECT_TRUE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_FALSE(f.Charge());
    EXPECT_FALSE(Chargement_En_Cours);
}

TEST_F(Demarrage, ReferenceManquanteFermeLaFenetre) {
    BasesTemp bases(Echantillon(1));
    ASSERT_TRUE(QFile::remove(bases.cheminReference()));
    script.Message(QStringLiteral("La base : RZ_Base_Gazettes.mdb est introuvable dans le dossier : ") +
                       QDir::toNativeSeparators(bases.dossier()) +
                       QStringLiteral("\nVérifier qu'elle n'a pas été renommée."),
                   ui::vbExclamation, QString(), ui::vbOK);
    Demarrer_Sur(bases);
    EXPECT_TRUE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_FALSE(Base_Reference_Ouverte);
}

TEST_F(Demarrage, FichierQuiNEstPasUneBaseTermineLeProgramme) {
    BasesTemp bases(Echantillon(1));
    QFile faux(bases.cheminPersonnel());
    ASSERT_TRUE(faux.open(QIODevice::WriteOnly | QIODevice::Truncate));
    faux.write("pas une base");
    faux.close();
    script.MessageContenant(QStringLiteral("La base de données RZ_Base_Gazettes_Personnels.mdb ne peut pas être ouverte...\n"));
    EXPECT_THROW(Demarrer_Sur(bases), Fin);
    // Nothing stays open behind the end.
    EXPECT_FALSE(Base_Reference_Ouverte);
    EXPECT_FALSE(Base_Personnelle_Ouverte);
}

TEST_F(Demarrage, QuitterFermeLaSessionEtEnregistreLaListe) {
    BasesTemp bases(Echantillon(2));
    auto& f = Demarrer_Sur(bases);
    f.mFichierQuitter_Click();
    EXPECT_TRUE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_FALSE(Base_Reference_Ouverte);
    EXPECT_FALSE(Base_Personnelle_Ouverte);
    EXPECT_EQ(QDir::fromNativeSeparators(Lire("Gazettes", "Fichier1")), bases.cheminPersonnel());
}

TEST_F(Demarrage, ReglagesLusAuDemarrage) {
    QTemporaryDir general;
    Reglage("Session", "Dossier_General", general.path());
    Reglage("Session", "Dossier_Travail", QString());
    Reglage("Affichage", "Durée_Accueil", QStringLiteral("abc"));
    Demarrer();
    EXPECT_EQ(Dossier_General, general.path());
    // A key present with an empty value gives the empty folder, not the default.
    EXPECT_EQ(Dossier_Travail, QString());
    EXPECT_EQ(Dossier_Sauvegarde, QDir::toNativeSeparators(QDir::currentPath()));
    // A stored duration that is no number falls back to 2 instead of failing the start.
    EXPECT_EQ(Duree_Accueil, 2);
    EXPECT_FALSE(Grille_Accueil);
}

TEST_F(Demarrage, AccueilMontrePuisFermeApresLeDelai) {
    Reglage("Affichage", "Grille_Accueil", "Oui");
    Reglage("Affichage", "Durée_Accueil", "0");
    Demarrer();
    EXPECT_TRUE(Grille_Accueil);
    auto* accueil = ui::Forms::Existante<fAccueil>();
    ASSERT_NE(accueil, nullptr);
    EXPECT_FALSE(accueil->Charge());
}

TEST_F(Demarrage, AccueilAbsentSaufPourOuiExactement) {
    for (const char* valeur : {"oui", "Non", "OUI", ""}) {
        Reglage("Affichage", "Grille_Accueil", valeur);
        Demarrer();
        EXPECT_FALSE(Grille_Accueil) << valeur;
        EXPECT_EQ(ui::Forms::Existante<fAccueil>(), nullptr) << valeur;
        ui::Forms::Detruire();
    }
}

TEST_F(Demarrage, AccueilDispositionDeDemarrage) {
    Chargement_En_Cours = true;
    auto& accueil = ui::Forms::Instance<fAccueil>();
    accueil.Show();
    EXPECT_EQ(accueil.ui.lCollection->text(), QStringLiteral("Collection des gazettes et revues"));
    EXPECT_EQ(accueil.ui.lNoVersion->text(), QStringLiteral("Version : ") + Version_Programme_Texte());
    // 4560 twips high, give or take the window's frame.
    EXPECT_NEAR(accueil.Height(), 4560, 120);
    // Title, years, collection line, version and picture show; the site rows and the close button lie below.
    for (QWidget* w : std::initializer_list<QWidget*>{accueil.ui.lTitre, accueil.ui.lDates, accueil.ui.lCollection,
                                                     accueil.ui.lNoVersion, accueil.ui.Picture1})
        EXPECT_LE(w->y() + w->height(), accueil.height()) << w->objectName().toStdString();
    EXPECT_GE(accueil.ui.lSite_0->y(), accueil.height());
    EXPECT_GE(accueil.ui.bFermer->y(), accueil.height());
    accueil.Unload();

    // From the menu: no base, no collection line.
    Chargement_En_Cours = false;
    accueil.Show();
    EXPECT_EQ(accueil.ui.lCollection->text(), QString());
    accueil.Unload();

    Fichier_Base_Reference = QStringLiteral("RZ_Base_Gazettes.mdb");
    Nom_Utilisateur = QStringLiteral("Jean Martin");
    accueil.Show();
    EXPECT_EQ(accueil.ui.lCollection->text(), QStringLiteral("Collection des gazettes et revues\nde Jean Martin"));
    accueil.ui.bFermer->click();
    EXPECT_FALSE(accueil.Charge());
}

}  // namespace
