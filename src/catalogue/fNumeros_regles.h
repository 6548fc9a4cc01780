#pragma once
// What the issue editor checks before it writes: the typed numbers, the date,
// the printed number unique within its title, and the articles that keep an
// issue from being deleted. Free of any window, so that the rules are tested
// on their own.
#include <QString>
#include <optional>

namespace dao {
class Recordset;
}

namespace editeurs {

// A refused input: the message shown and the control that gets the focus back.
struct Refus {
    QString message;
    QString controle;
};

// How a typed number reads: empty (or blanks) means 0; a text that is no number
// at all; a number that is not whole or lies outside the allowed range; a good one.
enum class Saisie { Vide, NonNumerique, Incorrect, Correct };
// valeur receives the number when the text is Correct, 0 otherwise.
Saisie Nombre_Saisi(const QString& texte, int minimum, int maximum, int& valeur);

// A typed number's refusal: "<debut> n'est pas numérique", or "<debut> <correct>"
// when it is not whole or lies outside its bounds; none when empty or good.
std::optional<Refus> Nombre_Refus(const QString& texte, int minimum, int maximum, const QString& debut, const QString& controle,
                                  const QString& correct = QStringLiteral("n'est pas correct"));

// The largest value of a 16-bit column.
inline constexpr int Maximum_16_Bits = 32767;

// A text made only of blanks (no-break spaces included) counts as empty.
bool Texte_Vide(const QString& texte);

// The issue fields as typed.
struct SaisieNumero {
    QString numero;
    QString jour;
    QString mois;
    QString an;
    QString nbPages;
    QString image;
};

// The first refusal of the typed issue, in the order the user reads the fields;
// nothing when it may be written. numeros is the issues table (its index is left
// on "IDX_NUMERO_GAZETTE"); noFiche is the issue's own number, 0 for a new one.
std::optional<Refus> Numero_Refus(const SaisieNumero& saisie, qint16 noGazette, qint16 noFiche,
                                  dao::Recordset& numeros, int anneeCourante);

// The record of key cle exists in the table (its key index is the first one).
bool Fiche_Existe(dao::Recordset& table, qint16 cle);

// The first article, in key order, that belongs to the issue; 0 when none does.
qint16 Numero_Article_Cite(dao::Recordset& articles, qint16 noNumero);

}  // namespace editeurs
