// Error-list exports and print requests from the menus; the corrections import: a round trip, and hostile files.
#include <QDir>

#include "erreurs_essai.h"
#include "ui/combobox.h"

using namespace mGazettes;

namespace {

// Fixture for the menu exports and print requests and for the corrections import, working on the
// last issue of the sample; files go in the base fixture's m_dossier.
class ErreurFichiers : public PrincipaleErreurs {
protected:
    void SetUp() override {
        PrincipaleErreurs::SetUp();
        // Print requests are only recorded by their code.
        Fenetres().Etats = [this] { codes << Session.Code_Demande; };
        m_numero = qint16(Cle_Max(Numeros()));  // the last issue of the sample
        // The gazette is read from that issue, so m_numero must be set first.
        m_gazette = qint16(Issue("NO_GAZETTE").toInt());
        // The flag is cleared so that each test can tell whether the corrections wrote to the
        // reference base.
        Session.Base_Reference_Modifiee = false;
    }
    static dao::Recordset& Numeros() { return *Tables.Table_Numeros; }
    // Reads one field of issue m_numero through the IDX_NUMERO_NO index on each call, so checks
    // see what the corrections just wrote.
    QVariant Issue(const char* champ) { return Valeur(Numeros(), QStringLiteral("IDX_NUMERO_NO"), m_numero, champ); }
    // Uses isHidden rather than isVisible, so the widget's own hidden state is tested whether or
    // not its window is shown.
    static bool Visible(const QWidget& f, const char* nom) { return !Controle<QWidget>(f, nom).isHidden(); }
    // Builds one export line for report no on the fixture's gazette and issue, with before value
    // avant (default "x") and proposed value "y".
    QByteArray Rapport(int no, const QByteArray& champ, const QByteArray& avant = "x") const {
        return essai::Ligne(no, m_gazette, m_numero, champ, avant, "y");
    }

    qint16 m_numero = 0, m_gazette = 0;
    // Codes of the print requests, in the order they were made.
    QStringList codes;
};

TEST_F(ErreurFichiers, MenusVidesPuisImpressionsListesEtExportAnnuleEchoueEfface) {
    // Empty tables: each export and print request says so and opens nothing.
    const std::pair<const char*, const char*> vides[] = {
        {"mFichierExporterErreursNumeros", "numéros"}, {"mFichierExporterErreursGazettes", "gazettes et revues"},
        {"mFichierExporterErreursArticles", "articles"}, {"mEtatsErreursNumeros", "numéros"},
        {"mEtatsErreursGazettes", "gazettes"},          {"mEtatsErreursArticles", "article"}};
    // With its table empty, each menu gives an information box whose wording varies: the gazette
    // export says "gazettes et revues" and the article print request says "article".
    for (const auto& [menu, quoi] : vides) {
        script.Message("Aucune erreur sur les " + QString::fromUtf8(quoi) + " est mémorisée !", ui::vbInformation, QString(), ui::vbOK);
        Declencher(menu);
    }
    // No print request was made for an empty table.
    EXPECT_TRUE(codes.isEmpty());
    // One report each: the print requests name their list, the lists open from their menus.
    for (auto* t : {&Tables.Table_Erreurs_Gazette, &Tables.Table_Erreurs_Numero, &Tables.Table_Erreurs_Article}) essai::Ecrire(**t, {});
    for (const char* m : {"mEtatsErreursNumeros", "mEtatsErreursGazettes", "mEtatsErreursArticles"}) Declencher(m);
    // The codes arrive in the order the menus were triggered.
    EXPECT_EQ(codes, (QStringList{"Erreurs_Numero", "Erreurs_Gazette", "Erreurs_Article"}));
    for (const auto& [menu, fenetre] : {std::pair{"mAffichageErreursGazettes", "fListeErreurGazette"},
                                        {"mAffichageErreursNumeros", "fListeErreurNumero"}, {"mAffichageErreursArticles", "fListeErreurArticle"}}) {
        // Each list is found by its class name and closed by the driver once its menu opens it.
        script.Modal(QString::fromLatin1(fenetre), &QDialog::close);
        Declencher(menu);
    }

    // Cancel: nothing written, nothing said. Each save dialog asks before replacing a file.
    QStringList demandes;
    for (const char* m : {"mFichierExporterErreursNumeros", "mFichierExporterErreursGazettes", "mFichierExporterErreursArticles"}) {
        // An empty path from the save dialog cancels the export.
        script.FichierEnregistrer(QString());
        Declencher(m);
        const auto& d = *script.DerniereDemande();
        // The default name is cut at its first space, so only the part before the date is
        // compared; the flag reads 1 when the dialog asks before replacing a file.
        demandes << d.titre + "|" + d.nomParDefaut.section(' ', 0, 0) + "|" + QString::number(d.confirmerEcrasement);
    }
    // Cancelling wrote no file into the folder.
    EXPECT_TRUE(QDir(m_dossier.path()).isEmpty());
    EXPECT_EQ(demandes, QStringList({"Enregistrer la liste des erreurs des numéros|Liste_Erreur_Numéros_RZ_JM|1",
                                     "Enregistrer la liste des erreurs sur les gazettes|Liste_Erreur_Gazettes_RZ_JM|1",
                                     "Enregistrer la liste des erreurs sur les articles|Liste_Erreur_Articles_RZ_JM|1"}));

    // A folder that does not exist: the shared error message, nothing deleted, pointer back.
    script.FichierEnregistrer(m_dossier.filePath("absent/a.csv")).MessageContenant("< Erreur n°75>");
    // Saving into a folder that does not exist fails with a box containing "< Erreur n°75>".
    Declencher("mFichierExporterErreursArticles");
    EXPECT_EQ(Tables.Table_Erreurs_Article->RecordCount(), 1);
    // No override cursor remains after the failure.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Yes to the delete question empties the table.
    const QString chemin = m_dossier.filePath(QStringLiteral("articles.csv"));
    // Yes to deleting, then No to the question that names one line and the path.
    script.FichierEnregistrer(chemin)
        .Question("Voulez-vous effacer toutes les erreurs que vous venez d'exporter pour les articles ?", ui::vbYes)
        .Question(essai::Visualiser(1, chemin), ui::vbNo);
    Declencher("mFichierExporterErreursArticles");
    EXPECT_EQ(Tables.Table_Erreurs_Article->RecordCount(), 0);
    // The file begins with the table's column names separated by semicolons.
    EXPECT_TRUE(Contenu(chemin).startsWith("NO_ERRARTICLE;NO_GAZETTE;NO_NUMERO;NO_ARTICLE;"));
}

TEST_F(ErreurFichiers, AllerRetourDuCollecteurAuMainteneur) {
    // The format that the report proposes, typed in another case.
    const int format = Cle_Max(*Tables.Table_Formats);
    // Reads the name of format no.
    const auto Format = [](int no) { return Valeur(*Tables.Table_Formats, QStringLiteral("NO_FORMAT"), no, QStringLiteral("FORMAT")).toString(); };
    // The note mixes guillemets, a semicolon and straight double quotes, which the CSV must carry
    // through unchanged.
    const QString nomFormat = Format(format), note = QStringLiteral("Voir « Les Ombres » ; 2e partie \"inédite\"");
    // Before values as the editor showed them (0 blank, a list's entry, a note cut to the column); "" refused if set.
    const QString suite = QStringLiteral("Tirage\u00A0: 500 exemplaires numérotés sur vélin d'Arches. ").repeated(6);
    // The repeated sentence, with a no-break space, makes the note long enough to be cut.
    Numeros().Edit();
    // The note holds Unicode line and paragraph separators, which the editor showed as CRLF.
    Numeros()["NOTE"] = "Épuisé\u2028réimprimé à Łódź\u2029" + suite;
    // NB_PAGES 0 is shown blank, hence report 1's empty before value.
    Numeros()["NB_PAGES"] = 0;
    Numeros()["NO_FORMAT"] = format - 1;
    Numeros().Update();
    // The before value as the editor showed it: separators as CRLF, cut to 255 characters.
    const QString coupee = ("Épuisé\r\nréimprimé à Łódź\r\n" + suite).left(255);
    // Five reports on the issue; report 4's before value is the issue's day, or empty when it is
    // 0, and report 5 proposes a new number text.
    essai::Rapport rapports[] = {
        {.no = 1, .champ = "NB_PAGES", .avant = "", .apres = "48", .note = "Compté deux fois"},
        {.no = 2, .champ = "NO_FORMAT", .avant = Format(format - 1), .apres = nomFormat.toUpper()},
        {.no = 3, .champ = "NOTE", .avant = coupee, .apres = note, .note = "Ligne 1\r\nLigne 2;suite"},
        {.no = 4, .champ = "JOUR", .avant = Issue("JOUR").toInt() ? Issue("JOUR").toString() : "", .apres = "45"},
        {.no = 5, .champ = "NUM_NUMERO", .avant = "", .apres = "06 bis"}};
    // Every report is set on the fixture's gazette and issue before being written.
    for (auto& r : rapports) {
        r.gazette = m_gazette;
        r.numero = m_numero;
        essai::Ecrire(*Tables.Table_Erreurs_Numero, r);
    }
    const QString chemin = m_dossier.filePath(QStringLiteral("numeros.csv"));
    // No to deleting, then Yes to viewing the file of 5 lines.
    script.FichierEnregistrer(chemin)
        .Question("Voulez-vous effacer toutes les erreurs que vous venez d'exporter pour les éditions ?", ui::vbNo)
        .Question(essai::Visualiser(5, chemin), ui::vbYes);
    // A spreadsheet program is set as the associated one, so viewing has something to open the
    // file with.
    script.Definir_Programme_Associe(QStringLiteral("tableur"));
    Declencher("mFichierExporterErreursNumeros");
    const auto& d = *script.DerniereDemande();
    // The default name is the list's name, a space, today's date as dd-MM-yyyy and ".csv"; the
    // dialog opens on the scratch folder.
    EXPECT_EQ(QStringList({d.nomParDefaut, d.dossierInitial}),
              QStringList({"Liste_Erreur_Numéros_RZ_JM " + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + ".csv", m_dossier.path()}));
    // Viewing opened the file or launched a program exactly once.
    EXPECT_EQ(script.Ouvertures().size() + script.Lancements().size(), 1);
    // Every column of the table in its order, dates as the user reads them.
    EXPECT_TRUE(Contenu(chemin).startsWith(essai::Entete()) && Contenu(chemin).endsWith(";04/12/2026\r\n"));
    const auto Courant = [] { return qMakePair(int(Courants.No_Gazette_Courant), int(Courants.No_Numero_Courant)); };
    const auto courant = Courant(), rapporte = qMakePair(int(m_gazette), int(m_numero));
    // The main window's issue must differ from the reported one, or the check that Détailler
    // switches and then restores it would prove nothing.
    ASSERT_NE(courant, rapporte);

    Corrections([&](fErreurMajNumero& f) {
        script.FichierOuvrir(chemin);
        // Importing shows the first report: the file name without its folder, the issue label, the
        // report number, the field and the note.
        Cliquer(f, "bImporter");
        EXPECT_EQ(QStringList({Texte(f, "lNomFichier"), Texte(f, "lNoEdition"), Texte(f, "lnoErreur"), Texte(f, "lChamp"), Texte(f, "lNote")}),
                  QStringList({"numeros.csv", Numero_Libelle(m_numero), "Erreur n°1", "NB_PAGES", "Compté deux fois"}));
        // Détailler shows the report's issue; the main window then goes on with its own.
        script.Modal(QStringLiteral("fNumeros"), [&](QDialog& d) { EXPECT_EQ(Courant(), rapporte); d.close(); });
        Cliquer(f, "bDetailler");
        // After the issue window closes, the main window is back on its own issue.
        EXPECT_EQ(Courant(), courant);
        // NB_PAGES is not a list field, so no list is shown for the proposed value.
        EXPECT_FALSE(Visible(f, "cbApres"));
        Cliquer(f, "bEnregistrer");
        // Saving writes 48 into the issue, marks the report as corrected and disables Enregistrer.
        EXPECT_EQ(std::tuple(Texte(f, "lnoErreur"), Actif(f, "bEnregistrer"), Issue("NB_PAGES").toInt()),
                  std::tuple(QStringLiteral("Erreur n°1 corrigée"), false, 48));

        // A list field: the value proposed is chosen in its list.
        Cliquer(f, "bSuivant");
        // The report proposed the format name in upper case; the list shows the name in its stored
        // case, so the match ignored case.
        EXPECT_EQ(std::pair(Visible(f, "cbApres"), Controle<ui::ComboBox>(f, "cbApres").Text()), std::pair(true, nomFormat));
        Cliquer(f, "bEnregistrer");
        // The format is stored by number, not by name.
        EXPECT_EQ(Issue("NO_FORMAT").toInt(), format);

        Cliquer(f, "bSuivant");
        // The note's CRLF is shown as one space; the semicolon is kept, so the CSV quoting held.
        EXPECT_EQ(Texte(f, "lNote"), QStringLiteral("Ligne 1 Ligne 2;suite"));
        Cliquer(f, "bEnregistrer");
        // The note is written exactly, guillemets and quotes intact.
        EXPECT_EQ(Issue("NOTE").toString(), note);

        // The issue editor's own check refuses a day of 45: nothing written.
        Cliquer(f, "bSuivant");
        // The day as it stands before the refused save.
        const QVariant jour = Issue("JOUR");
        script.Message("Le jour de parution n'est pas correct");
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Issue("JOUR"), jour);

        // The box for report 5, built by essai::Change from the issue's current number text, is
        // queued before moving to it.
        script.Message(essai::Change(m_numero, "NUM_NUMERO", Issue("NUM_NUMERO").toString(), 5));
        Cliquer(f, "bSuivant");
        // A further Suivant after the last report ends the reading.
        Cliquer(f, "bSuivant");
        EXPECT_EQ(Texte(f, "lInfo"), QStringLiteral("Lecture terminée des 5 corrections."));
    });
    // The saved corrections set the issue's author fields to the session user and its update date
    // to today.
    EXPECT_EQ(QStringList({Issue("AUTEUR").toString(), Issue("AUTEUR_MAJ").toString(), Issue("DATE_MAJ").toDate().toString()}),
              QStringList({"Jean Martin", "Jean Martin", QDate::currentDate().toString()}));
    EXPECT_TRUE(Session.Base_Reference_Modifiee);
    EXPECT_EQ(Tables.Table_Erreurs_Numero->RecordCount(), 5);  // the reports stay
}

TEST_F(ErreurFichiers, FichiersHostiles) {
    // A title-error file: its first column is unknown to the numéro import, and it has no
    // NO_ERRNUMERO column.
    const QString sansNumero = Fichier("titres.csv", "NO_ERRGAZETTE;NO_GAZETTE;TITRE_GAZETTE;NOM_CHAMP;CHAMP_AVANT;CHAMP_APRES;NOTE\r\n1;2;T;N;a;b;c\r\n");
    // An empty file, without even a header.
    const QString vide = Fichier("vide.csv", "");
    const QString hostile = Fichier(
        "hostile.csv", essai::Entete() + Rapport(1, "JOUR").left(10) + "\r\n" + Rapport(2, "NB_PAGES").chopped(2) + ";z\r\n" + "3;40000;1;T;U;JOUR;x;y;n;d\r\n" +
                           "4;2;abc;T;U;JOUR;x;y;n;d\r\n" + "5;999;1;T;U;JOUR;x;y;n;d\r\n" + "6;" + QByteArray::number(m_gazette) +
                           ";32000;T;U;JOUR;x;y;n;d\r\n" + Rapport(7, "VALIDATION") + Rapport(8, "NB_PAGES", "\xC9t\xE9"));
    // A spreadsheet's file: UTF-8 with its mark, every value quoted, its own columns.
    const QString tableur = Fichier("tableur.csv", "\xEF\xBB\xBF\"NO_ERRNUMERO\";\"NO_GAZETTE\";\"NO_NUMERO\";\"NOM_CHAMP\";"
                                                   "\"CHAMP_AVANT\";\"CHAMP_APRES\";\"NOTE_ERREUR\"\r\n\"9\";\" " +
                                                       QByteArray::number(m_gazette) + " \";\"" + QByteArray::number(m_numero) +
                                                       "\";\"NUM_NUMERO\";\"\xC3\x89t\xC3\xA9\";\"3-4\";\"a;b\"\r\n");
    // 32768 data lines, one more than the 32767 a corrections file may hold.
    const QString trop = Fichier("trop.csv", essai::Entete() + QByteArray("1;2\r\n").repeated(32768));
    // 1000 data lines of two columns each, all incomplete.
    const QString illisibles = Fichier("illisibles.csv", essai::Entete() + QByteArray("1;2\r\n").repeated(1000));
    const QString abandon = QStringLiteral("Voulez-vous abandonner la mise à jour en cours ?");
    const QString aImporter = "Veuillez commencer par importer le fichier des erreurs à prendre en compte";
    const auto Refus = [](int n, const char* raison) {
        return QStringLiteral("La ligne n°%1 du fichier des erreurs %2 : elle n'est pas prise en compte.").arg(n).arg(QString::fromUtf8(raison));
    };
    Corrections([&](fErreurMajNumero& f) {
        // A file beyond what a corrections file holds: one box, nothing read.
        script.FichierOuvrir(trop).Message("Ce fichier des erreurs compte plus de 32767 corrections : il n'est pas pris en compte.");
        Cliquer(f, "bImporter");
        // The file name label is empty and the info label asks for an import, as before any file
        // was read.
        EXPECT_EQ(Texte(f, "lNomFichier") + Texte(f, "lInfo"), aImporter);
        // Unreadable lines: the first named, the rest counted in one box; the end at once, no question on next import.
        script.FichierOuvrir(illisibles);
        // The first ten bad lines, 2 to 11, each get their own box.
        for (int n = 2; n <= 11; ++n)
            script.Message(Refus(n, "est incomplète"));
        // The other 990 of the 1000 are counted in a single box.
        script.Message("990 autres lignes du fichier des erreurs n'ont pas été prises en compte.");
        Cliquer(f, "bImporter");
        // No report was kept, so Suivant is hidden.
        EXPECT_FALSE(Visible(f, "bSuivant"));
        EXPECT_EQ(Texte(f, "lInfo"), "Poursuivez la prise en compte des erreurs avec le bouton : \"Suivant\".");
        // A title-error file: its own key is unknown, and the error number is missing.
        script.FichierOuvrir(sansNumero)
            .Message("Ce champ : \"NO_ERRGAZETTE est inconnu.")
            .Message("Ce fichier n'est pas un fichier des erreurs sur les numéros : la colonne \"NO_ERRNUMERO\" est absente.");
        // Two boxes, the unknown first column and then the missing NO_ERRNUMERO column, and the
        // file is refused.
        Cliquer(f, "bImporter");
        EXPECT_EQ(Texte(f, "lInfo"), aImporter);
        // The empty file gives an unknown field with an empty name, then the missing column.
        script.FichierOuvrir(vide).Message("Ce champ : \" est inconnu.").MessageContenant("\"NO_ERRNUMERO\" est absente.");
        Cliquer(f, "bImporter");

        script.FichierOuvrir(hostile)
            .Message(Refus(2, "est incomplète"))
            .Message(Refus(3, "a plus de colonnes que son en-tête"))
            .Message(Refus(4, "ne donne pas un numéro de gazette et de numéro valable"))
            .MessageContenant("La ligne n°5 ")
            .Message("Ce Gazette : Gz.999 est inconnu.");
        // The boxes come in file order while reading; the report then shown has the note "n" and
        // Enregistrer disabled.
        Cliquer(f, "bImporter");
        EXPECT_EQ(std::pair(Actif(f, "bEnregistrer"), Texte(f, "lNote")), std::pair(false, QStringLiteral("n")));
        script.Message("Ce numéro : \"Num.32000\" n'existe plus.");
        // Moving on reaches issue 32000, which does not exist; Détailler is then disabled.
        Cliquer(f, "bSuivant");
        EXPECT_FALSE(Actif(f, "bDetailler"));
        script.Message(QStringLiteral("Le champ à corriger : \"VALIDATION\" est absent du fichier des erreurs.\n"
                                      "Cette erreur : Erreur n°7 ne sera pas prise en compte."),
                       ui::vbCritical, QString(), ui::vbOK);
        // The VALIDATION report is announced in a critical box and skipped.
        Cliquer(f, "bSuivant");
        EXPECT_EQ(std::pair(Actif(f, "bEnregistrer"), Actif(f, "bDetailler")), std::pair(false, true));  // its issue shown
        script.Message(essai::Change(m_numero, "NB_PAGES", Issue("NB_PAGES").toString(), 8));
        // Report 8 is on the fixture's issue, so its change box shows, and its Windows-1252 before
        // value reads correctly.
        Cliquer(f, "bSuivant");
        EXPECT_EQ(Texte(f, "lValeurAvant"), QStringLiteral("Été"));  // Windows-1252

        // A new import while a file is open: No keeps it, Yes leaves it.
        script.Question(abandon, ui::vbNo);
        // No keeps the open file on report 8.
        Cliquer(f, "bImporter");
        EXPECT_EQ(Texte(f, "lnoErreur"), QStringLiteral("Erreur n°8"));
        // Yes drops the open file and imports the spreadsheet file, whose report 9 is on the
        // fixture's issue.
        script.Question(abandon, ui::vbYes).FichierOuvrir(tableur).Message(essai::Change(m_numero, "NUM_NUMERO", Issue("NUM_NUMERO").toString(), 9));
        Cliquer(f, "bImporter");
        // The quotes are stripped, the spaces around the gazette number are accepted, the
        // byte-order mark leaves the first column name readable, and the quoted semicolon stays in
        // the note read from NOTE_ERREUR.
        EXPECT_EQ(QStringList({Texte(f, "lnoErreur"), Texte(f, "lValeurAvant"), Texte(f, "lNote"), Boite(f, "tValeurApres").Text()}),
                  QStringList({"Erreur n°9", "Été", "a;b", "3-4"}));
        // A file that does not exist is refused with an "est inconnu." box.
        script.Question(abandon, ui::vbYes).FichierOuvrir(m_dossier.filePath(QStringLiteral("absent.csv"))).MessageContenant("est inconnu.");
        Cliquer(f, "bImporter");
    });
    // No correction was saved in this test, so the reference base is not marked as changed.
    EXPECT_FALSE(Session.Base_Reference_Modifiee);
}

}  // namespace
