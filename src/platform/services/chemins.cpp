#include "services/chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace rz::chemins {

QString Separateur() { return QString(QDir::separator()); }

QString Joindre(const QString& dossier, const QString& fichier) {
    const QString sep = Separateur();
    if (dossier.endsWith(sep))
        return dossier + fichier;
    return dossier + sep + fichier;
}

QString Natif(const QString& chemin) { return QDir::toNativeSeparators(chemin); }

QString DossierCourant() { return Natif(QDir::currentPath()); }

QString DossierDocuments() {
    return Natif(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

bool FichierExiste(const QString& chemin) {
    if (chemin.isEmpty() || chemin.contains(QChar(0)))
        return false;
    const QFileInfo info(chemin);
    return info.exists() && info.isFile();
}

bool DossierExiste(const QString& chemin) {
    if (chemin.isEmpty() || chemin.contains(QChar(0)))
        return false;
    const QFileInfo info(chemin);
    return info.exists() && info.isDir();
}

namespace {
std::filesystem::path Nom_Systeme(const QString& chemin) {
    return std::filesystem::path(QFile::encodeName(chemin).toStdString());
}
}  // namespace

bool Remplacer(const QString& source, const QString& cible) {
    std::error_code erreur;
    std::filesystem::rename(Nom_Systeme(source), Nom_Systeme(cible), erreur);
    return !erreur;
}

bool Synchroniser(QFileDevice& fichier) {
    if (!fichier.flush()) return false;
#ifdef Q_OS_WIN
    return _commit(fichier.handle()) == 0;
#else
    return ::fsync(fichier.handle()) == 0;
#endif
}

bool Ecriture_Permise(const QString& chemin) {
#ifdef Q_OS_WIN
    return QFileInfo(chemin).isWritable();
#else
    // The effective rights: access() would judge by the real user's, for whom root writes anything.
    return ::faccessat(AT_FDCWD, QFile::encodeName(chemin).constData(), W_OK, AT_EACCESS) == 0;
#endif
}

bool Lier(const QString& source, const QString& cible) {
    std::error_code erreur;
    std::filesystem::create_hard_link(Nom_Systeme(source), Nom_Systeme(cible), erreur);
    return !erreur;
}

QString Cible_Liens(const QString& chemin) {
    QFileInfo info(chemin);
    for (int n = 0; n < 40 && info.isSymLink(); ++n) info.setFile(info.symLinkTarget());
    return info.isSymLink() ? chemin : info.filePath();
}

bool Meme_Fichier(const QString& a, const QString& b) {
    std::error_code erreur;
    const bool meme = std::filesystem::equivalent(Nom_Systeme(a), Nom_Systeme(b), erreur);
    return meme && !erreur;
}

}  // namespace rz::chemins
