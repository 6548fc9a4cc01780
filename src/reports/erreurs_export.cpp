/*
 * Exports one error table to a list file: a header of its column names, then one line per record
 * in the order of the given index. Returns the count of record lines.
 */
#include "reports/erreurs_export.h"

#include <QStringList>
#include <vector>

#include "catalogue/fichier_export.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "ui/garde.h"

using namespace mGazettes;

namespace erreurs {

namespace {

// The hourglass for the time of a write, the default pointer back on every road.
struct Sablier {
    // The destructor puts the default pointer back even when the write raises.
    Sablier() { ui::Pointeur_Sablier(); }
    ~Sablier() { ui::Pointeur_Defaut(); }
};

}  // namespace

long Erreurs_Ecrire(const std::shared_ptr<dao::Recordset>& table, const QString& index, const QString& chemin) {
    Sablier sablier;
    dao::Recordset& t = Table_Ouverte(table);
    Fichier_Export fichier(chemin);
    const int n = t.FieldCount();
    QStringList colonnes;
    std::vector<dao::Field> champs;
    // Stays -1 when no column is named NOTE, so no value then gets the one-line treatment.
    int note = -1;
    for (int i = 0; i < n; ++i) {
        champs.push_back(t.Fields(i));
        colonnes << champs.back().Name();
        if (colonnes.back() == QLatin1String("NOTE"))
            note = i;
    }
    fichier.Ligne(colonnes);
    long lignes = 0;
    t.setIndex(index);
    t.MoveFirst();
    while (!t.Eof()) {
        for (int i = 0; i < n; ++i)
            colonnes[i] = i == note ? Texte_Sans_Retour(Sans_Null(champs[i].Value())) : Sans_Null(champs[i].Value());
        fichier.Ligne(colonnes);
        ++lignes;
        t.MoveNext();
    }
    fichier.Terminer();
    return lignes;
}

}  // namespace erreurs
