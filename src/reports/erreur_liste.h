#pragma once
// What the three error-report lists share: the list of one error table in
// report-number order, the detail of the report clicked, Modifier through the
// table's dialog, the deletes, and the main window's export and print request.
#include <QString>
#include <functional>
#include <memory>

#include "dao/dao.h"
#include "ui/form.h"

class QLabel;
class QPushButton;
namespace ui {
class ListView;
}

namespace erreurs {

// The record type of a list: titles, issues or articles.
enum class Sorte { Gazette, Numero, Article };

class Liste_Erreur : public ui::Form {
    Q_OBJECT
protected:
    struct Controles {
        ui::ListView* lvErreurs;
        QLabel* lnbErreurs;
        QPushButton *bSupprimerTout, *bImprimer, *bExporter;
        QLabel *lNumeroErreur, *lDateMaj;
        QPushButton* bSupprimer;
        QLabel *lNoGazette, *lGazette;
        // The issue list's issue row; the article list's issue and article rows.
        QLabel *lNoNumero = nullptr, *lNumero = nullptr;
        QLabel *lNoEdition = nullptr, *lEdition = nullptr, *lNoArticle = nullptr, *lArticle = nullptr;
        QLabel *lChamp, *lAvant, *lApres, *lNote;
        QPushButton *bModifier, *bFermer;
    };
    Liste_Erreur(Sorte sorte);
    void Controles_Connecter(const Controles& c);
    // The three lists' forms name their controls alike; the issue and article rows
    // are taken where the form has them.
    template <class Formulaire>
    void Controles_Lier(Formulaire& u) {
        Controles c{u.lvErreurs, u.lnbErreurs, u.bSupprimerTout, u.bImprimer, u.bExporter, u.lNumeroErreur, u.lDateMaj,
                    u.bSupprimer, u.lNoGazette, u.lGazette, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, u.lChamp, u.lAvant, u.lApres, u.lNote, u.bModifier, u.bFermer};
        if constexpr (requires { u.lNoNumero; }) c.lNoNumero = u.lNoNumero, c.lNumero = u.lNumero;
        if constexpr (requires { u.lNoArticle; })
            c.lNoEdition = u.lNoEdition, c.lEdition = u.lEdition, c.lNoArticle = u.lNoArticle, c.lArticle = u.lArticle;
        Controles_Connecter(c);
    }
    void Form_Load() override;

public:
    // The report shown in the detail panel; 0 when the panel is empty.
    qint16 No_Erreur_Courant = 0;

private:
    void Erreurs_Init_Liste();
    void Erreurs_Affiche_Liste();
    void Erreurs_Efface_Detail();
    void Erreurs_Affiche_Detail();
    void Erreurs_Supprimer();
    void Erreurs_Supprimer_Tout();
    void bModifier_Click();
    void bExporter_Click();
    void bImprimer_Click();

    dao::Recordset& Table() const;
    QString Index() const;
    QString Cle() const;
    // Seeks the report on the key index; true when it is there (then current).
    bool Chercher_Erreur(qint16 numero) const;

    Sorte m_sorte;
    Controles m_c{};
    // 1-based position of the row last highlighted; 0 before the first.
    int m_ligneSurlignee = 0;
};

}  // namespace erreurs
