#pragma once
// The title editor: one title of the reference base at a time beside the list
// of all titles (key order) and the issues of the title shown; the editing
// pattern is the shared record-editor core's. Opens on No_Gazette_Courant
// (0: a new title) and hands the title shown back in it.
#include <memory>

#include "editors/editeur_fiche.h"
#include "ui/form.h"

namespace Ui {
class fTitresGazettes;
}

class fTitresGazettes : public ui::Form, private editeurs::PointsFiche {
    Q_OBJECT
public:
    fTitresGazettes();
    ~fTitresGazettes() override;

    // Shows the single instance modally.
    static void Montrer();
    // What the editor edits: the titles table by key, its messages, the hand-back and the error report.
    static editeurs::DescriptionFiche Description();

protected:
    void Construire_Ui() override;
    void Form_Load() override;
    void Form_Unload(bool& annuler) override;

private:
    // The core's points, under the window's own names.
    void Combos_Remplir() override { Periodicites_Remplir_Liste(); }
    void Liste_Remplir(ui::ListBox& liste) override { Gazettes_Affiche_Liste(liste); }
    QString Libelle(qint16 cle) const override;
    bool Controle() override { return Gazette_Controle(); }
    void Supprimer() override { Gazette_Supprimer(); }
    void Vider_Champs() override;
    void Affiche_Dependant() override { Numeros_Affiche_Liste(); }

    void Periodicites_Remplir_Liste();
    void Gazettes_Affiche_Liste(ui::ListBox& liste);
    void Numeros_Affiche_Liste();
    bool Gazette_Controle();
    void Gazette_Supprimer();

    std::unique_ptr<Ui::fTitresGazettes> ui;
    editeurs::EditeurFiche m_fiche;
};
