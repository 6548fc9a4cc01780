/*
 * Fills the save-dialog request that exports share: the caller's title, filter and default name, a
 * csv extension, and a start in the working folder.
 */
#include "session/demande_export.h"

#include "session/mGazettes.h"

namespace mGazettes {

ui::DemandeFichier Demande_Export(const QString& titre, const QString& filtre, const QString& nom) {
    ui::DemandeFichier demande;
    demande.titre = titre;
    demande.filtre = filtre;
    demande.nomParDefaut = nom;
    demande.extensionParDefaut = QStringLiteral("csv");
    demande.cheminDoitExister = true;
    demande.confirmerEcrasement = true;
    demande.dossierInitial = Session.Dossier_Travail;
    // A cancel comes back as an error instead of an empty path, so callers must catch it to stop
    // the export.
    demande.annulerEstErreur = true;
    return demande;
}

}  // namespace mGazettes
