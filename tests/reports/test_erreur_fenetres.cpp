// The error-report lists (rows, detail, deletes, Modifier, Exporter, Imprimer) and dialogs, as "Erreur" opens them.
#include <QTest>

#include "erreurs_essai.h"
#include "reports/fErreurArticle.h"
#include "reports/fErreurGazette.h"
#include "reports/fErreurNumero.h"
#include "reports/fListeErreurArticle.h"
#include "reports/fListeErreurGazette.h"
#include "reports/fListeErreurNumero.h"
#include "ui/listview.h"

using namespace mGazettes;
using essai::Ecrire;

namespace {

class ErreurFenetres : public ErreursEssai {
protected:
    template <class F>
    static F& Ouvrir() { auto& f = Charger<F>(); f.show(); return f; }
    // Every list window is expected to name its list view "lvErreurs"; Controle finds it by that
    // name.
    static ui::ListView& Liste(QWidget& f) { return Controle<ui::ListView>(f, "lvErreurs"); }
    // Clicks row i (1-based); 0 clicks the empty part below the rows.
    static void Cliquer_Ligne(QWidget& f, int i) {
        ui::ListView& lv = Liste(f);
        // For i > 0 the click lands at the centre of row i's visual rectangle; for 0 it lands 5
        // pixels from the left and 3 above the bottom of the viewport, which is below the last row
        // only while the rows do not fill the view.
        const QPoint p = i > 0 ? lv.visualItemRect(lv.ListItems(i).Item()).center() : QPoint(5, lv.viewport()->height() - 3);
        // The click goes to the viewport rather than the list itself, because item views take
        // their mouse events on the viewport.
        QTest::mouseClick(lv.viewport(), Qt::LeftButton, {}, p);
    }
    // Returns the row as shown: the item text for column 0, then one sub-item for each further
    // column, so the result has ColumnCount() entries.
    static QStringList Ligne(QWidget& f, int i) {
        QStringList r{Liste(f).ListItems(i).Text()};
        for (int j = 1; j < Liste(f).ColumnCount(); ++j) r << Liste(f).ListItems(i).SubItems(j);
        return r;
    }
    // Opens the issue dialog through its opener; the driver answers inside it (by default "Ok"), then box `message`.
    void Numero(const QString& message, std::function<void(fErreurNumero&)> pilote = [](fErreurNumero& f) { Cliquer(f, "bOk"); }) {
        // The driver and the box answer are queued before the window is shown, because showing a
        // modal dialog returns only after it closes, and the script answers in the order queued.
        script.Modal<fErreurNumero>(std::move(pilote)).Message(message);
        Fenetre_Montrer(Fenetres().Erreur_Numero);
    }
    // Builds the whole confirmation text shown after filing, with the field name in straight
    // double quotes; the tests compare it entire.
    static QString Confirmation(const QString& champ) { return "L'erreur sur le champ : \"" + champ + "\" a bien été prise en compte."; }
    // The fields of report `no`; "<absent>" when there is none.
    static QStringList Champs(dao::Recordset& t, int no, const QStringList& noms) {
        // The lookup uses the table's first index, and the fields are then read from the current
        // record; a missing report gives a one-entry list that fails the comparison with a
        // readable value.
        if (!Existe(t, t.IndexNames().first(), no)) return {"<absent>"};
        QStringList r;
        for (const QString& n : noms) r << t[n].Value().toString();
        return r;
    }
};

TEST_F(ErreurFenetres, ListeVidePuisLignesDesTroisListes) {
    auto& vide = Ouvrir<fListeErreurNumero>();
    // The count label uses words for zero and one ("Aucun erreur", "Une erreur") and digits above,
    // as the "2 erreurs" check below shows.
    EXPECT_EQ(Texte(vide, "lnbErreurs"), QStringLiteral("Aucun erreur"));
    // Two answers are queued in the order of the two clicks that follow: the alert for clicking
    // below the rows of an empty list, then the information box for deleting all from an empty
    // table.
    script.Alerte("Aucun erreur n'est présente")
        .Message("Aucune erreur sur les éditions est mémorisée !", ui::vbInformation, QString(), ui::vbOK);
    Cliquer_Ligne(vide, 0);
    Cliquer(vide, "bSupprimerTout");
    // The empty list is unloaded before rows are written; the numéro list is opened again below
    // and must then show both reports.
    vide.Unload();

    const QString long100 = QString(100, QChar(u'à'));
    // The title holds a no-break space and apres is left empty, so the last column of the gazette
    // row is checked as an empty string.
    Ecrire(EG(), {.no = 5, .gazette = 7, .titre = "L'Écho\u00A0des savanes", .champ = "TITRE_GAZETTE", .avant = "Echo", .apres = {}});
    // A 100-character non-ASCII title must show whole in the row.
    Ecrire(EN(), {.no = 5, .gazette = 7, .numero = 42, .titre = long100, .apres = "3-4"});
    // Numbers wider than the padding show in full: report 105 gives "Err. n°105" and gazette 1234
    // gives "Gz.1234", while report 5 gives "Err. n°05" and gazette 7 gives "Gz.007".
    Ecrire(EN(), {.no = 105, .gazette = 1234, .numero = 1234, .titre = "X"});
    Ecrire(EA(), {.no = 1, .gazette = 7, .numero = 42, .article = 3});
    Ecrire(EA(), {.no = 2});  // no article number
    auto& g = Ouvrir<fListeErreurGazette>();
    EXPECT_EQ(Texte(g, "lnbErreurs"), QStringLiteral("Une erreur"));
    EXPECT_EQ(Ligne(g, 1), (QStringList{"Err. n°05", "Gz.007", "L'Écho\u00A0des savanes", "TITRE_GAZETTE", "Echo", ""}));
    auto& n = Ouvrir<fListeErreurNumero>();
    EXPECT_EQ(Texte(n, "lnbErreurs"), QStringLiteral("2 erreurs"));
    // The field and before value were not given when writing, yet they read NUM_NUMERO and "06
    // bis", the values Ecrire fills in; issue 42 reads "Num.0042" in this list.
    EXPECT_EQ(Ligne(n, 1), (QStringList{"Err. n°05", "Gz.007", long100, "Num.0042", "NUM_NUMERO", "06 bis", "3-4"}));
    // Only the first four columns of report 105 are compared.
    EXPECT_EQ(Ligne(n, 2).mid(0, 4), (QStringList{"Err. n°105", "Gz.1234", "X", "Num.1234"}));
    auto& a = Ouvrir<fListeErreurArticle>();
    // The same issue 42 reads "Num.042" in the article list, with three digits rather than four.
    EXPECT_EQ(Ligne(a, 1).at(3), QStringLiteral("Num.042"));
    Cliquer_Ligne(a, 1);
    // Selecting a row fills the detail labels: issue 42 and article 3 give "Num.042" and
    // "Art.003".
    EXPECT_EQ(Texte(a, "lNoEdition") + Texte(a, "lNoArticle"), QStringLiteral("Num.042Art.003"));
    Cliquer_Ligne(a, 2);
    // For the report without an article number the two labels together read "Non défini", so one
    // holds that text and the other is empty.
    EXPECT_EQ(Texte(a, "lNoArticle") + Texte(a, "lArticle"), QStringLiteral("Non défini"));
    script.Message("Cette erreur ne désigne aucun article : elle ne peut pas être modifiée.");
    // Modifier answers with the queued message for a report that names no article.
    Cliquer(a, "bModifier");
}

TEST_F(ErreurFenetres, DetailImprimerModifierSupprimer) {
    // Premier_Article supplies a real issue and article with their numbers and titles, so stored
    // values can be told apart from current ones.
    const Ref r = Premier_Article();
    // With no number given, this report becomes n°01; its gazette 99 and "Ancien titre" differ
    // from the issue's real ones, so Modifier's refresh can be seen.
    Ecrire(EN(), {.gazette = 99, .numero = r.noNumero, .titre = "Ancien titre", .champ = "JOUR", .avant = "5", .apres = "6",
                  .note = "Ligne 1\r\nLigne 2"});
    // Report n°07 points at issue 32000, which the reference base does not hold.
    Ecrire(EN(), {.no = 7, .numero = 32000});
    QStringList codes;
    // Etats is replaced so that a print request is only recorded by its code, and the cursor is
    // moved past the last record, so the list's later actions must find their own records again.
    Fenetres().Etats = [&codes] {
        codes << Session.Code_Demande;
        EN().MoveLast();
        EN().MoveNext();  // leaves the table at its end
    };
    auto& f = Ouvrir<fListeErreurNumero>();
    // Row 2 is report n°07, whose issue is gone.
    Cliquer_Ligne(f, 2);
    EXPECT_EQ(Texte(f, "lNumero"), QString());  // an issue that is gone
    Cliquer_Ligne(f, 1);
    // The note keeps its CRLF line break in the detail label.
    EXPECT_EQ(QStringList({Texte(f, "lNumeroErreur"), Texte(f, "lDateMaj"), Texte(f, "lNumero"), Texte(f, "lNote")}),
              QStringList({"Err. n°01", "04/12/2026", r.numNumero, "Ligne 1\r\nLigne 2"}));
    const auto Item = [&f](int i) { return Liste(f).ListItems(i).Item(); };
    // Only column 0 is checked: row 1, whose issue exists, is bold in RGB(0, 0, 255); row 2, whose
    // issue is gone, is not bold.
    EXPECT_EQ(std::tuple(Item(1)->font(0).bold(), Item(1)->foreground(0).color(), Item(2)->font(0).bold()), std::tuple(true, QColor(0, 0, 255), false));
    Cliquer(f, "bImprimer");
    // One click makes exactly one request, named by the code "Erreurs_Numero".
    EXPECT_EQ(codes, QStringList{"Erreurs_Numero"});

    // The dialog opens on report n°01 with its stored field, proposed value and note; the driver
    // changes the proposed value from 6 to 7 before Ok.
    script.Modal<fErreurNumero>([&](fErreurNumero& d) {
        EXPECT_EQ(QStringList({Texte(d, "lChamp"), Boite(d, "tApres").Text(), Controle<ui::TextBoxMulti>(d, "tNote").Text()}),
                  QStringList({"JOUR", "6", "Ligne 1\r\nLigne 2"}));
        Boite(d, "tApres").setText(QStringLiteral("7"));
        Cliquer(d, "bOk");
    });
    script.Message(Confirmation("JOUR"));
    Cliquer(f, "bModifier");
    // Modified in place; the title as it stands now.
    EXPECT_EQ(Champs(EN(), 1, {"CHAMP_APRES", "TITRE_GAZETTE", "NO_GAZETTE"}), QStringList({"7", r.titre, QString::number(r.noGazette)}));
    // After Modifier the detail labels are cleared.
    EXPECT_EQ(Texte(f, "lNumeroErreur"), QString());

    Cliquer_Ligne(f, 2);
    const QString supprimer = QStringLiteral("Voulez-vous vraiment supprimer cette erreur n°07");
    // Answering No keeps both reports.
    script.Question(supprimer, ui::vbNo);
    Cliquer(f, "bSupprimer");
    EXPECT_EQ(EN().RecordCount(), 2);
    // Once deleted, nothing is selected any more.
    script.Question(supprimer, ui::vbYes)
        .Message("Veuillez sélectionner une erreur")
        .Message("Veuillez sélectionner l'erreur à modifier");
    // The three queued answers are taken in order by this delete and then by Supprimer and
    // Modifier clicked with no row selected.
    Cliquer(f, "bSupprimer");
    EXPECT_EQ(Texte(f, "lnbErreurs"), QStringLiteral("Une erreur"));
    Cliquer(f, "bSupprimer");
    Cliquer(f, "bModifier");
    // The question counts the one remaining report as "1 erreurs", and the alert gives the same
    // count.
    script.Question("Voulez-vous effacer la liste des 1 erreurs mémorisées ?", ui::vbYes)
        .Alerte("1 ont été supprimées.");
    Cliquer(f, "bSupprimerTout");
    // Neither count can be negative, so a zero sum means the table and the list are both empty.
    EXPECT_EQ(EN().RecordCount() + Liste(f).Count(), 0);
}

TEST_F(ErreurFenetres, ExporterPuisEffacer) {
    // The temporary folder and the exported file are removed when the test ends.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("erreurs.csv"));
    const QString effacer = QStringLiteral("Voulez-vous effacer toutes les erreurs que vous venez d'exporter pour les titres ?");
    // One title report with every value left to Ecrire's defaults; it becomes n°01, as the detail
    // check below shows.
    Ecrire(EG(), {});
    auto& f = Ouvrir<fListeErreurGazette>();
    Cliquer_Ligne(f, 1);
    // Kept: the list as it was; deleted: the list filled again, nothing to modify.
    script.FichierEnregistrer(chemin).Question(effacer, ui::vbNo).MessageContenant("Les 1 lignes", ui::vbNo);
    // Each export takes, in order, the save dialog's path, the delete question and a box
    // containing "Les 1 lignes" answered No.
    Cliquer(f, "bExporter");
    // After No to deleting, the selected row and its detail stay.
    EXPECT_EQ(Texte(f, "lNumeroErreur"), QStringLiteral("Err. n°01"));
    script.FichierEnregistrer(chemin).Question(effacer, ui::vbYes).MessageContenant("Les 1 lignes", ui::vbNo);
    // A second export to the same path, this time answering Yes to deleting.
    Cliquer(f, "bExporter");
    EXPECT_EQ(EG().RecordCount() + Liste(f).Count(), 0);
    script.Message("Veuillez sélectionner l'erreur à modifier");
    // With nothing left to select, Modifier asks for a selection.
    Cliquer(f, "bModifier");
}

TEST_F(ErreurFenetres, NouveauRapportSurUnNumero) {
    const Ref r = Premier_Article();
    // Reports 1, 2 and 5 exist; the new one takes 6, one above the highest, not the free number 3.
    for (int no : {1, 2, 5}) Ecrire(EN(), {.no = no});  // the new report: 6
    // The context names the issue and the field the dialog reports on; the issue number is
    // narrowed to qint16, the type the context holds.
    Contexte_Erreur.Erreur_No_Numero = qint16(r.noNumero);
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("NUM_NUMERO");
    // A 300-character proposed value: the record keeps only its first 255 characters.
    const QString longue = QString(300, QChar(u'é'));
    Numero(Confirmation("NUM_NUMERO"), [&](fErreurNumero& f) {
        // The dialog fills its labels from the reference base: issue and gazette labels, the
        // gazette title and the issue's number text.
        EXPECT_EQ(QStringList({Texte(f, "lNoNumero"), Texte(f, "lNoTitre"), Texte(f, "lTitreGazette"), Texte(f, "lNumero")}),
                  QStringList({Numero_Libelle(qint16(r.noNumero)), Gazette_Libelle(qint16(r.noGazette)), r.titre, r.numNumero}));
        Boite(f, "tApres").setText(longue);
        Controle<ui::TextBoxMulti>(f, "tNote").setText(QStringLiteral("Ligne 1\r\nLigne 2"));
        // Enter in the proposed value files nothing; on "Ok", which has the focus, it files.
        QTest::keyClick(&Boite(f, "tApres"), Qt::Key_Return);
        // After Return in tApres, report 6 does not exist yet.
        EXPECT_FALSE(Existe(EN(), QStringLiteral("NO_ERR_NUMERO"), 6));
        // Return on the focused Ok button files the report; the confirmation box queued by Numero
        // then answers.
        QTest::keyClick(&Controle<QPushButton>(f, "bOk"), Qt::Key_Return);
    });
    // The stored report takes its gazette and title from the issue, the user from the session, the
    // note with its CRLF, and today's date in ISO form as DATE_CORRECTION.
    EXPECT_EQ(Champs(EN(), 6, {"NO_NUMERO", "NO_GAZETTE", "TITRE_GAZETTE", "UTILISATEUR", "CHAMP_APRES", "NOTE", "DATE_CORRECTION"}),
              QStringList({QString::number(r.noNumero), QString::number(r.noGazette), r.titre, "Jean Martin", longue.left(255),
                           "Ligne 1\r\nLigne 2", QDate::currentDate().toString(Qt::ISODate)}));
}

TEST_F(ErreurFenetres, EnregistrementsAbsentsEtNumeroMaximal) {
    // An issue the reference base no longer holds: numbers kept, texts empty.
    Contexte_Erreur.Erreur_No_Numero = 32000;
    // Issue 32000 is absent from the reference base.
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("NB_PAGES");
    Numero(Confirmation("NB_PAGES"), [&](fErreurNumero& f) {
        // The three labels together read only "Num.32000": the issue label shows five digits
        // unpadded, and the title and numéro labels are empty.
        EXPECT_EQ(Texte(f, "lNoNumero") + Texte(f, "lTitreGazette") + Texte(f, "lNumero"), QStringLiteral("Num.32000"));
        Cliquer(f, "bOk");
    });
    // A new report on an absent issue stores gazette 0 and an empty title.
    EXPECT_EQ(Champs(EN(), 1, {"NO_NUMERO", "NO_GAZETTE", "TITRE_GAZETTE"}), QStringList({"32000", "0", ""}));

    // A modified report keeps what it stored of a record that is gone.
    Ecrire(EN(), {.no = 2, .gazette = 12, .numero = 31000, .titre = "Le Temps d'autrefois", .champ = "AN"});
    // A negative mode names an existing report to modify: -2 targets report n°02, read back below,
    // and -9 draws the message about n°09.
    Contexte_Erreur.Erreur_Mode = -2;
    Contexte_Erreur.Erreur_No_Numero = 31000;
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("AN");
    Numero(Confirmation("AN"));
    // Issue 31000 is absent, so the stored gazette 12 and title are kept rather than cleared.
    EXPECT_EQ(Champs(EN(), 2, {"NO_NUMERO", "NO_GAZETTE", "TITRE_GAZETTE"}), QStringList({"31000", "12", "Le Temps d'autrefois"}));

    // A report to modify that is gone, then no number left for a new report: a message, nothing written.
    Contexte_Erreur.Erreur_Mode = -9;
    // Report n°09 does not exist: only the message is shown and the count stays at 2.
    Numero(QStringLiteral("L'erreur n°09 n'existe plus : la modification n'est pas enregistrée."));
    EXPECT_EQ(EN().RecordCount(), 2);
    // Report n°32767 is the largest number a qint16 holds, so a new report would need 32768.
    Ecrire(EN(), {.no = 32767});
    Numero("Le nombre maximal de 32767 erreurs est atteint : cette erreur ne peut pas être enregistrée.");
    // Three records remain and the table is left in no edit or add state after the refusal.
    EXPECT_EQ(std::pair(EN().RecordCount(), EN().EditMode()), (std::pair<long, int>(3, dao::dbEditNone)));
}

TEST_F(ErreurFenetres, TitreEtArticle) {
    const Ref r = Premier_Article();
    // Only the gazette and article numbers are set in the context by this test, both from
    // Premier_Article.
    Contexte_Erreur.Erreur_No_Gazette = qint16(r.noGazette);
    Contexte_Erreur.Erreur_No_Article = qint16(r.noArticle);
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("TITRE_ARTICLE");
    Contexte_Erreur.Erreur_Mode = -3;  // Annuler writes nothing, and the next report is a new one
    // The gazette dialog shows the gazette's label and title; Annuler closes it.
    script.Modal<fErreurGazette>([&](fErreurGazette& f) {
        EXPECT_EQ(Texte(f, "lNoGazette") + "|" + Texte(f, "lGazette"), Gazette_Libelle(qint16(r.noGazette)) + "|" + r.titre);
        Cliquer(f, "bAnnuler");
    });
    Fenetre_Montrer(Fenetres().Erreur_Gazette);
    // After Annuler the mode is back to 0, so the dialogs that follow create new reports.
    EXPECT_EQ(Contexte_Erreur.Erreur_Mode, 0);
    script.Modal<fErreurArticle>([&](fErreurArticle& f) {
        EXPECT_EQ(QStringList({Texte(f, "lNoArticle"), Texte(f, "lNoGazette"), Texte(f, "lArticle")}),
                  QStringList({Article_Libelle(qint16(r.noArticle)), Gazette_Libelle(qint16(r.noGazette)), r.titreArticle}));
        // The issue label ends with the article's issue number text; its prefix is not checked.
        EXPECT_TRUE(Texte(f, "lNumero").endsWith(r.numNumero));
        f.close();  // the close box writes nothing
    });
    Fenetre_Montrer(Fenetres().Erreur_Article);
    // Neither the cancelled gazette dialog nor the closed article dialog wrote anything.
    EXPECT_EQ(EG().RecordCount() + EA().RecordCount(), 0);
    // The driver clicks Ok, then the confirmation box for TITRE_ARTICLE is answered.
    script.Modal<fErreurArticle>([&](fErreurArticle& f) { Cliquer(f, "bOk"); }).Message(Confirmation("TITRE_ARTICLE"));
    Fenetre_Montrer(Fenetres().Erreur_Article);
    // The new article report, n°01, stores the gazette, the article's issue and the article,
    // though the context gave only the gazette and the article.
    EXPECT_EQ(Champs(EA(), 1, {"NO_GAZETTE", "NO_NUMERO", "NO_ARTICLE"}),
              QStringList({QString::number(r.noGazette), QString::number(r.noNumero), QString::number(r.noArticle)}));
}

}  // namespace
