#pragma once
// What the three error-report dialogs share: the context shown at load, the
// writing of a new or modified report into its error table, and Erreur_Mode
// set back to 0 whenever a dialog closes.
#include <QString>
#include <functional>

#include "dao/dao.h"
#include "ui/form.h"

class QLabel;
class QPushButton;
namespace ui {
class TextBox;
class TextBoxMulti;
}

namespace erreurs {

// The value of a reference record's field, "" when no record was found: a
// failed seek never lets a field be read from another record.
QString Texte_Si(bool trouve, dao::Recordset& table, const QString& champ);

// The highest report number a 16-bit key holds.
inline constexpr qint16 Numero_Erreur_Max = 32767;

// A report's error table and its key.
struct Table_Erreur {
    dao::Recordset& table;
    QString index;
    QString cle;
};

class Dialogue_Erreur : public ui::Form {
    Q_OBJECT
protected:
    // The controls every dialog has, set by the derived window's Construire_Ui.
    struct Controles {
        QLabel* lChamp;
        QLabel* lAvant;
        ui::TextBox* tApres;
        ui::TextBoxMulti* tNote;
        QPushButton* bOk;
        QPushButton* bAnnuler;
    };
    void Controles_Connecter(const Controles& c);

    // Step 6 of every load: the field, its text, the proposal and the note.
    void Contexte_Afficher();
    // Writes the report: a new one (Erreur_Mode >= 0) or the report -Erreur_Mode.
    // reference fills NO_GAZETTE, TITRE_GAZETTE and the record numbers on the
    // report being added (nouvelle) or edited. False when nothing could be written.
    bool Erreur_Ecrire(const Table_Erreur& t, const std::function<void(dao::Recordset&, bool nouvelle)>& reference);

    void Form_Unload(bool& annuler) override;

    virtual void Erreur_Enregistrer() = 0;
    void bOk_Click();
    void bAnnuler_Click();

private:
    Controles m_c{};
};

// TITRE_GAZETTE of the report: the title's present name cut to the column, or,
// when the title cannot be read, "" on a new report and the stored name on a modified one.
void Titre_Ecrire(dao::Recordset& erreur, bool titreLu, const QString& titre, bool nouvelle);
// A number of the report: the record's when it was read, the given one (0 when
// unknown) on a new report, the stored one on a modified report.
void Numero_Ecrire(dao::Recordset& erreur, const QString& champ, bool lu, qint16 valeur, qint16 donne, bool nouvelle);

}  // namespace erreurs
