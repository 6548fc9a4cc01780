/*
 * The error-report list for issues: the constructor gives the shared list base the Numero kind,
 * and the UI build binds the generated form's controls to it.
 */
#include "reports/fListeErreurNumero.h"

#include "ui_fListeErreurNumero.h"

fListeErreurNumero::fListeErreurNumero() : Liste_Erreur(erreurs::Sorte::Numero) {}
fListeErreurNumero::~fListeErreurNumero() = default;

void fListeErreurNumero::Montrer() { ui::Forms::Instance<fListeErreurNumero>().ShowModal(); }

void fListeErreurNumero::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fListeErreurNumero>();
    ui->setupUi(this);
    Controles_Lier(*ui);
}
