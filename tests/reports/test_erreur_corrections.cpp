// The corrections import in an administrator session: a round trip from the
// error dialogs through the export to a correction written into the issue, and
// files that are not what the export writes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "reports/fErreurMajNumero.h"
#include "reports/fErreurNumero.h"
#include "session/fenetres.h"
#include "session/textes.h"
#include "support/principale_essai.h"
#include "ui/combobox.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

// Runs the main window on bases whose administrator is the sample's user, so the corrections menu
// can be opened. It empties the three error tables, points the working folder at a temporary one,
// and keeps the sample's last issue as the target of every report.
class Corrections : public PrincipaleEssai {
protected:
    void SetUp() override {
        PrincipaleEssai::SetUp();
        Demarrer_Sur(m_bases);
        // The rest of the fixture and every test rely on an administrator session, so a failure
        // stops here rather than in a menu lookup.
        ASSERT_TRUE(Session.Mode_Administrateur);
        // Each table is emptied by deleting its first record until its count reaches zero, so each
        // test counts only the reports it writes.
        for (auto* t : {Tables.Table_Erreurs_Gazette.get(), Tables.Table_Erreurs_Numero.get(), Tables.Table_Erreurs_Article.get()})
            while (t->RecordCount() > 0) {
                t->MoveFirst();
                t->Delete();
            }
        // Exports and their save dialogs land in the temporary folder, which is removed with the
        // fixture.
        Session.Dossier_Travail = m_dossier.path();
        // The last issue of the sample.
        Numeros().setIndex(QStringLiteral("IDX_NUMERO_NO"));
        // With the index on IDX_NUMERO_NO, the last record is the highest issue number.
        Numeros().MoveLast();
        m_numero = qint16(Numeros()["NO_NUMERO"].Value().toInt());
        m_gazette = qint16(Numeros()["NO_GAZETTE"].Value().toInt());
        // Cleared after start-up so a test can check whether a correction set it: true after a
        // written correction, false when nothing was written.
        Session.Base_Reference_Modifiee = false;
    }
    static basemaker::Options Administrateur() {
        basemaker::Options o = Echantillon(2);
        // Making the administrator the same as the user is what makes the session start in
        // administrator mode.
        o.administrateur = o.utilisateur;
        return o;
    }
    static dao::Recordset& Numeros() { return *Tables.Table_Numeros; }
    // Seeks again on every call because the window's own work may move the issues recordset. It
    // reads the field from the record found for `m_numero`.
    QVariant Issue(const char* champ) {
        Numeros().setIndex(QStringLiteral("IDX_NUMERO_NO"));
        Numeros().Seek(QStringLiteral("="), {m_numero});
        return Numeros()[champ].Value();
    }
    // The file is closed when `f` goes out of scope, so the bytes are on disk before the path is
    // returned. EXPECT rather than ASSERT is used because gtest's ASSERT macros only work in
    // functions returning void.
    QString Fichier(const char* nom, const QByteArray& octets) {
        const QString chemin = m_dossier.filePath(QString::fromUtf8(nom));
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return chemin;
    }
    // Opens the window from the administration menu; the driver works inside it.
    void Fenetre(std::function<void(fErreurMajNumero&)> pilote) {
        // The driver must be queued before the trigger, since the modal window opens inside the
        // trigger call.
        script.Modal<fErreurMajNumero>(std::move(pilote));
        Menu(ui::Forms::Instance<fGazettes>(), QStringLiteral("mOutilsAdminCorrectionsErreurs"))->trigger();
    }
    static QString Texte(const QWidget& f, const char* nom) { return Controle<QLabel>(f, nom).text(); }
    static void Cliquer(const QWidget& f, const char* nom) { Controle<QPushButton>(f, nom).click(); }
    // Tests the widget's own hidden flag, which is meaningful even while its window is not yet on
    // screen.
    static bool Visible(const QWidget& f, const char* nom) { return !Controle<QWidget>(f, nom).isHidden(); }
    static bool Actif(const QWidget& f, const char* nom) { return Controle<QWidget>(f, nom).isEnabled(); }
    // A report filed from the issue dialog, as an editor's "Erreur" button opens it.
    void Signaler(const QString& champ, const QString& avant, const QString& apres, const QString& note) {
        // The context is reset first so no field from an earlier report leaks into this one. Only
        // the issue, the field and its before value are set; the dialog supplies the after value
        // and the note.
        Contexte_Erreur = {};
        Contexte_Erreur.Erreur_No_Numero = m_numero;
        Contexte_Erreur.Erreur_Nom_Champ = champ;
        Contexte_Erreur.Erreur_Champ_Avant = avant;
        script.Modal<fErreurNumero>([&](fErreurNumero& d) {
            Controle<ui::TextBox>(d, "tApres").setText(apres);
            Controle<ui::TextBoxMulti>(d, "tNote").setText(note);
            Cliquer(d, "bOk");
        });
        script.MessageContenant(QStringLiteral("a bien été prise en compte."));
        Fenetre_Montrer(Fenetres().Erreur_Numero);
    }
    static QByteArray Entete() {
        return "NO_ERRNUMERO;NO_GAZETTE;NO_NUMERO;TITRE_GAZETTE;UTILISATEUR;NOM_CHAMP;CHAMP_AVANT;CHAMP_APRES;NOTE;DATE_CORRECTION\r\n";
    }
    // Ten columns, matching Entete(): report, title, issue, "T" and "U" for title and user, field,
    // before value, "y" as the after value, "n" as the note, date. For example, Rapport(7,
    // "VALIDATION") gives "7;<gazette>;<numero>;T;U;VALIDATION;x;y;n;04/12/2026" followed by CRLF.
    QByteArray Rapport(int no, const QByteArray& champ, const QByteArray& avant = "x") const {
        return QByteArray::number(no) + ";" + QByteArray::number(m_gazette) + ";" + QByteArray::number(m_numero) +
               ";T;U;" + champ + ";" + avant + ";y;n;04/12/2026\r\n";
    }

    BasesTemp m_bases{Administrateur()};
    QTemporaryDir m_dossier;
    // Filled in SetUp from the last issue; every Rapport line and every Issue() read uses them.
    qint16 m_numero = 0, m_gazette = 0;
};

// Four reports are filed, exported to CSV, then imported and applied one at a time. Only the day
// report is refused.
TEST_F(Corrections, AllerRetourDuCollecteurAuMainteneur) {
    // The format that the report proposes, typed in another case.
    Tables.Table_Formats->setIndex(QStringLiteral("NO_FORMAT"));
    // The last format by number; its name is given in upper case below, and the combo box is
    // expected to show it in its own case.
    Tables.Table_Formats->MoveLast();
    const int format = Tables.Table_Formats->Fields("NO_FORMAT").Value().toInt();
    const QString nomFormat = Tables.Table_Formats->Fields("FORMAT").Value().toString();
    Signaler(QStringLiteral("NB_PAGES"), QStringLiteral("32"), QStringLiteral("48"), QStringLiteral("Compté deux fois"));
    Signaler(QStringLiteral("NO_FORMAT"), QStringLiteral("?"), nomFormat.toUpper(), QString());
    // Quotes and a semicolon in the value, and a CRLF in the note, test the export's quoting. The
    // note comes back with its line break turned into a space and its semicolon kept.
    Signaler(QStringLiteral("NOTE"), QString(), QStringLiteral("Voir « Les Ombres » ; 2e partie \"inédite\""),
             QStringLiteral("Ligne 1\r\nLigne 2;suite"));
    Signaler(QStringLiteral("JOUR"), QStringLiteral("5"), QStringLiteral("45"), QString());

    const QString chemin = m_dossier.filePath(QStringLiteral("numeros.csv"));
    // Both questions after the export are answered No, so the reports are neither erased nor
    // shown.
    script.FichierEnregistrer(chemin)
        .MessageContenant(QStringLiteral("Voulez-vous effacer toutes les erreurs"), ui::vbNo)
        .MessageContenant(QStringLiteral("Les 4 lignes ont été exportés"), ui::vbNo);
    Menu(ui::Forms::Instance<fGazettes>(), QStringLiteral("mFichierExporterErreursNumeros"))->trigger();

    Fenetre([&](fErreurMajNumero& f) {
        // Before any import, only the invitation is shown and there is no Suivant.
        EXPECT_EQ(Texte(f, "lInfo"), QStringLiteral("Veuillez commencer par importer le fichier des erreurs à prendre en compte"));
        EXPECT_FALSE(Visible(f, "bSuivant"));
        script.FichierOuvrir(chemin);
        Cliquer(f, "bImporter");
        EXPECT_EQ(Texte(f, "lNomFichier"), QStringLiteral("numeros.csv"));
        EXPECT_EQ(Texte(f, "lNoEdition"), Numero_Libelle(m_numero));
        EXPECT_EQ(Texte(f, "lnoErreur"), QStringLiteral("Erreur n°1"));
        EXPECT_EQ(Texte(f, "lChamp"), QStringLiteral("NB_PAGES"));
        EXPECT_EQ(Texte(f, "lNote"), QStringLiteral("Compté deux fois"));
        EXPECT_TRUE(Actif(f, "bEnregistrer"));
        // NB_PAGES is corrected through the free text field; the combo box appears only for
        // NO_FORMAT.
        EXPECT_FALSE(Visible(f, "cbApres"));
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Texte(f, "lnoErreur"), QStringLiteral("Erreur n°1 corrigée"));
        // Once a report is saved, Enregistrer is disabled, so the same correction cannot be
        // written twice.
        EXPECT_FALSE(Actif(f, "bEnregistrer"));
        EXPECT_EQ(Issue("NB_PAGES").toInt(), 48);

        Cliquer(f, "bSuivant");
        EXPECT_TRUE(Visible(f, "cbApres"));
        EXPECT_EQ(Controle<ui::ComboBox>(f, "cbApres").Text(), nomFormat);
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Issue("NO_FORMAT").toInt(), format);

        Cliquer(f, "bSuivant");
        EXPECT_EQ(Controle<ui::TextBox>(f, "tValeurApres").Text(), QStringLiteral("Voir « Les Ombres » ; 2e partie \"inédite\""));
        EXPECT_EQ(Texte(f, "lNote"), QStringLiteral("Ligne 1 Ligne 2;suite"));
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Issue("NOTE").toString(), QStringLiteral("Voir « Les Ombres » ; 2e partie \"inédite\""));

        // The issue editor's own check refuses a day of 45: nothing written.
        Cliquer(f, "bSuivant");
        // Read before saving so the refusal can be checked as leaving the field exactly as it was.
        const QVariant jour = Issue("JOUR");
        script.Message(QStringLiteral("Le jour de parution n'est pas correct"));
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Issue("JOUR"), jour);

        Cliquer(f, "bSuivant");
        EXPECT_EQ(Texte(f, "lInfo"), QStringLiteral("Lecture terminée des 4 corrections."));
        EXPECT_FALSE(Visible(f, "bSuivant"));
        Cliquer(f, "bFermer");
    });
    // Writing a correction stamps the issue with the session user and today's date, and marks the
    // reference base as modified.
    EXPECT_EQ(Issue("AUTEUR").toString(), QStringLiteral("Jean Martin"));
    EXPECT_EQ(Issue("AUTEUR_MAJ").toString(), QStringLiteral("Jean Martin"));
    EXPECT_EQ(Issue("DATE_MAJ").toDate(), QDate::currentDate());
    EXPECT_TRUE(Session.Base_Reference_Modifiee);
    EXPECT_EQ(Tables.Table_Erreurs_Numero->RecordCount(), 4);  // the reports stay
}

TEST_F(Corrections, FichiersHostiles) {
    QByteArray large = Rapport(2, "NB_PAGES");
    large.chop(2);
    for (int i = 0; i < 10000; ++i) large += ";z";
    // Carries a title-error key and no NO_ERRNUMERO column.
    const QString sansNumero = Fichier("titres.csv", "NO_ERRGAZETTE;NO_GAZETTE;TITRE_GAZETTE;NOM_CHAMP;CHAMP_AVANT;CHAMP_APRES;NOTE\r\n1;2;T;N;a;b;c\r\n");
    const QString vide = Fichier("vide.csv", "");
    const QString seul = Fichier("entete.csv", Entete());
    const QString hostile = Fichier(
        "hostile.csv", Entete() + Rapport(1, "JOUR").left(10) + "\r\n" + large + "\r\n" +
                           "3;40000;1;T;U;JOUR;x;y;n;d\r\n" + "4;2;abc;T;U;JOUR;x;y;n;d\r\n" + "5;999;1;T;U;JOUR;x;y;n;d\r\n" +
                           QByteArray::number(6) + ";" + QByteArray::number(m_gazette) + ";32000;T;U;JOUR;x;y;n;d\r\n" +
                           Rapport(7, "VALIDATION") + Rapport(8, "NB_PAGES", "\xC9t\xE9"));
    // A spreadsheet-style file: a UTF-8 byte order mark, quoted fields, a title number padded with
    // spaces, fewer columns, and NOTE_ERREUR as the note column. The expectations below show that
    // the quoted "a;b" stays one field.
    const QString tableur = Fichier("tableur.csv", "\xEF\xBB\xBF\"NO_ERRNUMERO\";\"NO_GAZETTE\";\"NO_NUMERO\";\"NOM_CHAMP\";"
                                                   "\"CHAMP_AVANT\";\"CHAMP_APRES\";\"NOTE_ERREUR\"\r\n\"9\";\" " +
                                                       QByteArray::number(m_gazette) + " \";\"" + QByteArray::number(m_numero) +
                                                       "\";\"NUM_NUMERO\";\"\xC3\x89t\xC3\xA9\";\"3-4\";\"a;b\"\r\n");
    Fenetre([&](fErreurMajNumero& f) {
        const QString invite = QStringLiteral("Veuillez commencer par importer le fichier des erreurs à prendre en compte");
        // A title-error file: its own key is unknown, and the error number is missing.
        script.FichierOuvrir(sansNumero)
            .Message(QStringLiteral("Ce champ : \"NO_ERRGAZETTE est inconnu."))
            .Message(QStringLiteral("Ce fichier n'est pas un fichier des erreurs sur les numéros : la colonne \"NO_ERRNUMERO\" est absente."));
        Cliquer(f, "bImporter");
        EXPECT_EQ(Texte(f, "lInfo"), invite);
        EXPECT_FALSE(Visible(f, "bSuivant"));
        script.FichierOuvrir(vide)
            .Message(QStringLiteral("Ce champ : \" est inconnu."))
            .MessageContenant(QStringLiteral("\"NO_ERRNUMERO\" est absente."));
        Cliquer(f, "bImporter");
        // Header only: the end at once, and no question on the next import.
        script.FichierOuvrir(seul);
        Cliquer(f, "bImporter");
        EXPECT_FALSE(Visible(f, "bSuivant"));
        EXPECT_EQ(Texte(f, "lInfo"), QStringLiteral("Poursuivez la prise en compte des erreurs avec le bouton : \"Suivant\"."));

        // The title 999 passes the line checks and is refused later, as unknown.
        script.FichierOuvrir(hostile)
            .Message(QStringLiteral("La ligne n°2 du fichier des erreurs est incomplète : elle n'est pas prise en compte."))
            .Message(QStringLiteral("La ligne n°3 du fichier des erreurs a plus de colonnes que son en-tête : elle n'est pas prise en compte."))
            .Message(QStringLiteral("La ligne n°4 du fichier des erreurs ne donne pas un numéro de gazette et de numéro valable : elle n'est pas prise en compte."))
            .MessageContenant(QStringLiteral("La ligne n°5 "))
            .Message(QStringLiteral("Ce Gazette : Gz.999 est inconnu."));
        Cliquer(f, "bImporter");
        EXPECT_FALSE(Actif(f, "bEnregistrer"));
        EXPECT_TRUE(Visible(f, "bSuivant"));
        EXPECT_EQ(Texte(f, "lNote"), QStringLiteral("n"));
        // The issue 32000 is reported as gone only when Suivant reaches it.
        script.Message(QStringLiteral("Ce numéro : \"Num.32000\" n'existe plus."));
        Cliquer(f, "bSuivant");
        script.Message(QStringLiteral("Le champ à corriger : \"VALIDATION\" est absent du fichier des erreurs.\n"
                                      "Cette erreur : Erreur n°7 ne sera pas prise en compte."),
                       ui::vbCritical, QString(), ui::vbOK);
        Cliquer(f, "bSuivant");
        EXPECT_FALSE(Actif(f, "bEnregistrer"));
        Cliquer(f, "bSuivant");
        EXPECT_EQ(Texte(f, "lValeurAvant"), QStringLiteral("Été"));  // Windows-1252

        // A new import while a file is open: No keeps it, Yes leaves it.
        script.Question(QStringLiteral("Voulez-vous abandonner la mise à jour en cours ?"), ui::vbNo);
        Cliquer(f, "bImporter");
        EXPECT_EQ(Texte(f, "lnoErreur"), QStringLiteral("Erreur n°8"));
        script.Question(QStringLiteral("Voulez-vous abandonner la mise à jour en cours ?"), ui::vbYes).FichierOuvrir(tableur);
        Cliquer(f, "bImporter");
        EXPECT_EQ(Texte(f, "lnoErreur"), QStringLiteral("Erreur n°9"));
        EXPECT_EQ(Texte(f, "lValeurAvant"), QStringLiteral("Été"));  // UTF-8 with its mark
        EXPECT_EQ(Texte(f, "lNote"), QStringLiteral("a;b"));
        EXPECT_EQ(Controle<ui::TextBox>(f, "tValeurApres").Text(), QStringLiteral("3-4"));

        // An unknown file, then a cancelled dialog: the report stays shown.
        script.Question(QStringLiteral("Voulez-vous abandonner la mise à jour en cours ?"), ui::vbYes)
            .FichierOuvrir(m_dossier.filePath(QStringLiteral("absent.csv")))
            .MessageContenant(QStringLiteral("est inconnu."));
        Cliquer(f, "bImporter");
        Cliquer(f, "bFermer");
    });
    // No correction was written in this test, so the flag set to false in SetUp stays false.
    EXPECT_FALSE(Session.Base_Reference_Modifiee);
}

// Detailler opens the issues dialog on the report's issue and then restores the main window's
// current title and issue. The main window's add button afterwards starts from the restored title
// with no issue.
TEST_F(Corrections, DetaillerPuisAjouterDansLaFenetrePrincipale) {
    auto& principale = ui::Forms::Instance<fGazettes>();
    // Captured before the corrections window opens, to check that Detailler gives them back.
    const qint16 gazette = Courants.No_Gazette_Courant, numero = Courants.No_Numero_Courant;
    const QString chemin = Fichier("un.csv", Entete() + Rapport(1, "NB_PAGES"));
    QList<QPair<int, int>> vus;
    // Records the current title and issue while the dialog is open, then closes it so the click
    // returns.
    auto Noter = [&](QDialog& d) {
        vus << qMakePair(int(Courants.No_Gazette_Courant), int(Courants.No_Numero_Courant));
        d.close();
    };
    Fenetre([&](fErreurMajNumero& f) {
        script.FichierOuvrir(chemin);
        Cliquer(f, "bImporter");
        script.Modal(QStringLiteral("fNumeros"), Noter);
        Cliquer(f, "bDetailler");
        EXPECT_EQ(Courants.No_Gazette_Courant, gazette);
        EXPECT_EQ(Courants.No_Numero_Courant, numero);
        Cliquer(f, "bFermer");
    });
    script.Modal(QStringLiteral("fNumeros"), Noter);
    principale.ui.bNumeroAjouter->click();
    ASSERT_EQ(vus.size(), 2);
    EXPECT_EQ(vus[0], qMakePair(int(m_gazette), int(m_numero)));
    // Issue 0: the add starts from the current title without an issue.
    EXPECT_EQ(vus[1], qMakePair(int(gazette), 0));
}

}  // namespace
