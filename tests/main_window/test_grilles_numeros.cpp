// The issues grid: its rows and cells, the information line, the sort by printed
// number, the current issue selected again after a refill, a title without issues.
#include "grilles_essai.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

class GrilleNumeros : public GrillesEssai {};

TEST_F(GrilleNumeros, UnSeulNumero) {
    BasesTemp bases(Petit());
    int titre, numero;
    QString editeur, format;
    {
        Redaction r(bases);
        titre = r.Titre(QStringLiteral("La Gazette du Nord"));
        Redaction::Numero n{QStringLiteral("7")};
        n.jour = 5, n.mois = 1, n.an = 1985, n.pages = 32, n.editeur = 2, n.format = 3;
        n.note = QStringLiteral("Numéro de printemps");
        numero = r.Ajouter_Numero(titre, n);
        editeur = r.Nom(QStringLiteral("Editeurs"), QStringLiteral("EDITEUR"), 2);
        format = r.Nom(QStringLiteral("Formats"), QStringLiteral("FORMAT"), 3);
    }
    ASSERT_FALSE(editeur.isEmpty());
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, titre);

    const auto& g = *f.ui.msNumeros;
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(Ligne(g, 1), (QStringList{QStringLiteral("  ") + Numero_Libelle(qint16(numero)), "7", "05 janv. 1985",
                                         editeur, "32", format, "Numéro de printemps"}));
    EXPECT_EQ(g.RowData(1), numero);
    EXPECT_EQ(f.ui.lInfoNumero->text(), QStringLiteral("Un seul numéro pour ce titre  \"") +
                                            Gazette_Libelle(qint16(titre)) +
                                            QStringLiteral("\" : La Gazette du Nord"));
    EXPECT_EQ(No_Numero_Courant, numero);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_TRUE(Visible(f.ui.bNumeroDetailler));
    EXPECT_TRUE(f.ui.bNumeroDetailler->isEnabled());
    EXPECT_TRUE(Visible(f.ui.bNumeroAjouter));
    // Not an administrator: an issue cannot be added.
    EXPECT_FALSE(f.ui.bNumeroAjouter->isEnabled());
}

TEST_F(GrilleNumeros, PlusieursNumerosEtAdministrateur) {
    BasesTemp bases(Petit(true));
    int titre;
    {
        Redaction r(bases);
        titre = r.Titre(QStringLiteral("Revue des Deux Rives"));
        for (const char* num : {"1", "2", "3"}) r.Ajouter_Numero(titre, QString::fromLatin1(num));
    }
    auto& f = Demarrer_Sur(bases);
    ASSERT_TRUE(Mode_Administrateur);
    Choisir_Titre(f, titre);

    EXPECT_EQ(f.ui.msNumeros->Rows(), 4);
    EXPECT_EQ(f.ui.lInfoNumero->text(), QStringLiteral("Liste des 3 numéros pour ce titre \"") +
                                            Gazette_Libelle(qint16(titre)) +
                                            QStringLiteral("\" : Revue des Deux Rives"));
    EXPECT_TRUE(f.ui.bNumeroAjouter->isEnabled());
}

// Printed numbers, in the order they are entered, and the order the grid must show.
struct CasTri {
    const char* nom;
    QStringList saisis;
    QStringList attendus;
    friend void PrintTo(const CasTri& cas, std::ostream* os) { *os << cas.nom; }
};

class TriNumeros : public GrillesEssai, public ::testing::WithParamInterface<CasTri> {};

TEST_P(TriNumeros, NombresParValeurPuisTextes) {
    const CasTri& cas = GetParam();
    BasesTemp bases(Petit());
    int titre;
    QMap<QString, int> cles;
    {
        Redaction r(bases);
        titre = r.Titre(QStringLiteral("Les Cahiers"));
        for (const QString& num : cas.saisis) cles.insert(num, r.Ajouter_Numero(titre, num));
    }
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, titre);

    const auto& g = *f.ui.msNumeros;
    EXPECT_EQ(Colonne(g, 1), cas.attendus);
    // Rows keep their record: the first cell and the row data move with the number.
    for (int r = 1; r < g.Rows(); ++r) {
        const int cle = cles.value(g.TextMatrix(r, 1));
        EXPECT_EQ(g.RowData(r), cle) << r;
        EXPECT_EQ(g.TextMatrix(r, 0), QStringLiteral("  ") + Numero_Libelle(qint16(cle))) << r;
    }
    // After the sort, the first row is the current issue.
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(No_Numero_Courant, cles.value(cas.attendus.first()));
}

INSTANTIATE_TEST_SUITE_P(
    Numeros, TriNumeros,
    ::testing::Values(
        CasTri{"DeuxAvantDix", {"10", "2", "1"}, {"1", "2", "10"}},
        CasTri{"BisEtTextesApresLesNombres",
               {"12bis", "10", "Hors-série 1", "2", "12", "1a", "spécial"},
               {"2", "10", "12", "12bis", "1a", "Hors-série 1", "spécial"}},
        CasTri{"TextesSansRegardALaCasse", {"b", "A", "c", "3"}, {"3", "A", "b", "c"}},
        CasTri{"NumeroVideApresLesNombres", {"5", "", "4"}, {"4", "5", ""}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(GrilleNumeros, CellulesVidesPourZeroPageEtNoteAbsente) {
    BasesTemp bases(Petit());
    int titre;
    {
        Redaction r(bases);
        titre = r.Titre(QStringLiteral("Feuilles"));
        Redaction::Numero sansPages{QStringLiteral("1")};
        sansPages.pages = 0;
        sansPages.note = QVariant();
        sansPages.an = 0;
        r.Ajouter_Numero(titre, sansPages);
        Redaction::Numero complet{QStringLiteral("2")};
        complet.pages = 12;
        complet.mois = 4;
        complet.an = 1990;
        complet.jour = 1;
        complet.note = QStringLiteral("Avec\ttabulation");
        r.Ajouter_Numero(titre, complet);
    }
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, titre);

    const auto& g = *f.ui.msNumeros;
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 2), QString());  // no date at all
    EXPECT_EQ(g.TextMatrix(1, 4), QString());
    EXPECT_EQ(g.TextMatrix(1, 6), QString());
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("01 avril 1990"));
    EXPECT_EQ(g.TextMatrix(2, 4), QStringLiteral("12"));
    // A TAB in a note stays inside its cell.
    EXPECT_EQ(g.TextMatrix(2, 6), QStringLiteral("Avec tabulation"));
}

TEST_F(GrilleNumeros, LeNumeroCourantEstReselectionneApresUnRemplissage) {
    BasesTemp bases(Petit());
    int titre, autre;
    QList<int> cles;
    {
        Redaction r(bases);
        titre = r.Titre(QStringLiteral("Le Long Courrier"));
        for (int k = 1; k <= 60; ++k) cles << r.Ajouter_Numero(titre, QString::number(k));
        autre = r.Titre(QStringLiteral("Le Bref"));
        r.Ajouter_Numero(autre, QStringLiteral("1"));
    }
    auto& f = Demarrer_Sur(bases);
    f.show();
    Choisir_Titre(f, titre);
    auto& g = *f.ui.msNumeros;
    ASSERT_EQ(g.Rows(), 61);

    Cliquer(g, 45);
    ASSERT_EQ(No_Numero_Courant, cles[44]);
    // The issue editor returns: the grid is listed again on the same issue, scrolled to it.
    f.ui.bNumeroDetailler->click();
    EXPECT_EQ(g.Row(), 45);
    EXPECT_EQ(g.TopRow(), 45);
    EXPECT_EQ(No_Numero_Courant, cles[44]);

    // Another title: its first row becomes current, without scrolling.
    Choisir_Titre(f, autre);
    Choisir_Titre(f, titre);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_EQ(No_Numero_Courant, cles[0]);
}

TEST_F(GrilleNumeros, TitreSansNumero) {
    BasesTemp bases(Petit());
    int titre, vide;
    {
        Redaction r(bases);
        titre = r.Titre(QStringLiteral("Plein"));
        const int n = r.Ajouter_Numero(titre, QStringLiteral("1"));
        r.Ajouter_Article(n, QStringLiteral("Un article"));
        vide = r.Titre(QStringLiteral("Sans rien"));
    }
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, titre);
    ASSERT_NE(No_Numero_Courant, 0);
    ASSERT_NE(No_Article_Courant, 0);

    Choisir_Titre(f, vide);
    EXPECT_TRUE(Vide(*f.ui.msNumeros));
    EXPECT_TRUE(Vide(*f.ui.msArticles));
    EXPECT_TRUE(Vide(*f.ui.msArticle_Perso));
    EXPECT_EQ(No_Numero_Courant, 0);
    EXPECT_EQ(No_Article_Courant, 0);
    EXPECT_EQ(f.ui.lInfoNumero->text(), QStringLiteral("Ce gazette : ") + Gazette_Libelle(qint16(vide)) +
                                            QStringLiteral(" \"Sans rien\" n'a pas de numéro connu dans la base."));
    EXPECT_TRUE(Visible(f.ui.bNumeroAjouter));
    EXPECT_FALSE(Visible(f.ui.bNumeroDetailler));
    EXPECT_FALSE(Visible(f.ui.bNumeroVisualiser));
    EXPECT_FALSE(Visible(f.ui.imageNumero));

    // A click on the blank row keeps no issue current.
    Cliquer(*f.ui.msNumeros, 1);
    EXPECT_EQ(No_Numero_Courant, 0);
    EXPECT_TRUE(Vide(*f.ui.msArticles));
}

TEST_F(GrilleNumeros, BoutonsSansNumeroCourant) {
    BasesTemp bases(Petit());
    int vide;
    {
        Redaction r(bases);
        vide = r.Titre(QStringLiteral("Sans rien"));
    }
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, vide);
    script.Message(QStringLiteral("Veuillez sélectionner un numéro de ce gazette ou de cette revue."), ui::vbExclamation,
                   QString(), ui::vbOK);
    f.bNumeroDetailler_Click();
    script.Message(QStringLiteral("Veuiller sélectionner un numéro."), ui::vbExclamation, QString(), ui::vbOK);
    f.bNumeroVisualiser_Click();
    EXPECT_TRUE(script.ToutConsomme());
}

TEST_F(GrilleNumeros, VisualiserUnNumeroSansCouverture) {
    BasesTemp bases(Petit());
    int titre, numero;
    {
        Redaction r(bases);
        titre = r.Titre(QStringLiteral("Sans images"));
        numero = r.Ajouter_Numero(titre, QStringLiteral("1"));
    }
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, titre);
    script.Message(QStringLiteral("Pour ce numéro ") + Numero_Libelle(qint16(numero)) +
                       QStringLiteral(" aucune image de couverture n'est définie."),
                   ui::vbExclamation, QString(), ui::vbOK);
    f.ui.bNumeroVisualiser->click();
    EXPECT_TRUE(script.ToutConsomme());
}

TEST_F(GrilleNumeros, AjouterUnNumeroListeLeTitreDeNouveau) {
    BasesTemp bases(Petit(true));
    int titre;
    QList<int> cles;
    {
        Redaction r(bases);
        titre = r.Titre(QStringLiteral("Deux numéros"));
        cles << r.Ajouter_Numero(titre, QStringLiteral("1")) << r.Ajouter_Numero(titre, QStringLiteral("2"));
    }
    auto& f = Demarrer_Sur(bases);
    Choisir_Titre(f, titre);
    Cliquer(*f.ui.msNumeros, 2);
    ASSERT_EQ(No_Numero_Courant, cles[1]);

    // Before the editor writes anything back, the new issue is numbered 0: the refill starts at the first row.
    f.ui.bNumeroAjouter->click();
    EXPECT_EQ(Donnees(*f.ui.msNumeros), (QList<long>{cles[0], cles[1]}));
    EXPECT_EQ(No_Numero_Courant, cles[0]);
}

}  // namespace
