// Report on an article: load and save.
#include "reports/fErreurArticle.h"

#include "ui_fErreurArticle.h"

#include "session/mGazettes.h"
#include "catalogue/cles.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"

using namespace mGazettes;
using erreurs::Texte_Si;

namespace {

// The article, its issue and its title as the reference base holds them now.
struct Article_Lu {
    // Each flag can be true only if the one before it is, and the later numbers stay 0 once a link
    // fails.
    bool articleLu = false, numeroLu = false, titreLu = false;
    qint16 noNumero = 0, noGazette = 0;
    QString titreArticle, numNumero, titre;
};

// Follows the links from the article to its issue, then from the issue to its title, each through
// its own index; a level's lookup is skipped when the level before it was not found.
Article_Lu Article_Lire(qint16 no) {
    Article_Lu a;
    dao::Recordset& articles = Table_Ouverte(Tables.Table_Articles);
    a.articleLu = Chercher_Cle(articles, QStringLiteral("IDX_NO_ARTICLE"), no);
    if (a.articleLu) {
        a.noNumero = static_cast<qint16>(articles["NO_NUMERO"].Value().toInt());
        a.titreArticle = Sans_Null(articles["TITRE_ARTICLE"].Value());
    }
    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    a.numeroLu = a.articleLu && Chercher_Cle(numeros, QStringLiteral("IDX_NUMERO_NO"), a.noNumero);
    if (a.numeroLu) {
        a.noGazette = static_cast<qint16>(numeros["NO_GAZETTE"].Value().toInt());
        a.numNumero = Sans_Null(numeros["NUM_NUMERO"].Value());
    }
    dao::Recordset& gazettes = Table_Ouverte(Tables.Table_Gazettes);
    a.titreLu = a.numeroLu && Chercher_Cle(gazettes, QStringLiteral("IDX_GAZETTE_NO"), a.noGazette);
    a.titre = Texte_Si(a.titreLu, gazettes, QStringLiteral("TITRE_GAZETTE"));
    return a;
}

}  // namespace

fErreurArticle::fErreurArticle() = default;
fErreurArticle::~fErreurArticle() = default;

void fErreurArticle::Montrer() { ui::Forms::Instance<fErreurArticle>().ShowModal(); }

void fErreurArticle::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fErreurArticle>();
    ui->setupUi(this);
    Controles_Connecter({ui->lChamp, ui->lAvant, ui->tApres, ui->tNote, ui->bOk, ui->bAnnuler});
}

void fErreurArticle::Form_Load() {
    const qint16 no = Contexte_Erreur.Erreur_No_Article;
    ui->lNoArticle->setText(Article_Libelle(no));
    const Article_Lu a = Article_Lire(no);
    // The title code needs only the issue; the title's own label comes from the lookup, which may
    // have failed.
    ui->lNoGazette->setText(a.numeroLu ? Gazette_Libelle(a.noGazette) : QString());
    ui->lGazette->setText(a.titre);
    // The issue frame shows the code and number; the article label its title.
    ui->lNumero->setText(a.articleLu ? Numero_Libelle(a.noNumero) + QStringLiteral("  ") + a.numNumero : QString());
    ui->lArticle->setText(a.titreArticle);
    Contexte_Afficher();
}

// Reads the article and its links again at save time, so the report records them as the base holds
// them then, not as the form showed them.
void fErreurArticle::Erreur_Enregistrer() {
    const qint16 no = Contexte_Erreur.Erreur_No_Article;
    const Article_Lu a = Article_Lire(no);
    // Each writer gets the found flag of its level and the nouvelle flag of the record, so a new
    // and an updated report are filled through the same call.
    Erreur_Ecrire({Table_Ouverte(Tables.Table_Erreurs_Article), QStringLiteral("NO_ERR_ARTICLE"), QStringLiteral("NO_ERRARTICLE")},
                  [&](dao::Recordset& erreur, bool nouvelle) {
                      erreurs::Numero_Ecrire(erreur, QStringLiteral("NO_GAZETTE"), a.numeroLu, a.noGazette, 0, nouvelle);
                      erreurs::Titre_Ecrire(erreur, a.titreLu, a.titre, nouvelle);
                      erreurs::Numero_Ecrire(erreur, QStringLiteral("NO_NUMERO"), a.articleLu, a.noNumero, 0, nouvelle);
                      // The article number is written even when the article itself was not found.
                      erreur["NO_ARTICLE"] = no;
                  });
}
