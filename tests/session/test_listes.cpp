// Lookup combos: fill, select, note tip, names by number; Liste_Gerer around a stand-in editor. The field-presence
// rule where the editors' flows do not reach: unvalidated record, lower-case letter, record type.
#include <QSignalSpy>

#include "support/erreur_essai.h"
#include "support/session_essai.h"
#include "session/listes.h"
#include "session/presence.h"
#include "catalogue/textes.h"
#include "ui/combobox.h"

using namespace mGazettes;

namespace {

using ListesTest = SessionEssai;

QStringList Contenu(const ui::ComboBox& c) {
    QStringList r;
    for (int i = 0; i < c.ListCount(); ++i) r << c.List(i) + '=' + QString::number(c.ItemData(i));
    return r;
}

// Filled in the table's order, old entries gone, nothing selected; selecting runs Click and tips the entry's note.
TEST_F(ListesTest, RemplirSelectionnerEtNoteEnInfoBulle) {
    dao::Recordset& t = *Tables.Table_Supports;
    Modifier(t, 1, "NOTE", QStringLiteral("Fragile"));
    Modifier(t, 2, "NOTE", QVariant());
    QStringList attendu;
    for (t.MoveFirst(); !t.Eof(); t.MoveNext()) attendu << Sans_Null(t["SUPPORT"].Value()) + '=' + t["NO_SUPPORT"].Value().toString();
    ui::ComboBox combo;
    combo.AddItem(QStringLiteral("ancienne entrée"));
    Combo_Remplir(t, combo, "IGNORÉ", "SUPPORT", "NO_SUPPORT", "avant");
    EXPECT_EQ(Contenu(combo), attendu);
    EXPECT_EQ(combo.ToolTipText(), QStringLiteral("avant"));
    EXPECT_EQ(combo.ListIndex(), -1);

    QSignalSpy clics(&combo, &ui::ComboBox::Click);
    Combo_Selectionner(t, combo, "NO_SUPPORT", 1);
    EXPECT_EQ(clics.count(), 1);
    const auto ajouter = [&](const char* texte, int no) {
        combo.AddItem(QString::fromUtf8(texte));
        combo.setItemData(combo.NewIndex(), no);
    };
    ajouter("fantôme", 500);  // an entry whose row is gone
    ajouter("doublon", 1);    // a number held twice: the first entry holding it
    // The number chosen (-1: held by none) -> its tip, each case after another tip.
    for (const auto& [no, bulle] : {std::pair{-1, ""}, {1, "Fragile"}, {500, ""}, {1, "Fragile"}, {2, ""}}) {
        Combo_Selectionner(t, combo, "NO_SUPPORT", qint16(no));
        Combo_Note(t, combo, QStringLiteral("NO_SUPPORT"));
        EXPECT_EQ(combo.ToolTipText(), QString::fromUtf8(bulle)) << no;
    }
    Combo_Selectionner(t, combo, "NO_SUPPORT", 1);
    EXPECT_LT(combo.ListIndex(), combo.NewIndex());
}

// Each routine reads its own table; a number without its row gives "", a closed table an error.
TEST_F(ListesTest, NomsParNumero) {
    const std::tuple<QString (*)(qint16), std::shared_ptr<dao::Recordset>*, QString> cas[] = {
        {Auteur_Nom, &Tables.Table_Auteurs, "AUTEUR"}, {Support_Nom, &Tables.Table_Supports, "SUPPORT"},
        {Genre_Nom, &Tables.Table_Genres, "GENRE"},    {Editeur_Nom, &Tables.Table_Editeurs, "EDITEUR"},
        {Format_Nom, &Tables.Table_Formats, "FORMAT"}};
    for (const auto& [lire, table, champ] : cas) {
        dao::Recordset& t = **table;
        QList<std::pair<qint16, QString>> lignes;
        t.setIndex("NO_" + champ);
        for (t.MoveFirst(); !t.Eof(); t.MoveNext()) lignes.append({qint16(t["NO_" + champ].Value().toInt()), Sans_Null(t[champ].Value())});
        for (const auto& [no, nom] : lignes) EXPECT_EQ(lire(no), nom) << champ.toStdString();
        EXPECT_EQ(lire(30000), QString()) << champ.toStdString();
    }
    Tables.Table_Auteurs.reset();
    EXPECT_EQ(erreurDe(Auteur_Nom, 1), 91);
}

// Liste_Gerer around a stand-in editor that plays the real one's hand-back.
TEST_F(ListesTest, ListeGererStockeLeContexteEtResynchroniseLaListe) {
    ui::ComboBox combo;
    Combo_Remplir(*Tables.Table_Genres, combo, "NO_GENRE", "GENRE", "NO_GENRE", QStringLiteral("bulle"));
    Combo_Selectionner(*Tables.Table_Genres, combo, "NO_GENRE", 2);
    Contexte_Rubrique.Rubrique_Info = QStringLiteral("inchangée");
    qint16 vu = -9, rendu = 77;
    Fenetres().Rubriques = [&] {
        vu = Contexte_Rubrique.Rubrique_Courante;
        if (rendu == 77) {  // the editor adds a row and leaves it current
            Poser(*Tables.Table_Genres, {{"NO_GENRE", 77}, {"GENRE", QStringLiteral("Ajouté")}});
            Tables.Table_Genres->setIndex(QStringLiteral("NO_GENRE"));
        }
        Contexte_Rubrique.Rubrique_Courante = rendu;
    };
    const auto gerer = [&](const char* libelle, bool modifiable) {
        Liste_Gerer("Art.", Tables.Table_Genres, combo, "NO_GENRE", QString::fromUtf8(libelle), "GENRE", modifiable);
    };
    gerer("Genre de l'article", false);
    EXPECT_EQ(vu, 2);
    EXPECT_EQ(QStringList({Contexte_Rubrique.Rubrique_Origine, Contexte_Rubrique.Rubrique_Libelle, Contexte_Rubrique.Rubrique_Info}),
              QStringList({"Art.", "Genre de l'article", "inchangée"}));
    EXPECT_FALSE(Contexte_Rubrique.Rubrique_Modifiable);
    EXPECT_EQ(combo.Text(), QStringLiteral("Ajouté"));
    EXPECT_EQ(combo.ToolTipText(), QString());
    // Nothing selected: the editor starts on the no-choice entry; a blank new entry (-1) selects nothing.
    rendu = -1;
    combo.setListIndex(-1);
    gerer("", true);
    EXPECT_EQ(std::make_pair(vu, combo.ListIndex()), std::make_pair(qint16(0), -1));
    Fenetres().Rubriques = nullptr;
    EXPECT_THROW(gerer("Genre", true), rz::Erreur);
}

TEST_F(ListesTest, PresenceParLettreEtatEtType) {
    Tables.Table_Rubriques = m_reference->OpenRecordset(QStringLiteral("Rubriques"));
    const struct { const char* presence; int validation; const char* boite; bool resultat; } cas[] = {  // boite "": none
        {"O", 0, "La rubrique \"Possession\" sera à compléter car cette information est obligatoire quand la fiche sera validée.", true},
        {"O", 2, "La rubrique \"Possession\" doit être complétée car cette information est obligatoire quand la fiche est validée.", false},
        {"R", 2, "", true}, {"o", 1, "", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.presence << " " << c.validation);
        Regle(QStringLiteral("Possession"), QStringLiteral("P"), "PRESENCE", QString::fromLatin1(c.presence));
        if (*c.boite) script.Alerte(QString::fromUtf8(c.boite));
        EXPECT_EQ(Controle_Presence_Rubrique("Possession", 0, c.validation, "P"), c.resultat);
    }
    EXPECT_TRUE(Controle_Presence_Rubrique(QStringLiteral("Inconnue"), 0, 1));
    // "Titre" is a rule of the titles and of the articles: the type picks the row, else the first one.
    Regle(QStringLiteral("Titre"), QStringLiteral("T"), "PRESENCE", QStringLiteral("O"));
    Regle(QStringLiteral("Titre"), QStringLiteral("A"), "PRESENCE", QStringLiteral("F"));
    EXPECT_TRUE(Controle_Presence_Rubrique(QStringLiteral("Titre"), 0, 1, QStringLiteral("A")));
    script.MessageContenant("\"Titre\" doit").MessageContenant("\"Titre\" doit");
    EXPECT_FALSE(Controle_Presence_Rubrique(QStringLiteral("Titre"), 0, 1, QStringLiteral("T")));
    EXPECT_FALSE(Controle_Presence_Rubrique(QStringLiteral("Titre"), 0, 1, QStringLiteral("P")));
}

}  // namespace
