// The box service's test script fails a test on any box it did not expect; the
// guard around handlers.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QPushButton>

#include "support/boites_script.h"
#include "core/erreur.h"
#include "ui/boites.h"
#include "ui/garde.h"

namespace {

using rz::test::BoitesScript;

TEST(BoitesScript, BoiteInattendueFaitEchouerLeTest) {
    ui::ServiceBoites* avant = &ui::Service();
    {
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
        QDialog d;
        d.setObjectName("fEssai");
        EXPECT_NONFATAL_FAILURE(ui::Service().MontrerModal(d), "fenêtre modale");
        EXPECT_EQ(ui::MsgBox("reste"), ui::vbOK);
        script.Modal("fEssai", [](QDialog&) {});
        EXPECT_NONFATAL_FAILURE(ui::Service().MontrerModal(d), "restée ouverte");
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(script.ToutConsomme());
    }
    EXPECT_EQ(&ui::Service(), avant);
}

TEST(Boites, FiltresClassiquesEnFiltresQt) {
    EXPECT_EQ(ui::Filtres_Qt("Texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*"),
              (QStringList{"Texte (*.txt)", "Tous les fichiers (*)"}));
    EXPECT_EQ(ui::Filtres_Qt("Bases|*.mdb;*.bak"), QStringList{"Bases (*.mdb *.bak)"});
}

// An untrapped error shows its number and description and the other handlers still run.
TEST(Garde, ErreurMontreeEtProgrammeContinue) {
    BoitesScript script;
    script.Message("Erreur d'exécution '53' :\n\nFichier introuvable", ui::vbCritical, QString(), ui::vbOK);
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
