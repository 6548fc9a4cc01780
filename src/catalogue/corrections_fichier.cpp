#include "catalogue/corrections_fichier.h"

#include <QStringDecoder>

#include "catalogue/fichier_export.h"

namespace erreurs {

QString Corrections_Texte(const QByteArray& octets) {
    static const QByteArray Bom("\xEF\xBB\xBF");
    if (octets.startsWith(Bom))
        return QString::fromUtf8(octets.mid(Bom.size()));
    bool ascii = true;
    for (const char c : octets)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString texte = utf8.decode(octets);
        if (!utf8.hasError())
            return texte;
    }
    return mGazettes::Texte_Depuis_Ansi(octets);
}

namespace {

bool Fin_De_Ligne(const QString& t, qsizetype p) {
    return p >= t.size() || t.at(p) == u'\n' || (t.at(p) == u'\r' && p + 1 < t.size() && t.at(p + 1) == u'\n');
}

}  // namespace

std::optional<QString> Lecteur_Corrections::Champ_Entre_Guillemets() {
    QString valeur;
    qsizetype p = m_pos + 1;
    int lignes = 0;
    while (p < m_texte.size()) {
        const QChar c = m_texte.at(p);
        if (c == u'"') {
            if (p + 1 < m_texte.size() && m_texte.at(p + 1) == u'"') {
                valeur.append(c);
                p += 2;
                continue;
            }
            if (!(Fin_De_Ligne(m_texte, p + 1) || m_texte.at(p + 1) == u';'))
                return std::nullopt;
            m_pos = p + 1;
            m_ligne += lignes;
            return valeur;
        }
        if (c == u'\n')
            ++lignes;
        valeur.append(c);
        ++p;
    }
    return std::nullopt;  // no closing quote: an ordinary character
}

std::optional<Ligne_Lue> Lecteur_Corrections::Suivante() {
    while (m_pos < m_texte.size()) {
        Ligne_Lue lue;
        lue.ligne = m_ligne;
        bool seulementSeparateurs = true;
        for (;;) {
            QString champ;
            std::optional<QString> entre;
            if (m_pos < m_texte.size() && m_texte.at(m_pos) == u'"')
                entre = Champ_Entre_Guillemets();
            if (entre) {
                champ = *entre;
                seulementSeparateurs = false;
            } else {
                while (!Fin_De_Ligne(m_texte, m_pos) && m_texte.at(m_pos) != u';')
                    champ.append(m_texte.at(m_pos++));
                if (!champ.isEmpty())
                    seulementSeparateurs = false;
            }
            lue.champs << champ;
            if (m_pos < m_texte.size() && m_texte.at(m_pos) == u';') {
                ++m_pos;
                continue;
            }
            // The line end.
            if (m_pos < m_texte.size())
                m_pos += m_texte.at(m_pos) == u'\r' ? 2 : 1;
            ++m_ligne;
            break;
        }
        if (!seulementSeparateurs)
            return lue;
    }
    return std::nullopt;
}

std::optional<qint16> Nombre_16_Bits(const QString& texte) {
    const QString t = texte.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+'))
        ++i;
    if (i == t.size())
        return std::nullopt;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t.at(k) < u'0' || t.at(k) > u'9')
            return std::nullopt;
    QString chiffres = t.mid(i);
    while (chiffres.size() > 1 && chiffres.startsWith(u'0'))
        chiffres.remove(0, 1);
    if (chiffres.size() > 5)
        return std::nullopt;
    const int v = (t.startsWith(u'-') ? -1 : 1) * chiffres.toInt();
    if (v < -32768 || v > 32767)
        return std::nullopt;
    return static_cast<qint16>(v);
}

}  // namespace erreurs
