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
    EXPECT_FALSE(Session.Chargement_En_Cours);
    EXPECT_FALSE(Tables.Base_Reference_Ouverte);
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte);
    EXPECT_EQ(Tables.Dossier_Bases, QString());
    EXPECT_EQ(f.Caption(), QStringLiteral("Gazettes et revues  Vastin"));
    EXPECT_EQ(f.ui.barreEtat->PanelText("Base"), Invite);
    // What needs a session is hidden; what does not stays. No recent base: no entries, no separator.
    for (const char* nom : {"mFichierFermer", "mFichierExporter", "mFichierCompacter", "mFichierSauvegarder",
                            "mFichierSep0", "mEtats", "mEdition", "mAffichage", "Moutils", "mFichierSep3"})
        EXPECT_FALSE(Menu(f, nom)->isVisible()) << nom;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Menu(f, "mFichierNom", i)->isVisible());
    for (const char* nom : {"mFichierOuvrir", "mFichierTelecharger", "mFichierQuitter", "mAide"})
        EXPECT_TRUE(Menu(f, nom)->isVisible()) << nom;
    for (QWidget* w : std::initializer_list<QWidget*>{f.ui.lbGazettes, f.ui.msNumeros, f.ui.msArticles,
                                                     f.ui.msArticle_Perso, f.ui.bGazetteDetailler, f.ui.ckArchiverPerso})
        EXPECT_FALSE(Visible(w)) << w->objectName().toStdString();
    EXPECT_TRUE(Visible(f.ui.bQuitter));
}

TEST_F(Demarrage, LigneDeCommandeOuvreLaSession) {
    BasesTemp bases(Echantillon(4));
    auto& f = Demarrer_Sur(bases);

    EXPECT_FALSE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_TRUE(Tables.Base_Reference_Ouverte);
    EXPECT_TRUE(Tables.Base_Personnelle_Ouverte);
    EXPECT_EQ(QDir(Tables.Dossier_Bases), QDir(bases.dossier()));
    EXPECT_EQ(Tables.Fichier_Base_Reference, QStringLiteral("RZ_Base_Gazettes.mdb"));
    EXPECT_EQ(f.Caption(), QStringLiteral("Rayonnage Vastin (RZ_Base_Gazettes_Personnels.mdb)"));
    EXPECT_EQ(f.ui.barreEtat->PanelText("Base"), QString());
    EXPECT_EQ(f.ui.barreEtat->PanelText("Utilisateur"), QStringLiteral("Jean Martin"));
    EXPECT_TRUE(f.ui.barreEtat->PanelText("DateMaj").startsWith(QStringLiteral("Dernier accès le ")));
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 4);
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("4 gazettes ou revues"));
    for (const char* nom : {"mFichierFermer", "mFichierSauvegarder", "mEtats", "mEdition", "mAffichage", "Moutils"})
        EXPECT_TRUE(Menu(f, nom)->isVisible()) << nom;

    // Quitter closes the session and saves the recent list; the opening stamped the reference base's last access.
    f.ui.mFichierQuitter->trigger();
    EXPECT_TRUE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_FALSE(Tables.Base_Reference_Ouverte);
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte);
    EXPECT_EQ(QDir::fromNativeSeparators(Lire("Gazettes", "Fichier1")), bases.cheminPersonnel());
    EXPECT_EQ(Champ(bases.cheminReference(), "Générale", "DATE_DERNIER_ACCES").toDate(), QDate::currentDate());
}

// The command line takes the looser name test; a name without a folder is refused too.
class PrefixeLigneDeCommande : public PrincipaleEssai, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(PrefixeLigneDeCommande, DixNeufCaracteres) {
    const auto [fichier, accepte] = GetParam();
    basemaker::Options o = Echantillon(2);
    o.fichierPersonnel = QString::fromUtf8(fichier);
    BasesTemp bases(o);
    if (!accepte) script.Message(Pas_Personnel(o.fichierPersonnel), ui::vbExclamation, QString(), ui::vbOK);

    auto& f = Demarrer_Sur(bases);

    EXPECT_EQ(Tables.Base_Personnelle_Ouverte, accepte);
    EXPECT_FALSE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), accepte ? 2 : 0);
    if (!accepte) {
        EXPECT_EQ(Tables.Dossier_Bases, QString());
        EXPECT_EQ(Tables.Fichier_Base_Personnelle, QString());
        EXPECT_EQ(f.ui.barreEtat->PanelText("Base"), Invite);
    }
}

INSTANTIATE_TEST_SUITE_P(Noms, PrefixeLigneDeCommande,
                         ::testing::Values(std::make_pair("RZ_Base_Gazettes_Perso.mdb", true),
                                           std::make_pair("RZ_Base_Gazettes_P.mdb", false)));

TEST_F(Demarrage, LigneDeCommandeSansDossierEstRefusee) {
    script.Message(Pas_Personnel(QString()), ui::vbExclamation, QString(), ui::vbOK);
    Demarrer(QStringLiteral("RZ_Base_Gazettes_Personnels.mdb"));
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte);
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
    EXPECT_FALSE(Session.Chargement_En_Cours);
}

TEST_F(Demarrage, ReferenceManquanteFermeLaFenetre) {
    BasesTemp bases(Echantillon(1));
    ASSERT_TRUE(QFile::remove(bases.cheminReference()));
    script.Message(QStringLiteral("La base : RZ_Base_Gazettes.mdb est introuvable dans le dossier : ") +
                       QDir::toNativeSeparators(bases.dossier()) + QStringLiteral("\nVérifier qu'elle n'a pas été renommée."),
                   ui::vbExclamation, QString(), ui::vbOK);
    Demarrer_Sur(bases);
    EXPECT_TRUE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_FALSE(Tables.Base_Reference_Ouverte);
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
    EXPECT_FALSE(Tables.Base_Reference_Ouverte);
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte);
}

// The welcome window shows for "Oui" exactly, and closes after its delay (0 here).
TEST_F(Demarrage, AccueilSeulementPourOui) {
    Reglage("Affichage", "Durée_Accueil", "0");
    for (const char* valeur : {"Oui", "oui"}) {
        const bool montre = QByteArray(valeur) == "Oui";
        Reglage("Affichage", "Grille_Accueil", valeur);
        Demarrer();
        EXPECT_EQ(Session.Grille_Accueil, montre) << valeur;
        auto* accueil = ui::Forms::Existante<fAccueil>();
        EXPECT_EQ(accueil != nullptr, montre) << valeur;
        if (accueil) {
            EXPECT_FALSE(accueil->Charge());
        }
        ui::Forms::Detruire();
    }
}

TEST_F(Demarrage, AccueilDispositionDeDemarrage) {
    Session.Chargement_En_Cours = true;
    auto& accueil = ui::Forms::Instance<fAccueil>();
    accueil.Show();
    EXPECT_EQ(accueil.ui.lCollection->text(), QStringLiteral("Collection des gazettes et revues"));
    EXPECT_EQ(accueil.ui.lNoVersion->text(), QStringLiteral("Version : ") + Version_Programme_Texte());
    // 4560 twips high, give or take the window's frame: the site rows and the close button lie below.
    EXPECT_NEAR(accueil.Height(), 4560, 120);
    EXPECT_LE(accueil.ui.Picture1->y() + accueil.ui.Picture1->height(), accueil.height());
    EXPECT_GE(accueil.ui.lSite_0->y(), accueil.height());
    EXPECT_GE(accueil.ui.bFermer->y(), accueil.height());
    accueil.Unload();

    // From the menu: the collection line names the user when a base is open.
    Session.Chargement_En_Cours = false;
    accueil.Show();
    EXPECT_EQ(accueil.ui.lCollection->text(), QString());
    accueil.Unload();
    Tables.Fichier_Base_Reference = QStringLiteral("RZ_Base_Gazettes.mdb");
    Session.Nom_Utilisateur = QStringLiteral("Jean Martin");
    accueil.Show();
    EXPECT_EQ(accueil.ui.lCollection->text(), QStringLiteral("Collection des gazettes et revues\nde Jean Martin"));
    accueil.ui.bFermer->click();
    EXPECT_FALSE(accueil.Charge());
}

}  // namespace
