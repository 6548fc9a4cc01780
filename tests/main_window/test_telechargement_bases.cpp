// Fichier - Télécharger: both bases fetched from a site on 127.0.0.1, the
// ".old" copies, every question, and what a failed download leaves behind.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/principale_essai.h"
#include "session/bases_telechargement.h"
#include "session/mGazettes.h"
#include "support/site_local.h"

using namespace mGazettes;
using rz::test::SiteLocal;

namespace {

const QString Confirmer_Reference =
    QStringLiteral("Confirmez-vous votre demande de télécharger la nouvelle base de référence : \"RZ_Base_Gazettes.mdb\" ?");
const QString Confirmer_Personnelle =
    QStringLiteral("Confirmez-vous votre demande de télécharger la base personnelle : \"RZ_Base_Gazettes_Personnels.mdb\" ?");

QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TelechargementBases : public PrincipaleEssai {
protected:
    void SetUp() override {
        PrincipaleEssai::SetUp();
        // The site publishes a pair of data version 4.2 for the sample catalogue.
        basemaker::Options o = Echantillon(3);
        o.versionMaj = 4;
        o.revisionMaj = 2;
        publiees = std::make_unique<BasesTemp>(o);
        site.Poser(QStringLiteral("bases/RZ_Base_Gazettes.mdb"), Contenu(publiees->cheminReference()));
        site.Poser(QStringLiteral("bases/RZ_Base_Gazettes_Personnels.mdb"), Contenu(publiees->cheminPersonnel()));
        site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
    }

    static QString Ancienne(const QString& chemin) { return chemin.left(chemin.size() - 4) + QStringLiteral(".old"); }
    static int Version_Donnees(const QString& chemin) {
        return Champ(chemin, QStringLiteral("Générale"), QStringLiteral("VERSION_MAJ")).toInt();
    }
    static QString Reussite(const QString& base, const QString& dossier, bool copie) {
        return base + QStringLiteral(" a été téléchargée dans le dossier : ") + QDir::toNativeSeparators(dossier) +
               (copie ? QStringLiteral("\net une copie de sauvegarde a été faite de l'ancienne version.") : QString());
    }

    SiteLocal site;
    std::unique_ptr<BasesTemp> publiees;
};

TEST_F(TelechargementBases, ReferenceRemplaceeEtCopieOld) {
    BasesTemp bases(Echantillon(2));
    auto& f = Demarrer_Sur(bases);
    ASSERT_TRUE(Tables.Base_Reference_Ouverte);
    script.Question(Confirmer_Reference, ui::vbYes)
        .Message(Reussite(QStringLiteral("La base de référence"), bases.dossier(), true), ui::vbInformation, QString(),
                 ui::vbOK);

    f.ui.mFichierTelechargerReference->trigger();

    EXPECT_FALSE(Tables.Base_Reference_Ouverte);
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte);
    EXPECT_EQ(Version_Donnees(bases.cheminReference()), 4);
    // The previous base is kept under its ".old" name and still opens.
    EXPECT_EQ(Version_Donnees(Ancienne(bases.cheminReference())), 1);
    // Nothing else is left beside the bases.
    EXPECT_EQ(QDir(bases.dossier()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("RZ_Base_Gazettes.mdb"), QStringLiteral("RZ_Base_Gazettes.old"),
                           QStringLiteral("RZ_Base_Gazettes_Personnels.mdb")}));
}

TEST_F(TelechargementBases, AncienneSauvegardeOuConfirmationRefuseeRienNEstTelecharge) {
    BasesTemp bases(Echantillon(2));
    ASSERT_TRUE(QFile::copy(bases.cheminReference(), Ancienne(bases.cheminReference())));
    const QString date =
        QFileInfo(Ancienne(bases.cheminReference())).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    auto& f = Demarrer_Sur(bases);
    script.Question(QStringLiteral("Acceptez-vous de supprimer l'ancienne sauvegarde\nde la base de référence en date du ") +
                        date + QStringLiteral(" ?"),
                    ui::vbNo);

    f.ui.mFichierTelechargerReference->trigger();
    // The reference procedure closed the session first, whatever the answers.
    EXPECT_FALSE(Tables.Base_Reference_Ouverte);
    EXPECT_TRUE(QFile::exists(Ancienne(bases.cheminReference())));

    // The confirmation refused: the base stays in place.
    script.MessageContenant(QStringLiteral("Acceptez-vous de supprimer l'ancienne sauvegarde\n"), ui::vbYes)
        .Question(Confirmer_Reference, ui::vbNo);
    f.ui.mFichierTelechargerReference->trigger();
    // The old copy deleted at the first question stays deleted; the base is untouched.
    EXPECT_FALSE(QFile::exists(Ancienne(bases.cheminReference())));
    EXPECT_EQ(Version_Donnees(bases.cheminReference()), 1);
    EXPECT_EQ(site.Requetes(QStringLiteral("bases/RZ_Base_Gazettes.mdb")), 0);
}

// A download that fails (404), or brings a file that is no base, leaves the base in place under its own name.
class TelechargementEchoue : public TelechargementBases, public ::testing::WithParamInterface<bool> {};

TEST_P(TelechargementEchoue, BasePrecedenteIntacte) {
    const QString chemin = QStringLiteral("bases/RZ_Base_Gazettes.mdb");
    if (GetParam())
        site.Repondre_Statut(chemin, 404);
    else
        site.Poser(chemin, "<html>Page introuvable</html>");
    BasesTemp bases(Echantillon(2));
    auto& f = Demarrer_Sur(bases);
    f.ui.mFichierFermer->trigger();
    const QByteArray ferme = Contenu(bases.cheminReference());
    script.Question(Confirmer_Reference, ui::vbYes)
        .Message(QStringLiteral("La base de référence n'a pas pu être téléchargée.\nErreur : Erreur de téléchargement.."),
                 ui::vbCritical, QString(), ui::vbOK);
    f.ui.mFichierTelechargerReference->trigger();
    EXPECT_EQ(Contenu(bases.cheminReference()), ferme);
    EXPECT_EQ(Version_Donnees(bases.cheminReference()), 1);
    EXPECT_FALSE(QFile::exists(Ancienne(bases.cheminReference())));
    EXPECT_EQ(QDir(bases.dossier()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(Session.Message_Telechargement, QStringLiteral("Erreur de téléchargement."));
}

INSTANTIATE_TEST_SUITE_P(AbsenteOuPasUneBase, TelechargementEchoue, ::testing::Bool());

// The site out of reach: nothing changes; then the base is fetched under its own name beside the open one.
TEST_F(TelechargementBases, SiteInjoignablePuisPersonnelleSousUnAutreNom) {
    basemaker::Options o = Echantillon(2);
    o.fichierPersonnel = QStringLiteral("RZ_Base_Gazettes_Personnels_2.mdb");
    BasesTemp bases(o);
    auto& f = Demarrer_Sur(bases);
    qputenv("RZ_SITE", rz::test::Adresse_Refusee().toUtf8());
    script.Question(Confirmer_Personnelle, ui::vbYes)
        .Message(QStringLiteral("La base personnelle n'a pas pu être téléchargée.\nErreur : Connexion Internet non active.."));
    f.ui.mFichierTelechargerPersonnelle->trigger();
    qputenv("RZ_SITE", site.Racine().toUtf8());
    EXPECT_EQ(QDir(bases.dossier()).entryList(QDir::Files).size(), 2);

    f.ui.mFichierNom_0->trigger();
    ASSERT_TRUE(Tables.Base_Personnelle_Ouverte);
    script.Question(Confirmer_Personnelle, ui::vbYes)
        .Message(Reussite(QStringLiteral("La base personnelle"), bases.dossier(), false));

    f.ui.mFichierTelechargerPersonnelle->trigger();

    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte);
    EXPECT_FALSE(Tables.Base_Reference_Ouverte);
    EXPECT_EQ(Contenu(QDir(bases.dossier()).filePath(QStringLiteral("RZ_Base_Gazettes_Personnels.mdb"))),
              Contenu(publiees->cheminPersonnel()));
    // The open base was not touched (beyond what closing it writes).
    EXPECT_TRUE(QFile::exists(bases.cheminPersonnel()));
    EXPECT_FALSE(QFile::exists(QDir(bases.dossier()).filePath(QStringLiteral("RZ_Base_Gazettes_Personnels_2.old"))));
}

TEST_F(TelechargementBases, PersonnelleRefuseePuisAvecCopieOld) {
    BasesTemp bases(Echantillon(2));
    auto& f = Demarrer_Sur(bases);
    script.Question(Confirmer_Personnelle, ui::vbNo);
    f.ui.mFichierTelechargerPersonnelle->trigger();
    EXPECT_TRUE(Tables.Base_Personnelle_Ouverte);
    EXPECT_TRUE(Tables.Base_Reference_Ouverte);

    script.Question(Confirmer_Personnelle, ui::vbYes)
        .Message(Reussite(QStringLiteral("La base personnelle"), bases.dossier(), true));
    f.ui.mFichierTelechargerPersonnelle->trigger();
    EXPECT_EQ(Contenu(bases.cheminPersonnel()), Contenu(publiees->cheminPersonnel()));
    EXPECT_EQ(Champ(Ancienne(bases.cheminPersonnel()), QStringLiteral("Utilisateur"), QStringLiteral("UTILISATEUR")),
              QStringLiteral("Jean Martin"));
}

// Without a base folder the download goes to "Ma Rayonnage/Bases" of the documents folder.
class DossierParDefaut : public TelechargementBases {
protected:
    void SetUp() override {
        TelechargementBases::SetUp();
        ASSERT_TRUE(maison.isValid());
        homeAvant = qgetenv("HOME");
        qputenv("HOME", maison.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("HOME", homeAvant);
        TelechargementBases::TearDown();
    }
    QString Defaut() const { return QDir(maison.path()).filePath(QStringLiteral("Documents/Ma Rayonnage/Bases")); }

    QTemporaryDir maison;
    QByteArray homeAvant;
};

TEST_F(DossierParDefaut, PremierTelechargement) {
    auto& f = Demarrer();
    Session.Dossier_General = maison.path();
    ASSERT_EQ(Tables.Dossier_Bases, QString());
    script.Question(Confirmer_Reference, ui::vbYes)
        .Message(Reussite(QStringLiteral("La base de référence"), Defaut(), false));

    f.ui.mFichierTelechargerReference->trigger();

    EXPECT_EQ(QDir(Tables.Dossier_Bases), QDir(Defaut()));
    EXPECT_EQ(Version_Donnees(QDir(Defaut()).filePath(QStringLiteral("RZ_Base_Gazettes.mdb"))), 4);
}

// A missing general folder: refused, nothing is fetched; accepted, only the documents folders are made.
TEST_F(DossierParDefaut, DossierGeneralAbsent) {
    auto& f = Demarrer();
    Session.Dossier_General = QDir(maison.path()).filePath(QStringLiteral("absent"));
    const QString question = QStringLiteral("Le dossier : \"") + QDir::toNativeSeparators(Session.Dossier_General) +
                             QStringLiteral("\" n'existe pas.\nVoulez-vous le créer pour télécharger les deux bases ?");
    script.Question(Confirmer_Personnelle, ui::vbYes).Question(question, ui::vbNo);
    f.ui.mFichierTelechargerPersonnelle->trigger();
    EXPECT_FALSE(QFileInfo::exists(Defaut()));
    EXPECT_EQ(site.Requetes(QStringLiteral("bases/RZ_Base_Gazettes_Personnels.mdb")), 0);

    script.Question(Confirmer_Personnelle, ui::vbYes)
        .Question(question, ui::vbYes)
        .Message(Reussite(QStringLiteral("La base personnelle"), Defaut(), false));
    f.ui.mFichierTelechargerPersonnelle->trigger();
    EXPECT_TRUE(QFile::exists(QDir(Defaut()).filePath(QStringLiteral("RZ_Base_Gazettes_Personnels.mdb"))));
    EXPECT_FALSE(QFileInfo::exists(Session.Dossier_General));
}

}  // namespace
