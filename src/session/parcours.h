#pragma once
// A grid refilled below its header with one row per record.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace ui {
class Grille;
}

namespace mGazettes {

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
