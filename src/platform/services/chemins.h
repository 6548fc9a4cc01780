#pragma once
// Paths and files as the platform writes them: the one place that knows the
// separator. Paths given and returned use the platform's native separator.
#include <QString>

class QFileDevice;

namespace rz::chemins {

// The platform's path separator ("/" here, "\" on Windows).
QString Separateur();

// dossier, the separator, fichier; no doubled separator when dossier already ends with one.
QString Joindre(const QString& dossier, const QString& fichier);

// A path written with the platform's separator.
QString Natif(const QString& chemin);

// The process's current folder.
QString DossierCourant();

// The user's documents folder.
QString DossierDocuments();

// True for an existing file (a folder is not a file); an empty or unusable name is no file.
bool FichierExiste(const QString& chemin);

// True for an existing folder.
bool DossierExiste(const QString& chemin);

// True when this program may write into the existing file, with the rights it runs with.
bool Ecriture_Permise(const QString& chemin);

// Renames source to cible in one step, replacing a cible already there: at every
// moment cible is either the old file or the new one. False on failure.
bool Remplacer(const QString& source, const QString& cible);

// Flushes an open file's content to the disk. False on failure.
bool Synchroniser(QFileDevice& fichier);

// cible (which must not exist) becomes a second name of source's file, without opening it: a
// file held under POSIX locks keeps them. False where the file system has no second names.
bool Lier(const QString& source, const QString& cible);

// The absolute path the system reaches by this one, read part by part as the system reads it:
// a symbolic link is followed where it stands (its relative target taken from its own folder)
// before a ".." that comes after it; a last part not there yet keeps its name. Empty when a
// chain of links never ends.
QString Chemin_Resolu(const QString& chemin);

// The file a chain of symbolic links leads to; the path itself when it is no link or the chain
// never ends.
QString Cible_Liens(const QString& chemin);

// True when both names lead to one file (a second name of it): neither is a copy of the other.
bool Meme_Fichier(const QString& a, const QString& b);

// True when both names lead to one place: one file, or, for a name not on disk (or a chain of
// links that never ends), the same name in one folder, the folder known by what it is (a folder
// reached by two mounts is one folder).
bool Meme_Place(const QString& a, const QString& b);

}  // namespace rz::chemins
