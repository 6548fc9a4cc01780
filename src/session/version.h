#pragma once
// The program's web site: checking the program's and the reference data's
// versions against the site's version file, and downloading files from it.
#include <QString>

namespace mGazettes {

// Root address of the program's web site, without a trailing "/".
QString Site_Programme();

// The user's private temporary folder, with its trailing separator; "" when it cannot be made.
QString Dossier_Temporaire();

// Downloads adresse into the file fichier. False on failure, message then holds the reason;
// message is left as it was on success.
bool Telecharger_Fichier(const QString& adresse, const QString& fichier, QString& message);

// Compares the program and the reference data with the site's version file and offers
// what is newer. signaler: the user asked, so an up-to-date program is reported too.
void Controle_Version(bool signaler);

}  // namespace mGazettes
