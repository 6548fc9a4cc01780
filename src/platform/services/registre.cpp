/*
 * Reads and writes per-user text settings through a QSettings opened afresh on each call under the
 * fixed Organisation and Application names, each section being a QSettings group. Reads fall back
 * to the caller's default for an absent key. Writes go through SaveSettings, which syncs and turns
 * a failed store into an rz::Erreur.
 */
#include "services/registre.h"

#include <QSettings>
#include <QStringList>

#include "core/erreur.h"

namespace rz::registre {

QString GetSetting(const QString& section, const QString& cle, const QString& defaut) {
    QSettings reglages(Organisation, Application);
    reglages.beginGroup(section);
    if (!reglages.contains(cle))
        return defaut;
    const QVariant valeur = reglages.value(cle);
    // A hand-edited ini line "a, b" reads back as a list: give the text as written.
    if (valeur.typeId() == QMetaType::QStringList)
        return valeur.toStringList().join(QStringLiteral(", "));
    return valeur.toString();
}

void SaveSetting(const QString& section, const QString& cle, const QString& valeur) {
    // One key goes through the batch write, so it is synced and checked the same way.
    SaveSettings(section, {{cle, valeur}});
}

void SaveSettings(const QString& section, const QList<std::pair<QString, QString>>& valeurs) {
    QSettings reglages(Organisation, Application);
    reglages.beginGroup(section);
    for (const auto& [cle, valeur] : valeurs)
        reglages.setValue(cle, valeur);
    reglages.endGroup();
    reglages.sync();
    if (reglages.status() != QSettings::NoError)
        throw rz::Erreur(rz::err::AccesRefuse,
                         QStringLiteral("Erreur d'accès aux réglages : %1").arg(reglages.fileName()));
}

}  // namespace rz::registre
