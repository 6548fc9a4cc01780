// Report window: the preview of a print request, paging, the unknown request, copies to PDF, abandon, printer set-up.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "erreurs_essai.h"
#include "platform/test_dao_outils.h"
#include "reports/fEtats.h"
#include "reports/page_apercu.h"
#include "services/chemins.h"
#include "support/montage.h"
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
        fEtats::Imprimante().setOutputFormat(QPrinter::PdfFormat);
        fEtats::Imprimante().setOutputFileName(Pdf("liste"));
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
    static QString Panneau(const fEtats& f, const char* cle) { return Controle<ui::BarreEtat>(f, "brEtat").Panels(QString::fromLatin1(cle)).Text(); }
    QTemporaryDir m_dossier;
};

TEST_F(FenetreEtatsTest, ApercuDeTroisPagesFeuilleteesEtImpressionAbandonnee) {
    Numeros(30);
    Demander(QStringLiteral("Erreurs_Numero"), [&](fEtats& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Liste des erreurs sur les numéros (Aperçu)"));
        ASSERT_EQ(f.Etat.Nb_Pages, 3);
        auto& p = Controle<ui::ComboBox>(f, "cbPage");
        const QStringList vu = {QString::number(p.ListCount()), p.List(2), Panneau(f, "nbPages"), Panneau(f, "noPage")};
        EXPECT_EQ(vu, QStringList({"3", "3", "sur 3", "Page 1"}));
        const auto& page = Controle<etats::Page_Apercu>(f, "pCadre");
        EXPECT_EQ(page.Page(), &f.Apercu()->Page_Image(0));
        // Two copies, abandoned from the print indicator while the first page prints: no file, the window usable.
        script.Question(QStringLiteral("Voulez-vous abandonner l'impression en cours"), ui::vbYes);
        QTimer::singleShot(0, &f, [&f] {
            QLabel* imp = Controle<ui::BarreEtat>(f, "brEtat").Panels(QStringLiteral("ImpAnnuler")).Etiquette();
            EXPECT_EQ(std::pair(imp->text(), Barre(f).isEnabled()), std::pair(QStringLiteral("IMP"), false));
            QTest::mouseClick(imp, Qt::LeftButton);
        });
        Controle<ui::ComboBox>(f, "cbCopie").setListIndex(1);
        Onglet(f, "Imprimer");
        EXPECT_TRUE(f.isVisible() && Barre(f).isEnabled());
        QList<int> vues;  // Suivant three times, then each press of a tab's mnemonic acts, the chosen tab's too
        for (int i = 0; i < 3; ++i) {
            Onglet(f, "Suivant");
            vues << f.Etat.No_Page;
        }
        EXPECT_EQ(page.Page(), &f.Apercu()->Page_Image(2));
        Onglet(f, "Précédent");
        EXPECT_EQ(Panneau(f, "noPage"), QStringLiteral("Page 2"));
        EXPECT_EQ(Textes(f.Apercu()->Journal(), 3).last(), QStringLiteral("page 3"));  // each page keeps its drawing
        f.activateWindow();
        for (const Qt::Key touche : {Qt::Key_P, Qt::Key_S, Qt::Key_S, Qt::Key_P}) {
            QTest::keyClick(&f, touche, Qt::AltModifier);
            vues << f.Etat.No_Page;
        }
        EXPECT_EQ(vues, QList<int>({2, 3, 3, 1, 2, 3, 2}));
        // At any width no control covers another, and the tabs are all seen where the window is wide enough.
        f.QWidget::setWindowState(Qt::WindowNoState);
        for (int largeur : {1400, 800, 420}) {
            f.resize(largeur, 600);
            QApplication::processEvents();
            const QWidget* controles[] = {&Barre(f), &Controle<QWidget>(f, "lPage"), &Controle<QWidget>(f, "cbPage"),
                                          &Controle<QWidget>(f, "lCopie"), &Controle<QWidget>(f, "cbCopie")};
            QStringList defauts;
            for (const QWidget* a : controles) {
                if (a->geometry().right() > largeur) defauts << a->objectName() + " dépasse";
                for (const QWidget* b : controles)
                    if (a != b && a->geometry().intersects(b->geometry())) defauts << a->objectName() + " sur " + b->objectName();
            }
            for (int i = 0; largeur >= 800 && i < Barre(f).count(); ++i)
                if (!Barre(f).rect().contains(Barre(f).tabRect(i))) defauts << "onglet " + Barre(f).tabText(i);
            EXPECT_EQ(defauts, QStringList()) << largeur;
        }
    });
    EXPECT_EQ(ui::Forms::Existante<fEtats>()->Apercu(), nullptr);
    EXPECT_TRUE(QDir(m_dossier.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

TEST_F(FenetreEtatsTest, EtatInconnuFenetreVideEtTouchesSansEffet) {
    script.MessageBoutons(QStringLiteral("Etat inconnu : Cohérence"), ui::vbCritical);
    Demander(QStringLiteral("Cohérence"), [&](fEtats& f) {
        for (const char* cle : {"Suivant", "Précédent", "Imprimer"}) Onglet(f, cle);
        EXPECT_TRUE(f.isVisible() && !QFile::exists(Pdf("liste")));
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
        for (const char* mot : {"Liste des erreurs signalées sur les numéros", "Err. n°12", "page 2"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(mot))) << copie << ": " << texte.toStdString();
    }
    EXPECT_FALSE(QFile::exists(Pdf("liste")));
    EXPECT_EQ(fEtats::Imprimante().outputFileName(), Pdf("liste"));  // the printer keeps the user's file name
    EXPECT_EQ(fEtats::Imprimante().pageLayout().orientation(), QPageLayout::Portrait);
}

// One-page lists; no printer, or a PDF that is a session base (name or link): a message, the bases whole.
TEST_F(FenetreEtatsTest, PageUniqueEtImprimanteSansSortie) {
    const QString personnelle = m_bases.cheminPersonnel(), reference = m_bases.cheminReference(), lien = Pdf("liste");
    ASSERT_TRUE(QFile::link(reference, lien));
    const QByteArray octets = Contenu(personnelle) + Contenu(reference);
    const QString sansImprimante = QStringLiteral(
        "Erreur d'imprimante : l'impression n'a pas pu commencer.\nAucune imprimante n'est installée : le bouton "
        "\"Configurer\" permet d'imprimer dans un fichier PDF (choisir \"Imprimer dans un fichier (PDF)\").");
    // The list, what it is titled after, the PDF file (none: the machine's printer), the message.
    const std::tuple<QString, QString, QString, QString> cas[] = {
        {"Erreurs_Gazette", "gazettes", {}, sansImprimante},
        {"Erreurs_Gazette", "gazettes", personnelle, QStringLiteral("Fichier déjà utilisé. (%1)").arg(personnelle)},
        {"Erreurs_Article", "articles", lien, QStringLiteral("Fichier déjà utilisé. (%1)").arg(lien)}};
    for (const auto& [code, titre, fichier, message] : cas) {
        fEtats::Imprimante().setOutputFormat(QPrinter::PdfFormat);
        fEtats::Imprimante().setOutputFileName(fichier);
        Demander(code, [&](fEtats& f) {
            EXPECT_EQ(Textes(f.Apercu()->Journal()).at(2), "Liste des erreurs signalées sur les " + titre);
            EXPECT_TRUE(Controle<ui::ComboBox>(f, "cbPage").isHidden() && Controle<QLabel>(f, "lPage").isHidden());
            script.MessageBoutons(message, ui::vbExclamation);
            Onglet(f, "Imprimer");
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.Etat.Mode_Sortie, QStringLiteral("A"));
        });
        EXPECT_EQ(Contenu(personnelle) + Contenu(reference), octets) << fichier.toStdString();
    }
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
    Tables.Table_Gazettes->MoveFirst();
    EXPECT_FALSE(Tables.Table_Gazettes->Eof());
    fEtats::Imprimante().setOutputFileName(Pdf("ensuite"));
    Demander(QStringLiteral("Erreurs_Gazette"), std::bind(Onglet, std::placeholders::_1, "Imprimer"));
    EXPECT_TRUE(QFile::exists(Pdf("ensuite")));
}

// The printer set-up, from the menu and the report window, no print queue: "Imprimer" writes the PDF file chosen there.
class ImpressionPdf : public PrincipaleErreurs {
protected:
    // The real dialog, the PDF file chosen in its printer list.
    static std::function<void(QDialog&)> Dialogue_Pdf(const QString& chemin) {
        return [chemin](QDialog& d) {
            auto& imprimantes = Controle<QComboBox>(d, "printers");
            imprimantes.setCurrentIndex(imprimantes.findText(QStringLiteral("Imprimer dans un fichier (PDF)")));
            Controle<QLineEdit>(d, "filename").setText(chemin);
            QPushButton* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            EXPECT_EQ(ok->text(), QStringLiteral("OK"));  // a set-up prints nothing
            ok->click();
        };
    }
    void TearDown() override {
        fEtats::Imprimante().setOutputFileName(QString());
        PrincipaleErreurs::TearDown();
    }
};

TEST_F(ImpressionPdf, ConfigurationPuisImpressionDansUnFichierPdf) {
    const QString menu = m_dossier.filePath("menu.pdf");
    const QString liste = m_dossier.filePath("liste.pdf");
    script.ImprimanteQt(Dialogue_Pdf(menu));
    Declencher("mFichierConfigurer");
    EXPECT_EQ(fEtats::Imprimante().outputFileName(), menu);
    essai::Ecrire(*Tables.Table_Erreurs_Numero,
                  {.no = 2315, .champ = QStringLiteral("TITRE_ARTICLE"), .avant = QStringLiteral("Jean-Baptiste et les articles"),
                   .apres = QStringLiteral("La fiche officielle"), .note = QStringLiteral("Efficace, attestée")});
    script.Modal<fEtats>([&](fEtats& f) {
        script.ImprimanteQt(Dialogue_Pdf(liste));
        Onglet(f, "Configurer");
        Onglet(f, "Imprimer");
    });
    Declencher("mEtatsErreursNumeros");
    EXPECT_FALSE(QFile::exists(menu));
    const QString texte = Pdf_Texte(liste);
    for (const char* mot : {"La Gazette du Rayon", "Jean-Baptiste et les articles --> La fiche officielle", "Efficace, attestée", "Err. n°2315"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(mot))) << mot << " : " << texte.toStdString();
}

// The held personal base named as the PDF file in the printer set-up (then Oui to Qt's question, were it asked):
// refused before anything opens it, the set-up abandoned; the bases stay held and whole, and the session goes on.
TEST_F(FenetreEtatsTest, ConfigurationVersUneBaseTenue) {
    const QString personnelle = m_bases.cheminPersonnel();
    const QByteArray octets = dao_test::octetsDAilleurs({personnelle});
    Demander(QStringLiteral("Erreurs_Gazette"), [&](fEtats& f) {
        script.ImprimanteQt([&](QDialog& d) {
            auto& imprimantes = Controle<QComboBox>(d, "printers");
            imprimantes.setCurrentIndex(imprimantes.findText(QStringLiteral("Imprimer dans un fichier (PDF)")));
            // "..." chooses in the program's own save dialog, answered by the script; Qt's own would be cancelled.
            QTimer::singleShot(0, [] {
                if (auto* qt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) qt->reject();
            });
            Controle<QAbstractButton>(d, "fileBrowser").click();
            EXPECT_EQ(Controle<QLineEdit>(d, "filename").text(), Pdf("choisi"));
            Controle<QLineEdit>(d, "filename").setText(personnelle);
            QTimer::singleShot(0, [] {
                if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) m->button(QMessageBox::Yes)->click();
            });
            d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        script.FichierEnregistrer(Pdf("choisi"))
            .MessageBoutons("< Erreur n°3045>\n<Fichier déjà utilisé. (" + personnelle + ")>\nAttention, ce traitement va être abandonné !",
                            ui::vbCritical);
        Onglet(f, "Configurer");
        EXPECT_FALSE(dao_test::prenable({m_bases.cheminPersonnel(), m_bases.cheminReference()}));
        EXPECT_EQ(fEtats::Imprimante().outputFileName(), Pdf("liste"));
        Onglet(f, "Imprimer");
    });
    EXPECT_EQ(dao_test::octetsDAilleurs({personnelle}), octets);
    EXPECT_TRUE(QFile::exists(Pdf("liste")));
    Numeros(1);
    EXPECT_FALSE(dao_test::prenable({m_bases.cheminPersonnel(), m_bases.cheminReference()}));
}

// A print refused whatever name leads to a file the session holds: a second hard name, a journal's name not yet on
// disk, the work file the bases are attached to, the link that a later copy's file is; a PDF that cannot be begun says
// so, without the no-printer line. Nothing written, the bases held and whole, the session going on.
TEST_F(FenetreEtatsTest, ImpressionVersUnFichierTenuSousTousSesNoms) {
    const QString personnelle = m_bases.cheminPersonnel();
    const QString reference = m_bases.cheminReference();
    const QStringList travail = QDir(m_bases.dossier()).entryList({".rayonnage-hote-*"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(travail.size(), 1);
    ASSERT_TRUE(rz::chemins::Lier(personnelle, Pdf("second")));
    ASSERT_TRUE(QFile::link(reference, Pdf("liste-2")));
    const QByteArray octets = dao_test::octetsDAilleurs({personnelle, reference});
    const auto tenu = [](const QString& f) { return QStringLiteral("Fichier déjà utilisé. (%1)").arg(f); };
    const QString hote = QDir(m_bases.dossier()).filePath(travail.first());
    const MontageLie montage(m_bases.dossier(), m_dossier.filePath("montage"));
    ASSERT_TRUE(montage.attendu());
    const QString parMontage = montage.monte ? m_dossier.filePath("montage/RZ_Base_Gazettes_Personnels.mdb-wal") : reference + "-wal";
    const std::tuple<QString, int, QString> cas[] = {  // the PDF file, how many copies, the message
        {Pdf("second"), 1, tenu(Pdf("second"))},
        {reference + "-wal", 1, tenu(reference + "-wal")},
        {reference + "-shm", 1, tenu(reference + "-shm")},
        {parMontage, 1, tenu(parMontage)},
        {personnelle + "-journal", 1, tenu(personnelle + "-journal")},
        {hote, 1, tenu(hote)},
        {Pdf("liste"), 2, tenu(Pdf("liste-2"))},
        {Pdf("absent/liste"), 1, QStringLiteral("Erreur d'imprimante : l'impression n'a pas pu commencer.")}};
    for (const auto& [fichier, copies, message] : cas) {
        fEtats::Imprimante().setOutputFileName(fichier);
        Demander(QStringLiteral("Erreurs_Gazette"), [&](fEtats& f) {
            Controle<ui::ComboBox>(f, "cbCopie").setListIndex(copies - 1);
            script.MessageBoutons(message, ui::vbExclamation);
            Onglet(f, "Imprimer");
        });
        EXPECT_FALSE(dao_test::prenable({m_bases.cheminPersonnel(), m_bases.cheminReference()})) << qPrintable(fichier);
    }
    EXPECT_EQ(dao_test::octetsDAilleurs({personnelle, reference}), octets);
    for (const QString& absent : {reference + "-wal", reference + "-shm", parMontage}) EXPECT_FALSE(QFile::exists(absent)) << absent.toStdString();
    EXPECT_TRUE(QFileInfo(Pdf("liste-2")).isSymLink() && QFile::exists(Pdf("liste-1")));
    Numeros(1);
    EXPECT_FALSE(dao_test::prenable({m_bases.cheminPersonnel(), m_bases.cheminReference()}));
}

}  // namespace
