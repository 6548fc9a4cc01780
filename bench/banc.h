#pragma once
// What the benchmarks share: the best of several runs, and a box service that
// answers every box at once so that a window can be timed without a user.
#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <functional>

#include "ui/boites.h"

namespace banc {

// The best of `tours` values given by `tour` (each a time in milliseconds).
inline double Meilleur(int tours, const std::function<double()>& tour) {
    double mieux = 1e300;
    for (int i = 0; i < tours; ++i) mieux = std::min(mieux, tour());
    return mieux;
}

// The best time of `tours` runs of f, in milliseconds.
inline double Meilleur_Temps(int tours, const std::function<void()>& f) {
    return Meilleur(tours, [&] {
        QElapsedTimer t;
        t.start();
        f();
        return double(t.nsecsElapsed()) / 1e6;
    });
}

// Answers OK to every message (and keeps it), cancels every dialog, hides every modal window.
class BoitesBanc : public ui::ServiceBoites {
public:
    QStringList messages;
    int MsgBox(const QString& texte, int, const QString&) override {
        messages << texte;
        return ui::vbOK;
    }
    bool InputBox(const QString&, const QString&, const QString&, QString&) override { return false; }
    QString FichierOuvrir(const ui::DemandeFichier&) override { return {}; }
    QString FichierEnregistrer(const ui::DemandeFichier&) override { return {}; }
    bool ConfigurerImprimante(QPrinter&) override { return false; }
    bool OuvrirDocument(const QString&) override { return false; }
    bool LancerProgramme(const QString&, const QStringList&) override { return false; }
    QString ProgrammeAssocie(const QString&) override { return {}; }
    int MontrerModal(QDialog& fenetre) override {
        fenetre.hide();
        return 0;
    }
};

}  // namespace banc
