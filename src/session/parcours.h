#pragma once
// The browse shape that the grids and lists share: the records of one key in
// index order, and a grid refilled below its header with one row per record.
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <vector>

#include "dao/dao.h"

namespace ui {
class Grille;
}

namespace mGazettes {

// Makes the record of `table` whose key in `index` is `cle` current; false when none has it.
bool Chercher_Cle(dao::Recordset& table, const QString& index, const QVariant& cle);
// A text field of that record, "" when no record has the key (any more).
QString Texte_Par_Cle(dao::Recordset& table, const QString& index, const QVariant& cle, const QString& champ);

// Calls `ligne` on each record of `table` whose numeric field `champ` equals `cle`,
// in the order of `index` (an index whose first column is `champ`): a Seek "=" then
// a walk while the key holds. Returns the number of records visited (0: none).
int Parcourir_Egaux(dao::Recordset& table, const QString& index, const QString& champ, const QVariant& cle,
                    const std::function<void(dao::Recordset&)>& ligne);

// A grid refilled below its header: Vider leaves the header and one blank row that
// names no record; rows are then given one by one and written at once by Terminer,
// which drops the blank row when at least one row came.
class Remplissage_Grille {
public:
    explicit Remplissage_Grille(ui::Grille& grille);

    // One row: its cells (a TAB inside a text shows as a blank) and the key it names.
    void Ligne(std::initializer_list<QString> cellules, long cle);
    // The rows in the grid's generic ascending order of one column, equal ones kept in order.
    void Trier(int colonne);
    // Writes the rows under the header; returns their number.
    int Terminer();

    // Header and one blank row naming no record.
    static void Vider(ui::Grille& grille);
    // Makes the row whose data is `cle` current (row 1 when none is, or when cle is 0); returns that row.
    static int Reselectionner(ui::Grille& grille, long cle);

private:
    struct Rangee {
        QStringList cellules;
        long cle;
    };
    ui::Grille& m_grille;
    std::vector<Rangee> m_rangees;
};

}  // namespace mGazettes
