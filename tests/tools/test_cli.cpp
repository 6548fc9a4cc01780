// The rz-basemaker command line: the options reach both bases, refusals, the run at the 16-bit limit.
#include <gtest/gtest.h>

#include <QProcess>

#include "core/erreur.h"
#include "outils_bases.h"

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

// Into a folder still to be made; the sizes follow the options, title 1 gets exactly its own count.
TEST_F(LigneDeCommande, EcritLesDeuxBasesAvecLesOptionsDonnees) {
    const QString dossier = Chemin("bases de test"), perso = dossier + "/RZ_Base_Gazettes_Personnels_Hélène.mdb";
    const Resultat r = Lancer({dossier, "--titres", "25", "--numeros-par-titre", "6", "--articles-par-numero", "3",
                               "--numeros-titre-un", "30", "--utilisateur", "Jean Martin", "--initiales", "JM",
                               "--administrateur", "Jean Martin", "--version-base", "0.9", "--version-maj", "1.1",
                               "--fichier-personnel", QFileInfo(perso).fileName(), "--tirage", "9"});
    ASSERT_EQ(r.code, 0) << r.erreurs.toStdString();
    const QString reference = dossier + "/" + structure::FichierReference;
    for (const QString& attendu : {reference, perso, QStringLiteral("25 titres, 174 numéros, 522 articles")})
        EXPECT_TRUE(r.sortie.contains(attendu)) << r.sortie.toStdString();
    EXPECT_THROW(dao::DBEngine::instance().Workspaces(0).OpenDatabase(perso, true, false, ";pwd=wq5828"), rz::Erreur);
    BasesOuvertes b(reference, perso);
    QStringList generale, utilisateur;
    for (const char* c : {"VERSION_BASE", "REVISION_BASE", "VERSION_MAJ", "REVISION_MAJ", "ADMINISTRATEUR", "DATE_MAJ_BASE"})
        generale << Colonne(*b.reference, "Générale", {}, c);
    EXPECT_EQ(generale, (QStringList{"0", "9", "1", "1", "Jean Martin", QDate::currentDate().toString(Qt::ISODate)}));
    for (const char* c : {"VERSION_BASE", "REVISION_BASE", "UTILISATEUR", "INITIALES"})
        utilisateur << Colonne(*b.personnelle, "Utilisateur", {}, c);
    EXPECT_EQ(utilisateur, (QStringList{"0", "9", "Jean Martin", "JM"}));
    const QStringList titres = Colonne(*b.reference, "Numéros", {}, "NO_GAZETTE");
    EXPECT_EQ(titres.size(), 30 + 24 * 6);
    EXPECT_EQ(titres.count("1"), 30);
    EXPECT_EQ(Lignes(*b.reference, "Articles"), 174 * 3);
    for (const char* t : {"Articles", "Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"})
        EXPECT_GT(Lignes(*b.personnelle, t), 0) << t;
}

// Nothing is written, and bases already there stay as they were.
TEST_F(LigneDeCommande, EchecsAvecMessageEnFrancaisEtCodeDErreur) {
    ASSERT_EQ(Lancer({dir.path()}).code, 0);
    const QByteArray avant = Octets(Chemin(structure::FichierReference));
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
    EXPECT_EQ(Octets(Chemin(structure::FichierReference)), avant);
}

// Issues and articles up to the last 16-bit key, the last issue in the last title.
TEST_F(LigneDeCommande, EcritLesDeuxBasesALaLimiteDe16Bits) {
    const Resultat r = Lancer({dir.path(), "--limite-16-bits", "--utilisateur", "Simone Aubert"});
    ASSERT_EQ(r.code, 0) << r.erreurs.toStdString();
    EXPECT_TRUE(r.sortie.contains(QStringLiteral("32767 numéros, 32767 articles"))) << r.sortie.toStdString();
    BasesOuvertes b(Chemin(structure::FichierReference), Chemin(structure::FichierPersonnel));
    for (const auto& [table, index, cle] : {std::tuple{"Numéros", "IDX_NUMERO_NO", "NO_NUMERO"},
                                            std::tuple{"Articles", "IDX_NO_ARTICLE", "NO_ARTICLE"}}) {
        const QStringList cles = Colonne(*b.reference, table, index, cle);
        EXPECT_EQ(cles.size(), 32767) << table;
        EXPECT_EQ(cles.constLast(), "32767") << table;
    }
    EXPECT_EQ(Colonne(*b.reference, "Numéros", "IDX_NUMERO_GAZETTE", "NO_GAZETTE").constLast(),
              Colonne(*b.reference, "Gazettes", "IDX_GAZETTE_NO", "NO_GAZETTE").constLast());
}

}  // namespace
