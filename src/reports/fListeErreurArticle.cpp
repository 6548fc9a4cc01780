/*
 * The error-report list for articles: the constructor gives the shared list base the Article kind,
 * and the UI build binds the generated form's controls to it.
 */
#include "reports/fListeErreurArticle.h"

#include "ui_fListeErreurArticle.h"

fListeErreurArticle::fListeErreurArticle() : Liste_Erreur(erreurs::Sorte::Article) {}
fListeErreurArticle::~fListeErreurArticle() = default;

void fListeErreurArticle::Montrer() { ui::Forms::Instance<fListeErreurArticle>().ShowModal(); }

void fListeErreurArticle::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fListeErreurArticle>();
    ui->setupUi(this);
    Controles_Lier(*ui);
}
