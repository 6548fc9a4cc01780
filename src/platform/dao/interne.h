#pragma once
// Engine internals shared by the dao sources: schema, in-memory table cache,
// SQLite connection, and the value rules (conversion, comparison, storage).
#include <sqlite3.h>

#include <QDeadlineTimer>
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <set>
#include <unordered_map>
#include <span>
#include <vector>

#include "dao/dao.h"

namespace dao::detail {

// ---- Errors -----------------------------------------------------------------

[[noreturn]] void lever(long numero, const QString& precision = QString());
[[noreturn]] void leverSqlite(sqlite3* db, int rc);

// ---- Schema -------------------------------------------------------------------

struct Colonne {
    QString nom;
    TypeChamp type;
    int taille = 0;
};
struct Index {
    QString nom;
    std::vector<int> colonnes;  // positions in the table's columns
    bool unique = false;
};
struct Schema {
    QString nom;
    std::vector<Colonne> colonnes;
    std::vector<Index> index;
    QHash<QString, int> parNom;  // exact field name -> position

    int colonne(const QString& nom) const;  // -1 when absent (names compare case-insensitively)
    int indexNomme(const QString& nom) const;
};

// Declared SQLite type of a field, and back.
QString typeDeclare(const DefChamp& c);
bool typeLu(const QString& declare, TypeChamp& type, int& taille);

// ---- Values -------------------------------------------------------------------

// Converts v to the column's type (error 13 when it cannot); integers are kept
// wide so that the range check at Update can report an overflow.
QVariant normaliser(const Colonne& c, const QVariant& v);
// Range (6) and length (3163) checks of a normalised value, then its stored form.
QVariant valider(const Colonne& c, const QVariant& v);
// Order used by indexes: Null first, texts without regard to case.
int comparer(TypeChamp type, const QVariant& a, const QVariant& b);
void lier(sqlite3_stmt* st, int pos, TypeChamp type, const QVariant& v);
// A table, column or index name quoted for SQL.
QString guillemets(const QString& nom);
QVariant lire(sqlite3_stmt* st, int col, TypeChamp type);
int tailleClassique(TypeChamp type);

// ---- Table cache ----------------------------------------------------------------

// A row's values; those of the rows read together live in one block of memory (Reserve).
struct Valeurs : std::pmr::vector<QVariant> {
    using std::pmr::vector<QVariant>::vector;
    Valeurs(const std::vector<QVariant>& v) : std::pmr::vector<QVariant>(v.begin(), v.end()) {}
    Valeurs& operator=(const std::vector<QVariant>& v) {
        assign(v.begin(), v.end());
        return *this;
    }
    operator std::vector<QVariant>() const { return {begin(), end()}; }
};

struct Ligne {
    qint64 rowid = 0;
    Valeurs v;
    bool supprimee = false;
};
using LigneP = std::shared_ptr<Ligne>;

// The memory of the rows of one reading of a table: taken in a few large pieces and
// given back at once when the last of those rows goes, instead of one malloc and one
// free per row and per row's values.
struct Reserve {
    std::pmr::monotonic_buffer_resource memoire{size_t(64) << 10};
};
template <class T>
struct AllocateurReserve {
    using value_type = T;
    std::shared_ptr<Reserve> r;
    explicit AllocateurReserve(std::shared_ptr<Reserve> reserve) : r(std::move(reserve)) {}
    template <class U>
    AllocateurReserve(const AllocateurReserve<U>& a) : r(a.r) {}
    T* allocate(size_t n) { return static_cast<T*>(r->memoire.allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T*, size_t) {}
    template <class U>
    bool operator==(const AllocateurReserve<U>& a) const { return r == a.r; }
};

struct Connexion;

// Every row of one table, with one sorted order per index (order 0: insertion
// order). Writes go through to SQLite first, then to the cache. A deleted row
// stays in the orders, marked, until they are tidied up in one pass: a delete
// then costs what SQLite's costs, and the moves step over the marked rows.
class TableCache {
public:
    TableCache(Connexion* cx, Schema schema);
    ~TableCache();

    const Schema& schema() const { return m_schema; }
    // Order 0 is insertion order, which is rowid order; order i + 1 is m_schema.index[i].
    // Deleted rows may still stand in them.
    const std::vector<LigneP>& ordre(int o) const { return m_ordres[o]; }
    quint64 version() const { return m_version; }
    long nombre() const { return m_vivantes; }  // rows not deleted
    // First row not deleted at or after p (the order's size when none), last at or before p (-1).
    size_t vivantApres(int o, size_t p) const;
    ptrdiff_t vivantAvant(int o, ptrdiff_t p) const;
    LigneP parRowid(qint64 rowid) const;

    int compareLignes(int o, const Ligne& a, const Ligne& b) const;
    // Compares the leading columns of a row with seek keys.
    int compareCles(int o, const Ligne& a, const std::vector<QVariant>& cles) const;
    // Position of a row (or of a deleted row's place) in an order.
    size_t position(int o, const Ligne& l) const;

    qint64 inserer(const std::vector<QVariant>& valeurs);
    void modifier(const LigneP& l, const std::vector<QVariant>& valeurs);
    void supprimer(const LigneP& l);
    void recharger();  // after a rollback: the file is the truth
    void finaliser();
    bool sale = false;  // written inside the open transaction

private:
    // anciennes: the row's values before a change; its unchanged unique keys need no check.
    void controlerUnicite(const std::vector<QVariant>& valeurs, qint64 rowid,
                          std::span<const QVariant> anciennes = {}) const;
    bool cleChangee(size_t index, std::span<const QVariant> anciennes, std::span<const QVariant> valeurs) const;
    void ranger();  // takes the deleted rows out of the orders
    void placer(const LigneP& l);
    void deplacer(int o, const LigneP& l, size_t p);
    // enOrdre in rowid order, rowids its rows' rowids.
    std::vector<LigneP> ordreDeLIndex(int o, const std::vector<LigneP>& enOrdre, const std::vector<qint64>& rowids) const;
    // The rows in the order SQLite's index gives (unchecked; stops at a row it does not know).
    void ordreDeSqlite(int o, const std::vector<LigneP>& enOrdre, const std::vector<qint64>& rowids,
                       std::vector<LigneP>& ord) const;
    sqlite3_stmt* preparer(sqlite3_stmt*& st, const QString& sql);

    Connexion* m_cx;
    Schema m_schema;
    std::vector<std::vector<LigneP>> m_ordres;
    long m_vivantes = 0;  // rows not deleted
    quint64 m_version = 1;
    size_t m_supprimees = 0;  // deleted rows still in the orders
    sqlite3_stmt* m_insert = nullptr;
    std::unordered_map<quint64, sqlite3_stmt*> m_updates;  // by mask of the columns written
    sqlite3_stmt* m_delete = nullptr;
};

// ---- Connection -------------------------------------------------------------------

// Private table of every base: format marker, salt and password hash; never listed.
constexpr const char* TableMeta = "rz_meta";

// Longest time the checks of an opening may take: a hostile file cannot hold the program.
extern std::chrono::milliseconds delaiOuverture;

// Bounds every statement run while a base is opened: past the deadline SQLite
// interrupts the statement and the opening is refused.
class Borne {
public:
    ~Borne() { desarmer(); }
    void armer(sqlite3* db) {
        desarmer();
        m_db = db;
        m_fin = QDeadlineTimer(delaiOuverture);
        sqlite3_progress_handler(m_db, 100, &Borne::rappel, this);
    }
    void desarmer() {
        if (m_db) sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
        m_db = nullptr;
    }

private:
    static int rappel(void* p) { return static_cast<Borne*>(p)->m_fin.hasExpired() ? 1 : 0; }
    sqlite3* m_db = nullptr;
    QDeadlineTimer m_fin;
};

// Name of the work files of the shared connections, beside the bases: hidden, and never a base.
constexpr const char* DebutTravail = ".rayonnage-hote-";
// The mark the engine writes into each work file it makes (the SQLite header's application id):
// a file of that name without it is not one of the engine's.
constexpr quint32 MarqueTravail = 0x525a5452;

// True when the path leads to a file that a base of this process holds (sauf's aside): the base,
// its journal, WAL or shared index, or the work file it is attached to, under any name.
bool tenuPar(const QString& chemin, const Connexion* sauf = nullptr);
// True when a name SQLite gives one of the base's own files (its journal, WAL or shared index)
// leads to a file held by another base of this process: SQLite would open and close it.
bool entourageTenu(const QString& chemin);
// Removes a file the engine names itself, never a held one (3045). False when it stays.
bool retirer(const QString& chemin, const Connexion* sauf = nullptr);
// The same where a held file is simply left: a leftover that may have been any file.
void retirerLibre(const QString& chemin);
// The first bytes of a file that no base of this process holds; nothing for a held file, which
// is never opened outside its connection (closing any handle on it lets its locks go).
std::optional<QByteArray> lireLibre(const QString& chemin, qint64 taille);

void fermerConnexion(sqlite3* db);
// A file's own connection (one thread, no busy wait, extended codes); a failure raises its error.
sqlite3* ouvrirFichier(const QByteArray& fichier, int drapeaux);

struct Connexion;

// One SQLite connection holding one or more bases, so that one COMMIT writes all of
// them or none. A shared one's main database is a work file, never a base: every base
// is attached to it and leaves it by a DETACH that keeps the others held. Any other
// holds one base as its main database.
struct Hote {
    sqlite3* db = nullptr;
    std::vector<Connexion*> bases;
    QString travail;                // the shared connection's work file
    bool partageable = false;       // exclusive read-write bases only
    bool enTransaction = false;
    int suivant = 1;                // numbers the attached bases' schema names
};

struct Connexion {
    ~Connexion();
    sqlite3* db = nullptr;  // the host's connection
    std::shared_ptr<Hote> hote;
    QByteArray schema;      // "main", or the name the base is attached under
    QString chemin;      // as given
    QString cle;         // registry key (absolute path)
    bool lectureSeule = false;
    bool exclusif = true;
    bool ouverte = false;
    bool enTransaction = false;
    std::vector<Schema> schemas;  // tables in creation order
    std::unordered_map<int, std::shared_ptr<TableCache>> caches;  // by position in schemas
    std::set<Recordset::Impl*> recordsets;

    int table(const QString& nom) const;  // -1 when absent
    // A table, index or private object of this base, qualified for SQL.
    QString nomSql(const QString& nom) const;
    void executer(const char* sql);
    void lireSchema();
    void fermer();
};

// Opens (creer: creates) a base, registered in this process; refused with rz::Erreur.
// Without a connect string the password is not checked (compaction). An exclusive
// read-write base joins the connection of the bases already open unless seule.
// Without sante the pages are not checked at opening: the caller reads them all itself.
std::shared_ptr<Connexion> ouvrir(const QString& chemin, bool exclusif, bool lectureSeule,
                                  const std::optional<QString>& connect, bool creer, bool seule = false,
                                  bool sante = true);

// Registry of the bases open in this process (by absolute path).
Connexion* connexionOuverte(const QString& cle);
void enregistrer(Connexion* cx);
void oublier(Connexion* cx);
std::vector<Connexion*> connexions();
QString cleChemin(const QString& chemin);

// Once an opening holds the base: a WAL-mode file goes back to a rollback journal (a file
// that cannot is refused), a journal SQLite would not play back (zeroed, or naming a
// super-journal that is gone) is dropped while a hot one refuses the base (3045) and stays,
// and the super-journals and work files that nothing will read again leave the base's folder.
void journalRetablir(Connexion& cx);
// sansJournal: the base keeps no journal from then on (mode OFF), before its file is renamed.
void journalOublier(Connexion& cx, bool sansJournal = false);
// True when SQLite would roll the journal back into its base: its header is a journal's,
// and it names no super-journal or one that is still there.
bool journalChaud(const QString& journal);
// The journal of a base of the connection, as SQLite names it (beside the file a link leads to).
QString cheminJournal(sqlite3* db, const char* schema);

// How an opener takes a base's file: connect it, read it under the read lock alone (SQLite's own
// check of the journal), name its journal as SQLite does, take the write lock, let the file go.
// tenue: the base is held for writing, and a journal SQLite passed over is looked for.
struct Prise {
    bool tenue = true;
    std::function<void()> brancher;
    std::function<int()> lire;
    std::function<QString()> journal;
    std::function<int()> verrouiller;
    std::function<void()> lacher;
};
// Connects the base, reads it under the read lock and returns the code of the read, or of the
// write lock once its journal is known cold. SQLite passes over a hot journal while another
// program holds the write lock's byte during its check, then reads the file as the killed commit
// left it: what it reads (at the attach or after it) may even look damaged. The write lock is
// never asked for then, since holding its byte would make another program's check pass over the
// journal too: the base is let go and taken again, and the read lock plays the journal back.
// After three tries: 3045, the journal kept.
int prendreBase(const QString& chemin, const Prise& prise);
// The base's journal mode, after setting it to nouveau when given (what SQLite took, lower case).
QByteArray modeJournal(Connexion& cx, const char* nouveau = nullptr);
void dossierNettoyer(const QString& dossier);

// Rolls back a hot journal into its base and puts a WAL-mode file back to a rollback
// journal, so that the file alone holds the base; false when the file is held, is no
// database, or keeps a journal.
bool journalResoudre(const QString& chemin);

// Flushes a file (and on POSIX its folder entry) to the disk.
bool synchroniser(const QString& chemin);

// Closing a base that takes part in the workspace transaction rolls the whole
// transaction back: its bases commit together or not at all.
void quitterTransaction(Connexion* cx);

}  // namespace dao::detail

namespace dao {

struct Recordset::Impl {
    std::shared_ptr<detail::Connexion> cx;
    std::shared_ptr<detail::TableCache> t;
    bool ouvert = true;
    int ordre = 0;            // 0: no index; i + 1: schema index i
    enum Etat { Courant, Aucun, Bof, Eof } etat = Bof;
    detail::LigneP courante;  // current row, or the deleted row whose place is kept
    size_t pos = 0;           // position of courante in the order, valid for version
    quint64 versionPos = 0;
    bool noMatch = false;
    int mode = dbEditNone;
    std::vector<QVariant> tampon;  // values being edited or added
    qint64 derniereModif = 0;

    // Field position by name; names given as literals are remembered by address.
    int colonne(const QString& nom);
    struct Memo {
        const QChar* p = nullptr;
        qsizetype n = 0;
        int col = -1;
    };
    std::array<Memo, 32> memo{};

    void verifierOuvert() const;
    bool aCourant() const { return etat == Courant && courante && !courante->supprimee; }
    size_t positionCourante();
    void annulerEdition() { mode = dbEditNone; tampon.clear(); }
    void fermer();
};

struct Database::Impl {
    std::shared_ptr<detail::Connexion> cx;
};

}  // namespace dao
