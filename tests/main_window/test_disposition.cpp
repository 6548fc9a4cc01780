// Layout of the main window at and just below its size limits (12000 x 10000 twips), and its grids at start-up.
#include <QMap>

#include "support/principale_essai.h"

namespace {

class Disposition : public PrincipaleEssai {
protected:
    static QMap<QString, QRect> Geometries(fGazettes& f) {
        QMap<QString, QRect> g;
        for (QWidget* w : f.centralWidget()->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
                g.insert(w->objectName(), w->geometry());
        return g;
    }
    static int Droite(const QWidget* w) { return w->x() + w->width(); }
    static int Bas(const QWidget* w) { return w->y() + w->height(); }
    // One row of the expected columns, headed as drawn.
    static void Verifier(const ui::Grille& g, int lignes, std::initializer_list<std::tuple<const char*, int, bool>> colonnes) {
        SCOPED_TRACE(g.objectName().toStdString());
        EXPECT_EQ(QList<int>({g.Rows(), g.Cols(), g.FixedRows(), g.FixedCols()}), QList<int>({lignes, int(colonnes.size()), 1, 1}));
        int c = 0;
        for (const auto& [entete, largeur, centre] : colonnes) {
            SCOPED_TRACE(c);
            EXPECT_EQ(g.TextMatrix(0, c), QString::fromUtf8(entete));
            EXPECT_NEAR(g.ColWidth(c), largeur, ui::TwipsParPixel - 1);  // whole pixels
            EXPECT_EQ(g.ColAlignment(c), centre ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter);
            EXPECT_EQ(Qt::Alignment(g.model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt()),
                      (centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
            for (int r = 1; r < lignes; ++r) EXPECT_EQ(g.TextMatrix(r, c), QString()) << r;
            ++c;
        }
    }
};

// Just below the limits nothing moves; at them everything is placed.
TEST_F(Disposition, SousLesLimitesEtAuxLimites) {
    auto& f = Demarrer();
    f.show();
    f.Move(0, 0, 15000, 12000);
    const auto grand = Geometries(f);
    for (const auto& [largeur, hauteur] : {std::pair{11985, 10005}, std::pair{12000, 9990}}) {  // one pixel short
        f.Move(0, 0, largeur, hauteur);
        ASSERT_TRUE(f.Width() < 12000 || f.Height() < 10000);
        EXPECT_EQ(Geometries(f), grand) << largeur << " x " << hauteur;
    }

    f.Move(0, 0, 12000, 10005);
    ASSERT_TRUE(f.Width() == 12000 && f.Height() >= 10000);
    const auto petit = Geometries(f);
    // Every stretched or moved control followed the new size; the others stay.
    for (const char* nom : {"frListeGazettes", "lbGazettes", "lnbGazettes", "frTitreGazette", "bGazetteDetailler",
                            "bGazetteAjouter", "frNumero", "msNumeros", "bNumeroAjouter", "frArticlesListe",
                            "msArticles", "frPersonnel", "msArticle_Perso", "bPersoDetailler", "ckArchiverPerso",
                            "bQuitter"})
        EXPECT_NE(petit.value(nom), grand.value(nom)) << nom;
    EXPECT_EQ(petit.value("lTitreGazette"), grand.value("lTitreGazette"));

    // The right-hand frames share one width and fit in the window, the list and the
    // personal-copies frame end on one line, and every button stays inside its frame.
    for (QWidget* fr : std::initializer_list<QWidget*>{f.ui.frNumero, f.ui.frArticlesListe, f.ui.frPersonnel})
        EXPECT_EQ(fr->width(), f.ui.frTitreGazette->width());
    EXPECT_LE(Droite(f.ui.frTitreGazette), f.centralWidget()->width());
    EXPECT_LE(Droite(f.ui.bQuitter), f.centralWidget()->width());
    EXPECT_EQ(Bas(f.ui.frListeGazettes), Bas(f.ui.frPersonnel));
    EXPECT_LE(Bas(f.ui.lbGazettes), f.ui.lnbGazettes->y());
    for (QWidget* b : std::initializer_list<QWidget*>{f.ui.bGazetteAjouter, f.ui.bNumeroAjouter, f.ui.bArticleAjouter,
                                                     f.ui.bPersoAjouter})
        EXPECT_LE(Droite(b), b->parentWidget()->width()) << b->objectName().toStdString();
    EXPECT_LE(Bas(f.ui.bPersoDetailler), f.ui.frPersonnel->height());
    EXPECT_LE(Bas(f.ui.msArticle_Perso), f.ui.bPersoDetailler->y());
}

TEST_F(Disposition, GrillesInitialesEntetesLargeursEtAlignements) {
    auto& f = Demarrer();
    Verifier(*f.ui.msNumeros, 3,
             {{"  No", 900, false}, {"Numéro", 900, true}, {"Date de parution", 1500, false}, {"Editeur", 3000, false},
              {"Nb pages", 1000, true}, {"Format", 1200, true}, {"Note", 5000, false}});
    Verifier(*f.ui.msArticles, 2,
             {{"  No", 900, false}, {"Titre de l'article", 4000, false}, {"Auteur", 2000, false}, {"Page", 500, true},
              {"Genre", 2000, false}, {"Note", 4000, false}});
    Verifier(*f.ui.msArticle_Perso, 2,
             {{"  No", 900, false}, {"No Gazette", 1200, true}, {"No Article", 1200, true}, {"Support", 1500, false},
              {"Archive", 800, true}, {"Note", 4000, false}});
    for (QLabel* info : {f.ui.lInfoNumero, f.ui.lInfoArticle, f.ui.lInfoPersonnel})
        EXPECT_EQ(info->text(), QString()) << info->objectName().toStdString();
}

}  // namespace
