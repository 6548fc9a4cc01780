#pragma once
// The base maker: writes a new pair of bases (reference and personal) into a folder.
#include <QString>

namespace basemaker {

struct Options {
    QString utilisateur;         // UTILISATEUR of the personal base ("" = to be asked at opening)
    QString initiales;           // INITIALES of the personal base
    QString administrateur;      // ADMINISTRATEUR of Générale
    int versionBase = 1, revisionBase = 0;          // structure stamps of both bases
    int versionMaj = 1, revisionMaj = 0;            // VERSION_MAJ / REVISION_MAJ of the published data
    int titres = 0;              // 0 = empty catalogue; otherwise a generated sample of this many titles
    int numerosParTitre = 8;     // mean issues per title (the sample caps every table at 32767 rows)
    int articlesParNumero = 4;   // mean articles per issue
    int numerosTitreUn = 0;      // when > 0, title 1 gets exactly this many issues (benchmarks)
    bool limite16Bits = false;   // fill issues and articles up to 32767 rows
    unsigned graine = 1;         // the sample is deterministic for one seed
    QString fichierPersonnel = "RZ_Base_Gazettes_Personnels.mdb";
};

// Writes "RZ_Base_Gazettes.mdb" and the personal base into dossier; refuses existing files
// (rz::Erreur). Returns nothing; both files are closed when it returns.
void Fabriquer(const QString& dossier, const Options& options);

constexpr const char* MotDePasse = "wq5827";

}  // namespace basemaker
