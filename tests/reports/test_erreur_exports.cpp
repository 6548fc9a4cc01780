// The error-list exports and print requests, from the main window's menus.
#include <QDir>

#include "erreurs_essai.h"

using namespace mGazettes;
using essai::Ecrire;

namespace {

// Replaces the print hook, so print requests are recorded as codes instead of opening a report.
class ErreurExports : public PrincipaleErreurs {
protected:
    void SetUp() override {
        PrincipaleErreurs::SetUp();
        // Each print request appends Session.Code_Demande to `codes`, in the order the requests
        // were made.
        Fenetres().Etats = [this] { codes << Session.Code_Demande; };
    }
    // The question asked after an export: n is the number of lines written, and the path uses the
    // platform's separators.
    static QString Visualiser(const QString& chemin, int n) {
        return QStringLiteral("Les %1 lignes ont été exportés dans le fichier : \n\"%2\".\nVoulez-vous visualiser le contenu de ce fichier ?")
            .arg(n)
            .arg(QDir::toNativeSeparators(chemin));
    }
    QStringList codes;
};

TEST_F(ErreurExports, FichierOctetParOctet) {
    // The second report has no after value and no note. Its line below ends in empty fields,
    // ";;;", before the date.
    Ecrire(*Tables.Table_Erreurs_Numero, {.apres = "3-4", .note = "Deux lignes\r\nici"});
    Ecrire(*Tables.Table_Erreurs_Numero, {.no = 10, .apres = {}});
    const QString chemin = m_dossier.filePath(QStringLiteral("numeros.csv"));
    // The answers are queued in the order the questions come: No to deleting, so both reports
    // stay; Yes to viewing.
    script.FichierEnregistrer(chemin)
        .Question(QStringLiteral("Voulez-vous effacer toutes les erreurs que vous venez d'exporter pour les éditions ?"), ui::vbNo)
        .Question(Visualiser(chemin, 2), ui::vbYes);
    // With a program associated to the file, viewing produces exactly one open or launch, as
    // counted at the end.
    script.Definir_Programme_Associe(QStringLiteral("tableur"));
    Declencher("mFichierExporterErreursNumeros");
    const auto& d = *script.DerniereDemande();
    // The default file name carries today's date as dd-MM-yyyy and ends in ".csv".
    EXPECT_EQ(QStringList({d.titre, d.nomParDefaut, d.dossierInitial}),
              QStringList({"Enregistrer la liste des erreurs des numéros",
                           "Liste_Erreur_Numéros_RZ_JM " + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + ".csv",
                           m_dossier.path()}));
    // Every column of the table in its order, the note on one line.
    EXPECT_EQ(Lire(chemin),
              QByteArray("NO_ERRNUMERO;NO_GAZETTE;NO_NUMERO;TITRE_GAZETTE;UTILISATEUR;NOM_CHAMP;CHAMP_AVANT;CHAMP_APRES;NOTE;DATE_CORRECTION\r\n"
                         "1;5;1;La Gazette du Rayon;Jean Martin;NUM_NUMERO;06 bis;3-4;Deux lignes ici;04/12/2026\r\n"
                         "10;5;1;La Gazette du Rayon;Jean Martin;NUM_NUMERO;06 bis;;;04/12/2026\r\n"));
    // The No answer to the delete question keeps both records.
    EXPECT_EQ(Tables.Table_Erreurs_Numero->RecordCount(), 2);
    EXPECT_EQ(script.Ouvertures().size() + script.Lancements().size(), 1);
}

TEST_F(ErreurExports, VideAnnuleEchecEtEffacement) {
    // Empty tables: each export and print request says so and opens nothing.
    script.Message(QStringLiteral("Aucune erreur sur les numéros est mémorisée !"), ui::vbInformation, QString(), ui::vbOK)
        .Message(QStringLiteral("Aucune erreur sur les gazettes et revues est mémorisée !"))
        .Message(QStringLiteral("Aucune erreur sur les articles est mémorisée !"))
        .Message(QStringLiteral("Aucune erreur sur les numéros est mémorisée !"))
        .Message(QStringLiteral("Aucune erreur sur les gazettes est mémorisée !"))
        .Message(QStringLiteral("Aucune erreur sur les article est mémorisée !"));
    // The message queue follows this menu order: three exports, then three print requests.
    for (const char* m : {"mFichierExporterErreursNumeros", "mFichierExporterErreursGazettes", "mFichierExporterErreursArticles",
                          "mEtatsErreursNumeros", "mEtatsErreursGazettes", "mEtatsErreursArticles"})
        Declencher(m);
    // No print code was recorded, so an empty table never reaches the print hook.
    EXPECT_TRUE(codes.isEmpty());

    Ecrire(*Tables.Table_Erreurs_Article, {});
    // An empty path stands for Cancel in the save dialog.
    script.FichierEnregistrer(QString());  // Cancel: nothing written, nothing said
    Declencher("mFichierExporterErreursArticles");
    EXPECT_TRUE(QDir(m_dossier.path()).isEmpty());

    // A folder that does not exist: the shared error message, nothing deleted, pointer back.
    script.FichierEnregistrer(m_dossier.filePath(QStringLiteral("absent/a.csv"))).MessageContenant(QStringLiteral("< Erreur n°75>"));
    Declencher("mFichierExporterErreursArticles");
    EXPECT_EQ(Tables.Table_Erreurs_Article->RecordCount(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Yes to the delete question empties the table; a name without extension gets ".csv".
    const QString chemin = m_dossier.filePath(QStringLiteral("articles"));
    // A name typed without an extension is saved with ".csv" added, and the view question names
    // that full path.
    script.FichierEnregistrer(chemin)
        .Question(QStringLiteral("Voulez-vous effacer toutes les erreurs que vous venez d'exporter pour les articles ?"), ui::vbYes)
        .Question(Visualiser(chemin + QStringLiteral(".csv"), 1), ui::vbNo);
    Declencher("mFichierExporterErreursArticles");
    EXPECT_EQ(Tables.Table_Erreurs_Article->RecordCount(), 0);
    EXPECT_TRUE(Lire(chemin + QStringLiteral(".csv")).startsWith("NO_ERRARTICLE;NO_GAZETTE;NO_NUMERO;NO_ARTICLE;"));
}

TEST_F(ErreurExports, ImpressionsEtListesDesMenus) {
    // One record in each of the three tables, so every print request goes through.
    for (auto* t : {&Tables.Table_Erreurs_Gazette, &Tables.Table_Erreurs_Numero, &Tables.Table_Erreurs_Article}) Ecrire(**t, {});
    for (const char* m : {"mEtatsErreursNumeros", "mEtatsErreursGazettes", "mEtatsErreursArticles"}) Declencher(m);
    // The codes come in the order the menus were triggered, not the order the tables were filled.
    EXPECT_EQ(codes, (QStringList{"Erreurs_Numero", "Erreurs_Gazette", "Erreurs_Article"}));

    // Each display menu opens its list dialog modally; pressing bFermer closes it so the loop goes
    // on.
    for (const auto& [menu, fenetre] : {std::pair{"mAffichageErreursGazettes", "fListeErreurGazette"},
                                        {"mAffichageErreursNumeros", "fListeErreurNumero"}, {"mAffichageErreursArticles", "fListeErreurArticle"}}) {
        script.Modal(QString::fromLatin1(fenetre), [](QDialog& d) { Controle<QPushButton>(d, "bFermer").click(); });
        Declencher(menu);
    }
}

}  // namespace
