// The title list and the title header: filled in number order, the current title
// selected again when the title editor returns, the empty catalogue, a long title
// whole in a tip, the title search ready for typing.
#include <QHelpEvent>
#include <QTest>

#include "editors/fTitresGazettes.h"
#include "grilles_essai.h"
#include "main_window/fChercherGazette.h"
#include "session/textes.h"
#include "ui/listbox.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

class Titres : public GrillesEssai {
protected:
    // The tip the label shows when the mouse rests on it.
    static QString Infobulle(QLabel& l) {
        QHelpEvent aide(QEvent::ToolTip, QPoint(2, 2), l.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&l, &aide);
        return l.toolTip();
    }
    static bool Existe(dao::Recordset& t, const char* index, int cle) {
        t.setIndex(QString::fromLatin1(index));
        t.Seek(QStringLiteral("="), {cle});
        return !t.NoMatch();
    }
    // The list's title at this index is the current one, and the header shows it.
    static void Courant(fGazettes& f, int index) {
        const int no = f.ui.lbGazettes->ItemData(index);
        EXPECT_EQ(f.ui.lbGazettes->ListIndex(), index);
        EXPECT_EQ(Courants.No_Gazette_Courant, no);
        EXPECT_EQ(f.ui.lNoGazette->text() + " " + f.ui.lGazetteTitre->text(),
                  Gazette_Libelle(qint16(no)) + " " + f.ui.lbGazettes->List(index));
    }
};

TEST_F(Titres, ListeParNumeroTitreCourantApresLEditeur) {
    QList<int> nos;
    auto& f = Demarrer_Avec([&](Redaction& r) {
        for (const char* t : {"Zéphyr", "Abeille", "Mercure"}) nos << r.Titre(QString::fromUtf8(t));
    });
    EXPECT_EQ(Lignes(*f.ui.lbGazettes).mid(2), (QStringList{"Zéphyr", "Abeille", "Mercure"}));
    EXPECT_EQ(QList<long>({f.ui.lbGazettes->ItemData(0), f.ui.lbGazettes->ItemData(4)}), QList<long>({1, nos[2]}));
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("5 gazettes ou revues"));
    Courant(f, 0);

    f.ui.lbGazettes->setListIndex(3);
    script.Modal<fTitresGazettes>([](fTitresGazettes& t) { t.Unload(); });
    f.ui.bGazetteDetailler->click();
    Courant(f, 3);
    // Deleted in the editor, the title hands the current place to its neighbour.
    script.Modal<fTitresGazettes>([](fTitresGazettes& t) {
        Controle<QPushButton>(t, "bSupprimer").click();
        t.Unload();
    }).Question(QStringLiteral("Voulez-vous supprimer ce titre de gazette ou de revue :\"Abeille\" ?"), ui::vbYes);
    f.ui.bGazetteDetailler->click();
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("4 gazettes ou revues"));
    Courant(f, 3);
    // A current title that is gone: the first one becomes current.
    script.Modal<fTitresGazettes>([&](fTitresGazettes& t) {
        t.Unload();
        ASSERT_TRUE(Existe(*Tables.Table_Gazettes, "IDX_GAZETTE_NO", nos[2]));
        Tables.Table_Gazettes->Delete();
    });
    f.ui.bGazetteDetailler->click();
    Courant(f, 0);
}

TEST_F(Titres, CatalogueVideRienNEstSelectionne) {
    BasesTemp bases(Echantillon(0));
    auto& f = Demarrer_Sur(bases);
    EXPECT_EQ(f.ui.lbGazettes->ListIndex(), -1);
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("0 gazettes ou revues"));
    EXPECT_EQ(Courants.No_Gazette_Courant, 0);
    EXPECT_EQ(f.ui.lGazetteTitre->text() + f.ui.lNoGazette->text(), QString());
    EXPECT_FALSE(f.ui.bGazetteDetailler->isEnabled());
    EXPECT_TRUE(f.ui.bGazetteAjouter->isEnabled());
}

TEST_F(Titres, TitreLongDansLEnteteEntierEnInfobulle) {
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
TEST_F(Titres, RechercheSaisieDirecteEtEntree) {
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
