#pragma once
// A label whose text may be longer than the room it has: its whole text shows
// as its tip, only while it does not fit.
class QLabel;

namespace ui {

void Infobulle_Si_Coupe(QLabel& libelle);

// Whether the label's text is wider than the label.
bool Texte_Coupe(const QLabel& libelle);

}  // namespace ui
