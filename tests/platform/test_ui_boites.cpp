// The real boxes as a user meets them; the script failing a test on any box it did not expect; the handlers' guard.
#include <gtest/gtest-spi.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "core/erreur.h"
#include "support/boites_script.h"
#include "support/fichiers_essai.h"
#include "ui/garde.h"

namespace {

using rz::test::BoitesScript;

// Runs pilote on the first modal widget of class T that shows, from the event loop.
template <class T>
void Quand_Modale(std::function<void(T&)> pilote, int essais = 300) {
    QTimer::singleShot(10, [pilote, essais] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) return pilote(*w);
        if (essais > 0) return Quand_Modale<T>(pilote, essais - 1);
        ADD_FAILURE() << "no modal " << T::staticMetaObject.className();
    });
}

// Types a name in the file dialog and accepts it.
void Taper(QFileDialog& d, const QString& nom) {
    auto* saisie = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(saisie, nullptr);
    saisie->setText(nom);
    QMetaObject::invokeMethod(&d, "accept");
}

// The open dialog is French whatever the system; a name without extension gets "mdb"; its folder must exist.
TEST(BoitesQt, OuvrirEnFrancaisExtensionParDefautEtCheminExistant) {
    EXPECT_EQ(QLocale().name(), QStringLiteral("fr_FR"));
    EXPECT_EQ(QLocale::system().toString(QDate(2026, 12, 6), QLocale::ShortFormat), QStringLiteral("06/12/2026"));
    QTemporaryDir dossier;
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Numéros")));
    const ui::DemandeFichier demande{
        .filtre = QStringLiteral("Bases (RZ_Base_Gazettes_Personnels*.mdb)|RZ_Base_Gazettes_Personnels*.mdb"),
        .dossierInitial = dossier.path(), .cheminDoitExister = true, .extensionParDefaut = QStringLiteral("mdb")};
    QString type, date;
    Quand_Modale<QFileDialog>([&](QFileDialog& d) {
        auto* modele = d.findChild<QFileSystemModel*>();
        ASSERT_NE(modele, nullptr);
        const QModelIndex i = modele->index(dossier.path() + QStringLiteral("/Numéros"));
        type = modele->index(i.row(), 2, i.parent()).data().toString();
        date = modele->index(i.row(), 3, i.parent()).data().toString();
        Taper(d, QStringLiteral("RZ_Base_Gazettes_Personnels_Jean"));
    });
    EXPECT_EQ(ui::ServiceBoitesQt().FichierOuvrir(demande), dossier.path() + "/RZ_Base_Gazettes_Personnels_Jean.mdb");
    EXPECT_EQ(type, QStringLiteral("Dossier"));
    EXPECT_TRUE(date.startsWith(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))) << date.toStdString();

    // A folder that is not there: the dialog says so and stays.
    bool averti = false;
    Quand_Modale<QFileDialog>([&](QFileDialog& d) {
        Quand_Modale<QMessageBox>([&](QMessageBox& m) {
            averti = m.text().startsWith(QStringLiteral("Le chemin d'accès n'existe pas."));
            m.accept();
            Quand_Modale<QFileDialog>(std::mem_fn(&QDialog::reject));
        });
        Taper(d, dossier.path() + QStringLiteral("/absent/RZ_Base_Gazettes_Personnels"));
    });
    EXPECT_EQ(ui::ServiceBoitesQt().FichierOuvrir(demande), QString());
    EXPECT_TRUE(averti);
}

// The save dialog asks before replacing a file when the request says so (the exports), and only then.
TEST(BoitesQt, EnregistrerDemandeAvantDeRemplacer) {
    QTemporaryDir dossier;
    const QString existant = dossier.filePath(QStringLiteral("Liste_Erreur_Numéros_RZ_JM 04-12-2026.csv"));
    Ecrire_Fichier(existant);
    for (const bool confirmer : {true, false}) {
        const ui::DemandeFichier demande{.nomParDefaut = existant, .confirmerEcrasement = confirmer};
        bool sansQuestion = !confirmer;
        QString question = QStringLiteral("<aucune>");
        Quand_Modale<QFileDialog>([&](QFileDialog& d) {
            sansQuestion = d.testOption(QFileDialog::DontConfirmOverwrite);
            if (!confirmer) return d.reject();
            Quand_Modale<QMessageBox>([&](QMessageBox& m) {
                question = m.text();
                m.button(QMessageBox::Yes)->click();
            });
            QMetaObject::invokeMethod(&d, "accept");
        });
        EXPECT_EQ(ui::ServiceBoitesQt().FichierEnregistrer(demande), confirmer ? existant : QString());
        EXPECT_EQ(sansQuestion, !confirmer);
        EXPECT_EQ(question.contains(QStringLiteral("04-12-2026.csv existe déjà")), confirmer) << question.toStdString();
    }
}

// The printer set-up's "..." takes the PDF entry whatever printer was chosen, so the file is used. A file that exists
// gets Qt's own question after the program's check: No keeps the set-up open, and neither answer touches the file.
TEST(BoitesQt, ImprimanteParcourirPrendLePdfEtQtDemandeAvantDEcraser) {
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("liste.pdf"));
    Ecrire_Fichier(pdf, "ancien");
    BoitesScript script;
    script.FichierEnregistrer(pdf);
    QStringList questions;
    Quand_Modale<QPrintDialog>([&](QPrintDialog& d) {
        // A print queue before the PDF entry, as Qt lists one; none is installed here.
        auto* imprimantes = d.findChild<QComboBox*>(QStringLiteral("printers"));
        imprimantes->insertItem(0, QStringLiteral("File d'attente"));
        imprimantes->insertSeparator(1);
        imprimantes->setCurrentIndex(0);
        d.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"))->click();
        for (const QMessageBox::StandardButton reponse : {QMessageBox::No, QMessageBox::Yes}) {
            Quand_Modale<QMessageBox>([&questions, reponse](QMessageBox& m) {
                questions << m.text();
                m.button(reponse)->click();
            });
            d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            questions << (d.isVisible() ? "ouverte" : "fermée");
        }
    });
    QPrinter imprimante;
    EXPECT_TRUE(ui::ServiceBoitesQt().ConfigurerImprimante(imprimante));
    const QString question = pdf + QStringLiteral(" existe.\nVoulez-vous l'écraser\u00a0?");
    EXPECT_EQ(questions, QStringList({question, "ouverte", question, "fermée"}));
    EXPECT_EQ(std::pair(imprimante.outputFileName(), imprimante.outputFormat()), std::pair(pdf, QPrinter::PdfFormat));
    EXPECT_EQ(Contenu(pdf), "ancien");
}

// Boxes and modal windows belong to the window that opens them, even when the focus went elsewhere.
TEST(BoitesQt, ProprietaireLaFenetreQuiOuvre) {
    QMainWindow principale;
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    QWidget* parent = nullptr;
    Quand_Modale<QMessageBox>([&](QMessageBox& m) {
        parent = m.parentWidget();
        m.accept();
    });
    ui::ServiceBoitesQt().MsgBox(QStringLiteral("Liens divers"), ui::vbOKOnly, QString());
    EXPECT_EQ(parent, &principale);

    QDialog liens;
    QWindow* transitoire = nullptr;
    Quand_Modale<QDialog>([&](QDialog& d) {
        transitoire = d.windowHandle() ? d.windowHandle()->transientParent() : nullptr;
        d.reject();
    });
    ui::ServiceBoitesQt().MontrerModal(liens);
    EXPECT_EQ(transitoire, principale.windowHandle());
}

// The default-button bits pick the button Enter answers.
TEST(BoitesQt, BoutonParDefaut) {
    const std::pair<int, QMessageBox::StandardButton> cas[] = {
        {ui::vbDefaultButton1, QMessageBox::Yes}, {ui::vbDefaultButton2, QMessageBox::No}, {ui::vbDefaultButton3, QMessageBox::Cancel}};
    for (const auto& [bits, attendu] : cas) {
        QMessageBox::StandardButton defaut = QMessageBox::NoButton;
        Quand_Modale<QMessageBox>([&](QMessageBox& m) {
            defaut = m.standardButton(m.defaultButton());
            m.reject();
        });
        ui::ServiceBoitesQt().MsgBox(QStringLiteral("Enregistrer ?"), ui::vbYesNoCancel + bits, QString());
        EXPECT_EQ(defaut, attendu) << bits;
    }
}

TEST(BoitesScript, BoiteInattendueFaitEchouerLeTest) {
    ui::ServiceBoites* avant = &ui::Service();
    {
        BoitesScript script;
        int reponse = 0;
        EXPECT_NONFATAL_FAILURE(reponse = ui::MsgBox("Surprise", ui::vbYesNo), "Surprise");
        EXPECT_EQ(reponse, ui::vbNo) << "an unexpected question is answered No";
        script.Message("Attendu");
        EXPECT_NONFATAL_FAILURE(reponse = ui::MsgBox("Autre texte", ui::vbOKCancel), "Attendu");
        EXPECT_EQ(reponse, ui::vbCancel);
        script.Message("Titre", ui::vbOKOnly, "Rayonnage", ui::vbOK);
        EXPECT_NONFATAL_FAILURE(ui::MsgBox("Titre", ui::vbOKOnly, "Autre"), "titre");
        script.Question("Sûr ?", ui::vbYes);
        EXPECT_NONFATAL_FAILURE(ui::MsgBox("Sûr ?", ui::vbOKOnly), "Oui/Non");
        script.Message("reste");
        EXPECT_FALSE(script.ToutConsomme());
        QDialog d;
        d.setObjectName("fEssai");
        EXPECT_NONFATAL_FAILURE(ui::Service().MontrerModal(d), "fenêtre modale");
        EXPECT_EQ(ui::MsgBox("reste"), ui::vbOK);
        script.Modal("fEssai", [](QDialog&) {});
        EXPECT_NONFATAL_FAILURE(ui::Service().MontrerModal(d), "restée ouverte");
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(script.ToutConsomme());
    }
    EXPECT_EQ(&ui::Service(), avant);
}

TEST(Boites, FiltresClassiquesEnFiltresQt) {
    EXPECT_EQ(ui::Filtres_Qt("Texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*"),
              (QStringList{"Texte (*.txt)", "Tous les fichiers (*)"}));
    EXPECT_EQ(ui::Filtres_Qt("Bases|*.mdb;*.bak"), QStringList{"Bases (*.mdb *.bak)"});
}

// An untrapped error shows its number and description and the other handlers still run.
TEST(Garde, ErreurMontreeEtProgrammeContinue) {
    BoitesScript script;
    script.Message("Erreur d'exécution '53' :\n\nFichier introuvable", ui::vbCritical, QString(), ui::vbOK);
    QPushButton b;
    b.setCheckable(true);
    bool coche = false;
    ui::Connecter(&b, &QPushButton::clicked, [] { throw rz::Erreur(53, "Fichier introuvable"); });
    ui::Connecter(&b, &QPushButton::clicked, [&](bool c) { coche = c; });
    b.click();
    EXPECT_TRUE(coche) << "the next handler runs and gets the signal's argument";
    EXPECT_TRUE(script.ToutConsomme());
}

}  // namespace
