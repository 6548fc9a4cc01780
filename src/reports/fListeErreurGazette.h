#pragma once
// The list of the error reports on titles: detail, modify, delete, export, print.
#include <memory>

#include "reports/erreur_liste.h"

namespace Ui {
class fListeErreurGazette;
}

class fListeErreurGazette : public erreurs::Liste_Erreur {
    Q_OBJECT
public:
    fListeErreurGazette();
    ~fListeErreurGazette() override;
    static void Montrer();

    std::unique_ptr<Ui::fListeErreurGazette> ui;

protected:
    void Construire_Ui() override;
};
