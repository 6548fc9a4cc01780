#pragma once
// Table-access database engine: both bases are SQLite files reached through
// table-type recordsets with named indexes, seek, moves and a current record.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "core/erreur.h"

namespace dao {

enum TypeChamp {
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3,  // 16-bit
    dbLong = 4,
    dbCurrency = 5,
    dbSingle = 6,
    dbDouble = 7,
    dbDate = 8,
    dbText = 10,
    dbMemo = 12,
    dbTime = 22,
};

enum ModeEdition { dbEditNone = 0, dbEditInProgress = 1, dbEditAdd = 2 };
constexpr int dbOpenTable = 1;
constexpr int dbFreeLocks = 1;

// Structure of a table as the base maker declares it.
struct DefChamp {
    QString nom;
    TypeChamp type;
    int taille = 0;  // declared length of a text column
};
struct DefIndex {
    QString nom;
    QStringList colonnes;
    bool unique = false;
};
struct DefTable {
    QString nom;
    std::vector<DefChamp> champs;
    std::vector<DefIndex> index;
};

class Recordset;
class Database;
class Workspace;
class TableCache;

// One field of a recordset's current record (or of the record being edited).
class Field {
public:
    Field(Recordset* rs, int col) : m_rs(rs), m_col(col) {}
    QString Name() const;
    int Type() const;
    // Declared length of a text; the classic byte size of the other types; 0 for a memo.
    int Size() const;
    // The current record's value, or the pending one during Edit/AddNew; Null is an invalid QVariant.
    QVariant Value() const;
    void setValue(const QVariant& v);
    Field& operator=(const QVariant& v) { setValue(v); return *this; }
    operator QVariant() const { return Value(); }
    bool IsNull() const { return Value().isNull(); }

private:
    Recordset* m_rs;
    int m_col;
};

// Table-type recordset: keeps a current index and a current record.
class Recordset {
public:
    ~Recordset();
    QString Name() const;

    QString Index() const;
    void setIndex(const QString& nomIndex);  // error 3800 for an unknown index
    QStringList IndexNames() const;

    // comparaison: "=", ">=", ">", "<=", "<"; keys: the index's leading columns.
    // "=", ">=", ">" find the first such record in index order, "<=", "<" the last.
    // Texts compare without regard to case; Null sorts first. A failed Seek leaves
    // no current record (EOF is then true). Error 3019 without a current index.
    void Seek(const QString& comparaison, const QVariantList& cles);
    bool NoMatch() const;

    // Moves abandon a pending Edit/AddNew. MoveFirst/MoveLast on an empty table
    // leave BOF and EOF true; MoveNext at EOF and MovePrevious at BOF raise 3021.
    // After Delete, MoveNext/MovePrevious reach the records beside the deleted one.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool Eof() const;
    bool Bof() const;
    long RecordCount() const;

    // Update checks every value (6 overflow, 3163 text too long, 3022 duplicate in a
    // unique index) and writes nothing when one fails; the edit stays pending.
    // After the Update of an AddNew the record current before stays current.
    void Edit();
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    int EditMode() const;

    // Bookmarks: an opaque record identity; LastModified is the record last added or changed.
    QVariant Bookmark() const;
    void setBookmark(const QVariant& b);
    QVariant LastModified() const;

    int FieldCount() const;
    Field Fields(int i);
    Field Fields(const QString& nom);  // names compare without regard to case; 3265 when absent
    Field Fields(const char* nom);
    Field operator[](const QString& nom) { return Fields(nom); }
    Field operator[](const char* nom) { return Fields(nom); }
    Field operator[](int i) { return Fields(i); }

    void Close();
    bool IsOpen() const;

    // Engine internals.
    struct Impl;
    explicit Recordset(std::unique_ptr<Impl> impl);
    Impl* impl() const { return d.get(); }

private:
    friend class Field;
    std::unique_ptr<Impl> d;
};

class Database {
public:
    ~Database();
    QString Name() const;  // full path of the file
    std::shared_ptr<Recordset> OpenRecordset(const QString& table, int type = dbOpenTable);
    QStringList TableNames() const;  // user tables, in creation order
    // Text columns need a size of 1 to 255; index names are unique in a base.
    void CreateTable(const DefTable& def);
    // Copies this open base into a new file that keeps its password, holding the base
    // throughout; refuses an existing target.
    void CompactDatabase(const QString& cible);
    // Copies this open base, held throughout, to cible whole or not at all (3251 inside a transaction).
    void Sauvegarder(const QString& cible);
    // Before the held file is renamed: nothing more is written in it (3027) and its
    // journal goes, so that the name it leaves keeps no journal of it and its Close
    // touches no file at that name.
    void Figer();
    void Close();
    bool IsOpen() const;

    struct Impl;
    explicit Database(std::unique_ptr<Impl> impl);
    Impl* impl() const { return d.get(); }

private:
    std::unique_ptr<Impl> d;
};

class Workspace {
public:
    // connect: ";pwd=" followed by the password. Refuses a wrong password, a file
    // that is not one of our bases and a base held by another opener.
    std::shared_ptr<Database> OpenDatabase(const QString& chemin, bool exclusif, bool lectureSeule,
                                           const QString& connect);
    // Errors: 3024 no such file, 3031 wrong password, 3049 not one of our bases or
    // damaged (a file holding a view, a trigger or a virtual table is not one of ours;
    // so is one whose checks outlast a bound), 3045 held by another opener (the hold
    // lasts until Close). Descriptions are the classic French texts.
    // New empty base protected by the connect string's password; refuses an existing file.
    std::shared_ptr<Database> CreateDatabase(const QString& chemin, const QString& connect);

    // One transaction over every base open when it begins (no nesting: 3003): they
    // commit together or not at all, even if the process dies during the commit.
    // A base opened later writes at once. Closing a base of the transaction rolls the
    // whole transaction back; so does a commit that fails, which raises its error.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    bool EnTransaction() const;
};

namespace detail {
struct Connexion;
}

// A closed base's file taken as an opening takes it (exclusive; a journal left by a killed
// commit rolled back into it, WAL mode left) without reading it as a base, and frozen as
// Database::Figer freezes a base: it can be renamed or replaced while no other opener can
// take it. Let go by Liberer or when destroyed. 3045 when another opener (this process or
// another) holds it. An absent file, or one that is no database at all, is held by nothing:
// no opener can hold it either.
class BaseTenue {
public:
    explicit BaseTenue(const QString& chemin);
    ~BaseTenue();
    BaseTenue(const BaseTenue&) = delete;
    BaseTenue& operator=(const BaseTenue&) = delete;
    bool Tenue() const { return m_cx != nullptr; }
    void Liberer();

private:
    std::shared_ptr<detail::Connexion> m_cx;
};

// True when the path, under whatever name leads to it (a symbolic link, a second hard name),
// is a file this process's engine holds: an open base, its journal, or the work file the
// bases are attached to.
bool FichierTenu(const QString& chemin);
// Before a file is written at a path the user chose: 3045 when it is such a file.
void RefuserSiTenu(const QString& chemin);
// Removes a file the program names itself (a leftover journal, a scratch copy): 3045, and nothing
// removed, when it leads to a file this process holds. False when it stays.
bool Retirer(const QString& chemin);
// True for a name kept for the engine's own files and SQLite's (a journal, a WAL or its index, a
// super-journal, a work file, a compaction's provisional copy), under which no base is opened.
bool NomReserve(const QString& chemin);
// Before a base is opened: 3055 for such a name, before anything is read or removed.
void RefuserNomReserve(const QString& chemin);
// A base's file and the names SQLite gives its journal, WAL and shared index beside it.
QStringList Fichiers_Base(const QString& chemin);
// What compacting into cible writes or removes: cible itself, its provisional copy and that copy's journal.
QStringList Fichiers_Compactage(const QString& cible);

class DBEngine {
public:
    static DBEngine& instance();
    Workspace& Workspaces(int i = 0);
    void Idle(int action = dbFreeLocks);
    // Copies a closed base into a new file that keeps its password; refuses an existing target.
    void CompactDatabase(const QString& source, const QString& cible);
    // Before a closed base's file is renamed, replaced or copied: a journal left by a
    // killed commit is rolled back into it, a WAL-mode file goes back to a rollback
    // journal, so that the file alone holds the base. False when it cannot (the file is
    // held, is no database), leaving its journal.
    bool ResoudreJournal(const QString& chemin);
    // After an untrapped error: cancels every pending Edit/AddNew and rolls back an open transaction.
    void AnnulerEnCours();

private:
    DBEngine() = default;
    Workspace m_workspace;
};

}  // namespace dao
