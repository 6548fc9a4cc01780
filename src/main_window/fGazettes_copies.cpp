// The personal-copies editor, the presence-rules menu entry, and what the administrator mode enables.
#include "editors/fArticles_Perso.h"
#include "editors/fControles.h"
#include "main_window/fGazettes.h"
#include "session/mGazettes.h"
#include "ui/garde.h"

void fGazettes::Menus_Copies_Connecter() {
    ui::Connecter(ui.mOutilsGestionRubriques, &QAction::triggered, this, [this](bool) { mOutilsGestionRubriques_Click(); });
    // The presence rules are the administrator's: the entry works in no other session.
    ui.mOutilsGestionRubriques->setEnabled(mGazettes::Session.Mode_Administrateur);
    // So are the grids' "Ajouter...": they follow a change of the session kind (the options'
    // save) at once, not at their grid's next fill.
    connect(this, &fGazettes::Menus_Session_Appliques, ui.mOutilsGestionRubriques, [this](bool, bool administrateur) {
        ui.mOutilsGestionRubriques->setEnabled(administrateur);
        for (QPushButton* ajouter : {ui.bNumeroAjouter, ui.bArticleAjouter, ui.bPersoAjouter}) ajouter->setEnabled(administrateur);
    });
}

// The personal-copies editor, on No_Article_Perso_Courant (0: a new copy).
void fGazettes::Editeur_Article_Perso_Afficher() { fArticles_Perso::Montrer(); }

void fGazettes::mOutilsGestionRubriques_Click() { fControles::Montrer(); }
