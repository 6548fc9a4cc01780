// Windows a user can read: a long title in the header, the title search ready
// for typing, the image viewer closed by Escape.
#include <QHelpEvent>
#include <QTest>

#include "grilles_essai.h"
#include "main_window/fChercherGazette.h"
#include "main_window/fImage.h"
#include "ui/listbox.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

class Lisible : public GrillesEssai {
protected:
    // The tip the label shows when the mouse rests on it.
    static QString Infobulle(QLabel& l) {
        QHelpEvent aide(QEvent::ToolTip, QPoint(2, 2), l.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&l, &aide);
        return l.toolTip();
    }
};

TEST_F(Lisible, TitreLongDansLEnteteEntierEnInfobulle) {
    // As long as the column allows (100), with no-break spaces as real catalogues hold them.
    QString long100 = QStringLiteral("Bulletin de la Société des amis de l'auteur\u00a0: revue trimestrielle ");
    while (long100.size() < 100) long100 += QStringLiteral("d'études et de documents\u00a0; ");
    long100 = long100.left(100);
    int court = 0, moyen = 0, long_ = 0;
    const QString titre40 = QStringLiteral("Cahiers de l'Association internationale");
    auto& f = Demarrer_Avec([&](Redaction& r) {
        court = r.Titre(QStringLiteral("Le Temps"));
        moyen = r.Titre(titre40);
        long_ = r.Titre(long100);
    });
    Montrer(f);
    // The value label reaches the header's buttons.
    EXPECT_NEAR(f.ui.lGazetteTitre->geometry().right(), f.ui.bGazetteDetailler->x() - 8, 2);

    Choisir_Titre(f, moyen);
    EXPECT_EQ(f.ui.lGazetteTitre->text(), titre40);
    EXPECT_EQ(Infobulle(*f.ui.lGazetteTitre), QString()) << "a title of 40 characters shows whole";
    Choisir_Titre(f, long_);
    EXPECT_EQ(Infobulle(*f.ui.lGazetteTitre), long100);
    Choisir_Titre(f, court);
    EXPECT_EQ(Infobulle(*f.ui.lGazetteTitre), QString());
}

TEST_F(Lisible, RechercheSaisieDirecteEtEntree) {
    int temps = 0;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        r.Titre(QStringLiteral("La Revue"));
        temps = r.Titre(QStringLiteral("Le Temps"));
    });
    Montrer(f);
    script.Modal(QStringLiteral("fChercherGazette"), [&](QDialog& d) {
        auto& c = dynamic_cast<fChercherGazette&>(d);
        EXPECT_EQ(c.focusWidget(), c.tZone(0));
        QTest::keyClicks(c.focusWidget(), QStringLiteral("temps"));
        QTest::keyClick(c.focusWidget(), Qt::Key_Return);
        auto& liste = *c.findChild<ui::ListBox*>(QStringLiteral("lbListe"));
        EXPECT_EQ(liste.ListCount(), 1);
        if (liste.ListCount() == 1) liste.setListIndex(0);  // the choice closes the window
        if (c.isVisible()) c.hide();
    });
    f.ui.mEditionRechercherTitre->trigger();
    EXPECT_EQ(Courants.No_Gazette_Courant, temps);
    EXPECT_TRUE(script.ToutConsomme());
}

TEST_F(Lisible, VisionneuseFermeeParEchap) {
    int titre = 0;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        Redaction::Numero n{QStringLiteral("1")};
        n.image = QStringLiteral("couverture.png");
        r.Ajouter_Numero(titre = r.Titre(QStringLiteral("Le Temps")), n);
    });
    Montrer(f);
    Choisir_Titre(f, titre);
    bool ferme = false;
    script.Modal(QStringLiteral("fImage"), [&](QDialog& d) {
        QTest::keyClick(&d, Qt::Key_Escape);
        ferme = !d.isVisible() && !dynamic_cast<fImage&>(d).Charge();
        if (d.isVisible()) d.hide();
    });
    f.ui.bNumeroVisualiser->click();
    EXPECT_TRUE(ferme);
}

}  // namespace
