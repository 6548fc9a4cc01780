#pragma once
// Reading an error-list file back: its text (UTF-8 or Windows-1252), its lines
// split into fields (a well-formed quoted field may hold ";", quotes and line
// breaks), and the whole numbers of its title and issue columns.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace erreurs {

// The file's text: a UTF-8 byte-order mark is removed and the rest read as UTF-8;
// bytes that are valid UTF-8 holding non-ASCII characters are UTF-8 too;
// anything else is Windows-1252.
QString Corrections_Texte(const QByteArray& octets);

// One line of the file, with the number of the physical line it starts on.
struct Ligne_Lue {
    int ligne = 0;
    QStringList champs;
};

// Walks the lines of the text. Lines end with CR LF or LF; empty lines and lines
// holding only ";" are skipped. A field that begins with a double quote and is well
// formed (closing quote followed by ";" or a line end; inner quotes doubled) is
// unquoted and may run over several lines; any other double quote is an ordinary
// character.
class Lecteur_Corrections {
public:
    explicit Lecteur_Corrections(QString texte) : m_texte(std::move(texte)) {}
    // The next line; nothing at the end of the text.
    std::optional<Ligne_Lue> Suivante();

private:
    // The quoted field starting at m_pos, when well formed; m_pos then stands after it.
    std::optional<QString> Champ_Entre_Guillemets();
    QString m_texte;
    qsizetype m_pos = 0;
    int m_ligne = 1;
};

// A title or issue number: blanks around it ignored, an optional sign, digits,
// within -32768..32767; nothing for any other text.
std::optional<qint16> Nombre_16_Bits(const QString& texte);

}  // namespace erreurs
