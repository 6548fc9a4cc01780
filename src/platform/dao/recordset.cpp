// Table-type recordset: current index, current record, moves, seeks and the
// edit buffer, with the classic current-record rules.
#include <algorithm>

#include "dao/interne.h"

namespace dao {

using detail::lever;
using Etat = Recordset::Impl::Etat;

// ---- Impl ---------------------------------------------------------------------

void Recordset::Impl::verifierOuvert() const {
    // Every public operation checks this first: the recordset, its connection and the connection's
    // open flag must all hold, else BaseFermee is raised.
    if (!ouvert || !cx || !cx->ouverte) lever(rz::err::BaseFermee);
}

// Returns the place of the current record in the active order. It looks the place up again only
// when the table's version differs from the one cached with pos. setIndex and setBookmark reset
// versionPos to 0 to have it found again. courante must be set, since it is dereferenced.
size_t Recordset::Impl::positionCourante() {
    if (versionPos != t->version()) {
        pos = t->position(ordre, *courante);
        versionPos = t->version();
    }
    return pos;
}

// Column number for a name. Immutable (literal) texts are cached by address and length; mutable
// texts always go to the schema lookup.
int Recordset::Impl::colonne(const QString& nom) {
    // Only static data (QStringLiteral) keeps its address for one text.
    if (nom.data_ptr().isMutable()) return t->schema().colonne(nom);
    // The slot is the address shifted right by 4, modulo the number of slots: address 0x1040 with
    // 8 slots gives 0x104 % 8 = 4.
    Memo& m = memo[(quintptr(nom.constData()) >> 4) % memo.size()];
    // A hit needs both the same pointer and the same size. Two texts that land in one slot just
    // overwrite each other.
    if (m.p == nom.constData() && m.n == nom.size()) return m.col;
    const int col = t->schema().colonne(nom);
    // Only found columns are cached, so an unknown name is looked up in the schema on every call.
    if (col >= 0) m = Memo{nom.constData(), nom.size(), col};
    return col;
}

// The edit buffer is dropped first. Then the row and the table are released, and the recordset is
// taken out of its connection's set.
void Recordset::Impl::fermer() {
    annulerEdition();
    ouvert = false;
    courante.reset();
    t.reset();
    if (cx) cx->recordsets.erase(this);
}

namespace {

// Makes entry p of the active order current and caches its place with the table's version, so
// positionCourante needs no lookup until the table changes. p must be within the order.
void placer(Recordset::Impl& d, size_t p) {
    d.courante = d.t->ordre(d.ordre)[p];
    d.pos = p;
    d.versionPos = d.t->version();
    d.etat = Etat::Courant;
}

// MoveFirst / MoveLast: an empty table leaves both BOF and EOF true.
void allerAuBout(Recordset::Impl& d, bool dernier) {
    d.verifierOuvert();
    d.annulerEdition();
    // The current record is reset and the state set to Eof; Bof() then also answers true through
    // its Eof-on-empty-table case.
    if (d.t->nombre() == 0) {
        d.etat = Etat::Eof;
        d.courante.reset();
        return;
    }
    // n counts every entry of the order, deleted rows still in place included, which is why the
    // live neighbours are searched for.
    const size_t n = d.t->ordre(d.ordre).size();
    // MoveLast takes the first live entry going back from the last one; MoveFirst takes the first
    // live entry from 0 onward.
    placer(d, dernier ? size_t(d.t->vivantAvant(d.ordre, ptrdiff_t(n) - 1)) : d.t->vivantApres(d.ordre, 0));
}

}  // namespace

// ---- Recordset ------------------------------------------------------------------

Recordset::Recordset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Recordset::~Recordset() { Close(); }

void Recordset::Close() {
    // Does nothing when the recordset is already closed or holds no Impl, so the destructor can
    // call it after an explicit Close.
    if (d && d->ouvert) d->fermer();
}
// Unlike the other members, this only answers and never raises.
bool Recordset::IsOpen() const { return d->ouvert && d->cx && d->cx->ouverte; }

QString Recordset::Name() const {
    d->verifierOuvert();
    return d->t->schema().nom;
}

QString Recordset::Index() const {
    d->verifierOuvert();
    // Order 0 is the table without an index and gives an empty name. Order k is schema index k-1.
    return d->ordre ? d->t->schema().index[size_t(d->ordre - 1)].nom : QString();
}

void Recordset::setIndex(const QString& nomIndex) {
    d->verifierOuvert();
    // An empty name selects order 0. Other names are matched case-insensitively, and an unknown
    // name raises IndexInconnu with that name.
    if (nomIndex.isEmpty()) {
        d->ordre = 0;
    } else {
        const int i = d->t->schema().indexNomme(nomIndex);
        if (i < 0) lever(rz::err::IndexInconnu, nomIndex);
        d->ordre = i + 1;
    }
    d->versionPos = 0;  // the current record stays; its place is found again in the new order
}

QStringList Recordset::IndexNames() const {
    d->verifierOuvert();
    QStringList noms;
    for (const auto& ix : d->t->schema().index) noms << ix.nom;
    return noms;
}

// Searches the current index for a key. Each key is first converted to the type of its index
// column, then the order is binary-searched.
void Recordset::Seek(const QString& comparaison, const QVariantList& cles) {
    d->verifierOuvert();
    d->annulerEdition();
    if (d->ordre == 0) lever(rz::err::PasDIndexCourant);
    const auto& schema = d->t->schema();
    const auto& cols = schema.index[size_t(d->ordre - 1)].colonnes;
    // At least one key and no more keys than the index has columns. Fewer keys are accepted.
    if (cles.isEmpty() || size_t(cles.size()) > cols.size()) lever(rz::err::ArgumentInvalide, comparaison);
    std::vector<QVariant> k;
    k.reserve(size_t(cles.size()));
    // Key i is normalised with the column of index column i, not with table column i.
    for (qsizetype i = 0; i < cles.size(); ++i) k.push_back(detail::normaliser(schema.colonnes[size_t(cols[size_t(i)])], cles[i]));

    const int o = d->ordre;
    const auto& ord = d->t->ordre(o);
    const detail::TableCache& t = *d->t;
    // debut is the first entry not less than the key.
    const auto debut = std::lower_bound(ord.begin(), ord.end(), k, [&](const detail::LigneP& l, const std::vector<QVariant>& c) {
        return t.compareCles(o, *l, c) < 0;
    });
    // fin is computed only for ">" and "<=". It is the first entry greater than the key, searched
    // from debut onward.
    auto fin = [&] {
        return std::upper_bound(debut, ord.end(), k, [&](const std::vector<QVariant>& c, const detail::LigneP& l) {
            return t.compareCles(o, *l, c) > 0;
        });
    };
    const QString c = comparaison.trimmed();
    const ptrdiff_t n = ptrdiff_t(ord.size());
    ptrdiff_t trouve = -1;
    // Example: order keys 10, 20, 20, 30 and key 20 give debut 1 and fin 3. Then "=" and ">=" give
    // 1, ">" gives 3, "<=" gives 2 and "<" gives 0.
    if (c == u"=" || c == u">=") {
        trouve = debut - ord.begin();
    } else if (c == u">") {
        trouve = fin() - ord.begin();
    } else if (c == u"<=") {
        trouve = fin() - ord.begin() - 1;
    } else if (c == u"<") {
        trouve = debut - ord.begin() - 1;
    } else {
        lever(rz::err::ArgumentInvalide, comparaison);
    }
    // Deleted rows still in the order are stepped over, away from the key.
    if (c == u"<=" || c == u"<") trouve = t.vivantAvant(o, trouve);
    else trouve = ptrdiff_t(t.vivantApres(o, size_t(trouve)));
    // "=" fails when the first live entry at or after debut has another key. In the example, key
    // 25 lands on 30. A result past the end is caught by the next test.
    if (c == u"=" && trouve < n && t.compareCles(o, *ord[size_t(trouve)], k) != 0) trouve = -1;
    if (trouve >= 0 && trouve < n) {
        placer(*d, size_t(trouve));
        d->noMatch = false;
    } else {
        // With the state Aucun and no record, Eof() answers true, so a loop on EOF stops.
        d->etat = Etat::Aucun;
        d->courante.reset();
        d->noMatch = true;
    }
}

// Reflects only the outcome of the last Seek; the moves leave it as it was.
bool Recordset::NoMatch() const {
    d->verifierOuvert();
    return d->noMatch;
}

void Recordset::MoveFirst() { allerAuBout(*d, false); }
void Recordset::MoveLast() { allerAuBout(*d, true); }

// From Bof the search starts at entry 0. From Eof, or after a failed Seek (no record), it raises
// PasEnregistrementCourant.
void Recordset::MoveNext() {
    d->verifierOuvert();
    d->annulerEdition();
    const auto& ord = d->t->ordre(d->ordre);
    size_t suivant = 0;
    switch (d->etat) {
    case Etat::Bof: suivant = 0; break;
    case Etat::Eof: lever(rz::err::PasEnregistrementCourant);
    case Etat::Aucun:
    case Etat::Courant: {
        if (!d->courante) lever(rz::err::PasEnregistrementCourant);
        // A deleted record taken out of the order left its place to the next one.
        const size_t p = d->positionCourante();
        // If the entry at p is still the current record (a deleted one kept in place included),
        // the move steps past it. If that record was taken out, entry p is already the next one.
        // Example: current record at 3, deleted and removed, so the next is 3.
        suivant = p < ord.size() && ord[p] == d->courante ? p + 1 : p;
        break;
    }
    }
    // Deleted rows still in place are stepped over; running past the end gives Eof with no record.
    suivant = d->t->vivantApres(d->ordre, suivant);
    if (suivant >= ord.size()) {
        d->etat = Etat::Eof;
        d->courante.reset();
    } else {
        placer(*d, suivant);
    }
}

// From Eof the search starts at the last entry, except on an empty table, which raises. Bof and a
// failed Seek also raise.
void Recordset::MovePrevious() {
    d->verifierOuvert();
    d->annulerEdition();
    ptrdiff_t precedent = 0;
    switch (d->etat) {
    case Etat::Eof:
        if (d->t->nombre() == 0) lever(rz::err::PasEnregistrementCourant);
        precedent = ptrdiff_t(d->t->ordre(d->ordre).size()) - 1;
        break;
    case Etat::Bof: lever(rz::err::PasEnregistrementCourant);
    case Etat::Aucun:
    case Etat::Courant:
        if (!d->courante) lever(rz::err::PasEnregistrementCourant);
        precedent = ptrdiff_t(d->positionCourante()) - 1;
        break;
    }
    // Stepping before entry 0 leaves Bof with no record.
    precedent = d->t->vivantAvant(d->ordre, precedent);
    if (precedent < 0) {
        d->etat = Etat::Bof;
        d->courante.reset();
    } else {
        placer(*d, size_t(precedent));
    }
}

// An empty table is at both ends; after a failed Seek there is no current record
// and a loop that tests EOF ends at once.
bool Recordset::Eof() const {
    d->verifierOuvert();
    // After Delete the state is also Aucun, but the deleted record is kept, so Eof answers false
    // there.
    return d->etat == Etat::Eof || (d->etat == Etat::Bof && d->t->nombre() == 0) ||
           (d->etat == Etat::Aucun && !d->courante);
}

bool Recordset::Bof() const {
    d->verifierOuvert();
    return d->etat == Etat::Bof || (d->etat == Etat::Eof && d->t->nombre() == 0);
}

// Answers the table's nombre, the same count the moves use to tell an empty table.
long Recordset::RecordCount() const {
    d->verifierOuvert();
    return d->t->nombre();
}

void Recordset::Edit() {
    d->verifierOuvert();
    d->annulerEdition();
    // A pending edit is cancelled before the check, so calling Edit twice starts again from the
    // stored values.
    if (!d->aCourant()) lever(rz::err::PasEnregistrementCourant);
    if (d->cx->lectureSeule) lever(rz::err::LectureSeule);
    // The buffer is a copy of the stored row; Update writes it back.
    d->tampon = d->courante->v;
    d->mode = dbEditInProgress;
}

void Recordset::AddNew() {
    d->verifierOuvert();
    d->annulerEdition();
    if (d->cx->lectureSeule) lever(rz::err::LectureSeule);
    const auto& cols = d->t->schema().colonnes;
    // Every field starts as Null except Yes/No fields, which start as false, following
    // normaliser's rule that a Boolean holds no Null.
    d->tampon.assign(cols.size(), QVariant());
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].type == dbBoolean) d->tampon[i] = false;
    d->mode = dbEditAdd;
}

void Recordset::Update() {
    d->verifierOuvert();
    if (d->mode == dbEditNone) lever(rz::err::PasDEdition);
    const auto& cols = d->t->schema().colonnes;
    std::vector<QVariant> valeurs(cols.size());
    // Values are checked in column order. The first failure raises before annulerEdition, so the
    // edit stays in progress with its buffer.
    for (size_t i = 0; i < cols.size(); ++i) valeurs[i] = detail::valider(cols[i], d->tampon[i]);
    if (d->mode == dbEditAdd) {
        d->derniereModif = d->t->inserer(valeurs);  // the record current before stays current
    } else {
        // The record may have been deleted since Edit, by this recordset or through the shared
        // table.
        if (!d->courante || d->courante->supprimee) lever(rz::err::EnregistrementSupprime);
        d->t->modifier(d->courante, valeurs);
        d->derniereModif = d->courante->rowid;
    }
    d->annulerEdition();
}

void Recordset::CancelUpdate() {
    d->verifierOuvert();
    if (d->mode == dbEditNone) lever(rz::err::PasDEdition);
    d->annulerEdition();
}

void Recordset::Delete() {
    d->verifierOuvert();
    d->annulerEdition();
    if (!d->aCourant()) lever(rz::err::PasEnregistrementCourant);
    // The place is cached while the record is still in the order, so MoveNext and MovePrevious can
    // resume from where it stood.
    d->positionCourante();
    d->t->supprimer(d->courante);
    d->etat = Etat::Aucun;  // no current record; the deleted one keeps its place for the moves
}

int Recordset::EditMode() const {
    d->verifierOuvert();
    return d->mode;
}

QVariant Recordset::Bookmark() const {
    d->verifierOuvert();
    if (!d->aCourant()) lever(rz::err::PasEnregistrementCourant);
    // A bookmark is the record's rowid.
    return QVariant(d->courante->rowid);
}

void Recordset::setBookmark(const QVariant& b) {
    d->verifierOuvert();
    d->annulerEdition();
    bool ok = false;
    // Any value that converts to an integer is accepted. A non-numeric value or an unknown rowid
    // raises SignetInvalide.
    const qint64 rowid = b.toLongLong(&ok);
    detail::LigneP l = ok ? d->t->parRowid(rowid) : nullptr;
    if (!l) lever(rz::err::SignetInvalide);
    d->courante = l;
    d->etat = Etat::Courant;
    // The record's place in the active order is looked up again at the next move.
    d->versionPos = 0;
}

QVariant Recordset::LastModified() const {
    d->verifierOuvert();
    // A rowid of 0 means nothing has been added or changed yet, and reads as Null.
    return d->derniereModif ? QVariant(d->derniereModif) : QVariant();
}

int Recordset::FieldCount() const {
    d->verifierOuvert();
    return int(d->t->schema().colonnes.size());
}

Field Recordset::Fields(int i) {
    // FieldCount also checks that the recordset is open.
    if (i < 0 || i >= FieldCount()) lever(rz::err::ChampInconnu, QString::number(i));
    return Field(this, i);
}

Field Recordset::Fields(const QString& nom) {
    d->verifierOuvert();
    // Schema lookup: an exact name first, then a case-insensitive match.
    const int i = d->colonne(nom);
    if (i < 0) lever(rz::err::ChampInconnu, nom);
    return Field(this, i);
}

// Names written as plain literals: compared in place, without building a QString.
Field Recordset::Fields(const char* nom) {
    d->verifierOuvert();
    const QLatin1StringView n(nom);
    // A byte of 0x80 or more is not ASCII, and a Latin-1 view would misread UTF-8. Such names go
    // through the QString overload.
    if (std::any_of(n.begin(), n.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return Fields(QString::fromUtf8(nom));
    const auto& cols = d->t->schema().colonnes;
    // An exact match first, then a case-insensitive one, in the same order as Schema::colonne.
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].nom == n) return Field(this, int(i));
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].nom.compare(n, Qt::CaseInsensitive) == 0) return Field(this, int(i));
    lever(rz::err::ChampInconnu, QString::fromUtf8(nom));
}

// ---- Field ---------------------------------------------------------------------

QString Field::Name() const {
    // Each Field reaches the schema through its recordset. m_col was range-checked when the Field
    // was made.
    m_rs->d->verifierOuvert();
    return m_rs->d->t->schema().colonnes[size_t(m_col)].nom;
}

int Field::Type() const {
    m_rs->d->verifierOuvert();
    return m_rs->d->t->schema().colonnes[size_t(m_col)].type;
}

int Field::Size() const {
    m_rs->d->verifierOuvert();
    const auto& c = m_rs->d->t->schema().colonnes[size_t(m_col)];
    // Text fields give their declared length; the other types give tailleClassique, e.g. 4 for
    // dbLong.
    return c.type == dbText ? c.taille : detail::tailleClassique(c.type);
}

QVariant Field::Value() const {
    const Recordset::Impl& d = *m_rs->d;
    d.verifierOuvert();
    // During Edit or AddNew the buffer is read, so AddNew fields can be read even without a
    // current record.
    if (d.mode != dbEditNone) return d.tampon[size_t(m_col)];
    if (!d.aCourant()) lever(rz::err::PasEnregistrementCourant);
    return d.courante->v[size_t(m_col)];
}

void Field::setValue(const QVariant& v) {
    Recordset::Impl& d = *m_rs->d;
    d.verifierOuvert();
    if (d.mode == dbEditNone) lever(rz::err::PasDEdition);
    // The value is converted to the column's type now; range and length checks wait for valider in
    // Update.
    d.tampon[size_t(m_col)] = detail::normaliser(d.t->schema().colonnes[size_t(m_col)], v);
}

}  // namespace dao
