#include "catalogue/ansi.h"

#include <array>

namespace mGazettes {

namespace {

// Characters 128 to 159 of Windows-1252; the five it leaves undefined keep their code.
constexpr std::array<char16_t, 32> Ansi_80_9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char Octet_Ansi(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < Ansi_80_9F.size(); ++i)
        if (Ansi_80_9F[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QByteArray Texte_Vers_Ansi(const QString& saisi) {
    // A letter typed or pasted as a base and its accent is the code page's one letter.
    const QString texte = saisi.normalized(QString::NormalizationForm_C);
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
        texte.append(octet >= 0x80 && octet <= 0x9F ? QChar(Ansi_80_9F[octet - 0x80]) : QChar(octet));
    }
    return texte;
}

}  // namespace mGazettes
