// Exported text files: code page, quoting, and no half-written file.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "catalogue/fichier_export.h"
#include "core/erreur.h"
#include "support/fichiers_essai.h"

using namespace mGazettes;

namespace {

QStringList Fichiers(const QString& dossier) { return QDir(dossier).entryList(QDir::Files | QDir::Hidden); }

// An export of more lines than the write buffer holds, finished or left midway.
void Exporter_Long(const QString& chemin, bool terminer) {
    Fichier_Export f(chemin);
    for (int i = 0; i < 20000; ++i) f.Ligne({QString::number(i), "une ligne assez longue pour passer le tampon"});
    if (terminer) f.Terminer();
}

// An export abandoned midway leaves the old file whole; a finished one replaces a longer one (no folder: the windows').
TEST(FichierExport, InacheveNeLaisseRienTermineRemplace) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Liste_Erreur_Numéros_RZ_AB 04-12-2026.csv"));
    Ecrire_Fichier(chemin, "un ancien contenu plus long que le nouveau\r\n");
    Exporter_Long(chemin, false);
    EXPECT_EQ(Contenu(chemin), QByteArray("un ancien contenu plus long que le nouveau\r\n"));
    EXPECT_EQ(Fichiers(dossier.path()).size(), 1);
    Fichier_Export f(chemin);
    f.Ligne({"A"});
    f.Terminer();
    EXPECT_EQ(Contenu(chemin), QByteArray("A\r\n"));
    EXPECT_EQ(Fichiers(dossier.path()).size(), 1);
}

// What a killed export of chemin leaves: its work file, named as only an export names one, holding the lines so far.
QString Reste_Export_Tue(const QString& chemin) {
    const QString dossier = QFileInfo(chemin).absolutePath();
    const QStringList avant = Fichiers(dossier);
    QString nom;
    auto f = std::make_unique<Fichier_Export>(chemin);
    f->Ligne({"No", "Titre"});
    for (const QString& n : Fichiers(dossier)) if (!avant.contains(n)) nom = n;
    f.reset();
    EXPECT_TRUE(nom.startsWith(u'.' + QFileInfo(chemin).fileName())) << nom.toStdString();
    Ecrire_Fichier(dossier + '/' + nom, "No;Titre\r\n");
    return nom;
}

// Windows-1252 codes (a letter as base and accent too, others "?"); values that would shift the columns or break the
// line quoted. A killed export's work file goes, the user's files beside it stay; a failed write names its cause.
TEST(FichierExport, CodePageGuillemetsRestesEnlevesCauseDeLEchec) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("liste.csv"));
    const std::pair<const char*, QByteArray> fichiers[] = {
        {"liste.csv.QwErTy", "No;Titre\r\n1;La Gazette"}, {"liste.csv.aBcDeF", ""}, {"liste.csv.Ancien", "un autre contenu"},
        {"liste.csv.bak", ""}, {".liste.csv.sauvegarde", ""}, {"autre.csv.XyZabc", ""}};
    for (const auto& [nom, octets] : fichiers) Ecrire_Fichier(dossier.filePath(nom), octets);
    const QString resteAutre = Reste_Export_Tue(dossier.filePath(QStringLiteral("autre.csv")));
    const QString reste = Reste_Export_Tue(chemin);
    Fichier_Export f(chemin);
    EXPECT_FALSE(QFile::exists(dossier.filePath(reste)));
    f.Ligne({"No", "Titre"});
    f.Ligne({"Écho € œuvre Œ", "Ж", QString::fromUcs4(U"\U0001F600", 1), QString::fromUtf8("Luginbu\u0308hl E\u0301cole q\u0308")});
    f.Ligne({"a;b", "dit \"oui\"", "x\rz", "x\ny"});
    f.Terminer();
    const QByteArray exporte("No;Titre\r\n\xC9" "cho \x80 \x9C" "uvre \x8C;?;?;Luginb\xFChl \xC9" "cole q?\r\n"
                             "\"a;b\";\"dit \"\"oui\"\"\";\"x\rz\";\"x\ny\"\r\n");
    EXPECT_EQ(Contenu(chemin), exporte);
    const QStringList dossierAvant = Fichiers(dossier.path());
    QStringList restants = dossierAvant;
    EXPECT_TRUE(restants.removeOne(resteAutre));
    EXPECT_EQ(restants, QStringList({".liste.csv.sauvegarde", "autre.csv.XyZabc", "liste.csv", "liste.csv.aBcDeF", "liste.csv.Ancien",
                                     "liste.csv.bak", "liste.csv.QwErTy"}));
    for (const auto& [nom, octets] : fichiers) EXPECT_EQ(Contenu(dossier.filePath(nom)), octets) << nom;

    // A file size limit stands for a full disk: the write fails midway, the folder stays as it was.
    rlimit avant{};
    getrlimit(RLIMIT_FSIZE, &avant);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{100000, avant.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limite);
    QString description;
    try { Exporter_Long(chemin, true); } catch (const rz::Erreur& e) { description = e.Description(); }
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signal);
    EXPECT_TRUE(description.endsWith(QString::fromLocal8Bit(std::strerror(EFBIG)))) << description.toStdString();
    EXPECT_EQ(Contenu(chemin), exporte);
    EXPECT_EQ(Fichiers(dossier.path()), dossierAvant);
}

}  // namespace
