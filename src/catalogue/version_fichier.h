#pragma once
// Reading of the version file published on the program's web site: its
// header, its blocks of four keys, and the version numbers they carry.
#include <QByteArray>
#include <QString>

namespace mGazettes {

// The file's first line.
inline const QString Entete_Fichier_Version = QStringLiteral("[Versions]");

// The four keys of a block, as the site writes them.
inline const QString Cle_Fichier_Version = QStringLiteral("Fichier");
inline const QString Cle_Version_Version = QStringLiteral("Version");
inline const QString Cle_Date_Version = QStringLiteral("Date");
inline const QString Cle_Nouveau_Version = QStringLiteral("Nouveau");

// Names of the published files a block may concern.
inline const QString Fichier_Version_Programme = QStringLiteral("gazettes.exe");

// Text of the version file: the bytes up to the first carriage return, read as Windows-1252.
QString Version_Texte_Ansi(const QByteArray& octets);

// One complete block: each key's last value.
struct Bloc_Version {
    QString fichier;
    QString version;
    QString date;
    QString nouveau;
};

// Walks the lines that follow the header. Lines are separated by a line feed;
// empty lines count in the numbering but are skipped.
class Lecteur_Version {
public:
    enum Resultat { Bloc, Ligne_Non_Conforme, Fin };
    explicit Lecteur_Version(const QString& lignes) : m_reste(lignes) {}
    // Reads up to the next complete block, the next line that is no "key=value" of
    // the four keys, or the end of the text.
    Resultat Suivant();
    const Bloc_Version& Bloc_Lu() const { return m_bloc; }
    // Number of the last line read (the first line after the header is 1).
    int Ligne() const { return m_ligne; }

private:
    QString m_reste;
    int m_ligne = 0;
    Bloc_Version m_courant;
    int m_vus = 0;  // one bit per key seen since the last complete block
    Bloc_Version m_bloc;
};

// A whole number of a version as the runtime converts it: blanks around it, a sign,
// a decimal comma rounded. Raises error 13 for any other text, error 6 beyond 16 bits.
qint16 Version_Entier(const QString& texte);

struct Numero_Version {
    qint16 majeur = 0;
    qint16 mineur = 0;
    qint16 revision = 0;
};
// "major.minor.revision": the text before the first dot, between the first two dots,
// and all the text after the second dot (0 when nothing follows it). Without two dots
// raises error 5.
Numero_Version Version_Programme_Decouper(const QString& version);
// Key of comparison: the three numbers each on at least two digits, joined.
QString Version_Cle(const Numero_Version& v);

// "version.revision" of the published reference base: the number before the first
// dot and the one after it. Without a dot raises error 5.
void Version_Base_Decouper(const QString& version, qint16& versionMaj, qint16& revisionMaj);

}  // namespace mGazettes
