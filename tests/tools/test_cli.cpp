// The rz-basemaker command line: the options reach both bases, at the 16-bit limit; refusals.

#include <QProcess>

#include "core/erreur.h"
#include "outils_bases.h"

namespace {

// Exit code (-1 when it did not end normally) and standard error; standard output in `sortie`.
std::pair<int, QString> Lancer(const QStringList& arguments, QString* sortie = nullptr) {
    QProcess p;
    p.start(Programme(QStringLiteral("rz-basemaker")), arguments);
    // Waits at most 300000 ms, that is 5 minutes.
    const bool fini = p.waitForFinished(300000);  // else killed with p
    if (sortie) *sortie = QString::fromUtf8(p.readAllStandardOutput());
    // A crash or a timeout gives -1, so the exit code is only trusted after a normal end.
    return {fini && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

// Into a folder still to be made; issues and articles up to the last 16-bit key, title 1
// with exactly its own count, the last issue in the last title.
TEST(LigneDeCommande, EcritLesDeuxBasesAvecLesOptionsDonnees) {
    QTemporaryDir dir;
    // The folder name holds a space and the personal file name an accented letter, so both must
    // pass to the tool unchanged.
    const QString dossier = dir.filePath("bases de test"), perso = dossier + "/RZ_Base_Gazettes_Personnels_Hélène.mdb";
    QString sortie;
    const auto [code, erreurs] = Lancer({dossier, "--limite-16-bits", "--titres", "25", "--numeros-titre-un", "30",
                                         "--utilisateur", "Jean Martin", "--initiales", "JM", "--administrateur", "Paul Durand",
                                         "--version-base", "0.9", "--version-maj", "1.1", "--tirage", "9",
                                         "--fichier-personnel", QFileInfo(perso).fileName()}, &sortie);
    ASSERT_EQ(code, 0) << erreurs.toStdString();
    const QString reference = dossier + "/" + structure::FichierReference;
    // With --limite-16-bits, issues and articles fill keys up to 32767, which the summary line
    // must report.
    for (const QString& attendu : {reference, perso, QStringLiteral("25 titres, 32767 numéros, 32767 articles")})
        EXPECT_TRUE(sortie.contains(attendu)) << sortie.toStdString();
    // Opening the personal base with this connect string must raise rz::Erreur.
    EXPECT_THROW(dao::DBEngine::instance().Workspaces(0).OpenDatabase(perso, true, false, ";pwd=wq5828"), rz::Erreur);
    BasesOuvertes b(reference, perso);
    QStringList lus;
    for (const char* c : {"VERSION_BASE", "REVISION_BASE", "VERSION_MAJ", "REVISION_MAJ", "ADMINISTRATEUR", "DATE_MAJ_BASE"})
        lus << Colonne(*b.reference, "Générale", {}, c);
    for (const char* c : {"VERSION_BASE", "REVISION_BASE", "UTILISATEUR", "INITIALES"}) lus << Colonne(*b.personnelle, "Utilisateur", {}, c);
    // Each version is read back split into version and revision fields: "0.9" gives "0", "9", and
    // "1.1" gives "1", "1".
    EXPECT_EQ(lus, (QStringList{"0", "9", "1", "1", "Paul Durand", QDate::currentDate().toString(Qt::ISODate), "0", "9", "Jean Martin", "JM"}));
    for (const auto& [table, index, cle] : {std::tuple{"Numéros", "IDX_NUMERO_NO", "NO_NUMERO"},
                                            std::tuple{"Articles", "IDX_NO_ARTICLE", "NO_ARTICLE"}}) {
        const QStringList cles = Colonne(*b.reference, table, index, cle);
        // Read in key-index order: 32767 rows whose last key is 32767.
        EXPECT_EQ(cles.size(), 32767) << table;
        EXPECT_EQ(cles.constLast(), "32767") << table;
    }
    const QStringList titres = Colonne(*b.reference, "Numéros", "IDX_NUMERO_NO", "NO_GAZETTE");
    // --numeros-titre-un 30 gives title 1 exactly 30 issues, and the highest issue key belongs to
    // title 25, the last one.
    EXPECT_EQ(titres.count("1"), 30);
    EXPECT_EQ(titres.constLast(), "25");
    for (const char* t : {"Articles", "Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"})
        EXPECT_GT(Lignes(*b.personnelle, t), 0) << t;
}

// Nothing is written (not even the folder), and bases already there stay as they were.
TEST(LigneDeCommande, EchecsAvecMessageEnFrancaisEtCodeDErreur) {
    QTemporaryDir dir;
    // A first run puts a pair of bases in the folder; the reference file's bytes are kept to show
    // that the failing runs below leave it as it was.
    ASSERT_EQ(Lancer({dir.path()}).first, 0);
    const QByteArray avant = Octets(dir.filePath(structure::FichierReference));
    // Each case must exit with a nonzero code and put its French message on standard error; the
    // user name is one character over its field's size.
    const struct { QStringList arguments; const char* message; } cas[] = {
        {{dir.path()}, "existe déjà"},
        {{dir.filePath("autre"), "--titres", "beaucoup"}, "Valeur incorrecte pour --titres"},
        {{dir.filePath("autre"), "--version-base", "un"}, "Version incorrecte"},
        {{dir.filePath("autre"), "--utilisateur", QString(structure::Taille("UTILISATEUR") + 1, 'x')}, "dépasse"},
        {{dir.filePath("autre"), "--fichier-personnel", structure::FichierReference}, "base personnelle incorrect"},
        {{}, "dossier"},
    };
    for (const auto& c : cas) {
        const auto [code, erreurs] = Lancer(c.arguments);
        EXPECT_NE(code, 0) << c.message;
        EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.message))) << erreurs.toStdString();
    }
    // Several failing cases name "autre" as their folder, so none of them may create it.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("autre")));
    EXPECT_EQ(Octets(dir.filePath(structure::FichierReference)), avant);
}

}  // namespace
