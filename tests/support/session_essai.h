#pragma once
// Window tests' fixtures. FenetresEssai: scripted boxes checked after each test, the session state reset, windows
// destroyed. SessionEssai adds a generated sample opened as the session opens it (the tables the windows read).
#include <QLabel>
#include <QPushButton>
#include <stdexcept>

#include "bases_temp.h"
#include "boites_script.h"
#include "session/fenetres.h"
#include "session/mGazettes.h"
#include "ui/form.h"
#include "ui/listbox.h"
#include "ui/textbox.h"

// A control of a window by its name; a missing one fails the test.
template <class T>
T& Controle(const QWidget& fenetre, const char* nom) {
    T* c = fenetre.findChild<T*>(QString::fromLatin1(nom));
    if (!c) throw std::runtime_error(std::string("contrôle absent : ") + nom);
    return *c;
}

inline void Cliquer(const QWidget& fenetre, const char* bouton) { Controle<QPushButton>(fenetre, bouton).click(); }
// Whether a control of the window takes the user's input.
inline bool Actif(const QWidget& fenetre, const char* nom) { return Controle<QWidget>(fenetre, nom).isEnabled(); }
// What a label shows.
inline QString Texte(const QWidget& fenetre, const char* etiquette) { return Controle<QLabel>(fenetre, etiquette).text(); }
// A text box, to type in or read.
inline ui::TextBox& Boite(const QWidget& fenetre, const char* nom) { return Controle<ui::TextBox>(fenetre, nom); }
// The window as the program shows it: its Form_Load runs at each showing.
template <class F>
F& Charger() {
    auto& f = ui::Forms::Instance<F>();
    f.Load();
    return f;
}

// The highest key of a table (its first field, in its first index); 0 when it is empty.
inline int Cle_Max(dao::Recordset& t) {
    if (t.RecordCount() == 0) return 0;
    t.setIndex(t.IndexNames().first());
    t.MoveLast();
    return t[0].Value().toInt();
}
// Leaves the row numbered `cle` in `index` current when it exists.
inline bool Existe(dao::Recordset& table, const QString& index, int cle) {
    table.setIndex(index);
    table.Seek(QStringLiteral("="), {cle});
    return !table.NoMatch();
}
// Field `champ` of that row; invalid when absent.
inline QVariant Valeur(dao::Recordset& table, const QString& index, int cle, const QString& champ) {
    return Existe(table, index, cle) ? table[champ].Value() : QVariant();
}
// Sets one field of row `cle`, found by the table's key.
inline void Modifier(dao::Recordset& t, int cle, const QString& champ, const QVariant& v) {
    ASSERT_TRUE(Existe(t, t.IndexNames().first(), cle)) << cle;
    t.Edit();
    t[champ] = v;
    t.Update();
}
// A row of exactly these fields, its key among them.
inline void Poser(dao::Recordset& t, const QVariantMap& champs) {
    t.AddNew();
    for (auto it = champs.begin(); it != champs.end(); ++it) t[it.key()] = it.value();
    t.Update();
}
// A row under the next key, with these fields; returns its key.
inline qint16 Ajouter(dao::Recordset& t, const QVariantMap& champs) {
    const qint16 cle = qint16(Cle_Max(t) + 1);
    QVariantMap avecCle = champs;
    avecCle[t[0].Name()] = cle;
    Poser(t, avecCle);
    return cle;
}
inline qint16 Ajouter(const std::shared_ptr<dao::Recordset>& t, const QVariantMap& champs) { return Ajouter(*t, champs); }
inline void Vider(dao::Recordset& t) {
    while (t.RecordCount() > 0) {
        t.MoveFirst();
        t.Delete();
    }
}

inline QStringList Lignes(const ui::ListBox& l) {
    QStringList r;
    for (int i = 0; i < l.ListCount(); ++i) r << l.List(i);
    return r;
}

// The user's choice of the line (of a list box, or a combo box) whose item data is cle.
template <class Liste = ui::ListBox>
void Choisir(const QWidget& f, const char* nom, int cle) {
    auto& l = Controle<Liste>(f, nom);
    for (int i = 0; i < l.ListCount(); ++i)
        if (l.ItemData(i) == cle) return l.setListIndex(i);
    ADD_FAILURE() << "ligne absente : " << cle;
}

// Options `o` as `changer` leaves them.
template <class F>
basemaker::Options Avec(basemaker::Options o, F changer) { return changer(o), o; }

class FenetresEssai : public ::testing::Test {
protected:
    // `titres` generated titles, user Jean Martin (JM).
    static basemaker::Options Echantillon(int titres = 6) {
        basemaker::Options o;
        o.titres = titres;
        o.utilisateur = QStringLiteral("Jean Martin");
        o.initiales = QStringLiteral("JM");
        return o;
    }

    void SetUp() override { mGazettes::Etat_Reinitialiser(); }
    void TearDown() override {
        EXPECT_TRUE(script.ToutConsomme());
        ui::Forms::Detruire();
        mGazettes::Etat_Reinitialiser();
        mGazettes::Fenetres() = {};
    }

    rz::test::BoitesScript script;
};

class SessionEssai : public FenetresEssai {
protected:
    void SetUp() override {
        using namespace mGazettes;
        FenetresEssai::SetUp();
        Tables.Base_Reference = m_reference = BasesTemp::ouvrir(m_bases.cheminReference());
        Tables.Base_Personnelle = m_personnelle = BasesTemp::ouvrir(m_bases.cheminPersonnel());
        // Each table, whether the reference base holds it, its name.
        const std::tuple<std::shared_ptr<dao::Recordset>*, bool, const char*> ouvertes[] = {
            {&Tables.Table_Gazettes, true, "Gazettes"},         {&Tables.Table_Numeros, true, "Numéros"},
            {&Tables.Table_Articles, true, "Articles"},         {&Tables.Table_Auteurs, true, "Auteurs"},
            {&Tables.Table_Formats, true, "Formats"},           {&Tables.Table_Genres, true, "Genres"},
            {&Tables.Table_Editeurs, true, "Editeurs"},         {&Tables.Table_Imprimeurs, true, "Imprimeurs"},
            {&Tables.Table_Periodicites, true, "Périodicités"}, {&Tables.Table_Articles_Perso, false, "Articles"},
            {&Tables.Table_Possessions, false, "Possessions"},  {&Tables.Table_Supports, false, "Supports"},
            {&Tables.Table_Stockages, false, "Stockages"},      {&Tables.Table_Etats, false, "Etats"}};
        for (const auto& [table, reference, nom] : ouvertes)
            *table = (reference ? m_reference : m_personnelle)->OpenRecordset(QString::fromUtf8(nom));
        Session.Nom_Utilisateur = QStringLiteral("Jean Martin");
        Session.Initiales_Utilisateur = Session.Prefixe_Perso = QStringLiteral("JM");
    }
    void TearDown() override {
        FenetresEssai::TearDown();
        m_reference->Close();
        m_personnelle->Close();
    }

    // Key of the first presence rule of that caption whose type starts with `type` (0: none);
    // with `champ`, that field of every such rule is set (the rules table must be open).
    static int Regle(const QString& rubrique, const QString& type, const char* champ = nullptr, const QVariant& v = {}) {
        dao::Recordset& r = *mGazettes::Tables.Table_Rubriques;
        r.setIndex(QStringLiteral("NO_RUBRIQUE"));
        int cle = 0;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            if (r["RUBRIQUE"].Value().toString() != rubrique || !r["TABLE"].Value().toString().startsWith(type)) continue;
            if (!cle) cle = r["NO_RUBRIQUE"].Value().toInt();
            if (champ) {
                r.Edit();
                r[champ] = v;
                r.Update();
            }
        }
        return cle;
    }

    BasesTemp m_bases{Echantillon()};
    std::shared_ptr<dao::Database> m_reference, m_personnelle;
};
