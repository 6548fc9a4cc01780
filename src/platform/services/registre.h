#pragma once
// Per-user settings store: text values by section and key, under the program's
// one application name. A present key with an empty value reads as "", an
// absent key as the default given.
#include <QList>
#include <QString>
#include <utility>

namespace rz::registre {

// The fixed names under which the settings are kept (the application name is
// also the one printed on reports).
inline const QString Organisation = QStringLiteral("Rayonnage");
inline const QString Application = QStringLiteral("Rayonnage");

QString GetSetting(const QString& section, const QString& cle, const QString& defaut = QString());

// Written at once; a store that cannot be written raises rz::Erreur 75.
void SaveSetting(const QString& section, const QString& cle, const QString& valeur);
// Several keys of one section in a single write of the store (each write syncs it to the disk).
void SaveSettings(const QString& section, const QList<std::pair<QString, QString>>& valeurs);

}  // namespace rz::registre
