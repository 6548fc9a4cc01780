#pragma once
// Text files exchanged with other installations are Windows-1252 ("ANSI").
#include <QByteArray>
#include <QString>

namespace mGazettes {

// The text in Windows-1252, composed first ("u" and its diaeresis are "ü");
// a character the code page cannot hold becomes "?".
QByteArray Texte_Vers_Ansi(const QString& texte);
// Windows-1252 bytes as text; the five codes the page leaves undefined keep their value.
QString Texte_Depuis_Ansi(const QByteArray& octets);

}  // namespace mGazettes
