#pragma once
// The test's thread without root's right to write anywhere (CAP_DAC_OVERRIDE) while the object lives, so that
// a read-only file or folder refuses it as it refuses any user; and a folder read-only (0555) meanwhile.
#include <QFile>
#include <QString>

#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

class SansDroitDEcrirePartout {
public:
    SansDroitDEcrirePartout() {
#ifdef __linux__
        if (syscall(SYS_capget, &m_entete, m_droits) == 0) {
            __user_cap_data_struct sans[2] = {m_droits[0], m_droits[1]};
            sans[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            m_rendre = syscall(SYS_capset, &m_entete, sans) == 0;
        }
#endif
    }
    ~SansDroitDEcrirePartout() {
#ifdef __linux__
        if (m_rendre) syscall(SYS_capset, &m_entete, m_droits);
#endif
    }
    SansDroitDEcrirePartout(const SansDroitDEcrirePartout&) = delete;
    SansDroitDEcrirePartout& operator=(const SansDroitDEcrirePartout&) = delete;

private:
#ifdef __linux__
    __user_cap_header_struct m_entete{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_droits[2]{};
    bool m_rendre = false;
#endif
};

class DossierEnLectureSeule : SansDroitDEcrirePartout {
public:
    explicit DossierEnLectureSeule(const QString& dossier) : m_dossier(dossier), m_avant(QFile::permissions(dossier)) {
        QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    ~DossierEnLectureSeule() { QFile::setPermissions(m_dossier, m_avant); }

    // False when this account can still create a file in it: a test of the refusal cannot run.
    bool refuse() const {
        QFile essai(m_dossier + QStringLiteral("/essai-lecture-seule"));
        if (!essai.open(QIODevice::NewOnly | QIODevice::WriteOnly)) return true;
        essai.remove();
        return false;
    }

private:
    QString m_dossier;
    QFile::Permissions m_avant;
};
