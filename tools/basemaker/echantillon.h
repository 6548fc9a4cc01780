#pragma once
// The generated sample catalogue: lookup lists, titles, issues, articles, and in
// the personal base a few copies and error reports. One draw number, one catalogue.
#include "basemaker/fabrique.h"
#include "dao/dao.h"

namespace basemaker {

// Writes the sample after the rows every base has (row 0 of the lookups...);
// the caller holds the transaction.
void Ecrire_Echantillon(dao::Database& reference, dao::Database& personnelle, const Options& options,
                        Bilan& bilan);

// Sizes that the options give (shared with the checks of the options).
int Titres_Echantillon(const Options& options);

}  // namespace basemaker
