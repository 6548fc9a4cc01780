// The issue error-list export of 32,767 reports against one plain SQLite SELECT
// of the same rows written to a file in the same format (goal: ratio <= 1.5; both
// files equal). Each side runs several times and keeps its best time.
#include <sqlite3.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "banc.h"
#include "basemaker/fabrique.h"
#include "reports/erreurs_export.h"
#include "catalogue/fichier_export.h"
#include "session/mGazettes.h"
#include "catalogue/structure.h"

using namespace mGazettes;

namespace {

constexpr int Tours = 5;
constexpr int Rapports = 32767;

using banc::Empreinte;

// The same file from one SELECT: the columns in table order, the note on one line,
// the date as dd/mm/yyyy, values that would shift the columns quoted.
long Temoin(const QString& base, const QString& chemin) {
    // The file is written from the same SELECT as ours, column for column, so the two fingerprints
    // can be compared byte for byte.
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(base).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM Erreurs_Numero ORDER BY NO_ERRNUMERO", -1, &st, nullptr);
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    // The column names are read from the prepared statement before any step, so the header exists
    // even when the table has no rows.
    const int n = sqlite3_column_count(st);
    QStringList noms;
    for (int i = 0; i < n; ++i) noms << QString::fromUtf8(sqlite3_column_name(st, i));
    // The header line is the column names joined by ';', ended by CRLF like every data line.
    f.write(noms.join(QLatin1Char(';')).toLatin1() + "\r\n");
    long lignes = 0;
    QByteArray tampon;
    while (sqlite3_step(st) == SQLITE_ROW) {
        QString ligne;
        for (int i = 0; i < n; ++i) {
            if (i > 0) ligne += QLatin1Char(';');
            // A NULL adds nothing after its separator, so it leaves an empty field and the
            // following columns keep their places.
            if (sqlite3_column_type(st, i) == SQLITE_NULL) continue;
            QString v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
            // The CRLF inside a note becomes a space, so each report stays on one line of the
            // file.
            if (noms[i] == QLatin1String("NOTE")) v.replace(QLatin1String("\r\n"), QLatin1String(" "));
            // The stored text is read as yyyy-mm-dd: characters 8–9 give the day, 5–6 the month
            // and 0–3 the year, which gives dd/mm/yyyy.
            if (noms[i] == QLatin1String("DATE_CORRECTION"))
                v = v.mid(8, 2) + QLatin1Char('/') + v.mid(5, 2) + QLatin1Char('/') + v.left(4);
            ligne += Colonne_Export(v);
        }
        // Every line is collected in memory, and the file is written once after the last row.
        tampon += Texte_Vers_Ansi(ligne) + "\r\n";
        ++lignes;
    }
    f.write(tampon);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return lignes;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    basemaker::Options opts;
    opts.titres = 2;
    opts.utilisateur = QStringLiteral("Jean Martin");
    basemaker::Fabriquer(dossier.path(), opts);
    const QString cheminPerso = dossier.filePath(structure::FichierPersonnel);

    auto& ws = dao::DBEngine::instance().Workspaces(0);
    {
        auto perso = ws.OpenDatabase(cheminPerso, true, false, structure::Connexion());
        auto erreurs = perso->OpenRecordset(QStringLiteral("Erreurs_Numero"));
        // Rows left by the catalogue builder are deleted one by one, so the table holds exactly
        // Rapports rows afterwards.
        while (erreurs->RecordCount() > 0) {
            erreurs->MoveFirst();
            erreurs->Delete();
        }
        // All inserts share one transaction, so building the table does not pay one commit per
        // row.
        ws.BeginTrans();
        for (int i = 1; i <= Rapports; ++i) {
            erreurs->AddNew();
            (*erreurs)["NO_ERRNUMERO"] = i;
            (*erreurs)["NO_GAZETTE"] = 1 + i % 300;
            (*erreurs)["NO_NUMERO"] = 1 + (i * 7) % 32000;
            (*erreurs)["TITRE_GAZETTE"] = QStringLiteral("L'Écho du Rayon n°%1").arg(i % 300);
            (*erreurs)["UTILISATEUR"] = QStringLiteral("Jean Martin");
            (*erreurs)["NOM_CHAMP"] = QStringLiteral("NUM_NUMERO");
            (*erreurs)["CHAMP_AVANT"] = QStringLiteral("06 bis");
            // Every fifth report (i = 5, 10, …) leaves CHAMP_APRES null. Of the others, each
            // multiple of 11 gets the value with ';' and quotes, which needs quoting in the
            // export; i = 55 is null, because it is a multiple of 5.
            if (i % 5) (*erreurs)["CHAMP_APRES"] = i % 11 ? QStringLiteral("6 bis") : QStringLiteral("6; bis \"A\"");
            (*erreurs)["NOTE"] = QStringLiteral("Vu sur l'exemplaire\r\nde la bibliothèque municipale, page de titre et couverture");
            (*erreurs)["DATE_CORRECTION"] = QDate(2026, 12, 4);
            erreurs->Update();
        }
        ws.CommitTrans();
        erreurs->Close();
        perso->Close();
    }

    const QString temoin = dossier.filePath(QStringLiteral("temoin.csv"));
    const QString notre = dossier.filePath(QStringLiteral("erreurs.csv"));
    long lignesTemoin = 0, lignes = 0;
    // The témoin runs before our engine opens the base.
    const double tempsTemoin = banc::Meilleur_Temps(Tours, [&] { lignesTemoin = Temoin(cheminPerso, temoin); });

    // The base and the recordset are opened outside the clock, so the timed part is only the
    // export.
    auto perso = ws.OpenDatabase(cheminPerso, true, false, structure::Connexion());
    const auto table = perso->OpenRecordset(QStringLiteral("Erreurs_Numero"));
    const double temps = banc::Meilleur_Temps(Tours, [&] { lignes = erreurs::Erreurs_Ecrire(table, QStringLiteral("NO_ERR_NUMERO"), notre); });

    // Both the row counts and the SHA-256 of the two files must match; otherwise the measure fails
    // whatever its ratio.
    const bool egal = lignes == lignesTemoin && Empreinte(notre) == Empreinte(temoin);
    std::printf("%ld lignes (témoin %ld), %lld octets\n", lignes, lignesTemoin, (long long)QFile(notre).size());
    const bool ok = banc::Rapport("Export de la liste des erreurs sur les numéros", temps, tempsTemoin, 1.5, egal);
    table->Close();
    perso->Close();
    return ok ? 0 : 1;
}
