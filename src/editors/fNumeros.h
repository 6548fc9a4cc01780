#pragma once
// The issue editor: the issues of one title beside the fields of one issue,
// its cover and the read-only list of its articles. Opened on the session's
// current title and issue (0: a new issue); hands back the issue last shown.
#include <memory>

#include "editors/editeur_fiche.h"
#include "ui/form.h"

namespace Ui {
class fNumeros;
}
namespace ui {
class TextBox;
}

class fNumeros : public ui::Form, private editeurs::PointsFiche {
    Q_OBJECT
public:
    fNumeros();
    ~fNumeros() override;

    // Shows the single instance modally on Courants.No_Gazette_Courant / No_Numero_Courant.
    static void Montrer();

    // The record pattern under the window (state, save, moves), for the windows' tests.
    const editeurs::EditeurFiche& Fiche() const { return m_fiche; }

protected:
    void Construire_Ui() override;
    void Form_Load() override;
    void Form_Unload(bool& annuler) override;

private:
    // The record pattern's points.
    void Combos_Remplir() override;                   // Numero_Charge_Listes
    void Liste_Remplir(ui::ListBox& liste) override;  // Numeros_Charge_Liste
    QString Libelle(qint16 cle) const override;
    bool Controle() override;                          // Numero_Controle
    void Supprimer() override;                         // Numero_Supprimer
    void Lire_Champs(dao::Recordset& table) override;
    void Vider_Champs() override;
    void Ecrire_Champs(dao::Recordset& table) override;
    void Affiche_Dependant() override;

    void Numero_Affiche_Articles();
    // Moves the focus on once the user has typed a whole date part.
    void Date_Saut(ui::TextBox& depuis, int longueur, QWidget& vers);

    std::unique_ptr<Ui::fNumeros> ui;
    editeurs::EditeurFiche m_fiche;
    QString m_image;  // IMAGE of the issue shown, for its cover
};
