#pragma once
// The run-time error of the program: a number and a description, as the
// classic runtime numbered them (3021 no current record, 53 file not found...).
#include <QString>
#include <stdexcept>

namespace rz {

class Erreur : public std::runtime_error {
public:
    Erreur(long numero, const QString& description)
        : std::runtime_error(description.toStdString()), m_numero(numero), m_description(description) {}
    long Number() const { return m_numero; }
    const QString& Description() const { return m_description; }

private:
    long m_numero;
    QString m_description;
};

// Numbers the program relies on.
namespace err {
constexpr long FichierIntrouvable = 53;     // file not found
constexpr long AccesRefuse = 75;            // path/file access error
constexpr long ImageInvalide = 481;         // invalid picture
constexpr long DialogueAnnule = 32755;      // common dialog cancelled
constexpr long PasEnregistrementCourant = 3021;
constexpr long Doublon = 3022;              // duplicate value in a unique index
constexpr long BaseInvalide = 3049;         // not a database / damaged
constexpr long MotDePasse = 3031;           // wrong password
constexpr long BaseVerrouillee = 3045;      // file already in use
constexpr long NomInvalide = 3055;          // not a valid file name
constexpr long ChampTropLong = 3163;        // field too small for the data
constexpr long PasDEdition = 3020;          // Update without Edit/AddNew
constexpr long IndexInconnu = 3800;         // not an index in this table
constexpr long ChampInconnu = 3265;         // item not found in this collection
constexpr long TableInconnue = 3078;        // cannot find the table
constexpr long DejaExistant = 3204;         // database already exists
constexpr long Depassement = 6;             // overflow
constexpr long IncompatibiliteType = 13;    // type mismatch
constexpr long BaseFermee = 3420;           // object invalid or no longer set
constexpr long PasDeTransaction = 3034;     // commit/rollback without BeginTrans
constexpr long ErreurEcriture = 3043;       // disk or network error
constexpr long ArgumentInvalide = 3001;     // invalid argument
constexpr long TransactionsImbriquees = 3003;  // BeginTrans inside an open transaction
constexpr long TableExistante = 3010;       // table already exists
constexpr long PasDIndexCourant = 3019;     // Seek without a current index
constexpr long BaseIntrouvable = 3024;      // database file not found
constexpr long LectureSeule = 3027;         // base opened read-only
constexpr long SignetInvalide = 3159;       // not a valid bookmark
constexpr long EnregistrementSupprime = 3167;  // record is deleted
constexpr long ChampDouble = 3191;          // field defined more than once
constexpr long OperationInterdite = 3251;   // operation not supported for this type of object
constexpr long IndexExistant = 3284;        // index already exists
}  // namespace err

}  // namespace rz
