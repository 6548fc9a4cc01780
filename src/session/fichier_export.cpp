/*
 * Writes export lines as Windows-1252 bytes through a QSaveFile, so the target file is replaced
 * only when Terminer commits. The calls go in order: construct, then Ligne for each row, then
 * Terminer. Each line is quoted where needed, converted, ended with CR LF and buffered in memory.
 * The buffer is written whenever it reaches 64 KiB and once more before the commit. Destroying the
 * object without a successful Terminer discards the temporary file.
 */
#include "session/fichier_export.h"

#include <QSaveFile>
#include <array>

#include "core/erreur.h"

namespace mGazettes {

namespace {

// Characters 128 to 159 of Windows-1252; the five it leaves undefined keep their code.
constexpr std::array<char16_t, 32> Ansi_80_9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr long Erreur_Entree_Sortie = 57;  // device I/O error
// 65536 bytes.
constexpr qsizetype Tampon_Max = 1 << 16;

// Code points below 0x80 and from 0xA0 to 0xFF map to the same byte, so "é" (U+00E9) gives 0xE9.
// Others become a byte 0x80 to 0x9F if the table holds them, else "?".
char Octet_Ansi(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < Ansi_80_9F.size(); ++i)
        if (Ansi_80_9F[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QByteArray Texte_Vers_Ansi(const QString& texte) {
    QByteArray octets;
    octets.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        // A character outside the basic plane is one "?", not two.
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate())
            ++i;
        octets.append(Octet_Ansi(c.unicode()));
    }
    return octets;
}

QString Texte_Depuis_Ansi(const QByteArray& octets) {
    QString texte;
    texte.reserve(octets.size());
    for (const char c : octets) {
        const auto octet = static_cast<unsigned char>(c);
        // The reverse mapping: bytes 0x80 to 0x9F go through the table, and every other byte
        // becomes the code point of the same value.
        texte.append(octet >= 0x80 && octet <= 0x9F ? QChar(Ansi_80_9F[octet - 0x80]) : QChar(octet));
    }
    return texte;
}

// A value holding the separator, a quote, CR or LF is wrapped in quotes with inner quotes doubled.
// With ";", a;b becomes "a;b" and say "x" becomes "say ""x""". Other values, empty ones included,
// come back unchanged.
QString Colonne_Export(const QString& valeur, QChar separateur) {
    for (const QChar c : valeur) {
        if (c == separateur || c == u'"' || c == u'\r' || c == u'\n') {
            QString entre = valeur;
            entre.replace(QLatin1Char('"'), QLatin1String("\"\""));
            return QLatin1Char('"') + entre + QLatin1Char('"');
        }
    }
    return valeur;
}

Fichier_Export::Fichier_Export(const QString& chemin, QChar separateur)
    : m_chemin(chemin), m_separateur(separateur), m_fichier(std::make_unique<QSaveFile>(chemin)) {
    // An open failure raises AccesRefuse with the path and Qt's reason.
    if (!m_fichier->open(QIODevice::WriteOnly))
        throw rz::Erreur(rz::err::AccesRefuse,
                         QStringLiteral("Erreur d'accès au fichier %1 : %2").arg(chemin, m_fichier->errorString()));
}

Fichier_Export::~Fichier_Export() {
    // Cancelling leaves the target as it was before the export.
    if (!m_termine)
        m_fichier->cancelWriting();  // the temporary file goes with the QSaveFile
}

void Fichier_Export::Vider() {
    if (m_tampon.isEmpty())
        return;
    // A short write counts as a failure; after cancelWriting the QSaveFile will not commit, so the
    // target stays untouched.
    if (m_fichier->write(m_tampon) != m_tampon.size()) {
        m_fichier->cancelWriting();
        throw rz::Erreur(Erreur_Entree_Sortie,
                         QStringLiteral("Erreur d'écriture du fichier %1 : %2").arg(m_chemin, m_fichier->errorString()));
    }
    m_tampon.clear();
}

void Fichier_Export::Ligne(const QStringList& colonnes) {
    QString ligne;
    for (qsizetype i = 0; i < colonnes.size(); ++i) {
        if (i > 0)
            ligne.append(m_separateur);
        ligne.append(Colonne_Export(colonnes.at(i), m_separateur));
    }
    m_tampon.append(Texte_Vers_Ansi(ligne));
    // The CR LF ending is added after the conversion.
    m_tampon.append("\r\n", 2);
    // The buffer is written once it reaches 64 KiB, so a long line can push it past that size
    // first.
    if (m_tampon.size() >= Tampon_Max)
        Vider();
}

void Fichier_Export::Terminer() {
    // The rest of the buffer must be written before the commit renames the temporary file onto the
    // target.
    Vider();
    if (!m_fichier->commit())
        throw rz::Erreur(Erreur_Entree_Sortie,
                         QStringLiteral("Erreur d'écriture du fichier %1 : %2").arg(m_chemin, m_fichier->errorString()));
    // Set only once the commit succeeded; if Vider or the commit throws, the destructor cancels.
    m_termine = true;
}

}  // namespace mGazettes
