// The three error-report lists: rows, detail, deletes, Modifier, Exporter, Imprimer.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "erreurs_essai.h"
#include "reports/fErreurArticle.h"
#include "reports/fErreurNumero.h"
#include "reports/fListeErreurArticle.h"
#include "reports/fListeErreurGazette.h"
#include "reports/fListeErreurNumero.h"
#include "session/fenetres.h"
#include "ui/listview.h"

using namespace mGazettes;

namespace {

class ErreurListes : public ErreursEssai {
protected:
    void SetUp() override {
        ErreursEssai::SetUp();
        // The report window is a stand-in that records its code and leaves the table at its end.
        Fenetres().Etats = [this] {
            codes << Session.Code_Demande;
            EN().MoveLast();
            EN().MoveNext();
        };
    }
    template <class F>
    F& Ouvrir() {
        auto& f = ui::Forms::Instance<F>();
        f.Load();
        f.show();
        return f;
    }
    static ui::ListView& Liste(QWidget& f) { return Controle<ui::ListView>(f, "lvErreurs"); }
    // Clicks row i (1-based); 0 clicks the empty part below the rows.
    static void Cliquer_Ligne(QWidget& f, int i) {
        ui::ListView& lv = Liste(f);
        const QPoint p = i > 0 ? lv.visualItemRect(lv.ListItems(i).Item()).center() : QPoint(5, lv.viewport()->height() - 3);
        QTest::mouseClick(lv.viewport(), Qt::LeftButton, {}, p);
    }
    static QStringList Ligne(QWidget& f, int i) {
        ui::ListItem l = Liste(f).ListItems(i);
        QStringList r{l.Text()};
        for (int j = 1; j < Liste(f).ColumnCount(); ++j) r << l.SubItems(j);
        return r;
    }
    QStringList codes;
};

TEST_F(ErreurListes, TableVide) {
    auto& f = Ouvrir<fListeErreurNumero>();
    EXPECT_EQ(f.Caption(), QStringLiteral("Gestion des erreurs des numéros"));
    EXPECT_EQ(Texte(f, "lnbErreurs"), QStringLiteral("Aucun erreur"));
    EXPECT_EQ(Texte(f, "lNumeroErreur"), QString());
    script.Message(QStringLiteral("Aucun erreur n'est présente"), ui::vbExclamation, QString(), ui::vbOK)
        .Message(QStringLiteral("Aucune erreur sur les éditions est mémorisée !"), ui::vbInformation, QString(), ui::vbOK)
        .Message(QStringLiteral("Veuillez sélectionner une erreur"))
        .Message(QStringLiteral("Veuillez sélectionner l'erreur à modifier"))
        .Message(QStringLiteral("Aucune erreur sur les numéros est mémorisée !"))
        .Message(QStringLiteral("Aucune erreur sur les numéros est mémorisée !"));
    Cliquer_Ligne(f, 0);
    for (const char* b : {"bSupprimerTout", "bSupprimer", "bModifier", "bImprimer", "bExporter"})
        Cliquer(f, b);
    EXPECT_TRUE(codes.isEmpty());
}

TEST_F(ErreurListes, LignesDesTroisListes) {
    const QString long100 = QString(100, QChar(u'à'));
    Ecrire(EG(), {5, 7, 0, 0, QStringLiteral("L'Écho\u00A0des savanes"), QStringLiteral("TITRE_GAZETTE"), QStringLiteral("Echo")});
    Ecrire(EN(), {5, 7, 42, 0, long100, QStringLiteral("NUM_NUMERO"), QStringLiteral("06 bis"), QStringLiteral("3-4")});
    Ecrire(EN(), {105, 1234, 1234, 0, QStringLiteral("X"), QStringLiteral("JOUR"), QString()});
    Ecrire(EA(), {1, 7, 42, 3, QStringLiteral("Y"), QStringLiteral("NUM_PAGE"), QStringLiteral("12")});
    {
        auto& f = Ouvrir<fListeErreurGazette>();
        EXPECT_EQ(Liste(f).ColumnCount(), 6);
        EXPECT_EQ(Texte(f, "lnbErreurs"), QStringLiteral("Une erreur"));
        EXPECT_EQ(Ligne(f, 1), (QStringList{QStringLiteral("Err. n°05"), QStringLiteral("Gz.007"),
                                            QStringLiteral("L'Écho\u00A0des savanes"), QStringLiteral("TITRE_GAZETTE"),
                                            QStringLiteral("Echo"), QString()}));
    }
    {
        auto& f = Ouvrir<fListeErreurNumero>();
        EXPECT_EQ(Texte(f, "lnbErreurs"), QStringLiteral("2 erreurs"));
        EXPECT_EQ(Ligne(f, 1), (QStringList{QStringLiteral("Err. n°05"), QStringLiteral("Gz.007"), long100,
                                            QStringLiteral("Num.0042"), QStringLiteral("NUM_NUMERO"),
                                            QStringLiteral("06 bis"), QStringLiteral("3-4")}));
        EXPECT_EQ(Ligne(f, 2).mid(0, 4), (QStringList{QStringLiteral("Err. n°105"), QStringLiteral("Gz.1234"),
                                                      QStringLiteral("X"), QStringLiteral("Num.1234")}));
    }
    {
        auto& f = Ouvrir<fListeErreurArticle>();
        EXPECT_EQ(Ligne(f, 1).at(3), QStringLiteral("Num.042"));
        Cliquer_Ligne(f, 1);
        EXPECT_EQ(Texte(f, "lNoEdition"), QStringLiteral("Num.042"));
        EXPECT_EQ(Texte(f, "lNoArticle"), QStringLiteral("Art.003"));
    }
}

TEST_F(ErreurListes, DetailSurbrillanceEtSuppression) {
    const Ref r = Premier_Article();
    Ecrire(EN(), {1, r.noGazette, r.noNumero, 0, r.titre, QStringLiteral("NOTE"), QStringLiteral("a"), QStringLiteral("b"),
                  QStringLiteral("Ligne 1\r\nLigne 2")});
    Ecrire(EN(), {7, r.noGazette, 32000, 0, r.titre, QStringLiteral("AN"), QStringLiteral("1985")});
    auto& f = Ouvrir<fListeErreurNumero>();
    Cliquer_Ligne(f, 1);
    EXPECT_EQ(f.No_Erreur_Courant, 1);
    EXPECT_EQ(Texte(f, "lNumeroErreur"), QStringLiteral("Err. n°01"));
    EXPECT_EQ(Texte(f, "lDateMaj"), QStringLiteral("04/12/2026"));
    EXPECT_EQ(Texte(f, "lNumero"), r.numNumero);
    EXPECT_EQ(Texte(f, "lNote"), QStringLiteral("Ligne 1\r\nLigne 2"));
    EXPECT_TRUE(Liste(f).ListItems(1).Item()->font(0).bold());
    Cliquer_Ligne(f, 2);
    EXPECT_FALSE(Liste(f).ListItems(1).Item()->font(0).bold());
    EXPECT_EQ(Liste(f).ListItems(2).Item()->foreground(0).color(), QColor(0, 0, 255));
    EXPECT_EQ(Texte(f, "lNumero"), QString());  // an issue that is gone

    script.Question(QStringLiteral("Voulez-vous vraiment supprimer cette erreur n°07"), ui::vbNo);
    Cliquer(f, "bSupprimer");
    EXPECT_EQ(f.No_Erreur_Courant, 7);
    EXPECT_EQ(EN().RecordCount(), 2);
    script.Question(QStringLiteral("Voulez-vous vraiment supprimer cette erreur n°07"), ui::vbYes)
        .Message(QStringLiteral("Veuillez sélectionner une erreur"))
        .Message(QStringLiteral("Veuillez sélectionner l'erreur à modifier"));
    Cliquer(f, "bSupprimer");
    EXPECT_EQ(EN().RecordCount(), 1);
    EXPECT_EQ(Texte(f, "lnbErreurs"), QStringLiteral("Une erreur"));
    EXPECT_EQ(f.No_Erreur_Courant, 0);
    Cliquer(f, "bSupprimer");
    Cliquer(f, "bModifier");

    script.Question(QStringLiteral("Voulez-vous effacer la liste des 1 erreurs mémorisées ?"), ui::vbYes)
        .Message(QStringLiteral("1 ont été supprimées."), ui::vbExclamation, QString(), ui::vbOK);
    Cliquer(f, "bSupprimerTout");
    EXPECT_EQ(EN().RecordCount(), 0);
    EXPECT_EQ(Liste(f).Count(), 0);
}

TEST_F(ErreurListes, ImprimerPuisModifier) {
    const Ref r = Premier_Article();
    Ecrire(EN(), {3, r.noGazette, r.noNumero, 0, r.titre, QStringLiteral("JOUR"), QStringLiteral("5"), QStringLiteral("6"),
                  QStringLiteral("Vu sur la couverture")});
    Ecrire(EN(), {4, r.noGazette, r.noNumero, 0, r.titre, QStringLiteral("MOIS"), QStringLiteral("1")});
    auto& f = Ouvrir<fListeErreurNumero>();
    Cliquer_Ligne(f, 1);
    Cliquer(f, "bImprimer");
    EXPECT_EQ(codes, QStringList{QStringLiteral("Erreurs_Numero")});
    EXPECT_EQ(Texte(f, "lNumeroErreur"), QStringLiteral("Err. n°03"));  // the panel as it was

    script.Modal<fErreurNumero>([&](fErreurNumero& d) {
        EXPECT_EQ(Contexte_Erreur.Erreur_Mode, -3);
        EXPECT_EQ(Contexte_Erreur.Erreur_No_Numero, r.noNumero);
        EXPECT_EQ(Texte(d, "lChamp"), QStringLiteral("JOUR"));
        EXPECT_EQ(Controle<ui::TextBox>(d, "tApres").Text(), QStringLiteral("6"));
        EXPECT_EQ(Controle<ui::TextBoxMulti>(d, "tNote").Text(), QStringLiteral("Vu sur la couverture"));
        Controle<ui::TextBox>(d, "tApres").setText(QStringLiteral("7"));
        Cliquer(d, "bOk");
    });
    script.Message(QStringLiteral("L'erreur sur le champ : \"JOUR\" a bien été prise en compte."));
    Cliquer(f, "bModifier");
    EXPECT_EQ(EN().RecordCount(), 2);
    ASSERT_TRUE(Existe(EN(), QStringLiteral("NO_ERR_NUMERO"), 3));
    EXPECT_EQ(EN()["CHAMP_APRES"].Value().toString(), QStringLiteral("7"));
    EXPECT_EQ(Texte(f, "lNumeroErreur"), QString());
    EXPECT_EQ(Contexte_Erreur.Erreur_Mode, 0);
}

TEST_F(ErreurListes, ArticleNonDefini) {
    EA().AddNew();
    EA()["NO_ERRARTICLE"] = 2;
    EA()["NO_GAZETTE"] = 1;
    EA()["NOM_CHAMP"] = QStringLiteral("TITRE_ARTICLE");
    EA().Update();
    auto& f = Ouvrir<fListeErreurArticle>();
    Cliquer_Ligne(f, 1);
    EXPECT_EQ(Texte(f, "lNoArticle"), QString());
    EXPECT_EQ(Texte(f, "lArticle"), QStringLiteral("Non défini"));
    script.Message(QStringLiteral("Cette erreur ne désigne aucun article : elle ne peut pas être modifiée."));
    Cliquer(f, "bModifier");
    EXPECT_EQ(Contexte_Erreur.Erreur_Mode, 0);
}

TEST_F(ErreurListes, ExporterPuisEffacer) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("erreurs.csv"));
    Ecrire(EG(), {1, 2, 0, 0, QStringLiteral("Titre"), QStringLiteral("NOTE"), QStringLiteral("a")});
    auto& f = Ouvrir<fListeErreurGazette>();
    Cliquer_Ligne(f, 1);
    // Kept: the list as it was.
    script.FichierEnregistrer(chemin)
        .Question(QStringLiteral("Voulez-vous effacer toutes les erreurs que vous venez d'exporter pour les titres ?"), ui::vbNo)
        .Question(QStringLiteral("Les 1 lignes ont été exportés dans le fichier : \n\"") + chemin +
                      QStringLiteral("\".\nVoulez-vous visualiser le contenu de ce fichier ?"),
                  ui::vbNo);
    Cliquer(f, "bExporter");
    EXPECT_EQ(Texte(f, "lNumeroErreur"), QStringLiteral("Err. n°01"));
    // Deleted: the list filled again, nothing to modify.
    script.FichierEnregistrer(chemin)
        .Question(QStringLiteral("Voulez-vous effacer toutes les erreurs que vous venez d'exporter pour les titres ?"), ui::vbYes)
        .MessageContenant(QStringLiteral("Les 1 lignes"), ui::vbNo)
        .Message(QStringLiteral("Veuillez sélectionner l'erreur à modifier"));
    Cliquer(f, "bExporter");
    EXPECT_EQ(EG().RecordCount(), 0);
    EXPECT_EQ(Liste(f).Count(), 0);
    Cliquer(f, "bModifier");
    EXPECT_TRUE(QFile::exists(chemin));
}

}  // namespace
