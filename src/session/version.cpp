/*
 * Checks the program and the reference base against a version file on the program's site.
 * Controle_Version downloads that file into the private temporary folder and hands the copy to
 * Version_Analyser, which checks its header and reads it block by block with Lecteur_Version. The
 * program's block goes to Bloc_Programme and the reference base's block to Bloc_Base_Reference; a
 * handler that returns Terminer stops the reading. Bloc_Base_Reference stores the site's data
 * version in Session, where Version_Base_Differente reads it, so opening a session and this check
 * judge the reference base alike. Run-time errors raised while reading are shown through
 * Erreur_Afficher, and the check is then abandoned.
 */
#include "session/version.h"

#include <QFile>

#include "core/erreur.h"
#include "services/chemins.h"
#include "services/site.h"
#include "services/telechargement.h"
#include "services/temporaire.h"
#include "session/bases_telechargement.h"
#include "session/erreur_afficher.h"
#include "session/mGazettes.h"
#include "session/session.h"
#include "catalogue/textes.h"
#include "catalogue/version_fichier.h"
#include "ui/boites.h"
#include "ui/garde.h"

namespace mGazettes {

namespace {

// Name of the file on the site, and the suffix of the local copy that Controle_Version builds.
const QString Nom_Fichier_Version = QStringLiteral("rz_version.txt");
const QChar LF = QLatin1Char('\n');
const QString Guillemet = QStringLiteral("\"");

QString Titre_Version_Programme() {
    return QStringLiteral("Contrôle de la version de ") + Guillemet + QStringLiteral("Rayonnage RZ") + Guillemet;
}

// Unloading the main window ends the program (even from inside its own load).
void Fenetre_Principale_Decharger() {
    // Does nothing when no main window is registered, so the check can still end without a window.
    if (FenetrePrincipale* fenetre = Fenetre_Principale_Enregistree())
        fenetre->Fenetre_Decharger();
}

// Terminer means the handler has already started leaving: either the main window was unloaded, or
// the session was closed for a download. The blocks after it are not read.
enum class Suite { Continuer, Terminer };

// Equal texts mean the program is current. Otherwise the published and own numbers are turned into
// Version_Cle keys and compared as strings: a smaller published key marks a test build and only
// informs, any other difference offers the download. signaler only decides whether an up-to-date
// program is reported.
Suite Bloc_Programme(const Bloc_Version& bloc, bool signaler) {
    const QString propre = Version_Programme_Texte();
    if (propre == bloc.version) {
        if (signaler) {
            ui::Pointeur_Reinitialiser();
            ui::MsgBox(QStringLiteral("Vous disposez bien de la dernière version de ") + Guillemet +
                           QStringLiteral("Rayonnage RZ.exe") + Guillemet + QStringLiteral(" : ") + bloc.version +
                           QStringLiteral(" du ") + bloc.date + QStringLiteral("."),
                       ui::vbInformation, QStringLiteral("Contrôle de la version"));
        }
        return Suite::Continuer;
    }
    const QString clePubliee = Version_Cle(Version_Programme_Decouper(bloc.version));
    const QString clePropre =
        Version_Cle(Numero_Version{Version_Programme, Revision_Programme, Correction_Programme});
    if (clePubliee < clePropre) {
        ui::Pointeur_Reinitialiser();
        ui::MsgBox(QStringLiteral("Pour information, vous disposez du programme ") + LF +
                       QStringLiteral("- version de test : ") + propre + LF +
                       QStringLiteral("- version en exploitation : ") + bloc.version + QStringLiteral(" du ") +
                       bloc.date + QStringLiteral("."),
                   ui::vbInformation, Titre_Version_Programme());
        return Suite::Continuer;
    }
    ui::Pointeur_Reinitialiser();
    const int reponse = ui::MsgBox(
        QStringLiteral("Vous disposez de la version :") + propre + QStringLiteral(".") + LF +
            QStringLiteral(" et non la version : ") + bloc.version + QStringLiteral(" du ") + bloc.date + LF +
            QStringLiteral("Nouveauté : ") + bloc.nouveau + QStringLiteral(".") + LF +
            QStringLiteral("Voulez-vous la télécharger immédiatement ?"),
        ui::vbYesNo | ui::vbQuestion, Titre_Version_Programme());
    // Answering "No" or closing the box leaves the program running, and the next block is still
    // read.
    if (reponse != ui::vbYes)
        return Suite::Continuer;
    // The download page is opened before the window is unloaded, because unloading ends the
    // program.
    ui::Ouvrir_Document(Site_Programme() + QStringLiteral("/index.htm"));
    Fenetre_Principale_Decharger();
    return Suite::Terminer;
}

// The site's version is stored before any test on files, so Version_Base_Differente has it even
// when no session is open. bloc.version is split into the two qint16 values.
Suite Bloc_Base_Reference(const Bloc_Version& bloc) {
    qint16 versionMaj = 0, revisionMaj = 0;
    Version_Base_Decouper(bloc.version, versionMaj, revisionMaj);
    Session.Version_Maj_Site = versionMaj;
    Session.Revision_Maj_Site = revisionMaj;
    Session.Version_Site_Lue = true;

    // With no bases folder or no reference file there is nothing to compare. Session still keeps
    // the site's version read above.
    if (Tables.Dossier_Bases.isEmpty() || !rz::chemins::FichierExiste(rz::chemins::Joindre(Tables.Dossier_Bases, Nom_Base_Reference)))
        return Suite::Continuer;
    // The file may be there with no session open (check asked from the Help menu): nothing to compare.
    if (!Tables.Base_Reference_Ouverte || !Tables.Table_Generale || !Tables.Table_Generale->IsOpen())
        return Suite::Continuer;
    Tables.Table_Generale->MoveFirst();
    const QVariant version = Tables.Table_Generale->Fields(QStringLiteral("VERSION_MAJ")).Value();
    const QVariant revision = Tables.Table_Generale->Fields(QStringLiteral("REVISION_MAJ")).Value();
    // A Null VERSION_MAJ or REVISION_MAJ counts as no difference, so no download is offered for
    // it.
    if (!Version_Base_Differente(version, revision))
        return Suite::Continuer;
    ui::Pointeur_Reinitialiser();
    const int reponse = ui::MsgBox(
        QStringLiteral("Vous disposez de la version : ") + Sans_Null(version) + QStringLiteral(".") +
            Sans_Null(revision) + QStringLiteral(" de la base de référence") + LF +
            QStringLiteral("et non de la version : ") + QString::number(Session.Version_Maj_Site) + QStringLiteral(".") +
            QString::number(Session.Revision_Maj_Site) + QStringLiteral(" du ") + bloc.date + LF +
            QStringLiteral("Voulez-vous la télécharger immédiatement ?"),
        ui::vbYesNo | ui::vbQuestion, QStringLiteral("Contrôle de la version de la base de référence"));
    if (reponse != ui::vbYes)
        return Suite::Continuer;
    // The session is closed first, so the reference base's change stamp is written and its file
    // closed before Telecharger_Base_Reference runs.
    Bases_Fermer();
    Telecharger_Base_Reference();
    return Suite::Terminer;
}

// Reads the downloaded copy and handles its blocks; run-time errors are left to the caller.
void Version_Analyser(const QString& copie, bool signaler) {
    // A missing copy is reported, and the check ends with nothing left to remove.
    if (!rz::chemins::FichierExiste(copie)) {
        ui::Pointeur_Reinitialiser();
        ui::MsgBox(QStringLiteral("Le fichier ") + copie +
                       QStringLiteral(" est introuvable après téléchargement pour contrôler la version.") + LF +
                       QStringLiteral("Abandon de la procédure."),
                   ui::vbCritical);
        return;
    }
    QFile fichier(copie);
    // Errors thrown in this function reach the catch in Controle_Version, which shows them with
    // Erreur_Afficher.
    if (!fichier.open(QIODevice::ReadOnly))
        throw rz::Erreur(rz::err::AccesRefuse, QStringLiteral("Erreur d'accès au chemin/fichier"));
    const QByteArray octets = fichier.readAll();
    fichier.close();
    if (octets.isEmpty())
        throw rz::Erreur(62, QStringLiteral("Lecture au-delà de la fin du fichier"));
    // The header is compared as a prefix of the decoded text. A file that lacks it is reported,
    // and the check ends without an error.
    QString texte = Version_Texte_Ansi(octets);
    if (texte.left(Entete_Fichier_Version.size()) != Entete_Fichier_Version) {
        ui::Pointeur_Reinitialiser();
        ui::MsgBox(QStringLiteral("Le fichier ") + copie +
                       QStringLiteral(" n'est pas conforme pour réaliser le contrôle des versions.") + LF +
                       QStringLiteral("Abandon de la procédure."),
                   ui::vbExclamation);
        return;
    }
    // The character right after the header is skipped by the mid below, so the text must hold at
    // least one more character.
    if (texte.size() < Entete_Fichier_Version.size() + 1)
        throw rz::Erreur(5, QStringLiteral("Argument ou appel de procédure incorrect"));
    Lecteur_Version lecteur(texte.mid(Entete_Fichier_Version.size() + 1));
    // Only a run that reaches Fin or a Terminer gets to the removal of the copy below. The earlier
    // returns leave the copy in place.
    for (;;) {
        const auto resultat = lecteur.Suivant();
        if (resultat == Lecteur_Version::Fin)
            break;
        if (resultat == Lecteur_Version::Ligne_Non_Conforme) {
            ui::Pointeur_Reinitialiser();
            ui::MsgBox(QStringLiteral("La ligne n°") + QString::number(lecteur.Ligne()) + QStringLiteral(" du fichier ") +
                           copie + QStringLiteral(" n'est pas conforme pour réaliser le contrôle des versions.") + LF +
                           QStringLiteral("Abandon de la procédure."),
                       ui::vbCritical);
            return;
        }
        const Bloc_Version& bloc = lecteur.Bloc_Lu();
        Suite suite = Suite::Continuer;
        // Blocks for any other file are read and ignored.
        if (bloc.fichier == Fichier_Version_Programme)
            suite = Bloc_Programme(bloc, signaler);
        else if (bloc.fichier == Nom_Base_Reference)
            suite = Bloc_Base_Reference(bloc);
        if (suite == Suite::Terminer)
            break;
    }
    QFile::remove(copie);
    ui::Pointeur_Reinitialiser();
}

}  // namespace

// Every trailing "/" is stripped, so a root ending in "//" loses both. Callers then add "/"
// themselves.
QString Site_Programme() {
    QString racine = services::Site_Racine();
    while (racine.endsWith(QLatin1Char('/')))
        racine.chop(1);
    return racine;
}

QString Dossier_Temporaire() { return services::Dossier_Temporaire(); }

// Each failure code gets its own message, and unknown codes share one. On success message keeps
// what it held.
bool Telecharger_Fichier(const QString& adresse, const QString& fichier, QString& message,
                         services::SorteTelechargement sorte) {
    const int code = services::URLDownloadToFile(adresse, fichier, nullptr, sorte);
    switch (code) {
    case services::TELECHARGEMENT_REUSSI:
        return true;
    case services::TELECHARGEMENT_ECHEC:
        message = QStringLiteral("Erreur de téléchargement.");
        break;
    case services::TELECHARGEMENT_MEMOIRE:
        message = QStringLiteral("Mémoire insuffisante.");
        break;
    case services::TELECHARGEMENT_SANS_CONNEXION:
        message = QStringLiteral("Connexion Internet non active.");
        break;
    default:
        message = QStringLiteral("Erreur iconnue.");
        break;
    }
    return false;
}

// For example, with the site read as 1.3, fields 1 and 2 give true because the revision differs. A
// Null version with a revision of 3 gives false.
bool Version_Base_Differente(const QVariant& versionMaj, const QVariant& revisionMaj) {
    if (!Session.Version_Site_Lue) return false;
    return (!versionMaj.isNull() && versionMaj.toInt() != Session.Version_Maj_Site) ||
           (!revisionMaj.isNull() && revisionMaj.toInt() != Session.Revision_Maj_Site);
}

// Dossier_Temporaire ends with its separator, so the copy lands inside that folder as
// "_rz_version.txt". The cache entry is deleted first so the download does not return an older
// cached file.
void Controle_Version(bool signaler) {
    ui::Pointeur_Sablier();
    const QString adresse = Site_Programme() + QStringLiteral("/") + Nom_Fichier_Version;
    const QString temporaire = Dossier_Temporaire();
    const QString copie = temporaire + QStringLiteral("_") + Nom_Fichier_Version;
    services::DeleteUrlCacheEntry(adresse);
    QString message;
    // Without its private temporary folder the check writes nowhere else.
    if (temporaire.isEmpty()) message = QStringLiteral("Erreur iconnue.");
    const bool recu = !temporaire.isEmpty() && Telecharger_Fichier(adresse, copie, message, services::SorteTelechargement::Version);
    if (!recu) {
        ui::Pointeur_Reinitialiser();
        ui::MsgBox(QStringLiteral("Erreur rencontrée lors du contrôle de la version :") + LF + message + LF +
                       QStringLiteral("Le contrôle est abandonné"),
                   ui::vbExclamation);
        return;
    }
    try {
        Version_Analyser(copie, signaler);
    } catch (const rz::Erreur& e) {
        Erreur_Afficher(e);
    }
}

}  // namespace mGazettes
