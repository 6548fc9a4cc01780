// Layout of the main window at and just below its size limits (12000 x 10000 twips), and its grids at start-up.
#include <QMap>

#include "support/principale_essai.h"

namespace {

class Disposition : public PrincipaleEssai {
protected:
    // Shown at a roomy size; the geometries of its named controls there.
    fGazettes& Montrer(QMap<QString, QRect>& grand) {
        auto& f = Demarrer();
        f.show();
        f.Move(0, 0, 15000, 12000);
        grand = Geometries(f);
        return f;
    }
    static QMap<QString, QRect> Geometries(fGazettes& f) {
        QMap<QString, QRect> g;
        for (QWidget* w : f.centralWidget()->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
                g.insert(w->objectName(), w->geometry());
        return g;
    }
    static int Droite(const QWidget* w) { return w->x() + w->width(); }
    static int Bas(const QWidget* w) { return w->y() + w->height(); }
};

// Just below the limits nothing moves; at them everything is placed.
TEST_F(Disposition, SousLesLimitesEtAuxLimites) {
    QMap<QString, QRect> grand;
    auto& f = Montrer(grand);
    ASSERT_FALSE(grand.isEmpty());
    f.Move(0, 0, 11985, 10005);  // one pixel short of 12000 wide
    ASSERT_LT(f.Width(), 12000);
    EXPECT_EQ(Geometries(f), grand);
    f.Move(0, 0, 12000, 9990);  // one pixel short of 10000 high
    ASSERT_LT(f.Height(), 10000);
    EXPECT_EQ(Geometries(f), grand);

    f.Move(0, 0, 12000, 10005);
    ASSERT_EQ(f.Width(), 12000);
    ASSERT_GE(f.Height(), 10000);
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

}  // namespace

namespace {

// Grid set-up at start-up: one row of the expected columns per grid.
struct ColonneAttendue {
    const char* entete;
    int largeur;
    bool centre;
};

class GrillesInitiales : public PrincipaleEssai {
protected:
    static void Verifier(const ui::Grille& g, int lignes, std::initializer_list<ColonneAttendue> colonnes) {
        SCOPED_TRACE(g.objectName().toStdString());
        EXPECT_EQ(g.Rows(), lignes);
        EXPECT_EQ(g.Cols(), int(colonnes.size()));
        EXPECT_EQ(QList<int>({g.FixedRows(), g.FixedCols()}), QList<int>({1, 1}));
        EXPECT_EQ(g.BackColorFixed(), QColor(0, 255, 255));
        EXPECT_EQ(g.ForeColorFixed(), QColor(0, 0, 255));
        int c = 0;
        for (const ColonneAttendue& col : colonnes) {
            SCOPED_TRACE(c);
            const Qt::Alignment attendu = (col.centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
            EXPECT_EQ(g.TextMatrix(0, c), QString::fromUtf8(col.entete));
            EXPECT_NEAR(g.ColWidth(c), col.largeur, ui::TwipsParPixel - 1);  // whole pixels
            EXPECT_EQ(g.ColAlignment(c), col.centre ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter);
            // The header as drawn follows its column.
            EXPECT_EQ(Qt::Alignment(g.model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt()), attendu);
            for (int r = 1; r < lignes; ++r) EXPECT_EQ(g.TextMatrix(r, c), QString()) << r;
            ++c;
        }
    }
};

TEST_F(GrillesInitiales, EntetesLargeursEtAlignements) {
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
