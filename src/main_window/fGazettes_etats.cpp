// Printed reports, the reference-list and image-list exports.
#include "main_window/fGazettes.h"

#include "reports/export_reference.h"
#include "catalogue/fichier_export.h"
#include "session/demande_export.h"
#include "session/erreur_afficher.h"
#include "session/mGazettes.h"
#include "ui/boites.h"
#include "ui/garde.h"

using namespace mGazettes;

// Only the reference export is connected here; the lambda takes no arguments, so the checked flag
// of triggered is dropped.
void fGazettes::Menus_Etats_Connecter() {
    ui::Connecter(ui.mFichierExporterReference, &QAction::triggered, this, [this] { mFichierExporterReference_Click(); });
}

// Asks for the file, writes under the hourglass pointer, then reports the line count.
void fGazettes::mFichierExporterReference_Click() {
    const QString LF = QStringLiteral("\n");
    try {
        const ui::DemandeFichier demande =
            Demande_Export(QStringLiteral("Enregistrer la liste de références des gazettes"),
                           QStringLiteral("Texte (*.csv)|*.csv"), QStringLiteral("Liste_Reference_Gazettes_RZ.csv"));
        const QString fichier = ui::Fichier_Enregistrer(demande);

        // If Reference_Ecrire throws, Pointeur_Defaut is skipped, which is why the catch resets
        // the pointer.
        ui::Pointeur_Sablier();
        const int lignes = exports::Reference_Ecrire(fichier);
        ui::Pointeur_Defaut();

        // The viewing offer needs at least one line; zero lines gives an information notice only.
        if (lignes > 0) {
            if (ui::MsgBox(QStringLiteral("Les ") + QString::number(lignes) +
                               QStringLiteral(" lignes ont été exportés dans le fichier : ") + LF + QStringLiteral("\"") +
                               fichier + QStringLiteral("\".") + LF + QStringLiteral("Voulez-vous visualiser le contenu de ce fichier ?"),
                           ui::vbYesNo + ui::vbQuestion) == ui::vbYes)
                Fichier_Visualiser(fichier, false);
        } else {
            ui::MsgBox(QStringLiteral("Aucune ligne n'a été exportée dans le fichier ") + LF + QStringLiteral("\"") + fichier +
                           QStringLiteral("\""),
                       ui::vbInformation);
        }
    } catch (const rz::Erreur& e) {
        // The file is complete or absent: the writer never leaves half of it.
        ui::Pointeur_Reinitialiser();
        // A cancelled dialog ends silently; the pointer has already been reset above.
        if (e.Number() == rz::err::DialogueAnnule) return;
        Erreur_Afficher(e);
    }
}
