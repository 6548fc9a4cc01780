// The rz-basemaker command line (the options reach both bases), including the run at the 16-bit limit.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>

#include "outils_bases.h"
#include "session/structure.h"

namespace {

struct Resultat {
    int code;
    QString sortie, erreurs;
};

Resultat Lancer(const QStringList& arguments) {
    QProcess p;
    p.start(Programme(QStringLiteral("rz-basemaker")), arguments);
    const bool fini = p.waitForFinished(300000);  // else killed with p
    return {fini && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

class LigneDeCommande : public testing::Test {
protected:
    QString Chemin(const QString& nom) const { return QDir(dir.path()).absoluteFilePath(nom); }
    QTemporaryDir dir;
};

TEST_F(LigneDeCommande, EcritLesDeuxBasesAvecLesOptionsDonnees) {
    const QString perso = Chemin("RZ_Base_Gazettes_Personnels_JM.mdb");
    const Resultat r = Lancer({dir.path(), "--titres", "4", "--utilisateur", "Jean Martin", "--initiales", "JM",
                               "--administrateur", "Jean Martin", "--version-base", "0.9", "--version-maj", "1.1",
                               "--fichier-personnel", QFileInfo(perso).fileName(), "--tirage", "9"});
    ASSERT_EQ(r.code, 0) << r.erreurs.toStdString();
    for (const QString& attendu : {Chemin(structure::FichierReference), perso, QStringLiteral("4 titres")})
        EXPECT_TRUE(r.sortie.contains(attendu)) << r.sortie.toStdString();
    BasesOuvertes b(Chemin(structure::FichierReference), perso);
    const QString jour = QDate::currentDate().toString(Qt::ISODate);  // the day of making
    EXPECT_EQ(Premiere_Ligne(*b.reference, "Générale",
                             {"VERSION_BASE", "REVISION_BASE", "VERSION_MAJ", "REVISION_MAJ", "ADMINISTRATEUR", "DATE_MAJ_BASE"}),
              (QStringList{"0", "9", "1", "1", "Jean Martin", jour}));
    EXPECT_EQ(Premiere_Ligne(*b.personnelle, "Utilisateur", {"VERSION_BASE", "REVISION_BASE", "UTILISATEUR", "INITIALES"}),
              (QStringList{"0", "9", "Jean Martin", "JM"}));
    EXPECT_EQ(b.reference->OpenRecordset(QStringLiteral("Gazettes"))->RecordCount(), 4);
}

TEST_F(LigneDeCommande, EchecsAvecMessageEnFrancaisEtCodeDErreur) {
    ASSERT_EQ(Lancer({dir.path()}).code, 0);
    const QString autre = Chemin("autre");
    const struct { QStringList arguments; const char* message; } cas[] = {
        {{dir.path()}, "existe déjà"},
        {{autre, "--titres", "beaucoup"}, "Valeur incorrecte pour --titres"},
        {{autre, "--version-base", "un"}, "Version incorrecte"},
        {{}, "dossier"},
    };
    for (const auto& c : cas) {
        const Resultat r = Lancer(c.arguments);
        EXPECT_NE(r.code, 0) << c.message;
        EXPECT_TRUE(r.erreurs.contains(QString::fromUtf8(c.message))) << r.erreurs.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(autre));
}

// Issues and articles up to the last 16-bit key, the last issue in the last title.
TEST_F(LigneDeCommande, EcritLesDeuxBasesALaLimiteDe16Bits) {
    const Resultat r = Lancer({dir.path(), "--limite-16-bits", "--utilisateur", "Simone Aubert"});
    ASSERT_EQ(r.code, 0) << r.erreurs.toStdString();
    EXPECT_TRUE(r.sortie.contains(QStringLiteral("32767 numéros, 32767 articles"))) << r.sortie.toStdString();
    BasesOuvertes b(Chemin(structure::FichierReference), Chemin(structure::FichierPersonnel));
    for (const auto& [table, index, cle] : {std::tuple{"Numéros", "IDX_NUMERO_NO", "NO_NUMERO"},
                                            std::tuple{"Articles", "IDX_NO_ARTICLE", "NO_ARTICLE"}}) {
        const QVariantList cles = Colonne(*b.reference, table, index, cle);
        EXPECT_EQ(cles.size(), 32767) << table;
        EXPECT_EQ(cles.constLast().toInt(), 32767) << table;
    }
    EXPECT_EQ(Colonne(*b.reference, "Numéros", "IDX_NUMERO_GAZETTE", "NO_GAZETTE").constLast(),
              Colonne(*b.reference, "Gazettes", "IDX_GAZETTE_NO", "NO_GAZETTE").constLast());
    EXPECT_GT(b.personnelle->OpenRecordset(QStringLiteral("Articles"))->RecordCount(), 0);
}

}  // namespace
