// Corrections import: loading, the file and its header, the lookup list, Détailler.
#include "reports/fErreurMajNumero.h"

#include "ui_fErreurMajNumero.h"

#include <QFileInfo>

#include "session/fenetres.h"
#include "session/listes.h"
#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "ui/boites.h"
#include "ui/garde.h"

using namespace mGazettes;

fErreurMajNumero::fErreurMajNumero() = default;
fErreurMajNumero::~fErreurMajNumero() = default;

void fErreurMajNumero::Montrer() { ui::Forms::Instance<fErreurMajNumero>().ShowModal(); }

// Builds the list on each call: seven text fields (type 2) whose report name is the issue field
// itself, then three list fields (type 1) tied to their lookup tables; no type 3 field is listed.
std::vector<fErreurMajNumero::Champ_Correction> fErreurMajNumero::Champs_Corrigeables() {
    std::vector<Champ_Correction> champs;
    for (const char* texte : {"NUM_NUMERO", "JOUR", "MOIS", "AN", "NB_PAGES", "IMAGE", "NOTE"})
        champs.push_back({QString::fromLatin1(texte), QString::fromLatin1(texte), 2, nullptr});
    champs.push_back({QStringLiteral("NO_FORMAT"), QStringLiteral("NO_FORMAT"), 1, Tables.Table_Formats});
    champs.push_back({QStringLiteral("NO_EDITEUR"), QStringLiteral("NO_EDITEUR"), 1, Tables.Table_Editeurs});
    champs.push_back({QStringLiteral("NO_IMPRIMEUR"), QStringLiteral("NO_IMPRIMEUR"), 1, Tables.Table_Imprimeurs});
    return champs;
}

// The form object is made once; each button calls its member handler, and bFermer unloads the
// window.
void fErreurMajNumero::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fErreurMajNumero>();
    ui->setupUi(this);
    ui::Connecter(ui->bImporter, &QPushButton::clicked, [this] { Fichier_Erreurs_Importer(); });
    ui::Connecter(ui->bSuivant, &QPushButton::clicked, [this] { Correction_Suivante(); });
    ui::Connecter(ui->bEnregistrer, &QPushButton::clicked, [this] { Correction_Enregistrer(); });
    ui::Connecter(ui->bRubrique, &QPushButton::clicked, [this] { Rubrique_Mettre_A_Jour(); });
    ui::Connecter(ui->bDetailler, &QPushButton::clicked, [this] { bDetailler_Click(); });
    ui::Connecter(ui->ckApres, &QCheckBox::clicked, [this] { ckApres_Click(); });
    ui::Connecter(ui->bFermer, &QPushButton::clicked, [this] { Unload(); });
}

// Each load starts with no file shown; the reader itself is released by Fichier_Fermer on unload.
void fErreurMajNumero::Form_Load() {
    Fichier_Ouvert = false;
    ui->lNomFichier->setText(QString());
    Correction_Affiche_Vide();
    ui->lInfo->setText(QStringLiteral("Veuillez commencer par importer le fichier des erreurs à prendre en compte"));
}

void fErreurMajNumero::Form_Unload(bool&) { Fichier_Fermer(); }

// Resetting the reader closes the file; clearing the flag stops the next import from asking to
// abandon.
void fErreurMajNumero::Fichier_Fermer() {
    m_lecteur.reset();
    Fichier_Ouvert = false;
}

// Hides every action control and blanks the report shown, so nothing of an earlier report can be
// saved or detailed.
void fErreurMajNumero::Correction_Affiche_Vide() {
    for (QWidget* w : {static_cast<QWidget*>(ui->bSuivant), static_cast<QWidget*>(ui->bEnregistrer),
                       static_cast<QWidget*>(ui->bDetailler), static_cast<QWidget*>(ui->cbApres),
                       static_cast<QWidget*>(ui->ckApres), static_cast<QWidget*>(ui->bRubrique)})
        w->setVisible(false);
    // The panel shows only the issue of the report read next, and Détailler opens only that one: none until
    // the issue is found under the report's title.
    for (QLabel* l : {ui->lnoErreur, ui->lGazette, ui->lNoGazette, ui->lDateMaj, ui->lAuteur, ui->lChamp,
                      ui->lValeurAvant, ui->lNote, ui->lNumero, ui->lNbPages, ui->lNoEdition})
        l->setText(QString());
    ui->bDetailler->setEnabled(false);
    ui->tValeurApres->setText(QString());
    ui->frCorrection->setTitle(QStringLiteral("Corrections"));
    // With no tracked field, Rubrique_Mettre_A_Jour refuses until a report names one.
    Champ_A_Corriger.reset();
    Champ_Avant.clear();
}

void fErreurMajNumero::Fichier_Erreurs_Importer() {
    // An open file means a run in progress: only Yes goes on, after closing the reader and
    // blanking the panel.
    if (Fichier_Ouvert) {
        if (ui::MsgBox(QStringLiteral("Voulez-vous abandonner la mise à jour en cours ?"), ui::vbYesNo) != ui::vbYes)
            return;
        Fichier_Fermer();
        Correction_Affiche_Vide();
    }
    ui::DemandeFichier demande;
    demande.titre = QStringLiteral("Importer un fichier des erreurs");
    demande.filtre = QStringLiteral("Erreur (*.csv)|*.csv");
    demande.nomParDefaut = QStringLiteral("*.csv");
    demande.dossierInitial = Session.Dossier_Travail;
    demande.doitExister = true;
    demande.annulerEstErreur = true;
    QString chemin;
    // With annulerEstErreur set, cancelling the box raises an error; only that number ends the
    // import quietly, every other error propagates.
    try {
        chemin = ui::Fichier_Ouvrir(demande);
    } catch (const rz::Erreur& e) {
        if (e.Number() == rz::err::DialogueAnnule)
            return;
        throw;
    }
    // The box asks for an existing file, but the path is checked again as a regular file; anything
    // else shows one box and stops.
    if (!QFileInfo(chemin).isFile()) {
        ui::MsgBox(QStringLiteral("Le fichier ") + chemin + QStringLiteral(" est inconnu."), ui::vbExclamation);
        return;
    }
    QString dossier, nom;
    Chemin_Separer(chemin, dossier, nom);
    // A file beyond what a corrections file holds: one box, before any line is read.
    const erreurs::Examen examen = erreurs::Corrections_Examiner(chemin);
    // A refused file leaves no reader open and the window as after loading.
    if (examen.refus) {
        ui::MsgBox(*examen.refus, ui::vbExclamation);
        ui->lNomFichier->setText(QString());
        ui->lInfo->setText(QStringLiteral("Veuillez commencer par importer le fichier des erreurs à prendre en compte"));
        return;
    }
    ui->lNomFichier->setText(nom);
    // The reader opens the file in the encoding the examination returned.
    m_lecteur.emplace(chemin, examen.codage);
    Fichier_Ouvert = true;

    // The columns are those the examination bounded; the reader goes past the same line.
    m_lecteur->Suivante();
    Noms_Colonnes = examen.entete;
    // Every position restarts at 0, meaning absent, so no column of an earlier file survives;
    // found columns count from 1.
    Position_Erreur = Position_Gazette = Position_Numero = Position_Champ = Position_Avant = Position_Apres =
        Position_Note = 0;
    // Columns are analysed left to right; when two share a role, the later one wins, and an
    // unknown name shows a box without stopping the loop.
    for (int i = 1; i <= Noms_Colonnes.size(); ++i)
        Entete_Analyse_Colonne(i);
    // A missing required column closes the reader again and blanks the panel before any report is
    // shown.
    if (!Entete_Complete()) {
        Fichier_Fermer();
        ui->lNomFichier->setText(QString());
        Correction_Affiche_Vide();
        ui->lInfo->setText(QStringLiteral("Veuillez commencer par importer le fichier des erreurs à prendre en compte"));
        return;
    }
    // The count restarts and the first report is shown at once.
    Nb_Corrections = 0;
    Correction_Suivante();
    ui->lInfo->setText(QStringLiteral("Poursuivez la prise en compte des erreurs avec le bouton : \"Suivant\"."));
}

// colonne counts from 1. NO_ERRNUMERO and NO_ERREDIT both fill the report-number role, NOTE and
// NOTE_ERREUR the note role; TITRE_GAZETTE, UTILISATEUR and DATE_CORRECTION are accepted but
// placed nowhere.
void fErreurMajNumero::Entete_Analyse_Colonne(int colonne) {
    const QString& nom = Noms_Colonnes.at(colonne - 1);
    static const QStringList Connues{
        QStringLiteral("NO_ERRNUMERO"), QStringLiteral("NO_ERREDIT"),   QStringLiteral("NO_GAZETTE"),
        QStringLiteral("TITRE_GAZETTE"), QStringLiteral("NO_NUMERO"),   QStringLiteral("UTILISATEUR"),
        QStringLiteral("NOM_CHAMP"),     QStringLiteral("CHAMP_AVANT"), QStringLiteral("CHAMP_APRES"),
        QStringLiteral("NOTE"),          QStringLiteral("NOTE_ERREUR"), QStringLiteral("DATE_CORRECTION")};
    if (!Connues.contains(nom)) {
        ui::MsgBox(QStringLiteral("Ce champ : \"") + nom + QStringLiteral(" est inconnu."), ui::vbExclamation);
        return;
    }
    if (nom == QLatin1String("NO_ERRNUMERO") || nom == QLatin1String("NO_ERREDIT")) Position_Erreur = colonne;
    else if (nom == QLatin1String("NO_GAZETTE")) Position_Gazette = colonne;
    else if (nom == QLatin1String("NO_NUMERO")) Position_Numero = colonne;
    else if (nom == QLatin1String("NOM_CHAMP")) Position_Champ = colonne;
    else if (nom == QLatin1String("CHAMP_AVANT")) Position_Avant = colonne;
    else if (nom == QLatin1String("CHAMP_APRES")) Position_Apres = colonne;
    else if (nom == QLatin1String("NOTE") || nom == QLatin1String("NOTE_ERREUR")) Position_Note = colonne;
}

// Checks in a fixed order and names only the first missing column, as NOTE even when NOTE_ERREUR
// was expected. Example: a header lacking NOM_CHAMP and CHAMP_APRES names NOM_CHAMP alone.
bool fErreurMajNumero::Entete_Complete() {
    const std::pair<int, const char*> exigees[] = {{Position_Erreur, "NO_ERRNUMERO"}, {Position_Gazette, "NO_GAZETTE"},
                                                   {Position_Numero, "NO_NUMERO"},    {Position_Champ, "NOM_CHAMP"},
                                                   {Position_Avant, "CHAMP_AVANT"},   {Position_Apres, "CHAMP_APRES"},
                                                   {Position_Note, "NOTE"}};
    for (const auto& [position, nom] : exigees) {
        if (position == 0) {
            ui::MsgBox(QStringLiteral("Ce fichier n'est pas un fichier des erreurs sur les numéros : la colonne \"") +
                           QString::fromLatin1(nom) + QStringLiteral("\" est absente."),
                       ui::vbExclamation);
            return false;
        }
    }
    return true;
}

void fErreurMajNumero::Rubrique_Mettre_A_Jour() {
    // Only a type-1 field has a lookup list to manage; with no tracked field the box names
    // whatever lChamp shows.
    if (!Champ_A_Corriger || Champ_A_Corriger->type != 1) {
        ui::MsgBox(QStringLiteral("La rubrique n'est pas définie pour le champ : \"") + ui->lChamp->text() +
                       QStringLiteral("\"."),
                   ui::vbExclamation);
        return;
    }
    // Drops the first three characters: NO_FORMAT gives FORMAT, lowered to format and capitalised
    // to Format for the list's label.
    const QString texte = Champ_A_Corriger->champ.mid(3);
    QString libelle = texte.toLower();
    libelle[0] = libelle[0].toUpper();
    Liste_Gerer(QStringLiteral("Num."), Champ_A_Corriger->table, *ui->cbApres, Champ_A_Corriger->champ, libelle, texte,
                Session.Mode_Administrateur);
}

// Points the session's current title and issue at the report's for the issue window, then puts the
// previous pair back.
void fErreurMajNumero::bDetailler_Click() {
    // The main window goes on showing its own title and issue.
    const qint16 gazette = Courants.No_Gazette_Courant;
    const qint16 numero = Courants.No_Numero_Courant;
    Courants.No_Gazette_Courant = No_Gazette;
    Courants.No_Numero_Courant = No_Numero;
    // The restore runs in a destructor, so it also happens when Fenetre_Montrer throws.
    struct Retour {
        qint16 g, n;
        ~Retour() {
            Courants.No_Gazette_Courant = g;
            Courants.No_Numero_Courant = n;
        }
    } retour{gazette, numero};
    Fenetre_Montrer(Fenetres().Numeros);
}

// Only the three yes/no fields known by their shown name get a caption matching the box's state;
// any other field keeps its caption.
void fErreurMajNumero::ckApres_Click() {
    const QString champ = ui->lChamp->text();
    const bool coche = ui->ckApres->isChecked();
    if (champ == QLatin1String("Bandeau"))
        ui->ckApres->setText(coche ? QStringLiteral("Vendu avec un bandeau") : QStringLiteral("Sans bandeau"));
    else if (champ == QLatin1String("Jaquette"))
        ui->ckApres->setText(coche ? QStringLiteral("Vendu avec une jaquette") : QStringLiteral("Sans jaquette"));
    else if (champ == QLatin1String("Massicoté"))
        ui->ckApres->setText(coche ? QStringLiteral("Livre massicoté") : QStringLiteral("Non massicoté"));
    // The width is reset to 3000 twips in pixels after each click, whatever the field, keeping the
    // height.
    ui->ckApres->resize(ui::TwipsVersPixels(3000), ui->ckApres->height());
}
