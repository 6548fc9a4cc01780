#pragma once
// Title search: finds titles by a piece of their title, by an issue's number or
// by a piece of an article's title, and hands the title chosen back in
// No_Gazette_Courant (an issue number search also sets No_Numero_Courant).
#include <memory>

#include "ui/form.h"

namespace Ui {
class fChercherGazette;
}

class QRadioButton;
namespace ui {
class TextBox;
}

class fChercherGazette : public ui::Form {
    Q_OBJECT
public:
    fChercherGazette();
    ~fChercherGazette() override;

    // The option buttons and their zones, by criterion.
    QRadioButton* obCritere(int index) const;
    ui::TextBox* tZone(int index) const;

protected:
    void Construire_Ui() override;
    void Form_Load() override;

private:
    void Gazette_Chercher();
    void Gazette_Chercher_Titre();
    void Gazette_Chercher_Numero();
    void Gazette_Chercher_Article();
    void Gazette_Choisir();
    void Gazette_Choisie(int ligne);

    void obCritere_Click(int index);
    void bAnnuler_Click();
    void lbListe_Click();

    // Controls, by their names in the form.
    std::unique_ptr<Ui::fChercherGazette> ui;

    // 0 text in the title, 1 issue number, 2 text in an article's title.
    int Critere_Recherche = 0;
};
