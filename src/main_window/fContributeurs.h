#pragma once
// Thanks to the people who contributed to the program.
#include "ui/form.h"
#include "ui_fContributeurs.h"

class QLabel;

class fContributeurs : public ui::Form {
    Q_OBJECT
public:
    Ui::fContributeurs ui;
    static constexpr int Nombre_Contributeurs = 5;
    QLabel* lNom(int i) const;
    QLabel* lMission(int i) const;

protected:
    void Construire_Ui() override;
    void Form_Load() override;

private:
    void bFermer_Click();
};
