/*
 * Holds the session's single printer, the common critical error box, the viewing of a file with
 * the program associated with its type, and the printer set-up. Imprimante keeps one
 * high-resolution printer in a function-local static and swaps it for a fresh one when a failed
 * print left it stuck. Configurer_Imprimante runs the set-up on that printer and reports failures
 * through Erreur_Afficher.
 */
#include "session/erreur_afficher.h"

#include <QPrinter>
#include <memory>

#include "catalogue/routines.h"
#include "ui/boites.h"
#include "ui/garde.h"
#include "ui/textbox.h"

namespace mGazettes {

namespace {
const QString LF = QStringLiteral("\n");
const QString Guillemet = QStringLiteral("\"");
}  // namespace

QPrinter& Imprimante() {
    // Made on the first call and kept for the program's life; the unique_ptr lets a stuck printer
    // be swapped.
    static auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A print that could not start can leave the printer "active" with nothing
    // painting on it, refusing every later print and setting: a new printer then
    // takes over the user's choices.
    if (imprimante->printerState() == QPrinter::Active && !imprimante->paintingActive()) {
        // Only the printer name, output file, page layout and copy count are carried over; any
        // other setting returns to its default.
        auto neuve = std::make_unique<QPrinter>(QPrinter::HighResolution);
        neuve->setPrinterName(imprimante->printerName());
        neuve->setOutputFileName(imprimante->outputFileName());
        neuve->setPageLayout(imprimante->pageLayout());
        neuve->setCopyCount(imprimante->copyCount());
        // The old printer is destroyed here, so a reference kept from an earlier call would
        // dangle.
        imprimante = std::move(neuve);
    }
    return *imprimante;
}

bool Erreur_Afficher(const rz::Erreur& erreur) {
    ui::MsgBox(QStringLiteral("< Erreur n°") + QString::number(erreur.Number()) + QStringLiteral(">") + LF +
                   QStringLiteral("<") + erreur.Description() + QStringLiteral(">") + LF +
                   QStringLiteral("Attention, ce traitement va être abandonné !"),
               ui::vbCritical);
    // The pointer is reset so that an hourglass set before the failure does not stay on screen.
    ui::Pointeur_Reinitialiser();
    return true;
}

void Texte_Selectionner(ui::TextBox& controle) { controle.Selectionner_Tout(); }

QString Touche_Saisie(int codeTouche) {
    (void)codeTouche;
    return QString();
}

void Fichier_Visualiser(const QString& chemin, bool demander) {
    QString dossier;
    QString fichier;
    // The split only gives the bare file name for the messages.
    Chemin_Separer(chemin, dossier, fichier);
    if (demander &&
        ui::MsgBox(QStringLiteral("Voulez-vous visualiser le fichier :") + LF + fichier, ui::vbYesNo + ui::vbQuestion) ==
            ui::vbNo)
        return;
    QString programme;
    try {
        // An empty result means that no program is associated with the file's type.
        programme = ui::Programme_Associe(chemin);
        if (programme.isEmpty()) {
            ui::MsgBox(QStringLiteral("Aucun programme ne permet  d'ouvrir le fichier : ") + LF + fichier,
                       ui::vbExclamation);
            return;
        }
        if (!ui::Lancer_Programme(programme, {chemin}))
            ui::MsgBox(QStringLiteral("L'application ") + Guillemet + programme + Guillemet +
                           QStringLiteral(" n'a pas été correctement exécutée"),
                       ui::vbCritical);
    } catch (const rz::Erreur& e) {
        // When the lookup itself failed, the program name in this message is still empty.
        ui::MsgBox(QStringLiteral("L'erreur n°") + QString::number(e.Number()) + QStringLiteral(" (") + e.Description() +
                       QStringLiteral(") s'est produite à l'ouverture de l'application : ") + programme +
                       QStringLiteral(" pour ouvrir le fichier : ") + chemin + LF +
                       QStringLiteral("Ce traitement va être abandonné !"),
                   ui::vbCritical);
    }
}

void Configurer_Imprimante() {
    try {
        ui::Pointeur_Sablier();
        ui::Configurer_Imprimante(Imprimante(), true);
        // The default pointer is restored only on success; the catch resets it on failure.
        ui::Pointeur_Defaut();
    } catch (const rz::Erreur& e) {
        ui::Pointeur_Reinitialiser();
        // A cancelled dialog arrives as this error and ends without a message.
        if (e.Number() == rz::err::DialogueAnnule)
            return;
        Erreur_Afficher(e);
    }
}

}  // namespace mGazettes
