#pragma once
// What the benchmarks share: the best of several runs, medians of sides taking
// turns, and a box service that answers every box at once so that a window can be
// timed without a user.
#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "basemaker/fabrique.h"
#include "services/site.h"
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

// The best time of `tours` runs of f, each between avant and apres (not timed).
inline double Meilleur_Entre(int tours, const std::function<void()>& avant, const std::function<void()>& f,
                             const std::function<void()>& apres = [] {}) {
    return Meilleur(tours, [&] {
        avant();
        QElapsedTimer t;
        t.start();
        f();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        apres();
        return ms;
    });
}

// The median of values (the upper middle one of an even count).
inline double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs each side `fois` times, the sides taking turns, the one that starts turning
// from one time to the next: a slow spell of the machine or the disk falls on every
// side alike. Gives each side's times (each function returns one, in milliseconds).
inline std::vector<std::vector<double>> Alterner(int fois, const std::vector<std::function<double()>>& cotes) {
    const size_t n = cotes.size();
    std::vector<std::vector<double>> temps(n);
    for (int i = 0; i < fois; ++i)
        for (size_t k = 0; k < n; ++k) {
            const size_t cote = (size_t(i) + k) % n;
            temps[cote].push_back(cotes[cote]());
        }
    return temps;
}

// The baselines' own reading of SQLite: a text, a number shown blank for 0, an integer or Null.
inline QString Texte(sqlite3_stmt* st, int col) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)), sqlite3_column_bytes(st, col));
}
inline QString Sauf_Zero(sqlite3_stmt* st, int col) {
    const int n = sqlite3_column_int(st, col);
    return n == 0 ? QString() : QString::number(n);
}
inline QVariant Entier(sqlite3_stmt* st, int col) {
    return sqlite3_column_type(st, col) == SQLITE_NULL ? QVariant() : QVariant(sqlite3_column_int(st, col));
}
// A statement of a baseline; a refused one ends the benchmark.
inline sqlite3_stmt* Preparer(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::printf("SQLite refuse : %s\n  %s\n", sql, sqlite3_errmsg(db));
        std::exit(2);
    }
    return st;
}

// A file's fingerprint: both sides of a benchmark must write the same bytes.
inline QByteArray Empreinte(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Prints a measure: both figures and their ratio against its goal. A measure whose
// two sides did not give the same result (egal false) fails whatever its ratio.
inline bool Rapport(const char* titre, double notre, double base, double but, bool egal = true, const char* unite = "ms") {
    const double ratio = notre / base;
    std::printf("%s\n  nous   : %9.1f %s\n  témoin : %9.1f %s\n  ratio  : %9.2f (but <= %.1f) %s%s\n", titre, notre, unite,
                base, unite, ratio, but, ratio <= but ? "ATTEINT" : "MANQUÉ", egal ? "" : "  -- RÉSULTATS DIFFÉRENTS");
    return ratio <= but && egal;
}

// Prints a measure kept for information: both figures and their ratio, without a goal.
inline void Rapport_Information(const char* titre, double notre, double base, const char* unite = "ms") {
    std::printf("%s\n  nous   : %9.1f %s\n  témoin : %9.1f %s\n  ratio  : %9.2f (pour information)\n", titre, notre, unite,
                base, unite, notre / base);
}

// A catalogue of 300 titles filled up to the 16-bit limit, written into a folder.
inline basemaker::Bilan Catalogue_Plein(const QString& dossier, basemaker::Options o = {}) {
    o.titres = 300;
    o.limite16Bits = true;
    return basemaker::Fabriquer(dossier, o);
}

// Before the QApplication of a benchmark that shows windows: offscreen, settings and
// run-time files in a private folder, and a site where nothing listens (every
// download is refused at once, without the network).
inline void Environnement_Fenetres(const QTemporaryDir& prive) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    qputenv("XDG_CONFIG_HOME", prive.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", prive.path().toLocal8Bit());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, prive.filePath(QStringLiteral("config")));
    qputenv(services::SITE_VARIABLE, "http://127.0.0.1:1/");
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
