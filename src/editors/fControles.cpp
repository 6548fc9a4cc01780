// Field-presence rules editor: the rules of the record type chosen, the rule
// shown with its presence option and note, and the save of both.
#include "editors/fControles.h"

#include "ui_fControles.h"

#include "editors/editeur_commun.h"
#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "ui/boites.h"
#include "ui/garde.h"

using namespace mGazettes;

namespace {

const QString Question_Mise_A_Jour = QStringLiteral("Voulez-vous enregistrer la mise à jour ?");
// PRESENCE of each option, in option order.
const char* const Presences[] = {"O", "R", "F"};
// Record type of each obTable option, in option order.
const char* const Codes[] = {"T", "N", "A", "P"};

editeurs::DescriptionFiche Description() {
    editeurs::DescriptionFiche d;
    d.table = &Etat_Tables::Table_Rubriques;
    d.index_cle = QStringLiteral("NO_RUBRIQUE");
    d.champ_cle = QStringLiteral("NO_RUBRIQUE");
    d.introuvable = QStringLiteral("Rubrique n°");
    d.estampilles.date.clear();
    d.administrateur_seul = false;  // the menu that opens it is the administrator's
    d.absente_premiere = true;       // another record type shows its first rule
    d.question_quitter = Question_Mise_A_Jour;
    return d;
}

}  // namespace

fControles::fControles() : m_fiche(*this, *this, Description()) {}
fControles::~fControles() = default;

void fControles::Montrer() { ui::Forms::Instance<fControles>().ShowModal(); }

QRadioButton* fControles::Presence(int index) const {
    QRadioButton* const options[] = {ui->obPresence_0, ui->obPresence_1, ui->obPresence_2};
    return options[index];
}

void fControles::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fControles>();
    ui->setupUi(this);
    editeurs::ControlesFiche c;
    c.enregistrer = ui->bAppliquer;
    c.annuler = ui->bAnnuler;
    c.fermer = ui->bOk;
    c.liste = ui->lbRubriques;
    m_fiche.Lier(c, {{ui->tNote, QStringLiteral("NOTE")}});
    for (QRadioButton* o : {ui->obTable_0, ui->obTable_1, ui->obTable_2, ui->obTable_3})
        ui::Connecter(o, &QRadioButton::toggled, [this](bool coche) {
            if (coche) obTable_Click();
        });
    for (int i = 0; i < 3; ++i)
        ui::Connecter(Presence(i), &QRadioButton::toggled, [this, i](bool coche) {
            if (coche && !m_fiche.Remplissage()) obPresence_Click(i);
        });
}

// No rule is named: each listing shows its first rule (-1 is never a rule's number).
void fControles::Form_Load() { m_fiche.Ouvrir(-1); }

void fControles::Form_Unload(bool& annuler) { m_fiche.Fermer(annuler); }

// ---- The list of one record type ---------------------------------------------------------

void fControles::obTable_Click() {
    if (!Charge()) return;
    if (m_fiche.Fiche_Modifiee() && ui::MsgBox(Question_Mise_A_Jour, ui::vbYesNo) == ui::vbYes && !m_fiche.Enregistrer()) {
        return;
    }
    m_fiche.Ouvrir(-1);
}

void fControles::Liste_Remplir(ui::ListBox& liste) {
    QRadioButton* const types[] = {ui->obTable_0, ui->obTable_1, ui->obTable_2, ui->obTable_3};
    for (int i = 0; i < 4; ++i)
        if (types[i]->isChecked()) Session.Code_Table = QString::fromLatin1(Codes[i]);
    dao::Recordset& rubriques = Table_Ouverte(Tables.Table_Rubriques);
    rubriques.setIndex(QStringLiteral("NO_RUBRIQUE"));
    if (rubriques.RecordCount() == 0) return;
    // A rule whose TABLE is empty belongs to no type.
    const QString code = Session.Code_Table;
    for (rubriques.MoveFirst(); !rubriques.Eof(); rubriques.MoveNext()) {
        if (code.isEmpty() || !Sans_Null(rubriques["TABLE"].Value()).startsWith(code)) continue;
        liste.AddItem(Sans_Null(rubriques["RUBRIQUE"].Value()) + QStringLiteral(" [") +
                      Sans_Null(rubriques["PRESENCE"].Value()) + QStringLiteral("]"));
        liste.setItemData(liste.NewIndex(), rubriques["NO_RUBRIQUE"].Value().toInt());
    }
}

QString fControles::Libelle(qint16 cle) const { return QString::number(cle); }

// ---- The rule shown ------------------------------------------------------------------------

void fControles::Lire_Champs(dao::Recordset& table) {
    const QString presence = Sans_Null(table["PRESENCE"].Value());
    ui->tNomTable->setText(Sans_Null(table["TABLE"].Value()));
    ui->tNomRubrique->setText(Sans_Null(table["RUBRIQUE"].Value()));
    int coche = -1;
    for (int i = 0; i < 3; ++i)
        if (presence == QLatin1String(Presences[i])) coche = i;
    // Any other letter ticks no option.
    for (int i = 0; i < 3; ++i) {
        Presence(i)->setAutoExclusive(false);
        Presence(i)->setChecked(i == coche);
        Presence(i)->setAutoExclusive(true);
    }
    ui->frRubrique->setEnabled(true);
}

void fControles::Vider_Champs() {
    // A record type without rules: nothing to show, nothing to edit.
    ui->tNomTable->setText(QString());
    ui->tNomRubrique->setText(QString());
    for (int i = 0; i < 3; ++i) {
        Presence(i)->setAutoExclusive(false);
        Presence(i)->setChecked(false);
        Presence(i)->setAutoExclusive(true);
    }
    ui->frRubrique->setEnabled(false);
}

void fControles::Affiche_Dependant() { Presence_Couleur_Normale(); }

void fControles::Presence_Couleur_Normale() {
    for (int i = 0; i < 3; ++i) editeurs::Couleur_Texte(*Presence(i), editeurs::Noir);
}

void fControles::obPresence_Click(int index) {
    // Only the option chosen last reads red; the note goes back to black.
    Presence_Couleur_Normale();
    editeurs::Couleur_Texte(*ui->tNote, editeurs::Noir);
    editeurs::Couleur_Texte(*Presence(index), editeurs::Rouge);
    m_fiche.Modifie();
}

// ---- Saving ----------------------------------------------------------------------------------

bool fControles::Controle() {
    // Rules are changed, never added.
    return !m_fiche.Fiche_Nouvelle();
}

void fControles::Ecrire_Champs(dao::Recordset& table) {
    for (int i = 0; i < 3; ++i)
        if (Presence(i)->isChecked()) table["PRESENCE"] = QString::fromLatin1(Presences[i]);
}
