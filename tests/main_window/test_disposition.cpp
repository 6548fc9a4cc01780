// Layout of the main window at and just below its size limits, the cover's room
// in the issues frame, and the grids as the start-up sets them up.
#include <QColor>
#include <QMap>

#include "support/principale_essai.h"

namespace {

class Disposition : public PrincipaleEssai {
protected:
    fGazettes& Montrer() {
        auto& f = Demarrer();
        f.show();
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

TEST_F(Disposition, JusteSousLesLimitesRienNeBouge) {
    auto& f = Montrer();
    f.Move(0, 0, 15000, 12000);
    const auto avant = Geometries(f);
    ASSERT_FALSE(avant.isEmpty());

    f.Move(0, 0, 11985, 10005);  // one pixel short of 12000 wide
    ASSERT_LT(f.Width(), 12000);
    EXPECT_EQ(Geometries(f), avant);

    f.Move(0, 0, 12000, 9990);  // one pixel short of 10000 high
    ASSERT_LT(f.Height(), 10000);
    EXPECT_EQ(Geometries(f), avant);
}

TEST_F(Disposition, AuxLimitesToutEstPlace) {
    auto& f = Montrer();
    f.Move(0, 0, 15000, 12000);
    const auto grand = Geometries(f);

    f.Move(0, 0, 12000, 10005);
    ASSERT_EQ(f.Width(), 12000);
    ASSERT_GE(f.Height(), 10000);
    const auto petit = Geometries(f);
    // Every stretched or moved control followed the new size.
    for (const char* nom : {"frListeGazettes", "lbGazettes", "lnbGazettes", "frTitreGazette", "bGazetteDetailler",
                            "bGazetteAjouter", "frNumero", "msNumeros", "bNumeroAjouter", "frArticlesListe",
                            "msArticles", "frPersonnel", "msArticle_Perso", "bPersoDetailler", "ckArchiverPerso",
                            "bQuitter"})
        EXPECT_NE(petit.value(nom), grand.value(nom)) << nom;
    // Controls the layout leaves alone stay.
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

TEST_F(Disposition, LaCouvertureRetrecitLaGrille) {
    auto& f = Montrer();
    f.Move(0, 0, 15000, 12000);
    f.ui.imageNumero->setVisible(true);
    f.ui.imageArticle->setVisible(true);
    f.Move(0, 0, 15000, 12015);
    const int grilleAvec = f.ui.msNumeros->width(), boutonAvec = f.ui.bNumeroDetailler->x();
    const int articlesAvec = f.ui.msArticles->width();

    f.ui.imageNumero->setVisible(false);
    f.ui.imageArticle->setVisible(false);
    f.Move(0, 0, 15000, 12000);
    // 1660 twips wider (110 or 111 pixels as the twips round), buttons 1560 twips (104 pixels) to the right.
    EXPECT_NEAR(f.ui.msNumeros->width() - grilleAvec, 1660 / 15.0, 1.0);
    EXPECT_EQ(f.ui.bNumeroDetailler->x() - boutonAvec, 1560 / 15);
    EXPECT_NEAR(f.ui.msArticles->width() - articlesAvec, 1660 / 15.0, 1.0);
    // The cover sits at the frame's right edge, clear of the grid.
    f.ui.imageNumero->setVisible(true);
    f.Move(0, 0, 15000, 12015);
    EXPECT_LE(Droite(f.ui.msNumeros), f.ui.imageNumero->x());
}

TEST_F(Disposition, GrillesPreparees) {
    auto& f = Demarrer();
    struct Attendu {
        ui::Grille* grille;
        int lignes;
        QStringList entetes;
    };
    const Attendu attendus[] = {
        {f.ui.msNumeros, 3, {"  No", "Numéro", "Date de parution", "Editeur", "Nb pages", "Format", "Note"}},
        {f.ui.msArticles, 2, {"  No", "Titre de l'article", "Auteur", "Page", "Genre", "Note"}},
        {f.ui.msArticle_Perso, 2, {"  No", "No Gazette", "No Article", "Support", "Archive", "Note"}},
    };
    for (const Attendu& a : attendus) {
        const std::string nom = a.grille->objectName().toStdString();
        EXPECT_EQ(a.grille->Rows(), a.lignes) << nom;
        ASSERT_EQ(a.grille->Cols(), a.entetes.size()) << nom;
        EXPECT_EQ(a.grille->FixedRows(), 1) << nom;
        EXPECT_EQ(a.grille->FixedCols(), 1) << nom;
        for (int c = 0; c < a.grille->Cols(); ++c) {
            EXPECT_EQ(a.grille->TextMatrix(0, c), a.entetes[c]) << nom;
            EXPECT_EQ(a.grille->ColAlignmentFixed(c), a.grille->ColAlignment(c)) << nom << c;
        }
        for (int r = 1; r < a.grille->Rows(); ++r)
            for (int c = 0; c < a.grille->Cols(); ++c)
                EXPECT_EQ(a.grille->TextMatrix(r, c), QString());
        EXPECT_EQ(a.grille->BackColorFixed(), QColor(0, 255, 255)) << nom;
        EXPECT_EQ(a.grille->ForeColorFixed(), QColor(0, 0, 255)) << nom;
        EXPECT_EQ(a.grille->BackColorSel(), QColor(255, 255, 204)) << nom;
        EXPECT_EQ(a.grille->ForeColorSel(), QColor(255, 0, 0)) << nom;
        EXPECT_EQ(a.grille->BackColorBkg(), QColor(224, 224, 224)) << nom;
        EXPECT_EQ(a.grille->SelectionMode(), ui::flexSelectionByRow) << nom;
        EXPECT_EQ(a.grille->Row(), 0) << nom;
        // "Note" is left-aligned everywhere.
        EXPECT_EQ(a.grille->ColAlignment(a.grille->Cols() - 1), ui::flexAlignLeftCenter) << nom;
    }
    EXPECT_EQ(f.ui.msArticle_Perso->ColAlignment(1), ui::flexAlignCenterCenter);
    EXPECT_EQ(f.ui.msArticle_Perso->ColAlignment(2), ui::flexAlignCenterCenter);
    EXPECT_EQ(f.ui.msNumeros->ColWidth(3), 3000);
    EXPECT_NEAR(f.ui.msArticles->ColWidth(1), 4000, 15);  // whole pixels
    EXPECT_EQ(f.ui.lInfoNumero->text(), QString());
    EXPECT_EQ(f.ui.lInfoArticle->text(), QString());
    EXPECT_EQ(f.ui.lInfoPersonnel->text(), QString());
}

}  // namespace
