#pragma once
// One folder reached by two paths, as no link makes it: a second mount of it, in a mount namespace of this test
// process's own, undone when the object goes.
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

struct MontageLie {
    QByteArray point;
    bool monte = false;
    // False only where this account may not mount (not root).
    MontageLie(const QString& dossier, const QString& ou) : point(QFile::encodeName(ou)) {
        QDir().mkpath(ou);
        monte = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                mount(QFile::encodeName(dossier).constData(), point.constData(), nullptr, MS_BIND, nullptr) == 0;
    }
    ~MontageLie() {
        if (monte) umount2(point.constData(), MNT_DETACH);
    }
    bool attendu() const { return monte || geteuid() != 0; }
};
