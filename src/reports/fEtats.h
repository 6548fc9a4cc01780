#pragma once
// The report window: opens maximized on the preview of the report that
// Session.Code_Demande names, one page at a time under a button bar, with a
// page list and a copies list; "Imprimer" builds the report again on the
// printer once per copy. The drawing is the page engine's (etat_moteur.h).
#include <QPrinter>
#include <memory>

#include "reports/etat_moteur.h"
#include "ui/form.h"

namespace Ui {
class fEtats;
}

class fEtats : public ui::Form, private etats::Fenetre_Etat {
    Q_OBJECT
public:
    fEtats();
    ~fEtats() override;

    // Shows the single instance modally (the route of every print request).
    static void Montrer();
    // The printer the reports are printed on.
    static QPrinter& Imprimante();
    // Tests: the preview keeps every text and line it draws.
    static inline bool Journaliser = false;

    std::unique_ptr<Ui::fEtats> ui;
    // The page engine's state: title, pages, columns, output device.
    etats::Moteur_Etat Etat;
    // The viewport in twips: the part of the window in which the page is seen.
    int Hauteur_Vue = 0;
    int Largeur_Vue = 0;

    void Etat_Preparer();
    void Page_Afficher() override;
    void Fenetre_Dimensionner() override;
    void Barres_Defilement_Ajuster();
    void Fenetre_Disposer();
    void Barre_Disposer();

    // The preview built at the last load (nullptr before).
    const etats::Sortie_Apercu* Apercu() const { return m_apercu.get(); }

protected:
    void Construire_Ui() override;
    void Form_Load() override;
    void Form_Unload(bool& annuler) override;
    void Form_Resize() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Panneau(const QString& cle, const QString& texte) override;
    void Pages_Lister() override;
    void Laisser_Repondre() override;

    void bMenu_Click(const QString& cle);
    void cbPage_Click();
    void brEtat_PanelClick(const QString& cle);
    void Hbarre_Change();
    void vbarre_Change();
    void Imprimer();
    // Thickness kept for a scroll bar, in twips (its tag: "255" or "0").
    static int Reserve(const QWidget* barre);
    void Entrees_Actives(bool actives);

    std::unique_ptr<etats::Sortie_Apercu> m_apercu;
    std::unique_ptr<etats::Sortie_Imprimante> m_papier;
    bool m_impressionEnCours = false;
};
