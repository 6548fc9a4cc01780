// The File menu: open a personal base, the recent bases, close, back up, printer set-up.
#include <QDir>

#include "core/erreur.h"
#include "dao/dao.h"
#include "main_window/fGazettes.h"
#include "services/chemins.h"
#include "session/bases_telechargement.h"
#include "session/erreur_afficher.h"
#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "ui/boites.h"
#include "ui/menus.h"

using namespace mGazettes;

namespace {

const QString LF = QStringLiteral("\n");
const QString Titre_Sauvegarde = QStringLiteral("Sauvegarde des bases");

}  // namespace

// Shows the refused file name first, then clears both the folder and the file name in Tables, so
// the refused path is not kept. The clearing must come after the message, because the message
// quotes the name.
void fGazettes::Fichier_Personnel_Refuse() {
    ui::MsgBox(QStringLiteral("Le fichier sélectionné : \"") + Tables.Fichier_Base_Personnelle +
                   QStringLiteral("\" n'est pas un fichier personnel.") + LF +
                   QStringLiteral("Il doit commencer par \"RZ_Base_Gazettes_Personnels...\"."),
               ui::vbExclamation);
    Tables.Dossier_Bases.clear();
    Tables.Fichier_Base_Personnelle.clear();
}

// Closes the open bases before anything else, so even a cancelled dialog leaves the session
// closed. When the general folder is missing, the user may create it, but no dialog follows either
// way: the new folder holds no base yet, and the user is told to download both bases.
void fGazettes::mFichierOuvrir_Click() {
    ui::DemandeFichier demande;
    demande.titre = QStringLiteral("Ouverture d'une base personnelle des gazettes");
    demande.filtre = QStringLiteral(
        "RZ_Base_Gazettes_Personnels (RZ_Base_Gazettes_Personnels*.mdb)|RZ_Base_Gazettes_Personnels*.mdb");
    // Cancelling comes back as an rz::Erreur; the handler below returns quietly when its number is
    // DialogueAnnule.
    demande.annulerEstErreur = true;
    demande.cheminDoitExister = true;
    demande.extensionParDefaut = QStringLiteral("mdb");
    demande.dossierInitial = Session.Dossier_General;
    demande.nomParDefaut = Nom_Base_Personnelle;
    // Seeded with the default name, so the error message below has a name to show even when the
    // dialog itself fails.
    QString nomFichier = demande.nomParDefaut;
    try {
        Bases_Fermer();

        if (!rz::chemins::DossierExiste(Session.Dossier_General)) {
            if (ui::MsgBox(QStringLiteral("Le dossier : \"") + Session.Dossier_General + QStringLiteral("\" n'existe pas.") + LF +
                               QStringLiteral("Voulez-vous le créer ?"),
                           ui::vbYesNo + ui::vbQuestion) == ui::vbNo)
                return;
            Dossier_Bases_Defaut_Creer();
            ui::MsgBox(QStringLiteral("Il vous faut télécharger les deux bases avec le menu :") + LF +
                           QStringLiteral("\"Fichier  - Télécharger\""),
                       ui::vbInformation);
            return;
        }

        nomFichier = ui::Fichier_Ouvrir(demande);

        // Splits the chosen path into folder and file name in Tables; the name check and the
        // refusal message read the file part.
        Chemin_Separer(nomFichier, Tables.Dossier_Bases, Tables.Fichier_Base_Personnelle);

        // Only a name accepted for opening goes on to Bases_Ouvrir; any other is refused and
        // cleared.
        if (!Nom_Base_Personnelle_Valide(Tables.Fichier_Base_Personnelle, Controle_Nom::Ouverture)) {
            Fichier_Personnel_Refuse();
            return;
        }

        // When the bases cannot be opened, the window is unloaded.
        if (!Bases_Ouvrir())
            Unload();
    } catch (const rz::Erreur& e) {
        if (e.Number() == rz::err::DialogueAnnule)
            return;
        ui::MsgBox(QStringLiteral("Un problème a été rencontré lors de l'ouverture du fichier ") + nomFichier + LF +
                       QString::number(e.Number()) + LF + QStringLiteral("Abandon de la procédure"),
                   ui::vbCritical);
        // Any error other than a cancel clears the reference base's file name after the message.
        Tables.Fichier_Base_Reference.clear();
    }
}

// The index is an entry's position in Session.Fichiers_Recents, the list Fichiers_Recents_Afficher
// shows. Unlike the open dialog, this path runs no name check before Bases_Ouvrir.
void fGazettes::mFichierNom_Click(int index) {
    const QString chemin = Session.Fichiers_Recents.at(index);
    Bases_Fermer();
    Chemin_Separer(chemin, Tables.Dossier_Bases, Tables.Fichier_Base_Personnelle);
    if (!Bases_Ouvrir())
        Unload();
}

void fGazettes::mFichierFermer_Click() { Bases_Fermer(); }

void fGazettes::mFichierConfigurer_Click() { Configurer_Imprimante(); }

// Appends the minute of the instant in brackets, in the form "name (dd-MM-yyyy hh mm)". Two
// backups made within the same minute therefore get the same name.
QString fGazettes::Nom_Sauvegarde(const QString& fichier, const QDateTime& instant) {
    return fichier + QStringLiteral(" (") + instant.toString(QStringLiteral("dd-MM-yyyy hh mm")) + QStringLiteral(")");
}

// The question concerns the dated copy that the backup writes: a file of that name is
// a previous backup, never a live base. It is replaced only by a whole copy.
void fGazettes::Base_Sauvegarder(bool reference, const QDateTime& instant, QString& resume) {
    const QString fichier = reference ? Tables.Fichier_Base_Reference : Tables.Fichier_Base_Personnelle;
    const QString copie = Nom_Sauvegarde(fichier, instant);
    const QString cible = rz::chemins::Joindre(Session.Dossier_Sauvegarde, copie);
    // Answering No skips this base without adding a line to resume, so the summary lists only the
    // copies actually written.
    if (rz::chemins::FichierExiste(cible)) {
        if (ui::MsgBox(QStringLiteral("La base : \"") + copie + QStringLiteral("\" existe déjà dans le dossier :") + LF +
                           Session.Dossier_Sauvegarde + LF + QStringLiteral("Acceptez-vous de la remplacer ?"),
                       ui::vbYesNo + ui::vbQuestion, Titre_Sauvegarde) == ui::vbNo)
            return;
    }

    // Copied from the session's hold: no other program writes the base meanwhile.
    auto& base = reference ? Tables.Base_Reference : Tables.Base_Personnelle;
    // A missing or closed base raises rz::Erreur AccesRefuse before any copy of it is made.
    if (!base || !base->IsOpen())
        throw rz::Erreur(rz::err::AccesRefuse, QStringLiteral("Erreur d'accès au chemin/fichier"));
    base->Sauvegarder(cible);

    // Summary lines are separated by LF, with none before the first.
    if (!resume.isEmpty())
        resume += LF;
    resume += (reference ? QStringLiteral("- Base de référence : \"") : QStringLiteral("- Base personnelle : \"")) +
              copie + QStringLiteral("\"");
}

// Asks once for the whole backup and takes one instant for both bases. It checks that neither
// dated name leads to a base the session holds, then copies the reference base and then the
// personal base, and ends with a summary.
void fGazettes::mFichierSauvegarder_Click() {
    if (ui::MsgBox(QStringLiteral("Voulez-vous faire une sauvegarde des bases dans le dossier :") + LF +
                       QStringLiteral("\"") + Session.Dossier_Sauvegarde + QStringLiteral("\""),
                   ui::vbYesNo + ui::vbQuestion, Titre_Sauvegarde) == ui::vbNo)
        return;

    QString resume;
    // One instant is shared by the check loop and both Base_Sauvegarder calls, so the names
    // checked are exactly the names written.
    const QDateTime instant = QDateTime::currentDateTime();
    // A dated copy that leads to a base the session holds stops the backup before anything is written.
    for (const QString& fichier : {Tables.Fichier_Base_Reference, Tables.Fichier_Base_Personnelle}) {
        const QString copie = Nom_Sauvegarde(fichier, instant);
        if (dao::FichierTenu(rz::chemins::Joindre(Session.Dossier_Sauvegarde, copie))) {
            ui::MsgBox(QStringLiteral("La base : \"") + copie + QStringLiteral("\" du dossier :") + LF + Session.Dossier_Sauvegarde + LF +
                           QStringLiteral("est une base ouverte : elle ne peut pas être remplacée."),
                       ui::vbExclamation, Titre_Sauvegarde);
            return;
        }
    }
    // Reference first: if its copy throws, the personal base is not copied either.
    Base_Sauvegarder(true, instant, resume);
    Base_Sauvegarder(false, instant, resume);

    // When the user declined both replacements, resume is empty and the message lists no base.
    ui::MsgBox(QStringLiteral("Sauvegarde(s) réalisée(s) dans le dossier : ") + LF + Session.Dossier_Sauvegarde + LF + resume,
               ui::vbInformation, Titre_Sauvegarde);
}
