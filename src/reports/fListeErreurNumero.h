#pragma once
// The list of the error reports on issues: detail, modify, delete, export, print.
#include <memory>

#include "reports/erreur_liste.h"

namespace Ui {
class fListeErreurNumero;
}

class fListeErreurNumero : public erreurs::Liste_Erreur {
    Q_OBJECT
public:
    fListeErreurNumero();
    ~fListeErreurNumero() override;
    static void Montrer();

    std::unique_ptr<Ui::fListeErreurNumero> ui;

protected:
    void Construire_Ui() override;
};
