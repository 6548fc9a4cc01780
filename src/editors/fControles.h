#pragma once
// The field-presence rules editor: the rules of one record type listed, one rule
// shown, its presence (obligatory, recommended, optional) and note changed and
// saved. It adds and deletes no rule. "Appliquer" saves the rule shown; leaving
// it or closing with edits pending asks first.
#include <memory>

#include "editors/editeur_fiche.h"
#include "ui/form.h"

namespace Ui {
class fControles;
}
class QRadioButton;

class fControles : public ui::Form, private editeurs::PointsFiche {
    Q_OBJECT
public:
    fControles();
    ~fControles() override;

    static void Montrer();

    const editeurs::EditeurFiche& Fiche() const { return m_fiche; }

protected:
    void Construire_Ui() override;
    void Form_Load() override;
    void Form_Unload(bool& annuler) override;

private:
    void Liste_Remplir(ui::ListBox& liste) override;  // Controles_Affiche_Liste
    QString Libelle(qint16 cle) const override;
    bool Controle() override;
    void Supprimer() override {}
    void Lire_Champs(dao::Recordset& table) override;  // Controles_Affiche_Rubrique
    void Vider_Champs() override;
    void Ecrire_Champs(dao::Recordset& table) override;
    void Affiche_Dependant() override;

    // Another record type chosen.
    void obTable_Click();
    // A presence option chosen by the user.
    void obPresence_Click(int index);
    QRadioButton* Presence(int index) const;
    // Controles_Efface_Modif, for the options (the core does the note).
    void Presence_Couleur_Normale();

    std::unique_ptr<Ui::fControles> ui;
    editeurs::EditeurFiche m_fiche;
};
