#pragma once
// Exported text files (error lists, reference list, image list): Windows-1252,
// CR LF after every line, ";" between columns. A file is written under a
// temporary name beside its target and takes the target's name only when complete.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "catalogue/ansi.h"

class QSaveFile;

namespace mGazettes {

// One column's text as the file holds it: unchanged, unless it holds the separator,
// a double quote, CR or LF; then between double quotes with every inner quote
// doubled, so a reader gets the same columns back.
QString Colonne_Export(const QString& valeur, QChar separateur = QLatin1Char(';'));

class Fichier_Export {
public:
    // Opens a temporary file beside chemin. Failure raises rz::Erreur 75.
    // The separator is ";" unless a file format says otherwise (TAB).
    explicit Fichier_Export(const QString& chemin, QChar separateur = QLatin1Char(';'));
    // A file not completed is removed; the target is left as it was.
    ~Fichier_Export();
    Fichier_Export(const Fichier_Export&) = delete;
    Fichier_Export& operator=(const Fichier_Export&) = delete;

    // One line: the columns joined by the separator (each through Colonne_Export), then CR LF.
    // The first line also removes what an earlier export of this file, killed midway, left.
    void Ligne(const QStringList& colonnes);
    // Gives the complete file its target's name. A write failure met on the way
    // raises rz::Erreur 57 and leaves nothing behind.
    void Terminer();

    const QString& Chemin() const { return m_chemin; }

private:
    QString m_chemin;
    QChar m_separateur;
    // Files an earlier export of this file left (found before this one opens its own).
    QStringList m_restes;
    std::unique_ptr<QSaveFile> m_fichier;
    QByteArray m_tampon;
    bool m_termine = false;
    void Vider();
};

}  // namespace mGazettes
