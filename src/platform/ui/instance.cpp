#include "ui/instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace ui {

namespace {
std::unique_ptr<QLockFile> s_verrou;
bool s_autre = false;
}  // namespace

QString Instance_Chemin_Verrou(const QString& nomApplication) {
    // The runtime folder is private to the user.
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty()) dossier = QDir::tempPath();
    QDir().mkpath(dossier);
    return dossier + QLatin1Char('/') + nomApplication + QStringLiteral(".lock");
}

bool Instance_Deja_Lancee(const QString& nomApplication) {
    if (s_verrou) return s_autre;
    // A lock whose process died is taken over.
    s_verrou = std::make_unique<QLockFile>(Instance_Chemin_Verrou(nomApplication));
    s_verrou->setStaleLockTime(0);
    s_autre = !s_verrou->tryLock(0);
    return s_autre;
}

void Instance_Liberer() {
    if (s_verrou && !s_autre) s_verrou->unlock();
    s_verrou.reset();
    s_autre = false;
}

}  // namespace ui
