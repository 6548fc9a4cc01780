// The "?" menu: the program's web site and user guide, the related sites, the
// version check on demand and the information window.
#include "main_window/fAccueil.h"
#include "main_window/fGazettes.h"
#include "main_window/fInfo.h"
#include "session/mGazettes.h"
#include "session/version.h"
#include "ui/boites.h"
#include "ui/garde.h"

void fGazettes::Menus_Aide_Connecter() {
    ui::Connecter(ui.mAideSite, &QAction::triggered, this, [this](bool) { mAideSite_Click(); });
    ui::Connecter(ui.mAideDocumentation, &QAction::triggered, this, [this](bool) { mAideDocumentation_Click(); });
    ui::Connecter(ui.mAideSitesDivers, &QAction::triggered, this, [this](bool) { mAideSitesDivers_Click(); });
    ui::Connecter(ui.mAideVersion, &QAction::triggered, this, [this](bool) { mAideVersion_Click(); });
    ui::Connecter(ui.mAideInfo, &QAction::triggered, this, [this](bool) { mAideInfo_Click(); });
    // "Contributeurs..." has no handler.
}

void fGazettes::mAideSite_Click() { ui::Ouvrir_Document(mGazettes::Site_Programme()); }

void fGazettes::mAideDocumentation_Click() {
    ui::Ouvrir_Document(mGazettes::Site_Programme() + QStringLiteral("/Rayonnage_RZ_Utilisation.pdf"));
}

void fGazettes::mAideSitesDivers_Click() {
    // An emptied list leaves the loading mark up until its next fill (after a closing, or on
    // a title without articles); from the menu the window is never the start-up's.
    mGazettes::Session.Chargement_En_Cours = false;
    ui::Forms::Instance<fAccueil>().ShowModal();
}

void fGazettes::mAideVersion_Click() { mGazettes::Controle_Version(true); }

void fGazettes::mAideInfo_Click() { ui::Forms::Instance<fInfo>().ShowModal(); }
