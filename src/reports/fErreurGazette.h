#pragma once
// The dialog that files or modifies a report on one field of a title, on the
// error-report context of the session.
#include <memory>

#include "reports/erreur_saisie.h"

namespace Ui {
class fErreurGazette;
}

class fErreurGazette : public erreurs::Dialogue_Erreur {
    Q_OBJECT
public:
    fErreurGazette();
    ~fErreurGazette() override;
    // Shows the single instance modally (the route of every opener).
    static void Montrer();

    std::unique_ptr<Ui::fErreurGazette> ui;

protected:
    void Construire_Ui() override;
    void Form_Load() override;
    void Erreur_Enregistrer() override;
};
