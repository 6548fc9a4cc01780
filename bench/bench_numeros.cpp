// Opening the issue editor on a title of 2,000 issues, on a catalogue at the
// 16-bit limit: the lookup combo boxes filled, the issue list filled, the first
// issue shown with its articles; against raw SQLite queries on the same file
// putting the same texts into a plain QListWidget and the same kinds of
// controls. Goal: ratio <= 2. Each side keeps its best time of several runs.
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "banc.h"
#include "basemaker/fabrique.h"
#include "editors/fNumeros.h"
#include "main_window/fGazettes.h"
#include "services/registre.h"
#include "services/site.h"
#include "session/mGazettes.h"
#include "catalogue/textes.h"
#include "ui/boites.h"
#include "ui/combobox.h"
#include "ui/form.h"
#include "ui/instance.h"
#include "ui/listbox.h"
#include "ui/textbox.h"

namespace {

constexpr int Tours = 7;
// The title with key 1 gets this many issues. The match check at the end also requires the editor
// to list exactly this many.
constexpr int NumerosTitreUn = 2000;

// Boxes answered OK; windows shown modally are closed at once.
// What the editor shows: the issue list, the article list, the number and title.
struct Vue {
    // The defaulted == compares all four members, so lists and texts must agree in order and
    // content.
    QStringList numeros, articles;
    QString numero, titre;
    bool operator==(const Vue&) const = default;
};

// ---- The baseline: raw SQLite, plain widgets ------------------------------------------

using banc::Entier;
using banc::Preparer;
using banc::Sauf_Zero;
using banc::Texte;

// Widgets of the same kinds the editor fills. Lire reads back only the two lists, the number and
// the title.
struct Base {
    QListWidget numeros, articles;
    QComboBox formats, editeurs, imprimeurs;
    QLabel titre, cle, date;
    QLineEdit numero, jour, mois, an, pages, image;
    QPlainTextEdit note;

    // Each item's text comes from column 1 and its data from column 0, the key that Ouvrir later
    // looks up with findData.
    void Combo(sqlite3* ref, QComboBox& c, const char* sql) {
        c.clear();
        sqlite3_stmt* st = Preparer(ref, sql);
        while (sqlite3_step(st) == SQLITE_ROW) c.addItem(Texte(st, 1), sqlite3_column_int(st, 0));
        sqlite3_finalize(st);
    }

    // The combo boxes are filled first, because the first issue's format, publisher and printer
    // are chosen in them by key further down.
    void Ouvrir(sqlite3* ref, int gazette) {
        using namespace mGazettes;
        Combo(ref, editeurs, "SELECT NO_EDITEUR, EDITEUR FROM Editeurs ORDER BY NO_EDITEUR");
        Combo(ref, imprimeurs, "SELECT NO_IMPRIMEUR, IMPRIMEUR FROM Imprimeurs ORDER BY NO_IMPRIMEUR");
        Combo(ref, formats, "SELECT NO_FORMAT, FORMAT FROM Formats ORDER BY NO_FORMAT");
        sqlite3_stmt* st = Preparer(ref, "SELECT TITRE_GAZETTE FROM Gazettes WHERE NO_GAZETTE = ?");
        sqlite3_bind_int(st, 1, gazette);
        titre.setText(sqlite3_step(st) == SQLITE_ROW ? Texte(st, 0) : QString());
        sqlite3_finalize(st);

        numeros.clear();
        st = Preparer(ref, "SELECT NO_NUMERO, NUM_NUMERO, JOUR, MOIS, AN FROM \"Numéros\" WHERE NO_GAZETTE = ? ORDER BY NO_NUMERO");
        sqlite3_bind_int(st, 1, gazette);
        // This holds the key of the first row in key order. If the title has no issues it stays 0,
        // and the detail and articles queries are bound to 0.
        int premier = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            // Item text is "Numéro ", then the printed number, a tab and the date. The key is kept
            // under Qt::UserRole.
            auto* ligne = new QListWidgetItem(QStringLiteral("Numéro ") + Texte(st, 1) + QLatin1Char('\t') +
                                              Numero_Date_Texte(Entier(st, 2), Entier(st, 3), Entier(st, 4)));
            ligne->setData(Qt::UserRole, sqlite3_column_int(st, 0));
            if (premier == 0) premier = sqlite3_column_int(st, 0);
            numeros.addItem(ligne);
        }
        sqlite3_finalize(st);
        numeros.setCurrentRow(0);

        st = Preparer(ref, "SELECT NUM_NUMERO, JOUR, MOIS, AN, NB_PAGES, IMAGE, NOTE, NO_FORMAT, NO_EDITEUR, NO_IMPRIMEUR, "
                           "DATE_MAJ FROM \"Numéros\" WHERE NO_NUMERO = ?");
        sqlite3_bind_int(st, 1, premier);
        if (sqlite3_step(st) == SQLITE_ROW) {
            numero.setText(Texte(st, 0));
            jour.setText(Sauf_Zero(st, 1));
            mois.setText(Sauf_Zero(st, 2));
            an.setText(Sauf_Zero(st, 3));
            pages.setText(Sauf_Zero(st, 4));
            image.setText(Texte(st, 5));
            note.setPlainText(Texte(st, 6));
            // When the key is not in the combo, findData gives -1 and setCurrentIndex(-1) leaves
            // the combo with no current item.
            formats.setCurrentIndex(formats.findData(sqlite3_column_int(st, 7)));
            editeurs.setCurrentIndex(editeurs.findData(sqlite3_column_int(st, 8)));
            imprimeurs.setCurrentIndex(imprimeurs.findData(sqlite3_column_int(st, 9)));
            date.setText(Texte(st, 10));
            cle.setText(QStringLiteral("Num.") + Nombre_Zeros(premier, 4));
        }
        sqlite3_finalize(st);

        articles.clear();
        st = Preparer(ref, "SELECT TITRE_ARTICLE FROM Articles WHERE NO_NUMERO = ? ORDER BY NO_ARTICLE");
        sqlite3_bind_int(st, 1, premier);
        while (sqlite3_step(st) == SQLITE_ROW) articles.addItem(Texte(st, 0));
        sqlite3_finalize(st);
    }

    // Reads the same four parts as the overload for fNumeros, so the two views can be compared
    // with ==.
    Vue Lire() const {
        Vue v;
        for (int i = 0; i < numeros.count(); ++i) v.numeros << numeros.item(i)->text();
        for (int i = 0; i < articles.count(); ++i) v.articles << articles.item(i)->text();
        v.numero = numero.text();
        v.titre = titre.text();
        return v;
    }
};

// The editor's controls are found by object name, and each list line's text is read with List(i).
Vue Lire(const fNumeros& f) {
    Vue v;
    auto& numeros = *f.findChild<ui::ListBox*>(QStringLiteral("lbNumero"));
    auto& articles = *f.findChild<ui::ListBox*>(QStringLiteral("lbArticles"));
    for (int i = 0; i < numeros.ListCount(); ++i) v.numeros << numeros.List(i);
    for (int i = 0; i < articles.ListCount(); ++i) v.articles << articles.List(i);
    v.numero = f.findChild<ui::TextBox*>(QStringLiteral("tNumero"))->Text();
    v.titre = f.findChild<QLabel*>(QStringLiteral("lTitreGazette"))->text();
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir prive;
    banc::Environnement_Fenetres(prive);
    QApplication app(argc, argv);

    QTemporaryDir dossier;
    basemaker::Options o;
    o.numerosTitreUn = NumerosTitreUn;
    o.utilisateur = QStringLiteral("Jean Martin");
    o.initiales = QStringLiteral("JM");
    const basemaker::Bilan bilan = banc::Catalogue_Plein(dossier.path(), o);
    std::printf("Catalogue : %d titres, %d numéros, %d articles\n", bilan.gazettes, bilan.numeros, bilan.articles);

    banc::BoitesBanc boites;
    ui::Installer_Service(&boites);
    rz::registre::SaveSetting(QStringLiteral("Affichage"), QStringLiteral("Grille_Accueil"), QStringLiteral("Non"));

    // ---- The issue editor, on the session the main window opens --------------------------
    fGazettes::Commande = bilan.cheminPersonnel;
    auto& principale = ui::Forms::Instance<fGazettes>();
    principale.Load();
    if (!mGazettes::Tables.Base_Personnelle_Ouverte) {
        std::printf("La session ne s'est pas ouverte : %s\n", qPrintable(boites.messages.join(QLatin1Char('\n'))));
        return 2;
    }
    // A Seek on IDX_NUMERO_GAZETTE with key 1 positions on an issue of title 1. Its key, narrowed
    // to qint16, becomes the current issue for every Load.
    auto& numeros = *mGazettes::Tables.Table_Numeros;
    numeros.setIndex(QStringLiteral("IDX_NUMERO_GAZETTE"));
    numeros.Seek(QStringLiteral("="), {1});
    const qint16 premier = qint16(numeros["NO_NUMERO"].Value().toInt());
    auto& f = ui::Forms::Instance<fNumeros>();
    // The current title and issue are set before each timed Load, so every run opens on the same
    // title and issue. Unload stays outside the timing.
    const double notre = banc::Meilleur(Tours, [&] {
        mGazettes::Courants.No_Gazette_Courant = 1;
        mGazettes::Courants.No_Numero_Courant = premier;
        QElapsedTimer t;
        t.start();
        f.Load();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        f.Unload();
        return ms;
    });
    // One extra Load, after the timing, shows the editor so its contents can be read, and is then
    // undone.
    f.Load();
    const Vue notreVue = Lire(f);
    f.Unload();
    // The session and forms are released before SQLite opens the reference file read-only.
    principale.mFichierFermer_Click();
    ui::Forms::Detruire();
    ui::Instance_Liberer();

    // ---- Raw SQLite on the same file -----------------------------------------------------
    sqlite3* ref = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(bilan.cheminReference).constData(), &ref, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        std::printf("SQLite n'ouvre pas la base\n");
        return 2;
    }
    Base base;
    // Ouvrir is timed on title 1, the title the editor opened.
    const double brut = banc::Meilleur(Tours, [&] {
        QElapsedTimer t;
        t.start();
        base.Ouvrir(ref, 1);
        return double(t.nsecsElapsed()) / 1e6;
    });
    sqlite3_close(ref);

    const Vue baseVue = base.Lire();
    // Besides equality, the issue list must hold NumerosTitreUn entries, so two empty or short
    // lists do not count as a match.
    const bool memes = notreVue == baseVue && notreVue.numeros.size() == NumerosTitreUn;
    std::printf("  %d numéros, %lld articles du premier : %s\n", int(notreVue.numeros.size()),
                static_cast<long long>(notreVue.articles.size()), memes ? "identiques" : "DIFFÉRENTS");
    const double ratio = notre / brut;
    // Both the ratio goal and equal views are needed for the goal to be reached.
    const bool atteint = ratio <= 2.0 && memes;
    std::printf("Ouverture de l'éditeur de numéros sur %d numéros\n  fNumeros : %9.3f ms\n"
                "  SQLite + QListWidget : %9.3f ms\n  ratio : %.2f (but <= 2) %s\n",
                NumerosTitreUn, notre, brut, ratio, atteint ? "ATTEINT" : "MANQUÉ");
    // The service is removed while boites, a local, still exists.
    ui::Installer_Service(nullptr);
    return atteint ? 0 : 1;
}
