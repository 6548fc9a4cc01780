// Procedures of the main window that no menu or button reaches: report requests
// the report window does not know, the image-list export, the export-options
// dialog, an announced import, and a twin of the supports list entry.
#include <QFileInfo>

#include "main_window/fGazettes.h"
#include "main_window/rubriques_menus.h"
#include "reports/export_images.h"
#include "reports/fExport_Articles.h"
#include "session/erreur_afficher.h"
#include "main_window/fDossier.h"
#include "session/demande_export.h"
#include "session/fenetres.h"
#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "ui/boites.h"

using namespace mGazettes;

namespace {

// The line break used in all of this file's messages.
const QString LF = QStringLiteral("\n");

// Puts the report code in Session.Code_Demande, then opens the report window on it.
void Etat_Demander(const QString& code) {
    Session.Code_Demande = code;
    Fenetre_Montrer(Fenetres().Etats);
}

// The two lists of the cover images need their folder, which nothing gives.
void Etat_Images_Demander(const QString& code) {
    // Without the folder no request is made; the user only gets the notice.
    if (Dossier_Images.isEmpty()) {
        ui::MsgBox(QStringLiteral("Vous ne disposez pas du dossier contenant les images des couvertures pour établir cette liste."),
                   ui::vbExclamation);
        return;
    }
    Etat_Demander(code);
}

}  // namespace

// Each request only passes its code, spelled exactly as written, accents included, as in
// "Numéros_Non_Validees" and "NonLiés".
void fGazettes::Etat_Catalogue() { Etat_Demander(QStringLiteral("Catalogue")); }
void fGazettes::Etat_ImageNonDefinie() { Etat_Demander(QStringLiteral("ImageNonDefinie")); }
void fGazettes::Etat_GazetteNom() { Etat_Demander(QStringLiteral("GazetteNom")); }
void fGazettes::Etat_Archives() { Etat_Demander(QStringLiteral("Archives")); }
void fGazettes::Etat_LivresNo() { Etat_Demander(QStringLiteral("LivresNo")); }
void fGazettes::Etat_Numeros_Non_Validees() { Etat_Demander(QStringLiteral("Numéros_Non_Validees")); }
void fGazettes::Etat_Doubles() { Etat_Demander(QStringLiteral("Doubles")); }
void fGazettes::Etat_Manquant() { Etat_Demander(QStringLiteral("Manquant")); }
void fGazettes::Etat_NonLies() { Etat_Demander(QStringLiteral("NonLiés")); }
void fGazettes::Etat_Livres_Non_Valides() { Etat_Demander(QStringLiteral("Livres_Non_Valides")); }
void fGazettes::Etat_Stats_Gen() { Etat_Demander(QStringLiteral("Stats_Gen")); }
void fGazettes::Etat_Stats_Perso() { Etat_Demander(QStringLiteral("Stats_Perso")); }
void fGazettes::Etat_GazettesNonValides() { Etat_Demander(QStringLiteral("GazettesNonValides")); }
void fGazettes::Etat_TitresSansEdition() { Etat_Demander(QStringLiteral("TitresSansEdition")); }
void fGazettes::Etat_Valorisation() { Etat_Demander(QStringLiteral("Valorisation")); }
void fGazettes::Etat_Titres_en_double() { Etat_Demander(QStringLiteral("Titres_en_double")); }
// Only these two go through the folder check first.
void fGazettes::Etat_ImagesAbsentes() { Etat_Images_Demander(QStringLiteral("ImagesAbsentes")); }
void fGazettes::Etat_ImagesNonUtilisees() { Etat_Images_Demander(QStringLiteral("ImagesNonUtilisees")); }

void fGazettes::Export_Articles_Afficher() { fExport_Articles::Montrer(); }

// Shows a notice only; nothing is read or imported.
void fGazettes::Import_Livres_SP() {
    ui::MsgBox(QStringLiteral("Cette fonction va permettre d'importer une liste des livres personnels contenant le numéro ") +
                   QStringLiteral("\"SP\".") + LF + QStringLiteral("Cette fonction n'est pas disponible."),
               ui::vbInformation);
}

// Passes its arguments as they stand: caption, table Table_Supports with key column NO_SUPPORT and
// text column SUPPORT, Menu_No_Support and the administrator flag.
void fGazettes::Rubrique_Supports_Ancien() {
    fenetre_principale::Rubrique_Afficher(QStringLiteral("Art."), QStringLiteral("Liste des supports des articles"),
                                          QStringLiteral("Support"), Tables.Table_Supports, QStringLiteral("NO_SUPPORT"),
                                          QStringLiteral("SUPPORT"), Menu_No_Support, Session.Mode_Administrateur);
}

// A notice, the folder picker, the save dialog, the writer, then a message chosen by the number of
// images written.
void fGazettes::Images_Exporter_Liste() {
    // Declared before the try block so the catch can inspect the chosen path.
    QString fichier;
    try {
        ui::MsgBox(QStringLiteral("Veuillez sélectionner le dossier contenant les images"), ui::vbInformation);
        // The request code is set before the picker opens.
        Session.Code_Demande = QStringLiteral("Dossier");
        // Cancelling the picker ends the export.
        if (!fDossier::Choisir(Session.Dossier_Travail)) return;
        // The folder is read from Session.Dossier_Choisi only after Choisir has returned true.
        const QString dossier = Session.Dossier_Choisi;

        // Two filters, semicolon-separated CSV and tab-separated text; the suggested name goes
        // through Nom_Fichier_Valide.
        ui::DemandeFichier demande = Demande_Export(
            QStringLiteral("Enregistrer la liste des images"),
            QStringLiteral("CSV (séparateur : point-virgule)(*.csv)|*.csv|Texte (séparateur : tabulations)(*.txt)|*.txt"),
            Nom_Fichier_Valide(QStringLiteral("Liste_Images"), true));
        // A new file must be creatable: the "file must exist" flag is left out.
        demande.indexFiltre = 1;
        fichier = ui::Fichier_Enregistrer(demande);

        // n counts the images written.
        const int n = exports::Images_Ecrire(dossier, fichier);
        // Zero and one get their own notice with no viewing offer; two or more ask whether to open
        // the file.
        if (n == 0) {
            ui::MsgBox(QStringLiteral("Aucune image n'a été exportée"), ui::vbInformation);
        } else if (n == 1) {
            ui::MsgBox(QStringLiteral("Une seule image a été exportée"), ui::vbInformation);
        } else if (ui::MsgBox(QStringLiteral("Les ") + QString::number(n) +
                                  QStringLiteral(" images ont été exportés dans le fichier : ") + LF + QStringLiteral("\"") +
                                  fichier + QStringLiteral("\".") + LF +
                                  QStringLiteral("Voulez-vous visualiser le contenu de ce fichier ?"),
                              ui::vbYesNo + ui::vbQuestion) == ui::vbYes) {
            Fichier_Visualiser(fichier, false);
        }
    } catch (const rz::Erreur& e) {
        // A cancelled dialog ends silently.
        if (e.Number() == rz::err::DialogueAnnule) return;
        // A file held read-only by another program cannot be replaced.
        const QFileInfo cible(fichier);
        // If the error came before the save dialog, fichier is still empty, the file does not
        // exist, and the error falls through to Erreur_Afficher.
        if (e.Number() == rz::err::AccesRefuse && cible.exists() && !cible.isWritable()) {
            ui::MsgBox(QStringLiteral("Le fichier : ") + LF + QStringLiteral("\"") + fichier + QStringLiteral("\"") + LF +
                           QStringLiteral(" est ouvert par une autre application.") + LF +
                           QStringLiteral("Veuillez le fermer et recommencer l'exportation."),
                       ui::vbExclamation);
            return;
        }
        // Every other error, and AccesRefuse on a file that exists and is writable, is reported as
        // it stands.
        Erreur_Afficher(e);
    }
}
