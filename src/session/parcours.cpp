#include "session/parcours.h"

#include <algorithm>

#include "ui/grille.h"

namespace mGazettes {

Remplissage_Grille::Remplissage_Grille(ui::Grille& grille) : m_grille(grille) {}

void Remplissage_Grille::Ligne(std::initializer_list<QString> cellules, long cle) {
    QStringList textes;
    for (QString c : cellules)
        textes << c.replace(QLatin1Char('\t'), QLatin1Char(' '));
    m_rangees.push_back({textes, cle});
}

void Remplissage_Grille::Trier(int colonne) {
    std::stable_sort(m_rangees.begin(), m_rangees.end(), [colonne](const Rangee& a, const Rangee& b) {
        return ui::Comparer_Generique(a.cellules.value(colonne), b.cellules.value(colonne)) < 0;
    });
}

int Remplissage_Grille::Terminer() {
    // All rows made at once: a grid grown one row at a time relays itself out each time.
    int ligne = m_grille.Rows();
    m_grille.setRows(ligne + int(m_rangees.size()));
    for (const Rangee& r : m_rangees) {
        for (int c = 0; c < r.cellules.size() && c < m_grille.Cols(); ++c)
            if (!r.cellules[c].isEmpty())
                m_grille.setTextMatrix(ligne, c, r.cellules[c]);
        m_grille.setRowData(ligne++, r.cle);
    }
    if (m_grille.Rows() > 2)
        m_grille.RemoveItem(1);
    const int n = int(m_rangees.size());
    m_rangees.clear();
    return n;
}

void Remplissage_Grille::Vider(ui::Grille& grille) {
    // In one step: row by row, each removal relays out the whole grid.
    if (grille.Rows() > 2)
        grille.setRows(2);
    for (int c = 0; c < grille.Cols(); ++c)
        grille.setTextMatrix(1, c, QString());
    grille.setRowData(1, 0);
    // What is left is shown from the top, whatever was scrolled before.
    grille.setTopRow(1);
}

int Remplissage_Grille::Reselectionner(ui::Grille& grille, long cle) {
    int ligne = 1;
    for (int r = 1; r < grille.Rows(); ++r) {
        if (cle != 0 && grille.RowData(r) == cle) {
            ligne = r;
            break;
        }
    }
    grille.setRow(ligne);
    return ligne;
}

}  // namespace mGazettes
