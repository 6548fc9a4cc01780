/*
 * Collects the options of an export of the personal articles and checks the range of update dates
 * the user types. Construire_Ui builds the generated form, ticks the column boxes and wires the
 * two buttons. Form_Load then resets the separator list and the two date boxes.
 * Controle_Coherence_Dates relies on Texte_Date to read each bound, putting a wide default in
 * place of an empty box.
 */
#include "reports/fExport_Articles.h"

#include "ui_fExport_Articles.h"

#include <QCheckBox>
#include <QRegularExpression>

#include "ui/boites.h"
#include "ui/garde.h"

fExport_Articles::fExport_Articles() = default;
fExport_Articles::~fExport_Articles() = default;

void fExport_Articles::Montrer() { ui::Forms::Instance<fExport_Articles>().ShowModal(); }

void fExport_Articles::Construire_Ui() {
    // The generated form object is made only on the first build and reused by any later one.
    if (!ui) ui = std::make_unique<Ui::fExport_Articles>();
    ui->setupUi(this);
    // Every column is offered ticked: the user unticks what he leaves out.
    for (QCheckBox* c : findChildren<QCheckBox*>())
        if (c != ui->ckEdit) c->setChecked(true);
    ui::Connecter(ui->bExporter, &QPushButton::clicked, [this] { bExporter_Click(); });
    ui::Connecter(ui->bFermer, &QPushButton::clicked, [this] { bFermer_Click(); });
}

void fExport_Articles::Form_Load() {
    ui->cbSepar->Clear();
    ui->cbSepar->AddItem(QStringLiteral("point-virgule (.csv)"));
    // The separator character rides as item data of the entry just added, so the choice is read
    // back as a character rather than from the label.
    ui->cbSepar->setItemData(ui->cbSepar->NewIndex(), ';');
    ui->cbSepar->AddItem(QStringLiteral("tabulation (.txt)"));
    ui->cbSepar->setItemData(ui->cbSepar->NewIndex(), '\t');
    // The semicolon entry is the default choice.
    ui->cbSepar->setListIndex(0);
    // Empty boxes mean open bounds, which Controle_Coherence_Dates turns into 1900 and 2999.
    ui->tDateDebut->setText(QString());
    ui->tDateFin->setText(QString());
}

void fExport_Articles::bExporter_Click() {}

void fExport_Articles::bFermer_Click() { Unload(); }

bool fExport_Articles::Texte_Date(const QString& texte, QDate& date) {
    // The two separators need not match, so "3/4-85" is accepted; blanks around the whole text are
    // allowed.
    static const QRegularExpression forme(QStringLiteral("^\\s*(\\d{1,2})[ /.-](\\d{1,2})[ /.-](\\d{2}|\\d{4})\\s*$"));
    const QRegularExpressionMatch m = forme.match(texte);
    if (!m.hasMatch()) return false;
    int an = m.captured(3).toInt();
    // A two-digit year below 30 goes to the 2000s and the rest to the 1900s: "29" gives 2029, "30"
    // gives 1930.
    if (m.captured(3).size() == 2) an += an < 30 ? 2000 : 1900;
    const QDate d(an, m.captured(2).toInt(), m.captured(1).toInt());
    // QDate rejects impossible days such as "31 02 2020"; on any failure the output date is left
    // untouched.
    if (!d.isValid()) return false;
    date = d;
    return true;
}

bool fExport_Articles::Controle_Coherence_Dates(const QString& debut, const QString& fin, QDate& dateDebut,
                                                QDate& dateFin) {
    const QString debutLu = debut.isEmpty() ? QStringLiteral("01 01 1900") : debut;
    QDate d;
    if (!Texte_Date(debutLu, d)) {
        // An empty box never reaches this message, since it was replaced by a valid default text.
        ui::MsgBox(QStringLiteral("La date ") + debut + QStringLiteral(" n'est pas correcte."), ui::vbExclamation);
        return false;
    }
    // The start is stored before the end is read, so a bad end still leaves dateDebut set.
    dateDebut = d;
    const QString finLue = fin.isEmpty() ? QStringLiteral("31 12 2999") : fin;
    if (!Texte_Date(finLue, d)) {
        ui::MsgBox(QStringLiteral("La date ") + fin + QStringLiteral(" n'est pas correcte."), ui::vbExclamation);
        return false;
    }
    dateFin = d;
    // Equal start and end dates are accepted.
    if (dateDebut <= dateFin) return true;
    ui::MsgBox(QStringLiteral("La date ") + debut + QStringLiteral(" est postérieure à la date fin : ") + fin,
               ui::vbExclamation);
    return false;
}
