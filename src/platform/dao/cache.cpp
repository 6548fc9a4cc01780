// The rows of one table held in memory with one sorted order per index, so
// that seeks and moves never go back to SQLite; writes go to SQLite first.
#include <algorithm>

#include "dao/interne.h"

namespace dao::detail {

// Quotes a name as an SQL identifier, doubling any double quote inside it, so that a"b becomes
// "a""b".
QString guillemets(const QString& nom) {
    return QLatin1Char('"') + QString(nom).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

namespace {

// Resets a statement and clears its bindings when the scope ends, even when lier or sqlite3_step
// throws, so that the kept statement can be bound afresh at its next use.
struct Instruction {
    sqlite3_stmt* st;
    ~Instruction() { sqlite3_reset(st); sqlite3_clear_bindings(st); }
};

}  // namespace

// Order 0 holds the rows by rowid, and order o > 0 holds them by index o - 1, hence one more order
// than indexes; recharger fills them all.
TableCache::TableCache(Connexion* cx, Schema schema) : m_cx(cx), m_schema(std::move(schema)) {
    m_ordres.resize(m_schema.index.size() + 1);
    recharger();
}

TableCache::~TableCache() { finaliser(); }

// Statements are prepared lazily, so each pointer goes back to null and the map is emptied, to let
// preparer prepare them again if the cache is used after this.
void TableCache::finaliser() {
    for (sqlite3_stmt** st : {&m_insert, &m_delete}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    for (auto& [masque, st] : m_updates) sqlite3_finalize(st);
    m_updates.clear();
}

// Prepares only on first use and keeps the statement in the caller's pointer; a failed prepare
// throws through leverSqlite.
sqlite3_stmt* TableCache::preparer(sqlite3_stmt*& st, const QString& sql) {
    if (!st) {
        const QByteArray u = sql.toUtf8();
        const int rc = sqlite3_prepare_v3(m_cx->db, u.constData(), int(u.size()), SQLITE_PREPARE_PERSISTENT, &st,
                                          nullptr);
        if (rc != SQLITE_OK) leverSqlite(m_cx->db, rc);
    }
    return st;
}

// Order 0 compares by rowid alone, so a binary search finds the row; a deleted or absent row gives
// null.
LigneP TableCache::parRowid(qint64 rowid) const {
    const auto& ord = m_ordres[0];
    const auto it =
        std::lower_bound(ord.begin(), ord.end(), rowid, [](const LigneP& l, qint64 r) { return l->rowid < r; });
    return it != ord.end() && (*it)->rowid == rowid && !(*it)->supprimee ? *it : nullptr;
}

// The rowid breaks every tie, so no two rows compare equal in any order and each row has exactly
// one position.
int TableCache::compareLignes(int o, const Ligne& a, const Ligne& b) const {
    if (o > 0)
        for (int c : m_schema.index[o - 1].colonnes)
            if (const int r = comparer(m_schema.colonnes[c].type, a.v[c], b.v[c])) return r;
    return a.rowid < b.rowid ? -1 : a.rowid > b.rowid ? 1 : 0;  // ties in insertion order
}

// Compares only the first cles.size() columns of the index, so a shorter key matches every row
// that begins with it; cles must not be longer than the index.
int TableCache::compareCles(int o, const Ligne& a, const std::vector<QVariant>& cles) const {
    const auto& cols = m_schema.index[o - 1].colonnes;
    for (size_t i = 0; i < cles.size(); ++i)
        if (const int r = comparer(m_schema.colonnes[cols[i]].type, a.v[cols[i]], cles[i])) return r;
    return 0;
}

// Because no two rows tie, this is the row's own place when it is in the order, and otherwise the
// place where it would be inserted.
size_t TableCache::position(int o, const Ligne& l) const {
    const auto& ord = m_ordres[o];
    const auto it = std::lower_bound(ord.begin(), ord.end(), l,
                                     [&](const LigneP& x, const Ligne& y) { return compareLignes(o, *x, y) < 0; });
    return size_t(it - ord.begin());
}

// Returns ord.size() when no live row follows.
size_t TableCache::vivantApres(int o, size_t p) const {
    const auto& ord = m_ordres[size_t(o)];
    while (p < ord.size() && ord[p]->supprimee) ++p;
    return p;
}

// Returns -1 when no live row precedes.
ptrdiff_t TableCache::vivantAvant(int o, ptrdiff_t p) const {
    const auto& ord = m_ordres[size_t(o)];
    while (p >= 0 && ord[size_t(p)]->supprimee) --p;
    return p;
}

// Erasing the flagged rows shifts the positions in every order, so the version changes with them.
void TableCache::ranger() {
    for (auto& ord : m_ordres) std::erase_if(ord, [](const LigneP& l) { return l->supprimee; });
    m_supprimees = 0;
    ++m_version;
}

// Each order is sorted, so the row goes in at its lower_bound place in every one.
void TableCache::placer(const LigneP& l) {
    for (int o = 0; o < int(m_ordres.size()); ++o) m_ordres[o].insert(m_ordres[o].begin() + qsizetype(position(o, *l)), l);
}

bool TableCache::cleChangee(size_t i, std::span<const QVariant> anciennes, std::span<const QVariant> valeurs) const {
    for (int c : m_schema.index[i].colonnes)
        if (comparer(m_schema.colonnes[size_t(c)].type, anciennes[size_t(c)], valeurs[size_t(c)]) != 0) return true;
    return false;
}

// A rowid of -1 (insertion) matches no row; for a change, the row's own rowid skips the row itself
// and the old values skip the indexes whose key stays the same.
void TableCache::controlerUnicite(const std::vector<QVariant>& valeurs, qint64 rowid,
                                  std::span<const QVariant> anciennes) const {
    Ligne essai{rowid, valeurs, false};
    for (size_t i = 0; i < m_schema.index.size(); ++i) {
        const Index& ix = m_schema.index[i];
        // A row keeps its place in an index whose key it keeps: it collides with no other there.
        if (!ix.unique || (!anciennes.empty() && !cleChangee(i, anciennes, valeurs))) continue;
        std::vector<QVariant> cles;
        bool nul = false;
        for (int c : ix.colonnes) {
            cles.push_back(valeurs[c]);
            nul = nul || valeurs[c].isNull();
        }
        if (nul) continue;  // Nulls never collide
        // Order o is index i shifted by one, since order 0 is the rowid order.
        const int o = int(i) + 1;
        const auto& ord = m_ordres[o];
        // Walks every row whose key equals the new one; a deleted row or the row itself does not
        // count, and any other throws Doublon with the index name.
        auto it = std::lower_bound(ord.begin(), ord.end(), cles, [&](const LigneP& x, const std::vector<QVariant>& k) {
            return compareCles(o, *x, k) < 0;
        });
        for (; it != ord.end() && compareCles(o, **it, cles) == 0; ++it)
            if (!(*it)->supprimee && (*it)->rowid != rowid) lever(rz::err::Doublon, ix.nom);
    }
}

// Uniqueness is checked before anything reaches SQLite; values must come in the schema's column
// order, since the statement lists every column in that order.
qint64 TableCache::inserer(const std::vector<QVariant>& valeurs) {
    if (m_cx->lectureSeule) lever(rz::err::LectureSeule);
    controlerUnicite(valeurs, -1);
    if (!m_insert) {
        QStringList noms, marques;
        for (const auto& c : m_schema.colonnes) {
            noms << guillemets(c.nom);
            marques << QStringLiteral("?");
        }
        preparer(m_insert, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(m_cx->nomSql(m_schema.nom), noms.join(u','), marques.join(u',')));
    }
    Instruction ins{m_insert};
    for (size_t i = 0; i < valeurs.size(); ++i) lier(m_insert, int(i) + 1, m_schema.colonnes[i].type, valeurs[i]);
    const int rc = sqlite3_step(m_insert);
    if (rc != SQLITE_DONE) leverSqlite(m_cx->db, rc);
    // The cached row takes the rowid that SQLite gave the insert.
    auto l = std::make_shared<Ligne>(Ligne{sqlite3_last_insert_rowid(m_cx->db), valeurs, false});
    // SQLite gives the rowid of a deleted last row again: its old place must go first.
    if (m_supprimees > 0) {
        const size_t p = position(0, *l);
        // For example, with rows 1 to 5 and row 5 deleted but still flagged, the insert gets 5
        // again; position finds the old 5 there, and ranger drops it so that order 0 never holds
        // one rowid twice.
        if (p < m_ordres[0].size() && m_ordres[0][p]->rowid == l->rowid) ranger();
    }
    ++m_vivantes;
    placer(l);
    ++m_version;
    // sale stays set while the cache holds writes made inside a transaction; only recharger clears
    // it.
    sale = sale || m_cx->enTransaction;
    return l->rowid;
}

namespace {
// Same stored value, exactly (texts with their case): nothing to write for it.
bool identiques(const QVariant& a, const QVariant& b) {
    // Comparing the type too means an integer 1 and a double 1.0 count as different, so the column
    // is written.
    if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
    return a.typeId() == b.typeId() && a == b;
}
}  // namespace

// For example, with three columns where only the second changes, masque is 0b010, and the
// statement UPDATE t SET "col1"=? WHERE rowid=? is kept in m_updates under 2 for the next change
// of that kind.
void TableCache::modifier(const LigneP& l, const std::vector<QVariant>& valeurs) {
    if (m_cx->lectureSeule) lever(rz::err::LectureSeule);
    controlerUnicite(valeurs, l->rowid, l->v);
    // Only the columns that change are written, so SQLite leaves alone the indexes
    // of the others; past 64 columns every column is written.
    const size_t n = valeurs.size();
    quint64 masque = 0;
    for (size_t i = 0; i < n; ++i)
        if (n > 64 || !identiques(l->v[i], valeurs[i])) masque |= n > 64 ? ~quint64(0) : quint64(1) << i;
    // Nothing differs: no write, and the version stays the same.
    if (masque == 0) return;
    sqlite3_stmt*& st = m_updates[masque];
    if (!st) {
        QStringList affect;
        for (size_t i = 0; i < n; ++i)
            if (masque & (quint64(1) << (i % 64))) affect << guillemets(m_schema.colonnes[i].nom) + QStringLiteral("=?");
        preparer(st, QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(m_cx->nomSql(m_schema.nom), affect.join(u',')));
    }
    Instruction ins{st};
    int pos = 0;
    for (size_t i = 0; i < n; ++i)
        if (masque & (quint64(1) << (i % 64))) lier(st, ++pos, m_schema.colonnes[i].type, valeurs[i]);
    // The rowid takes the parameter after the last column bound.
    sqlite3_bind_int64(st, pos + 1, l->rowid);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) leverSqlite(m_cx->db, rc);
    // The row moves only in the orders whose key changed, from its place under the old values.
    std::vector<std::pair<int, size_t>> avant;
    for (int o = 1; o < int(m_ordres.size()); ++o)
        if (cleChangee(size_t(o - 1), l->v, valeurs)) avant.emplace_back(o, position(o, *l));
    l->v = valeurs;
    for (const auto& [o, p] : avant) deplacer(o, l, p);
    ++m_version;
    sale = sale || m_cx->enTransaction;
}

// Moves a row whose key changed from position p to its new place, shifting only
// the rows between the two places.
void TableCache::deplacer(int o, const LigneP& l, size_t p) {
    // An already known place lets a changed key move the row by one rotation. For example, in
    // [A,B,C,D] with D at 3 and a new key that falls before B, lower_bound gives 1, and
    // rotate(1,3,4) gives [A,D,B,C].
    auto& ord = m_ordres[size_t(o)];
    if (p >= ord.size() || ord[p] != l) {  // not where its old key said: place it afresh
        ord.erase(std::remove(ord.begin(), ord.end(), l), ord.end());
        ord.insert(ord.begin() + qsizetype(position(o, *l)), l);
        return;
    }
    const auto avant = [&](const LigneP& x, const Ligne& y) { return compareLignes(o, *x, y) < 0; };
    const auto debut = ord.begin(), ici = ord.begin() + qsizetype(p);
    // A greater predecessor moves the row left, and a smaller successor moves it right; with
    // neither, it stays where it is.
    if (p > 0 && compareLignes(o, **(ici - 1), *l) > 0) {
        std::rotate(std::lower_bound(debut, ici, *l, avant), ici, ici + 1);
    } else if (p + 1 < ord.size() && compareLignes(o, **(ici + 1), *l) < 0) {
        std::rotate(ici, ici + 1, std::lower_bound(ici + 1, ord.end(), *l, avant));
    }
}

// No uniqueness check is needed, since removing a row cannot make two keys equal.
void TableCache::supprimer(const LigneP& l) {
    if (m_cx->lectureSeule) lever(rz::err::LectureSeule);
    preparer(m_delete, QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(m_cx->nomSql(m_schema.nom)));
    Instruction ins{m_delete};
    sqlite3_bind_int64(m_delete, 1, l->rowid);
    const int rc = sqlite3_step(m_delete);
    if (rc != SQLITE_DONE) leverSqlite(m_cx->db, rc);
    --m_vivantes;
    // The row stays in every order, flagged, and m_vivantes alone counts the live rows.
    l->supprimee = true;  // recordsets on it keep its place for MoveNext/MovePrevious
    // Tidied up once the deleted rows would make the moves step over too many.
    if (++m_supprimees > 64 + m_ordres[0].size() / 32) ranger();
    sale = sale || m_cx->enTransaction;
}

// Merges the rows read, in rowid order, with the old order 0, which is in rowid order too: a row
// read again keeps its shared pointer with fresh values, a new one is made, and an old live row
// not read is flagged as deleted.
void TableCache::recharger() {
    QStringList noms;
    for (const auto& c : m_schema.colonnes) noms << guillemets(c.nom);
    const QByteArray sql = QStringLiteral("SELECT rowid,%1 FROM %2 ORDER BY rowid")
                               .arg(noms.join(u','), m_cx->nomSql(m_schema.nom))
                               .toUtf8();
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(m_cx->db, sql.constData(), int(sql.size()), &st, nullptr);
    if (rc != SQLITE_OK) leverSqlite(m_cx->db, rc);
    // Stays valid until order 0 is replaced at the end.
    const std::vector<LigneP>& anciennes = m_ordres[0];  // rowid order, as the reading
    size_t a = 0;
    std::vector<Ligne*> disparues;
    std::vector<LigneP> enOrdre;
    std::vector<qint64> rowids;
    enOrdre.reserve(anciennes.size());
    rowids.reserve(anciennes.size());
    const size_t n = m_schema.colonnes.size();
    std::vector<TypeChamp> types(n);
    for (size_t i = 0; i < n; ++i) types[i] = m_schema.colonnes[i].type;
    // Rows made during this reload, and their values, are allocated from one new reserve.
    const AllocateurReserve<Ligne> allocateur(std::make_shared<Reserve>());
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const qint64 rowid = sqlite3_column_int64(st, 0);
        // Old rows with a smaller rowid than the one just read were not read again, so they have
        // vanished from the base.
        for (; a < anciennes.size() && anciennes[a]->rowid < rowid; ++a)
            if (!anciennes[a]->supprimee) disparues.push_back(anciennes[a].get());
        // Rows already known keep their identity, so recordsets standing on them stay there.
        LigneP l;
        if (a < anciennes.size() && anciennes[a]->rowid == rowid) {
            if (!anciennes[a]->supprimee) l = anciennes[a];
            ++a;
        }
        if (l) {
            l->v.resize(n);
            for (size_t i = 0; i < n; ++i) l->v[i] = lire(st, int(i) + 1, types[i]);
        } else {
            Valeurs v(&allocateur.r->memoire);
            v.reserve(n);
            for (size_t i = 0; i < n; ++i) v.push_back(lire(st, int(i) + 1, types[i]));
            l = std::allocate_shared<Ligne>(allocateur, Ligne{rowid, std::move(v), false});
        }
        l->supprimee = false;
        rowids.push_back(rowid);
        enOrdre.push_back(std::move(l));
    }
    sqlite3_finalize(st);
    // A failed read throws here, before any order is replaced.
    if (rc != SQLITE_DONE) leverSqlite(m_cx->db, rc);
    // Old rows past the last rowid read have vanished too.
    for (; a < anciennes.size(); ++a)
        if (!anciennes[a]->supprimee) disparues.push_back(anciennes[a].get());
    for (Ligne* l : disparues) l->supprimee = true;
    m_vivantes = long(enOrdre.size());
    // The index orders are built from enOrdre before it is moved into order 0.
    for (int o = 1; o < int(m_ordres.size()); ++o) m_ordres[size_t(o)] = ordreDeLIndex(o, enOrdre, rowids);
    m_ordres[0] = std::move(enOrdre);
    m_supprimees = 0;
    ++m_version;
    sale = false;
}

// The rows in an index's order as SQLite's own index gives it, checked against the
// engine's order (texts compare there without regard to case, accents included);
// sorted here only where the two differ.
std::vector<LigneP> TableCache::ordreDeLIndex(int o, const std::vector<LigneP>& enOrdre,
                                              const std::vector<qint64>& rowids) const {
    std::vector<LigneP> ord;
    ord.reserve(enOrdre.size());
    // A small table sorts faster here than SQLite prepares the statement.
    if (enOrdre.size() > 256) ordreDeSqlite(o, enOrdre, rowids, ord);
    // SQLite's order is used only if it gave every row; an empty table passes with an empty order.
    bool trie = ord.size() == enOrdre.size();
    // Each pair must be strictly increasing under compareLignes, which the rowid tiebreak makes
    // possible.
    for (size_t i = 1; trie && i < ord.size(); ++i) trie = compareLignes(o, *ord[i - 1], *ord[i]) < 0;
    if (!trie) {
        ord = enOrdre;
        std::stable_sort(ord.begin(), ord.end(), [&](const LigneP& a, const LigneP& b) { return compareLignes(o, *a, *b) < 0; });
    }
    return ord;
}

// Asks SQLite for the rowids in index order, with texts compared without case. Each rowid is found
// by binary search in rowids, which is ascending from the rowid-ordered reading. A rowid missing
// from the reading stops the loop, and a failed prepare adds nothing; either way ord stays short
// and the caller sorts instead.
void TableCache::ordreDeSqlite(int o, const std::vector<LigneP>& enOrdre, const std::vector<qint64>& rowids,
                               std::vector<LigneP>& ord) const {
    QStringList cles;
    for (int c : m_schema.index[size_t(o - 1)].colonnes) {
        const auto& col = m_schema.colonnes[size_t(c)];
        cles << guillemets(col.nom) + (col.type == dbText || col.type == dbMemo ? QStringLiteral(" COLLATE NOCASE") : QString());
    }
    const QByteArray sql = QStringLiteral("SELECT rowid FROM %1 ORDER BY %2, rowid")
                               .arg(m_cx->nomSql(m_schema.nom), cles.join(u','))
                               .toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_cx->db, sql.constData(), int(sql.size()), &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            const qint64 rowid = sqlite3_column_int64(st, 0);
            const auto it = std::lower_bound(rowids.begin(), rowids.end(), rowid);
            if (it == rowids.end() || *it != rowid) break;
            ord.push_back(enOrdre[size_t(it - rowids.begin())]);
        }
    }
    // Finalizing a null statement is a harmless no-op in SQLite, so this also covers a failed
    // prepare.
    sqlite3_finalize(st);
}

}  // namespace dao::detail
