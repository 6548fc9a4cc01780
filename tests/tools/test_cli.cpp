// The rz-basemaker command line, including the run at the 16-bit limit.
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
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        return {-1, {}, QStringLiteral("rz-basemaker ne s'est pas terminé")};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

class LigneDeCommande : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QFileInfo(Programme("rz-basemaker")).isExecutable()); }
    QString Chemin(const QString& nom) const { return QDir(dir.path()).absoluteFilePath(nom); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(LigneDeCommande, EcritLesDeuxBasesAvecLesOptionsDonnees) {
    const QString perso = Chemin("RZ_Base_Gazettes_Personnels_JM.mdb");
    const Resultat r = Lancer({dir.path(), "--titres", "4", "--utilisateur", "Jean Martin", "--initiales", "JM",
                               "--administrateur", "Jean Martin", "--version-base", "0.9", "--version-maj", "1.1",
                               "--fichier-personnel", QFileInfo(perso).fileName(), "--tirage", "9"});
    ASSERT_EQ(r.code, 0) << r.erreurs.toStdString();
    for (const QString& attendu : {Chemin(structure::FichierReference), perso, QStringLiteral("4 titres")})
        EXPECT_TRUE(r.sortie.contains(attendu)) << r.sortie.toStdString();
    auto ref = BasesTemp::ouvrir(Chemin(structure::FichierReference));
    auto g = ref->OpenRecordset(QStringLiteral("Générale"));
    g->MoveFirst();
    EXPECT_EQ(QStringList({g->Fields("VERSION_BASE").Value().toString(), g->Fields("REVISION_BASE").Value().toString(),
                           g->Fields("VERSION_MAJ").Value().toString(), g->Fields("REVISION_MAJ").Value().toString(),
                           g->Fields("ADMINISTRATEUR").Value().toString()}),
              (QStringList{"0", "9", "1", "1", "Jean Martin"}));
    EXPECT_EQ(ref->OpenRecordset(QStringLiteral("Gazettes"))->RecordCount(), 4);
    auto bp = BasesTemp::ouvrir(perso);
    auto u = bp->OpenRecordset(QStringLiteral("Utilisateur"));
    u->MoveFirst();
    EXPECT_EQ(u->Fields("UTILISATEUR").Value().toString(), QStringLiteral("Jean Martin"));
    EXPECT_EQ(u->Fields("INITIALES").Value().toString(), QStringLiteral("JM"));
    g.reset();
    u.reset();
    ref->Close();
    bp->Close();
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

// Issues and articles up to the last 16-bit key.
TEST_F(LigneDeCommande, EcritLesDeuxBasesALaLimiteDe16Bits) {
    const Resultat r = Lancer({dir.path(), "--limite-16-bits", "--utilisateur", "Simone Aubert"});
    ASSERT_EQ(r.code, 0) << r.erreurs.toStdString();
    EXPECT_TRUE(r.sortie.contains(QStringLiteral("32767 numéros, 32767 articles"))) << r.sortie.toStdString();
    auto ref = BasesTemp::ouvrir(Chemin(structure::FichierReference));
    const QVariantList numeros = Colonne(*ref, QStringLiteral("Numéros"), QStringLiteral("IDX_NUMERO_NO"), QStringLiteral("NO_NUMERO"));
    const QVariantList articles = Colonne(*ref, QStringLiteral("Articles"), QStringLiteral("IDX_NO_ARTICLE"), QStringLiteral("NO_ARTICLE"));
    EXPECT_EQ(numeros.size(), 32767);
    EXPECT_EQ(numeros.constLast().toInt(), 32767);
    EXPECT_EQ(articles.size(), 32767);
    EXPECT_EQ(articles.constLast().toInt(), 32767);
    // The last issue belongs to the last title.
    EXPECT_EQ(Colonne(*ref, QStringLiteral("Numéros"), QStringLiteral("IDX_NUMERO_GAZETTE"), QStringLiteral("NO_GAZETTE")).constLast(),
              Colonne(*ref, QStringLiteral("Gazettes"), QStringLiteral("IDX_GAZETTE_NO"), QStringLiteral("NO_GAZETTE")).constLast());
    ref->Close();
    auto perso = BasesTemp::ouvrir(Chemin(structure::FichierPersonnel));
    EXPECT_GT(perso->OpenRecordset(QStringLiteral("Articles"))->RecordCount(), 0);
    perso->Close();
}
