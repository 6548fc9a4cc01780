// Folder picker: caption and answer by role, folder lists, the path box's leaving check (Cancel: the options' test).
#include <QDir>
#include <QTest>

#include "main_window/fDossier.h"
#include "support/session_essai.h"
#include "ui/dossiers.h"

using namespace mGazettes;

namespace {

// Two subfolders are made under "Revues Été", with accents and spaces in their names, so the
// folder list of that folder holds exactly two entries.
class DossierTest : public FenetresEssai {
protected:
    void SetUp() override {
        FenetresEssai::SetUp();
        for (const char* d : {"Revues Été/Numéros 06 bis", "Revues Été/Archives"}) ASSERT_TRUE(QDir(m_racine.path()).mkpath(d));
    }
    QString Chemin(const QString& relatif) const { return QDir(m_racine.path()).filePath(relatif); }
    // Runs the picker on `depart`; `pilote` drives it, then `bouton` (if any) is clicked.
    bool Choisir(const QString& depart, const char* bouton, const std::function<void(fDossier&, ui::TextBox&)>& pilote) {
        // The handler is registered before the blocking call below, so it runs once the modal
        // picker is up: `pilote` gets the "tRep" path box, then the optional button is clicked.
        script.Modal<fDossier>([&](fDossier& f) { pilote(f, Boite(f, "tRep")); if (bouton) Cliquer(f, bouton); });
        return fDossier::Choisir(depart);
    }
    QTemporaryDir m_racine;
};

TEST_F(DossierTest, LegendeEtRetourSelonLeRole) {
    const char* cas[][2] = {{"Dossier", "Dossier général"}, {"Travail", "Dossier de travail"},
                            {"Sauvegarde", "Dossier de sauvegarde"}, {"Couvertures", "Dossier des couvertures"},
                            {"Cohérence", "Recherche dossier"}};
    for (const auto& c : cas) {
        Session.Code_Demande = QString::fromUtf8(c[0]);
        Session.Dossier_Choisi = QStringLiteral("/avant");
        // "Cohérence" is the odd role: even with OK its call returns false and Dossier_Choisi
        // keeps "/avant"; the four other roles return true and store the folder.
        const bool connu = Session.Code_Demande != QStringLiteral("Cohérence");
        EXPECT_EQ(Choisir(Chemin("Revues Été"), "bOk", [&](fDossier& f, ui::TextBox&) { EXPECT_EQ(f.windowTitle(), c[1]); }),
                  connu);
        EXPECT_EQ(Session.Dossier_Choisi, connu ? Chemin("Revues Été") : QStringLiteral("/avant")) << c[0];
    }
}

// A click in the folder list fills the path box; a missing folder opens on nothing.
TEST_F(DossierTest, ListesDesDossiers) {
    Session.Code_Demande = QStringLiteral("Travail");
    EXPECT_TRUE(Choisir(Chemin("Revues Été"), "bOk", [&](fDossier& f, ui::TextBox& tRep) {
        EXPECT_GE(Controle<ui::DriveList>(f, "dDrive").findText(QDir::cleanPath(QDir::homePath())), 0) << "home beside the roots";
        auto& rep = Controle<ui::DirList>(f, "dRepertoire");
        ASSERT_EQ(rep.ListCount(), 2);
        // Of the two entries, index 1 is "Numéros 06 bis" (so "Archives" is at 0); choosing it
        // copies its full path into the path box.
        rep.setListIndex(1);
        EXPECT_EQ(tRep.Text(), Chemin("Revues Été/Numéros 06 bis"));
    }));
    // The result is not checked here; only the empty path box for a missing folder is.
    Choisir(Chemin("absent"), "bAnnuler", [&](fDossier&, ui::TextBox& tRep) { EXPECT_EQ(tRep.Text(), QString()); });
}

TEST_F(DossierTest, ControleDuCheminQuitte) {
    const QString dossier = Chemin("Revues Été"), absent = QStringLiteral("Ce répertoire %1 n'existe pas");
    // Each case gives the typed text, the expected alert and what stays in the box. A trailing
    // slash is dropped, but "/" stays whole; a relative path is refused as an unknown drive.
    const struct { QString saisi, message, reste; } cas[] = {  // message "" = accepted
        {dossier + "/", "", dossier}, {"/", "", "/"},
        {"revues/06 bis", "Ce lecteur : revues/06 bis est inconnu", "revues/06 bis"},
        {Chemin("absent/"), absent.arg(Chemin("absent")), Chemin("absent")},
    };
    Session.Code_Demande = QStringLiteral("Sauvegarde");
    Choisir(dossier, "bAnnuler", [&](fDossier& f, ui::TextBox& tRep) {
        // The window is made active so that moving focus sends the path box its focus-out, which
        // is what runs the leaving check.
        QApplication::setActiveWindow(&f);
        for (const auto& c : cas) {
            if (!c.message.isEmpty()) script.Alerte(c.message);
            tRep.setFocus(Qt::MouseFocusReason);
            tRep.setText(c.saisi);
            Controle<QPushButton>(f, "bOk").setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            EXPECT_EQ(tRep.Text(), c.reste) << c.saisi.toStdString();
            // A refused path pulls focus back to the box; an accepted one lets it reach bOk.
            EXPECT_EQ(QApplication::focusWidget() == &tRep, !c.message.isEmpty()) << c.saisi.toStdString();
        }
    });
}

// A cancel is never refused: Annuler (clicked from a refused path) and Escape leave at once.
TEST_F(DossierTest, AnnulerEtEchapSansControle) {
    Session.Code_Demande = QStringLiteral("Travail");
    Session.Dossier_Choisi = QStringLiteral("/avant");
    for (const bool echap : {false, true}) {
        // No button is passed, because the driver leaves the dialog itself, by Annuler or by
        // Escape.
        EXPECT_FALSE(Choisir(Chemin("Revues Été"), nullptr, [&](fDossier& f, ui::TextBox& tRep) {
            QApplication::setActiveWindow(&f);
            tRep.setFocus(Qt::MouseFocusReason);
            tRep.setText(QStringLiteral("revues/06 bis"));
            QApplication::processEvents();
            echap ? QTest::keyClick(&tRep, Qt::Key_Escape) : QTest::mouseClick(&Controle<QPushButton>(f, "bAnnuler"), Qt::LeftButton);
            EXPECT_FALSE(f.Charge()) << echap;
        }));
        // A cancel leaves the earlier choice untouched in both passes.
        EXPECT_EQ(Session.Dossier_Choisi, QStringLiteral("/avant"));
    }
}

}  // namespace
