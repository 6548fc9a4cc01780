#pragma once
// The program's web site: checking the program's and the reference data's
// versions against the site's version file, and downloading files from it.
#include <QString>
#include <QVariant>

#include "services/telechargement.h"

namespace mGazettes {

// Root address of the program's web site, without a trailing "/".
QString Site_Programme();

// The user's private temporary folder, with its trailing separator; "" when it cannot be made.
QString Dossier_Temporaire();

// Downloads adresse into the file fichier. False on failure, message then holds the reason;
// message is left as it was on success.
// The kind of file (version file, picture, base) sets the download's time and size limits.
bool Telecharger_Fichier(const QString& adresse, const QString& fichier, QString& message,
                         services::SorteTelechargement sorte = services::SorteTelechargement::Base);

// Compares the program and the reference data with the site's version file and offers
// what is newer. signaler: the user asked, so an up-to-date program is reported too.
void Controle_Version(bool signaler);

// Whether the reference base's data version (VERSION_MAJ, REVISION_MAJ of "Générale")
// differs from the site's: never before a check has read the site; a Null field
// counts as no difference. Opening and the check agree through it.
bool Version_Base_Differente(const QVariant& versionMaj, const QVariant& revisionMaj);

}  // namespace mGazettes
