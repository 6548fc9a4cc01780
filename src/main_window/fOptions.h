#pragma once
// Options: the user's folders, the welcome window, the title order, the user's
// name and initials in the personal base, and the versions of the program and
// of both bases. Nothing is saved until the user answers Yes on closing.
#include <memory>

#include "ui/form.h"

namespace Ui {
class fOptions;
}
class QRadioButton;
namespace ui {
class TextBox;
}

class fOptions : public ui::Form {
    Q_OBJECT
public:
    fOptions();
    ~fOptions() override;

    // Longest welcome duration, in seconds.
    static constexpr int Duree_Maximum = 15;

    QRadioButton* obTitre(int index) const;

protected:
    void Construire_Ui() override;
    void Form_Load() override;
    void Form_Unload(bool& annuler) override;

private:
    // The four folder boxes: 0 general, 1 work, 2 backup, 3 covers.
    ui::TextBox* tDossier(int i) const;

    void tsOngletOpt_Click();
    void Options_Affiche_Versions();
    void Options_Affiche_Dossiers();
    void Options_Affiche_Utilisateur();
    void Options_Cadres_Afficher(const QString& onglet);

    void bOk_Click();
    void bAnnuler_Click();
    void bDossier_Click(int i);
    void tDureeAccueil_LostFocus();
    void Options_Valeurs_Defaut();

    // What would be written is refused before anything is: false after a message.
    bool Options_Controler();
    void Options_Enregistrer();
    void Options_Enregistrer_Vide() {}
    void Options_Enregistrer_Dossiers();
    void Options_Enregistrer_Utilisateur();
    void Options_Enregistrer_Duree();
    void Options_Enregistrer_Grille();
    void Options_Enregistrer_Titre_Init();

    bool Modifie() const;

    std::unique_ptr<Ui::fOptions> ui;

    // Change flags, cleared at load.
    bool Modif_Utilisateur = false;
    bool Modif_Dossier[4] = {};
    bool Modif_Duree = false;
    bool Modif_Grille = false;
    bool Modif_Titre = false;
    // On while a tab fills its boxes: those changes are not the user's.
    bool Remplissage = false;
    // The user boxes have been filled once (OK checks them only then).
    bool Utilisateur_Affiche = false;
};
