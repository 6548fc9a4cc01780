#pragma once
// The personal-copies editor: one copy of the user's, attached to a reference
// article of an issue of a title, with its possession, storage, condition,
// support, double, archive and validation, and a note. Arrows re-attach the copy
// to another issue and article; edits are tracked for every user; a save made
// with Enregistrer or a delete closes the window. Opened on
// Courants.No_Article_Perso_Courant (0: a new copy of the current issue and
// article); hands back the copy shown.
#include <memory>
#include <vector>

#include "editors/editeur_fiche.h"
#include "ui/form.h"

namespace Ui {
class fArticles_Perso;
}
class QLabel;

class fArticles_Perso : public ui::Form, private editeurs::PointsFiche {
    Q_OBJECT
public:
    fArticles_Perso();
    ~fArticles_Perso() override;

    // Shows the single instance modally.
    static void Montrer();

    const editeurs::EditeurFiche& Fiche() const { return m_fiche; }
    qint16 Numero_Rattache() const { return m_numero; }
    qint16 Article_Rattache() const { return m_article; }

protected:
    void Construire_Ui() override;
    void Form_Load() override;
    void Form_Unload(bool& annuler) override;

private:
    // Points of the editor core.
    void Combos_Remplir() override;  // Listes_Remplir
    void Liste_Remplir(ui::ListBox&) override {}
    QString Libelle(qint16 cle) const override;
    bool Controle() override;  // Article_Perso_Controler
    void Supprimer() override;  // Article_Perso_Supprimer
    void Lire_Champs(dao::Recordset& table) override;
    void Vider_Champs() override;
    void Ecrire_Champs(dao::Recordset& table) override;
    void Affiche_Dependant() override;
    bool Confirmer_Enregistrement() override;
    void Apres_Enregistrement() override;
    bool Autre_Modification() const override { return m_numero_modifie || m_article_modifie; }

    void Gazette_Affiche();
    void Numero_Affiche();
    void Article_Affiche();
    // The attachment lines of the issue and of the article, and the save buttons they allow.
    void Rattachement_Affiche();
    // Issue and article arrows: -1 previous, +1 next. An arrow disables itself when it finds
    // nothing on its side; showing a record or another issue enables them all again.
    void Fleches_Activer();
    void Numero_Deplacer(int sens);
    void Article_Deplacer(int sens);
    // Keys of the title's issues / of the articles, in their index order.
    std::vector<qint16> Numeros_Gazette() const;
    std::vector<qint16> Articles_Numero(qint16 numero) const;
    // The issue of an article (0 when it has none).
    static qint16 Numero_De_Article(qint16 article);
    // "Fiche validée" as 0 not ticked, 1 ticked, 2 undetermined.
    int Etat_Validation() const;

    std::unique_ptr<Ui::fArticles_Perso> ui;
    editeurs::EditeurFiche m_fiche;
    qint16 m_gazette = 0;          // the copy's title
    qint16 m_numero = 0;           // Numero_Rattache
    qint16 m_numero_initial = 0;   // Numero_Initial
    qint16 m_article = 0;          // Article_Rattache
    qint16 m_article_initial = 0;  // Article_Initial
    bool m_numero_modifie = false;
    bool m_article_modifie = false;
};
