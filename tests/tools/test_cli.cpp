// The rz-basemaker command line, including the run at the 16-bit limit.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "outils_bases.h"
#include "session/structure.h"

namespace {

struct Resultat {
    int code;
    QString sortie, erreurs;
};

// The program beside the build's test programs (tests/ and tools/ are siblings).
QString Programme() {
    QString racine = qEnvironmentVariable("RZ_TEST_BINARY_DIR");
    if (racine.isEmpty()) racine = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(".."));
    const QString dossier = QDir::cleanPath(QDir(racine).filePath(QStringLiteral("tools")));
    const QString trouve = QStandardPaths::findExecutable(QStringLiteral("rz-basemaker"), {dossier});
    return trouve.isEmpty() ? QDir(dossier).filePath(QStringLiteral("rz-basemaker")) : trouve;
}

Resultat Lancer(const QStringList& arguments) {
    QProcess p;
    p.start(Programme(), arguments);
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
    void SetUp() override {
        if (!QFileInfo(Programme()).isExecutable()) GTEST_FAIL() << "programme absent : " << Programme().toStdString();
    }
    QTemporaryDir dir;
};

int Derniere_Cle(dao::Database& base, const QString& table, const QString& index, const QString& cle) {
    auto rs = base.OpenRecordset(table);
    rs->setIndex(index);
    rs->MoveLast();
    return rs->Fields(cle).Value().toInt();
}

}  // namespace

TEST_F(LigneDeCommande, WritesBothBasesWithTheOptionsGiven) {
    const Resultat r = Lancer({dir.path(), "--titres", "4", "--utilisateur", "Jean Martin", "--initiales", "JM",
                               "--administrateur", "Jean Martin", "--version-base", "0.9", "--version-maj", "1.1",
                               "--fichier-personnel", "RZ_Base_Gazettes_Personnels_JM.mdb", "--graine", "9"});
    ASSERT_EQ(r.code, 0) << r.erreurs.toStdString();
    const QString ref = QDir(dir.path()).absoluteFilePath(structure::FichierReference);
    const QString perso = QDir(dir.path()).absoluteFilePath("RZ_Base_Gazettes_Personnels_JM.mdb");
    EXPECT_TRUE(r.sortie.contains(ref)) << r.sortie.toStdString();
    EXPECT_TRUE(r.sortie.contains(perso)) << r.sortie.toStdString();
    EXPECT_TRUE(r.sortie.contains(QStringLiteral("4 titres"))) << r.sortie.toStdString();

    auto base = BasesTemp::ouvrir(ref);
    auto g = base->OpenRecordset(QStringLiteral("Générale"));
    g->MoveFirst();
    EXPECT_EQ(g->Fields("VERSION_BASE").Value().toInt(), 0);
    EXPECT_EQ(g->Fields("REVISION_BASE").Value().toInt(), 9);
    EXPECT_EQ(g->Fields("VERSION_MAJ").Value().toInt(), 1);
    EXPECT_EQ(g->Fields("REVISION_MAJ").Value().toInt(), 1);
    EXPECT_EQ(g->Fields("ADMINISTRATEUR").Value().toString(), QStringLiteral("Jean Martin"));
    EXPECT_EQ(base->OpenRecordset(QStringLiteral("Gazettes"))->RecordCount(), 4);
    g->Close();
    base->Close();
    auto bp = BasesTemp::ouvrir(perso);
    auto u = bp->OpenRecordset(QStringLiteral("Utilisateur"));
    u->MoveFirst();
    EXPECT_EQ(u->Fields("UTILISATEUR").Value().toString(), QStringLiteral("Jean Martin"));
    EXPECT_EQ(u->Fields("INITIALES").Value().toString(), QStringLiteral("JM"));
    u->Close();
    bp->Close();
}

TEST_F(LigneDeCommande, FailuresGiveAFrenchMessageAndAnErrorCode) {
    ASSERT_EQ(Lancer({dir.path()}).code, 0);
    const Resultat existant = Lancer({dir.path()});
    EXPECT_NE(existant.code, 0);
    EXPECT_TRUE(existant.erreurs.contains(QStringLiteral("existe déjà"))) << existant.erreurs.toStdString();

    const Resultat nombre = Lancer({QDir(dir.path()).filePath("autre"), "--titres", "beaucoup"});
    EXPECT_NE(nombre.code, 0);
    EXPECT_TRUE(nombre.erreurs.contains(QStringLiteral("Valeur incorrecte pour --titres"))) << nombre.erreurs.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath("autre")));

    const Resultat version = Lancer({QDir(dir.path()).filePath("autre"), "--version-base", "un"});
    EXPECT_NE(version.code, 0);
    EXPECT_TRUE(version.erreurs.contains(QStringLiteral("Version incorrecte"))) << version.erreurs.toStdString();

    const Resultat sansDossier = Lancer({});
    EXPECT_NE(sansDossier.code, 0);
    EXPECT_TRUE(sansDossier.erreurs.contains(QStringLiteral("dossier"))) << sansDossier.erreurs.toStdString();
}

// Fills issues and articles to the last 16-bit key.
TEST_F(LigneDeCommande, WritesBothBasesAtTheSixteenBitLimit) {
    const Resultat r = Lancer({dir.path(), "--limite-16-bits", "--utilisateur", "Simone Aubert"});
    ASSERT_EQ(r.code, 0) << r.erreurs.toStdString();
    EXPECT_TRUE(r.sortie.contains(QStringLiteral("32767 numéros, 32767 articles"))) << r.sortie.toStdString();
    auto ref = BasesTemp::ouvrir(QDir(dir.path()).filePath(structure::FichierReference));
    EXPECT_EQ(ref->OpenRecordset(QStringLiteral("Numéros"))->RecordCount(), 32767);
    EXPECT_EQ(ref->OpenRecordset(QStringLiteral("Articles"))->RecordCount(), 32767);
    EXPECT_EQ(Derniere_Cle(*ref, QStringLiteral("Numéros"), QStringLiteral("IDX_NUMERO_NO"), QStringLiteral("NO_NUMERO")), 32767);
    EXPECT_EQ(Derniere_Cle(*ref, QStringLiteral("Articles"), QStringLiteral("IDX_NO_ARTICLE"), QStringLiteral("NO_ARTICLE")), 32767);
    // The last issue of the last title, reached through the title index.
    auto n = ref->OpenRecordset(QStringLiteral("Numéros"));
    n->setIndex(QStringLiteral("IDX_NUMERO_GAZETTE"));
    n->MoveLast();
    const int derniereGazette = n->Fields("NO_GAZETTE").Value().toInt();
    EXPECT_EQ(derniereGazette,
              Derniere_Cle(*ref, QStringLiteral("Gazettes"), QStringLiteral("IDX_GAZETTE_NO"), QStringLiteral("NO_GAZETTE")));
    n->Close();
    ref->Close();
    auto perso = BasesTemp::ouvrir(QDir(dir.path()).filePath(structure::FichierPersonnel));
    EXPECT_GT(perso->OpenRecordset(QStringLiteral("Articles"))->RecordCount(), 0);
    perso->Close();
}
