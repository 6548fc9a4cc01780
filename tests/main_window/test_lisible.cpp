// Windows a user can read: a long title in the header, the title search ready for typing.
#include <QHelpEvent>
#include <QTest>

#include "grilles_essai.h"
#include "main_window/fChercherGazette.h"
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
    const QString titre40 = QStringLiteral("Cahiers de l'Association internationale");
    int moyen = 0, long_ = 0;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        moyen = r.Titre(titre40);
        long_ = r.Titre(long100);
    });
    Montrer(f);
    // The value label reaches the header's buttons.
    EXPECT_NEAR(f.ui.lGazetteTitre->geometry().right(), f.ui.bGazetteDetailler->x() - 8, 2);
    Choisir_Titre(f, long_);
    EXPECT_EQ(Infobulle(*f.ui.lGazetteTitre), long100);
    Choisir_Titre(f, moyen);
    EXPECT_EQ(f.ui.lGazetteTitre->text(), titre40);
    EXPECT_EQ(Infobulle(*f.ui.lGazetteTitre), QString()) << "a title of 40 characters shows whole";
}

// Typed at once into the title criterion, Enter searches; the choice closes the window on its title.
TEST_F(Lisible, RechercheSaisieDirecteEtEntree) {
    int temps = 0;
    auto& f = Demarrer_Avec([&](Redaction& r) { temps = r.Titre(QStringLiteral("Le Temps")); });
    Montrer(f);
    script.Modal(QStringLiteral("fChercherGazette"), [&](QDialog& d) {
        auto& c = dynamic_cast<fChercherGazette&>(d);
        EXPECT_EQ(c.focusWidget(), c.tZone(0));
        QTest::keyClicks(c.focusWidget(), QStringLiteral("temps"));
        QTest::keyClick(c.focusWidget(), Qt::Key_Return);
        Controle<ui::ListBox>(c, "lbListe").setListIndex(0);
        if (c.isVisible()) c.hide();
    });
    f.ui.mEditionRechercherTitre->trigger();
    EXPECT_EQ(Courants.No_Gazette_Courant, temps);
}

}  // namespace
