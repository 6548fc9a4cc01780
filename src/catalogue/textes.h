#pragma once
// Display codes, issue dates, comparison keys and safe readings of values:
// every window writes numbers, dates and keys through these.
#include <QString>
#include <QVariant>

namespace mGazettes {

// n on at least `chiffres` digits with leading zeros; a negative n keeps its sign in front (-005).
QString Nombre_Zeros(int n, int chiffres);
// A stored number as the editors' boxes show it: blank for 0.
QString Nombre_Sauf_Zero(int n);

QString Gazette_Libelle(qint16 n);       // "Gz.007"
QString Numero_Libelle(qint16 n);        // "Num.042"
QString Article_Libelle(qint16 n);       // "Art.003"

// An issue's date from the three values JOUR, MOIS, AN ("05 janv. 1985", "mars 1985", "").
// A Null or 0 day or year gives no part;
// a Null month or one outside 0..12 gives no month part.
QString Numero_Date_Texte(const QVariant& jour, const QVariant& mois, const QVariant& an);

// Comparison key: letters folded to upper case without accents, and digits; the rest dropped.
QString Cle_Tri(const QString& texte);

// A value as text, "" for Null: texts as they are, dates dd/mm/yyyy, times hh:mm:ss,
// reals with a decimal comma, Yes/No as "Vrai"/"Faux".
QString Sans_Null(const QVariant& valeur);
// The value unchanged, or "" for Null (for callers that keep numbers as numbers).
QVariant Sans_Null_Valeur(const QVariant& valeur);

// The text cut to at most `taille` units of a text column (0: no limit), never
// between the two halves of a character outside the basic plane.
QString Texte_Couper(const QString& texte, int taille);

// A text counts as numeric when it is: optional blanks, an optional sign "+" or "-",
// one or more digits 0-9, optionally a decimal comma followed by one or more digits,
// optional blanks. Nothing else (no dot, no thousands separator, no exponent).
// valeur (when given) receives the value rounded to the nearest integer, halves to the even one.
bool Texte_Numerique(const QString& texte, double* valeur = nullptr);

// A numeric text gives its rounded value (as Texte_Numerique);
// any other text gives the number made of all its digits in order ("Num.042" 42,
// "A12B3" 123, no digit 0). A result beyond -32768..32767 raises error 6 (overflow).
qint16 Texte_Chiffres(const QString& texte);

// The current user's documents folder.
QString Dossier_Mes_Documents();

}  // namespace mGazettes
