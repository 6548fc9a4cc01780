// Options window: what counts as a change, the save question, the checks that
// run before anything is written, the administrator rule, the folder picker.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "services/registre.h"
#include "session/fDossier.h"
#include "session/fOptions.h"
#include "session/reglages.h"
#include "session/session.h"
#include "support/session_essai.h"
#include "ui/tabstrip.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

// What the options window tells the main window.
struct PrincipaleTemoin : FenetrePrincipale {
    // Each Panneau_Texte call is kept by key, so the last text given to a panel can be checked;
    // administrateur counts the calls to Menus_Administrateur_Appliquer, and the other calls are
    // ignored.
    QMap<QString, QString> panneaux;
    int administrateur = 0;
    void Panneau_Texte(const QString& cle, const QString& texte) override { panneaux[cle] = texte; }
    void Legende_Fenetre(const QString&) override {}
    void Menus_Session_Afficher(bool) override {}
    void Menus_Administrateur_Appliquer() override { ++administrateur; }
    void Fichiers_Recents_Afficher(const QString&) override {}
    void Gazette_Affiche_Liste() override {}
    void Gazette_Affiche_Vide() override {}
    void Numero_Affiche_Vide() override {}
    void Articles_Affiche_Vide() override {}
    void Fenetre_Decharger() override {}
};

// Text of the question the window asks when it closes with unsaved changes.
const QString Question = QStringLiteral("Voulez-vous enregistrer les modifications ?");

class Options : public SessionEssai {
protected:
    void SetUp() override {
        SessionEssai::SetUp();
        // Générale supplies the administrator's name, and Utilisateur the user's row that a save
        // writes.
        Tables.Table_Generale = m_reference->OpenRecordset(QStringLiteral("Générale"));
        Tables.Table_Utilisateur = m_personnelle->OpenRecordset(QStringLiteral("Utilisateur"));
        // The recording main window receives the options window's panel and menu calls for the
        // whole test.
        Fenetre_Principale_Enregistrer(&principale);
        Session.Duree_Accueil = 2;
        // The working folder starts as "/avant" in both the session and the stored settings, so a
        // test can tell a saved folder from a kept one.
        Session.Dossier_Travail = QStringLiteral("/avant");
        rz::registre::SaveSetting(Section_Session, Cle_Dossier_Travail, QStringLiteral("/avant"));
        // The first Générale row names "Paul Durand" administrator, the name the administrator
        // test types.
        Tables.Table_Generale->MoveFirst();
        Tables.Table_Generale->Edit();
        (*Tables.Table_Generale)["ADMINISTRATEUR"] = QStringLiteral("Paul Durand");
        Tables.Table_Generale->Update();
    }
    // The save question of the closing, answered so.
    void Question_Enregistrer(int reponse) { script.Message(Question, ui::vbYesNoCancel + ui::vbQuestion, QString(), reponse); }
    void TearDown() override {
        // The main window is unregistered before the base is closed, so nothing keeps a pointer to
        // the fixture's recorder.
        Fenetre_Principale_Enregistrer(nullptr);
        SessionEssai::TearDown();
    }
    // Shows the window; `pilote` drives it and leaves it open or closed.
    void Ouvrir(const std::function<void(fOptions&)>& pilote) {
        script.Modal<fOptions>([&](fOptions& f) {
            pilote(f);
            // A pilot that leaves the window open gets a plain close first; if that is refused
            // too, Decharger_Force unloads the window so that ShowModal can return.
            if (f.isVisible()) f.close();
            if (f.isVisible()) f.Decharger_Force();
        });
        // ShowModal blocks until the queued driver has closed the window.
        ui::Forms::Instance<fOptions>().ShowModal();
    }
    static void Onglet(fOptions& f, int n) { Controle<ui::TabStrip>(f, "tsOngletOpt").setSelectedItem(n); }
    static ui::TextBox& Boite(fOptions& f, const char* nom) { return Controle<ui::TextBox>(f, nom); }
    // Focus goes into the box before the text is set and then moves to OK, so the box's leaving
    // check runs as it would for a user.
    static void Quitter(fOptions& f, const char* nom, const QString& texte) {
        QApplication::setActiveWindow(&f);
        Boite(f, nom).setFocus(Qt::MouseFocusReason);
        Boite(f, nom).setText(texte);
        Controle<QPushButton>(f, "bOk").setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    static QString Utilisateur(const char* champ) {
        Tables.Table_Utilisateur->MoveFirst();
        return (*Tables.Table_Utilisateur)[champ].Value().toString();
    }
    PrincipaleTemoin principale;
};

TEST_F(Options, RemplissagesSansQuestionEtVersions) {
    Ouvrir([](fOptions& f) {
        EXPECT_EQ(Controle<QLabel>(f, "lProgNoVer").text(), "1.0.1");
        EXPECT_EQ(Controle<QLabel>(f, "lBaseNoVersionReference").text(), "1.0");
        EXPECT_EQ(Controle<QLabel>(f, "lBaseNoVersionPersonnelle").text(), "1.0");
        // Visiting tabs 2, 3 and 1 fills their boxes without counting as a change, so OK closes
        // with no question.
        for (int onglet : {2, 3, 1}) Onglet(f, onglet);
        EXPECT_EQ(Boite(f, "tNom").Text(), "Jean Martin");
        EXPECT_EQ(Boite(f, "tDossierTravail").Text(), "/avant");
        Controle<QPushButton>(f, "bOk").click();  // no question: nothing changed
        EXPECT_FALSE(f.isVisible());
    });
}

TEST_F(Options, DossierSaisiNonPuisOui) {
    QTemporaryDir dossier;
    for (int reponse : {ui::vbNo, ui::vbYes}) {
        Ouvrir([&](fOptions& f) {
            Onglet(f, 2);
            Boite(f, "tDossierTravail").setText(dossier.path());
            // Cancel at the question keeps the window open; the second close, by OK, asks again,
            // and that answer decides whether the folder is saved.
            Question_Enregistrer(ui::vbCancel);
            f.close();
            EXPECT_TRUE(f.isVisible()) << "Cancel keeps the window";
            Question_Enregistrer(reponse);
            Controle<QPushButton>(f, "bOk").click();
        });
        // No keeps "/avant" in the session and in the stored setting; Yes writes the typed folder
        // to both.
        const QString attendu = reponse == ui::vbYes ? dossier.path() : QStringLiteral("/avant");
        EXPECT_EQ(Session.Dossier_Travail, attendu);
        EXPECT_EQ(Reglage_Dossier_Lire(Cle_Dossier_Travail), attendu);
    }
}

// Each value is typed and then left: an accepted one goes at once into Session.Duree_Accueil, so
// "3,5" with its decimal comma gives 4; a refused one shows its message, puts 15, 0 or nothing in
// the box, and leaves the duration at 2.
TEST_F(Options, DureeQuittee) {
    struct {
        const char* saisi;
        const char* message;  // nullptr: accepted
        const char* reste;
        qint16 duree;
    } cas[] = {
        {"15", nullptr, "15", 15},
        {"16", "La durée de l'affichage ne peut être supérieure à 15 secondes", "15", 2},
        {"3,5", nullptr, "3,5", 4},
        {"deux", "La durée de l'affichage doit être numérique", "", 2},
        {"", "La durée de l'affichage doit être numérique", "", 2},
        {"-1", "La durée de l'affichage doit être comprise entre 0 et 15 secondes", "0", 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.saisi);
        Session.Duree_Accueil = 2;
        Ouvrir([&](fOptions& f) {
            Onglet(f, 3);
            if (c.message) script.MessageBoutons(QString::fromUtf8(c.message), ui::vbExclamation);
            Quitter(f, "tDureeAccueil", QString::fromUtf8(c.saisi));
            EXPECT_EQ(Boite(f, "tDureeAccueil").Text(), QString::fromUtf8(c.reste));
            EXPECT_EQ(Session.Duree_Accueil, c.duree);
            // The closing question is answered No, so nothing is saved between cases.
            Question_Enregistrer(ui::vbNo);
        });
    }
}

TEST_F(Options, DefautsEnregistresEtOrdreDesTitres) {
    Session.Grille_Accueil = false;
    Ouvrir([&](fOptions& f) {
        Onglet(f, 3);
        // The 9 typed here does not reach the stored duration once the defaults are applied.
        Boite(f, "tDureeAccueil").setText("9");
        Controle<QPushButton>(f, "bDefaut").click();
        // Choosing obTitre(0) after the defaults is what stores "No" under Cle_Titre_Init.
        f.obTitre(0)->click();
        Question_Enregistrer(ui::vbYes);
        f.close();
    });
    EXPECT_EQ(rz::registre::GetSetting(Section_Affichage, Cle_Duree_Accueil, "?"), "2");
    EXPECT_EQ(rz::registre::GetSetting(Section_Affichage, Cle_Grille_Accueil, "?"), "Oui");
    EXPECT_EQ(rz::registre::GetSetting(Section_Affichage, Cle_Titre_Init, "?"), "No");
    // Grille_Accueil was set false above, so true here shows that the defaults reached the session
    // as well as the stored settings.
    EXPECT_TRUE(Session.Grille_Accueil);
}

// Each save stores the name and the initials in the session and in the Utilisateur row, and sets
// the administrator mode and panel; the menus are reapplied on every save, whatever the mode,
// three times in all.
TEST_F(Options, UtilisateurAdministrateurSelonNomOuInitiales) {
    const QString administrateur = QStringLiteral("Paul Durand");
    struct {
        QString nom, initiales;
        bool admin;
    } cas[] = {{administrateur, "PD", true}, {"Jeanne Martin-Lefèvre", "KX", true}, {"Jean Martin", "JM", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        Ouvrir([&](fOptions& f) {
            Onglet(f, 3);
            Boite(f, "tNom").setText(c.nom);
            Boite(f, "tInitiales").setText(c.initiales);
            Question_Enregistrer(ui::vbYes);
            Controle<QPushButton>(f, "bOk").click();
        });
        EXPECT_EQ(Utilisateur("UTILISATEUR"), c.nom);
        EXPECT_EQ(Session.Prefixe_Perso, c.initiales);
        EXPECT_EQ(Session.Mode_Administrateur, c.admin);
        EXPECT_EQ(principale.panneaux["Administrateur"], c.admin ? "Administrateur" : "Utilisateur");
    }
    EXPECT_EQ(principale.administrateur, 3) << "the menus follow at once";
}

TEST_F(Options, RefusAvantToutEnregistrement) {
    QTemporaryDir dossier;
    // The limit comes from the size of the UTILISATEUR field, so one character more is the
    // shortest name that is refused.
    const int taille = (*Tables.Table_Utilisateur)["UTILISATEUR"].Size();
    Ouvrir([&](fOptions& f) {
        Onglet(f, 2);
        Boite(f, "tDossierTravail").setText(dossier.path());
        Onglet(f, 3);
        Boite(f, "tNom").setText(QString(taille + 1, QChar(u'é')));
        Question_Enregistrer(ui::vbYes);
        script.MessageBoutons(QStringLiteral("Le nom de l'utilisateur ne peut dépasser %1 caractères.").arg(taille),
                            ui::vbExclamation);
        Controle<QPushButton>(f, "bOk").click();
        EXPECT_TRUE(f.isVisible());
        Boite(f, "tNom").setText(QString());
        script.MessageBoutons(QStringLiteral("Le nom de l'utilisateur est absent."), ui::vbExclamation);
        Controle<QPushButton>(f, "bOk").click();
        Question_Enregistrer(ui::vbNo);
        f.close();
    });
    EXPECT_EQ(Utilisateur("UTILISATEUR"), "Jean Martin");
    // The working folder typed on tab 2 is not saved either: the name checks run before anything
    // is written.
    EXPECT_EQ(Session.Dossier_Travail, "/avant");
}

TEST_F(Options, ParcourirOuvreSurLaBoiteEtAnnulerLaGarde) {
    QTemporaryDir dossier;
    // Browse opens the picker with the "Sauvegarde" code and the box's text as its start; OK puts
    // the picked "/" in the box, while Cancel leaves the typed folder.
    for (bool confirme : {false, true}) {
        Ouvrir([&](fOptions& f) {
            Onglet(f, 2);
            Boite(f, "tDossierSauvegarde").setText(dossier.path());
            script.Modal<fDossier>([&](fDossier& d) {
                EXPECT_EQ(Session.Code_Demande, "Sauvegarde");
                EXPECT_EQ(Controle<ui::TextBox>(d, "tRep").Text(), dossier.path());
                Controle<ui::TextBox>(d, "tRep").setText("/");
                Controle<QPushButton>(d, confirme ? "bOk" : "bAnnuler").click();
            });
            Controle<QPushButton>(f, "bDossierSauvegarde").click();
            EXPECT_EQ(Boite(f, "tDossierSauvegarde").Text(), confirme ? QStringLiteral("/") : dossier.path());
            Question_Enregistrer(ui::vbNo);
        });
    }
}

}  // namespace
