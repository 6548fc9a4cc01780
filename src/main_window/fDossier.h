#pragma once
// Folder picker: a drive list, a folder list and a path box, for one of the
// folder settings. The caller names the role in Session.Code_Demande and gives
// the folder to open on; the folder confirmed with OK comes back in
// Session.Dossier_Choisi, and Cancel leaves it (and the caller's box) alone.
#include <memory>

#include "ui/form.h"

namespace Ui {
class fDossier;
}
namespace ui {
class TextBox;
}

class fDossier : public ui::Form {
    Q_OBJECT
public:
    fDossier();
    ~fDossier() override;

    // Shows the picker modally on `depart` for the role in Code_Demande. True when
    // the user confirmed a known role with OK: Dossier_Choisi then holds the folder.
    static bool Choisir(const QString& depart);

    // The caption of a role; "" for a role the picker does not know.
    static QString Legende_Role(const QString& role);

    // The check of a folder box when it is left, shared with the options window's boxes:
    // a trailing separator is dropped (a lone root keeps it); a path that is not absolute
    // is an unknown drive, one that names nothing a missing folder. False after the
    // message, the focus back in the box.
    static bool Chemin_Controler(ui::TextBox& boite);

protected:
    void Construire_Ui() override;
    void Form_Load() override;
    // Escape is Annuler here.
    void reject() override;

private:
    void dDrive_Change();
    void dRepertoire_Click();
    void tRep_GotFocus();
    void tRep_LostFocus();
    void Dossier_Retour();
    void bAnnuler_Click();

    std::unique_ptr<Ui::fDossier> ui;

    // Given by the caller before each showing.
    QString Dossier_Depart;
    // Set by OK for a known role, cleared at each load.
    bool Dossier_Confirme = false;
};
