// Folder picker: caption by role, opening on the caller's folder, the path box's
// leaving check, OK and Cancel as the caller sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "session/fDossier.h"
#include "session/mGazettes.h"
#include "support/session_essai.h"
#include "ui/dossiers.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

// The root folder holds "Revues Été" with two sub-folders and an empty liste.txt: a real start
// folder, a file where a folder is expected, and names whose case and accents the checks must
// keep.
class DossierTest : public FenetresEssai {
protected:
    void SetUp() override {
        FenetresEssai::SetUp();
        ASSERT_TRUE(m_racine.isValid());
        // Case and accents kept: "Revues Été" is not "revues été".
        ASSERT_TRUE(QDir(m_racine.path()).mkpath(QStringLiteral("Revues Été/Numéros 06 bis")));
        ASSERT_TRUE(QDir(m_racine.path()).mkpath(QStringLiteral("Revues Été/Archives")));
        QFile f(Chemin(QStringLiteral("Revues Été/liste.txt")));
        // Opening the file for writing is what creates the empty liste.txt.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString Chemin(const QString& relatif) const { return QDir(m_racine.path()).filePath(relatif); }

    // Focus in the path box, then on to OK: the box's leaving check runs.
    static void Quitter_Chemin(fDossier& f, const QString& texte) {
        // The form must be the active window, or the focus changes below raise no focus events and
        // the leaving check never runs.
        QApplication::setActiveWindow(&f);
        auto& tRep = Controle<ui::TextBox>(f, "tRep");
        tRep.setFocus(Qt::MouseFocusReason);
        // Events are processed once focus is in the box, so the box is the one left when focus
        // moves to OK.
        QApplication::processEvents();
        tRep.setText(texte);
        Controle<QPushButton>(f, "bOk").setFocus(Qt::TabFocusReason);
        // This second pass delivers the focus-out, which runs the check and shows any message box
        // it raises.
        QApplication::processEvents();
    }

    QTemporaryDir m_racine;
};

// One role code for Session.Code_Demande, the caption expected for it, and whether OK then
// confirms: an unknown role gets the generic caption, Choisir returns false and Dossier_Choisi
// keeps its old value.
struct CasRole {
    const char* role;
    const char* legende;
    bool connu;
};

TEST_F(DossierTest, LegendeEtRetourSelonLeRole) {
    const CasRole cas[] = {
        {"Dossier", "Dossier général", true},
        {"Travail", "Dossier de travail", true},
        {"Sauvegarde", "Dossier de sauvegarde", true},
        {"Couvertures", "Dossier des couvertures", true},
        {"Cohérence", "Recherche dossier", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.role);
        Session.Code_Demande = QString::fromUtf8(c.role);
        Session.Dossier_Choisi = QStringLiteral("/avant");
        QString legende;
        // The driver is queued before Choisir, which shows the window modally and returns only
        // once the driver has closed it.
        script.Modal<fDossier>([&](fDossier& f) {
            legende = f.windowTitle();
            Controle<QPushButton>(f, "bOk").click();
        });
        const bool confirme = fDossier::Choisir(Chemin(QStringLiteral("Revues Été")));
        EXPECT_EQ(legende, QString::fromUtf8(c.legende));
        EXPECT_EQ(confirme, c.connu);
        EXPECT_EQ(Session.Dossier_Choisi, c.connu ? Chemin(QStringLiteral("Revues Été")) : QStringLiteral("/avant"));
    }
}

TEST_F(DossierTest, OuvreSurLeDossierDuDemandeur) {
    Session.Code_Demande = QStringLiteral("Travail");
    const QString depart = Chemin(QStringLiteral("Revues Été"));
    script.Modal<fDossier>([&](fDossier& f) {
        auto& rep = Controle<ui::DirList>(f, "dRepertoire");
        EXPECT_EQ(Controle<ui::TextBox>(f, "tRep").Text(), depart);
        EXPECT_EQ(rep.Path(), depart);
        // Sub-folders only, in name order; a click on one shows its full path.
        ASSERT_EQ(rep.ListCount(), 2);
        // Archives sorts before "Numéros 06 bis", so index 1 picks the latter, and OK then returns
        // its full path.
        rep.setListIndex(1);
        EXPECT_EQ(Controle<ui::TextBox>(f, "tRep").Text(), Chemin(QStringLiteral("Revues Été/Numéros 06 bis")));
        Controle<QPushButton>(f, "bOk").click();
    });
    ASSERT_TRUE(fDossier::Choisir(depart));
    EXPECT_EQ(Session.Dossier_Choisi, Chemin(QStringLiteral("Revues Été/Numéros 06 bis")));
}

// A start that is missing, empty or a file opens with an empty path box; only an existing folder
// such as "/" is shown, and Cancel makes Choisir return false in every case.
TEST_F(DossierTest, DepartAbsentOuRacine) {
    Session.Code_Demande = QStringLiteral("Dossier");
    struct {
        QString depart;
        QString attendu;
    } cas[] = {
        {Chemin(QStringLiteral("absent")), QString()},
        {QString(), QString()},
        {Chemin(QStringLiteral("Revues Été/liste.txt")), QString()},
        {QStringLiteral("/"), QStringLiteral("/")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.depart.toStdString());
        script.Modal<fDossier>([&](fDossier& f) {
            EXPECT_EQ(Controle<ui::TextBox>(f, "tRep").Text(), c.attendu);
            Controle<QPushButton>(f, "bAnnuler").click();
        });
        EXPECT_FALSE(fDossier::Choisir(c.depart));
    }
}

TEST_F(DossierTest, ListeDesLecteursRacinesEtDossierPersonnel) {
    Session.Code_Demande = QStringLiteral("Dossier");
    script.Modal<fDossier>([&](fDossier& f) {
        auto& lecteurs = Controle<ui::DriveList>(f, "dDrive");
        QStringList entrees;
        for (int i = 0; i < lecteurs.ListCount(); ++i) entrees << lecteurs.List(i);
        // The drive list offers at least the file system root and the home folder, the latter in
        // its cleaned form.
        EXPECT_TRUE(entrees.contains(QStringLiteral("/")));
        EXPECT_TRUE(entrees.contains(QDir::cleanPath(QDir::homePath())));
        Controle<QPushButton>(f, "bAnnuler").click();
    });
    // Only the list's contents matter here, so the cancelled result is not checked.
    fDossier::Choisir(QString());
}

// A trailing slash is dropped, both from an existing folder and from the box of a missing one; a
// file is accepted as typed; a path without a root is called an unknown drive; and a change of
// case alone makes the folder missing. A refused path keeps the focus in the box.
TEST_F(DossierTest, ControleDuChemin) {
    const QString dossier = Chemin(QStringLiteral("Revues Été"));
    struct {
        QString saisi;
        QString message;  // "" = accepted
        QString reste;    // the box afterwards
    } cas[] = {
        {dossier + QStringLiteral("/"), {}, dossier},
        {QStringLiteral("/"), {}, QStringLiteral("/")},
        {Chemin(QStringLiteral("Revues Été/liste.txt")), {}, Chemin(QStringLiteral("Revues Été/liste.txt"))},
        {QStringLiteral("revues/06 bis"), QStringLiteral("Ce lecteur : revues/06 bis est inconnu"), QStringLiteral("revues/06 bis")},
        {Chemin(QStringLiteral("revues été")),
         QStringLiteral("Ce répertoire ") + Chemin(QStringLiteral("revues été")) + QStringLiteral(" n'existe pas"),
         Chemin(QStringLiteral("revues été"))},
        {Chemin(QStringLiteral("absent/")),
         QStringLiteral("Ce répertoire ") + Chemin(QStringLiteral("absent")) + QStringLiteral(" n'existe pas"),
         Chemin(QStringLiteral("absent"))},
    };
    Session.Code_Demande = QStringLiteral("Sauvegarde");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.saisi.toStdString());
        script.Modal<fDossier>([&](fDossier& f) {
            // The message box opens during the focus change, so its expected text and buttons are
            // queued before the box is left.
            if (!c.message.isEmpty()) script.MessageBoutons(c.message, ui::vbExclamation);
            Quitter_Chemin(f, c.saisi);
            auto& tRep = Controle<ui::TextBox>(f, "tRep");
            EXPECT_EQ(tRep.Text(), c.reste);
            EXPECT_EQ(QApplication::focusWidget() == &tRep, !c.message.isEmpty());
            Controle<QPushButton>(f, "bAnnuler").click();
        });
        fDossier::Choisir(dossier);
        EXPECT_TRUE(script.ToutConsomme());
    }
}

TEST_F(DossierTest, AnnulerApresSaisieNeRendRien) {
    Session.Code_Demande = QStringLiteral("Couvertures");
    Session.Dossier_Choisi = QStringLiteral("/précédent");
    script.Modal<fDossier>([&](fDossier& f) {
        Controle<ui::TextBox>(f, "tRep").setText(Chemin(QStringLiteral("Revues Été/Archives")));
        Controle<QPushButton>(f, "bAnnuler").click();
    });
    // Text typed before Cancel is not returned: Choisir gives false and the earlier Dossier_Choisi
    // stays.
    EXPECT_FALSE(fDossier::Choisir(Chemin(QStringLiteral("Revues Été"))));
    EXPECT_EQ(Session.Dossier_Choisi, QStringLiteral("/précédent"));
}

}  // namespace
