/*
 * Gives native-separator paths and file checks on top of Qt and std::filesystem. Names cross into
 * std::filesystem through Nom_Systeme (QFile::encodeName) and come back through QFile::decodeName
 * and Natif. Chemin_Resolu walks an absolute path part by part, putting each link's target in
 * front of the parts still unread, and Cible_Liens and Meme_Place rest on it. The error_code
 * overloads turn filesystem failures into false or an empty string rather than exceptions.
 */
#include "services/chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <deque>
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

// An empty dossier still gets the separator: "" and "a" give "/a" on POSIX.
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
    // A name holding a null character is reported absent without reaching QFileInfo.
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
    // Qt's own buffer must reach the system first, or the sync would miss the bytes Qt still
    // holds.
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
    // With the capabilities the program runs with: for root, access() counts every capability it is
    // permitted, not the effective ones, and would say yes where the write is refused.
    return ::faccessat(AT_FDCWD, QFile::encodeName(chemin).constData(), W_OK, AT_EACCESS) == 0;
#endif
}

bool Lier(const QString& source, const QString& cible) {
    std::error_code erreur;
    std::filesystem::create_hard_link(Nom_Systeme(source), Nom_Systeme(cible), erreur);
    return !erreur;
}

QString Chemin_Resolu(const QString& chemin) {
    namespace fs = std::filesystem;
    std::error_code erreur;
    const fs::path absolu = fs::absolute(Nom_Systeme(chemin), erreur);
    if (erreur)
        return {};
    fs::path fait = absolu.root_path();
    const fs::path relatif = absolu.relative_path();
    // The parts still to read; a link's target parts are pushed to the front so they come before
    // what followed the link.
    std::deque<fs::path> reste(relatif.begin(), relatif.end());
    // As many links as the system follows in one path before it gives up (ELOOP).
    for (int liens = 0; !reste.empty();) {
        const fs::path partie = reste.front();
        reste.pop_front();
        if (partie.empty() || partie == ".")
            continue;
        if (partie == "..") {
            // Climbs from what is resolved so far, so a ".." after a link leaves the link's real
            // folder; at the root it stays at the root.
            fait = fait.parent_path();
            continue;
        }
        const fs::path suivant = fait / partie;
        // A missing part is no link (its status is not found), so a last part not there yet keeps
        // its name as written.
        if (!fs::is_symlink(fs::symlink_status(suivant, erreur))) {
            fait = suivant;
            continue;
        }
        const fs::path cible = fs::read_symlink(suivant, erreur);
        // The count runs over the whole walk: the 41st link read, as in a loop, gives an empty
        // result.
        if (erreur || ++liens > 40)
            return {};
        if (cible.is_absolute())
            fait = cible.root_path();
        const fs::path suite = cible.relative_path();
        // E.g. /a/l/x with l pointing to ../b: the parts .., b, x are read from /a, giving /b/x.
        reste.insert(reste.begin(), suite.begin(), suite.end());
    }
    return Natif(QFile::decodeName(QByteArray::fromStdString(fait.string())));
}

QString Cible_Liens(const QString& chemin) {
    // A path whose last part is no link is given back as it stands, even with links in its
    // folders.
    if (!QFileInfo(chemin).isSymLink())
        return chemin;
    const QString cible = Chemin_Resolu(chemin);
    return cible.isEmpty() ? chemin : cible;
}

bool Meme_Fichier(const QString& a, const QString& b) {
    std::error_code erreur;
    const bool meme = std::filesystem::equivalent(Nom_Systeme(a), Nom_Systeme(b), erreur);
    return meme && !erreur;
}

namespace {
// The folder a path leads to and the name it has there; the path as given when it cannot be followed.
std::filesystem::path Place(const QString& chemin) {
    const QString resolu = Chemin_Resolu(chemin);
    std::error_code erreur;
    const std::filesystem::path absolu = std::filesystem::absolute(Nom_Systeme(chemin), erreur);
    // When the chain never ends, the path is only made absolute and cleaned of "." and ".." by
    // text.
    return resolu.isEmpty() ? absolu.lexically_normal() : Nom_Systeme(resolu);
}
}  // namespace

bool Meme_Place(const QString& a, const QString& b) {
    if (Meme_Fichier(a, b))
        return true;
    const std::filesystem::path pa = Place(a);
    const std::filesystem::path pb = Place(b);
    // Different last names can never be one place; an empty place means the path could not be made
    // absolute.
    if (pa.empty() || pb.empty() || pa.filename() != pb.filename())
        return false;
    if (pa == pb)
        return true;
    std::error_code erreur;
    const bool meme = std::filesystem::equivalent(pa.parent_path(), pb.parent_path(), erreur);
    return meme && !erreur;
}

}  // namespace rz::chemins
