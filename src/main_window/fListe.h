#pragma once
// Table viewer: one whole table of either base, raw, one row per record and one
// column per field, for the administrator. The caller names the table in
// Session.Code_Table; nothing is changed in the bases.
#include <memory>

#include "ui/form.h"

namespace Ui {
class fListe;
}

class fListe : public ui::Form {
    Q_OBJECT
public:
    fListe();
    ~fListe() override;

    // Most records shown; the message tells when the table holds more.
    static constexpr int Lignes_Maximum = 1000;
    // Width in twips of a column of this field type and size.
    static int Largeur_Colonne(int type, int taille);

    void Table_Affiche_Liste();

protected:
    void Construire_Ui() override;
    void Form_Load() override;
    void Form_Resize() override;

private:
    std::unique_ptr<Ui::fListe> ui;
};
