// The record-editor core on a bare editor of titles: editing states and their
// buttons, the save path and its keys, the validated-record guard on every way
// of saving, moving, closing, deleting and the error-report button.
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "editors/editeur_fiche.h"
#include "editors/fTitresGazettes.h"
#include "session/textes.h"
#include "titres_essai.h"
#include "ui/boites.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

// The smallest editor of titles, as the title editor describes them: a title must not be empty.
class fFicheEssai : public ui::Form, public editeurs::PointsFiche {
public:
    static inline editeurs::DescriptionFiche description = fTitresGazettes::Description();
    fFicheEssai() : fiche(*this, *this, description) {}
    ui::ListBox* liste;
    ui::TextBox* titre;
    ui::TextBoxMulti* note;
    QCheckBox* validee;
    QLabel *numero, *date;
    QPushButton *ajouter, *supprimer, *enregistrer, *annuler, *premier, *avant, *apres, *dernier, *fermer, *erreur;
    editeurs::EditeurFiche fiche;
    bool confirmer = true;
    int enregistrements = 0;

protected:
    void Construire_Ui() override {
        for (QPushButton** b : {&ajouter, &supprimer, &enregistrer, &annuler, &premier, &avant, &apres, &dernier, &fermer, &erreur})
            *b = new QPushButton(this);
        liste = new ui::ListBox(this), titre = new ui::TextBox(this), note = new ui::TextBoxMulti(this);
        validee = new QCheckBox(this), numero = new QLabel(this), date = new QLabel(this);
        fiche.Lier({ajouter, supprimer, enregistrer, annuler, premier, avant, apres, dernier, fermer, erreur, validee, numero,
                    date, liste},
                   {{titre, QStringLiteral("TITRE_GAZETTE"), QStringLiteral("TITRE_GAZETTE")}, {note, QStringLiteral("NOTE")}});
    }
    void Form_Load() override { fiche.Ouvrir(Courants.No_Gazette_Courant); }
    void Form_Unload(bool& annuler_) override { fiche.Fermer(annuler_); }
    void Liste_Remplir(ui::ListBox& l) override {
        dao::Recordset& t = fiche.Table();
        t.setIndex(QStringLiteral("IDX_GAZETTE_NO"));
        for (t.MoveFirst(); !t.Eof(); t.MoveNext()) {
            l.AddItem(Sans_Null(t["TITRE_GAZETTE"].Value()));
            l.setItemData(l.NewIndex(), t["NO_GAZETTE"].Value().toInt());
        }
    }
    QString Libelle(qint16 cle) const override { return Gazette_Libelle(cle); }
    bool Controle() override {
        const bool ok = !titre->Text().trimmed().isEmpty();
        if (!ok) ui::MsgBox(QStringLiteral("Titre absent"), ui::vbExclamation);
        return ok;
    }
    void Supprimer() override { fiche.Supprimer_Fiche(); }
    bool Confirmer_Enregistrement() override { return confirmer; }
    void Apres_Enregistrement() override { ++enregistrements; }
};

const QString Refus_Validee = QStringLiteral("La fiche est toujours validée.\nLa mise à jour est interdite.");
const QString Question_Validee = QStringLiteral("La fiche était validée.\nVoulez-vous vraiment faire cette mise à jour ?");

class EditeurFicheTest : public TitresEssai {
protected:
    void SetUp() override {
        TitresEssai::SetUp();
        fFicheEssai::description.non_garde_les_modifications = false;
    }
    static fFicheEssai& Ouvrir(qint16 cle) { return Ouvrir_Sur<fFicheEssai>(cle); }
    // "record shown/record of the list's line", then Enregistrer, Annuler, Ajouter, Supprimer
    // as + (enabled) or -, then "nav" when the moving buttons show: "3/3 --++ nav".
    static QString Etat(const fFicheEssai& f) {
        const int ligne = f.liste->ListIndex();
        QString s = QString::number(f.fiche.No_Fiche()) + '/';
        s += (ligne < 0 ? QStringLiteral("-") : QString::number(f.liste->ItemData(ligne))) + ' ';
        for (QPushButton* b : {f.enregistrer, f.annuler, f.ajouter, f.supprimer}) s += b->isEnabled() ? '+' : '-';
        return f.premier->isHidden() ? s : s + QStringLiteral(" nav");
    }
    static QString Montree(int cle) { return QStringLiteral("%1/%1 --++ nav").arg(cle); }
};

TEST_F(EditeurFicheTest, EtatsEtBoutons) {
    auto& f = Ouvrir(3);
    EXPECT_EQ(f.numero->text(), "Gz.003");
    f.titre->setText(QStringLiteral("Le Petit Écho de la mode"));
    EXPECT_EQ(Etat(f), "3/3 ++-- nav");
    EXPECT_EQ(editeurs::Couleur_Texte(*f.titre), editeurs::Rouge);
    f.annuler->click();
    EXPECT_EQ(f.titre->Text(), Champ(3, "TITRE_GAZETTE").toString());
    EXPECT_EQ(editeurs::Couleur_Texte(*f.titre), editeurs::Noir);
    EXPECT_EQ(Etat(f), Montree(3));
    // The blank new record keeps key 0 and shows nothing of another title.
    f.ajouter->click();
    EXPECT_EQ(Etat(f), "0/- --+-");
    EXPECT_EQ(f.titre->Text() + f.numero->text() + f.date->text(), Sans_Null(QDate::currentDate()));
    EXPECT_FALSE(f.validee->isChecked());
}

// A new key follows the last one, even past a gap; none is left after 32767; an empty table starts at 1.
TEST_F(EditeurFicheTest, NouvelleCle) {
    const struct {
        const char* nom;
        int de, vers;  // title `de` renumbered `vers` first (-1: every title deleted)
        int attendue;  // 0: refused
    } cas[] = {{"suite", 0, 0, 7}, {"trou", 7, 40, 41}, {"pleine", 41, 32767, 0}, {"vide", -1, 0, 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.de < 0) Tout_Supprimer();
        if (c.de > 0) Ecrire(c.de, "NO_GAZETTE", c.vers);
        const long avant = Gazettes().RecordCount();
        Session.Base_Reference_Modifiee = false;
        auto& f = Ouvrir(0);
        f.titre->setText(QStringLiteral("Revue n° %1 — « été »").arg(c.nom));
        if (!c.attendue) {
            script.Message(QStringLiteral("La fiche ne peut pas être ajoutée : aucun numéro n'est plus libre après 32767."))
                .Message(Question_Fermer, ui::vbNo);
        }
        f.enregistrer->click();
        EXPECT_EQ(Gazettes().RecordCount(), avant + (c.attendue ? 1 : 0));
        EXPECT_EQ(Session.Base_Reference_Modifiee, c.attendue != 0);
        EXPECT_EQ(Etat(f), c.attendue ? Montree(c.attendue) : "0/- ++--");
        EXPECT_EQ(Champ(c.attendue, "TITRE_GAZETTE").toString(), c.attendue ? f.titre->Text() : "");
        f.fermer->click();
        EXPECT_FALSE(f.Charge());
        EXPECT_EQ(Courants.No_Gazette_Courant, c.attendue);  // handed back only once saved
    }
}

// Every way of saving goes through the editor's checks and the validated-record guard; when
// either refuses, the edits stay on screen and so does their line. Closing hands back the
// record shown unless the user drops the edits; only a save by the button is followed up.
TEST_F(EditeurFicheTest, GardeSurChaqueEnregistrement) {
    enum Chemin { Bouton, Suivant, Liste, Fermer };
    enum Validation { Libre, Toujours, Decochee };  // the record stored validated, its box left ticked or unticked
    const struct Cas {
        const char* nom;
        Validation validation = Libre;
        bool sans_titre = false, confirmer = true;
        Chemin chemin = Bouton;
        int fermer = ui::vbYes;  // to "Voulez-vous enregistrer les modifications ?"
        int reponse = 0;         // to "La fiche était validée..."; 0 none asked
        bool garder = false;     // the editor's setting: "Non" keeps the edits
        bool ecrit = false;      // the note reached the base
        qint16 montree = 2;      // record shown afterwards
    } cas[] = {
        {.nom = "libre", .ecrit = true},
        {.nom = "libre, liste", .chemin = Liste, .ecrit = true, .montree = 4},
        {.nom = "sans titre, liste", .sans_titre = true, .chemin = Liste},
        {.nom = "non confirmée, bouton", .confirmer = false},
        {.nom = "non confirmée, suivant", .confirmer = false, .chemin = Suivant, .ecrit = true, .montree = 3},
        {.nom = "fermeture, oui", .chemin = Fermer, .ecrit = true},
        {.nom = "fermeture, non", .chemin = Fermer, .fermer = ui::vbNo},
        {.nom = "fermeture, annulée", .chemin = Fermer, .fermer = ui::vbCancel},
        {.nom = "toujours validée, bouton", .validation = Toujours},
        {.nom = "toujours validée, suivant", .validation = Toujours, .chemin = Suivant},
        {.nom = "toujours validée, liste", .validation = Toujours, .chemin = Liste},
        {.nom = "toujours validée, fermeture", .validation = Toujours, .chemin = Fermer},
        {.nom = "décochée, oui", .validation = Decochee, .reponse = ui::vbYes, .ecrit = true},
        {.nom = "décochée, oui, suivant", .validation = Decochee, .chemin = Suivant, .reponse = ui::vbYes, .ecrit = true,
         .montree = 3},
        {.nom = "décochée, non abandonne", .validation = Decochee, .chemin = Suivant, .reponse = ui::vbNo, .montree = 3},
        {.nom = "décochée, non garde", .validation = Decochee, .chemin = Liste, .reponse = ui::vbNo, .garder = true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ui::Forms::Detruire();  // the setting is read when the editor is built
        fFicheEssai::description.non_garde_les_modifications = c.garder;
        const bool validee = c.validation != Libre, decocher = c.validation == Decochee;
        Ecrire(2, "VALIDATION", validee);
        Ecrire(2, "NOTE", QStringLiteral("avant"));
        auto& f = Ouvrir(2);
        Courants.No_Gazette_Courant = 0;
        EXPECT_EQ(f.fiche.Fiche_Validee(), validee);
        f.confirmer = c.confirmer;
        f.note->setText(QStringLiteral("après\r\nrelue"));
        if (decocher) f.validee->setChecked(false);
        if (c.sans_titre) f.titre->setText(QString()), script.Message(QStringLiteral("Titre absent"));
        if (c.chemin == Fermer) script.Message(Question_Fermer, c.fermer);
        const bool guard = c.chemin != Fermer || c.fermer == ui::vbYes;
        const QString titre = QStringLiteral("Mise à jour");
        if (guard && c.validation == Toujours) script.Message(Refus_Validee, ui::vbExclamation, titre, ui::vbOK);
        if (guard && c.reponse) script.Message(Question_Validee, ui::vbYesNo, titre, c.reponse);
        switch (c.chemin) {
        case Bouton: f.enregistrer->click(); break;
        case Suivant: f.apres->click(); break;
        case Liste: f.liste->setListIndex(3); break;
        case Fermer: f.fermer->click(); break;
        }
        EXPECT_EQ(Champ(2, "NOTE").toString(), c.ecrit ? "après\r\nrelue" : "avant");
        if (c.ecrit) { EXPECT_EQ(Champ(2, "VALIDATION").toBool(), c.validation == Toujours); }
        EXPECT_EQ(f.enregistrements, c.ecrit && c.chemin == Bouton ? 1 : 0);
        EXPECT_EQ(Courants.No_Gazette_Courant, c.chemin == Fermer && c.fermer != ui::vbNo ? 2 : 0);
        const bool fermee = c.chemin == Fermer && (c.fermer == ui::vbNo || c.ecrit);
        EXPECT_EQ(f.Charge(), !fermee);
        if (fermee) continue;
        const bool refusee = !c.ecrit && c.montree == 2;
        EXPECT_EQ(Etat(f), refusee ? "2/2 ++-- nav" : Montree(c.montree));
        if (refusee) { EXPECT_EQ(f.note->Text(), "après\r\nrelue"); }
        if (!c.sans_titre) { EXPECT_EQ(f.titre->Text(), Champ(c.montree, "TITRE_GAZETTE").toString()); }
        f.Decharger_Force();
    }
}

TEST_F(EditeurFicheTest, SuppressionMontreLaSuivanteSinonLaPrecedente) {
    // One after the other, down to the blank new record.
    const qint16 cas[][2] = {{3, 4}, {6, 5}, {1, 2}, {2, 4}, {4, 5}, {5, 0}};
    for (const auto& c : cas) {
        Session.Base_Reference_Modifiee = false;
        auto& f = Ouvrir(c[0]);
        f.supprimer->click();
        EXPECT_FALSE(Existe(Gazettes(), "IDX_GAZETTE_NO", c[0]));
        EXPECT_EQ(Etat(f), c[1] ? Montree(c[1]) : "0/- --+-");
        EXPECT_TRUE(Session.Base_Reference_Modifiee);
        f.Decharger_Force();
    }
}

TEST_F(EditeurFicheTest, SignalerUneErreur) {
    int ouvertures = 0;
    Fenetres().Erreur_Gazette = [&] { ++ouvertures; };
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("NOTE");  // left from another record
    Contexte_Erreur.Erreur_Note = QStringLiteral("ancienne note");
    auto& f = Ouvrir(0);
    EXPECT_EQ(Contexte_Erreur.Erreur_Nom_Champ, "");
    script.MessageContenant(QStringLiteral("Veuillez l'enregistrer avant de signaler une erreur."));
    f.erreur->click();
    EXPECT_EQ(Contexte_Erreur.Erreur_Note, "");

    f.liste->setListIndex(1);
    emit f.titre->LostFocus();
    script.Message(QStringLiteral("Est-ce bien le champ : \"TITRE_GAZETTE\"\nque vous voulez signaler en erreur,\n"
                                  "sinon, cliquez sur le champ concerné ?"),
                   ui::vbYesNo, {}, ui::vbNo);
    f.erreur->click();
    EXPECT_EQ(ouvertures, 0);
    EXPECT_EQ(Contexte_Erreur.Erreur_Champ_Avant, Champ(2, "TITRE_GAZETTE").toString());
}

}  // namespace
