/*
 * Reads a file of corrections line by line, with fields separated by ';' and optionally quoted.
 * Corrections_Examiner picks the encoding with Codage_Du_Fichier. It then walks every line with a
 * Lecteur_Corrections and refuses the file for too many header columns, a cut line or too many
 * lines. The reader decodes the file piece by piece into m_texte, with m_pos on the next character
 * to read. Disponible reads ahead on demand, and Lacher drops what was consumed. Refus_A_Nommer
 * and Refus_Passes cap how many refused lines are named, and Valeur_Comparable and Nombre_16_Bits
 * prepare field values.
 */
#include "catalogue/corrections_fichier.h"

#include <QFile>
#include <algorithm>

#include "catalogue/ansi.h"
#include "catalogue/routines.h"
#include "core/erreur.h"
#include "dao/dao.h"

namespace erreurs {

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

bool Ascii(const QByteArray& octets) {
    for (const char c : octets)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::unique_ptr<QFile> Ouvrir(const QString& chemin) {
    // Closing any descriptor of a held base would let its locks go: 3045 before it is opened.
    dao::RefuserSiTenu(chemin);
    auto fichier = std::make_unique<QFile>(chemin);
    if (!fichier->open(QIODevice::ReadOnly))
        throw rz::Erreur(rz::err::AccesRefuse, QStringLiteral("Erreur d'accès au fichier ") + chemin);
    return fichier;
}

QString Refus(const QString& raison) {
    return QStringLiteral("Ce fichier des erreurs ") + raison + QStringLiteral(" : il n'est pas pris en compte.");
}

// UTF-8 when the file says so or when all of it reads as UTF-8.
Codage Codage_Du_Fichier(const QString& chemin) {
    const std::unique_ptr<QFile> fichier = Ouvrir(chemin);
    // peek leaves the position unchanged, and a BOM decides UTF-8 without reading any further.
    if (fichier->peek(Bom.size()) == Bom) return Codage::Utf8;
    // The decoder keeps its state between pieces, so a letter split across two reads is joined
    // rather than flagged; hasError stays set once an invalid sequence has been seen.
    QStringDecoder utf8(QStringDecoder::Utf8);
    bool ascii = true;
    while (!fichier->atEnd()) {
        const QByteArray octets = fichier->read(Morceau_Lecture);
        if (octets.isEmpty()) break;
        ascii = ascii && Ascii(octets);
        const QString texte = utf8.decode(octets);
        if (utf8.hasError()) return Codage::Ansi;
    }
    // A letter cut by the end of the file is no UTF-8 either.
    const QString fin = utf8.decode(QByteArrayLiteral("\n"));
    // A file of ASCII only is taken as Ansi, since both readings agree on it; otherwise UTF-8
    // needs the whole file and its end to decode cleanly.
    return ascii || utf8.hasError() ? Codage::Ansi : Codage::Utf8;
}

}  // namespace

Examen Corrections_Examiner(const QString& chemin) {
    Examen examen;
    examen.codage = Codage_Du_Fichier(chemin);
    Lecteur_Corrections lignes(chemin, examen.codage);
    int nombre = 0;
    while (const std::optional<Ligne_Lue> ligne = lignes.Suivante()) {
        if (nombre == 0) {
            if (ligne->champs.size() > Colonnes_Max) {
                examen.refus = Refus(QStringLiteral("a plus de ") + QString::number(Colonnes_Max) + QStringLiteral(" colonnes"));
                return examen;
            }
            examen.entete = ligne->champs;
        }
        // Checked after the header is kept, so a cut first line still fills entete.
        if (ligne->coupee) {
            examen.refus = Refus(QStringLiteral("a une ligne de plus de ") + QString::number(Longueur_Ligne_Max) +
                                 QStringLiteral(" caractères"));
            return examen;
        }
        // The header plus Corrections_Max lines pass, and the line after them refuses the file
        // without reading any further.
        if (++nombre > Corrections_Max + 1) {
            examen.refus = Refus(QStringLiteral("compte plus de ") + QString::number(Corrections_Max) + QStringLiteral(" corrections"));
            return examen;
        }
    }
    return examen;
}

Lecteur_Corrections::Lecteur_Corrections(QString texte) : m_texte(std::move(texte)) {}

// A UTF-8 file gets a stateful decoder and loses its BOM, which would otherwise start the first
// field; Ansi pieces are converted byte by byte.
Lecteur_Corrections::Lecteur_Corrections(const QString& chemin, Codage codage) : m_fichier(Ouvrir(chemin)), m_codage(codage) {
    if (codage == Codage::Utf8) {
        m_utf8 = std::make_unique<QStringDecoder>(QStringDecoder::Utf8);
        if (m_fichier->peek(Bom.size()) == Bom) m_fichier->read(Bom.size());
    }
}

Lecteur_Corrections::~Lecteur_Corrections() = default;
Lecteur_Corrections::Lecteur_Corrections(Lecteur_Corrections&&) noexcept = default;

// True once position p is in m_texte, reading and decoding further pieces as needed. It is false
// at the end of the file, and at once for a reader built on text. m_tamponMax notes the largest
// buffer reached.
bool Lecteur_Corrections::Disponible(qsizetype p) {
    while (p >= m_texte.size()) {
        if (!m_fichier || m_fichier->atEnd()) return false;
        const QByteArray octets = m_fichier->read(Morceau_Lecture);
        if (octets.isEmpty()) return false;
        m_texte.append(m_utf8 ? QString(m_utf8->decode(octets)) : mGazettes::Texte_Depuis_Ansi(octets));
        m_tamponMax = std::max(m_tamponMax, m_texte.size());
    }
    return true;
}

// Anything past the data counts as a line end. A lone \r is an ordinary character; only \r\n or \n
// ends a line.
bool Lecteur_Corrections::Fin_De_Ligne(qsizetype p) {
    if (!Disponible(p)) return true;
    const QChar c = m_texte.at(p);
    return c == u'\n' || (c == u'\r' && Disponible(p + 1) && m_texte.at(p + 1) == u'\n');
}

// Called with m_pos on the opening quote, and a doubled quote inside gives one quote. On success
// m_pos is just past the closing quote: "a""b";x gives a"b with m_pos on the ';'.
std::optional<QString> Lecteur_Corrections::Champ_Entre_Guillemets() {
    QString valeur;
    qsizetype p = m_pos + 1;
    int lignes = 0;
    // Within the longest line: an unclosed quote costs one line's reading, not the file's.
    while (Disponible(p) && p - m_pos <= Longueur_Ligne_Max) {
        const QChar c = m_texte.at(p);
        if (c == u'"') {
            if (Disponible(p + 1) && m_texte.at(p + 1) == u'"') {
                valeur.append(c);
                p += 2;
                continue;
            }
            // A closing quote must end the line or the field, or else the whole field is read
            // plainly from its quote. When Fin_De_Ligne is false, p + 1 has already been read, so
            // at() stays in range.
            if (!(Fin_De_Ligne(p + 1) || m_texte.at(p + 1) == u';')) return std::nullopt;
            m_pos = p + 1;
            m_ligne += lignes;
            return valeur;
        }
        if (c == u'\n') ++lignes;
        valeur.append(c);
        ++p;
    }
    return std::nullopt;  // no closing quote: an ordinary character
}

void Lecteur_Corrections::Lacher() {
    // Removing shifts the rest of the buffer, so it waits until more than Morceau_Lecture
    // characters have been consumed.
    if (m_pos > Morceau_Lecture) {
        m_texte.remove(0, m_pos);
        m_pos = 0;
    }
}

std::optional<Ligne_Lue> Lecteur_Corrections::Suivante() {
    // What was read is let go at every line, a skipped one too: the text held stays within
    // a few pieces, whatever the file.
    for (Lacher(); Disponible(m_pos); Lacher()) {
        if (Fin_De_Ligne(m_pos)) {  // an empty line, passed without building one
            m_pos += m_texte.at(m_pos) == u'\r' ? 2 : 1;
            ++m_ligne;
            continue;
        }
        Ligne_Lue lue;
        lue.ligne = m_ligne;
        bool seulementSeparateurs = true;
        const qsizetype debut = m_pos;
        for (;;) {
            QString champ;
            std::optional<QString> entre;
            // A quote opens a quoted field only at the field's first character; anywhere else it
            // is text.
            if (Disponible(m_pos) && m_texte.at(m_pos) == u'"') entre = Champ_Entre_Guillemets();
            if (entre) {
                champ = *entre;
                seulementSeparateurs = false;
            } else {
                // A line beyond the longest is cut there: the rest makes the next line.
                while (!Fin_De_Ligne(m_pos) && m_texte.at(m_pos) != u';' && m_pos - debut < Longueur_Ligne_Max)
                    champ.append(m_texte.at(m_pos++));
                if (!champ.isEmpty()) seulementSeparateurs = false;
            }
            lue.champs << champ;
            if (m_pos - debut >= Longueur_Ligne_Max) {
                lue.coupee = true;
            } else if (Disponible(m_pos) && m_texte.at(m_pos) == u';') {
                ++m_pos;
                continue;
            }
            // The line end.
            if (Fin_De_Ligne(m_pos) && Disponible(m_pos)) m_pos += m_texte.at(m_pos) == u'\r' ? 2 : 1;
            ++m_ligne;
            break;
        }
        // A line of separators only, such as ;;, is dropped like an empty one but still counts in
        // m_ligne; a quoted empty field "" keeps the line.
        if (!seulementSeparateurs || lue.coupee) return lue;
    }
    return std::nullopt;
}

bool Lecteur_Corrections::Refus_A_Nommer() {
    if (m_refus < Refus_Nommes_Max) {
        ++m_refus;
        return true;
    }
    ++m_refusPasses;
    return false;
}

std::optional<QString> Lecteur_Corrections::Refus_Passes() {
    // Reports the count and resets it, so three passed lines give one message and the next call
    // gives nothing.
    if (m_refusPasses == 0) return std::nullopt;
    const int n = m_refusPasses;
    m_refusPasses = 0;
    return (n == 1 ? QStringLiteral("Une autre ligne du fichier des erreurs n'a pas été prise en compte.")
                   : QString::number(n) + QStringLiteral(" autres lignes du fichier des erreurs n'ont pas été prises en compte."));
}

QString Valeur_Comparable(const QString& texte) {
    // Two texts compare equal when their Texte_Sans_Retour forms give the same Windows-1252 bytes:
    // characters the page cannot hold turn to ? and decomposed letters are composed.
    return mGazettes::Texte_Depuis_Ansi(mGazettes::Texte_Vers_Ansi(mGazettes::Texte_Sans_Retour(texte)));
}

std::optional<qint16> Nombre_16_Bits(const QString& texte) {
    const QString t = texte.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) ++i;
    if (i == t.size()) return std::nullopt;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t.at(k) < u'0' || t.at(k) > u'9') return std::nullopt;
    QString chiffres = t.mid(i);
    while (chiffres.size() > 1 && chiffres.startsWith(u'0')) chiffres.remove(0, 1);
    if (chiffres.size() > 5) return std::nullopt;
    const int v = (t.startsWith(u'-') ? -1 : 1) * chiffres.toInt();
    if (v < -32768 || v > 32767) return std::nullopt;
    return static_cast<qint16>(v);
}

}  // namespace erreurs
