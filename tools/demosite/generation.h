#pragma once
// The demo web site: the version file, both bases under "bases", the covers
// under "gazettes" and the article pictures under "articles", as the program
// fetches them.
#include <QString>

namespace demosite {

struct Options {
    int titres = 40;  // size of the sample catalogue (the run command's sample has the same)
    QString utilisateur = QStringLiteral("Jeanne Dupont");
    QString initiales = QStringLiteral("JD");
};

struct Bilan {
    int couvertures = 0;
    int images_articles = 0;
    QString version_base;  // "1.0"
};

// Writes the site into dossier (made if absent; an earlier site there is replaced).
// Raises rz::Erreur on failure.
Bilan Generer(const QString& dossier, const Options& options);

}  // namespace demosite
