/*
 * Validation rules for the issue editor, independent of any window. Nombre_Saisi classifies a
 * typed number and Nombre_Refus turns that class into a message. Numero_Refus runs the fields in
 * reading order, then checks the printed number against the title's other issues through the
 * table's index. Fiche_Existe and Numero_Article_Cite look records up by key through Chercher_Cle.
 */
#include "catalogue/fNumeros_regles.h"

#include <QDate>
#include <cmath>

#include "dao/dao.h"
#include "catalogue/cles.h"
#include "catalogue/textes.h"

namespace editeurs {

// An empty string holds no character and so counts as empty; QChar::isSpace also accepts no-break
// spaces.
bool Texte_Vide(const QString& texte) {
    for (const QChar c : texte)
        if (!c.isSpace()) return false;
    return true;
}

Saisie Nombre_Saisi(const QString& texte, int minimum, int maximum, int& valeur) {
    // valeur is set before any return, so it is defined for every outcome.
    valeur = 0;
    if (Texte_Vide(texte)) return Saisie::Vide;
    if (!mGazettes::Texte_Numerique(texte)) return Saisie::NonNumerique;
    QString chiffres = texte.trimmed();
    // The comma becomes a point so that "3,5" parses as 3.5 and is then refused as not whole. With
    // bounds 1..31, "12" gives Correct and 12, while "0" gives Incorrect.
    chiffres.replace(QLatin1Char(','), QLatin1Char('.'));
    const double nombre = chiffres.toDouble();
    // Never rounded nor clamped: "3,5" or "40000" is refused, not stored as something else.
    if (nombre != std::floor(nombre) || nombre < minimum || nombre > maximum) return Saisie::Incorrect;
    valeur = int(nombre);
    return Saisie::Correct;
}

namespace {

// A column's declared size, used as the longest text it accepts.
int Taille(dao::Recordset& table, const char* champ) { return table[champ].Size(); }

}  // namespace

std::optional<Refus> Nombre_Refus(const QString& texte, int minimum, int maximum, const QString& debut, const QString& controle,
                                  const QString& correct) {
    int valeur;
    switch (Nombre_Saisi(texte, minimum, maximum, valeur)) {
    case Saisie::NonNumerique:
        return Refus{debut + QStringLiteral(" n'est pas numérique"), controle};
    case Saisie::Incorrect:
        return Refus{debut + QLatin1Char(' ') + correct, controle};
    // Vide and Correct both fall here, so an empty field is never refused by this function.
    default:
        return std::nullopt;
    }
}

// Order of the checks: number present, number length, image length, day, month, year, real date,
// page count, then uniqueness. The first failure wins.
std::optional<Refus> Numero_Refus(const SaisieNumero& s, qint16 noGazette, qint16 noFiche, dao::Recordset& numeros,
                                  int anneeCourante) {
    const QString tNumero = QStringLiteral("tNumero");
    if (Texte_Vide(s.numero)) return Refus{QStringLiteral("Le numéro du gazette ou de la revue est absent"), tNumero};
    const int tailleNumero = Taille(numeros, "NUM_NUMERO");
    if (s.numero.size() > tailleNumero)
        return Refus{QStringLiteral("Le numéro est trop long\n") + mGazettes::Texte_Couper(s.numero, tailleNumero), tNumero};
    const int tailleImage = Taille(numeros, "IMAGE");
    if (s.image.size() > tailleImage)
        return Refus{QStringLiteral("Le nom du fichier image de ce numéro est trop long\n") +
                         mGazettes::Texte_Couper(s.image, tailleImage),
                     QStringLiteral("tNumeroImage")};
    if (auto r = Nombre_Refus(s.jour, 1, 31, QStringLiteral("Le jour de parution"), QStringLiteral("tJour"))) return r;
    if (auto r = Nombre_Refus(s.mois, 1, 12, QStringLiteral("Le mois de parution"), QStringLiteral("tMois"))) return r;
    // The year must lie in 1930..anneeCourante, so a year after the current one is refused.
    if (auto r = Nombre_Refus(s.an, 1930, anneeCourante, QStringLiteral("L'année de parution"), QStringLiteral("tAn"))) return r;
    int jour, mois, an;
    // The date is tested only when all three parts are good. An empty part gives Vide and skips
    // the test. For example, 31/4/2000 passes each bound, but QDate::isValid rejects it, and the
    // focus goes to the day.
    if (Nombre_Saisi(s.jour, 1, 31, jour) == Saisie::Correct && Nombre_Saisi(s.mois, 1, 12, mois) == Saisie::Correct &&
        Nombre_Saisi(s.an, 1930, anneeCourante, an) == Saisie::Correct && !QDate::isValid(an, mois, jour))
        return Refus{QStringLiteral("La date de parution n'est pas correcte"), QStringLiteral("tJour")};
    // The page count may be empty; otherwise it must be whole and within 0..32767.
    if (auto r = Nombre_Refus(s.nbPages, 0, Maximum_16_Bits, QStringLiteral("Le nombre de pages"), QStringLiteral("tNbPages")))
        return r;

    // The printed number once per title, compared by its key ("1-2" and "12" are one number).
    const QString cle = mGazettes::Cle_Tri(s.numero);
    numeros.setIndex(QStringLiteral("IDX_NUMERO_GAZETTE"));
    numeros.Seek(QStringLiteral("="), {noGazette});
    // The title has no issue yet, so the number cannot clash.
    if (numeros.NoMatch()) return std::nullopt;
    // The title's issues are walked from the seek position until another title begins.
    for (; !numeros.Eof() && numeros["NO_GAZETTE"].Value().toInt() == noGazette; numeros.MoveNext()) {
        const int autre = numeros["NO_NUMERO"].Value().toInt();
        // The issue being edited is skipped, so saving it unchanged is not refused.
        if (autre == noFiche) continue;
        const QString numero = mGazettes::Sans_Null(numeros["NUM_NUMERO"].Value());
        if (mGazettes::Cle_Tri(numero) == cle)
            return Refus{QStringLiteral("Ce numero :\n") + numero + QStringLiteral("\nest déjà connu pour le numéro n°") +
                             mGazettes::Numero_Libelle(qint16(autre)),
                         tNumero};
    }
    return std::nullopt;
}

bool Fiche_Existe(dao::Recordset& table, qint16 cle) {
    // A key of 0 or below is refused before any search. The search uses the table's first index
    // name, which must be its key index.
    return cle > 0 && mGazettes::Chercher_Cle(table, table.IndexNames().first(), cle);
}

qint16 Numero_Article_Cite(dao::Recordset& articles, qint16 noNumero) {
    // The articles' issue index reaches the first article, in key order within it.
    if (!mGazettes::Chercher_Cle(articles, QStringLiteral("IDX_NO_ARTICLE_NUMERO"), noNumero)) return 0;
    // The NO_ARTICLE of the record that Chercher_Cle found; 0 also means no article belongs to the
    // issue.
    return qint16(articles["NO_ARTICLE"].Value().toInt());
}

}  // namespace editeurs
