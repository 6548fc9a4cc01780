// Report window: printing the report once per copy, and abandoning a print.
#include "reports/fEtats.h"

#include "ui_fEtats.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "session/mGazettes.h"
#include "ui/boites.h"
#include "ui/garde.h"

using namespace mGazettes;

namespace {

// Copy k of a print to a PDF file: "liste.pdf" gives "liste-2.pdf".
QString Nom_Copie(const QString& fichier, int k) {
    const QFileInfo f(fichier);
    const QString suffixe = f.suffix().isEmpty() ? QString() : QStringLiteral(".") + f.suffix();
    return f.path() + QLatin1Char('/') + f.completeBaseName() + QLatin1Char('-') + QString::number(k) + suffixe;
}

}  // namespace

void fEtats::Entrees_Actives(bool actives) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui->bMenu, ui->cbPage, ui->cbCopie, ui->Hbarre, ui->vbarre})
        w->setEnabled(actives);
}

void fEtats::Imprimer() {
    const int choix = ui->cbCopie->ListIndex();
    const int copies = choix < 0 ? 1 : int(ui->cbCopie->ItemData(choix));
    QPrinter& imprimante = Imprimante();
    const QString fichier = imprimante.outputFileName();
    const bool fichiers = copies > 1 && imprimante.outputFormat() == QPrinter::PdfFormat && !fichier.isEmpty();
    // The preview's pages stay to be seen again when the print is abandoned.
    const qint16 page = Etat.No_Page;
    const qint16 pages = Etat.Nb_Pages;

    Etat.Mode_Sortie = QStringLiteral("I");
    m_impressionEnCours = true;
    Entrees_Actives(false);
    bool interrompue = false;
    try {
        for (int k = 1; k <= copies && !interrompue; ++k) {
            if (fichiers) imprimante.setOutputFileName(Nom_Copie(fichier, k));
            try {
                Etat_Preparer();
            } catch (const etats::Impression_Abandonnee&) {
                m_papier->KillDoc();
                interrompue = true;
            }
            // A report that stopped on a failure prints no further copy.
            if (m_papier && m_papier->Abandonne()) interrompue = true;
            Etat.Sortie = nullptr;
            m_papier.reset();
        }
    } catch (...) {
        if (m_papier) m_papier->KillDoc();
        Etat.Sortie = nullptr;
        m_papier.reset();
        imprimante.setOutputFileName(fichier);
        m_impressionEnCours = false;
        Entrees_Actives(true);
        Etat.Mode_Sortie = QStringLiteral("A");
        throw;
    }
    imprimante.setOutputFileName(fichier);
    m_impressionEnCours = false;
    Entrees_Actives(true);
    ui::Pointeur_Reinitialiser();
    if (!interrompue) {
        Unload();
        return;
    }
    Etat.Mode_Sortie = QStringLiteral("A");
    Etat.Sortie = m_apercu.get();
    Etat.No_Page = page;
    Etat.Nb_Pages = pages;
    Panneau(QStringLiteral("ImpAnnuler"), QString());
    Panneau(QStringLiteral("noPageImp"), QString());
    Panneau(QStringLiteral("nbPages"), QStringLiteral("sur ") + QString::number(pages));
}

void fEtats::Laisser_Repondre() {
    // Only the abandon request can come in: every other input is disabled.
    QCoreApplication::processEvents();
}

void fEtats::brEtat_PanelClick(const QString& cle) {
    if (!Etat.Impression() || cle != QLatin1String("ImpAnnuler")) return;
    if (ui::MsgBox(QStringLiteral("Voulez-vous abandonner l'impression en cours"), ui::vbYesNo + ui::vbQuestion) == ui::vbYes)
        Session.Impression_Annulee = true;
}
