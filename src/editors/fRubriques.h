#pragma once
// The lookup-list editor: lists the names of one lookup table, shows one entry
// with its note, number and update date, adds, renames and deletes entries, and
// lists the records that use the entry shown. Driven by the context the opener
// leaves in the session (Rubrique_*); hands back Rubrique_Courante.
#include "dao/dao.h"
#include "ui/form.h"

#include <memory>

namespace Ui {
class fRubriques;
}
namespace editeurs {
struct BoutonsFiche;
struct Navigation;
}

class fRubriques : public ui::Form {
    Q_OBJECT
public:
    fRubriques();
    ~fRubriques() override;

    // Shows the single instance modally (the route of every opener).
    static void Montrer();

protected:
    void Construire_Ui() override;
    void Form_Load() override;
    void Form_Unload(bool& annuler) override;

private:
    void Rubriques_Affiche_Liste();
    void Rubriques_Affiche();
    void Rubriques_Affiche_Livres();
    bool Rubriques_Controle_Nom();
    bool Rubriques_Enregistrer();
    void Rubriques_Ecrire_Champs();
    void Rubriques_Supprimer();
    void Rubriques_Ajouter();
    void Rubriques_Premier();
    void Rubriques_Dernier();
    void Rubriques_Suivant();
    void Rubriques_Precedent();
    // Saves a pending edit, then moves the list's selection and makes its entry current.
    void Rubriques_Deplacer(bool (*deplacer)(const editeurs::Navigation&));
    void Rubriques_Modifie();
    void Rubriques_Efface_Modif();

    void lbRubriques_Click();
    void bAjouter_Click();
    void bEnregistrer_Click();
    void bAnnuler_Click();
    void bSupprimer_Click();
    void bFermer_Click();
    void tRubrique_Change();
    void tNote_Change();

    // The open lookup table of the context (error 91 when there is none).
    dao::Recordset& Table() const;
    editeurs::BoutonsFiche Boutons() const;
    editeurs::Navigation Navigation() const;

    // Controls, by their names in the form.
    std::unique_ptr<Ui::fRubriques> ui;

    bool Fiche_Modifiee = false;
    bool Fiche_Nouvelle = false;
};
