/*
 * Builds the in-memory description of both bases: each table's fields with their types and text
 * sizes, its key index and any secondary index, all assembled from small field-maker helpers. Text
 * fields take their size from Tailles through Taille, so a field name has one size in every table.
 * construireReference and construirePersonnelles each run once, on the first call to
 * Tables_Reference or Tables_Personnelles, and the vectors then live until the program ends. Table
 * searches either vector by name, and Listes names the ten lookup lists with the base that holds
 * each.
 */
#include "catalogue/structure.h"

#include <utility>

namespace structure {

namespace {

using dao::DefChamp;
using dao::DefIndex;
using dao::DefTable;

// Every sized text column of both bases. A name used in several tables keeps
// one size, so that a copied value (a title's name in an error report, a user
// name in an updater field) always fits the same way.
struct TailleTexte {
    const char* champ;
    int taille;
};
// Taille searches this linearly with an exact, case-sensitive match; a name absent here gives size
// 0, and texte() stores that 0 as the field's size.
constexpr TailleTexte Tailles[] = {
    {"ADMINISTRATEUR", 50},
    {"UTILISATEUR", 50},
    {"INITIALES", 5},
    {"AUTEUR_MAJ", 50},
    {"AUTEUR", 50},  // updater in Gazettes/Numéros, author's name in Auteurs
    {"COUVERTURE_AUTEUR", 80},
    {"TABLE", 20},
    {"RUBRIQUE", 50},
    {"PRESENCE", 1},
    {"TITRE_GAZETTE", 100},
    {"NUM_NUMERO", 20},
    {"IMAGE", 50},
    {"TITRE_ARTICLE", 150},
    {"FORMAT", 50},
    {"GENRE", 50},
    {"EDITEUR", 60},
    {"IMPRIMEUR", 60},
    {"PERIODICITE", 30},
    {"POSSESSION", 40},
    {"SUPPORT", 40},
    {"STOCKAGE", 60},
    {"ETAT", 40},
    {"NOM_CHAMP", 50},
    {"CHAMP_AVANT", 255},
    {"CHAMP_APRES", 255},
};

// Each maker returns a name, a type and a size; only texte looks its size up, all the others store
// 0.
DefChamp entier(const char* nom) { return {QString::fromUtf8(nom), dao::dbInteger, 0}; }
// The size comes from Tailles by the field's own name, e.g. texte("TITRE_ARTICLE") gives a text
// column of 150.
DefChamp texte(const char* nom) { return {QString::fromUtf8(nom), dao::dbText, Taille(QString::fromUtf8(nom))}; }
DefChamp note() { return {QStringLiteral("NOTE"), dao::dbMemo, 0}; }
DefChamp date(const char* nom) { return {QString::fromUtf8(nom), dao::dbDate, 0}; }
DefChamp heure(const char* nom) { return {QString::fromUtf8(nom), dao::dbTime, 0}; }
DefChamp ouiNon(const char* nom) { return {QString::fromUtf8(nom), dao::dbBoolean, 0}; }

// A one-field index with its flag set to true, the form used for each table's key here; the
// secondary indexes below are written out in full with false.
DefIndex cle(const QString& nom, const QString& champ) { return {nom, {champ}, true}; }

// Lookup table: key, name, NOTE, DATE_MAJ; key index named like the key field.
DefTable liste(const char* table, const char* champ) {
    // For liste("Formats", "FORMAT") the key field is the integer NO_FORMAT, its index has that
    // same name, and the name field FORMAT takes its size of 50 from Tailles.
    const QString nomCle = QStringLiteral("NO_") + QString::fromUtf8(champ);
    return {QString::fromUtf8(table),
            {{nomCle, dao::dbInteger, 0}, texte(champ), note(), date("DATE_MAJ")},
            {cle(nomCle, nomCle)}};
}

// Error table: key, the record reported, then the report itself.
DefTable erreurs(const char* table, const char* champCle, const char* index,
                 std::vector<DefChamp> numeros) {
    // Field order is the error key and NO_GAZETTE, then the caller's record numbers (none for
    // gazettes, NO_NUMERO then NO_ARTICLE for articles), then the report fields shared by all
    // three error tables.
    std::vector<DefChamp> champs{entier(champCle), entier("NO_GAZETTE")};
    for (auto& c : numeros) champs.push_back(std::move(c));
    // c is taken by value because the elements of a braced list are const and cannot be moved;
    // CHAMP_AVANT and CHAMP_APRES get 255 from Tailles.
    for (auto c : {texte("TITRE_GAZETTE"), texte("UTILISATEUR"), texte("NOM_CHAMP"),
                   texte("CHAMP_AVANT"), texte("CHAMP_APRES"), note(), date("DATE_CORRECTION")})
        champs.push_back(c);
    // The key index has its own name, separate from the key field's name, e.g. index
    // NO_ERR_GAZETTE over field NO_ERRGAZETTE.
    return {QString::fromUtf8(table), champs, {cle(QString::fromUtf8(index), QString::fromUtf8(champCle))}};
}

// Tables_Session in tables.cpp names these same eleven tables in this same order for the reference
// base.
std::vector<DefTable> construireReference() {
    std::vector<DefTable> t;
    // Générale has no index at all.
    t.push_back({QStringLiteral("Générale"),
                 {entier("VERSION_BASE"), entier("REVISION_BASE"), date("DATE_MAJ_BASE"),
                  entier("VERSION_MAJ"), entier("REVISION_MAJ"), date("DATE_MAJ"),
                  date("DATE_DERNIER_ACCES"), heure("HEURE_DERNIER_ACCES"), texte("ADMINISTRATEUR")},
                 {}});
    // Besides its key, Rubriques has a second index, without the flag, on the name field RUBRIQUE.
    t.push_back({QStringLiteral("Rubriques"),
                 {entier("NO_RUBRIQUE"), texte("TABLE"), texte("RUBRIQUE"), texte("PRESENCE"), note()},
                 {cle("NO_RUBRIQUE", "NO_RUBRIQUE"), {"RUBRIQUE", {"RUBRIQUE"}, false}}});
    t.push_back({QStringLiteral("Auteurs"),
                 {entier("NO_AUTEUR"), texte("AUTEUR"), texte("COUVERTURE_AUTEUR"), note(), date("DATE_MAJ")},
                 {cle("NO_AUTEUR", "NO_AUTEUR")}});
    // Unlike the lookup lists, the key index here is named IDX_GAZETTE_NO rather than after its
    // field.
    t.push_back({QStringLiteral("Gazettes"),
                 {entier("NO_GAZETTE"), texte("TITRE_GAZETTE"), note(), entier("NO_PERIODICITE"),
                  date("DATE_MAJ"), texte("AUTEUR"), ouiNon("VALIDATION")},
                 {cle("IDX_GAZETTE_NO", "NO_GAZETTE")}});
    // The second index orders issues by gazette, then by issue number within it.
    t.push_back({QStringLiteral("Numéros"),
                 {entier("NO_NUMERO"), entier("NO_GAZETTE"), texte("NUM_NUMERO"), entier("JOUR"),
                  entier("MOIS"), entier("AN"), entier("NB_PAGES"), texte("IMAGE"), entier("NO_FORMAT"),
                  entier("NO_EDITEUR"), entier("NO_IMPRIMEUR"), note(), date("DATE_MAJ"), texte("AUTEUR"),
                  texte("AUTEUR_MAJ"), ouiNon("VALIDATION")},
                 {cle("IDX_NUMERO_NO", "NO_NUMERO"),
                  {"IDX_NUMERO_GAZETTE", {"NO_GAZETTE", "NO_NUMERO"}, false}}});
    // The second index orders articles by issue, then by article number.
    t.push_back({QStringLiteral("Articles"),
                 {entier("NO_ARTICLE"), entier("NO_NUMERO"), texte("TITRE_ARTICLE"), entier("NO_AUTEUR"),
                  entier("NO_GENRE"), entier("NUM_PAGE"), texte("IMAGE"), note(), date("DATE_MAJ"),
                  texte("AUTEUR_MAJ"), ouiNon("VALIDATION")},
                 {cle("IDX_NO_ARTICLE", "NO_ARTICLE"),
                  {"IDX_NO_ARTICLE_NUMERO", {"NO_NUMERO", "NO_ARTICLE"}, false}}});
    t.push_back(liste("Formats", "FORMAT"));
    t.push_back(liste("Genres", "GENRE"));
    t.push_back(liste("Editeurs", "EDITEUR"));
    t.push_back(liste("Imprimeurs", "IMPRIMEUR"));
    t.push_back(liste("Périodicités", "PERIODICITE"));
    return t;
}

// The same nine tables, in the same order, as the personal part of Tables_Session.
std::vector<DefTable> construirePersonnelles() {
    std::vector<DefTable> t;
    t.push_back({QStringLiteral("Utilisateur"),
                 {entier("VERSION_BASE"), entier("REVISION_BASE"), date("DATE_MAJ"), texte("UTILISATEUR"),
                  texte("INITIALES"), date("DATE_DERNIER_ACCES"), heure("HEURE_DERNIER_ACCES")},
                 {}});
    // Shares the name Articles with a reference table; Table searches one vector at a time, so the
    // two never clash.
    t.push_back({QStringLiteral("Articles"),
                 {entier("NO_ARTICLE_PERSO"), entier("NO_GAZETTE"), entier("NO_ARTICLE"), ouiNon("DOUBLE"),
                  note(), entier("NO_POSSESSION"), entier("NO_STOCKAGE"), entier("NO_ETAT"),
                  entier("NO_SUPPORT"), ouiNon("VALIDATION"), ouiNon("ARCHIVE"), date("DATE_MAJ"),
                  texte("AUTEUR_MAJ")},
                 {cle("IDX_ARTICLE_NO", "NO_ARTICLE_PERSO"),
                  {"IDX_ARTICLE_GAZETTES", {"NO_GAZETTE", "NO_ARTICLE_PERSO"}, false}}});
    t.push_back(liste("Possessions", "POSSESSION"));
    t.push_back(liste("Supports", "SUPPORT"));
    t.push_back(liste("Stockages", "STOCKAGE"));
    t.push_back(liste("Etats", "ETAT"));
    // The gazette error table passes no extra record number.
    t.push_back(erreurs("Erreurs_Gazette", "NO_ERRGAZETTE", "NO_ERR_GAZETTE", {}));
    t.push_back(erreurs("Erreurs_Numero", "NO_ERRNUMERO", "NO_ERR_NUMERO", {entier("NO_NUMERO")}));
    t.push_back(erreurs("Erreurs_Article", "NO_ERRARTICLE", "NO_ERR_ARTICLE",
                        {entier("NO_NUMERO"), entier("NO_ARTICLE")}));
    return t;
}

}  // namespace

// Compared against the Latin-1 names: Taille("EDITEUR") is 60, while Taille("editeur") and
// Taille("NO_EDITEUR") are both 0.
int Taille(const QString& champ) {
    for (const auto& t : Tailles)
        if (champ == QLatin1String(t.champ)) return t.taille;
    return 0;
}

// Built on the first call only; the reference, and any pointer Table returns into it, stays valid
// until the program ends.
const std::vector<dao::DefTable>& Tables_Reference() {
    static const std::vector<dao::DefTable> tables = construireReference();
    return tables;
}

const std::vector<dao::DefTable>& Tables_Personnelles() {
    static const std::vector<dao::DefTable> tables = construirePersonnelles();
    return tables;
}

// Linear search on an exact name; the pointer addresses the element inside tables, and nullptr
// means no table has that name.
const dao::DefTable* Table(const std::vector<dao::DefTable>& tables, const QString& nom) {
    for (const auto& t : tables)
        if (t.nom == nom) return &t;
    return nullptr;
}

// Auteurs is listed here although liste() does not build it; its key NO_AUTEUR still matches
// cle(), and its table has the extra field COUVERTURE_AUTEUR.
const std::vector<Liste>& Listes() {
    static const std::vector<Liste> listes{
        {QStringLiteral("Auteurs"), QStringLiteral("AUTEUR"), false},
        {QStringLiteral("Formats"), QStringLiteral("FORMAT"), false},
        {QStringLiteral("Genres"), QStringLiteral("GENRE"), false},
        {QStringLiteral("Editeurs"), QStringLiteral("EDITEUR"), false},
        {QStringLiteral("Imprimeurs"), QStringLiteral("IMPRIMEUR"), false},
        {QStringLiteral("Périodicités"), QStringLiteral("PERIODICITE"), false},
        {QStringLiteral("Possessions"), QStringLiteral("POSSESSION"), true},
        {QStringLiteral("Supports"), QStringLiteral("SUPPORT"), true},
        {QStringLiteral("Stockages"), QStringLiteral("STOCKAGE"), true},
        {QStringLiteral("Etats"), QStringLiteral("ETAT"), true},
    };
    return listes;
}

}  // namespace structure
