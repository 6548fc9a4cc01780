/*
 * Fills the about box. The program version is always shown. Only when a personal base file is open
 * does it go on to the record counts of four tables and the bases folder. It then adds names,
 * versions and owners read from the first record of the general and user tables, the previous
 * access, and whether the session is administrator.
 */
#include "main_window/fInfo.h"

#include "session/mGazettes.h"
#include "catalogue/textes.h"
#include "ui/garde.h"

using namespace mGazettes;

namespace {

// Reads a named field of the table's current record with Sans_Null applied to the value; callers
// move to the record first.
QString Champ(const std::shared_ptr<dao::Recordset>& table, const char* nom) {
    return Sans_Null(table->Fields(QString::fromUtf8(nom)).Value());
}

}  // namespace

void fInfo::Construire_Ui() {
    ui.setupUi(this);
    ui::Connecter(ui.bOk, &QPushButton::clicked, this, [this](bool) { bOk_Click(); });
}

void fInfo::Form_Load() {
    ui.lVersion->setText(QStringLiteral("Version : ") + Version_Programme_Texte());
    ui.lDate->setText(QStringLiteral("09/01/2020"));

    // Without a personal base none of the tables below are read, and the window shrinks to the
    // program's part.
    if (Tables.Fichier_Base_Personnelle.isEmpty()) {
        setHeight(Hauteur_Programme);
        return;
    }
    ui.lGazettes->setText(QString::number(Tables.Table_Gazettes->RecordCount()) + QStringLiteral(" gazettes et revues"));
    ui.lNumeros->setText(QString::number(Tables.Table_Numeros->RecordCount()) + QStringLiteral(" numéros"));
    ui.lArticles->setText(QString::number(Tables.Table_Articles->RecordCount()) + QStringLiteral(" articles"));
    ui.lArticlesPerso->setText(QString::number(Tables.Table_Articles_Perso->RecordCount()) +
                               QStringLiteral(" articles personnels"));
    ui.lRepertoire->setText(Tables.Dossier_Bases);

    // Rewinds to the first record before reading, whatever record the cursor was left on.
    Tables.Table_Generale->MoveFirst();
    ui.lNomBaseRef->setText(Tables.Fichier_Base_Reference + QStringLiteral(" (Administrateur : ") +
                            Champ(Tables.Table_Generale, "ADMINISTRATEUR") + QStringLiteral(")"));
    ui.lVersionRef->setText(QStringLiteral("Version de la base ") + Champ(Tables.Table_Generale, "VERSION_BASE") +
                            QStringLiteral(".") + Champ(Tables.Table_Generale, "REVISION_BASE"));
    ui.lMajRef->setText(QStringLiteral("Mise à jour n°") + Champ(Tables.Table_Generale, "VERSION_MAJ") + QStringLiteral(".") +
                        Champ(Tables.Table_Generale, "REVISION_MAJ") + QStringLiteral(" du ") +
                        Champ(Tables.Table_Generale, "DATE_MAJ"));

    Tables.Table_Utilisateur->MoveFirst();
    ui.lNomBasePers->setText(Tables.Fichier_Base_Personnelle + QStringLiteral(" (Propriétaire : ") +
                             Champ(Tables.Table_Utilisateur, "UTILISATEUR") + QStringLiteral(")"));
    // The personal base version comes from the program's own Version_Structure and
    // Revision_Structure, not from a field of the base.
    ui.lVersionPers->setText(QStringLiteral("Version de la base ") + QString::number(Version_Structure) +
                             QStringLiteral(".") + QString::number(Revision_Structure));
    ui.lDernier_acces->setText(QStringLiteral("Dernier accès le ") +
                               Session.Date_Acces_Precedent.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" à ") +
                               Session.Heure_Acces_Precedent.toString(QStringLiteral("HH:mm")));
    // Blank outside an administrator session.
    ui.lSession->setText(Session.Mode_Administrateur ? QStringLiteral("Session administrateur") : QString());
}

void fInfo::bOk_Click() { Unload(); }
