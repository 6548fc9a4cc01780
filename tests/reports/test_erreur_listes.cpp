// The three error-report lists: rows, detail, deletes, Modifier, Exporter, Imprimer.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "erreurs_essai.h"
#include "reports/fErreurNumero.h"
#include "reports/fListeErreurArticle.h"
#include "reports/fListeErreurGazette.h"
#include "reports/fListeErreurNumero.h"
#include "ui/listview.h"

using namespace mGazettes;
using essai::Cliquer;
using essai::Ecrire;

namespace {

// Fixture for the three list windows, driven by mouse through their "lvErreurs" list view.
class ErreurListes : public ErreursEssai {
protected:
    template <class F>
    static F& Ouvrir() {
        // The form comes from ui::Forms; Load fills it, and showing it gives the list the geometry
        // that row clicks rely on.
        auto& f = ui::Forms::Instance<F>();
        f.Load();
        f.show();
        return f;
    }
    static ui::ListView& Liste(QWidget& f) { return Controle<ui::ListView>(f, "lvErreurs"); }
    // Clicks row i (1-based); 0 clicks the empty part below the rows.
    static void Cliquer_Ligne(QWidget& f, int i) {
        ui::ListView& lv = Liste(f);
        // For i > 0 the centre of row i; for 0 a point 3 pixels above the bottom of the viewport,
        // below the rows while they do not fill the view.
        const QPoint p = i > 0 ? lv.visualItemRect(lv.ListItems(i).Item()).center() : QPoint(5, lv.viewport()->height() - 3);
        QTest::mouseClick(lv.viewport(), Qt::LeftButton, {}, p);
    }
    // Column 0's text, then one sub-item per further column.
    static QStringList Ligne(QWidget& f, int i) {
        QStringList r{Liste(f).ListItems(i).Text()};
        for (int j = 1; j < Liste(f).ColumnCount(); ++j) r << Liste(f).ListItems(i).SubItems(j);
        return r;
    }
};

TEST_F(ErreurListes, TableVide) {
    auto& f = Ouvrir<fListeErreurNumero>();
    EXPECT_EQ(Texte(f, "lnbErreurs"), QStringLiteral("Aucun erreur"));
    // Two answers in the order of the two clicks: an exclamation box for clicking below the rows,
    // then an information box for deleting all from an empty table.
    script.Message(QStringLiteral("Aucun erreur n'est présente"), ui::vbExclamation, QString(), ui::vbOK)
        .Message(QStringLiteral("Aucune erreur sur les éditions est mémorisée !"), ui::vbInformation, QString(), ui::vbOK);
    Cliquer_Ligne(f, 0);
    Cliquer(f, "bSupprimerTout");
}

TEST_F(ErreurListes, LignesDesTroisListes) {
    const QString long100 = QString(100, QChar(u'à'));
    Ecrire(EG(), {.no = 5, .gazette = 7, .titre = "L'Écho\u00A0des savanes", .champ = "TITRE_GAZETTE", .avant = "Echo", .apres = {}});
    Ecrire(EN(), {.no = 5, .gazette = 7, .numero = 42, .titre = long100, .apres = "3-4"});
    Ecrire(EN(), {.no = 105, .gazette = 1234, .numero = 1234, .titre = "X"});
    Ecrire(EA(), {.no = 1, .gazette = 7, .numero = 42, .article = 3});
    Ecrire(EA(), {.no = 2});  // no article number
    {
        // Each list has its own block so that the f references do not clash.
        auto& f = Ouvrir<fListeErreurGazette>();
        EXPECT_EQ(Texte(f, "lnbErreurs"), QStringLiteral("Une erreur"));
        EXPECT_EQ(Ligne(f, 1), (QStringList{"Err. n°05", "Gz.007", "L'Écho\u00A0des savanes", "TITRE_GAZETTE", "Echo", ""}));
    }
    {
        auto& f = Ouvrir<fListeErreurNumero>();
        EXPECT_EQ(Texte(f, "lnbErreurs"), QStringLiteral("2 erreurs"));
        EXPECT_EQ(Ligne(f, 1), (QStringList{"Err. n°05", "Gz.007", long100, "Num.0042", "NUM_NUMERO", "06 bis", "3-4"}));
        // Only the first four columns of report 105 are compared.
        EXPECT_EQ(Ligne(f, 2).mid(0, 4), (QStringList{"Err. n°105", "Gz.1234", "X", "Num.1234"}));
    }
    auto& f = Ouvrir<fListeErreurArticle>();
    // Issue 42 reads "Num.042" in the article list.
    EXPECT_EQ(Ligne(f, 1).at(3), QStringLiteral("Num.042"));
    Cliquer_Ligne(f, 1);
    EXPECT_EQ(Texte(f, "lNoEdition") + Texte(f, "lNoArticle"), QStringLiteral("Num.042Art.003"));
    Cliquer_Ligne(f, 2);
    // For the report without an article, these two labels together read "Non défini".
    EXPECT_EQ(Texte(f, "lNoArticle") + Texte(f, "lArticle"), QStringLiteral("Non défini"));
    script.Message(QStringLiteral("Cette erreur ne désigne aucun article : elle ne peut pas être modifiée."));
    Cliquer(f, "bModifier");
}

TEST_F(ErreurListes, DetailImprimerModifierSupprimer) {
    const Ref r = Premier_Article();
    Ecrire(EN(), {.gazette = 99, .numero = r.noNumero, .titre = "Ancien titre", .champ = "JOUR", .avant = "5", .apres = "6",
                  .note = "Ligne 1\r\nLigne 2"});
    // Report n°07 points at issue 32000, absent from the reference base.
    Ecrire(EN(), {.no = 7, .numero = 32000});
    QStringList codes;
    Fenetres().Etats = [&codes] {  // the report window leaves the table at its end
        codes << Session.Code_Demande;
        EN().MoveLast();
        EN().MoveNext();
    };
    auto& f = Ouvrir<fListeErreurNumero>();
    Cliquer_Ligne(f, 2);
    EXPECT_EQ(Texte(f, "lNumero"), QString());  // an issue that is gone
    Cliquer_Ligne(f, 1);
    EXPECT_EQ(QStringList({Texte(f, "lNumeroErreur"), Texte(f, "lDateMaj"), Texte(f, "lNumero"), Texte(f, "lNote")}),
              QStringList({"Err. n°01", "04/12/2026", r.numNumero, "Ligne 1\r\nLigne 2"}));
    // Row 2, whose issue is gone, is not bold, while row 1 is bold in RGB(0, 0, 255).
    EXPECT_FALSE(Liste(f).ListItems(2).Item()->font(0).bold());
    EXPECT_TRUE(Liste(f).ListItems(1).Item()->font(0).bold());
    EXPECT_EQ(Liste(f).ListItems(1).Item()->foreground(0).color(), QColor(0, 0, 255));
    Cliquer(f, "bImprimer");
    EXPECT_EQ(codes, QStringList{"Erreurs_Numero"});

    script.Modal<fErreurNumero>([&](fErreurNumero& d) {
        EXPECT_EQ(QStringList({Texte(d, "lChamp"), Controle<ui::TextBox>(d, "tApres").Text(), Controle<ui::TextBoxMulti>(d, "tNote").Text()}),
                  QStringList({"JOUR", "6", "Ligne 1\r\nLigne 2"}));
        // The proposed value goes from 6 to 7 before Ok.
        Controle<ui::TextBox>(d, "tApres").setText(QStringLiteral("7"));
        Cliquer(d, "bOk");
    });
    script.Message(QStringLiteral("L'erreur sur le champ : \"JOUR\" a bien été prise en compte."));
    Cliquer(f, "bModifier");
    // Modified in place; the title as it stands now.
    ASSERT_TRUE(Existe(EN(), QStringLiteral("NO_ERR_NUMERO"), 1));
    // The report kept its number and holds the new value; its gazette and title now come from the
    // issue instead of 99 and "Ancien titre".
    EXPECT_EQ(QStringList({EN()["CHAMP_APRES"].Value().toString(), EN()["TITRE_GAZETTE"].Value().toString(), EN()["NO_GAZETTE"].Value().toString()}),
              QStringList({"7", r.titre, QString::number(r.noGazette)}));
    EXPECT_EQ(Texte(f, "lNumeroErreur"), QString());

    Cliquer_Ligne(f, 2);
    script.Question(QStringLiteral("Voulez-vous vraiment supprimer cette erreur n°07"), ui::vbNo);
    Cliquer(f, "bSupprimer");
    EXPECT_EQ(EN().RecordCount(), 2);
    // Once deleted, nothing is selected any more.
    script.Question(QStringLiteral("Voulez-vous vraiment supprimer cette erreur n°07"), ui::vbYes)
        .Message(QStringLiteral("Veuillez sélectionner une erreur"))
        .Message(QStringLiteral("Veuillez sélectionner l'erreur à modifier"));
    // The three answers go to this delete, then to Supprimer and Modifier clicked with nothing
    // selected.
    Cliquer(f, "bSupprimer");
    EXPECT_EQ(Texte(f, "lnbErreurs"), QStringLiteral("Une erreur"));
    Cliquer(f, "bSupprimer");
    Cliquer(f, "bModifier");
    script.Question(QStringLiteral("Voulez-vous effacer la liste des 1 erreurs mémorisées ?"), ui::vbYes)
        .Message(QStringLiteral("1 ont été supprimées."), ui::vbExclamation, QString(), ui::vbOK);
    Cliquer(f, "bSupprimerTout");
    EXPECT_EQ(EN().RecordCount() + Liste(f).Count(), 0);
}

TEST_F(ErreurListes, ExporterPuisEffacer) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("erreurs.csv"));
    const QString effacer = QStringLiteral("Voulez-vous effacer toutes les erreurs que vous venez d'exporter pour les titres ?");
    Ecrire(EG(), {});
    auto& f = Ouvrir<fListeErreurGazette>();
    Cliquer_Ligne(f, 1);
    // Kept: the list as it was.
    script.FichierEnregistrer(chemin).Question(effacer, ui::vbNo).MessageContenant(QStringLiteral("Les 1 lignes"), ui::vbNo);
    Cliquer(f, "bExporter");
    EXPECT_EQ(Texte(f, "lNumeroErreur"), QStringLiteral("Err. n°01"));
    // Deleted: the list filled again, nothing to modify.
    script.FichierEnregistrer(chemin)
        .Question(effacer, ui::vbYes)
        .MessageContenant(QStringLiteral("Les 1 lignes"), ui::vbNo)
        .Message(QStringLiteral("Veuillez sélectionner l'erreur à modifier"));
    // Yes empties the table and the list; Modifier then has nothing to select.
    Cliquer(f, "bExporter");
    EXPECT_EQ(EG().RecordCount() + Liste(f).Count(), 0);
    Cliquer(f, "bModifier");
    // Deleting the reports leaves the exported file in place.
    EXPECT_TRUE(QFile::exists(chemin));
}

}  // namespace
