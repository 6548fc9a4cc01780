#pragma once
// The welcome window: shown while the program starts, and from the help menu.
#include "ui/form.h"
#include "ui_fAccueil.h"

class fAccueil : public ui::Form {
    Q_OBJECT
public:
    Ui::fAccueil ui;

    void bFermer_Click();

protected:
    void Construire_Ui() override;
    void Form_Load() override;
};
