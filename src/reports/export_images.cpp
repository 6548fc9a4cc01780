/*
 * Lists a folder's ordinary files into an export file under a two-column header, numbering lines
 * from 1, and returns the file count.
 */
#include "reports/export_images.h"

#include <QDir>

#include "catalogue/fichier_export.h"

namespace exports {

int Images_Ecrire(const QString& dossier, const QString& chemin) {
    // Compared exactly: "CSV" in capitals takes the TAB.
    const QChar separateur = chemin.right(3) == QLatin1String("csv") ? QLatin1Char(';') : QLatin1Char('\t');
    mGazettes::Fichier_Export fichier(chemin, separateur);
    fichier.Ligne({QStringLiteral("No_Ligne"), QStringLiteral("Image")});
    int n = 0;
    // Unsorted keeps the file system's order; an empty folder writes only the header and returns
    // 0.
    const QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& nom : noms) fichier.Ligne({QString::number(++n), nom});
    fichier.Terminer();
    return n;
}

}  // namespace exports
