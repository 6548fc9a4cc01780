// The recent-bases list of the File menu: built at start-up from the settings
// (stale entries erased), reordered and saved by each closing, reopened from the menu.
#include <QDir>

#include "support/principale_essai.h"
#include "session/mGazettes.h"
#include "session/textes.h"

using namespace mGazettes;

namespace {

class Recents : public PrincipaleEssai {
protected:
    QStringList Legendes(fGazettes& f) {
        QStringList l;
        for (int i = 0; i < 3; ++i)
            l << ui::Legende(Menu(f, "mFichierNom", i));
        return l;
    }
    QStringList Enregistres() {
        return {Lire("Gazettes", "Fichier1"), Lire("Gazettes", "Fichier2"), Lire("Gazettes", "Fichier3")};
    }
    static QString Entree(int n, const QString& chemin) { return QStringLiteral("&%1 %2").arg(n).arg(chemin); }
};

TEST_F(Recents, EntreesPerimeesEffaceesAuDemarrage) {
    BasesTemp bases(Echantillon(1));
    Reglage("Gazettes", "Fichier1", QString());
    Reglage("Gazettes", "Fichier2", QDir(bases.dossier()).filePath("RZ_Base_Gazettes_Personnels_efface.mdb"));
    Reglage("Gazettes", "Fichier3", bases.cheminPersonnel());

    auto& f = Demarrer();

    EXPECT_EQ(Enregistres(), (QStringList{QString(), QString(), bases.cheminPersonnel()}));
    EXPECT_TRUE(Menu(f, "mFichierSep3")->isVisible());
    EXPECT_TRUE(Menu(f, "mFichierNom", 0)->isVisible());
    EXPECT_EQ(ui::Legende(Menu(f, "mFichierNom", 0)), Entree(1, bases.cheminPersonnel()));
    for (int i : {1, 2}) EXPECT_FALSE(Menu(f, "mFichierNom", i)->isVisible()) << i;

    // Closing without a base changes neither the menu nor the settings.
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(ui::Legende(Menu(f, "mFichierNom", 0)), Entree(1, bases.cheminPersonnel()));
    EXPECT_EQ(Enregistres(), (QStringList{QString(), QString(), bases.cheminPersonnel()}));
}

TEST_F(Recents, CyclesOuvrirFermerParLeMenu) {
    BasesTemp premiere(Echantillon(2));
    basemaker::Options o = Echantillon(3);
    o.fichierPersonnel = QStringLiteral("RZ_Base_Gazettes_Personnels_2.mdb");
    BasesTemp seconde(o);

    auto& f = Demarrer_Sur(premiere);
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Legendes(f), (QStringList{Entree(1, premiere.cheminPersonnel()), QString(), QString()}));
    EXPECT_FALSE(f.ui.bGazetteDetailler->isEnabled());

    // Reopening from the list: the entry of the open base is the one checked, the title commands are back.
    f.ui.mFichierNom_0->trigger();
    ASSERT_TRUE(Tables.Base_Personnelle_Ouverte);
    EXPECT_TRUE(Menu(f, "mFichierNom", 0)->isChecked());
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 2);
    EXPECT_EQ(f.ui.lNoGazette->text(), QStringLiteral("Gz.001"));
    EXPECT_TRUE(f.ui.bGazetteDetailler->isEnabled());

    // Opening the second base from the command of the recent list closes the first.
    Session.Fichiers_Recents[1] = seconde.cheminPersonnel();
    f.Fichiers_Recents_Afficher(premiere.cheminPersonnel());
    f.ui.mFichierNom_1->trigger();
    EXPECT_EQ(Tables.Fichier_Base_Personnelle, QStringLiteral("RZ_Base_Gazettes_Personnels_2.mdb"));
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 3);
    EXPECT_EQ(Legendes(f),
              (QStringList{Entree(1, premiere.cheminPersonnel()), Entree(2, seconde.cheminPersonnel()), QString()}));
    EXPECT_FALSE(Menu(f, "mFichierNom", 0)->isChecked());
    EXPECT_TRUE(Menu(f, "mFichierNom", 1)->isChecked());

    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Enregistres(), (QStringList{seconde.cheminPersonnel(), premiere.cheminPersonnel(), QString()}));
    EXPECT_FALSE(Tables.Base_Reference_Ouverte);
    EXPECT_FALSE(Menu(f, "mFichierFermer")->isVisible());
    EXPECT_FALSE(Visible(f.ui.lbGazettes));

    // The next start reads the list back.
    ui::Forms::Detruire();
    ui::Instance_Liberer();
    auto& g = Demarrer();
    EXPECT_EQ(Legendes(g),
              (QStringList{Entree(1, seconde.cheminPersonnel()), Entree(2, premiere.cheminPersonnel()), QString()}));
}

TEST_F(Recents, OuvrirAnnuleNeDitRien) {
    BasesTemp bases(Echantillon(1));
    Reglage("Session", "Dossier_General", bases.dossier());
    auto& f = Demarrer_Sur(bases);
    script.FichierOuvrir(QString());
    f.ui.mFichierOuvrir->trigger();
    // The session was closed before the dialog.
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte);
    EXPECT_FALSE(ui::FormPrincipale::Fin_Demandee());
}

// The Open command takes the stricter name test.
class PrefixeOuvrir : public Recents, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(PrefixeOuvrir, VingtSeptCaracteres) {
    const auto [nom, accepte] = GetParam();
    basemaker::Options o = Echantillon(1);
    o.fichierPersonnel = QString::fromUtf8(nom);
    BasesTemp bases(o);
    Reglage("Session", "Dossier_General", bases.dossier());
    auto& f = Demarrer();
    script.FichierOuvrir(bases.cheminPersonnel());
    if (!accepte) script.Message(Pas_Personnel(o.fichierPersonnel), ui::vbExclamation, QString(), ui::vbOK);
    f.ui.mFichierOuvrir->trigger();

    ASSERT_TRUE(script.DerniereDemande().has_value());
    const ui::DemandeFichier& d = *script.DerniereDemande();
    EXPECT_EQ(d.titre, QStringLiteral("Ouverture d'une base personnelle des gazettes"));
    EXPECT_EQ(d.filtre, QStringLiteral("RZ_Base_Gazettes_Personnels (RZ_Base_Gazettes_Personnels*.mdb)|"
                                       "RZ_Base_Gazettes_Personnels*.mdb"));
    EXPECT_EQ(d.dossierInitial, bases.dossier());
    EXPECT_EQ(d.nomParDefaut, QStringLiteral("RZ_Base_Gazettes_Personnels.mdb"));
    EXPECT_TRUE(d.annulerEstErreur);
    EXPECT_EQ(Tables.Base_Personnelle_Ouverte, accepte);
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), accepte ? 1 : 0);
    if (!accepte) {
        EXPECT_EQ(Tables.Dossier_Bases, QString());
        EXPECT_EQ(Tables.Fichier_Base_Personnelle, QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Noms, PrefixeOuvrir,
                         ::testing::Values(std::make_pair("RZ_Base_Gazettes_Personnels_2.mdb", true),
                                           std::make_pair("RZ_Base_Gazettes_Perso.mdb", false)));

// A missing general folder: refused, then created under the documents folder with a hint to download.
TEST_F(Recents, DossierGeneralAbsent) {
    QTemporaryDir maison;
    const QByteArray ancienne = qgetenv("HOME");
    qputenv("HOME", maison.path().toLocal8Bit());
    Reglage("Session", "Dossier_General", QStringLiteral("/nulle/part/rayonnage"));
    auto& f = Demarrer();
    const QString question =
        QStringLiteral("Le dossier : \"/nulle/part/rayonnage\" n'existe pas.\nVoulez-vous le créer ?");
    script.Question(question, ui::vbNo);
    f.ui.mFichierOuvrir->trigger();
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte);
    const QString documents = Dossier_Mes_Documents();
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
