// Printed reports and the reference list on a catalogue at the 16-bit limit:
//  (a) the reference-list export of the whole catalogue against one plain SQLite
//      JOIN of the same rows written to a file (goal: ratio <= 1.5; both files equal);
//  (b) the preview of the issue error report for 32,767 reports against drawing the
//      same texts and lines with plain QPainter calls onto page pictures (goal: ratio <= 2).
// Each side runs several times and keeps its best time.
#include <sqlite3.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "banc.h"
#include "basemaker/fabrique.h"
#include "reports/etat_erreurs.h"
#include "reports/export_reference.h"
#include "catalogue/fichier_export.h"
#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "catalogue/structure.h"
#include "catalogue/textes.h"

using namespace mGazettes;

namespace {

constexpr int Tours = 3;

using banc::Empreinte;

// A NULL column gives an empty string rather than being read as text.
QString Colonne(sqlite3_stmt* st, int i) {
    if (sqlite3_column_type(st, i) == SQLITE_NULL) return QString();
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
}
// An integer column comes back as an invalid QVariant when it is NULL, so the date text can tell a
// missing part from a zero.
QVariant Valeur(sqlite3_stmt* st, int i) {
    return sqlite3_column_type(st, i) == SQLITE_NULL ? QVariant() : QVariant(sqlite3_column_int(st, i));
}

// The reference list from one JOIN: the same lines, the same file format.
int Reference_Temoin(const QString& base, const QString& chemin) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(base).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    // The LEFT JOINs keep gazettes without issues and issues without articles. The ORDER BY gives
    // the lines in gazette, issue, article order.
    sqlite3_prepare_v2(db,
                       "SELECT g.NO_GAZETTE, g.TITRE_GAZETTE, g.NOTE, n.NO_NUMERO, n.NUM_NUMERO, n.JOUR, n.MOIS, n.AN, "
                       "n.NB_PAGES, f.FORMAT, n.NOTE, a.NO_ARTICLE, a.TITRE_ARTICLE, a.NUM_PAGE, au.AUTEUR, ge.GENRE, a.NOTE "
                       "FROM Gazettes g LEFT JOIN \"Numéros\" n ON n.NO_GAZETTE = g.NO_GAZETTE "
                       "LEFT JOIN Formats f ON f.NO_FORMAT = n.NO_FORMAT "
                       "LEFT JOIN Articles a ON a.NO_NUMERO = n.NO_NUMERO "
                       "LEFT JOIN Auteurs au ON au.NO_AUTEUR = a.NO_AUTEUR LEFT JOIN Genres ge ON ge.NO_GENRE = a.NO_GENRE "
                       "ORDER BY g.NO_GAZETTE, n.NO_NUMERO, a.NO_ARTICLE",
                       -1, &st, nullptr);
    Fichier_Export f(chemin);
    QStringList entete;
    for (const char* nom : exports::Entete_Reference) entete << QString::fromUtf8(nom);
    f.Ligne(entete);
    int n = 0;
    QStringList c;
    while (sqlite3_step(st) == SQLITE_ROW) {
        c.clear();
        // The first column is a running line number starting at 1; the second is the gazette's
        // label from its key.
        c << QString::number(++n) << Gazette_Libelle(qint16(sqlite3_column_int(st, 0))) << Colonne(st, 1)
          << Texte_Sans_Retour(Colonne(st, 2));
        // An issue's columns are added only when the gazette has an issue; otherwise the line ends
        // after the gazette's own columns.
        if (sqlite3_column_type(st, 3) != SQLITE_NULL) {
            // A page count of 0 is written as an empty field, like a missing one.
            const int pages = sqlite3_column_int(st, 8);
            c << Numero_Libelle(qint16(sqlite3_column_int(st, 3))) << Colonne(st, 4)
              << Numero_Date_Texte(Valeur(st, 5), Valeur(st, 6), Valeur(st, 7))
              << (pages == 0 ? QString() : QString::number(pages)) << Colonne(st, 9) << Texte_Sans_Retour(Colonne(st, 10));
            // Without an article, a single empty field follows the issue's columns instead of the
            // article's six.
            if (sqlite3_column_type(st, 11) != SQLITE_NULL)
                c << Article_Libelle(qint16(sqlite3_column_int(st, 11))) << Colonne(st, 12) << Colonne(st, 13)
                  << Colonne(st, 14) << Colonne(st, 15) << Texte_Sans_Retour(Colonne(st, 16));
            else
                c << QString();
        }
        f.Ligne(c);
    }
    // The count of data lines is returned for comparison with ours; it does not count the header.
    f.Terminer();
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// The same traces drawn with plain painter calls onto one picture per page.
size_t Pages_Temoin(const std::vector<etats::Trace>& traces) {
    std::vector<std::unique_ptr<QPicture>> pages;
    std::unique_ptr<QPainter> p;
    int page = 0;
    for (const etats::Trace& t : traces) {
        // A new picture and painter are opened whenever the trace's page differs from the previous
        // one, so the traces must come grouped by page.
        if (t.page != page) {
            if (p) p->end();
            pages.push_back(std::make_unique<QPicture>());
            p = std::make_unique<QPainter>(pages.back().get());
            page = t.page;
        }
        if (t.ligne) {
            // A pen of width 0 draws a one-pixel cosmetic line whatever the scale.
            p->setPen(QPen(Qt::black, 0));
            p->drawLine(QPointF(t.x * 100, t.y * 100), QPointF(t.x2 * 100, t.y2 * 100));
            continue;
        }
        QFont f(QStringLiteral("Calibri"));
        // Points become millimetres (×25.4/72), then the same ×100 scale as the positions; for
        // example, 10 pt gives 10 × 25.4 / 72 × 100 ≈ 352.8, which rounds to 353.
        f.setPixelSize(int(std::lround(t.taille * 25.4 / 72 * 100)));
        f.setBold(t.gras);
        f.setItalic(t.italique);
        p->setFont(f);
        // A coloured trace is drawn in red and every other trace in black.
        p->setPen(t.couleur ? QColor(Qt::red) : QColor(Qt::black));
        // drawText places text by its baseline, so the font's ascent is added to the trace's top
        // y.
        p->drawText(QPointF(t.x * 100, t.y * 100 + QFontMetricsF(f).ascent()), t.texte);
    }
    if (p) p->end();
    // The number of pictures must equal the preview's page count for the measure to pass.
    return pages.size();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    basemaker::Options opts;
    opts.utilisateur = QStringLiteral("Jean Martin");
    QElapsedTimer chrono;
    chrono.start();
    banc::Catalogue_Plein(dossier.path(), opts);
    std::printf("Catalogue fabriqué en %.1f s\n", double(chrono.elapsed()) / 1000);
    const QString cheminRef = dossier.filePath(structure::FichierReference);
    const QString cheminPerso = dossier.filePath(structure::FichierPersonnel);

    // The témoin first: our engine then holds the base for itself.
    int lignes = 0, lignesTemoin = 0;
    const QString notre = dossier.filePath(QStringLiteral("reference.csv"));
    const QString temoin = dossier.filePath(QStringLiteral("temoin.csv"));
    const double tempsTemoin = banc::Meilleur_Temps(Tours, [&] { lignesTemoin = Reference_Temoin(cheminRef, temoin); });

    auto& ws = dao::DBEngine::instance().Workspaces(0);
    auto ref = ws.OpenDatabase(cheminRef, true, false, structure::Connexion());
    // The recordsets go into the shared Tables before the export runs, since Reference_Ecrire is
    // given only the output path.
    Tables.Table_Gazettes = ref->OpenRecordset(QStringLiteral("Gazettes"));
    Tables.Table_Numeros = ref->OpenRecordset(QStringLiteral("Numéros"));
    Tables.Table_Articles = ref->OpenRecordset(QStringLiteral("Articles"));
    Tables.Table_Auteurs = ref->OpenRecordset(QStringLiteral("Auteurs"));
    Tables.Table_Genres = ref->OpenRecordset(QStringLiteral("Genres"));
    Tables.Table_Formats = ref->OpenRecordset(QStringLiteral("Formats"));

    // ---- (a) the reference list ------------------------------------------------------
    const double tempsReference = banc::Meilleur_Temps(Tours, [&] { lignes = exports::Reference_Ecrire(notre); });
    std::printf("Liste de référence : %d lignes (témoin %d), %lld octets\n", lignes, lignesTemoin,
                (long long)QFile(notre).size());
    const bool a = banc::Rapport("(a) liste de référence du catalogue complet", tempsReference, tempsTemoin, 1.5,
                           lignes == lignesTemoin && Empreinte(notre) == Empreinte(temoin));

    // ---- (b) preview of the issue error report ----------------------------------------------
    auto perso = ws.OpenDatabase(cheminPerso, true, false, structure::Connexion());
    // The error table is emptied, then refilled inside one transaction, so the report covers
    // exactly 32,767 rows.
    Tables.Table_Erreurs_Numero = perso->OpenRecordset(QStringLiteral("Erreurs_Numero"));
    dao::Recordset& erreurs = *Tables.Table_Erreurs_Numero;
    while (erreurs.RecordCount() > 0) {
        erreurs.MoveFirst();
        erreurs.Delete();
    }
    ws.BeginTrans();
    for (int i = 1; i <= 32767; ++i) {
        erreurs.AddNew();
        erreurs["NO_ERRNUMERO"] = i;
        erreurs["NO_GAZETTE"] = 1 + i % 300;
        // The same keys as the export benchmark: NO_GAZETTE in 1..300 and NO_NUMERO in 1..32000.
        erreurs["NO_NUMERO"] = 1 + (i * 7) % 32000;
        erreurs["TITRE_GAZETTE"] = QStringLiteral("La Gazette du Rayon n°%1").arg(i % 300);
        erreurs["UTILISATEUR"] = QStringLiteral("Jean Martin");
        erreurs["NOM_CHAMP"] = QStringLiteral("NUM_NUMERO");
        erreurs["CHAMP_AVANT"] = QStringLiteral("06 bis");
        erreurs["CHAMP_APRES"] = QStringLiteral("6 bis");
        erreurs["NOTE"] = QStringLiteral("Vu sur l'exemplaire\r\nde la bibliothèque municipale, page de titre et couverture");
        erreurs.Update();
    }
    ws.CommitTrans();

    size_t pages = 0, pagesTemoin = 0;
    std::vector<etats::Trace> traces;
    // Each timed run builds a fresh preview and report engine; EndDoc ends the document before its
    // pages are counted.
    const double tempsApercu = banc::Meilleur_Temps(Tours, [&] {
        etats::Sortie_Apercu apercu;
        etats::Moteur_Etat moteur;
        moteur.Mode_Sortie = QStringLiteral("A");
        moteur.Sortie = &apercu;
        etats::Etat_Erreurs_Numeros(moteur);
        apercu.EndDoc();
        pages = size_t(apercu.Nb_Pages());
    });
    {
        // One untimed run with a recording output captures every text and line the report draws;
        // the baseline then replays them.
        etats::Sortie_Enregistreuse enregistreuse;
        etats::Moteur_Etat moteur;
        moteur.Mode_Sortie = QStringLiteral("A");
        moteur.Sortie = &enregistreuse;
        etats::Etat_Erreurs_Numeros(moteur);
        traces = enregistreuse.Journal();
    }
    // Only the replay of the recorded traces is timed, not the recording run that produced them.
    const double tempsDessin = banc::Meilleur_Temps(Tours, [&] { pagesTemoin = Pages_Temoin(traces); });
    std::printf("Aperçu : %zu pages, %zu tracés\n", pages, traces.size());
    // The goal here is 2, and the measure also fails when the baseline's page count differs from
    // the preview's.
    const bool b = banc::Rapport("(b) aperçu de la liste des erreurs sur les numéros, 32 767 rapports", tempsApercu, tempsDessin, 2.0,
                           pages == pagesTemoin);
    // Tables is cleared before the databases are closed, so no shared recordset still refers to
    // them.
    Tables = {};
    ref->Close();
    perso->Close();
    return a && b ? 0 : 1;
}
