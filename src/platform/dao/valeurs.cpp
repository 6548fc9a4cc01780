// Value rules of the engine: error texts, declared types, conversion of the
// program's values to a column's type, index order and SQLite storage.
#include <QDate>
#include <QDateTime>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTime>
#include <cmath>
#include <limits>

#include "dao/interne.h"

// SQLite's own (English) texts go to this log, never to the user.
Q_LOGGING_CATEGORY(lcDao, "rz.dao", QtWarningMsg)

namespace dao::detail {

namespace {

// Maps each classic error number to its French text. Any number not listed gets the generic engine
// text.
QString texteErreur(long numero) {
    switch (numero) {
    case rz::err::Depassement: return QStringLiteral("Dépassement de capacité");
    case rz::err::IncompatibiliteType: return QStringLiteral("Type incompatible");
    case rz::err::ArgumentInvalide: return QStringLiteral("Argument non valide.");
    case rz::err::TransactionsImbriquees:
        return QStringLiteral("Impossible de démarrer la transaction ; trop de transactions imbriquées.");
    case rz::err::TableExistante: return QStringLiteral("La table existe déjà.");
    case rz::err::PasDIndexCourant: return QStringLiteral("Opération incorrecte sans index en cours.");
    case rz::err::PasDEdition: return QStringLiteral("Update ou CancelUpdate sans AddNew ou Edit.");
    case rz::err::PasEnregistrementCourant: return QStringLiteral("Aucun enregistrement en cours.");
    case rz::err::Doublon:
        return QStringLiteral("Les modifications apportées à la table n'ont pas été effectuées car elles "
                              "auraient créé des doublons dans l'index ou la clé primaire.");
    case rz::err::BaseIntrouvable: return QStringLiteral("Fichier introuvable.");
    case rz::err::LectureSeule:
        return QStringLiteral("Impossible de mettre à jour. Base de données ou objet en lecture seule.");
    case rz::err::MotDePasse: return QStringLiteral("Mot de passe non valide.");
    case rz::err::PasDeTransaction:
        return QStringLiteral("Vous avez tenté de valider ou d'annuler une transaction sans l'avoir commencée.");
    case rz::err::ErreurEcriture: return QStringLiteral("Erreur de disque ou de réseau.");
    case rz::err::BaseVerrouillee: return QStringLiteral("Fichier déjà utilisé.");
    case rz::err::NomInvalide: return QStringLiteral("Nom de fichier non valide.");
    case rz::err::BaseInvalide:
        return QStringLiteral("Format de base de données non reconnu ou fichier endommagé.");
    case rz::err::TableInconnue: return QStringLiteral("Impossible de trouver la table.");
    case rz::err::SignetInvalide: return QStringLiteral("Signet non valide.");
    case rz::err::ChampTropLong:
        return QStringLiteral("Le champ est trop petit pour accepter la quantité de données que vous avez "
                              "tenté d'ajouter. Essayez d'insérer moins de données.");
    case rz::err::EnregistrementSupprime: return QStringLiteral("L'enregistrement est supprimé.");
    case rz::err::ChampDouble: return QStringLiteral("Impossible de définir le champ plus d'une fois.");
    case rz::err::DejaExistant: return QStringLiteral("La base de données existe déjà.");
    case rz::err::ChampInconnu: return QStringLiteral("Élément non trouvé dans cette collection.");
    case rz::err::IndexExistant: return QStringLiteral("L'index existe déjà.");
    case rz::err::OperationInterdite:
        return QStringLiteral("Opération non autorisée pour ce type d'objet.");
    case rz::err::BaseFermee: return QStringLiteral("Objet invalide ou n'est plus défini.");
    case rz::err::IndexInconnu: return QStringLiteral("Ce n'est pas un index de cette table.");
    default: return QStringLiteral("Erreur du moteur de base de données.");
    }
}

}  // namespace

// Always throws. A precision is appended in parentheses: ChampInconnu with "Nom" gives "Élément
// non trouvé dans cette collection. (Nom)".
void lever(long numero, const QString& precision) {
    QString texte = texteErreur(numero);
    if (!precision.isEmpty()) texte += QStringLiteral(" (") + precision + QLatin1Char(')');
    throw rz::Erreur(numero, texte);
}

// The user gets the classic number and its French text only.
void leverSqlite(sqlite3* db, int rc) {
    // Logged at debug level, with the connection's message when there is one, else the generic
    // text for the code.
    qCDebug(lcDao).nospace() << "SQLite " << rc << ": "
                             << (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // The low byte turns an extended code into its primary code: 517 has low byte 5, SQLITE_BUSY.
    // Codes not listed read as a disk or network error.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: lever(rz::err::BaseVerrouillee);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT: lever(rz::err::BaseInvalide);
    case SQLITE_CONSTRAINT: lever(rz::err::Doublon);
    case SQLITE_READONLY: lever(rz::err::LectureSeule);
    case SQLITE_CANTOPEN: lever(rz::err::BaseIntrouvable);
    default: lever(rz::err::ErreurEcriture);
    }
}

// ---- Schema -------------------------------------------------------------------

int Schema::colonne(const QString& n) const {
    // An exact lookup in parNom first, then a linear case-insensitive scan. Answers -1 when no
    // column matches.
    const auto it = parNom.constFind(n);
    if (it != parNom.constEnd()) return *it;
    for (size_t i = 0; i < colonnes.size(); ++i)
        if (colonnes[i].nom.compare(n, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

// Index names are only scanned case-insensitively, and the first match wins. Answers -1 when none
// matches.
int Schema::indexNomme(const QString& n) const {
    for (size_t i = 0; i < index.size(); ++i)
        if (index[i].nom.compare(n, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

namespace {
// Pairs each non-text field type with the SQL type name written for it; typeLu reads the same
// names back.
struct TypeSql {
    TypeChamp type;
    const char* nom;  // each carries the SQLite affinity the values need
};
constexpr TypeSql TypesSql[] = {
    {dbBoolean, "BOOLEAN"}, {dbByte, "TINYINT"},   {dbInteger, "SMALLINT"}, {dbLong, "INTEGER"},
    {dbCurrency, "CURRENCY"}, {dbSingle, "FLOAT"}, {dbDouble, "DOUBLE"},    {dbDate, "DATE"},
    {dbMemo, "LONGTEXT"},   {dbTime, "TIME"},
};
}  // namespace

// Text becomes VARCHAR with its length, so taille 50 gives "VARCHAR(50)". Memo and the fixed types
// come from the table, and a type with no entry raises ArgumentInvalide.
QString typeDeclare(const DefChamp& c) {
    if (c.type == dbText) return QStringLiteral("VARCHAR(%1)").arg(c.taille);
    for (const auto& t : TypesSql)
        if (t.type == c.type) return QString::fromLatin1(t.nom);
    lever(rz::err::ArgumentInvalide, QStringLiteral("type du champ %1").arg(c.nom));
}

// The inverse of typeDeclare. VARCHAR(n) matches after trimming and upper-casing; the other names
// are compared case-insensitively but not trimmed. Answers false for an unknown name and leaves
// type and taille untouched.
bool typeLu(const QString& declare, TypeChamp& type, int& taille) {
    static const QRegularExpression texte(QStringLiteral("^VARCHAR\\((\\d+)\\)$"));
    const auto m = texte.match(declare.trimmed().toUpper());
    if (m.hasMatch()) {
        type = dbText;
        taille = m.captured(1).toInt();
        return true;
    }
    for (const auto& t : TypesSql)
        if (declare.compare(QLatin1String(t.nom), Qt::CaseInsensitive) == 0) {
            type = t.type;
            // Fixed types take their classic byte size, not anything written in the declaration.
            taille = tailleClassique(t.type);
            return true;
        }
    return false;
}

// Byte sizes of the fixed types. Text, memo and any other type give 0.
int tailleClassique(TypeChamp type) {
    switch (type) {
    case dbBoolean:
    case dbByte: return 1;
    case dbInteger: return 2;
    case dbLong:
    case dbSingle: return 4;
    case dbCurrency:
    case dbDouble:
    case dbDate:
    case dbTime: return 8;
    default: return 0;
    }
}

// ---- Conversion ----------------------------------------------------------------

namespace {

bool estEntier(TypeChamp t) { return t == dbByte || t == dbInteger || t == dbLong; }

[[noreturn]] void incompatible(const Colonne& c) { lever(rz::err::IncompatibiliteType, c.nom); }

qint64 versEntier(const Colonne& c, const QVariant& v) {
    switch (v.typeId()) {
    // True becomes -1, the classic value of True.
    case QMetaType::Bool: return v.toBool() ? -1 : 0;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // NaN, infinities and magnitudes beyond 9e18 raise Depassement. The bound stays below the
        // qint64 maximum of about 9.22e18, so the conversion that follows is defined.
        if (!std::isfinite(d) || std::fabs(d) > 9.0e18) lever(rz::err::Depassement, c.nom);
        // Example: 2.5 gives 2 and 3.5 gives 4.
        return qint64(std::nearbyint(d));  // rounds half to even, as the classic runtime
    }
    case QMetaType::QString: {
        bool ok = false;
        const QString s = v.toString().trimmed();
        // A string is read as an integer first. Otherwise a decimal comma becomes a dot and the
        // number is rounded, so "2,5" gives 2.5, which gives 2.
        qint64 n = s.toLongLong(&ok);
        if (ok) return n;
        const double d = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok) incompatible(c);
        return versEntier(c, QVariant(d));
    }
    default: {
        bool ok = false;
        // Other types convert directly; a failed conversion raises IncompatibiliteType.
        const qint64 n = v.toLongLong(&ok);
        if (!ok) incompatible(c);
        return n;
    }
    }
}

}  // namespace

// Converts a value to its column's type without range or length checks, which valider does. An
// invalid or null value becomes Null.
QVariant normaliser(const Colonne& c, const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        if (c.type == dbBoolean) return QVariant(false);  // a Yes/No column holds no Null
        return QVariant();
    }
    switch (c.type) {
    case dbBoolean:
        // Words are matched after trimming and lower-casing. Other strings go through versEntier,
        // so "1" gives true, "0" gives false and "x" raises IncompatibiliteType.
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed().toLower();
            if (s == u"true" || s == u"vrai" || s == u"oui") return true;
            if (s == u"false" || s == u"faux" || s == u"non") return false;
        }
        return QVariant(versEntier(c, v) != 0);
    case dbByte:
    case dbInteger:
    case dbLong: {
        const qint64 n = versEntier(c, v);
        // A result that fits in int is kept as int, otherwise as qint64; valider checks the
        // column's range later.
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return int(n);
        return n;
    }
    case dbCurrency:
    case dbSingle:
    case dbDouble: {
        bool ok = false;
        double d = v.toDouble(&ok);
        if (!ok && v.typeId() == QMetaType::QString)
            d = v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok) incompatible(c);
        return d;
    }
    case dbDate: {
        if (v.typeId() == QMetaType::QDate) return v;
        if (v.typeId() == QMetaType::QDateTime) {
            const QDateTime dt = v.toDateTime();
            // A date-time at midnight is kept as a plain date; any other time is kept as a
            // date-time.
            return dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
        }
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            // Strings are tried as dd/MM/yyyy, then as an ISO date, then as an ISO date-time,
            // which goes through the QDateTime case.
            QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid()) d = QDate::fromString(s, Qt::ISODate);
            if (d.isValid()) return d;
            const QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
            if (dt.isValid()) return normaliser(c, dt);
        }
        incompatible(c);
    }
    case dbTime: {
        if (v.typeId() == QMetaType::QTime) return v;
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().time();
        if (v.typeId() == QMetaType::QString) {
            // Strings are tried as HH:mm:ss, then as HH:mm; anything else raises.
            QTime t = QTime::fromString(v.toString().trimmed(), QStringLiteral("HH:mm:ss"));
            if (!t.isValid()) t = QTime::fromString(v.toString().trimmed(), QStringLiteral("HH:mm"));
            if (t.isValid()) return t;
        }
        incompatible(c);
    }
    case dbText:
    case dbMemo:
        // Any value Qt can turn into a string is accepted, numbers included.
        if (!v.canConvert<QString>()) incompatible(c);
        return v.toString();
    }
    // Reached only for a type outside the switch.
    incompatible(c);
}

QVariant valider(const Colonne& c, const QVariant& v) {
    // Null passes every check.
    if (v.isNull()) return v;
    if (estEntier(c.type)) {
        const qint64 n = v.toLongLong();
        // Byte allows 0 to 255, Integer -32768 to 32767 and Long the int range. Writing 300 to a
        // Byte field named N raises Depassement with "N = 300".
        const qint64 bas = c.type == dbByte ? 0 : c.type == dbInteger ? -32768 : std::numeric_limits<int>::min();
        const qint64 haut = c.type == dbByte ? 255 : c.type == dbInteger ? 32767 : std::numeric_limits<int>::max();
        if (n < bas || n > haut) lever(rz::err::Depassement, QStringLiteral("%1 = %2").arg(c.nom).arg(n));
        return int(n);
    }
    // Single only bounds the magnitude at the float maximum; precision is not reduced.
    if (c.type == dbSingle && std::fabs(v.toDouble()) > double(std::numeric_limits<float>::max()))
        lever(rz::err::Depassement, c.nom);
    // Length is counted in UTF-16 units against the declared taille.
    if (c.type == dbText && v.toString().size() > c.taille)
        lever(rz::err::ChampTropLong, QStringLiteral("%1, %2 caractères au plus").arg(c.nom).arg(c.taille));
    return v;
}

// ---- Order ---------------------------------------------------------------------

namespace {
// Stored values are already of their column's type: read them without QVariant's converters.
inline qint64 entier(const QVariant& v) {
    switch (v.typeId()) {
    // Reads the stored int, qint64 or bool directly; other types fall back to toLongLong.
    case QMetaType::Int: return *static_cast<const int*>(v.constData());
    case QMetaType::LongLong: return *static_cast<const qint64*>(v.constData());
    case QMetaType::Bool: return *static_cast<const bool*>(v.constData()) ? 1 : 0;
    default: return v.toLongLong();
    }
}
}  // namespace

// Null is the invalid QVariant (normaliser and lire never give another).
int comparer(TypeChamp type, const QVariant& a, const QVariant& b) {
    const bool na = !a.isValid(), nb = !b.isValid();
    // Null sorts before every value, and two Nulls are equal.
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    switch (type) {
    case dbBoolean:
    case dbByte:
    case dbInteger:
    case dbLong: {
        const qint64 x = entier(a), y = entier(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case dbCurrency:
    case dbSingle:
    case dbDouble: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case dbDate: {
        // Both sides are compared as date-times, so a plain date counts as its midnight.
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case dbTime: {
        const QTime x = a.toTime(), y = b.toTime();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case dbText:
    case dbMemo: {
        // When both sides are already strings they are compared in place, case-insensitively;
        // otherwise they are converted first.
        if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
            return QString::compare(*static_cast<const QString*>(a.constData()),
                                    *static_cast<const QString*>(b.constData()), Qt::CaseInsensitive);
        return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
    }
    }
    // Reached only for a type outside the switch; such values compare equal.
    return 0;
}

// ---- Storage -------------------------------------------------------------------

void lier(sqlite3_stmt* st, int pos, TypeChamp type, const QVariant& v) {
    // Null binds SQL NULL whatever the column type.
    if (v.isNull()) {
        sqlite3_bind_null(st, pos);
        return;
    }
    switch (type) {
    // Booleans are stored as 1 or 0.
    case dbBoolean: sqlite3_bind_int(st, pos, v.toBool() ? 1 : 0); return;
    case dbByte:
    case dbInteger:
    case dbLong: sqlite3_bind_int64(st, pos, v.toLongLong()); return;
    case dbCurrency:
    case dbSingle:
    case dbDouble: sqlite3_bind_double(st, pos, v.toDouble()); return;
    case dbDate: {
        // A value holding a date-time is written with its time and read back by lire as a
        // date-time; a plain date is written as yyyy-MM-dd.
        const QString s = v.typeId() == QMetaType::QDateTime
                              ? v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                              : v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        const QByteArray u = s.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, since u is destroyed on return.
        sqlite3_bind_text(st, pos, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        return;
    }
    case dbTime: {
        const QByteArray u = v.toTime().toString(QStringLiteral("HH:mm:ss")).toUtf8();
        sqlite3_bind_text(st, pos, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        return;
    }
    case dbText:
    case dbMemo: {
        const QString s = v.toString();
        // The length is in bytes: two per UTF-16 unit.
        sqlite3_bind_text16(st, pos, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
        return;
    }
    }
}

namespace {

// Digits at p[0..n), or -1.
inline int nombre(const char* p, int n) {
    // Decimal value of exactly n digits, e.g. "0815" gives 815. Any non-digit gives -1.
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// The forms the engine writes, read without a format string: "yyyy-MM-dd",
// "yyyy-MM-ddTHH:mm:ss" and "HH:mm:ss". Anything else gives nothing here.
std::optional<QDate> dateEcrite(const char* u, int n) {
    // Needs at least 10 characters with dashes at 4 and 7; only the first 10 are read.
    if (n < 10 || u[4] != '-' || u[7] != '-') return std::nullopt;
    const QDate d(nombre(u, 4), nombre(u + 5, 2), nombre(u + 8, 2));
    // A bad month or day (-1) already makes the date invalid, but a year of -1 can still form a
    // valid QDate, so the year is checked on its own.
    if (!d.isValid() || nombre(u, 4) < 0) return std::nullopt;
    return d;
}
std::optional<QTime> heureEcrite(const char* u, int n) {
    // Needs exactly 8 characters with colons at 2 and 5; each part must be digits and form a valid
    // time.
    if (n != 8 || u[2] != ':' || u[5] != ':') return std::nullopt;
    const int h = nombre(u, 2), m = nombre(u + 3, 2), s = nombre(u + 6, 2);
    if (h < 0 || m < 0 || s < 0 || !QTime::isValid(h, m, s)) return std::nullopt;
    return QTime(h, m, s);
}

}  // namespace

QVariant lire(sqlite3_stmt* st, int col, TypeChamp type) {
    // SQL NULL becomes the invalid QVariant, the Null that comparer expects.
    if (sqlite3_column_type(st, col) == SQLITE_NULL) return QVariant();
    switch (type) {
    case dbBoolean: return QVariant(sqlite3_column_int64(st, col) != 0);
    case dbByte:
    case dbInteger:
    // Integers are read as 64 bits and then narrowed to int.
    case dbLong: return QVariant(int(sqlite3_column_int64(st, col)));
    case dbCurrency:
    case dbSingle:
    case dbDouble: return QVariant(sqlite3_column_double(st, col));
    default: break;
    }
    // Only dates, times, text and memo reach this point.
    const auto* u = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    const int n = sqlite3_column_bytes(st, col);
    if (type == dbDate) {
        // Fast path: 10 characters read as a date; 19 characters with a T at 10 read as a
        // date-time.
        if (n == 10)
            if (const auto d = dateEcrite(u, n)) return *d;
        if (n == 19 && u[10] == 'T')
            if (const auto d = dateEcrite(u, 10))
                if (const auto h = heureEcrite(u + 11, 8)) return QDateTime(*d, *h);
    } else if (type == dbTime) {
        if (const auto h = heureEcrite(u, n)) return *h;
    }
    const QString s = n ? QString::fromUtf8(u, n) : QStringLiteral("");  // "" is not Null
    // When the fast path fails, the text is parsed with a format string: longer than 10 characters
    // as a date-time, otherwise as a date. Text that does not parse gives an invalid value.
    if (type == dbDate) {
        if (s.size() > 10) return QDateTime::fromString(s, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        return QDate::fromString(s, QStringLiteral("yyyy-MM-dd"));
    }
    if (type == dbTime) return QTime::fromString(s, QStringLiteral("HH:mm:ss"));
    // Text and memo come back as QString.
    return s;
}

}  // namespace dao::detail
