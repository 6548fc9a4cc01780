#pragma once
// Reading an error-list file back: its text (UTF-8 or Windows-1252), its lines
// split into fields (a well-formed quoted field may hold ";", quotes and line
// breaks), and the whole numbers of its title and issue columns. The file is
// read piece by piece, within the bounds of what such a file can hold.
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <memory>
#include <optional>

class QIODevice;

namespace erreurs {

// What a corrections file can hold: a header and one line per report of an error
// table, no more columns than the names an issue-error file may carry, and no
// line longer than its values can be.
inline constexpr int Corrections_Max = 32767;
inline constexpr int Colonnes_Max = 12;
inline constexpr qsizetype Longueur_Ligne_Max = 1 << 16;
// Refused lines named each in its own box; the next ones are counted in one.
inline constexpr int Refus_Nommes_Max = 10;
// The reader takes the file in pieces of this many bytes.
inline constexpr qsizetype Morceau_Lecture = 1 << 16;

// How the file's bytes become text.
enum class Codage { Utf8, Ansi };

// The file looked over before any line is shown: its code page, its header's column
// names, or the text of the one box that refuses it (a file beyond the bounds above).
// A UTF-8 byte-order mark, or bytes that are valid UTF-8 holding non-ASCII characters,
// make it UTF-8; anything else is Windows-1252. The lines are then read in that code
// page, as the import reads them, so that both take the same line for the header.
struct Examen {
    Codage codage = Codage::Ansi;
    QStringList entete{QString()};  // an empty file: one column without a name
    std::optional<QString> refus;
};
// A file the session holds raises rz::Erreur 3045 before it is opened.
Examen Corrections_Examiner(const QString& chemin);

// One line of the file, with the number of the physical line it starts on.
struct Ligne_Lue {
    int ligne = 0;
    QStringList champs;
    // Longer than the longest line: cut there, the rest read as the next line.
    bool coupee = false;
};

// Walks the lines. Lines end with CR LF or LF; empty lines and lines holding only
// ";" are skipped. A field that begins with a double quote and is well formed
// (closing quote followed by ";" or a line end; inner quotes doubled; within the
// longest line) is unquoted and may run over several lines; any other double quote
// is an ordinary character.
class Lecteur_Corrections {
public:
    // A text already read.
    explicit Lecteur_Corrections(QString texte);
    // A file, read piece by piece in its code page. Failure raises rz::Erreur 75; a file the
    // session holds (a base, its journal), rz::Erreur 3045 before it is opened.
    Lecteur_Corrections(const QString& chemin, Codage codage);
    ~Lecteur_Corrections();
    Lecteur_Corrections(Lecteur_Corrections&&) noexcept;
    // The next line; nothing at the end of the text.
    std::optional<Ligne_Lue> Suivante();

    // A line refused by the reader's caller: true while it gets a box of its own;
    // after Refus_Nommes_Max of them the others are only counted.
    bool Refus_A_Nommer();
    // The text of the one box for the lines refused without their own since the
    // last call; nothing when there are none.
    std::optional<QString> Refus_Passes();

    // The most text the reader ever held at once: a few pieces, whatever the file.
    qsizetype Tampon_Max() const { return m_tamponMax; }

private:
    // Lets go of the text read before m_pos.
    void Lacher();
    // Makes the character at p available; false past the end of the text.
    bool Disponible(qsizetype p);
    bool Fin_De_Ligne(qsizetype p);
    // The quoted field starting at m_pos, when well formed; m_pos then stands after it.
    std::optional<QString> Champ_Entre_Guillemets();
    QString m_texte;
    qsizetype m_pos = 0;
    int m_ligne = 1;
    std::unique_ptr<QIODevice> m_fichier;
    Codage m_codage = Codage::Ansi;
    std::unique_ptr<QStringDecoder> m_utf8;
    int m_refus = 0;
    int m_refusPasses = 0;
    qsizetype m_tamponMax = 0;
};

// A value in the form an error-list file gives it back, for comparing a report's value
// with a stored one: on one line as the export puts a note (each CR LF one blank), then
// through the Windows-1252 code page (composed; a character the page cannot hold is "?").
QString Valeur_Comparable(const QString& texte);

// A title or issue number: blanks around it ignored, an optional sign, digits,
// within -32768..32767; nothing for any other text.
std::optional<qint16> Nombre_16_Bits(const QString& texte);

}  // namespace erreurs
