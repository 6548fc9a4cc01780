/*
 * Formats numbers, issue dates and stored values the way the windows show them, builds accent-free
 * comparison keys, and reads numeric texts that use a decimal comma. Texte_Numerique checks the
 * form and rounds the value. Texte_Chiffres builds on it and falls back to gathering the digits,
 * raising the overflow error through Depassement. Texte_Couper and Dossier_Mes_Documents pass the
 * call on to the core and services helpers.
 */
#include "catalogue/textes.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>
#include <cmath>

#include "core/erreur.h"
#include "core/texte.h"
#include "services/chemins.h"

namespace mGazettes {

QString Nombre_Zeros(int n, int chiffres) {
    // Widening to qint64 lets the sign be dropped even for the smallest int, whose negation would
    // overflow; e.g. (-5, 3) gives "-005" and (1234, 3) gives "1234".
    const qint64 valeur = n;
    const QString corps = QString::number(valeur < 0 ? -valeur : valeur).rightJustified(chiffres, QLatin1Char('0'));
    return valeur < 0 ? QStringLiteral("-") + corps : corps;
}

QString Nombre_Sauf_Zero(int n) { return n == 0 ? QString() : QString::number(n); }

QString Gazette_Libelle(qint16 n) { return QStringLiteral("Gz.") + Nombre_Zeros(n, 3); }
QString Numero_Libelle(qint16 n) { return QStringLiteral("Num.") + Nombre_Zeros(n, 3); }
QString Article_Libelle(qint16 n) { return QStringLiteral("Art.") + Nombre_Zeros(n, 3); }

QString Numero_Date_Texte(const QVariant& jour, const QVariant& mois, const QVariant& an) {
    // Entry 0 is empty, so a month of 0 adds nothing; each name carries its own trailing blank, so
    // a text with no year keeps one, as in "05 janv. ".
    static const char* const Mois[13] = {"",      "janv. ", "fév. ",  "mars ",  "avril ", "mai ",  "juin ",
                                         "juil. ", "août ",  "sept. ", "oct. ",  "nov. ",  "déc. "};
    QString texte;
    bool ok = false;
    // ok stays false both for Null and for a value toInt cannot convert, so either one gives no
    // part; ok is reset before each of the three readings.
    const int j = jour.isNull() ? 0 : jour.toInt(&ok);
    if (ok && j != 0)
        texte += Nombre_Zeros(j, 2) + QStringLiteral(" ");
    ok = false;
    const int m = mois.isNull() ? 0 : mois.toInt(&ok);
    if (ok && m >= 0 && m <= 12)
        texte += QString::fromUtf8(Mois[m]);
    ok = false;
    const int a = an.isNull() ? 0 : an.toInt(&ok);
    if (ok && a != 0)
        texte += QString::number(a);
    return texte;
}

namespace {
// The letter or digit that a character adds to the comparison key, by its
// Windows-1252 code; 0 when it adds nothing.
char Lettre_Cle(QChar c) {
    const char16_t u = c.unicode();
    if (u == 0x0178)  // Ÿ, the upper case of ÿ (255)
        return 'Y';
    if (u > 0xFF)
        return 0;  // outside Latin-1: either not in Windows-1252 or not a letter the key keeps
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z'))
        return static_cast<char>(u);
    if (u >= 'a' && u <= 'z')
        return static_cast<char>(u - 'a' + 'A');
    // Latin-1 accented capitals and their lower-case forms, which keep the same codes in
    // Windows-1252; e.g. é (233) gives 'E' and Ç (199) gives 'C'.
    if ((u >= 192 && u <= 198) || (u >= 224 && u <= 229))
        return 'A';
    if (u == 199 || u == 231)
        return 'C';
    if ((u >= 200 && u <= 203) || (u >= 232 && u <= 235))
        return 'E';
    if ((u >= 204 && u <= 207) || (u >= 236 && u <= 239))
        return 'I';
    if ((u >= 210 && u <= 214) || (u >= 242 && u <= 246))
        return 'O';
    if ((u >= 217 && u <= 220) || (u >= 249 && u <= 252))
        return 'U';
    if (u == 221 || u == 253 || u == 255)
        return 'Y';
    return 0;
}
}  // namespace

// Example: "L'Été 85" gives "LETE85"; the apostrophe and the blank add nothing.
QString Cle_Tri(const QString& texte) {
    // Letters are folded one by one, so no letter grows into two (as toUpper does with ß).
    QString cle;
    // Each character adds at most one letter, so the key never outgrows the text.
    cle.reserve(texte.size());
    for (const QChar c : texte) {
        if (const char l = Lettre_Cle(c))
            cle += QLatin1Char(l);
    }
    return cle;
}

// An invalid QVariant counts as Null too; any other value comes back with its type unchanged.
QVariant Sans_Null_Valeur(const QVariant& valeur) {
    if (!valeur.isValid() || valeur.isNull())
        return QString();
    return valeur;
}

QString Sans_Null(const QVariant& valeur) {
    if (!valeur.isValid() || valeur.isNull())
        return QString();
    // The branch follows the stored type, so a QDateTime at midnight shows its date alone, e.g.
    // 1985-01-05 00:00 gives "05/01/1985".
    switch (valeur.typeId()) {
    case QMetaType::Bool:
        return valeur.toBool() ? QStringLiteral("Vrai") : QStringLiteral("Faux");
    case QMetaType::QDate:
        return valeur.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return valeur.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = valeur.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::Float:
        // Rounded to 7 or 15 significant digits, then the dot becomes a comma, so 2.5 gives "2,5";
        // very large values come out in exponent form, such as "1e+20".
        return QString::number(valeur.toFloat(), 'g', 7).replace(QLatin1Char('.'), QLatin1Char(','));
    case QMetaType::Double:
        return QString::number(valeur.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    default:
        return valeur.toString();
    }
}

QString Texte_Couper(const QString& texte, int taille) { return rz::Texte_Couper(texte, taille); }

namespace {
const QRegularExpression& Forme_Numerique() {
    // Group 1 is the signed number without its surrounding blanks; only spaces count as blanks
    // here, not tabs.
    static const QRegularExpression forme(QStringLiteral("^ *([+-]?[0-9]+(,[0-9]+)?) *$"));
    return forme;
}

[[noreturn]] void Depassement() {
    throw rz::Erreur(rz::err::Depassement, QStringLiteral("Dépassement de capacité"));
}
}  // namespace

bool Texte_Numerique(const QString& texte, double* valeur) {
    const QRegularExpressionMatch nombre = Forme_Numerique().match(texte);
    if (!nombre.hasMatch())
        return false;
    // The form is checked even when valeur is null, so a caller can test the form alone.
    if (valeur) {
        QString chiffres = nombre.captured(1);
        chiffres.replace(QLatin1Char(','), QLatin1Char('.'));
        *valeur = std::nearbyint(chiffres.toDouble());  // default rounding: halves to the even integer
    }
    return true;
}

qint16 Texte_Chiffres(const QString& texte) {
    double valeur = 0;
    if (Texte_Numerique(texte, &valeur)) {
        // E.g. "40000" raises the overflow error, while "-32768" is returned as is.
        if (!(valeur >= -32768.0 && valeur <= 32767.0))
            Depassement();
        return static_cast<qint16>(valeur);
    }
    // Not numeric: every digit of the text, in order, after a leading 0.
    int nombre = 0;
    // Digits are gathered only when the form test fails, so "12,3x" gives 123 but "12,3" gives 12,
    // and "-12x" loses its sign and gives 12; testing after each digit keeps nombre far from int
    // overflow.
    for (const QChar c : texte) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            nombre = nombre * 10 + (c.unicode() - '0');
            if (nombre > 32767)
                Depassement();
        }
    }
    return static_cast<qint16>(nombre);
}

QString Dossier_Mes_Documents() { return rz::chemins::DossierDocuments(); }

}  // namespace mGazettes
