// Report window: the preview opened by a print request, paging, the unknown
// request, printing copies to PDF, and abandoning a print.
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "etats_essai.h"
#include "main_window/fenetres.h"
#include "reports/fEtats.h"
#include "reports/page_apercu.h"
#include "ui/barreetat.h"
#include "ui/combobox.h"
#include "ui/tabstrip.h"

using namespace mGazettes;

namespace {

class FenetreEtatsTest : public EtatsEssai {
protected:
    void SetUp() override {
        EtatsEssai::SetUp();
        fenetre_principale::Fenetres_Installer();
        fEtats::Journaliser = true;
        QPrinter& p = fEtats::Imprimante();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(m_dossier.filePath(QStringLiteral("liste.pdf")));
    }
    void TearDown() override {
        fEtats::Journaliser = false;
        fEtats::Imprimante().setOutputFileName(QString());
        EtatsEssai::TearDown();
    }

    // The print request of the error lists: the code, then the window shown modally.
    void Demander(const QString& code, std::function<void(fEtats&)> pilote) {
        script.Modal<fEtats>(std::move(pilote));
        Session.Code_Demande = code;
        Fenetre_Montrer(Fenetres().Etats);
    }

    static ui::TabStrip& Barre(const fEtats& f) { return Controle<ui::TabStrip>(f, "bMenu"); }
    // A click on the tab that carries this key.
    static void Onglet(const fEtats& f, const QString& cle) {
        ui::TabStrip& b = Barre(f);
        for (int i = 1; i <= b.TabCount(); ++i)
            if (b.TabKey(i) == cle) {
                QTest::mouseClick(&b, Qt::LeftButton, {}, b.tabRect(i - 1).center());
                return;
            }
        ADD_FAILURE() << "onglet absent : " << cle.toStdString();
    }
    static QString Panneau(const fEtats& f, const char* cle) {
        return Controle<ui::BarreEtat>(f, "brEtat").Panels(QString::fromLatin1(cle)).Text();
    }
    static ui::ComboBox& Pages(const fEtats& f) { return Controle<ui::ComboBox>(f, "cbPage"); }
    static QStringList Entrees(const ui::ComboBox& c) {
        QStringList r;
        for (int i = 0; i < c.ListCount(); ++i) r << c.List(i);
        return r;
    }

    static QString Pdf_Texte(const QString& fichier) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {fichier, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTemporaryDir m_dossier;
};

TEST_F(FenetreEtatsTest, ApercuDeTroisPagesFeuilletees) {
    Numeros(30);
    Demander(QStringLiteral("Erreurs_Numero"), [&](fEtats& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Liste des erreurs sur les numéros (Aperçu)"));
        ASSERT_EQ(f.Etat.Nb_Pages, 3);
        EXPECT_EQ(Entrees(Pages(f)), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(Panneau(f, "nbPages"), QStringLiteral("sur 3"));
        EXPECT_EQ(Panneau(f, "noPage"), QStringLiteral("Page 1"));
        const auto& page = Controle<etats::Page_Apercu>(f, "pCadre");
        EXPECT_EQ(page.Page(), &f.Apercu()->Page_Image(0));
        for (int attendu : {2, 3, 3}) {
            Onglet(f, QStringLiteral("Suivant"));
            EXPECT_EQ(f.Etat.No_Page, attendu);
        }
        EXPECT_EQ(page.Page(), &f.Apercu()->Page_Image(2));
        Onglet(f, QStringLiteral("Précédent"));
        EXPECT_EQ(f.Etat.No_Page, 2);
        EXPECT_EQ(Panneau(f, "noPage"), QStringLiteral("Page 2"));
        // Each page keeps what was drawn on it.
        EXPECT_EQ(Textes(f.Apercu()->Journal(), 3).last(), QStringLiteral("page 3"));
        Onglet(f, QStringLiteral("Fermer"));
    });
    EXPECT_EQ(ui::Forms::Existante<fEtats>()->Apercu(), nullptr);
}

TEST_F(FenetreEtatsTest, PageUniqueSansListeEtBarresSelonLaPage) {
    Numeros(2);
    Demander(QStringLiteral("Erreurs_Numero"), [&](fEtats& f) {
        EXPECT_TRUE(Pages(f).isHidden());
        EXPECT_TRUE(Controle<QLabel>(f, "lPage").isHidden());
        Onglet(f, QStringLiteral("Suivant"));
        EXPECT_EQ(f.Etat.No_Page, 1);
        // The page's height against the window's decides the view and the vertical bar.
        const int fenetre = f.ScaleHeight() - Controle<QStatusBar>(f, "brEtat").height() * 15;
        EXPECT_EQ(f.Hauteur_Vue, int(std::min<double>(f.Etat.Hauteur_Page, fenetre)));
        EXPECT_EQ(Controle<QScrollBar>(f, "vbarre").property("Tag").toString(),
                  f.Etat.Hauteur_Page > fenetre ? QStringLiteral("255") : QStringLiteral("0"));
        Onglet(f, QStringLiteral("Fermer"));
    });
}

TEST_F(FenetreEtatsTest, EtatInconnuFenetreVideEtTouchesSansEffet) {
    script.MessageBoutons(QStringLiteral("Etat inconnu : Cohérence"), ui::vbCritical);
    Demander(QStringLiteral("Cohérence"), [&](fEtats& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Impression"));
        EXPECT_TRUE(f.Etat.Mode_Sortie.isEmpty());
        for (const char* cle : {"Suivant", "Précédent", "Imprimer"}) Onglet(f, QString::fromUtf8(cle));
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(QFile::exists(m_dossier.filePath(QStringLiteral("liste.pdf"))));
        // The printer set-up stays at hand.
        script.Imprimante(false);
        Onglet(f, QStringLiteral("Configurer"));
        Onglet(f, QStringLiteral("Fermer"));
    });
}

TEST_F(FenetreEtatsTest, TroisCopiesTroisFichiersPdf) {
    Numeros(12);
    Demander(QStringLiteral("Erreurs_Numero"), [&](fEtats& f) {
        Controle<ui::ComboBox>(f, "cbCopie").setListIndex(2);
        Onglet(f, QStringLiteral("Imprimer"));
        EXPECT_FALSE(f.isVisible());
    });
    for (int k = 1; k <= 3; ++k) {
        const QString fichier = m_dossier.filePath(QStringLiteral("liste-%1.pdf").arg(k));
        ASSERT_TRUE(QFile::exists(fichier)) << k;
        const QString texte = Pdf_Texte(fichier);
        EXPECT_TRUE(texte.contains(QStringLiteral("Liste des erreurs signalées sur les numéros"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Err. n°12")));
        EXPECT_TRUE(texte.contains(QStringLiteral("page 2")));
    }
    EXPECT_FALSE(QFile::exists(m_dossier.filePath(QStringLiteral("liste.pdf"))));
    // The printer keeps the file name the user chose.
    EXPECT_EQ(fEtats::Imprimante().outputFileName(), m_dossier.filePath(QStringLiteral("liste.pdf")));
    EXPECT_EQ(fEtats::Imprimante().pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(FenetreEtatsTest, AbandonEntreDeuxPagesSansFichierFenetreUtilisable) {
    Numeros(30);
    Demander(QStringLiteral("Erreurs_Numero"), [&](fEtats& f) {
        script.Question(QStringLiteral("Voulez-vous abandonner l'impression en cours"), ui::vbYes);
        // The user clicks the print indicator while the first page is being printed.
        QTimer::singleShot(0, &f, [&f] {
            QLabel* imp = Controle<ui::BarreEtat>(f, "brEtat").Panels(QStringLiteral("ImpAnnuler")).Etiquette();
            EXPECT_EQ(imp->text(), QStringLiteral("IMP"));
            EXPECT_FALSE(Barre(f).isEnabled());
            QTest::mouseClick(imp, Qt::LeftButton);
        });
        Controle<ui::ComboBox>(f, "cbCopie").setListIndex(1);
        Onglet(f, QStringLiteral("Imprimer"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(Barre(f).isEnabled());
        EXPECT_EQ(f.Etat.Nb_Pages, 3);
        Onglet(f, QStringLiteral("Suivant"));
        EXPECT_EQ(f.Etat.No_Page, 2);
        Onglet(f, QStringLiteral("Fermer"));
    });
    EXPECT_TRUE(QDir(m_dossier.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

TEST_F(FenetreEtatsTest, ImprimanteSansSortieMessageEtFenetreOuverte) {
    Numeros(3);
    fEtats::Imprimante().setOutputFileName(QString());
    Demander(QStringLiteral("Erreurs_Gazette"), [&](fEtats& f) {
        script.MessageBoutons(QStringLiteral("Erreur d'imprimante : l'impression n'a pas pu commencer."), ui::vbExclamation);
        Onglet(f, QStringLiteral("Imprimer"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Etat.Mode_Sortie, QStringLiteral("A"));
        Onglet(f, QStringLiteral("Fermer"));
    });
}

}  // namespace
