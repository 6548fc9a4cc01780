#pragma once
// The article editor: the articles of one issue beside the fields of one
// article and its picture, under the header. Opened on the session's
// current issue and article (0: a new article); hands nothing back.
#include <memory>

#include "editors/editeur_fiche.h"
#include "ui/form.h"

namespace Ui {
class fArticle;
}

class fArticle : public ui::Form, private editeurs::PointsFiche {
    Q_OBJECT
public:
    fArticle();
    ~fArticle() override;

    // Shows the single instance modally on Courants.No_Numero_Courant / No_Article_Courant.
    static void Montrer();

    const editeurs::EditeurFiche& Fiche() const { return m_fiche; }

protected:
    void Construire_Ui() override;
    void Form_Load() override;
    void Form_Unload(bool& annuler) override;

private:
    void Combos_Remplir() override;                   // Article_Charge_Listes
    void Liste_Remplir(ui::ListBox& liste) override;  // Articles_Affiche_Liste
    QString Libelle(qint16 cle) const override;
    bool Controle() override;                          // Article_Controle
    void Supprimer() override;
    void Lire_Champs(dao::Recordset& table) override;
    void Vider_Champs() override;
    void Ecrire_Champs(dao::Recordset& table) override;
    void Affiche_Dependant() override;

    // The header: title, printed number and date.
    void Article_Affiche_Entete();

    std::unique_ptr<Ui::fArticle> ui;
    editeurs::EditeurFiche m_fiche;
    QString m_image;  // IMAGE of the article shown, for its picture
};
