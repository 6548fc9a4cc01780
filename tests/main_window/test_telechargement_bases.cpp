// Fichier - Télécharger: both bases fetched from a site on 127.0.0.1, the
// ".old" copies, every question, and what a failed download leaves behind.
#include <QDir>
#include <QFileInfo>

#include "grilles_essai.h"
#include "support/site_local.h"

using namespace mGazettes;

namespace {

// These texts are matched whole by script.Question, so any change of wording must be made here
// too.
const QString Confirmer_Reference =
    QStringLiteral("Confirmez-vous votre demande de télécharger la nouvelle base de référence : \"RZ_Base_Gazettes.mdb\" ?");
const QString Confirmer_Personnelle =
    QStringLiteral("Confirmez-vous votre demande de télécharger la base personnelle : \"RZ_Base_Gazettes_Personnels.mdb\" ?");

// SetUp publishes on the local site a pair built with data version 4.2, while `bases` is a sample
// pair whose reference base reads version 1 (see the .old check). Version_Donnees can therefore
// tell a downloaded base from a previous one.
class TelechargementBases : public PrincipaleEssai {
protected:
    void SetUp() override {
        PrincipaleEssai::SetUp();
        // The site publishes a pair of data version 4.2.
        basemaker::Options o = Echantillon(3);
        o.versionMaj = 4;
        o.revisionMaj = 2;
        // The published pair is built in SetUp, after its version options are set. It is kept for
        // the whole test so the downloaded bytes can be compared with its files.
        publiees = std::make_unique<BasesTemp>(o);
        site.Poser(QStringLiteral("bases/RZ_Base_Gazettes.mdb"), Contenu(publiees->cheminReference()));
        site.Poser(QStringLiteral("bases/RZ_Base_Gazettes_Personnels.mdb"), Contenu(publiees->cheminPersonnel()));
        // The version file holds only a section header.
        site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
    }
    // chopped(4) removes the four-character extension: "RZ_Base_Gazettes.mdb" becomes
    // "RZ_Base_Gazettes.old".
    static QString Ancienne(const QString& chemin) { return chemin.chopped(4) + QStringLiteral(".old"); }
    // Reads VERSION_MAJ from the "Générale" table: 4 for a published base, 1 for the sample ones.
    static int Version_Donnees(const QString& chemin) { return Champ(chemin, "Générale", "VERSION_MAJ").toInt(); }
    // The folder is shown with native separators. `copie` adds the line about the backup of the
    // old version, and is false when no base of that name was there before.
    static QString Reussite(const char* base, const QString& dossier, bool copie) {
        return QString::fromUtf8(base) + QStringLiteral(" a été téléchargée dans le dossier : ") + QDir::toNativeSeparators(dossier) +
               (copie ? QStringLiteral("\net une copie de sauvegarde a été faite de l'ancienne version.") : QString());
    }
    rz::test::SiteLocal site;
    std::unique_ptr<BasesTemp> publiees;
    BasesTemp bases{Echantillon(2)};
};

TEST_F(TelechargementBases, ReferenceRemplaceeEtCopieOld) {
    auto& f = Demarrer_Sur(bases);
    script.Question(Confirmer_Reference, ui::vbYes).Message(Reussite("La base de référence", bases.dossier(), true));
    f.ui.mFichierTelechargerReference->trigger();
    // After a reference download both bases are closed, not only the reference.
    EXPECT_FALSE(Tables.Base_Reference_Ouverte || Tables.Base_Personnelle_Ouverte);
    EXPECT_EQ(Version_Donnees(bases.cheminReference()), 4);
    EXPECT_EQ(Version_Donnees(Ancienne(bases.cheminReference())), 1) << "the previous base is kept and still opens";
    // The sorted listing shows exactly three files, so no partial download file is left behind.
    EXPECT_EQ(QDir(bases.dossier()).entryList(QDir::Files, QDir::Name),
              (QStringList{"RZ_Base_Gazettes.mdb", "RZ_Base_Gazettes.old", "RZ_Base_Gazettes_Personnels.mdb"}));
}

TEST_F(TelechargementBases, AncienneSauvegardeOuConfirmationRefuseeRienNEstTelecharge) {
    // An existing .old makes the command first ask whether to delete it. Its date is formatted the
    // way the question shows it.
    ASSERT_TRUE(QFile::copy(bases.cheminReference(), Ancienne(bases.cheminReference())));
    const QString date = QFileInfo(Ancienne(bases.cheminReference())).lastModified().toString("dd/MM/yyyy HH:mm:ss");
    auto& f = Demarrer_Sur(bases);
    script.Question("Acceptez-vous de supprimer l'ancienne sauvegarde\nde la base de référence en date du " + date + " ?", ui::vbNo);
    f.ui.mFichierTelechargerReference->trigger();
    // Refusing to delete the old copy still leaves the session closed.
    EXPECT_FALSE(Tables.Base_Reference_Ouverte) << "the session is closed first, whatever the answers";
    EXPECT_TRUE(QFile::exists(Ancienne(bases.cheminReference())));

    // The old copy deleted at the first question stays deleted; the refused confirmation leaves the base.
    script.MessageContenant(QStringLiteral("Acceptez-vous de supprimer l'ancienne sauvegarde\n"), ui::vbYes)
        .Question(Confirmer_Reference, ui::vbNo);
    // The Yes deletes the old copy at once; the refused confirmation that follows does not bring
    // it back. Zero requests to the site proves nothing was fetched.
    f.ui.mFichierTelechargerReference->trigger();
    EXPECT_FALSE(QFile::exists(Ancienne(bases.cheminReference())));
    EXPECT_EQ(Version_Donnees(bases.cheminReference()), 1);
    EXPECT_EQ(site.Requetes(QStringLiteral("bases/RZ_Base_Gazettes.mdb")), 0);
}

// A download that brings a file that is no base leaves the base in place under its own name.
TEST_F(TelechargementBases, PasUneBaseLaBasePrecedenteResteIntacte) {
    // The site answers with an HTML page under the base's name.
    site.Poser(QStringLiteral("bases/RZ_Base_Gazettes.mdb"), "<html>Page introuvable</html>");
    auto& f = Demarrer_Sur(bases);
    // Closing first means the bytes captured are those of the file at rest, which must survive the
    // failed download unchanged.
    f.ui.mFichierFermer->trigger();
    const QByteArray ferme = Contenu(bases.cheminReference());
    script.Question(Confirmer_Reference, ui::vbYes)
        .Message(QStringLiteral("La base de référence n'a pas pu être téléchargée.\nErreur : Erreur de téléchargement.."),
                 ui::vbCritical, QString(), ui::vbOK);
    f.ui.mFichierTelechargerReference->trigger();
    EXPECT_EQ(Contenu(bases.cheminReference()), ferme);
    // Only the two bases are there: no .old and no downloaded file.
    EXPECT_EQ(QDir(bases.dossier()).entryList(QDir::Files).size(), 2);
}

TEST_F(TelechargementBases, PersonnelleRefuseePuisAvecCopieOld) {
    auto& f = Demarrer_Sur(bases);
    script.Question(Confirmer_Personnelle, ui::vbNo);
    f.ui.mFichierTelechargerPersonnelle->trigger();
    // Refusing the personal download leaves the session open. By contrast, the reference command
    // closes it before its questions.
    EXPECT_TRUE(Tables.Base_Personnelle_Ouverte && Tables.Base_Reference_Ouverte);

    script.Question(Confirmer_Personnelle, ui::vbYes).Message(Reussite("La base personnelle", bases.dossier(), true));
    f.ui.mFichierTelechargerPersonnelle->trigger();
    EXPECT_EQ(Contenu(bases.cheminPersonnel()), Contenu(publiees->cheminPersonnel()));
    // The previous personal base is still readable under .old, with its user.
    EXPECT_EQ(Champ(Ancienne(bases.cheminPersonnel()), "Utilisateur", "UTILISATEUR"), QStringLiteral("Jean Martin"));
}

// The personal base is fetched under its own name beside an open one of another name, which stays.
TEST_F(TelechargementBases, PersonnelleSousSonNomACoteDUneAutre) {
    basemaker::Options o = Echantillon(2);
    // Starts on a personal base with a different name. The download is made under the standard
    // name beside it.
    o.fichierPersonnel = QStringLiteral("RZ_Base_Gazettes_Personnels_2.mdb");
    BasesTemp autre(o);
    auto& f = Demarrer_Sur(autre);
    script.Question(Confirmer_Personnelle, ui::vbYes).Message(Reussite("La base personnelle", autre.dossier(), false));
    f.ui.mFichierTelechargerPersonnelle->trigger();
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte || Tables.Base_Reference_Ouverte);
    EXPECT_EQ(Contenu(QDir(autre.dossier()).filePath("RZ_Base_Gazettes_Personnels.mdb")), Contenu(publiees->cheminPersonnel()));
    // The open base of the other name stays, and no .old is made, because nothing had the standard
    // name before.
    EXPECT_TRUE(QFile::exists(autre.cheminPersonnel()));
    EXPECT_FALSE(QFile::exists(Ancienne(autre.cheminPersonnel())));
}

// Without a base folder the download goes to "Ma Rayonnage/Bases" of the documents folder.
class DossierParDefaut : public TelechargementBases {
protected:
    // HOME is pointed at a temporary folder after the base SetUp, so the documents folder resolves
    // inside it. TearDown restores HOME before the base teardown.
    void SetUp() override {
        TelechargementBases::SetUp();
        homeAvant = qgetenv("HOME");
        qputenv("HOME", maison.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("HOME", homeAvant);
        TelechargementBases::TearDown();
    }
    QString Defaut() const { return maison.path() + QStringLiteral("/Documents/Ma Rayonnage/Bases"); }
    QTemporaryDir maison;
    QByteArray homeAvant;
};

TEST_F(DossierParDefaut, PremierTelechargement) {
    auto& f = Demarrer();
    // The general folder is set after start-up to an existing folder that holds no bases.
    Session.Dossier_General = maison.path();
    script.Question(Confirmer_Reference, ui::vbYes).Message(Reussite("La base de référence", Defaut(), false));
    f.ui.mFichierTelechargerReference->trigger();
    // The command also sets Dossier_Bases to the default folder it used.
    EXPECT_EQ(QDir(Tables.Dossier_Bases), QDir(Defaut()));
    EXPECT_EQ(Version_Donnees(Defaut() + "/RZ_Base_Gazettes.mdb"), 4);
}

// A missing general folder: refused, nothing is fetched; accepted, only the documents folders are made.
TEST_F(DossierParDefaut, DossierGeneralAbsent) {
    auto& f = Demarrer();
    // The folder named here does not exist. The question shows it with native separators.
    Session.Dossier_General = QDir(maison.path()).filePath(QStringLiteral("absent"));
    const QString question = "Le dossier : \"" + QDir::toNativeSeparators(Session.Dossier_General) +
                             "\" n'existe pas.\nVoulez-vous le créer pour télécharger les deux bases ?";
    // The confirmation is asked before the question about the missing folder.
    script.Question(Confirmer_Personnelle, ui::vbYes).Question(question, ui::vbNo);
    f.ui.mFichierTelechargerPersonnelle->trigger();
    EXPECT_FALSE(QFileInfo::exists(Defaut()));
    // With No, the default folder is not made and the site gets no request.
    EXPECT_EQ(site.Requetes(QStringLiteral("bases/RZ_Base_Gazettes_Personnels.mdb")), 0);

    script.Question(Confirmer_Personnelle, ui::vbYes)
        .Question(question, ui::vbYes)
        .Message(Reussite("La base personnelle", Defaut(), false));
    f.ui.mFichierTelechargerPersonnelle->trigger();
    EXPECT_TRUE(QFile::exists(Defaut() + "/RZ_Base_Gazettes_Personnels.mdb"));
    // With Yes, only the documents folders are created; the missing general folder itself is still
    // absent.
    EXPECT_FALSE(QFileInfo::exists(Session.Dossier_General));
}

}  // namespace
