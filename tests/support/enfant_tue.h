#pragma once
// A child process killed at a chosen step: what a crash or a power cut leaves behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

inline void signaler(int tube, int etape) { (void)!write(tube, &etape, sizeof etape); }

// Runs f in a child process that signals each step it reaches on the pipe it is given; once
// `signaux` steps were read, runs `pendant`, waits `attente` µs and kills the child. Returns how
// many steps it signalled in all. A child that fails ends, and so does the wait. The child is
// killed and waited for on every way out, `pendant` throwing included: left alive, it would
// keep the bases and this program's output.
inline int tuerApres(int signaux, const std::function<void(int)>& f, useconds_t attente = 0,
                     const std::function<void()>& pendant = {}) {
    int tube[2];
    if (pipe(tube) != 0) {
        ADD_FAILURE() << "no pipe";
        return 0;
    }
    const pid_t enfant = fork();
    if (enfant == 0) {
        close(tube[0]);
        try {
            f(tube[1]);
            pause();
        } catch (...) {
        }
        _exit(0);
    }
    close(tube[1]);
    struct Fin {
        pid_t enfant;
        int tube;
        void tuer() {
            if (enfant > 0) {
                kill(enfant, SIGKILL);  // never kill(-1): every process of the account
                waitpid(enfant, nullptr, 0);
            }
            enfant = 0;
        }
        ~Fin() {
            tuer();
            close(tube);
        }
    } fin{enfant, tube[0]};
    if (enfant < 0) {
        ADD_FAILURE() << "no child";
        return 0;
    }
    int lues = 0, lue = 0;
    while (lues < signaux && read(tube[0], &lue, sizeof lue) == sizeof lue) ++lues;
    if (pendant) pendant();
    usleep(attente);
    fin.tuer();
    while (read(tube[0], &lue, sizeof lue) == sizeof lue) ++lues;
    return lues;
}
