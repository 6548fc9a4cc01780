#pragma once
// Another program holding a base's write-lock byte while SQLite checks its journal, and letting it go before the
// opening asks for the lock: SQLite then passes over a hot journal and reads the file as a killed commit left it.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <set>
#include <utility>

#include "support/enfant_tue.h"

namespace dao_test {

// Here: SQLite, first finding a base's write-lock byte held elsewhere, has the holder let go (a byte on `liberer`),
// waits; `reserve` runs once when this process first takes that byte itself.
namespace octet_lache {
inline int liberer = -1;
inline int trouve = 0;  // checks that found the byte held elsewhere
inline std::function<void()> reserve;
inline QByteArray base;  // the file whose bytes are watched
inline std::set<sqlite3_file*> fichiers;
inline const sqlite3_io_methods* systeme = nullptr;
inline sqlite3_io_methods methodes;
inline sqlite3_vfs vfs;
inline sqlite3_vfs* unix_ = nullptr;
inline int verifier(sqlite3_file* f, int* tenu) {
    const int rc = systeme->xCheckReservedLock(f, tenu);
    if (!fichiers.count(f)) return rc;
    if (rc == SQLITE_OK && *tenu) ++trouve;
    if (rc == SQLITE_OK && *tenu && liberer >= 0) {
        (void)!write(std::exchange(liberer, -1), "x", 1);
        for (int t = 1, n = 0; t && n < 50000; ++n) {
            systeme->xCheckReservedLock(f, &t);
            usleep(100);
        }
    }
    return rc;
}
inline int verrouiller(sqlite3_file* f, int niveau) {
    const int rc = systeme->xLock(f, niveau);
    if (rc == SQLITE_OK && niveau == SQLITE_LOCK_RESERVED && reserve && fichiers.count(f)) std::exchange(reserve, nullptr)();
    return rc;
}
inline int ouvrir(sqlite3_vfs*, const char* nom, sqlite3_file* f, int drapeaux, int* sortie) {
    const int rc = unix_->xOpen(unix_, nom, f, drapeaux, sortie);
    if (rc == SQLITE_OK && f->pMethods && (drapeaux & SQLITE_OPEN_MAIN_DB)) {
        if (QFileInfo(QFile::decodeName(nom)).canonicalFilePath() == QFile::decodeName(base)) fichiers.insert(f);
        systeme = f->pMethods;
        methodes = *f->pMethods;
        methodes.xCheckReservedLock = verifier;
        methodes.xLock = verrouiller;
        f->pMethods = &methodes;
    }
    return rc;
}
inline void armer(int l, const QString& fichier) {
    base = QFile::encodeName(QFileInfo(fichier).canonicalFilePath());
    fichiers.clear();
    if (!unix_) {  // once: listed
        unix_ = sqlite3_vfs_find(nullptr);
        vfs = *unix_;
        vfs.zName = "rz-octet-lache";
        vfs.xOpen = ouvrir;
    }
    liberer = l;
    trouve = 0;
    sqlite3_vfs_register(&vfs, 1);
}
}  // namespace octet_lache

// Runs `pendant` while another program holds `fichier`'s write-lock byte until SQLite first finds it held (toujours:
// until `pendant` ends); true when SQLite found it held. SQLite's default file system is its own again afterwards (the
// files opened meanwhile keep the other).
inline bool sousVerrouEtranger(const QString& fichier, const std::function<void()>& pendant, bool toujours = false) {
    int rendre[2];
    if (pipe(rendre) != 0) return false;
    struct Fin {
        int* rendre;
        ~Fin() {
            close(rendre[0]);
            close(rendre[1]);
            octet_lache::liberer = -1;
            octet_lache::reserve = nullptr;
            if (octet_lache::unix_) sqlite3_vfs_register(octet_lache::unix_, 1);
        }
    } fin{rendre};
    const auto tenir = [&](int tube) {
        struct flock octet = {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 0x40000001, .l_len = 1, .l_pid = 0};
        const int fd = ::open(QFile::encodeName(fichier).constData(), O_RDWR);
        if (fcntl(fd, F_SETLK, &octet) != 0) _exit(1);
        signaler(tube, 1);
        char c;
        (void)!read(rendre[0], &c, 1);
        _exit(0);  // lets the byte go
    };
    tuerApres(1, tenir, 0, [&] {
        octet_lache::armer(toujours ? -1 : rendre[1], fichier);
        pendant();
    });
    return octet_lache::trouve > 0 && octet_lache::liberer == -1;
}

}  // namespace dao_test
