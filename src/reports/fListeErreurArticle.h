#pragma once
// The list of the error reports on articles: detail, modify, delete, export, print.
#include <memory>

#include "reports/erreur_liste.h"

namespace Ui {
class fListeErreurArticle;
}

class fListeErreurArticle : public erreurs::Liste_Erreur {
    Q_OBJECT
public:
    fListeErreurArticle();
    ~fListeErreurArticle() override;
    static void Montrer();

    std::unique_ptr<Ui::fListeErreurArticle> ui;

protected:
    void Construire_Ui() override;
};
