// Backup of both bases into the backup folder: dated names, the question about a
// copy already there, a base skipped, and the live bases never touched.
#include <QDateTime>
#include <QDir>

#include "grilles_essai.h"

using namespace mGazettes;

namespace {

// Nom_Sauvegarde appends " (dd-MM-yyyy HH mm)" to the whole file name, extension included, and
// drops the seconds: 23:59:59 on 4 December 2026 gives "(04-12-2026 23 59)", as the second check
// shows.
TEST(NomSauvegarde, DateEtHeure) {
    EXPECT_EQ(fGazettes::Nom_Sauvegarde(QStringLiteral("RZ_Base_Gazettes_Personnels.mdb"), QDateTime(QDate(2027, 3, 1), QTime(9, 5))),
              QStringLiteral("RZ_Base_Gazettes_Personnels.mdb (01-03-2027 09 05)"));
    EXPECT_EQ(fGazettes::Nom_Sauvegarde(QStringLiteral("RZ_Base_Gazettes.mdb"), QDateTime(QDate(2026, 12, 4), QTime(23, 59, 59))),
              QStringLiteral("RZ_Base_Gazettes.mdb (04-12-2026 23 59)"));
}

// Each test starts on a sample pair of bases. Backups go to a temporary folder, or to the bases'
// own folder. `dossier` is the folder the expected texts and copy lookups use, so it must be set
// before Question, Copies or Chemin are called.
class Sauvegarde : public PrincipaleEssai {
protected:
    // Starts on the bases, backups going to `vers`.
    fGazettes& Demarrer_Vers(const QString& vers) {
        // `dossier` is set together with the "Session/Dossier_Sauvegarde" setting, so the expected
        // question names the same folder the application is given.
        dossier = vers;
        Reglage("Session", "Dossier_Sauvegarde", dossier);
        return Demarrer_Sur(bases);
    }
    QString Question() const { return "Voulez-vous faire une sauvegarde des bases dans le dossier :\n\"" + dossier + "\""; }
    // `resume` holds the per-base lines of the summary. It is empty when every existing copy was
    // kept.
    QString Fin_Message(const QString& resume) const {
        return "Sauvegarde(s) réalisée(s) dans le dossier : \n" + dossier + "\n" + resume;
    }
    // The copies of one base: its name followed by " (".
    QStringList Copies(const char* fichier) const {
        // The pattern "name (*" matches only dated copies. The live base of the same name is left
        // out even when `dossier` is the bases folder.
        return QDir(dossier).entryList({QString::fromUtf8(fichier) + " (*"}, QDir::Files);
    }
    QString Chemin(const QString& copie) const { return QDir(dossier).filePath(copie); }
    // Old copies under the names that a backup made now could take.
    void Preparer_Copies(const char* fichier) {
        // Copies are made for now and for now plus 60 s, so a backup started a moment later still
        // collides. For example, if they are prepared at 09:05:59 and the backup runs at 09:06:00,
        // it still meets "(… 09 06)".
        for (int minute = 0; minute < 2; ++minute) {
            QFile f(Chemin(fGazettes::Nom_Sauvegarde(fichier, QDateTime::currentDateTime().addSecs(60 * minute))));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("ancienne copie");
        }
    }
    BasesTemp bases{Echantillon(2)};
    QTemporaryDir sauvegardes;
    QString dossier;
};

TEST_F(Sauvegarde, DeuxBasesCopieesEtSessionRouverte) {
    auto& f = Demarrer_Vers(sauvegardes.path());
    script.Question(Question(), ui::vbNo);
    f.ui.mFichierSauvegarder->trigger();
    // Answering No to the first question writes nothing into the folder.
    EXPECT_TRUE(QDir(dossier).isEmpty()) << "No does nothing";

    script.Question(Question(), ui::vbYes).MessageContenant(QStringLiteral("Sauvegarde(s) réalisée(s)"));
    f.ui.mFichierSauvegarder->trigger();
    const QStringList reference = Copies("RZ_Base_Gazettes.mdb"), personnelle = Copies("RZ_Base_Gazettes_Personnels.mdb");
    // Exactly one dated copy per base is expected; the summary below quotes both names.
    ASSERT_TRUE(reference.size() == 1 && personnelle.size() == 1);
    EXPECT_EQ(script.Messages().last(), Fin_Message("- Base de référence : \"" + reference[0] + "\"\n- Base personnelle : \"" +
                                                    personnelle[0] + "\""));
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 2) << "the session is open again";
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Nombre(Chemin(reference[0]), "Gazettes"), 2) << "the copies are whole bases";
    EXPECT_EQ(Champ(Chemin(personnelle[0]), "Utilisateur", "UTILISATEUR").toString(), QStringLiteral("Jean Martin"));
}

// Copies already there, beside the bases themselves: each kept or replaced as answered, the bases untouched.
TEST_F(Sauvegarde, CopieExistanteGardeeOuRemplaceeDansLeDossierDesBases) {
    // Chemin in Preparer_Copies needs `dossier` already set. Demarrer_Vers sets it again to the
    // same folder.
    dossier = bases.dossier();
    Preparer_Copies("RZ_Base_Gazettes.mdb");
    Preparer_Copies("RZ_Base_Gazettes_Personnels.mdb");
    auto& f = Demarrer_Vers(bases.dossier());
    // The answers come in the order the questions are asked. The reference copy is kept (No) and
    // the personal copy is replaced (Yes), so the summary lists only the personal base.
    script.Question(Question(), ui::vbYes)
        .MessageContenant(QStringLiteral("La base : \"RZ_Base_Gazettes.mdb ("), ui::vbNo)
        .MessageContenant(QStringLiteral("La base : \"RZ_Base_Gazettes_Personnels.mdb ("), ui::vbYes)
        .MessageContenant(QStringLiteral("Sauvegarde(s) réalisée(s)"));
    f.ui.mFichierSauvegarder->trigger();
    // Messages()[0] is the opening question and [1] the reference-copy question; [2] is the
    // personal one. Its first quoted part is the name of the copy replaced.
    EXPECT_TRUE(script.Messages()[1].endsWith("\" existe déjà dans le dossier :\n" + dossier + "\nAcceptez-vous de la remplacer ?"));
    const QString copie = script.Messages()[2].section('"', 1, 1);
    EXPECT_EQ(script.Messages()[3], Fin_Message("- Base personnelle : \"" + copie + "\""));
    for (const QString& c : Copies("RZ_Base_Gazettes.mdb")) EXPECT_EQ(Contenu(Chemin(c)), "ancienne copie") << "kept";

    // Both kept: nothing listed, the session open again, its changes still counted for its closing stamp.
    Session.Base_Reference_Modifiee = true;
    // The copy replaced in the first run still exists, so both "existe déjà" questions come again.
    // Two No answers give a summary with no base lines, under the title "Sauvegarde des bases".
    script.Question(Question(), ui::vbYes)
        .MessageContenant(QStringLiteral("existe déjà"), ui::vbNo)
        .MessageContenant(QStringLiteral("existe déjà"), ui::vbNo)
        .Message(Fin_Message(QString()), ui::vbInformation, QStringLiteral("Sauvegarde des bases"), ui::vbOK);
    f.ui.mFichierSauvegarder->trigger();
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 2);
    // The flag set before the backup survives the close and reopening done around the copy.
    EXPECT_TRUE(Session.Base_Reference_Modifiee);
    f.ui.mFichierFermer->trigger();
    // The replaced copy is now a real base, holding the sample's initials rather than the test
    // text.
    EXPECT_EQ(Champ(Chemin(copie), "Utilisateur", "INITIALES").toString(), QStringLiteral("JM")) << "replaced by the base";
    // The live bases still hold their sample data after both runs.
    EXPECT_EQ(Nombre(bases.cheminReference(), "Gazettes"), 2);
    EXPECT_EQ(Champ(bases.cheminPersonnel(), "Utilisateur", "UTILISATEUR").toString(), QStringLiteral("Jean Martin"));
}

}  // namespace
