#include "reports/fListeErreurGazette.h"

#include "ui_fListeErreurGazette.h"

fListeErreurGazette::fListeErreurGazette() : Liste_Erreur(erreurs::Sorte::Gazette) {}
fListeErreurGazette::~fListeErreurGazette() = default;

void fListeErreurGazette::Montrer() { ui::Forms::Instance<fListeErreurGazette>().ShowModal(); }

void fListeErreurGazette::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fListeErreurGazette>();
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
    
    c.lChamp = ui->lChamp;
    c.lAvant = ui->lAvant;
    c.lApres = ui->lApres;
    c.lNote = ui->lNote;
    c.bModifier = ui->bModifier;
    c.bFermer = ui->bFermer;
    Controles_Connecter(c);
}
