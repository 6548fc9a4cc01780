#pragma once
// The base maker: writes a new pair of bases (reference and personal) into a folder.
#include <QDateTime>
#include <QString>

#include "catalogue/structure.h"

namespace basemaker {

struct Options {
    QString utilisateur{};       // UTILISATEUR of the personal base ("" = to be asked at opening)
    QString initiales{};         // INITIALES of the personal base
    QString administrateur{};    // ADMINISTRATEUR of Générale
    int versionBase = structure::VersionBase, revisionBase = structure::RevisionBase;  // structure stamps of both bases
    int versionMaj = 1, revisionMaj = 0;            // VERSION_MAJ / REVISION_MAJ of the published data
    int titres = 0;              // 0 = empty catalogue; otherwise a generated sample of this many titles
    int numerosParTitre = 8;     // mean issues per title (the sample caps every table at 32767 rows)
    int articlesParNumero = 4;   // mean articles per issue
    int numerosTitreUn = 0;      // when > 0, title 1 gets exactly this many issues (benchmarks)
    bool limite16Bits = false;   // fill issues and articles up to 32767 rows
    unsigned tirage = 1;         // draw number: the same one always gives the same catalogue
    QString fichierPersonnel = structure::FichierPersonnel;
    QDateTime fabrication{};     // dates and times of Générale and Utilisateur; invalid = now
    bool generaleVide = false;   // leave Générale without its row (a damaged reference base)
};

// What a run wrote, for the command line's report.
struct Bilan {
    QString cheminReference, cheminPersonnel;
    int gazettes = 0, numeros = 0, articles = 0, auteurs = 0, rubriques = 0;
    int articlesPerso = 0, erreursGazette = 0, erreursNumero = 0, erreursArticle = 0;
};

// Writes "RZ_Base_Gazettes.mdb" and the personal base into dossier (made when missing);
// refuses existing files and bad options (rz::Erreur). Both files are closed when it
// returns; on failure neither is left behind.
Bilan Fabriquer(const QString& dossier, const Options& options);

// Greatest value of a 16-bit key: the sample never passes it.
constexpr int Limite16Bits = 32767;

}  // namespace basemaker
