// Report window: the preview of a print request, paging, the unknown request, copies to PDF, abandon, printer set-up.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "erreurs_essai.h"
#include "reports/fEtats.h"
#include "reports/page_apercu.h"
#include "ui/barreetat.h"
#include "ui/combobox.h"
#include "ui/tabstrip.h"

using namespace mGazettes;

namespace {

ui::TabStrip& Barre(const fEtats& f) { return Controle<ui::TabStrip>(f, "bMenu"); }
// A click on the tab that carries this key.
void Onglet(const fEtats& f, const char* cle) {
    ui::TabStrip& b = Barre(f);
    for (int i = 1; i <= b.TabCount(); ++i)
        if (b.TabKey(i) == QString::fromUtf8(cle)) return QTest::mouseClick(&b, Qt::LeftButton, {}, b.tabRect(i - 1).center());
    ADD_FAILURE() << "onglet absent : " << cle;
}
QString Pdf_Texte(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class FenetreEtatsTest : public ErreursEssai {
protected:
    void SetUp() override {
        ErreursEssai::SetUp();
        fEtats::Journaliser = true;
        QPrinter& p = fEtats::Imprimante();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(Pdf("liste"));
    }
    void TearDown() override {
        fEtats::Journaliser = false;
        fEtats::Imprimante().setOutputFileName(QString());
        ErreursEssai::TearDown();
    }
    QString Pdf(const char* nom) const { return m_dossier.filePath(QString::fromLatin1(nom) + ".pdf"); }

    // The print request of the error lists: the code, then the window shown modally and closed by its tab.
    void Demander(const QString& code, const std::function<void(fEtats&)>& pilote) {
        script.Modal<fEtats>([pilote](fEtats& f) {
            pilote(f);
            if (f.isVisible()) Onglet(f, "Fermer");
        });
        Session.Code_Demande = code;
        Fenetre_Montrer(Fenetres().Etats);
    }
    static QString Panneau(const fEtats& f, const char* cle) {
        return Controle<ui::BarreEtat>(f, "brEtat").Panels(QString::fromLatin1(cle)).Text();
    }
    QTemporaryDir m_dossier;
};

TEST_F(FenetreEtatsTest, ApercuDeTroisPagesFeuilletees) {
    Numeros(30);
    Demander(QStringLiteral("Erreurs_Numero"), [&](fEtats& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Liste des erreurs sur les numéros (Aperçu)"));
        ASSERT_EQ(f.Etat.Nb_Pages, 3);
        auto& pages = Controle<ui::ComboBox>(f, "cbPage");
        EXPECT_EQ(QStringList({QString::number(pages.ListCount()), pages.List(2), Panneau(f, "nbPages"), Panneau(f, "noPage")}),
                  QStringList({"3", "3", "sur 3", "Page 1"}));
        const auto& page = Controle<etats::Page_Apercu>(f, "pCadre");
        EXPECT_EQ(page.Page(), &f.Apercu()->Page_Image(0));
        for (int attendu : {2, 3, 3}) {
            Onglet(f, "Suivant");
            EXPECT_EQ(f.Etat.No_Page, attendu);
        }
        EXPECT_EQ(page.Page(), &f.Apercu()->Page_Image(2));
        Onglet(f, "Précédent");
        EXPECT_EQ(Panneau(f, "noPage"), QStringLiteral("Page 2"));
        EXPECT_EQ(Textes(f.Apercu()->Journal(), 3).last(), QStringLiteral("page 3"));  // each page keeps its drawing
        // Each press of a tab's mnemonic acts, the chosen tab's too.
        f.activateWindow();
        for (const auto& [touche, attendu] : {std::pair{Qt::Key_P, 1}, {Qt::Key_S, 2}, {Qt::Key_S, 3}, {Qt::Key_P, 2}}) {
            QTest::keyClick(&f, touche, Qt::AltModifier);
            EXPECT_EQ(f.Etat.No_Page, attendu) << char(touche);
        }
        // At any width no control covers another, and the tabs are all seen where the window is wide enough.
        f.QWidget::setWindowState(Qt::WindowNoState);
        for (int largeur : {1400, 800, 420}) {
            f.resize(largeur, 600);
            QApplication::processEvents();
            const QWidget* controles[] = {&Barre(f), &Controle<QWidget>(f, "lPage"), &Controle<QWidget>(f, "cbPage"),
                                          &Controle<QWidget>(f, "lCopie"), &Controle<QWidget>(f, "cbCopie")};
            for (const QWidget* a : controles) {
                EXPECT_LE(a->geometry().right(), largeur) << a->objectName().toStdString() << " à " << largeur;
                for (const QWidget* b : controles)
                    EXPECT_TRUE(a == b || !a->geometry().intersects(b->geometry()))
                        << a->objectName().toStdString() << " sur " << b->objectName().toStdString() << " à " << largeur;
            }
            for (int i = 0; largeur >= 800 && i < Barre(f).count(); ++i)
                EXPECT_TRUE(Barre(f).tabRect(i).left() >= 0 && Barre(f).tabRect(i).right() <= Barre(f).width())
                    << i << " à " << largeur << " : " << Barre(f).tabRect(i).right() << " / " << Barre(f).width();
        }
    });
    EXPECT_EQ(ui::Forms::Existante<fEtats>()->Apercu(), nullptr);
}

TEST_F(FenetreEtatsTest, EtatInconnuFenetreVideEtTouchesSansEffet) {
    script.MessageBoutons(QStringLiteral("Etat inconnu : Cohérence"), ui::vbCritical);
    Demander(QStringLiteral("Cohérence"), [&](fEtats& f) {
        for (const char* cle : {"Suivant", "Précédent", "Imprimer"}) Onglet(f, cle);
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(QFile::exists(Pdf("liste")));
        script.Imprimante(false);  // the printer set-up stays at hand
        Onglet(f, "Configurer");
    });
}

TEST_F(FenetreEtatsTest, TroisCopiesTroisFichiersPdf) {
    Numeros(12);
    Demander(QStringLiteral("Erreurs_Numero"), [&](fEtats& f) {
        Controle<ui::ComboBox>(f, "cbCopie").setListIndex(2);
        Onglet(f, "Imprimer");
        EXPECT_FALSE(f.isVisible());
    });
    for (const char* copie : {"liste-1", "liste-2", "liste-3"}) {
        const QString texte = Pdf_Texte(Pdf(copie));
        EXPECT_TRUE(texte.contains(QStringLiteral("Liste des erreurs signalées sur les numéros")) && texte.contains(QStringLiteral("Err. n°12")) &&
                    texte.contains(QStringLiteral("page 2"))) << copie << ": " << texte.toStdString();
    }
    EXPECT_FALSE(QFile::exists(Pdf("liste")));
    EXPECT_EQ(fEtats::Imprimante().outputFileName(), Pdf("liste"));  // the printer keeps the user's file name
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
        Onglet(f, "Imprimer");
        EXPECT_TRUE(f.isVisible() && Barre(f).isEnabled());
        Onglet(f, "Suivant");
        EXPECT_EQ(f.Etat.No_Page, 2);
    });
    EXPECT_TRUE(QDir(m_dossier.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

// The other two lists, of one page: no page list. A printer that cannot start, a PDF file that is a base of the
// session (by its name, by a link): a message, the bases whole, the preview stays; the next print goes out on the
// printer chosen then.
TEST_F(FenetreEtatsTest, PageUniqueEtImprimanteSansSortie) {
    const QString personnelle = m_bases.cheminPersonnel(), reference = m_bases.cheminReference(), lien = Pdf("liste");
    ASSERT_TRUE(QFile::link(reference, lien));
    const QByteArray octets = Contenu(personnelle) + Contenu(reference);
    const QString sansImprimante = QStringLiteral(
        "Erreur d'imprimante : l'impression n'a pas pu commencer.\nAucune imprimante n'est installée : le bouton \"Configurer\" "
        "permet d'imprimer dans un fichier PDF (choisir \"Imprimer dans un fichier (PDF)\").");
    const struct { const char* code; const char* titre; QString fichier, message; } cas[] = {
        {"Erreurs_Gazette", "gazettes", {}, sansImprimante},
        {"Erreurs_Article", "articles", {}, sansImprimante},
        {"Erreurs_Gazette", "gazettes", personnelle, QStringLiteral("Fichier déjà utilisé. (%1)").arg(personnelle)},
        {"Erreurs_Article", "articles", lien, QStringLiteral("Fichier déjà utilisé. (%1)").arg(lien)}};
    for (const auto& c : cas) {
        fEtats::Imprimante().setOutputFormat(QPrinter::PdfFormat);
        fEtats::Imprimante().setOutputFileName(c.fichier);  // none: the machine's printer
        Demander(QString::fromLatin1(c.code), [&](fEtats& f) {
            EXPECT_EQ(Textes(f.Apercu()->Journal()).at(2), QStringLiteral("Liste des erreurs signalées sur les ") + c.titre);
            EXPECT_TRUE(Controle<ui::ComboBox>(f, "cbPage").isHidden() && Controle<QLabel>(f, "lPage").isHidden());
            script.MessageBoutons(c.message, ui::vbExclamation);
            Onglet(f, "Imprimer");
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.Etat.Mode_Sortie, QStringLiteral("A"));
        });
        EXPECT_EQ(Contenu(personnelle) + Contenu(reference), octets) << c.fichier.toStdString();
    }
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
    Tables.Table_Gazettes->MoveFirst();
    EXPECT_FALSE(Tables.Table_Gazettes->Eof());
    fEtats::Imprimante().setOutputFileName(Pdf("ensuite"));
    Demander(QStringLiteral("Erreurs_Gazette"), [&](fEtats& f) { Onglet(f, "Imprimer"); });
    EXPECT_TRUE(QFile::exists(Pdf("ensuite")));
}

// The platform's printer set-up, from the menu and the report window, without print queue: the PDF file chosen there
// is what "Imprimer" writes, and a reader finds its words.
class ImpressionPdf : public PrincipaleErreurs {
protected:
    // The real dialog, the PDF file chosen in its printer list.
    static std::function<void(QPrinter&)> Dialogue_Pdf(const QString& chemin) {
        return [chemin](QPrinter& imprimante) {
            QTimer::singleShot(0, [chemin] {
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                auto* imprimantes = d ? d->findChild<QComboBox*>(QStringLiteral("printers")) : nullptr;
                auto* fichier = d ? d->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
                auto* boutons = d ? d->findChild<QDialogButtonBox*>() : nullptr;
                if (!imprimantes || !fichier || !boutons) {
                    ADD_FAILURE() << "la configuration n'offre pas le choix de l'imprimante";
                    if (d) d->reject();
                    return;
                }
                imprimantes->setCurrentIndex(imprimantes->findText(QStringLiteral("Imprimer dans un fichier (PDF)")));
                fichier->setText(chemin);
                EXPECT_EQ(boutons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));  // a set-up prints nothing
                boutons->button(QDialogButtonBox::Ok)->click();
            });
            EXPECT_TRUE(ui::ServiceBoitesQt().ConfigurerImprimante(imprimante));
        };
    }
    void TearDown() override {
        fEtats::Imprimante().setOutputFileName(QString());
        PrincipaleErreurs::TearDown();
    }
};

TEST_F(ImpressionPdf, ConfigurationPuisImpressionDansUnFichierPdf) {
    const QString menu = m_dossier.filePath(QStringLiteral("menu.pdf")), liste = m_dossier.filePath(QStringLiteral("liste.pdf"));
    script.Imprimante(true, Dialogue_Pdf(menu));
    Declencher("mFichierConfigurer");
    EXPECT_EQ(fEtats::Imprimante().outputFileName(), menu);
    essai::Ecrire(*Tables.Table_Erreurs_Numero,
                  {.no = 2315, .champ = QStringLiteral("TITRE_ARTICLE"), .avant = QStringLiteral("Jean-Baptiste et les articles"),
                   .apres = QStringLiteral("La fiche officielle"), .note = QStringLiteral("Efficace, attestée")});
    script.Modal<fEtats>([&](fEtats& f) {
        script.Imprimante(true, Dialogue_Pdf(liste));
        Onglet(f, "Configurer");
        Onglet(f, "Imprimer");
    });
    Declencher("mEtatsErreursNumeros");
    EXPECT_FALSE(QFile::exists(menu));
    const QString texte = Pdf_Texte(liste);
    for (const char* mot : {"La Gazette du Rayon", "Jean-Baptiste et les articles --> La fiche officielle", "Efficace, attestée",
                            "Err. n°2315"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(mot))) << mot << " : " << texte.toStdString();
}

}  // namespace
