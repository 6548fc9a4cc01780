// An open base: its tables, their creation and their table-type recordsets.
#include <QSet>

#include "dao/interne.h"

namespace dao {

using detail::guillemets;

namespace {

// Returns the base's connection. It raises the closed-base error when there is no Impl, no
// connection, or the connection is already closed. TableNames, CreateTable and OpenRecordset all
// go through it.
detail::Connexion& ouverte(const std::unique_ptr<Database::Impl>& d) {
    if (!d || !d->cx || !d->cx->ouverte) detail::lever(rz::err::BaseFermee);
    return *d->cx;
}

// Refuses a definition that the engine could not keep as given.
void controler(const detail::Connexion& cx, const DefTable& def) {
    if (def.nom.trimmed().isEmpty() || def.champs.empty()) detail::lever(rz::err::ArgumentInvalide, def.nom);
    // The engine's private meta table and any name starting with "sqlite_" (in any case) are
    // refused as existing tables. This keeps them from ever reaching CREATE TABLE.
    if (cx.table(def.nom) >= 0 || def.nom.compare(QLatin1String(detail::TableMeta), Qt::CaseInsensitive) == 0 ||
        def.nom.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive))
        detail::lever(rz::err::TableExistante, def.nom);
    QSet<QString> champs;
    for (const DefChamp& c : def.champs) {
        if (c.nom.trimmed().isEmpty()) detail::lever(rz::err::ArgumentInvalide, def.nom);
        // Field names collide without regard to case. For example, "Nom" followed by "NOM" raises
        // the duplicate-field error.
        if (champs.contains(c.nom.toLower())) detail::lever(rz::err::ChampDouble, c.nom);
        champs.insert(c.nom.toLower());
        if (c.type == dbText && (c.taille < 1 || c.taille > 255))
            detail::lever(rz::err::ArgumentInvalide, QStringLiteral("taille du champ %1").arg(c.nom));
        detail::typeDeclare(c);  // refuses an unknown type
    }
    QSet<QString> index;
    // Index names are checked against the indexes of every table of the base, not only this one's,
    // and against table names too.
    for (const auto& s : cx.schemas)
        for (const auto& ix : s.index) index.insert(ix.nom.toLower());
    for (const DefIndex& ix : def.index) {
        if (ix.nom.trimmed().isEmpty() || ix.colonnes.isEmpty()) detail::lever(rz::err::ArgumentInvalide, ix.nom);
        if (index.contains(ix.nom.toLower()) || cx.table(ix.nom) >= 0) detail::lever(rz::err::IndexExistant, ix.nom);
        index.insert(ix.nom.toLower());
        // Every index column must name a field of this definition. CreateTable's find_if relies on
        // this, since it dereferences its result without a check.
        for (const QString& col : ix.colonnes)
            if (!champs.contains(col.toLower())) detail::lever(rz::err::ChampInconnu, col);
    }
}

}  // namespace

Database::Database(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
// Destroying a Database closes its connection.
Database::~Database() { Close(); }

QString Database::Name() const { return d->cx->chemin; }

bool Database::IsOpen() const { return d && d->cx && d->cx->ouverte; }

void Database::Close() {
    if (d && d->cx) d->cx->fermer();
}

QStringList Database::TableNames() const {
    QStringList noms;
    for (const auto& s : ouverte(d).schemas) noms << s.nom;
    return noms;
}

void Database::CreateTable(const DefTable& def) {
    detail::Connexion& cx = ouverte(d);
    // A read-only base is refused before the definition is examined.
    if (cx.lectureSeule) detail::lever(rz::err::LectureSeule);
    controler(cx, def);
    QStringList colonnes;
    for (const DefChamp& c : def.champs) colonnes << guillemets(c.nom) + QLatin1Char(' ') + detail::typeDeclare(c);
    QStringList sql{QStringLiteral("CREATE TABLE %1 (%2)").arg(cx.nomSql(def.nom), colonnes.join(QStringLiteral(", ")))};
    for (const DefIndex& ix : def.index) {
        QStringList cols;
        for (const QString& nom : ix.colonnes) {
            const auto it = std::find_if(def.champs.begin(), def.champs.end(),
                                         [&](const DefChamp& c) { return c.nom.compare(nom, Qt::CaseInsensitive) == 0; });
            // Text and memo columns of an index get NOCASE collation, which matches the
            // case-insensitive text order of comparer.
            const bool texte = it->type == dbText || it->type == dbMemo;
            cols << guillemets(it->nom) + (texte ? QStringLiteral(" COLLATE NOCASE") : QString());
        }
        sql << QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                   .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(), cx.nomSql(ix.nom), guillemets(def.nom),
                        cols.join(QStringLiteral(", ")));
    }
    // All or nothing, inside an open transaction too.
    cx.executer("SAVEPOINT creation_table");
    try {
        for (const QString& s : sql) cx.executer(s.toUtf8().constData());
        cx.executer("RELEASE creation_table");
    } catch (...) {
        // The savepoint is undone with a bare sqlite3_exec whose result is ignored, so the error
        // that is rethrown is the one that stopped the creation.
        sqlite3_exec(cx.db, "ROLLBACK TO creation_table; RELEASE creation_table", nullptr, nullptr, nullptr);
        throw;
    }
    // Rereading the schema lets table() and TableNames see the new table at once.
    cx.lireSchema();
}

std::shared_ptr<Recordset> Database::OpenRecordset(const QString& table, int type) {
    detail::Connexion& cx = ouverte(d);
    if (type != dbOpenTable) detail::lever(rz::err::OperationInterdite, table);
    const int t = cx.table(table);
    if (t < 0) detail::lever(rz::err::TableInconnue, table);
    // One TableCache per table serves every recordset of the base. It is built at the first
    // OpenRecordset of that table.
    auto& cache = cx.caches[t];
    if (!cache) {
        try {
            cache = std::make_shared<detail::TableCache>(&cx, cx.schemas[size_t(t)]);
        } catch (...) {
            // operator[] inserted an empty slot. Erasing it keeps no null cache in the map after a
            // failed build.
            cx.caches.erase(t);
            throw;
        }
    }
    auto impl = std::make_unique<Recordset::Impl>();
    impl->cx = d->cx;
    impl->t = cache;
    // A new recordset starts on the first row not deleted in insertion order. For example, if
    // positions 0 and 1 hold marked deleted rows, vivantApres(0, 0) gives 2. On an empty table the
    // state stays Bof.
    if (cache->nombre() > 0) {
        impl->etat = Recordset::Impl::Courant;
        impl->courante = cache->ordre(0)[cache->vivantApres(0, 0)];
    }
    // The connection keeps the address of each recordset opened on it.
    cx.recordsets.insert(impl.get());
    return std::make_shared<Recordset>(std::move(impl));
}

}  // namespace dao
