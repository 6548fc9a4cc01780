// The box service, its test script, and the guard around handlers.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTranslator>

#include "support/boites_script.h"
#include "support/erreur_essai.h"
#include "core/erreur.h"
#include "ui/boites.h"
#include "ui/garde.h"

namespace {

using rz::test::BoitesScript;

TEST(BoitesScript, ReponsesDansLOrdre) {
    BoitesScript script;
    script.Message("Premier").Question("Voulez-vous ?", ui::vbNo).Saisie("Votre nom :", "Dupont");
    script.SaisieAnnulee("Initiales :").FichierOuvrir("/tmp/x.mdb").FichierEnregistrer("");
    EXPECT_EQ(ui::MsgBox("Premier", ui::vbExclamation), ui::vbOK);
    EXPECT_EQ(ui::MsgBox("Voulez-vous ?", ui::vbYesNo + ui::vbQuestion), ui::vbNo);
    EXPECT_EQ(ui::InputBox("Votre nom :"), "Dupont");
    EXPECT_EQ(ui::InputBox("Initiales :"), "") << "a cancelled input box gives an empty text";
    ui::DemandeFichier d;
    d.filtre = "Base (*.mdb)|*.mdb";
    EXPECT_EQ(ui::Fichier_Ouvrir(d), "/tmp/x.mdb");
    ASSERT_TRUE(script.DerniereDemande().has_value());
    EXPECT_EQ(script.DerniereDemande()->filtre, "Base (*.mdb)|*.mdb");
    d.annulerEstErreur = true;
    EXPECT_EQ(erreurDe([&] { ui::Fichier_Enregistrer(d); }), 32755) << "cancel was asked to be an error";
    EXPECT_TRUE(script.ToutConsomme());
    EXPECT_EQ(script.Messages(), (QStringList{"Premier", "Voulez-vous ?", "Votre nom :", "Initiales :"}));
}

TEST(BoitesScript, BoiteInattendueFaitEchouerLeTest) {
    BoitesScript script;
    int reponse = 0;
    EXPECT_NONFATAL_FAILURE(reponse = ui::MsgBox("Surprise", ui::vbYesNo), "Surprise");
    EXPECT_EQ(reponse, ui::vbNo) << "an unexpected question is answered No";
    script.Message("Attendu");
    EXPECT_NONFATAL_FAILURE(reponse = ui::MsgBox("Autre texte", ui::vbOKCancel), "Attendu");
    EXPECT_EQ(reponse, ui::vbCancel);
    script.Message("Titre", ui::vbOKOnly, "Rayonnage", ui::vbOK);
    EXPECT_NONFATAL_FAILURE(ui::MsgBox("Titre", ui::vbOKOnly, "Autre"), "titre");
    script.Question("Sûr ?", ui::vbYes);
    EXPECT_NONFATAL_FAILURE(ui::MsgBox("Sûr ?", ui::vbOKOnly), "Oui/Non");
    script.Message("reste");
    EXPECT_FALSE(script.ToutConsomme());
    QDialog fenetre;
    fenetre.setObjectName("fEssai");
    EXPECT_NONFATAL_FAILURE(ui::Service().MontrerModal(fenetre), "fenêtre modale");
    EXPECT_EQ(ui::MsgBox("reste"), ui::vbOK);
    EXPECT_TRUE(script.ToutConsomme());
}

TEST(BoitesScript, FenetreModalePiloteeEtServicePrecedentRestaure) {
    ui::ServiceBoites* avant = &ui::Service();
    {
        BoitesScript externe;
        {
            BoitesScript script;
            QDialog d;
            d.setObjectName("fEssai");
            bool pilotee = false;
            script.Modal("fEssai", [&](QDialog& f) {
                pilotee = f.isVisible();
                f.accept();
            });
            EXPECT_EQ(ui::Service().MontrerModal(d), QDialog::Accepted);
            EXPECT_TRUE(pilotee);
            script.Modal("fEssai", [](QDialog&) {});
            EXPECT_NONFATAL_FAILURE(ui::Service().MontrerModal(d), "restée ouverte");
            EXPECT_FALSE(d.isVisible());
        }
        EXPECT_EQ(&ui::Service(), &externe);
        EXPECT_TRUE(ui::Ouvrir_Document("https://exemple.invalid/index.htm"));
        EXPECT_TRUE(ui::Lancer_Programme("lecteur", {"a b.pdf"}));
        EXPECT_EQ(externe.Ouvertures(), QStringList{"https://exemple.invalid/index.htm"});
        ASSERT_EQ(externe.Lancements().size(), 1);
        EXPECT_EQ(externe.Lancements()[0].second, QStringList{"a b.pdf"}) << "arguments stay whole, no shell";
    }
    EXPECT_EQ(&ui::Service(), avant);
}

TEST(Boites, FiltresEtBoutonsEnFrancais) {
    EXPECT_EQ(ui::Filtres_Qt("Texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*"),
              (QStringList{"Texte (*.txt)", "Tous les fichiers (*)"}));
    EXPECT_EQ(ui::Filtres_Qt("Bases|*.mdb;*.bak"), QStringList{"Bases (*.mdb *.bak)"});
    EXPECT_TRUE(ui::Filtres_Qt("").isEmpty());
    QTranslator traduction;
    ASSERT_TRUE(ui::Charger_Traduction_Qt(traduction, "qtbase")) << "Qt's French translations are installed";
    EXPECT_EQ(traduction.translate("QPlatformTheme", "&Yes"), "&Oui");
    EXPECT_EQ(traduction.translate("QPlatformTheme", "Cancel"), "Annuler");
}

// An untrapped error shows its number and description, the pointer comes back
// and the other handlers still run.
TEST(Garde, ErreurMontreeEtProgrammeContinue) {
    BoitesScript script;
    script.Message("Erreur d'exécution '3021' :\n\nAucun enregistrement en cours.", ui::vbCritical, QString(), ui::vbOK);
    script.MessageContenant("'53'");
    ui::Pointeur_Sablier();
    ui::Pointeur_Sablier();
    EXPECT_FALSE(ui::Garde([] { throw rz::Erreur(3021, "Aucun enregistrement en cours."); }));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QPushButton b;
    b.setCheckable(true);
    bool coche = false;
    ui::Connecter(&b, &QPushButton::clicked, [] { throw rz::Erreur(53, "Fichier introuvable"); });
    ui::Connecter(&b, &QPushButton::clicked, [&](bool c) { coche = c; });
    b.click();
    EXPECT_TRUE(coche) << "the next handler runs and gets the signal's argument";
    EXPECT_TRUE(script.ToutConsomme());
}

}  // namespace
