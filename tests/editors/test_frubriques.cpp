// Lookup-list editor: opening, captions, showing entries, navigation, the
// where-used list and read-only mode.
#include <QDate>

#include "editors/editeur_commun.h"
#include "rubriques_essai.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/listbox.h"
#include "ui/textbox.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

using RubriquesTest = RubriquesEssai;

struct CasLegende {
    const char* libelle;
    const char* fenetre;
    const char* cadre;
};

class LegendeTest : public RubriquesTest, public ::testing::WithParamInterface<CasLegende> {};

TEST_P(LegendeTest, LegendesTireesDuLibelle) {
    auto& f = Ouvrir(Table_Formats, QStringLiteral("FORMAT"), QStringLiteral("Num."), 0, true,
                     QString::fromUtf8(GetParam().libelle));
    EXPECT_EQ(f.Caption(), QString::fromUtf8(GetParam().fenetre));
    EXPECT_EQ(Controle<QGroupBox>(f, "frRubrique").title(), QString::fromUtf8(GetParam().cadre));
}

INSTANTIATE_TEST_SUITE_P(Libelles, LegendeTest,
                         ::testing::Values(CasLegende{"Editeur", "Définition des editeurs", "Editeur"},
                                           CasLegende{"Périodicités", "Définition des périodicités", "Périodicités"},
                                           CasLegende{"ETATS", "Définition des etatss", "Etats"},
                                           CasLegende{"Editeur du numéro", "Définition des editeur du numéros",
                                                      "Editeur du numéro"}));

TEST_F(RubriquesTest, OuvertureSurEntreeZero) {
    auto& f = Ouvrir(Table_Formats, QStringLiteral("FORMAT"), QStringLiteral("Num."));
    const int n = int(Table_Formats->RecordCount());
    ASSERT_GT(n, 2);
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbRubriques").ListCount(), n);
    EXPECT_EQ(Controle<QLabel>(f, "lnbRubriques").text(), QString::number(n) + QStringLiteral(" noms"));
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbRubriques").ListIndex(), 0);
    EXPECT_EQ(Rubrique_Courante, 0);
    EXPECT_FALSE(Controle<ui::TextBox>(f, "tRubrique").isEnabled());  // the no-choice name is fixed
    EXPECT_TRUE(Controle<ui::TextBoxMulti>(f, "tNote").isEnabled());
    EXPECT_EQ(Controle<QLabel>(f, "lNoRubrique").text(), QStringLiteral("n°0"));
    EXPECT_EQ(Controle<QLabel>(f, "lInfo").text(), QStringLiteral("Liste des essais"));
    // The picture frame is hidden and the where-used list takes its place.
    EXPECT_TRUE(Controle<QGroupBox>(f, "frImage").isHidden());
    EXPECT_EQ(Controle<QGroupBox>(f, "frListe").x(), Controle<QGroupBox>(f, "frImage").x());
    EXPECT_FALSE(Controle<QPushButton>(f, "bEnregistrer").isEnabled());
    EXPECT_FALSE(Controle<QPushButton>(f, "bAnnuler").isEnabled());
    EXPECT_TRUE(Controle<QPushButton>(f, "bAjouter").isEnabled());
    EXPECT_TRUE(Controle<QPushButton>(f, "bSupprimer").isEnabled());
    EXPECT_EQ(editeurs::Couleur_Texte(Controle<QLabel>(f, "lNom")), editeurs::Noir);
}

TEST_F(RubriquesTest, EntreeDemandeeMontreeOuPremiereLigne) {
    auto& f = Ouvrir(Table_Genres, QStringLiteral("GENRE"), QStringLiteral("Art."), 3);
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbRubriques").ItemData(Controle<ui::ListBox>(f, "lbRubriques").ListIndex()), 3);
    EXPECT_EQ(Controle<ui::TextBox>(f, "tRubrique").Text(), Valeur(*Table_Genres, "NO_GENRE", 3, "GENRE").toString());
    EXPECT_TRUE(Controle<ui::TextBox>(f, "tRubrique").isEnabled());
    EXPECT_EQ(Controle<QLabel>(f, "lNoRubrique").text(), QStringLiteral("n°3"));
    EXPECT_EQ(Controle<QLabel>(f, "lDateMaj").text(), Sans_Null(Valeur(*Table_Genres, "NO_GENRE", 3, "DATE_MAJ")));
    f.Unload();

    auto& g = Ouvrir(Table_Genres, QStringLiteral("GENRE"), QStringLiteral("Art."), 999);
    EXPECT_EQ(Controle<ui::ListBox>(g, "lbRubriques").ListIndex(), 0);
    EXPECT_EQ(Rubrique_Courante, 0);
}

TEST_F(RubriquesTest, NavigationEtBoutons) {
    auto& f = Ouvrir(Table_Editeurs, QStringLiteral("EDITEUR"), QStringLiteral("Num."));
    const int n = Controle<ui::ListBox>(f, "lbRubriques").ListCount();
    Controle<QPushButton>(f, "bDernier").click();
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbRubriques").ListIndex(), n - 1);
    EXPECT_EQ(Rubrique_Courante, Controle<ui::ListBox>(f, "lbRubriques").ItemData(n - 1));
    EXPECT_FALSE(Controle<QPushButton>(f, "bApres").isEnabled());
    EXPECT_FALSE(Controle<QPushButton>(f, "bDernier").isEnabled());
    EXPECT_TRUE(Controle<QPushButton>(f, "bAvant").isEnabled());
    Controle<QPushButton>(f, "bAvant").click();
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbRubriques").ListIndex(), n - 2);
    EXPECT_EQ(Controle<ui::TextBox>(f, "tRubrique").Text(), Controle<ui::ListBox>(f, "lbRubriques").List(n - 2));
    EXPECT_TRUE(Controle<QPushButton>(f, "bApres").isEnabled());
    Controle<QPushButton>(f, "bPremier").click();
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbRubriques").ListIndex(), 0);
    EXPECT_EQ(Rubrique_Courante, 0);
    EXPECT_FALSE(Controle<QPushButton>(f, "bAvant").isEnabled());
    EXPECT_FALSE(Controle<QPushButton>(f, "bPremier").isEnabled());
    Controle<QPushButton>(f, "bApres").click();
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbRubriques").ListIndex(), 1);
    EXPECT_EQ(Rubrique_Courante, Controle<ui::ListBox>(f, "lbRubriques").ItemData(1));
}

TEST_F(RubriquesTest, NavigationEnregistreLaModificationEnCours) {
    auto& f = Ouvrir(Table_Editeurs, QStringLiteral("EDITEUR"), QStringLiteral("Num."), 2);
    Controle<ui::TextBox>(f, "tRubrique").setText(QStringLiteral("Editions du Pont"));
    EXPECT_EQ(editeurs::Couleur_Texte(Controle<QLabel>(f, "lNom")), editeurs::Rouge);
    EXPECT_TRUE(Controle<QPushButton>(f, "bEnregistrer").isEnabled());
    EXPECT_FALSE(Controle<QPushButton>(f, "bAjouter").isEnabled());
    EXPECT_FALSE(Controle<QPushButton>(f, "bSupprimer").isEnabled());
    Controle<QPushButton>(f, "bApres").click();
    EXPECT_EQ(Valeur(*Table_Editeurs, "NO_EDITEUR", 2, "EDITEUR").toString(), QStringLiteral("Editions du Pont"));
    EXPECT_EQ(Valeur(*Table_Editeurs, "NO_EDITEUR", 2, "DATE_MAJ").toDate(), QDate::currentDate());
    EXPECT_EQ(Rubrique_Courante, 3);
    EXPECT_EQ(editeurs::Couleur_Texte(Controle<QLabel>(f, "lNom")), editeurs::Noir);
}

TEST_F(RubriquesTest, AnnulerRemetLaFicheEnregistree) {
    auto& f = Ouvrir(Table_Editeurs, QStringLiteral("EDITEUR"), QStringLiteral("Num."), 1);
    const QString avant = Controle<ui::TextBox>(f, "tRubrique").Text();
    Controle<ui::TextBoxMulti>(f, "tNote").setText(QStringLiteral("brouillon"));
    EXPECT_EQ(editeurs::Couleur_Texte(Controle<QLabel>(f, "lNote")), editeurs::Rouge);
    Controle<QPushButton>(f, "bAnnuler").click();
    EXPECT_EQ(Controle<ui::TextBox>(f, "tRubrique").Text(), avant);
    EXPECT_EQ(Controle<ui::TextBoxMulti>(f, "tNote").Text(), Sans_Null(Valeur(*Table_Editeurs, "NO_EDITEUR", 1, "NOTE")));
    EXPECT_EQ(editeurs::Couleur_Texte(Controle<QLabel>(f, "lNote")), editeurs::Noir);
    EXPECT_FALSE(Controle<QPushButton>(f, "bEnregistrer").isEnabled());
    EXPECT_FALSE(Controle<QPushButton>(f, "bAnnuler").isEnabled());
    f.Unload();  // nothing pending: no question
    EXPECT_FALSE(f.Charge());
}

// The records that use an entry, by the opener's tag.
TEST_F(RubriquesTest, ListeDesUtilisateursParOrigine) {
    // Titles by periodicity.
    auto& f = Ouvrir(Table_Periodicites, QStringLiteral("PERIODICITE"), QStringLiteral("Gz."), 1);
    QStringList attendues;
    Table_Gazettes->setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    for (Table_Gazettes->MoveFirst(); !Table_Gazettes->Eof(); Table_Gazettes->MoveNext())
        if ((*Table_Gazettes)["NO_PERIODICITE"].Value().toInt() == 1)
            attendues << Gazette_Libelle(qint16((*Table_Gazettes)["NO_GAZETTE"].Value().toInt())) + '\t' +
                             (*Table_Gazettes)["TITRE_GAZETTE"].Value().toString();
    EXPECT_EQ(Lignes(Controle<ui::ListBox>(f, "lbLivres")), attendues);
    EXPECT_EQ(Controle<QGroupBox>(f, "frListe").title(), QStringLiteral("Gazettes concernés"));
    f.Unload();

    // Issues by format: number, printed number and date.
    auto& g = Ouvrir(Table_Formats, QStringLiteral("FORMAT"), QStringLiteral("Num."), 1);
    ASSERT_GT(Controle<ui::ListBox>(g, "lbLivres").ListCount(), 0);
    const QString premiere = Controle<ui::ListBox>(g, "lbLivres").List(0);
    const int no = premiere.mid(4, 3).toInt();
    Table_Numeros->setIndex(QStringLiteral("IDX_NUMERO_NO"));
    Table_Numeros->Seek(QStringLiteral("="), {no});
    ASSERT_FALSE(Table_Numeros->NoMatch());
    EXPECT_EQ((*Table_Numeros)["NO_FORMAT"].Value().toInt(), 1);
    EXPECT_EQ(premiere, Numero_Libelle(qint16(no)) + QStringLiteral("\tNuméro : ") +
                            Sans_Null((*Table_Numeros)["NUM_NUMERO"].Value()) + QStringLiteral(" du ") +
                            Numero_Date_Texte());
    EXPECT_EQ(Controle<QGroupBox>(g, "frListe").title(), QStringLiteral("Numéros concernés"));
    const int n = Controle<ui::ListBox>(g, "lbLivres").ListCount();
    EXPECT_EQ(Controle<QLabel>(g, "lnbCitations").text(), n == 1 ? QStringLiteral("une citation") : QString::number(n) + " citations");
    g.Unload();

    // Personal copies by state: the copy's number and a TAB.
    auto& h = Ouvrir(Table_Etats, QStringLiteral("ETAT"), QStringLiteral("JM"), 1);
    EXPECT_EQ(Controle<QGroupBox>(h, "frListe").title(), QStringLiteral("Articles personnels concernés"));
    for (const QString& l : Lignes(Controle<ui::ListBox>(h, "lbLivres"))) {
        ASSERT_TRUE(l.endsWith('\t'));
        EXPECT_EQ(Valeur(*Table_Articles_Perso, "IDX_ARTICLE_NO", l.chopped(1).toInt(), "NO_ETAT").toInt(), 1);
    }
}

TEST_F(RubriquesTest, ListeDesUtilisateursSansChampOuSansOrigineConnue) {
    // Issues carry no author number: the list stays empty, nothing fails.
    auto& f = Ouvrir(Table_Auteurs, QStringLiteral("AUTEUR"), QStringLiteral("Num."), 1);
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbLivres").ListCount(), 0);
    EXPECT_EQ(Controle<QLabel>(f, "lnbCitations").text(), QStringLiteral("aucune citation"));
    f.Unload();

    auto& g = Ouvrir(Table_Auteurs, QStringLiteral("AUTEUR"), QStringLiteral("Xyz"), 1);
    EXPECT_EQ(Controle<ui::ListBox>(g, "lbLivres").ListCount(), 0);
    EXPECT_EQ(Controle<QGroupBox>(g, "frListe").title(), QStringLiteral("Livres concernés"));
}

TEST_F(RubriquesTest, LectureSeule) {
    const QString avant = Valeur(*Table_Auteurs, "NO_AUTEUR", 1, "AUTEUR").toString();
    auto& f = Ouvrir(Table_Auteurs, QStringLiteral("AUTEUR"), QStringLiteral("Art."), 1, false);
    for (QPushButton* b : {&Controle<QPushButton>(f, "bAjouter"), &Controle<QPushButton>(f, "bEnregistrer"), &Controle<QPushButton>(f, "bAnnuler"), &Controle<QPushButton>(f, "bSupprimer")})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(Controle<QPushButton>(f, "bPremier").isHidden());
    Controle<ui::TextBox>(f, "tRubrique").setText(QStringLiteral("Nom tapé"));
    EXPECT_EQ(editeurs::Couleur_Texte(Controle<QLabel>(f, "lNom")), editeurs::Rouge);
    Controle<QPushButton>(f, "bApres").click();  // moves without saving or asking
    EXPECT_EQ(Rubrique_Courante, 2);
    Controle<ui::TextBoxMulti>(f, "tNote").setText(QStringLiteral("note tapée"));
    Controle<QPushButton>(f, "bFermer").click();  // closes without asking
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Valeur(*Table_Auteurs, "NO_AUTEUR", 1, "AUTEUR").toString(), avant);
    EXPECT_NE(Sans_Null(Valeur(*Table_Auteurs, "NO_AUTEUR", 2, "NOTE")), QStringLiteral("note tapée"));
}

TEST_F(RubriquesTest, TableVide) {
    Table_Etats->setIndex(QStringLiteral("NO_ETAT"));
    while (Table_Etats->RecordCount() > 0) {
        Table_Etats->MoveFirst();
        Table_Etats->Delete();
    }
    auto& f = Ouvrir(Table_Etats, QStringLiteral("ETAT"), QStringLiteral("JM"), 4);
    EXPECT_EQ(Controle<QLabel>(f, "lnbRubriques").text(), QStringLiteral("aucun nom"));
    EXPECT_EQ(Rubrique_Courante, 0);
    EXPECT_EQ(Controle<ui::TextBox>(f, "tRubrique").Text(), QString());
    EXPECT_EQ(Controle<QLabel>(f, "lNoRubrique").text(), QString());

    // The first entry of an empty table is number 1.
    Controle<QPushButton>(f, "bAjouter").click();
    Controle<ui::TextBox>(f, "tRubrique").setText(QStringLiteral("Neuf"));
    Controle<QPushButton>(f, "bEnregistrer").click();
    EXPECT_EQ(Rubrique_Courante, 1);
    EXPECT_EQ(Valeur(*Table_Etats, "NO_ETAT", 1, "ETAT").toString(), QStringLiteral("Neuf"));
    EXPECT_EQ(Controle<QLabel>(f, "lnbRubriques").text(), QStringLiteral("1 noms"));
}

}  // namespace
