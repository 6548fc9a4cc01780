// The shared error message, opening a file with its program, the printer set-up's cancel.
#include "services/chemins.h"
#include "session/erreur_afficher.h"
#include "support/session_essai.h"
#include "ui/garde.h"

using namespace mGazettes;

namespace {

using ErreurAfficher = FenetresEssai;

// The printer set-up's cancel says nothing (the report window's test); both give the pointer back.
TEST_F(ErreurAfficher, NumeroEtDescriptionPuisAbandonEtImprimanteAnnulee) {
    script.MessageBoutons("< Erreur n°3021>\n<Aucun enregistrement en cours.>\nAttention, ce traitement va être abandonné !",
                          ui::vbCritical);
    ui::Pointeur_Sablier();
    EXPECT_TRUE(Erreur_Afficher(rz::Erreur(3021, QStringLiteral("Aucun enregistrement en cours."))));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    script.Imprimante(false);
    Configurer_Imprimante();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The boxes name the file alone, the program gets the whole path (callers ask first).
TEST_F(ErreurAfficher, FichierVisualiserProgrammeAssocieEtEchecs) {
    const QString chemin = rz::chemins::Joindre(rz::chemins::Joindre("dossier", "sous"), "liste.csv");
    script.Alerte("Aucun programme ne permet  d'ouvrir le fichier : \nliste.csv");
    Fichier_Visualiser(chemin, false);
    script.Definir_Programme_Associe("tableur");
    Fichier_Visualiser(chemin, false);
    EXPECT_EQ(script.Lancements(), (QList<QPair<QString, QStringList>>{{"tableur", {chemin}}}));
    script.Definir_Ouverture_Reussie(false);
    script.MessageBoutons("L'application \"tableur\" n'a pas été correctement exécutée", ui::vbCritical);
    Fichier_Visualiser(chemin, false);
}

}  // namespace
