// Table viewer: the six entries of "Visualisation des tables", cells that keep
// their text, an empty table, the 1000-record limit.
#include "support/principale_essai.h"
#include "main_window/fListe.h"
#include "session/mGazettes.h"

using namespace mGazettes;

namespace {

// Each test starts its own administrator session through Demarrer_Admin and opens the viewer
// through Voir, which checks the grid while the modal viewer is still open.
class Liste : public PrincipaleEssai {
protected:
    // Starts an administrator session on `titres` titles.
    fGazettes& Demarrer_Admin(int titres) {
        // Setting the administrator to the sample's own user is what makes the session start in
        // administrator mode.
        basemaker::Options o = Echantillon(titres);
        o.administrateur = o.utilisateur;
        // Kept as a member so that the temporary bases outlive the session started on them, until
        // the fixture itself is destroyed.
        m_bases = std::make_unique<BasesTemp>(o);
        return Demarrer_Sur(*m_bases);
    }
    // Opens entry `index` and hands the viewer's grid to `verifier` before closing.
    void Voir(fGazettes& f, int index, const std::function<void(fListe&, ui::Grille&)>& verifier) {
        // The handler is queued before the menu is triggered, because the viewer opens modally and
        // trigger only returns once bFermer has closed it.
        script.Modal<fListe>([&](fListe& l) {
            verifier(l, Controle<ui::Grille>(l, "gListe"));
            Controle<QPushButton>(l, "bFermer").click();
        });
        Menu(f, "mOutilsVisuTable", index)->trigger();
    }
    // Deletes from the end of `index` until `reste` rows remain.
    static void Reduire(dao::Recordset& t, const char* index, long reste) {
        // The index is set first so that MoveLast reaches the highest key of that index; the first
        // `reste` rows in index order are kept. A `reste` of 0 empties the table, and a table
        // already at or below `reste` is left as it is.
        t.setIndex(QString::fromLatin1(index));
        while (t.RecordCount() > reste) {
            t.MoveLast();
            t.Delete();
        }
    }
    std::unique_ptr<BasesTemp> m_bases;
};

TEST_F(Liste, SixTablesEntieresCellulesEnTexteEtTableVide) {
    auto& f = Demarrer_Admin(3);
    // Each pair gives the expected caption and the recordset that the grid must mirror; the array
    // index is the menu index passed to Voir.
    const std::pair<const char*, std::shared_ptr<dao::Recordset> Etat_Tables::*> entrees[] = {
        {"Table des généralités", &Etat_Tables::Table_Generale}, {"Table des listes des gazettes", &Etat_Tables::Table_Gazettes},
        {"Table des numéros", &Etat_Tables::Table_Numeros},       {"Table des articles", &Etat_Tables::Table_Articles},
        {"Table des articles personnels", &Etat_Tables::Table_Articles_Perso},
        {"Table de l'utilisateur", &Etat_Tables::Table_Utilisateur},
    };
    for (int i = 0; i < 6; ++i) {
        dao::Recordset& table = *(Tables.*(entrees[i].second));
        Voir(f, i, [&](fListe& l, ui::Grille& g) {
            EXPECT_EQ(l.windowTitle(), QString::fromUtf8(entrees[i].first));
            EXPECT_EQ(l.WindowState(), 2);
            // The ASSERT ends only this callback, so the header loop below never reads past the
            // table's fields.
            ASSERT_EQ(g.Cols(), table.FieldCount());
            for (int c = 0; c < g.Cols(); ++c) EXPECT_EQ(g.TextMatrix(0, c), table.Fields(c).Name());
            // Row 0 holds the field names, so a table of 3 records shows 4 grid rows.
            EXPECT_EQ(g.Rows(), table.RecordCount() + 1) << i;
        });
    }
    auto& copies = *Tables.Table_Articles_Perso;
    Reduire(copies, "IDX_ARTICLE_NO", 0);
    // Once the table is empty, the viewer's information box is queued before it opens; the grid
    // keeps only its header row.
    script.MessageBoutons(QStringLiteral("La table des articles personnels est vide"), ui::vbInformation);
    Voir(f, 4, [](fListe&, ui::Grille& g) { EXPECT_EQ(g.Rows(), 1); });

    copies.AddNew();
    copies["NO_ARTICLE_PERSO"] = 7;
    // A tab, a CR-LF pair and guillemets check that a cell keeps the text as stored, with no
    // splitting or escaping.
    copies["NOTE"] = QStringLiteral("Exemplaire « 06 bis »\tdédicacé\r\nsecond tirage");
    copies["ARCHIVE"] = true;
    copies["DATE_MAJ"] = QDate(2024, 3, 9);
    copies.Update();
    Voir(f, 4, [&](fListe&, ui::Grille& g) {
        ASSERT_EQ(g.Rows(), 2);
        QStringList cellules;
        // The columns are found by their header names, so the check does not depend on field
        // order; `cellules` follows the order of this list.
        for (const char* champ : {"NOTE", "ARCHIVE", "DATE_MAJ", "NO_ARTICLE_PERSO"})
            for (int c = 0; c < g.Cols(); ++c)
                if (g.TextMatrix(0, c) == QLatin1String(champ)) cellules << g.TextMatrix(1, c);
        // Booleans show as "Vrai" and dates as dd/MM/yyyy, so 9 March 2024 reads "09/03/2024".
        EXPECT_EQ(cellules, (QStringList{"Exemplaire « 06 bis »\tdédicacé\r\nsecond tirage", "Vrai", "09/03/2024", "7"}));
    });
}

TEST_F(Liste, MilleEnregistrementsAuPlus) {
    // 40 sample titles give more than 1000 article records, as the assertion checks, so cutting
    // the table back reaches the limit exactly.
    auto& f = Demarrer_Admin(40);
    ASSERT_GT(Tables.Table_Articles->RecordCount(), 1000);
    Reduire(*Tables.Table_Articles, "IDX_NO_ARTICLE", 1000);
    // At exactly 1000 records the limit notice still appears, and the grid shows 1000 data rows
    // plus the header: 1001.
    script.MessageBoutons(QStringLiteral("Seuls les 1000 premiers enregistrements peuvent être affichés."), ui::vbInformation);
    Voir(f, 3, [](fListe&, ui::Grille& g) { EXPECT_EQ(g.Rows(), 1001); });
}

}  // namespace
