/*
 * The error-report list for titles: the constructor gives the shared list base the Gazette kind,
 * and the UI build binds the generated form's controls to it.
 */
#include "reports/fListeErreurGazette.h"

#include "ui_fListeErreurGazette.h"

fListeErreurGazette::fListeErreurGazette() : Liste_Erreur(erreurs::Sorte::Gazette) {}
fListeErreurGazette::~fListeErreurGazette() = default;

void fListeErreurGazette::Montrer() { ui::Forms::Instance<fListeErreurGazette>().ShowModal(); }

void fListeErreurGazette::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fListeErreurGazette>();
    ui->setupUi(this);
    Controles_Lier(*ui);
}
