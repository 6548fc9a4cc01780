// The recent-bases list of the File menu: built at start-up from the settings,
// reordered and saved by each closing, reopened from the menu; the Open command.
#include <QDir>

#include "support/principale_essai.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

class Recents : public PrincipaleEssai {
protected:
    QStringList Legendes(fGazettes& f) {
        return {ui::Legende(Menu(f, "mFichierNom", 0)), ui::Legende(Menu(f, "mFichierNom", 1)),
                ui::Legende(Menu(f, "mFichierNom", 2))};
    }
    QStringList Enregistres() {
        return {Lire("Gazettes", "Fichier1"), Lire("Gazettes", "Fichier2"), Lire("Gazettes", "Fichier3")};
    }
    static QString Entree(int n, const QString& chemin) { return QStringLiteral("&%1 %2").arg(n).arg(chemin); }
};

// A stale entry is erased at start-up; the one left is the menu's first; closing without a base changes nothing.
TEST_F(Recents, EntreesPerimeesEffaceesAuDemarrage) {
    BasesTemp bases(Echantillon(1));
    Reglage("Gazettes", "Fichier1", QString());
    Reglage("Gazettes", "Fichier2", QDir(bases.dossier()).filePath("RZ_Base_Gazettes_Personnels_efface.mdb"));
    Reglage("Gazettes", "Fichier3", bases.cheminPersonnel());
    auto& f = Demarrer();
    f.ui.mFichierFermer->trigger();
    EXPECT_TRUE(Menu(f, "mFichierSep3")->isVisible());
    EXPECT_EQ(Legendes(f), (QStringList{Entree(1, bases.cheminPersonnel()), QString(), QString()}));
    EXPECT_TRUE(Menu(f, "mFichierNom", 0)->isVisible() && !Menu(f, "mFichierNom", 1)->isVisible());
    EXPECT_EQ(Enregistres(), (QStringList{QString(), QString(), bases.cheminPersonnel()}));
}

TEST_F(Recents, CyclesOuvrirFermerParLeMenu) {
    BasesTemp premiere(Echantillon(2));
    basemaker::Options o = Echantillon(3);
    o.fichierPersonnel = QStringLiteral("RZ_Base_Gazettes_Personnels_2.mdb");
    BasesTemp seconde(o);
    Reglage("Gazettes", "Fichier1", seconde.cheminPersonnel());
    auto& f = Demarrer_Sur(premiere);
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Legendes(f), (QStringList{Entree(1, premiere.cheminPersonnel()), Entree(2, seconde.cheminPersonnel()), QString()}));
    EXPECT_FALSE(f.ui.bGazetteDetailler->isEnabled());

    // Reopening from the list: the entry of the open base is the one checked, the title commands are back.
    f.ui.mFichierNom_0->trigger();
    EXPECT_TRUE(Menu(f, "mFichierNom", 0)->isChecked());
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 2);
    EXPECT_EQ(f.ui.lNoGazette->text(), QStringLiteral("Gz.001"));
    EXPECT_TRUE(f.ui.bGazetteDetailler->isEnabled());

    // Opening the second base from the list closes the first.
    f.ui.mFichierNom_1->trigger();
    EXPECT_EQ(Tables.Fichier_Base_Personnelle, QStringLiteral("RZ_Base_Gazettes_Personnels_2.mdb"));
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 3);
    EXPECT_FALSE(Menu(f, "mFichierNom", 0)->isChecked());
    EXPECT_TRUE(Menu(f, "mFichierNom", 1)->isChecked());
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Enregistres(), (QStringList{seconde.cheminPersonnel(), premiere.cheminPersonnel(), QString()}));
    EXPECT_FALSE(Menu(f, "mFichierFermer")->isVisible() || Visible(f.ui.lbGazettes));

    // The next start reads the list back.
    ui::Forms::Detruire();
    ui::Instance_Liberer();
    EXPECT_EQ(Legendes(Demarrer()),
              (QStringList{Entree(1, seconde.cheminPersonnel()), Entree(2, premiere.cheminPersonnel()), QString()}));
}

// The Open command closes the session first, and takes the stricter name test (27 characters).
TEST_F(Recents, OuvrirAnnulePuisNomCourtRefusePuisAccepte) {
    BasesTemp bases(Echantillon(1));
    basemaker::Options o = Echantillon(2);
    o.fichierPersonnel = QStringLiteral("RZ_Base_Gazettes_Perso.mdb");
    BasesTemp courte(o);
    Reglage("Session", "Dossier_General", bases.dossier());
    auto& f = Demarrer_Sur(bases);
    script.FichierOuvrir(QString());
    f.ui.mFichierOuvrir->trigger();
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte || ui::FormPrincipale::Fin_Demandee());

    script.FichierOuvrir(courte.cheminPersonnel()).Message(Pas_Personnel(o.fichierPersonnel), ui::vbExclamation, QString(), ui::vbOK);
    f.ui.mFichierOuvrir->trigger();
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte);
    EXPECT_EQ(Tables.Dossier_Bases + Tables.Fichier_Base_Personnelle, QString());

    script.FichierOuvrir(bases.cheminPersonnel());
    f.ui.mFichierOuvrir->trigger();
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 1);
    const ui::DemandeFichier& d = *script.DerniereDemande();
    EXPECT_EQ(d.titre, QStringLiteral("Ouverture d'une base personnelle des gazettes"));
    EXPECT_EQ(d.filtre, QStringLiteral("RZ_Base_Gazettes_Personnels (RZ_Base_Gazettes_Personnels*.mdb)|"
                                       "RZ_Base_Gazettes_Personnels*.mdb"));
    EXPECT_EQ(d.dossierInitial + "|" + d.nomParDefaut, bases.dossier() + "|RZ_Base_Gazettes_Personnels.mdb");
    EXPECT_TRUE(d.annulerEstErreur);
}

// A missing general folder: refused, then created under the documents folder with a hint to download.
TEST_F(Recents, DossierGeneralAbsent) {
    QTemporaryDir maison;
    const QByteArray ancienne = qgetenv("HOME");
    qputenv("HOME", maison.path().toLocal8Bit());
    Reglage("Session", "Dossier_General", QStringLiteral("/nulle/part/rayonnage"));
    auto& f = Demarrer();
    const QString question = QStringLiteral("Le dossier : \"/nulle/part/rayonnage\" n'existe pas.\nVoulez-vous le créer ?");
    const QString documents = Dossier_Mes_Documents();
    script.Question(question, ui::vbNo);
    f.ui.mFichierOuvrir->trigger();
    EXPECT_FALSE(QDir(documents).exists(QStringLiteral("Ma Rayonnage")));
    script.Question(question, ui::vbYes)
        .Message(QStringLiteral("Il vous faut télécharger les deux bases avec le menu :\n\"Fichier  - Télécharger\""),
                 ui::vbInformation, QString(), ui::vbOK);
    f.ui.mFichierOuvrir->trigger();
    qputenv("HOME", ancienne);
    ASSERT_TRUE(documents.startsWith(maison.path())) << documents.toStdString();
    EXPECT_TRUE(QDir(documents).exists(QStringLiteral("Ma Rayonnage/Bases")));
    EXPECT_FALSE(QDir(QStringLiteral("/nulle/part/rayonnage")).exists());
}

}  // namespace
