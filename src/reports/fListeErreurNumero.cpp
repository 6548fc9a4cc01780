#include "reports/fListeErreurNumero.h"

#include "ui_fListeErreurNumero.h"

fListeErreurNumero::fListeErreurNumero() : Liste_Erreur(erreurs::Sorte::Numero) {}
fListeErreurNumero::~fListeErreurNumero() = default;

void fListeErreurNumero::Montrer() { ui::Forms::Instance<fListeErreurNumero>().ShowModal(); }

void fListeErreurNumero::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fListeErreurNumero>();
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
    c.lNoNumero = ui->lNoNumero;
    c.lNumero = ui->lNumero;
    c.lChamp = ui->lChamp;
    c.lAvant = ui->lAvant;
    c.lApres = ui->lApres;
    c.lNote = ui->lNote;
    c.bModifier = ui->bModifier;
    c.bFermer = ui->bFermer;
    Controles_Connecter(c);
}
