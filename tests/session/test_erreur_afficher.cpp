// The shared error message, opening a file with its program, the printer set-up's cancel.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/erreur.h"
#include "services/chemins.h"
#include "session/erreur_afficher.h"
#include "support/boites_script.h"
#include "ui/garde.h"

using namespace mGazettes;

namespace {

TEST(ErreurAfficher, NumeroEtDescriptionPuisAbandon) {
    rz::test::BoitesScript script;
    script.MessageBoutons(QStringLiteral("< Erreur n°3021>\n<Aucun enregistrement en cours.>\n"
                                         "Attention, ce traitement va être abandonné !"),
                          ui::vbCritical);
    ui::Pointeur_Sablier();
    EXPECT_TRUE(Erreur_Afficher(rz::Erreur(3021, QStringLiteral("Aucun enregistrement en cours."))));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(script.ToutConsomme());
}

// The boxes name the file alone, the program gets the whole path (callers ask first).
TEST(FichierVisualiser, ProgrammeAssocieEtEchecs) {
    const QString chemin = rz::chemins::Joindre(rz::chemins::Joindre(QStringLiteral("dossier"), QStringLiteral("sous")),
                                                QStringLiteral("liste.csv"));
    rz::test::BoitesScript script;
    script.MessageBoutons(QStringLiteral("Aucun programme ne permet  d'ouvrir le fichier : \nliste.csv"), ui::vbExclamation);
    Fichier_Visualiser(chemin, false);
    script.Definir_Programme_Associe(QStringLiteral("tableur"));
    Fichier_Visualiser(chemin, false);
    EXPECT_EQ(script.Lancements(), (QList<QPair<QString, QStringList>>{{QStringLiteral("tableur"), {chemin}}}));

    script.Definir_Ouverture_Reussie(false);
    script.MessageBoutons(QStringLiteral("L'application \"tableur\" n'a pas été correctement exécutée"), ui::vbCritical);
    Fichier_Visualiser(chemin, false);
    EXPECT_TRUE(script.ToutConsomme());
}

// Cancel says nothing (the report window's test) and gives the pointer back.
TEST(ConfigurerImprimante, AnnulationCurseurRendu) {
    rz::test::BoitesScript script;
    script.Imprimante(false);
    Configurer_Imprimante();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(script.ToutConsomme());
}

}  // namespace
