#pragma once
// Exported text files (error lists, reference list, image list): Windows-1252,
// CR LF after every line, ";" between columns. A file is written under a
// work name beside its target and takes the target's name only when complete.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include "catalogue/ansi.h"

namespace mGazettes {

// One column's text as the file holds it: unchanged, unless it holds the separator,
// a double quote, CR or LF; then between double quotes with every inner quote
// doubled, so a reader gets the same columns back.
QString Colonne_Export(const QString& valeur, QChar separateur = QLatin1Char(';'));

class Fichier_Export {
public:
    // Opens a work file beside chemin, under a name only an export gives (hidden, the
    // target's name, a fixed word, random letters), after removing the work files of
    // this target that killed exports left. Nothing else in the folder is touched.
    // Failure, or a target that may not be written, raises rz::Erreur 75; a target that
    // leads to a file the session holds (a base, its journal), or such a file left under a
    // work file's name, rz::Erreur 3045, before anything is touched.
    // The separator is ";" unless a file format says otherwise (TAB).
    explicit Fichier_Export(const QString& chemin, QChar separateur = QLatin1Char(';'));
    // A work file not completed is removed; the target is left as it was.
    ~Fichier_Export();
    Fichier_Export(const Fichier_Export&) = delete;
    Fichier_Export& operator=(const Fichier_Export&) = delete;

    // One line: the columns joined by the separator (each through Colonne_Export), then CR LF.
    void Ligne(const QStringList& colonnes);
    // Puts the complete file on the disk, then gives it the target's name in one step.
    // A write failure raises rz::Erreur 57, a target that cannot be replaced rz::Erreur 75;
    // either leaves the target as it was and no work file.
    void Terminer();

    const QString& Chemin() const { return m_chemin; }

private:
    QString m_chemin;
    QString m_cible;  // chemin, or the file it links to: the one written, as the user sees it
    QChar m_separateur;
    QFile m_fichier;  // the work file
    QByteArray m_tampon;
    bool m_termine = false;
    void Vider();
    [[noreturn]] void Abandonner(long numero, const QString& cause);
};

}  // namespace mGazettes
