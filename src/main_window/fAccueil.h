#pragma once
// The welcome window: shown while the program starts, and from the help menu.
#include "ui/form.h"
#include "ui_fAccueil.h"

class fAccueil : public ui::Form {
    Q_OBJECT
public:
    Ui::fAccueil ui;

    void bFermer_Click();

    // Related web sites: seven rows, one address each (the array holds eight).
    static constexpr int Nombre_Sites = 7;
    QString Adresses_Sites[8];
    void bVoir_Click(int index);

protected:
    void Construire_Ui() override;
    void Form_Load() override;

private:
    void Sites_Connecter();
    void Sites_Remplir();
};
