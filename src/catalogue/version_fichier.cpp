/*
 * Reads the published version file. Lecteur_Version walks its text one line at a time and fills a
 * block from key=value lines until all four keys have been seen since the last block, then hands
 * that block out through Bloc_Lu. Version numbers are read by Version_Entier, which demands the
 * numeric form of Texte_Numerique and then rounds through Texte_Chiffres. A part that is not
 * numeric raises error 13, and one beyond 16 bits raises error 6.
 */
#include "catalogue/version_fichier.h"


#include "core/erreur.h"
#include "catalogue/ansi.h"
#include "catalogue/textes.h"

namespace mGazettes {

namespace {

// The error number raised when a version text lacks the dots it needs.
constexpr long Erreur_Argument = 5;

// Index i is also bit i of m_vus and the position in Suivant's field array, so the three orders
// must stay the same.
const QString& Cle(int i) {
    static const QString cles[4] = {Cle_Fichier_Version, Cle_Version_Version, Cle_Date_Version,
                                    Cle_Nouveau_Version};
    return cles[i];
}

}  // namespace

QString Version_Texte_Ansi(const QByteArray& octets) {
    const qsizetype fin = octets.indexOf('\r');
    return Texte_Depuis_Ansi(fin < 0 ? octets : octets.left(fin));
}

Lecteur_Version::Resultat Lecteur_Version::Suivant() {
    while (!m_reste.isEmpty()) {
        // Each line is cut off m_reste, so every call resumes after the last line it read; m_ligne
        // counts empty lines as well.
        const qsizetype fin = m_reste.indexOf(QLatin1Char('\n'));
        QString ligne;
        if (fin < 0) {
            ligne = m_reste;
            m_reste.clear();
        } else {
            ligne = m_reste.left(fin);
            m_reste.remove(0, fin + 1);
        }
        ++m_ligne;
        if (ligne.isEmpty())
            continue;
        // Only the first '=' splits the line, so the value may hold more of them; the key must
        // match exactly, case and blanks included.
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        if (egal < 0)
            return Ligne_Non_Conforme;
        const QString cle = ligne.left(egal);
        const QString valeur = ligne.mid(egal + 1);
        int i = 0;
        while (i < 4 && cle != Cle(i))
            ++i;
        if (i == 4)
            return Ligne_Non_Conforme;
        QString* champs[4] = {&m_courant.fichier, &m_courant.version, &m_courant.date, &m_courant.nouveau};
        *champs[i] = valeur;
        m_vus |= 1 << i;
        if (m_vus == 0xF) {
            // The finished block is copied out for Bloc_Lu and the next one starts empty; a
            // partial block left at the end of the text is dropped when Fin is returned.
            m_bloc = m_courant;
            m_courant = Bloc_Version{};
            m_vus = 0;
            return Bloc;
        }
    }
    return Fin;
}

// The form is tested first, so non-numeric text raises 13 here instead of reaching the
// digit-gathering path of Texte_Chiffres.
qint16 Version_Entier(const QString& texte) {
    if (!Texte_Numerique(texte))
        throw rz::Erreur(rz::err::IncompatibiliteType, QStringLiteral("Type incompatible"));
    // A numeric text: its rounded value, error 6 beyond 16 bits.
    return Texte_Chiffres(texte);
}

Numero_Version Version_Programme_Decouper(const QString& version) {
    // E.g. "2.10.3" gives 2, 10 and 3, and "2.10." gives revision 0; "2..3" raises 13 at the minor
    // part, because an empty text is not numeric.
    const qsizetype point1 = version.indexOf(QLatin1Char('.'));
    const qsizetype point2 = point1 < 0 ? -1 : version.indexOf(QLatin1Char('.'), point1 + 1);
    if (point2 < 0)
        throw rz::Erreur(Erreur_Argument, QStringLiteral("Argument ou appel de procédure incorrect"));
    Numero_Version v;
    v.majeur = Version_Entier(version.left(point1));
    v.mineur = Version_Entier(version.mid(point1 + 1, point2 - point1 - 1));
    const QString reste = version.mid(point2 + 1);
    v.revision = reste.isEmpty() ? 0 : Version_Entier(reste);
    return v;
}

// 2.10.3 gives "021003"; while every part stays below 100, these keys compare as text in version
// order.
QString Version_Cle(const Numero_Version& v) {
    return Nombre_Zeros(v.majeur, 2) + Nombre_Zeros(v.mineur, 2) + Nombre_Zeros(v.revision, 2);
}

void Version_Base_Decouper(const QString& version, qint16& versionMaj, qint16& revisionMaj) {
    const qsizetype point = version.indexOf(QLatin1Char('.'));
    if (point < 0)
        throw rz::Erreur(Erreur_Argument, QStringLiteral("Argument ou appel de procédure incorrect"));
    // Both parts are read before either output changes, so an error leaves both outputs as they
    // were; "1.0.2" raises 13 because "0.2" is not numeric.
    const qint16 majeur = Version_Entier(version.left(point));
    const qint16 revision = Version_Entier(version.mid(point + 1));
    versionMaj = majeur;
    revisionMaj = revision;
}

}  // namespace mGazettes
