// Report on a title: load and save.
#include "reports/fErreurGazette.h"

#include "ui_fErreurGazette.h"

#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"

using namespace mGazettes;

fErreurGazette::fErreurGazette() = default;
fErreurGazette::~fErreurGazette() = default;

void fErreurGazette::Montrer() { ui::Forms::Instance<fErreurGazette>().ShowModal(); }

// The generated form is made only once; a later build reuses it before setting it up again.
void fErreurGazette::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fErreurGazette>();
    ui->setupUi(this);
    Controles_Connecter({ui->lChamp, ui->lAvant, ui->tApres, ui->tNote, ui->bOk, ui->bAnnuler});
}

void fErreurGazette::Form_Load() {
    const qint16 no = Contexte_Erreur.Erreur_No_Gazette;
    ui->lNoGazette->setText(Gazette_Libelle(no));
    dao::Recordset& gazettes = Table_Ouverte(Tables.Table_Gazettes);
    // The title text is read only through the lookup's result, so an unknown number leaves
    // whatever Texte_Si gives for a miss.
    ui->lGazette->setText(erreurs::Texte_Si(Chercher_Cle(gazettes, QStringLiteral("IDX_GAZETTE_NO"), no), gazettes,
                                            QStringLiteral("TITRE_GAZETTE")));
    Contexte_Afficher();
}

// Looks the title up again at save time; the title number is written even when the lookup failed,
// the found flag going to Titre_Ecrire with the text read.
void fErreurGazette::Erreur_Enregistrer() {
    const qint16 no = Contexte_Erreur.Erreur_No_Gazette;
    dao::Recordset& gazettes = Table_Ouverte(Tables.Table_Gazettes);
    const bool titreLu = Chercher_Cle(gazettes, QStringLiteral("IDX_GAZETTE_NO"), no);
    const QString titre = erreurs::Texte_Si(titreLu, gazettes, QStringLiteral("TITRE_GAZETTE"));
    Erreur_Ecrire({Table_Ouverte(Tables.Table_Erreurs_Gazette), QStringLiteral("NO_ERR_GAZETTE"), QStringLiteral("NO_ERRGAZETTE")},
                  [&](dao::Recordset& erreur, bool nouvelle) {
                      erreur["NO_GAZETTE"] = no;
                      erreurs::Titre_Ecrire(erreur, titreLu, titre, nouvelle);
                  });
}
