// Backup of both bases into the backup folder: dated names, the question about a
// copy already there, a base skipped, and the live bases never touched.
#include <QDateTime>
#include <QDir>
#include <QFile>

#include "support/principale_essai.h"
#include "session/mGazettes.h"

using namespace mGazettes;

namespace {

TEST(NomSauvegarde, DateEtHeure) {
    struct Cas {
        const char* fichier;
        QDateTime instant;
        const char* attendu;
    };
    const Cas cas[] = {
        {"RZ_Base_Gazettes_Personnels.mdb", QDateTime(QDate(2027, 3, 1), QTime(9, 5)),
         "RZ_Base_Gazettes_Personnels.mdb (01-03-2027 09 05)"},
        {"RZ_Base_Gazettes.mdb", QDateTime(QDate(2026, 12, 4), QTime(23, 59, 59)), "RZ_Base_Gazettes.mdb (04-12-2026 23 59)"},
        {"RZ_Base_Gazettes.mdb", QDateTime(QDate(2026, 1, 31), QTime(0, 0)), "RZ_Base_Gazettes.mdb (31-01-2026 00 00)"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(fGazettes::Nom_Sauvegarde(QString::fromUtf8(c.fichier), c.instant), QString::fromUtf8(c.attendu));
}

class Sauvegarde : public PrincipaleEssai {
protected:
    void SetUp() override {
        PrincipaleEssai::SetUp();
        Reglage("Session", "Dossier_Sauvegarde", m_sauvegardes.path());
    }
    QString Question() const {
        return QStringLiteral("Voulez-vous faire une sauvegarde des bases dans le dossier :\n\"") + m_sauvegardes.path() +
               QStringLiteral("\"");
    }
    QString Fin_Message(const QString& resume) const {
        return QStringLiteral("Sauvegarde(s) réalisée(s) dans le dossier : \n") + m_sauvegardes.path() +
               QStringLiteral("\n") + resume;
    }
    // The copies of one base in a folder: its name followed by " (".
    static QStringList Copies(const QString& dossier, const QString& fichier) {
        return QDir(dossier).entryList({fichier + QStringLiteral(" (*")}, QDir::Files);
    }
    // Copies that a backup made now could be named, with this content.
    static void Preparer_Copies(const QString& dossier, const QString& fichier, const QByteArray& contenu) {
        const QDateTime maintenant = QDateTime::currentDateTime();
        for (int minute = 0; minute < 2; ++minute) {
            QFile f(QDir(dossier).filePath(fGazettes::Nom_Sauvegarde(fichier, maintenant.addSecs(60 * minute))));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(contenu);
        }
    }
    static int Titres(const QString& chemin) {
        auto base = BasesTemp::ouvrir(chemin);
        auto rs = base->OpenRecordset(QStringLiteral("Gazettes"));
        const int n = int(rs->RecordCount());
        rs->Close();
        base->Close();
        return n;
    }
    QTemporaryDir m_sauvegardes;
};

TEST_F(Sauvegarde, DeuxBasesCopieesEtSessionRouverte) {
    BasesTemp bases(Echantillon(3));
    auto& f = Demarrer_Sur(bases);
    // No does nothing.
    script.Question(Question(), ui::vbNo);
    f.ui.mFichierSauvegarder->trigger();
    EXPECT_TRUE(QDir(m_sauvegardes.path()).isEmpty());

    script.Question(Question(), ui::vbYes).MessageContenant(QStringLiteral("Sauvegarde(s) réalisée(s)"));
    f.ui.mFichierSauvegarder->trigger();

    const QStringList reference = Copies(m_sauvegardes.path(), "RZ_Base_Gazettes.mdb");
    const QStringList personnelle = Copies(m_sauvegardes.path(), "RZ_Base_Gazettes_Personnels.mdb");
    ASSERT_EQ(reference.size(), 1);
    ASSERT_EQ(personnelle.size(), 1);
    EXPECT_EQ(script.Messages().last(),
              Fin_Message(QStringLiteral("- Base de référence : \"") + reference[0] +
                          QStringLiteral("\"\n- Base personnelle : \"") + personnelle[0] + QStringLiteral("\"")));
    EXPECT_TRUE(Tables.Base_Reference_Ouverte);
    EXPECT_TRUE(Tables.Base_Personnelle_Ouverte);
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 3);

    // The copies are whole bases.
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Titres(QDir(m_sauvegardes.path()).filePath(reference[0])), 3);
    EXPECT_EQ(Champ(QDir(m_sauvegardes.path()).filePath(personnelle[0]), "Utilisateur", "UTILISATEUR").toString(),
              QStringLiteral("Jean Martin"));
}

TEST_F(Sauvegarde, CopieExistanteRemplaceeOuGardee) {
    BasesTemp bases(Echantillon(2));
    Preparer_Copies(m_sauvegardes.path(), "RZ_Base_Gazettes.mdb", "ancienne copie");
    Preparer_Copies(m_sauvegardes.path(), "RZ_Base_Gazettes_Personnels.mdb", "ancienne copie");
    auto& f = Demarrer_Sur(bases);
    const QString suite = QStringLiteral("\" existe déjà dans le dossier :\n") + m_sauvegardes.path() +
                          QStringLiteral("\nAcceptez-vous de la remplacer ?");
    script.Question(Question(), ui::vbYes)
        .MessageContenant(QStringLiteral("La base : \"RZ_Base_Gazettes.mdb (") , ui::vbNo)
        .MessageContenant(QStringLiteral("La base : \"RZ_Base_Gazettes_Personnels.mdb ("), ui::vbYes)
        .MessageContenant(QStringLiteral("Sauvegarde(s) réalisée(s)"));
    f.ui.mFichierSauvegarder->trigger();
    ASSERT_EQ(script.Messages().size(), 4);
    EXPECT_TRUE(script.Messages()[1].endsWith(suite));
    EXPECT_TRUE(script.Messages()[2].endsWith(suite));

    // The reference base was skipped: the old copies stay as they were.
    for (const QString& copie : Copies(m_sauvegardes.path(), "RZ_Base_Gazettes.mdb")) {
        QFile c(QDir(m_sauvegardes.path()).filePath(copie));
        ASSERT_TRUE(c.open(QIODevice::ReadOnly));
        EXPECT_EQ(c.readAll(), QByteArray("ancienne copie"));
    }
    const QString copie = script.Messages()[2].section('"', 1, 1);
    EXPECT_EQ(script.Messages()[3], Fin_Message(QStringLiteral("- Base personnelle : \"") + copie + QStringLiteral("\"")));

    // Both skipped: nothing listed, the session reopened, its changes still counted for its closing stamp.
    Session.Base_Reference_Modifiee = true;
    script.Question(Question(), ui::vbYes)
        .MessageContenant(QStringLiteral("existe déjà"), ui::vbNo)
        .MessageContenant(QStringLiteral("existe déjà"), ui::vbNo)
        .Message(Fin_Message(QString()), ui::vbInformation, QStringLiteral("Sauvegarde des bases"), ui::vbOK);
    f.ui.mFichierSauvegarder->trigger();
    EXPECT_TRUE(Tables.Base_Personnelle_Ouverte);
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 2);
    EXPECT_TRUE(Session.Base_Reference_Modifiee);

    // The personal base's copy of this minute was replaced by the base.
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Champ(QDir(m_sauvegardes.path()).filePath(copie), "Utilisateur", "INITIALES").toString(),
              QStringLiteral("JM"));
    // Skipped but reopened all the same.
    EXPECT_EQ(Titres(bases.cheminReference()), 2);
}

TEST_F(Sauvegarde, DansLeDossierDesBasesLesBasesRestent) {
    BasesTemp bases(Echantillon(2));
    Reglage("Session", "Dossier_Sauvegarde", bases.dossier());
    Preparer_Copies(bases.dossier(), "RZ_Base_Gazettes.mdb", "a");
    Preparer_Copies(bases.dossier(), "RZ_Base_Gazettes_Personnels.mdb", "b");
    auto& f = Demarrer_Sur(bases);
    // Replacing is accepted each time: only the dated copies are concerned.
    script.MessageContenant(QStringLiteral("Voulez-vous faire une sauvegarde"), ui::vbYes)
        .MessageContenant(QStringLiteral("La base : \"RZ_Base_Gazettes.mdb ("), ui::vbYes)
        .MessageContenant(QStringLiteral("La base : \"RZ_Base_Gazettes_Personnels.mdb ("), ui::vbYes)
        .MessageContenant(QStringLiteral("Sauvegarde(s) réalisée(s)"));
    f.ui.mFichierSauvegarder->trigger();
    EXPECT_TRUE(Tables.Base_Personnelle_Ouverte);
    f.ui.mFichierFermer->trigger();
    EXPECT_EQ(Titres(bases.cheminReference()), 2);
    EXPECT_EQ(Champ(bases.cheminPersonnel(), "Utilisateur", "UTILISATEUR").toString(), QStringLiteral("Jean Martin"));
    const QString copie = script.Messages()[1].section('"', 1, 1);
    EXPECT_EQ(Titres(QDir(bases.dossier()).filePath(copie)), 2);
}

}  // namespace
