#pragma once
// "A propos": the program's version and, while a personal base is open, the
// figures, versions, owner, administrator and last access of both bases.
#include "ui/form.h"
#include "ui_fInfo.h"

class fInfo : public ui::Form {
    Q_OBJECT
public:
    Ui::fInfo ui;
    // Height that leaves only the program's part showing.
    static constexpr int Hauteur_Programme = 2475;

protected:
    void Construire_Ui() override;
    void Form_Load() override;

private:
    void bOk_Click();
};
