// Lookup-list editor: adding, renaming, deleting, closing with a pending edit,
// and what it hands back to its openers (combo-box route and main-window menus).
#include <QDate>

#include "rubriques_essai.h"
#include "main_window/rubriques_menus.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/listbox.h"
#include "ui/textbox.h"
#include "session/listes.h"
#include "session/textes.h"
#include "ui/combobox.h"

using namespace mGazettes;

namespace {

class RubriquesMajTest : public RubriquesEssai {
protected:
    // Adds an entry through the window; returns its number.
    static int Ajouter(fRubriques& f, const QString& nom, const QString& note = QString()) {
        Controle<QPushButton>(f, "bAjouter").click();
        Controle<ui::TextBox>(f, "tRubrique").setText(nom);
        Controle<ui::TextBoxMulti>(f, "tNote").setText(note);
        Controle<QPushButton>(f, "bEnregistrer").click();
        return Rubrique_Courante;
    }
    static int Compte(dao::Recordset& t) { return int(t.RecordCount()); }
};

TEST_F(RubriquesMajTest, AjoutDUneEntree) {
    const int derniere = Derniere_Cle(*Table_Formats, "NO_FORMAT");
    const int n = Compte(*Table_Formats);
    auto& f = Ouvrir(Table_Formats, QStringLiteral("FORMAT"));
    Controle<QPushButton>(f, "bAjouter").click();
    EXPECT_EQ(Rubrique_Courante, -1);
    for (QPushButton* b : {&Controle<QPushButton>(f, "bAjouter"), &Controle<QPushButton>(f, "bSupprimer"), &Controle<QPushButton>(f, "bEnregistrer"), &Controle<QPushButton>(f, "bAnnuler")})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(Controle<QPushButton>(f, "bPremier").isHidden());
    EXPECT_TRUE(Controle<QGroupBox>(f, "frMiseAJour").isHidden());
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbRubriques").ListIndex(), -1);
    EXPECT_EQ(Controle<ui::TextBox>(f, "tRubrique").Text(), QString());

    Controle<ui::TextBox>(f, "tRubrique").setText(QStringLiteral("In-octavo zèbre"));
    Controle<ui::TextBoxMulti>(f, "tNote").setText(QStringLiteral("Grand\r\nformat"));
    EXPECT_TRUE(Controle<QPushButton>(f, "bEnregistrer").isEnabled());
    Controle<QPushButton>(f, "bEnregistrer").click();

    EXPECT_EQ(Rubrique_Courante, derniere + 1);
    EXPECT_EQ(Compte(*Table_Formats), n + 1);
    EXPECT_EQ(Valeur(*Table_Formats, "NO_FORMAT", derniere + 1, "FORMAT").toString(), QStringLiteral("In-octavo zèbre"));
    EXPECT_EQ(Valeur(*Table_Formats, "NO_FORMAT", derniere + 1, "NOTE").toString(), QStringLiteral("Grand\r\nformat"));
    EXPECT_EQ(Valeur(*Table_Formats, "NO_FORMAT", derniere + 1, "DATE_MAJ").toDate(), QDate::currentDate());
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbRubriques").Text(), QStringLiteral("In-octavo zèbre"));
    EXPECT_EQ(Controle<QLabel>(f, "lnbRubriques").text(), QString::number(n + 1) + QStringLiteral(" noms"));
    EXPECT_FALSE(Controle<QPushButton>(f, "bPremier").isHidden());
    EXPECT_FALSE(Controle<QGroupBox>(f, "frMiseAJour").isHidden());
    EXPECT_TRUE(Controle<QPushButton>(f, "bAjouter").isEnabled());
}

TEST_F(RubriquesMajTest, NouveauNumeroApresLaDerniereCleMemeAvecDesTrous) {
    auto& f = Ouvrir(Table_Genres, QStringLiteral("GENRE"), QStringLiteral("Xyz"));
    const int a = Ajouter(f, QStringLiteral("Premier ajout"));
    const int b = Ajouter(f, QStringLiteral("Second ajout"));
    ASSERT_EQ(b, a + 1);
    // Delete the one before the last: the next number still follows the last key.
    Controle<ui::ListBox>(f, "lbRubriques").setListIndex(Controle<ui::ListBox>(f, "lbRubriques").ListCount() - 2);
    script.MessageBoutons(QStringLiteral("Voulez-vous supprimer définitivement ce nom : Premier ajout ?"),
                      ui::vbYesNo + ui::vbQuestion, ui::vbYes);
    Controle<QPushButton>(f, "bSupprimer").click();
    EXPECT_FALSE(Existe(*Table_Genres, "NO_GENRE", a));
    EXPECT_EQ(Ajouter(f, QStringLiteral("Troisième ajout")), b + 1);
}

struct CasNom {
    const char* nom;
    bool accepte;
};
class NomNouveauTest : public RubriquesMajTest, public ::testing::WithParamInterface<CasNom> {};

// Only an exact copy of an existing name is refused: case, accents and blanks count.
TEST_P(NomNouveauTest, DoublonExactSeulementRefuse) {
    Table_Supports->setIndex(QStringLiteral("NO_SUPPORT"));
    Table_Supports->Seek(QStringLiteral("="), {1});
    ASSERT_FALSE(Table_Supports->NoMatch());
    Table_Supports->Edit();
    (*Table_Supports)["SUPPORT"] = QStringLiteral("Papier journal");
    Table_Supports->Update();
    // The no-choice entry gets a name, so that no entry has an empty one.
    Table_Supports->Seek(QStringLiteral("="), {0});
    Table_Supports->Edit();
    (*Table_Supports)["SUPPORT"] = QStringLiteral("(aucun)");
    Table_Supports->Update();
    const int n = Compte(*Table_Supports);
    const int derniere = Derniere_Cle(*Table_Supports, "NO_SUPPORT");

    auto& f = Ouvrir(Table_Supports, QStringLiteral("SUPPORT"), QStringLiteral("JM"));
    const QString nom = QString::fromUtf8(GetParam().nom);
    Controle<QPushButton>(f, "bAjouter").click();
    Controle<ui::TextBox>(f, "tRubrique").setText(nom);
    Controle<ui::TextBoxMulti>(f, "tNote").setText(QStringLiteral("n"));  // marks the edit even for an empty name
    if (!GetParam().accepte) script.MessageBoutons(QStringLiteral("Ce nom existe déjà."), ui::vbExclamation);
    Controle<QPushButton>(f, "bEnregistrer").click();
    if (GetParam().accepte) {
        EXPECT_EQ(Compte(*Table_Supports), n + 1);
        EXPECT_EQ(Valeur(*Table_Supports, "NO_SUPPORT", derniere + 1, "SUPPORT").toString(), nom);
    } else {
        EXPECT_EQ(Compte(*Table_Supports), n);
        EXPECT_EQ(Rubrique_Courante, -1);
        EXPECT_TRUE(Controle<QPushButton>(f, "bEnregistrer").isEnabled());  // the edit stays pending
        EXPECT_EQ(Controle<ui::TextBox>(f, "tRubrique").Text(), nom);
    }
}

INSTANTIATE_TEST_SUITE_P(Noms, NomNouveauTest,
                         ::testing::Values(CasNom{"Papier journal", false}, CasNom{"papier journal", true},
                                           CasNom{"Papier journal ", true}, CasNom{"Pâpier journal", true},
                                           CasNom{"", true}));

TEST_F(RubriquesMajTest, RenommerVersUnNomExistantAccepte) {
    const QString autre = Valeur(*Table_Editeurs, "NO_EDITEUR", 2, "EDITEUR").toString();
    auto& f = Ouvrir(Table_Editeurs, QStringLiteral("EDITEUR"), QStringLiteral("Num."), 1);
    Controle<ui::TextBox>(f, "tRubrique").setText(autre);
    Controle<QPushButton>(f, "bEnregistrer").click();
    EXPECT_EQ(Valeur(*Table_Editeurs, "NO_EDITEUR", 1, "EDITEUR").toString(), autre);
    EXPECT_EQ(Rubrique_Courante, 1);
    EXPECT_FALSE(Controle<QPushButton>(f, "bEnregistrer").isEnabled());
}

TEST_F(RubriquesMajTest, LongueurDuNomSelonLaColonne) {
    const int taille = (*Table_Periodicites)["PERIODICITE"].Size();
    ASSERT_GT(taille, 0);
    auto& f = Ouvrir(Table_Periodicites, QStringLiteral("PERIODICITE"), QStringLiteral("Gz."), 1);
    const QString trop = QString(taille, QLatin1Char('a')) + QStringLiteral("b");
    Controle<ui::TextBox>(f, "tRubrique").setText(trop);
    script.MessageBoutons(QStringLiteral("Le nom est trop long\n") + QString(taille, QLatin1Char('a')) + QStringLiteral("..."),
                      ui::vbExclamation);
    Controle<QPushButton>(f, "bEnregistrer").click();
    EXPECT_EQ(Controle<ui::TextBox>(f, "tRubrique").Text(), trop);
    EXPECT_NE(Valeur(*Table_Periodicites, "NO_PERIODICITE", 1, "PERIODICITE").toString(), trop);
    EXPECT_TRUE(Controle<QPushButton>(f, "bEnregistrer").isEnabled());

    const QString juste(taille, QLatin1Char('z'));
    Controle<ui::TextBox>(f, "tRubrique").setText(juste);
    Controle<QPushButton>(f, "bEnregistrer").click();
    EXPECT_EQ(Valeur(*Table_Periodicites, "NO_PERIODICITE", 1, "PERIODICITE").toString(), juste);
}

TEST_F(RubriquesMajTest, EntreeZeroJamaisSupprimee) {
    auto& f = Ouvrir(Table_Imprimeurs, QStringLiteral("IMPRIMEUR"), QStringLiteral("Xyz"), 0);
    script.MessageBoutons(QStringLiteral("Cette rubrique ne peut pas être supprimée\ncar elle correspond à un non choix."),
                      ui::vbExclamation);
    Controle<QPushButton>(f, "bSupprimer").click();
    EXPECT_TRUE(Existe(*Table_Imprimeurs, "NO_IMPRIMEUR", 0));
}

TEST_F(RubriquesMajTest, EntreeUtiliseeNonSupprimee) {
    auto& f = Ouvrir(Table_Imprimeurs, QStringLiteral("IMPRIMEUR"), QStringLiteral("Num."));
    const int no = Ajouter(f, QStringLiteral("Imprimerie Test"));
    f.Unload();
    // One issue uses it.
    Table_Numeros->setIndex(QStringLiteral("IDX_NUMERO_NO"));
    Table_Numeros->MoveFirst();
    Table_Numeros->Edit();
    (*Table_Numeros)["NO_IMPRIMEUR"] = no;
    Table_Numeros->Update();

    auto& g = Ouvrir(Table_Imprimeurs, QStringLiteral("IMPRIMEUR"), QStringLiteral("Num."), qint16(no));
    EXPECT_EQ(Controle<ui::ListBox>(g, "lbLivres").ListCount(), 1);
    EXPECT_EQ(Controle<QLabel>(g, "lnbCitations").text(), QStringLiteral("une citation"));
    script.MessageBoutons(QStringLiteral("Cette rubrique : \"Imprimerie Test\" est encore présente dans 1 livre(s)"),
                      ui::vbExclamation);
    Controle<QPushButton>(g, "bSupprimer").click();
    EXPECT_TRUE(Existe(*Table_Imprimeurs, "NO_IMPRIMEUR", no));
}

TEST_F(RubriquesMajTest, SuppressionMontreLEntreeSuivante) {
    auto& f = Ouvrir(Table_Genres, QStringLiteral("GENRE"), QStringLiteral("Xyz"));
    const int a = Ajouter(f, QStringLiteral("Genre A"));
    const int b = Ajouter(f, QStringLiteral("Genre B"));

    // No keeps it.
    Controle<ui::ListBox>(f, "lbRubriques").setListIndex(Controle<ui::ListBox>(f, "lbRubriques").ListCount() - 2);
    script.MessageBoutons(QStringLiteral("Voulez-vous supprimer définitivement ce nom : Genre A ?"),
                      ui::vbYesNo + ui::vbQuestion, ui::vbNo);
    Controle<QPushButton>(f, "bSupprimer").click();
    EXPECT_TRUE(Existe(*Table_Genres, "NO_GENRE", a));

    // Yes deletes it and shows the entry after it.
    script.MessageBoutons(QStringLiteral("Voulez-vous supprimer définitivement ce nom : Genre A ?"),
                      ui::vbYesNo + ui::vbQuestion, ui::vbYes);
    Controle<QPushButton>(f, "bSupprimer").click();
    EXPECT_FALSE(Existe(*Table_Genres, "NO_GENRE", a));
    EXPECT_EQ(Rubrique_Courante, b);
    EXPECT_EQ(Controle<ui::TextBox>(f, "tRubrique").Text(), QStringLiteral("Genre B"));

    // The last one in number order: the no-choice entry comes next.
    script.MessageBoutons(QStringLiteral("Voulez-vous supprimer définitivement ce nom : Genre B ?"),
                      ui::vbYesNo + ui::vbQuestion, ui::vbYes);
    Controle<QPushButton>(f, "bSupprimer").click();
    EXPECT_FALSE(Existe(*Table_Genres, "NO_GENRE", b));
    EXPECT_EQ(Rubrique_Courante, 0);
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbRubriques").ListIndex(), 0);
}

TEST_F(RubriquesMajTest, FermetureAvecModificationEnCours) {
    const QString avant = Valeur(*Table_Formats, "NO_FORMAT", 2, "FORMAT").toString();
    auto& f = Ouvrir(Table_Formats, QStringLiteral("FORMAT"), QStringLiteral("Num."), 2);
    Controle<ui::TextBox>(f, "tRubrique").setText(QStringLiteral("Oblong"));
    const QString question = QStringLiteral("Voulez-vous enregistrer les modifications ?");

    script.MessageBoutons(question, ui::vbYesNoCancel + ui::vbQuestion, ui::vbCancel);
    Controle<QPushButton>(f, "bFermer").click();
    EXPECT_TRUE(f.Charge());

    script.MessageBoutons(question, ui::vbYesNoCancel + ui::vbQuestion, ui::vbNo);
    Controle<QPushButton>(f, "bFermer").click();
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Valeur(*Table_Formats, "NO_FORMAT", 2, "FORMAT").toString(), avant);

    // The edit dropped by No is not saved by the next opening.
    auto& g = Ouvrir(Table_Formats, QStringLiteral("FORMAT"), QStringLiteral("Num."), 3);
    EXPECT_EQ(Controle<ui::TextBox>(g, "tRubrique").Text(), Valeur(*Table_Formats, "NO_FORMAT", 3, "FORMAT").toString());
    EXPECT_EQ(Valeur(*Table_Formats, "NO_FORMAT", 2, "FORMAT").toString(), avant);
    EXPECT_FALSE(Controle<QPushButton>(g, "bEnregistrer").isEnabled());

    Controle<ui::TextBox>(g, "tRubrique").setText(QStringLiteral("Oblong"));
    script.MessageBoutons(question, ui::vbYesNoCancel + ui::vbQuestion, ui::vbYes);
    Controle<QPushButton>(g, "bFermer").click();
    EXPECT_FALSE(g.Charge());
    EXPECT_EQ(Valeur(*Table_Formats, "NO_FORMAT", 3, "FORMAT").toString(), QStringLiteral("Oblong"));
    EXPECT_EQ(Rubrique_Courante, 3);
}

TEST_F(RubriquesMajTest, FermetureSurNouvelleEntreeNonEnregistreeRendMoinsUn) {
    const int n = Compte(*Table_Formats);
    auto& f = Ouvrir(Table_Formats, QStringLiteral("FORMAT"), QStringLiteral("Num."), 2);
    Controle<QPushButton>(f, "bAjouter").click();
    Controle<ui::TextBox>(f, "tRubrique").setText(QStringLiteral("Abandonné"));
    script.MessageBoutons(QStringLiteral("Voulez-vous enregistrer les modifications ?"), ui::vbYesNoCancel + ui::vbQuestion,
                      ui::vbNo);
    Controle<QPushButton>(f, "bFermer").click();
    EXPECT_EQ(Rubrique_Courante, -1);
    EXPECT_EQ(Compte(*Table_Formats), n);
}

// ---- Openers

// The combo-box route: the editor starts on the combo's entry, and the combo
// shows afterwards the entry that was current when the editor closed.
TEST_F(RubriquesMajTest, ListeGererSurLeVraiEditeur) {
    ui::ComboBox combo;
    Combo_Remplir(*Table_Genres, combo, "NO_GENRE", "GENRE", "NO_GENRE", QString());
    int clics = 0;
    QObject::connect(&combo, &ui::ComboBox::Click, [&] { ++clics; });
    qint16 auDebut = -5;
    int ligneAuDebut = -5;
    script.Modal(QStringLiteral("fRubriques"), [&](QDialog&) {
        auto& f = ui::Forms::Instance<fRubriques>();
        auDebut = Rubrique_Courante;
        ligneAuDebut = Controle<ui::ListBox>(f, "lbRubriques").ListIndex();
        Controle<QPushButton>(f, "bAjouter").click();
        Controle<ui::TextBox>(f, "tRubrique").setText(QStringLiteral("Chronique zèbre"));
        Controle<QPushButton>(f, "bEnregistrer").click();
        Controle<QPushButton>(f, "bFermer").click();
    });
    Liste_Gerer(QStringLiteral("Art."), Table_Genres, combo, QStringLiteral("NO_GENRE"),
                QStringLiteral("Genre de l'article"), QStringLiteral("GENRE"), true);
    EXPECT_EQ(auDebut, 0);  // nothing selected: the no-choice entry
    EXPECT_EQ(ligneAuDebut, 0);
    EXPECT_EQ(combo.ListCount(), Compte(*Table_Genres));
    ASSERT_GE(combo.ListIndex(), 0);
    EXPECT_EQ(combo.Text(), QStringLiteral("Chronique zèbre"));
    EXPECT_EQ(combo.ItemData(combo.ListIndex()), Rubrique_Courante);
    EXPECT_GT(clics, 0);

    // A new entry left unsaved: the combo selects nothing.
    script.Modal(QStringLiteral("fRubriques"), [&](QDialog&) {
        auto& f = ui::Forms::Instance<fRubriques>();
        EXPECT_EQ(Controle<ui::TextBox>(f, "tRubrique").Text(), QStringLiteral("Chronique zèbre"));
        Controle<QPushButton>(f, "bAjouter").click();
        Controle<QPushButton>(f, "bFermer").click();
    });
    Liste_Gerer(QStringLiteral("Art."), Table_Genres, combo, QStringLiteral("NO_GENRE"),
                QStringLiteral("Genre de l'article"), QStringLiteral("GENRE"), true);
    EXPECT_EQ(Rubrique_Courante, -1);
    EXPECT_EQ(combo.ListIndex(), -1);
}

struct CasMenu {
    const char* menu;
    const char* champ;
    const char* libelle;
    const char* info;
    const char* origine;  // nullptr: the user's initials
};
class MenuRubriqueTest : public RubriquesMajTest, public ::testing::WithParamInterface<CasMenu> {};

TEST_P(MenuRubriqueTest, ContexteDuMenu) {
    const CasMenu c = GetParam();
    Mode_Administrateur = true;
    ui::ComboBox appelant;
    Rubrique_Combo = &appelant;
    Rubrique_Courante = 3;
    QString legende;
    script.Modal(QStringLiteral("fRubriques"), [&](QDialog&) {
        auto& f = ui::Forms::Instance<fRubriques>();
        legende = Controle<QLabel>(f, "lInfo").text();
        EXPECT_EQ(Controle<ui::ListBox>(f, "lbRubriques").ListIndex(), 0);
        Controle<QPushButton>(f, "bFermer").click();
    });
    ASSERT_TRUE(fenetre_principale::Menu_Rubrique_Click(QString::fromUtf8(c.menu)));
    EXPECT_EQ(Rubrique_Champ, QString::fromUtf8(c.champ));
    EXPECT_EQ(Rubrique_Champ_No, QStringLiteral("NO_") + c.champ);
    EXPECT_EQ(Rubrique_Index, QStringLiteral("NO_") + c.champ);
    EXPECT_EQ(Rubrique_Libelle, QString::fromUtf8(c.libelle));
    EXPECT_EQ(Rubrique_Info, QString::fromUtf8(c.info));
    EXPECT_EQ(legende, QString::fromUtf8(c.info));
    EXPECT_EQ(Rubrique_Origine, c.origine ? QString::fromUtf8(c.origine) : QStringLiteral("JM"));
    EXPECT_EQ(Rubrique_Courante, 0);
    EXPECT_TRUE(Rubrique_Modifiable);
    EXPECT_EQ(Rubrique_Combo, &appelant);  // the menus leave the combo route's part alone
    ASSERT_TRUE(Rubrique_Table);
    EXPECT_TRUE(Rubrique_Table->IndexNames().contains(Rubrique_Index));
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuRubriqueTest,
    ::testing::Values(
        CasMenu{"mAffichageGazettesPeriodicites", "PERIODICITE", "Périodicité", "Liste des périodicité des gazettes", "Gz."},
        CasMenu{"mAffichageNumerosEditeurs", "EDITEUR", "Editeur", "Liste des éditeurs des numéros", "Num."},
        CasMenu{"mAffichageNumerosImprimeurs", "IMPRIMEUR", "Imprimeur", "Liste des imprimeurs des numéros", "Num."},
        CasMenu{"mAffichageNumerosFormats", "FORMAT", "Format", "Liste des formats des numéros", "Num."},
        CasMenu{"mAffichageArticlesAuteurs", "AUTEUR", "Auteur", "Liste des auteurs des articles", "Art."},
        CasMenu{"mAffichageArticlesGenres", "GENRE", "Genre", "Liste des genres des articles", "Art."},
        CasMenu{"mAffichageArticlesPersoPossession", "POSSESSION", "Possession",
                "Liste des nature de possession des articles", nullptr},
        CasMenu{"mAffichageArticlesPersoEtat", "ETAT", "Etat", "Liste des états des articles", nullptr},
        CasMenu{"mAffichageArticlesPersoStockage", "STOCKAGE", "Stockage", "Liste des lieux de stockage des articles",
                nullptr},
        CasMenu{"mAffichageArticlesPersoSupports", "SUPPORT", "Support", "Liste des supports des articles", nullptr}));

TEST_F(RubriquesMajTest, MenuAuteursHorsAdministrationEnLectureSeule) {
    Mode_Administrateur = false;
    int ouvertures = 0;
    const auto pilote = [&](QDialog&) {
        auto& f = ui::Forms::Instance<fRubriques>();
        ++ouvertures;
        EXPECT_EQ(Rubrique_Courante, 0);  // every opening starts on the no-choice entry
        EXPECT_TRUE(Controle<QPushButton>(f, "bAjouter").isHidden());
        EXPECT_TRUE(Controle<QPushButton>(f, "bSupprimer").isHidden());
        Controle<QPushButton>(f, "bDernier").click();
        Controle<QPushButton>(f, "bFermer").click();
    };
    script.Modal(QStringLiteral("fRubriques"), pilote).Modal(QStringLiteral("fRubriques"), pilote);
    ASSERT_TRUE(fenetre_principale::Menu_Rubrique_Click(QStringLiteral("mAffichageArticlesAuteurs")));
    EXPECT_NE(Rubrique_Courante, 0);
    ASSERT_TRUE(fenetre_principale::Menu_Rubrique_Click(QStringLiteral("mAffichageArticlesAuteurs")));
    EXPECT_EQ(ouvertures, 2);
    EXPECT_FALSE(Rubrique_Modifiable);
    EXPECT_FALSE(fenetre_principale::Menu_Rubrique_Click(QStringLiteral("mInconnu")));
}

}  // namespace
