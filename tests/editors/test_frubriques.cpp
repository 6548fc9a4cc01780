// Lookup-list editor: opening, captions, showing entries, navigation, the
// where-used list and read-only mode.
#include <QDate>
#include <QGroupBox>
#include <QLabel>

#include "editors/editeur_commun.h"
#include "rubriques_essai.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

using RubriquesTest = RubriquesEssai;

TEST_F(RubriquesTest, OuvertureSurEntreeZero) {
    auto& f = Ouvrir(Tables.Table_Formats, QStringLiteral("FORMAT"), QStringLiteral("Num."), 0, true, QStringLiteral("ETATS"));
    // Captions from the label: lower case plus "s" for the window, capitalised for the frame.
    EXPECT_EQ(f.Caption(), QStringLiteral("Définition des etatss"));
    EXPECT_EQ(Controle<QGroupBox>(f, "frRubrique").title(), QStringLiteral("Etats"));
    const int n = Compte(*Tables.Table_Formats);
    EXPECT_EQ(Liste(f).ListCount(), n);
    EXPECT_EQ(Controle<QLabel>(f, "lnbRubriques").text(), QString::number(n) + QStringLiteral(" noms"));
    EXPECT_EQ(Liste(f).ListIndex(), 0);
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, 0);
    EXPECT_FALSE(Nom(f).isEnabled());  // the no-choice name is fixed
    EXPECT_TRUE(Note(f).isEnabled());
    EXPECT_EQ(Controle<QLabel>(f, "lNoRubrique").text(), QStringLiteral("n°0"));
    EXPECT_EQ(Controle<QLabel>(f, "lInfo").text(), QStringLiteral("Liste des essais"));
    // The picture frame is hidden and the where-used list takes its place.
    EXPECT_TRUE(Controle<QGroupBox>(f, "frImage").isHidden());
    EXPECT_EQ(Controle<QGroupBox>(f, "frListe").x(), Controle<QGroupBox>(f, "frImage").x());
    EXPECT_FALSE(Bouton(f, "bEnregistrer").isEnabled());
}

TEST_F(RubriquesTest, EntreeDemandeeMontreeOuPremiereLigne) {
    auto& f = Ouvrir(Tables.Table_Genres, QStringLiteral("GENRE"), QStringLiteral("Art."), 3);
    EXPECT_EQ(Liste(f).ItemData(Liste(f).ListIndex()), 3);
    EXPECT_EQ(Nom(f).Text(), Valeur(*Tables.Table_Genres, "NO_GENRE", 3, "GENRE").toString());
    EXPECT_EQ(Controle<QLabel>(f, "lNoRubrique").text(), QStringLiteral("n°3"));
    EXPECT_EQ(Controle<QLabel>(f, "lDateMaj").text(), Sans_Null(Valeur(*Tables.Table_Genres, "NO_GENRE", 3, "DATE_MAJ")));
    f.Unload();

    auto& g = Ouvrir(Tables.Table_Genres, QStringLiteral("GENRE"), QStringLiteral("Art."), 999);
    EXPECT_EQ(Liste(g).ListIndex(), 0);
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, 0);
}

TEST_F(RubriquesTest, NavigationEnregistreLaModificationEnCours) {
    auto& f = Ouvrir(Tables.Table_Editeurs, QStringLiteral("EDITEUR"), QStringLiteral("Num."), 2);
    Nom(f).setText(QStringLiteral("Editions du Pont"));
    EXPECT_EQ(editeurs::Couleur_Texte(Controle<QLabel>(f, "lNom")), editeurs::Rouge);
    EXPECT_FALSE(Bouton(f, "bAjouter").isEnabled() || Bouton(f, "bSupprimer").isEnabled());
    Cliquer(f, "bApres");
    EXPECT_EQ(Valeur(*Tables.Table_Editeurs, "NO_EDITEUR", 2, "EDITEUR").toString(), QStringLiteral("Editions du Pont"));
    EXPECT_EQ(Valeur(*Tables.Table_Editeurs, "NO_EDITEUR", 2, "DATE_MAJ").toDate(), QDate::currentDate());
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, 3);
    EXPECT_EQ(editeurs::Couleur_Texte(Controle<QLabel>(f, "lNom")), editeurs::Noir);

    Cliquer(f, "bDernier");
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, Liste(f).ItemData(Liste(f).ListCount() - 1));
    EXPECT_FALSE(Bouton(f, "bApres").isEnabled());
    Cliquer(f, "bPremier");
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, 0);
    EXPECT_FALSE(Bouton(f, "bAvant").isEnabled());
}

TEST_F(RubriquesTest, ListeEnregistrePuisMontreLaLigneChoisie) {
    auto& f = Ouvrir(Tables.Table_Editeurs, QStringLiteral("EDITEUR"), QStringLiteral("Num."), 2);
    Note(f).setText(QStringLiteral("Maison fondée en 1850\r\nà Lyon"));
    Liste(f).setListIndex(4);
    EXPECT_EQ(Valeur(*Tables.Table_Editeurs, "NO_EDITEUR", 2, "NOTE").toString(), "Maison fondée en 1850\r\nà Lyon");
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, Liste(f).ItemData(4));
    EXPECT_EQ(Liste(f).ListIndex(), 4);
    EXPECT_EQ(Nom(f).Text(), Valeur(*Tables.Table_Editeurs, "NO_EDITEUR", Liste(f).ItemData(4), "EDITEUR").toString());
}

TEST_F(RubriquesTest, AnnulerRemetLaFicheEnregistree) {
    auto& f = Ouvrir(Tables.Table_Editeurs, QStringLiteral("EDITEUR"), QStringLiteral("Num."), 1);
    const QString avant = Nom(f).Text();
    Note(f).setText(QStringLiteral("brouillon"));
    Cliquer(f, "bAnnuler");
    EXPECT_EQ(Nom(f).Text(), avant);
    EXPECT_EQ(Note(f).Text(), Sans_Null(Valeur(*Tables.Table_Editeurs, "NO_EDITEUR", 1, "NOTE")));
    EXPECT_EQ(editeurs::Couleur_Texte(Controle<QLabel>(f, "lNote")), editeurs::Noir);
    EXPECT_FALSE(Bouton(f, "bEnregistrer").isEnabled());
    f.Unload();  // nothing pending: no question
    EXPECT_FALSE(f.Charge());
}

// The records that use an entry, by the opener's tag.
TEST_F(RubriquesTest, ListeDesUtilisateursParOrigine) {
    auto& f = Ouvrir(Tables.Table_Periodicites, QStringLiteral("PERIODICITE"), QStringLiteral("Gz."), 1);
    QStringList attendues;
    Tables.Table_Gazettes->setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    for (Tables.Table_Gazettes->MoveFirst(); !Tables.Table_Gazettes->Eof(); Tables.Table_Gazettes->MoveNext())
        if ((*Tables.Table_Gazettes)["NO_PERIODICITE"].Value().toInt() == 1)
            attendues << Gazette_Libelle(qint16((*Tables.Table_Gazettes)["NO_GAZETTE"].Value().toInt())) + '\t' +
                             (*Tables.Table_Gazettes)["TITRE_GAZETTE"].Value().toString();
    EXPECT_EQ(Lignes(Controle<ui::ListBox>(f, "lbLivres")), attendues);
    EXPECT_EQ(Controle<QGroupBox>(f, "frListe").title(), QStringLiteral("Gazettes concernés"));
    f.Unload();

    // Issues: number, printed number and date.
    auto& g = Ouvrir(Tables.Table_Formats, QStringLiteral("FORMAT"), QStringLiteral("Num."), 1);
    const QString premiere = Controle<ui::ListBox>(g, "lbLivres").List(0);
    const int no = premiere.mid(4, 3).toInt();
    ASSERT_EQ(Valeur(*Tables.Table_Numeros, "IDX_NUMERO_NO", no, "NO_FORMAT"), QVariant(1)) << premiere.toStdString();
    EXPECT_EQ(premiere, Numero_Libelle(qint16(no)) + QStringLiteral("\tNuméro : ") +
                            Sans_Null((*Tables.Table_Numeros)["NUM_NUMERO"].Value()) + QStringLiteral(" du ") +
                            Numero_Date_Texte());
    EXPECT_EQ(Controle<QGroupBox>(g, "frListe").title(), QStringLiteral("Numéros concernés"));
    g.Unload();

    // Personal copies: the copy's number and a TAB.
    auto& h = Ouvrir(Tables.Table_Etats, QStringLiteral("ETAT"), QStringLiteral("JM"), 1);
    EXPECT_EQ(Controle<QGroupBox>(h, "frListe").title(), QStringLiteral("Articles personnels concernés"));
    for (const QString& l : Lignes(Controle<ui::ListBox>(h, "lbLivres")))
        EXPECT_EQ(Valeur(*Tables.Table_Articles_Perso, "IDX_ARTICLE_NO", l.chopped(1).toInt(), "NO_ETAT"), QVariant(1))
            << l.toStdString();
    h.Unload();

    // Issues carry no author: an empty list, nothing fails.
    auto& i = Ouvrir(Tables.Table_Auteurs, QStringLiteral("AUTEUR"), QStringLiteral("Num."), 1);
    EXPECT_EQ(Controle<QLabel>(i, "lnbCitations").text(), QStringLiteral("aucune citation"));
}

TEST_F(RubriquesTest, LectureSeule) {
    const QString avant = Valeur(*Tables.Table_Auteurs, "NO_AUTEUR", 1, "AUTEUR").toString();
    auto& f = Ouvrir(Tables.Table_Auteurs, QStringLiteral("AUTEUR"), QStringLiteral("Art."), 1, false);
    for (const char* b : {"bAjouter", "bEnregistrer", "bAnnuler", "bSupprimer"})
        EXPECT_TRUE(Bouton(f, b).isHidden()) << b;
    EXPECT_FALSE(Bouton(f, "bPremier").isHidden());
    Nom(f).setText(QStringLiteral("Nom tapé"));
    Cliquer(f, "bApres");  // moves without saving or asking
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, 2);
    Note(f).setText(QStringLiteral("note tapée"));
    Cliquer(f, "bFermer");  // closes without asking
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Valeur(*Tables.Table_Auteurs, "NO_AUTEUR", 1, "AUTEUR").toString(), avant);
    EXPECT_NE(Sans_Null(Valeur(*Tables.Table_Auteurs, "NO_AUTEUR", 2, "NOTE")), QStringLiteral("note tapée"));
}

TEST_F(RubriquesTest, TableVidePremiereEntreeNumeroUn) {
    Tables.Table_Etats->setIndex(QStringLiteral("NO_ETAT"));
    while (Tables.Table_Etats->RecordCount() > 0) {
        Tables.Table_Etats->MoveFirst();
        Tables.Table_Etats->Delete();
    }
    auto& f = Ouvrir(Tables.Table_Etats, QStringLiteral("ETAT"), QStringLiteral("JM"), 4);
    EXPECT_EQ(Controle<QLabel>(f, "lnbRubriques").text(), QStringLiteral("aucun nom"));
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, 0);
    EXPECT_EQ(Nom(f).Text(), QString());
    EXPECT_EQ(Ajouter(f, QStringLiteral("Neuf")), 1);
    EXPECT_EQ(Valeur(*Tables.Table_Etats, "NO_ETAT", 1, "ETAT").toString(), QStringLiteral("Neuf"));
    EXPECT_EQ(Controle<QLabel>(f, "lnbRubriques").text(), QStringLiteral("1 noms"));
}

}  // namespace
