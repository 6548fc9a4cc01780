// Reference-list and image-list exports, report requests without a report, the procedures that nothing reaches.
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>

#include "erreurs_essai.h"
#include "reports/fEtats.h"
#include "reports/fExport_Articles.h"
#include "catalogue/ansi.h"
#include "main_window/fDossier.h"
#include "ui/combobox.h"
#include "support/lecture_seule.h"
#include "platform/test_dao_outils.h"

using namespace mGazettes;

namespace {

class ExportsTest : public PrincipaleEssai {
protected:
    // The file's lines, read back from Windows-1252.
    static QStringList Lignes_Fichier(const QString& chemin) { return Texte_Depuis_Ansi(Contenu(chemin)).split("\r\n", Qt::SkipEmptyParts); }
    QString Sortie(const char* nom) const { return m_sortie.filePath(QString::fromLatin1(nom)); }
    // The export's first question, then the folder picker answered with `dossier` (cancelled when empty).
    void Dossier_Images(const QString& dossier) {
        script.MessageBoutons("Veuillez sélectionner le dossier contenant les images", ui::vbInformation)
            .Modal<fDossier>([dossier](fDossier& d) {
                Boite(d, "tRep").setText(dossier);
                Cliquer(d, dossier.isEmpty() ? "bAnnuler" : "bOk");
            });
    }
    QTemporaryDir m_sortie;
};

TEST_F(ExportsTest, ListeDeReference) {
    BasesTemp bases(Echantillon(0));
    Reglage(QStringLiteral("Session"), QStringLiteral("Dossier_Travail"), m_sortie.path());
    auto& f = Demarrer_Sur(bases);
    script.FichierEnregistrer(QString());
    f.ui.mFichierExporterReference->trigger();  // Cancel: nothing written, nothing said
    EXPECT_TRUE(QDir(m_sortie.path()).isEmpty());
    const QString chemin = Sortie("Liste_Reference_Gazettes_RZ.csv");
    script.FichierEnregistrer(chemin).MessageBoutons("Aucune ligne n'a été exportée dans le fichier \n\"" + chemin + "\"", ui::vbInformation);
    f.ui.mFichierExporterReference->trigger();
    EXPECT_EQ(Lignes_Fichier(chemin).size(), 1);
    // A held base, by its name or through a link, and a file that may not be written: refused, kept whole, cursor back.
    ASSERT_TRUE(QFile::link(bases.cheminReference(), Sortie("lien.csv")));
    Ecrire_Fichier(Sortie("protege.csv"), "gardé");
    QFile::setPermissions(Sortie("protege.csv"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    for (const auto& [cible, numero] : {std::pair{bases.cheminPersonnel(), 3045}, {Sortie("lien.csv"), 3045}, {Sortie("protege.csv"), 75}}) {
        const QByteArray avant = Contenu(cible);
        const SansDroitDEcrirePartout sansDroit;
        script.FichierEnregistrer(cible).MessageContenant(QStringLiteral("< Erreur n°%1>").arg(numero));
        f.ui.mFichierExporterReference->trigger();
        EXPECT_EQ(Contenu(cible), avant) << cible.toStdString();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    Poser(*Tables.Table_Gazettes, {{"NO_GAZETTE", 1}, {"TITRE_GAZETTE", "Le Rayon"}, {"NOTE", "ligne 1\r\nligne 2"}});
    Poser(*Tables.Table_Gazettes, {{"NO_GAZETTE", 2}, {"TITRE_GAZETTE", "Gazette de Vastin"}});
    Poser(*Tables.Table_Numeros, {{"NO_NUMERO", 11}, {"NO_GAZETTE", 2}, {"NUM_NUMERO", "3-4"}, {"NB_PAGES", 24}});
    Poser(*Tables.Table_Numeros, {{"NO_NUMERO", 10}, {"NO_GAZETTE", 2}, {"NUM_NUMERO", "06 bis"}, {"JOUR", 4}, {"MOIS", 12}, {"AN", 1950}});
    Poser(*Tables.Table_Articles, {{"NO_ARTICLE", 102}, {"NO_NUMERO", 10}, {"TITRE_ARTICLE", "Épilogue"}, {"NUM_PAGE", 9}});
    Poser(*Tables.Table_Articles, {{"NO_ARTICLE", 100}, {"NO_NUMERO", 10}, {"TITRE_ARTICLE", "Préface"}, {"NUM_PAGE", 0}});
    script.FichierEnregistrer(chemin).Question(essai::Visualiser(4, chemin), ui::vbNo);
    f.ui.mFichierExporterReference->trigger();
    const auto& d = *script.DerniereDemande();
    EXPECT_EQ(QStringList({d.titre, d.nomParDefaut, d.filtre, d.dossierInitial, d.extensionParDefaut, QString::number(d.cheminDoitExister),
                           QString::number(d.confirmerEcrasement)}),
              QStringList({"Enregistrer la liste de références des gazettes", "Liste_Reference_Gazettes_RZ.csv", "Texte (*.csv)|*.csv",
                           m_sortie.path(), "csv", "1", "1"}));
    // A title without issue, articles by number under their issue, an issue without article.
    EXPECT_EQ(Lignes_Fichier(chemin),
              (QStringList{"No;No_Gazette;Titre;Note;No_Numero;Numéro;Date parution;Nb pages;Format;Note;No_Article;Titre;Page;Auteur;Genre;Note",
                           "1;Gz.001;Le Rayon;ligne 1 ligne 2", "2;Gz.002;Gazette de Vastin;;Num.010;06 bis;04 déc. 1950;;;;Art.100;Préface;0;;;",
                           "3;Gz.002;Gazette de Vastin;;Num.010;06 bis;04 déc. 1950;;;;Art.102;Épilogue;9;;;",
                           "4;Gz.002;Gazette de Vastin;;Num.011;3-4;;24;;;"}));
    EXPECT_TRUE(script.Ouvertures().isEmpty() && script.Lancements().isEmpty());
}

TEST_F(ExportsTest, ListeDesImagesEtProceduresSansMenu) {
    QTemporaryDir images;
    for (const char* nom : {"a.jpg", "b.png", ".cachee.jpg"}) Ecrire_Fichier(images.filePath(QString::fromLatin1(nom)));
    QDir(images.path()).mkdir(QStringLiteral("sous-dossier"));
    auto& f = Demarrer();
    // Numbered in the file system's order, hidden files and folders left out; "CSV" in capitals takes the TAB.
    for (const auto& [nom, separateur] : {std::pair{"Liste_Images.csv", ";"}, {"Liste_Images.txt", "\t"}, {"Liste_Images.CSV", "\t"}}) {
        const QString chemin = Sortie(nom);
        Dossier_Images(images.path());
        script.FichierEnregistrer(chemin).Question(essai::Visualiser(2, chemin, " images"), ui::vbNo);
        f.Images_Exporter_Liste();
        const QStringList l = Lignes_Fichier(chemin).replaceInStrings(QString::fromLatin1(separateur), "|");
        EXPECT_TRUE(l == QStringList({"No_Ligne|Image", "1|a.jpg", "2|b.png"}) || l == QStringList({"No_Ligne|Image", "1|b.png", "2|a.jpg"}))
            << nom << ": " << l.join(QLatin1Char(' ')).toStdString();
    }
    const auto& d = *script.DerniereDemande();
    EXPECT_EQ(QString::number(d.doitExister) + d.extensionParDefaut + QString::number(d.cheminDoitExister) + QString::number(d.confirmerEcrasement),
              "0csv11");
    QTemporaryDir vide;
    Dossier_Images(vide.path());
    script.FichierEnregistrer(Sortie("aucune.csv")).MessageBoutons("Aucune image n'a été exportée", ui::vbInformation);
    f.Images_Exporter_Liste();
    Dossier_Images(QString());  // cancelling the picker ends the export before the save dialog
    f.Images_Exporter_Liste();

    // The report window knows none of them.
    script.MessageBoutons("Etat inconnu : NonLiés", ui::vbCritical).Modal<fEtats>(&fEtats::Unload);
    f.Etat_NonLies();
    // Without the covers' folder the image lists say so and open nothing.
    script.Alerte("Vous ne disposez pas du dossier contenant les images des couvertures pour établir cette liste.");
    f.Etat_ImagesAbsentes();
    script.Modal<fExport_Articles>([](fExport_Articles& d) {
        EXPECT_EQ(Controle<ui::ComboBox>(d, "cbSepar").ItemData(1), 9);  // TAB, the second choice
        Cliquer(d, "bFermer");
    });
    f.Export_Articles_Afficher();
}

TEST_F(ExportsTest, CoherenceDesDates) {
    auto& d = ui::Forms::Instance<fExport_Articles>();
    const QDate rien;
    const struct { QString debut, fin; bool valide; QDate dateDebut, dateFin; QString message; } cas[] = {
        {"", "", true, QDate(1900, 1, 1), QDate(2999, 12, 31), ""},
        {"14/07/1950", "14/07/1950", true, QDate(1950, 7, 14), QDate(1950, 7, 14), ""},
        {"1-2-05", "03.04.2026", true, QDate(2005, 2, 1), QDate(2026, 4, 3), ""},
        {"01/01/2000", "31/02/2001", false, QDate(2000, 1, 1), rien, "La date 31/02/2001 n'est pas correcte."},
        {"bientôt", "", false, rien, rien, "La date bientôt n'est pas correcte."},
        {"02/01/2000", "01/01/2000", false, QDate(2000, 1, 2), QDate(2000, 1, 1), "La date 02/01/2000 est postérieure à la date fin : 01/01/2000"},
        {"", "31 12 1899", false, QDate(1900, 1, 1), QDate(1899, 12, 31), "La date  est postérieure à la date fin : 31 12 1899"},
    };
    for (const auto& c : cas) {
        if (!c.message.isEmpty()) script.Alerte(c.message);
        QDate debut, fin;
        EXPECT_EQ(d.Controle_Coherence_Dates(c.debut, c.fin, debut, fin), c.valide) << c.debut.toStdString();
        EXPECT_EQ(std::pair(debut, fin), std::pair(c.dateDebut, c.dateFin)) << c.debut.toStdString();
    }
}

// The save dialog and the printer set-up list the bases' folder, the personal base named without extension, and the save
// dialog proposes that base: reading none of its files, they leave both bases held. An export to a link that leads to the
// user's own link writes the user's file and keeps both links.
TEST_F(ExportsTest, DossierDesBasesListeEtChaineDeLiens) {
    BasesTemp bases(Avec(Echantillon(0), [](auto& o) { o.fichierPersonnel = QStringLiteral("RZ_Base_Gazettes_Personnels"); }));
    Reglage(QStringLiteral("Session"), QStringLiteral("Dossier_Travail"), bases.dossier());
    auto& f = Demarrer_Sur(bases);
    const qsizetype fichiers = QDir(bases.dossier()).entryList(QDir::Files).size();
    script.FichierEnregistrerQt([&](QDialog& d) {
        auto& boite = dynamic_cast<QFileDialog&>(d);
        boite.setNameFilter(QStringLiteral("*"));
        auto* modele = boite.findChild<QFileSystemModel*>();
        EXPECT_TRUE(QTest::qWaitFor([&] { return modele->rowCount(modele->index(bases.dossier())) == fichiers; }));
        d.reject();
    });
    f.ui.mFichierExporterReference->trigger();
    // The printer set-up's file-name completion lists the home folder, here the bases' one.
    const QByteArray maison = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(bases.dossier()));
    script.ImprimanteQt([&](QDialog& d) {
        auto* modele = d.findChild<QFileSystemModel*>();
        EXPECT_TRUE(QTest::qWaitFor([&] { return modele->rowCount(modele->index(bases.dossier())) == fichiers; }));
        d.reject();
    });
    Menu(f, QStringLiteral("mFichierConfigurer"))->trigger();
    qputenv("HOME", maison);
    script.FichierEnregistrerQt([](QDialog& d) { d.reject(); });
    ui::Fichier_Enregistrer({.nomParDefaut = bases.cheminPersonnel()});
    EXPECT_FALSE(dao_test::prenable(QFile::encodeName(bases.cheminPersonnel())) || dao_test::prenable(QFile::encodeName(bases.cheminReference())));

    const QString donnees = Sortie("donnees.csv");
    const QString raccourci = Sortie("raccourci.csv");
    const QString lien = Sortie("lien.csv");
    Ecrire_Fichier(donnees, "ancien");
    ASSERT_TRUE(QFile::link(donnees, raccourci) && QFile::link(raccourci, lien));
    script.FichierEnregistrer(lien).MessageBoutons("Aucune ligne n'a été exportée dans le fichier \n\"" + lien + "\"", ui::vbInformation);
    f.ui.mFichierExporterReference->trigger();
    EXPECT_TRUE(QFileInfo(raccourci).isSymLink() && QFileInfo(lien).isSymLink());
    EXPECT_TRUE(Contenu(donnees).startsWith("No;No_Gazette;")) << Contenu(donnees).toStdString();
}

}  // namespace
