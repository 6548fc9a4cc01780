// The issues grid: its rows and cells, the information line, the sort by printed
// number, the current issue selected again after a refill, a title without issues.
#include "editors/fNumeros.h"
#include "grilles_essai.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

class GrilleNumeros : public GrillesEssai {};

// One issue; then a title without issues empties every grid below.
TEST_F(GrilleNumeros, UnSeulNumeroPuisTitreSansNumero) {
    int titre, numero, vide;
    QString editeur, format;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        titre = r.Titre(QStringLiteral("La Gazette du Nord"));
        Redaction::Numero n{QStringLiteral("7")};
        n.jour = 5, n.mois = 1, n.an = 1985, n.pages = 32, n.editeur = 2, n.format = 3;
        n.note = QStringLiteral("Numéro de printemps");
        numero = r.Ajouter_Numero(titre, n);
        r.Ajouter_Article(numero, QStringLiteral("Un article"));
        vide = r.Titre(QStringLiteral("Sans rien"));
        editeur = r.Nom(QStringLiteral("Editeurs"), QStringLiteral("EDITEUR"), 2);
        format = r.Nom(QStringLiteral("Formats"), QStringLiteral("FORMAT"), 3);
    });
    ASSERT_FALSE(editeur.isEmpty());
    Choisir_Titre(f, titre);

    const auto& g = *f.ui.msNumeros;
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(Ligne(g, 1), (QStringList{QStringLiteral("  ") + Numero_Libelle(qint16(numero)), "7", "05 janv. 1985",
                                         editeur, "32", format, "Numéro de printemps"}));
    EXPECT_EQ(g.RowData(1), numero);
    EXPECT_EQ(f.ui.lInfoNumero->text(), QStringLiteral("Un seul numéro pour ce titre  \"") +
                                            Gazette_Libelle(qint16(titre)) + QStringLiteral("\" : La Gazette du Nord"));
    EXPECT_EQ(Courants.No_Numero_Courant, numero);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_TRUE(Visible(f.ui.bNumeroDetailler));
    // Not an administrator: an issue cannot be added.
    EXPECT_TRUE(Visible(f.ui.bNumeroAjouter));
    EXPECT_FALSE(f.ui.bNumeroAjouter->isEnabled());

    script.MessageBoutons(QStringLiteral("Pour ce numéro ") + Numero_Libelle(qint16(numero)) +
                              QStringLiteral(" aucune image de couverture n'est définie."),
                          ui::vbExclamation);
    f.ui.bNumeroVisualiser->click();
    ASSERT_NE(Courants.No_Article_Courant, 0);

    Choisir_Titre(f, vide);
    EXPECT_EQ(Vides(f), "NAP");
    EXPECT_EQ(Courants_(), "0 0 0");
    EXPECT_EQ(f.ui.lInfoNumero->text(), QStringLiteral("Ce gazette : ") + Gazette_Libelle(qint16(vide)) +
                                            QStringLiteral(" \"Sans rien\" n'a pas de numéro connu dans la base."));
    EXPECT_TRUE(Visible(f.ui.bNumeroAjouter));
    EXPECT_FALSE(Visible(f.ui.bNumeroDetailler));
    EXPECT_FALSE(Visible(f.ui.bNumeroVisualiser));
    EXPECT_FALSE(Visible(f.ui.imageNumero));

    // A click on the blank row keeps no issue current, and the buttons say so.
    Cliquer(*f.ui.msNumeros, 1);
    EXPECT_EQ(Courants_(), "0 0 0");
    EXPECT_EQ(Vides(f), "NAP");
    script
        .MessageBoutons(QStringLiteral("Veuillez sélectionner un numéro de ce gazette ou de cette revue."),
                        ui::vbExclamation)
        .MessageBoutons(QStringLiteral("Veuiller sélectionner un numéro."), ui::vbExclamation);
    f.ui.bNumeroDetailler->click();
    f.ui.bNumeroVisualiser->click();
}

TEST_F(GrilleNumeros, PlusieursNumerosCellulesVidesEtAjout) {
    int titre;
    QList<int> cles;
    auto& f = Demarrer_Avec(
        [&](Redaction& r) {
            titre = r.Titre(QStringLiteral("Revue des Deux Rives"));
            Redaction::Numero sansPages{QStringLiteral("1")};
            sansPages.pages = 0, sansPages.an = 0;
            sansPages.note = QVariant();
            cles << r.Ajouter_Numero(titre, sansPages);
            Redaction::Numero complet{QStringLiteral("2")};
            complet.pages = 12, complet.jour = 1, complet.mois = 4, complet.an = 1990;
            complet.note = QStringLiteral("Avec\ttabulation");
            cles << r.Ajouter_Numero(titre, complet) << r.Ajouter_Numero(titre, QStringLiteral("3"));
        },
        true);
    ASSERT_TRUE(Session.Mode_Administrateur);
    Choisir_Titre(f, titre);

    const auto& g = *f.ui.msNumeros;
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(f.ui.lInfoNumero->text(), QStringLiteral("Liste des 3 numéros pour ce titre \"") +
                                            Gazette_Libelle(qint16(titre)) + QStringLiteral("\" : Revue des Deux Rives"));
    EXPECT_TRUE(f.ui.bNumeroAjouter->isEnabled());
    // No date, no pages, no note: empty cells; a TAB in a note stays inside its cell.
    EXPECT_EQ(Cellules(g, 1, {2, 4, 6}), QStringList({"", "", ""}));
    EXPECT_EQ(Cellules(g, 2, {2, 4, 6}), QStringList({"01 avril 1990", "12", "Avec tabulation"}));

    // Closed before a save, the editor hands nothing back: the new issue is numbered 0 and the refill
    // starts at the first row.
    Cliquer(*f.ui.msNumeros, 2);
    ASSERT_EQ(Courants.No_Numero_Courant, cles[1]);
    script.Modal<fNumeros>([](fNumeros& e) { e.Unload(); });
    f.ui.bNumeroAjouter->click();
    EXPECT_EQ(Donnees(g), (QList<long>{cles[0], cles[1], cles[2]}));
    EXPECT_EQ(Courants.No_Numero_Courant, cles[0]);
}

// Printed numbers entered in any order: numbers by value, then the empty one, then texts
// without regard to case; each row keeps its record.
TEST_F(GrilleNumeros, NombresParValeurPuisTextes) {
    const QStringList saisis = {"12bis", "10", "b", "Hors-série 1", "2", "", "12", "1a", "A", "spécial"};
    const QStringList attendus = {"2", "10", "12", "", "12bis", "1a", "A", "b", "Hors-série 1", "spécial"};
    int titre;
    QMap<QString, int> cles;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        titre = r.Titre(QStringLiteral("Les Cahiers"));
        for (const QString& num : saisis) cles.insert(num, r.Ajouter_Numero(titre, num));
    });
    Choisir_Titre(f, titre);

    const auto& g = *f.ui.msNumeros;
    EXPECT_EQ(Colonne(g, 1), attendus);
    for (int r = 1; r < g.Rows(); ++r) {
        const int cle = cles.value(g.TextMatrix(r, 1));
        EXPECT_EQ(g.RowData(r), cle) << r;
        EXPECT_EQ(g.TextMatrix(r, 0), QStringLiteral("  ") + Numero_Libelle(qint16(cle))) << r;
    }
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(Courants.No_Numero_Courant, cles.value(attendus.first()));
}

TEST_F(GrilleNumeros, LeNumeroCourantEstReselectionneApresUnRemplissage) {
    int titre, autre;
    QList<int> cles;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        titre = r.Titre(QStringLiteral("Le Long Courrier"));
        for (int k = 1; k <= 60; ++k) cles << r.Ajouter_Numero(titre, QString::number(k));
        autre = r.Titre(QStringLiteral("Le Bref"));
        r.Ajouter_Numero(autre, QStringLiteral("1"));
    });
    f.show();
    Choisir_Titre(f, titre);
    auto& g = *f.ui.msNumeros;
    ASSERT_EQ(g.Rows(), 61);

    Cliquer(g, 45);
    ASSERT_EQ(Courants.No_Numero_Courant, cles[44]);
    // The issue editor returns: the grid is listed again on the same issue, scrolled to it.
    script.Modal<fNumeros>([](fNumeros& e) { e.Unload(); });
    f.ui.bNumeroDetailler->click();
    EXPECT_EQ(g.Row(), 45);
    EXPECT_EQ(g.TopRow(), 45);
    EXPECT_EQ(Courants.No_Numero_Courant, cles[44]);

    // Another title: its first row becomes current, without scrolling.
    Choisir_Titre(f, autre);
    Choisir_Titre(f, titre);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_EQ(Courants.No_Numero_Courant, cles[0]);
}

}  // namespace
