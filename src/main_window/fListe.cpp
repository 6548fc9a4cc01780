/*
 * Lists every record of one base table in a grid. Table_Affiche_Liste finds the table by
 * Session.Code_Table in Tables_Vues and sets a header row of field names with widths from
 * Largeur_Colonne. It then adds one row per record, up to Lignes_Maximum. Form_Resize keeps the
 * grid filling the window above the Fermer button.
 */
#include "main_window/fListe.h"

#include "ui_fListe.h"

#include "dao/dao.h"
#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "ui/boites.h"
#include "ui/garde.h"

using namespace mGazettes;

namespace {

// A memo reports no size: its column still shows the start of the note.
constexpr int Largeur_Memo = 3000;

// Links a code sent in Session.Code_Table to a member of the table state and to the window
// caption.
struct TableVue {
    const char* code;
    std::shared_ptr<dao::Recordset> Etat_Tables::*table;
    const char* legende;
};

const TableVue Tables_Vues[] = {
    {"TypeGen", &Etat_Tables::Table_Generale, "Table des généralités"},
    {"P", &Etat_Tables::Table_Articles_Perso, "Table des articles personnels"},
    {"N", &Etat_Tables::Table_Numeros, "Table des numéros"},
    {"A", &Etat_Tables::Table_Articles, "Table des articles"},
    {"T", &Etat_Tables::Table_Gazettes, "Table des listes des gazettes"},
    {"TypeUtilisateur", &Etat_Tables::Table_Utilisateur, "Table de l'utilisateur"},
};

}  // namespace

fListe::fListe() = default;
fListe::~fListe() = default;

// Twips per type and size: a text of size 50 gets 7500, a one-character text 300, a long of size 4
// gets 1000, and any memo the fixed Largeur_Memo.
int fListe::Largeur_Colonne(int type, int taille) {
    switch (type) {
    case dao::dbBoolean: return 500;
    case dao::dbInteger: return taille * 180;
    case dao::dbLong: return taille * 250;
    case dao::dbText: return taille == 1 ? 300 : taille * 150;
    case dao::dbMemo: return Largeur_Memo;
    default: return taille * 150;
    }
}

void fListe::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fListe>();
    ui->setupUi(this);
    ui::Connecter(ui->bFermer, &QPushButton::clicked, [this](auto&&...) { Unload(); });
}

void fListe::Form_Load() {
    Table_Affiche_Liste();
    FormCommun::setWindowState(2);
}

void fListe::Table_Affiche_Liste() {
    const TableVue* vue = nullptr;
    for (const TableVue& t : Tables_Vues)
        if (Session.Code_Table == QLatin1String(t.code)) vue = &t;
    // Every entry of the tools menu sends one of the codes above.
    if (!vue) throw rz::Erreur(91, QStringLiteral("Variable objet ou variable de bloc With non définie"));
    // The member pointer picks the recordset out of the shared Tables state, so the grid shows the
    // one currently held there.
    dao::Recordset& table = Table_Ouverte(Tables.*(vue->table));
    setCaption(QString::fromUtf8(vue->legende));

    ui::Pointeur_Sablier();
    auto& grille = *ui->gListe;
    grille.Clear();
    grille.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grille.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grille.setSelectionMode(ui::flexSelectionByRow);
    grille.setBackColorBkg(QColor(224, 224, 224));
    grille.setBackColorFixed(QColor(0, 255, 255));
    grille.setForeColorFixed(QColor(0, 0, 255));
    grille.setBackColorSel(QColor(255, 255, 0));
    grille.setForeColorSel(QColor(255, 0, 0));
    const int champs = table.FieldCount();
    grille.setCols(champs);
    // Row 0 is the fixed header of field names, and the first field's column stays fixed; each
    // record is appended below the header.
    grille.setRows(1);
    grille.setFixedRows(1);
    grille.setFixedCols(1);
    grille.setRow(0);
    for (int i = 0; i < champs; ++i) {
        dao::Field champ = table.Fields(i);
        grille.setTextMatrix(0, i, champ.Name());
        // A column whose width by type cannot hold its field's name, or a number's five digits, widens to them.
        const QFontMetrics mesure = grille.fontMetrics();
        const bool nombre = champ.Type() == dao::dbInteger || champ.Type() == dao::dbLong;
        const int texte = std::max(mesure.horizontalAdvance(champ.Name()), nombre ? mesure.horizontalAdvance(QStringLiteral("32767")) : 0);
        // The pixel width of the name, or of "32767" for integer and long fields, plus 8, is
        // converted to twips and wins when it is wider than the type's width.
        grille.setColWidth(i, std::max(Largeur_Colonne(champ.Type(), champ.Size()), ui::PixelsVersTwips(texte + 8)));
        grille.setColAlignment(i, champ.Type() == dao::dbText ? ui::flexAlignLeftCenter : ui::flexAlignGeneral);
    }

    // An empty table leaves only the header; the message uses the lowered caption, for instance
    // "La table des numéros est vide".
    if (table.RecordCount() == 0) {
        ui::Pointeur_Defaut();
        ui::MsgBox(QStringLiteral("La ") + Caption().toLower() + QStringLiteral(" est vide"), ui::vbInformation);
        return;
    }
    // Redraw stays off while filling and is turned back on at both exits of the loop.
    grille.setRedraw(false);
    table.MoveFirst();
    while (!table.Eof()) {
        // Cell by cell: a TAB or a line break inside a note stays in its cell.
        grille.AddItem(QString());
        const int ligne = grille.Rows() - 1;
        for (int i = 0; i < champs; ++i) grille.setTextMatrix(ligne, i, Sans_Null(table.Fields(i).Value()));
        // Rows() counts the header, so the 1000th record brings it to 1001 and the filling stops
        // there with the message.
        if (grille.Rows() > Lignes_Maximum) {
            grille.setRedraw(true);
            ui::Pointeur_Defaut();
            ui::MsgBox(QStringLiteral("Seuls les 1000 premiers enregistrements peuvent être affichés."), ui::vbInformation);
            return;
        }
        table.MoveNext();
    }
    grille.setRedraw(true);
    ui::Pointeur_Defaut();
}

void fListe::Form_Resize() {
    // The inner size: under a window manager the frame would push "Fermer" below the window.
    const int h = ScaleHeight(), w = ScaleWidth();
    // Skipped in window state 1 and when the inner height is under the 825 twips kept below the
    // grid, so the grid height never goes negative.
    if (WindowState() == 1 || h < 825) return;
    ui->gListe->resize(ui::TwipsVersPixels(w), ui::TwipsVersPixels(h - 825));
    // The button sits 1800 twips from the right edge and 600 from the bottom.
    ui->bFermer->move(ui::TwipsVersPixels(w - 1800), ui::TwipsVersPixels(h - 600));
}
