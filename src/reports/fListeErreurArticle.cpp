#include "reports/fListeErreurArticle.h"

#include "ui_fListeErreurArticle.h"

fListeErreurArticle::fListeErreurArticle() : Liste_Erreur(erreurs::Sorte::Article) {}
fListeErreurArticle::~fListeErreurArticle() = default;

void fListeErreurArticle::Montrer() { ui::Forms::Instance<fListeErreurArticle>().ShowModal(); }

void fListeErreurArticle::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fListeErreurArticle>();
    ui->setupUi(this);
    Controles c{};
    c.lvErreurs = ui->lvErreurs;
    c.lnbErreurs = ui->lnbErreurs;
    c.bSupprimerTout = ui->bSupprimerTout;
    c.bImprimer = ui->bImprimer;
    c.bExporter = ui->bExporter;
    c.lNumeroErreur = ui->lNumeroErreur;
    c.lDateMaj = ui->lDateMaj;
    c.bSupprimer = ui->bSupprimer;
    c.lNoGazette = ui->lNoGazette;
    c.lGazette = ui->lGazette;
    c.lNoEdition = ui->lNoEdition;
    c.lEdition = ui->lEdition;
    c.lNoArticle = ui->lNoArticle;
    c.lArticle = ui->lArticle;
    c.lChamp = ui->lChamp;
    c.lAvant = ui->lAvant;
    c.lApres = ui->lApres;
    c.lNote = ui->lNote;
    c.bModifier = ui->bModifier;
    c.bFermer = ui->bFermer;
    Controles_Connecter(c);
}
