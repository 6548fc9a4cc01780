// Report on an issue: load and save.
#include "reports/fErreurNumero.h"

#include "ui_fErreurNumero.h"

#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"

using namespace mGazettes;
using erreurs::Texte_Si;

fErreurNumero::fErreurNumero() = default;
fErreurNumero::~fErreurNumero() = default;

// Shows the form's single instance modally.
void fErreurNumero::Montrer() { ui::Forms::Instance<fErreurNumero>().ShowModal(); }

void fErreurNumero::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fErreurNumero>();
    ui->setupUi(this);
    Controles_Connecter({ui->lChamp, ui->lAvant, ui->tApres, ui->tNote, ui->bOk, ui->bAnnuler});
}

// The issue comes from Contexte_Erreur. The title number is shown only when the issue is found,
// and the title text only when that title's record is found too. An unknown issue leaves title
// number 0 and an empty title label.
void fErreurNumero::Form_Load() {
    const qint16 no = Contexte_Erreur.Erreur_No_Numero;
    ui->lNoNumero->setText(Numero_Libelle(no));
    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    const bool numeroLu = Chercher_Cle(numeros, QStringLiteral("IDX_NUMERO_NO"), no);
    const qint16 noGazette = numeroLu ? static_cast<qint16>(numeros["NO_GAZETTE"].Value().toInt()) : 0;
    ui->lNoTitre->setText(numeroLu ? Gazette_Libelle(noGazette) : QString());
    dao::Recordset& gazettes = Table_Ouverte(Tables.Table_Gazettes);
    const bool titreLu = numeroLu && Chercher_Cle(gazettes, QStringLiteral("IDX_GAZETTE_NO"), noGazette);
    ui->lTitreGazette->setText(Texte_Si(titreLu, gazettes, QStringLiteral("TITRE_GAZETTE")));
    ui->lNumero->setText(Texte_Si(numeroLu, numeros, QStringLiteral("NUM_NUMERO")));
    Contexte_Afficher();
}

// Looks the issue and title up again at save time instead of reusing Form_Load's results. The
// callback then writes the title number, title text and issue number into the report record, and
// nouvelle tells each writer whether the record is new.
void fErreurNumero::Erreur_Enregistrer() {
    const qint16 no = Contexte_Erreur.Erreur_No_Numero;
    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    const bool numeroLu = Chercher_Cle(numeros, QStringLiteral("IDX_NUMERO_NO"), no);
    const qint16 noGazette = numeroLu ? static_cast<qint16>(numeros["NO_GAZETTE"].Value().toInt()) : 0;
    dao::Recordset& gazettes = Table_Ouverte(Tables.Table_Gazettes);
    const bool titreLu = numeroLu && Chercher_Cle(gazettes, QStringLiteral("IDX_GAZETTE_NO"), noGazette);
    const QString titre = Texte_Si(titreLu, gazettes, QStringLiteral("TITRE_GAZETTE"));
    Erreur_Ecrire({Table_Ouverte(Tables.Table_Erreurs_Numero), QStringLiteral("NO_ERR_NUMERO"), QStringLiteral("NO_ERRNUMERO")},
                  [&](dao::Recordset& erreur, bool nouvelle) {
                      erreurs::Numero_Ecrire(erreur, QStringLiteral("NO_GAZETTE"), numeroLu, noGazette, 0, nouvelle);
                      erreurs::Titre_Ecrire(erreur, titreLu, titre, nouvelle);
                      erreurs::Numero_Ecrire(erreur, QStringLiteral("NO_NUMERO"), numeroLu, no, no, nouvelle);
                  });
}
