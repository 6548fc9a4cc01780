// The shared error message and the small window routines: opening a file with its
// program, selecting a box's text, the printer set-up's cancel.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/erreur.h"
#include "services/chemins.h"
#include "session/erreur_afficher.h"
#include "support/boites_script.h"
#include "ui/garde.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

TEST(ErreurAfficher, NumeroEtDescriptionPuisAbandon) {
    rz::test::BoitesScript script;
    script.Message(QStringLiteral("< Erreur n°3021>\n<Aucun enregistrement en cours.>\n"
                                  "Attention, ce traitement va être abandonné !"),
                   ui::vbCritical, QString(), ui::vbOK);
    ui::Pointeur_Sablier();
    EXPECT_TRUE(Erreur_Afficher(rz::Erreur(3021, QStringLiteral("Aucun enregistrement en cours."))));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(script.ToutConsomme());
}

const QString Chemin = rz::chemins::Joindre(rz::chemins::Joindre(QStringLiteral("dossier"), QStringLiteral("sous")),
                                            QStringLiteral("liste.csv"));

TEST(FichierVisualiser, QuestionPuisProgrammeAssocie) {
    rz::test::BoitesScript script;
    script.Definir_Programme_Associe(QStringLiteral("tableur"));
    const QString question = QStringLiteral("Voulez-vous visualiser le fichier :\nliste.csv");
    script.Question(question, ui::vbNo).Question(question, ui::vbYes);
    Fichier_Visualiser(Chemin, true);
    EXPECT_TRUE(script.Lancements().isEmpty());
    Fichier_Visualiser(Chemin, true);
    ASSERT_EQ(script.Lancements().size(), 1);
    EXPECT_EQ(script.Lancements().front().first, QStringLiteral("tableur"));
    EXPECT_EQ(script.Lancements().front().second, QStringList{Chemin});
    EXPECT_TRUE(script.ToutConsomme());
}

TEST(FichierVisualiser, SansProgrammeOuLancementRate) {
    rz::test::BoitesScript script;
    script.Message(QStringLiteral("Aucun programme ne permet  d'ouvrir le fichier : \nliste.csv"), ui::vbExclamation,
                   QString(), ui::vbOK);
    Fichier_Visualiser(Chemin, false);
    EXPECT_TRUE(script.Lancements().isEmpty());

    script.Definir_Programme_Associe(QStringLiteral("tableur"));
    script.Definir_Ouverture_Reussie(false);
    script.Message(QStringLiteral("L'application \"tableur\" n'a pas été correctement exécutée"), ui::vbCritical, QString(),
                   ui::vbOK);
    Fichier_Visualiser(Chemin, false);
    EXPECT_TRUE(script.ToutConsomme());
}

TEST(TexteSelectionner, ToutLeTexteSaufVide) {
    ui::TextBox boite;
    boite.setText(QStringLiteral("Gazette"));
    boite.setSelStart(3);
    Texte_Selectionner(boite);
    EXPECT_EQ(boite.SelText(), QStringLiteral("Gazette"));
}

TEST(ConfigurerImprimante, AnnulationSansMessage) {
    rz::test::BoitesScript script;
    script.Imprimante(false);
    Configurer_Imprimante();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(script.ToutConsomme());
}

}  // namespace
