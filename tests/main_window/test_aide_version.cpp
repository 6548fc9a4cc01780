// The version check run by the start-up: silent when nothing is new, and the
// two offers it makes (a newer program, a newer reference base) followed through.
#include <QDir>
#include <QFile>

#include "support/principale_essai.h"
#include "session/mGazettes.h"
#include "support/site_local.h"

using namespace mGazettes;
using rz::test::SiteLocal;

namespace {

QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    // Returns an empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class VersionAuDemarrage : public PrincipaleEssai {
protected:
    // Every published text starts with the "[Versions]" header, followed by the given entries.
    void Publier(const QString& blocs) {
        site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n") + blocs);
    }
    SiteLocal site;
};

TEST_F(VersionAuDemarrage, AJourRienNEstDit) {
    BasesTemp bases(Echantillon(2));
    // Each entry matches what is installed (program 1.0.1, base 1.0), so nothing is offered.
    Publier(QStringLiteral("Fichier=gazettes.exe\nVersion=1.0.1\nDate=09/01/2020\nNouveau=\n"
                           "Fichier=RZ_Base_Gazettes.mdb\nVersion=1.0\nDate=01/01/2024\nNouveau=\n"));
    Demarrer_Sur(bases);
    EXPECT_TRUE(script.Messages().isEmpty());
    EXPECT_EQ(site.Requetes(QStringLiteral("rz_version.txt")), 1);
    // The site's base version "1.0" is stored as update version 1 and revision 0.
    EXPECT_EQ(Session.Version_Maj_Site, 1);
    EXPECT_EQ(Session.Revision_Maj_Site, 0);
    EXPECT_TRUE(Tables.Base_Reference_Ouverte);
}

TEST_F(VersionAuDemarrage, NouveauProgrammeAccepteTermineLeProgramme) {
    Publier(QStringLiteral("Fichier=gazettes.exe\nVersion=1.0.2\nDate=01/06/2021\nNouveau=Impression\n"));
    // The expected text, including its spacing around ":", must match the question exactly.
    script.Question(QStringLiteral("Vous disposez de la version :1.0.1.\n et non la version : 1.0.2 du 01/06/2021\n"
                                   "Nouveauté : Impression.\nVoulez-vous la télécharger immédiatement ?"),
                    ui::vbYes);
    auto& f = Demarrer();
    ASSERT_EQ(script.Ouvertures().size(), 1);
    EXPECT_EQ(script.Ouvertures().first(), site.Racine() + QStringLiteral("index.htm"));
    // The main window was unloaded: the program ends once the load returns.
    EXPECT_TRUE(ui::FormPrincipale::Fin_Demandee());
    EXPECT_FALSE(f.Charge());
}

TEST_F(VersionAuDemarrage, NouvelleBaseDeReferenceTelechargee) {
    basemaker::Options o = Echantillon(3);
    o.versionMaj = 1;
    o.revisionMaj = 1;
    // A base built with update 1.1 is published, and its file bytes are served under "bases/".
    BasesTemp publiees(o);
    site.Poser(QStringLiteral("bases/RZ_Base_Gazettes.mdb"), Contenu(publiees.cheminReference()));
    Publier(QStringLiteral("Fichier=RZ_Base_Gazettes.mdb\nVersion=1.1\nDate=15/03/2024\nNouveau=Numéros de 1950\n"));
    BasesTemp bases(Echantillon(2));
    // Three dialogs are expected in this order: the offer, the confirmation, and the report naming
    // the native folder path.
    script
        .Message(QStringLiteral("Vous disposez de la version : 1.0 de la base de référence\n"
                                "et non de la version : 1.1 du 15/03/2024\n"
                                "Voulez-vous la télécharger immédiatement ?"),
                 ui::vbYesNo | ui::vbQuestion, QStringLiteral("Contrôle de la version de la base de référence"), ui::vbYes)
        .Question(QStringLiteral("Confirmez-vous votre demande de télécharger la nouvelle base de référence : "
                                 "\"RZ_Base_Gazettes.mdb\" ?"),
                  ui::vbYes)
        .Message(QStringLiteral("La base de référence a été téléchargée dans le dossier : ") +
                 QDir::toNativeSeparators(bases.dossier()) +
                 QStringLiteral("\net une copie de sauvegarde a été faite de l'ancienne version."));

    Demarrer_Sur(bases);

    // The session was closed for the download and is not reopened.
    EXPECT_FALSE(Tables.Base_Reference_Ouverte);
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte);
    EXPECT_FALSE(ui::FormPrincipale::Fin_Demandee());
    // The installed reference base now carries the published revision 1.
    EXPECT_EQ(Champ(bases.cheminReference(), QStringLiteral("Générale"), QStringLiteral("REVISION_MAJ")).toInt(), 1);
    // The replaced base is kept beside it as RZ_Base_Gazettes.old.
    EXPECT_TRUE(QFile::exists(QDir(bases.dossier()).filePath(QStringLiteral("RZ_Base_Gazettes.old"))));
}

TEST_F(VersionAuDemarrage, SiteAbsentPrevientSansArreter) {
    BasesTemp bases(Echantillon(1));
    // The version file answers with HTTP 404.
    site.Repondre_Statut(QStringLiteral("rz_version.txt"), 404);
    script.Message(QStringLiteral("Erreur rencontrée lors du contrôle de la version :\nErreur de téléchargement.\n"
                                  "Le contrôle est abandonné"),
                   ui::vbExclamation, QString(), ui::vbOK);
    Demarrer_Sur(bases);
    // After the warning, the reference base stays open and no end of the program is requested.
    EXPECT_TRUE(Tables.Base_Reference_Ouverte);
    EXPECT_FALSE(ui::FormPrincipale::Fin_Demandee());
}

}  // namespace
