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

// Renames source to cible in one step, replacing a cible already there: at every
// moment cible is either the old file or the new one. False on failure.
bool Remplacer(const QString& source, const QString& cible);

// Flushes an open file's content to the disk. False on failure.
bool Synchroniser(QFileDevice& fichier);

// cible (which must not exist) receives source's content: a second name of the same
// file where the file system allows one (instant, whatever the size), else a copy.
// A later Remplacer of source leaves cible on the old content. False on failure.
bool Lier_Ou_Copier(const QString& source, const QString& cible);

}  // namespace rz::chemins
