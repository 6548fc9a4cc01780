// "Outils > Options...": what counts as a change, the save question, the checks
// made before anything is written, the administrator rule, the folder picker.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include "session/fDossier.h"
#include "session/fOptions.h"
#include "session/reglages.h"
#include "support/principale_essai.h"
#include "ui/tabstrip.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

// Same fixture as the "Outils" tests, with the sample held as a member.
class Options : public PrincipaleEssai {
protected:
    void SetUp() override {
        PrincipaleEssai::SetUp();
        Reglage(Section_Session, Cle_Dossier_Travail, QStringLiteral("/avant"));
        // m_bases is built by its member initialiser before SetUp runs, and lives as long as the
        // fixture.
        m_f = &Demarrer_Sur(m_bases);
    }
    // Queues the save question; it must be queued before the close or click that raises it.
    void Question(int reponse) {
        script.Message("Voulez-vous enregistrer les modifications ?", ui::vbYesNoCancel + ui::vbQuestion, QString(), reponse);
    }
    // Opens the window from its menu on tab `onglet`; `pilote` drives it, then the close box is used.
    void Ouvrir(int onglet, const std::function<void(fOptions&)>& pilote) {
        script.Modal<fOptions>([&](fOptions& f) {
            Controle<ui::TabStrip>(f, "tsOngletOpt").setSelectedItem(onglet);
            pilote(f);
            // Closes only if `pilote` left the window open; that close may raise the save
            // question.
            if (f.isVisible()) f.close();
        });
        Menu(*m_f, "mOutilsOptions")->trigger();
    }
    static ui::TextBox& Boite(fOptions& f, const char* nom) { return Controle<ui::TextBox>(f, nom); }
    static void Cliquer(fOptions& f, const char* nom) { Controle<QPushButton>(f, nom).click(); }
    // Two titles, so the main window has a base to open.
    BasesTemp m_bases{Echantillon(2)};
    fGazettes* m_f = nullptr;
};

TEST_F(Options, RemplissagesSansQuestionPuisDossierNonOui) {
    Ouvrir(3, [](fOptions& f) {
        Controle<ui::TabStrip>(f, "tsOngletOpt").setSelectedItem(2);
        EXPECT_EQ(Boite(f, "tNom").Text() + "|" + Boite(f, "tDossierTravail").Text(), "Jean Martin|/avant");
    });  // the fills are no changes: no question
    QTemporaryDir dossier;
    const QString avant = Session.Dossier_Travail;
    for (int reponse : {ui::vbNo, ui::vbYes}) {
        Ouvrir(2, [&](fOptions& f) {
            Boite(f, "tDossierTravail").setText(dossier.path());
            // Cancel on the first close keeps the window; the closing in Ouvrir then asks again.
            Question(ui::vbCancel);
            f.close();
            EXPECT_TRUE(f.isVisible()) << "Cancel keeps the window";
            Question(reponse);
        });
        // Only Yes writes the new working folder.
        EXPECT_EQ(Lire(Section_Session, Cle_Dossier_Travail), reponse == ui::vbYes ? dossier.path() : "/avant");
        EXPECT_EQ(Session.Dossier_Travail, reponse == ui::vbYes ? dossier.path() : avant);
    }
}

TEST_F(Options, DureeQuitteeEtDefauts) {
    const struct {
        const char *saisi, *message, *reste;  // message nullptr: accepted
        qint16 duree;
    } cas[] = {{"15", nullptr, "15", 15},
               {"16", "La durée de l'affichage ne peut être supérieure à 15 secondes", "15", 2},
               {"deux", "La durée de l'affichage doit être numérique", "", 2},
               {"-1", "La durée de l'affichage doit être comprise entre 0 et 15 secondes", "0", 2}};
    Ouvrir(3, [&](fOptions& f) {
        QApplication::setActiveWindow(&f);
        for (const auto& c : cas) {
            Session.Duree_Accueil = 2;
            // Here the refusals are expected as vbExclamation messages.
            if (c.message) script.MessageBoutons(QString::fromUtf8(c.message), ui::vbExclamation);
            Boite(f, "tDureeAccueil").setFocus(Qt::MouseFocusReason);
            Boite(f, "tDureeAccueil").setText(QString::fromUtf8(c.saisi));
            Controle<QPushButton>(f, "bOk").setFocus(Qt::TabFocusReason);
            // Lets the focus-out check run before the box is read.
            QApplication::processEvents();
            EXPECT_EQ(Boite(f, "tDureeAccueil").Text(), QString::fromUtf8(c.reste)) << c.saisi;
            EXPECT_EQ(Session.Duree_Accueil, c.duree) << c.saisi;
        }
        Cliquer(f, "bDefaut");
        f.obTitre(0)->click();
        // bDefaut and the title choice are changes, so the question is asked and answered Yes.
        Question(ui::vbYes);
    });
    for (const auto& [cle, valeur] : {std::pair{Cle_Duree_Accueil, "2"}, {Cle_Grille_Accueil, "Oui"}, {Cle_Titre_Init, "No"}})
        EXPECT_EQ(Lire(Section_Affichage, cle), valeur);
}

TEST_F(Options, AdministrateurParNomOuInitialesEtTropLongRefuse) {
    const struct {
        QString nom, initiales;
        bool admin;
    } cas[] = {{"Paul Durand", "PD", true}, {"Jeanne Martin-Lefèvre", "JM", false}};
    for (const auto& c : cas) {
        Ouvrir(3, [&](fOptions& f) {
            Boite(f, "tNom").setText(c.nom);
            Boite(f, "tInitiales").setText(c.initiales);
            Question(ui::vbYes);
            Cliquer(f, "bOk");
        });
        EXPECT_EQ(Session.Prefixe_Perso, c.initiales);
        EXPECT_EQ(m_f->ui.barreEtat->PanelText("Administrateur"), c.admin ? "Administrateur" : "Utilisateur");
        // The menus must follow the new user at once.
        EXPECT_EQ(Menu(*m_f, "mOutilsAdmin")->isVisible(), c.admin) << "the menus follow at once: " << c.nom.toStdString();
    }
    const int taille = (*Tables.Table_Utilisateur)["UTILISATEUR"].Size();
    Ouvrir(2, [&](fOptions& f) {
        Boite(f, "tDossierTravail").setText(QDir::tempPath());
        Controle<ui::TabStrip>(f, "tsOngletOpt").setSelectedItem(3);
        // The name is one character past the column's size; the folder was changed first, so
        // nothing at all may be written.
        Boite(f, "tNom").setText(QString(taille + 1, QChar(u'é')));
        Question(ui::vbYes);
        script.MessageBoutons(QStringLiteral("Le nom de l'utilisateur ne peut dépasser %1 caractères.").arg(taille), ui::vbExclamation);
        Cliquer(f, "bOk");
        // The length alert keeps the window open.
        EXPECT_TRUE(f.isVisible());
        Question(ui::vbNo);
    });
    Tables.Table_Utilisateur->MoveFirst();
    EXPECT_EQ((*Tables.Table_Utilisateur)["UTILISATEUR"].Value().toString(), "Jeanne Martin-Lefèvre");
    // The working folder keeps the value seeded in SetUp.
    EXPECT_EQ(Lire(Section_Session, Cle_Dossier_Travail), "/avant") << "nothing written";
}

TEST_F(Options, ParcourirOuvreSurLaBoiteEtAnnulerLaGarde) {
    QTemporaryDir dossier;
    // Annuler must keep the box's folder; bOk brings back "/".
    for (const char* bouton : {"bAnnuler", "bOk"}) {
        Ouvrir(2, [&](fOptions& f) {
            Boite(f, "tDossierSauvegarde").setText(dossier.path());
            script.Modal<fDossier>([&](fDossier& d) {
                // The picker is told what it is picking for, and opens on the box's folder.
                EXPECT_EQ(Session.Code_Demande + "|" + Controle<ui::TextBox>(d, "tRep").Text(), "Sauvegarde|" + dossier.path());
                Controle<ui::TextBox>(d, "tRep").setText("/");
                Controle<QPushButton>(d, bouton).click();
            });
            Cliquer(f, "bDossierSauvegarde");
            EXPECT_EQ(Boite(f, "tDossierSauvegarde").Text(), bouton == std::string("bOk") ? "/" : dossier.path());
            // The box was changed, so closing asks; No discards the change.
            Question(ui::vbNo);
        });
    }
}

}  // namespace
