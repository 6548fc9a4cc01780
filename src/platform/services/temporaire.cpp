#include "services/temporaire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <mutex>

namespace services {

namespace {

std::mutex g_verrou;

// Lives until the end of the process; its destructor removes the folder.
std::unique_ptr<QTemporaryDir>& Dossier() {
    static std::unique_ptr<QTemporaryDir> dossier;
    return dossier;
}

}  // namespace

QString Dossier_Temporaire() {
    std::lock_guard<std::mutex> verrou(g_verrou);
    std::unique_ptr<QTemporaryDir>& dossier = Dossier();
    if (!dossier) {
        auto nouveau = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/rayonnage-XXXXXX"));
        if (!nouveau->isValid())
            return QString();
        // Made owner-only already on most systems; made sure of here.
        if (!QFile::setPermissions(nouveau->path(),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return QString();
        dossier = std::move(nouveau);
    }
    return QDir::toNativeSeparators(dossier->path()) + QDir::separator();
}

bool Dans_Dossier_Temporaire(const QString& fichier) {
    std::lock_guard<std::mutex> verrou(g_verrou);
    const std::unique_ptr<QTemporaryDir>& dossier = Dossier();
    return dossier && QFileInfo(fichier).absoluteDir() == QDir(dossier->path());
}

}  // namespace services
