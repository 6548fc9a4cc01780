// The error-list exports and print requests, from the main window's menus.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "reports/fListeErreurArticle.h"
#include "reports/fListeErreurGazette.h"
#include "reports/fListeErreurNumero.h"
#include "session/fenetres.h"
#include "support/principale_essai.h"

using namespace mGazettes;

namespace {

class ErreurExports : public PrincipaleEssai {
protected:
    void SetUp() override {
        PrincipaleEssai::SetUp();
        Demarrer_Sur(m_bases);
        Fenetres().Etats = [this] { codes << Session.Code_Demande; };
        for (auto* t : {Tables.Table_Erreurs_Gazette.get(), Tables.Table_Erreurs_Numero.get(), Tables.Table_Erreurs_Article.get()}) {
            while (t->RecordCount() > 0) {
                t->MoveFirst();
                t->Delete();
            }
        }
        Session.Dossier_Travail = m_dossier.path();
    }
    static dao::Recordset& EN() { return *Tables.Table_Erreurs_Numero; }
    static void Rapport(dao::Recordset& t, int numero, const QVariant& apres, const QVariant& note) {
        t.AddNew();
        t[0] = numero;
        t["NO_GAZETTE"] = 7;
        if (t.FieldCount() > 9) t["NO_NUMERO"] = 42;
        t["TITRE_GAZETTE"] = QStringLiteral("L'Écho des «savanes»");
        t["UTILISATEUR"] = QStringLiteral("Jean Martin");
        t["NOM_CHAMP"] = QStringLiteral("NUM_NUMERO");
        t["CHAMP_AVANT"] = QStringLiteral("06 bis");
        t["CHAMP_APRES"] = apres;
        t["NOTE"] = note;
        t["DATE_CORRECTION"] = QDate(2026, 12, 4);
        t.Update();
    }
    void Declencher(const char* menu) { Menu(ui::Forms::Instance<fGazettes>(), QString::fromLatin1(menu))->trigger(); }
    static QByteArray Lire(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    QString Visualiser(const QString& chemin, int n = 1) const {
        return QStringLiteral("Les ") + QString::number(n) + QStringLiteral(" lignes ont été exportés dans le fichier : \n\"") +
               QDir::toNativeSeparators(chemin) + QStringLiteral("\".\nVoulez-vous visualiser le contenu de ce fichier ?");
    }

    BasesTemp m_bases{Echantillon(2)};
    QTemporaryDir m_dossier;
    QStringList codes;
};

TEST_F(ErreurExports, FichierOctetParOctet) {
    Rapport(EN(), 1, QStringLiteral("3-4"), QStringLiteral("Deux lignes\r\nici, un CR\rseul"));
    Rapport(EN(), 2, QVariant(), QVariant());
    Rapport(EN(), 10, QStringLiteral("a;b"), QStringLiteral("dit \"oui\"\nLF"));
    const QString chemin = m_dossier.filePath(QStringLiteral("numeros.csv"));
    script.FichierEnregistrer(chemin)
        .Question(QStringLiteral("Voulez-vous effacer toutes les erreurs que vous venez d'exporter pour les éditions ?"), ui::vbNo)
        .Question(Visualiser(chemin, 3), ui::vbYes);
    script.Definir_Programme_Associe(QStringLiteral("tableur"));
    Declencher("mFichierExporterErreursNumeros");
    const auto& d = script.DerniereDemande();
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->titre, QStringLiteral("Enregistrer la liste des erreurs des numéros"));
    EXPECT_EQ(d->nomParDefaut, QStringLiteral("Liste_Erreur_Numéros_RZ_JM ") +
                                   QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".csv"));
    EXPECT_EQ(d->dossierInitial, m_dossier.path());
    EXPECT_EQ(Lire(chemin),
              QByteArray("NO_ERRNUMERO;NO_GAZETTE;NO_NUMERO;TITRE_GAZETTE;UTILISATEUR;NOM_CHAMP;CHAMP_AVANT;CHAMP_APRES;NOTE;DATE_CORRECTION\r\n"
                         "1;7;42;L'\xC9" "cho des \xABsavanes\xBB;Jean Martin;NUM_NUMERO;06 bis;3-4;\"Deux lignes ici, un CR\rseul\";04/12/2026\r\n"
                         "2;7;42;L'\xC9" "cho des \xABsavanes\xBB;Jean Martin;NUM_NUMERO;06 bis;;;04/12/2026\r\n"
                         "10;7;42;L'\xC9" "cho des \xABsavanes\xBB;Jean Martin;NUM_NUMERO;06 bis;\"a;b\";\"dit \"\"oui\"\"\nLF\";04/12/2026\r\n"));
    EXPECT_EQ(EN().RecordCount(), 3);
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
    for (const char* m : {"mFichierExporterErreursNumeros", "mFichierExporterErreursGazettes", "mFichierExporterErreursArticles",
                          "mEtatsErreursNumeros", "mEtatsErreursGazettes", "mEtatsErreursArticles"})
        Declencher(m);
    EXPECT_TRUE(codes.isEmpty());

    Rapport(*Tables.Table_Erreurs_Article, 1, QStringLiteral("x"), QStringLiteral("y"));
    // Cancel: nothing written, nothing said.
    script.FichierEnregistrer(QString());
    Declencher("mFichierExporterErreursArticles");
    EXPECT_EQ(script.DerniereDemande()->titre, QStringLiteral("Enregistrer la liste des erreurs sur les articles"));
    EXPECT_TRUE(script.DerniereDemande()->nomParDefaut.startsWith(QStringLiteral("Liste_Erreur_Articles_RZ_JM ")));
    EXPECT_TRUE(QDir(m_dossier.path()).entryList(QDir::Files).isEmpty());

    // A folder that does not exist: the shared error message, nothing deleted, pointer back.
    script.FichierEnregistrer(m_dossier.filePath(QStringLiteral("absent/a.csv")))
        .MessageContenant(QStringLiteral("< Erreur n°75>"));
    Declencher("mFichierExporterErreursArticles");
    EXPECT_EQ(Tables.Table_Erreurs_Article->RecordCount(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Yes to the delete question empties the table; the line-count question follows.
    const QString chemin = m_dossier.filePath(QStringLiteral("articles"));
    script.FichierEnregistrer(chemin)
        .Question(QStringLiteral("Voulez-vous effacer toutes les erreurs que vous venez d'exporter pour les articles ?"), ui::vbYes)
        .Question(Visualiser(chemin + QStringLiteral(".csv")), ui::vbNo);
    Declencher("mFichierExporterErreursArticles");
    EXPECT_EQ(Tables.Table_Erreurs_Article->RecordCount(), 0);
    EXPECT_TRUE(Lire(chemin + QStringLiteral(".csv")).startsWith("NO_ERRARTICLE;NO_GAZETTE;NO_NUMERO;NO_ARTICLE;"));
}

TEST_F(ErreurExports, ImpressionsEtListesDesMenus) {
    Rapport(*Tables.Table_Erreurs_Gazette, 1, QVariant(), QVariant());
    Rapport(EN(), 1, QVariant(), QVariant());
    Rapport(*Tables.Table_Erreurs_Article, 1, QVariant(), QVariant());
    Declencher("mEtatsErreursNumeros");
    Declencher("mEtatsErreursGazettes");
    Declencher("mEtatsErreursArticles");
    EXPECT_EQ(codes, (QStringList{QStringLiteral("Erreurs_Numero"), QStringLiteral("Erreurs_Gazette"), QStringLiteral("Erreurs_Article")}));

    const struct {
        const char *menu, *fenetre, *legende;
    } cas[] = {{"mAffichageErreursGazettes", "fListeErreurGazette", "Gestion des erreurs sur les gazettes"},
               {"mAffichageErreursNumeros", "fListeErreurNumero", "Gestion des erreurs des numéros"},
               {"mAffichageErreursArticles", "fListeErreurArticle", "Gestion des erreurs des articles"}};
    for (const auto& c : cas) {
        script.Modal(QString::fromLatin1(c.fenetre), [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.legende));
            EXPECT_EQ(Controle<QLabel>(d, "lnbErreurs").text(), QStringLiteral("Une erreur"));
            Controle<QPushButton>(d, "bFermer").click();
        });
        Declencher(c.menu);
    }
}

}  // namespace
