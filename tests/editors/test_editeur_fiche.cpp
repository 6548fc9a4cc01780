// The record-editor core on a bare editor of titles: editing states and their
// buttons, the save path and its keys, the validated-record guard on every way
// of saving, moving, closing, deleting and the error-report button.
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "editors/editeur_fiche.h"
#include "session/textes.h"
#include "titres_essai.h"
#include "ui/boites.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

// The smallest editor: titles, whose title must not be empty.
class fFicheEssai : public ui::Form, public editeurs::PointsFiche {
public:
    static inline editeurs::DescriptionFiche description{.table = &Etat_Tables::Table_Gazettes,
                                                         .index_cle = QStringLiteral("IDX_GAZETTE_NO"),
                                                         .champ_cle = QStringLiteral("NO_GAZETTE"),
                                                         .introuvable = QStringLiteral("Titre n°"),
                                                         .champ_auteur = QStringLiteral("AUTEUR"),
                                                         .courant = &Etat_Courants::No_Gazette_Courant,
                                                         .erreur = &Fenetres_Autres::Erreur_Gazette,
                                                         .erreur_no = &Etat_Contexte_Erreur::Erreur_No_Gazette};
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

const QString Toujours = QStringLiteral("La fiche est toujours validée.\nLa mise à jour est interdite.");
const QString Etait = QStringLiteral("La fiche était validée.\nVoulez-vous vraiment faire cette mise à jour ?");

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
        QString s = QStringLiteral("%1/%2 ").arg(f.fiche.No_Fiche()).arg(ligne < 0 ? QStringLiteral("-") : QString::number(f.liste->ItemData(ligne)));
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

// Every way of saving goes through the title check and the validated-record guard; when either
// refuses, the edits stay on screen and so does their line.
TEST_F(EditeurFicheTest, GardeSurChaqueEnregistrement) {
    enum Chemin { Bouton, Suivant, Liste, Fermer };
    const struct {
        const char* nom;
        bool validee, decocher, sans_titre;
        Chemin chemin;
        int reponse;     // to "La fiche était validée..."; 0 none asked
        bool garder;     // the editor's setting: "Non" keeps the edits
        bool ecrit;      // the note reached the base
        qint16 montree;  // record shown afterwards
    } cas[] = {
        {"libre", false, false, false, Bouton, 0, false, true, 2},
        {"libre, liste", false, false, false, Liste, 0, false, true, 4},
        {"sans titre, liste", false, false, true, Liste, 0, false, false, 2},
        {"toujours validée, bouton", true, false, false, Bouton, 0, false, false, 2},
        {"toujours validée, suivant", true, false, false, Suivant, 0, false, false, 2},
        {"toujours validée, liste", true, false, false, Liste, 0, false, false, 2},
        {"toujours validée, fermeture", true, false, false, Fermer, 0, false, false, 2},
        {"décochée, oui", true, true, false, Bouton, ui::vbYes, false, true, 2},
        {"décochée, oui, suivant", true, true, false, Suivant, ui::vbYes, false, true, 3},
        {"décochée, non abandonne", true, true, false, Suivant, ui::vbNo, false, false, 3},
        {"décochée, non garde", true, true, false, Liste, ui::vbNo, true, false, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ui::Forms::Detruire();  // the setting is read when the editor is built
        fFicheEssai::description.non_garde_les_modifications = c.garder;
        Ecrire(2, "VALIDATION", c.validee);
        Ecrire(2, "NOTE", QStringLiteral("avant"));
        auto& f = Ouvrir(2);
        EXPECT_EQ(f.fiche.Fiche_Validee(), c.validee);
        f.note->setText(QStringLiteral("après\r\nrelue"));
        if (c.decocher) f.validee->setChecked(false);
        if (c.sans_titre) f.titre->setText(QString()), script.Message(QStringLiteral("Titre absent"));
        if (c.chemin == Fermer) script.Message(Question_Fermer, ui::vbYes);
        if (c.validee && !c.decocher) script.Message(Toujours, ui::vbExclamation, QStringLiteral("Mise à jour"), ui::vbOK);
        if (c.reponse) script.Message(Etait, ui::vbYesNo, QStringLiteral("Mise à jour"), c.reponse);
        switch (c.chemin) {
        case Bouton: f.enregistrer->click(); break;
        case Suivant: f.apres->click(); break;
        case Liste: f.liste->setListIndex(3); break;
        case Fermer: f.fermer->click(); break;
        }
        EXPECT_EQ(Champ(2, "NOTE").toString(), c.ecrit ? "après\r\nrelue" : "avant");
        if (c.ecrit) { EXPECT_EQ(Champ(2, "VALIDATION").toBool(), !c.decocher && c.validee); }
        EXPECT_TRUE(f.Charge());
        const bool refusee = !c.ecrit && c.montree == 2;
        EXPECT_EQ(Etat(f), refusee ? "2/2 ++-- nav" : Montree(c.montree));
        if (refusee) { EXPECT_EQ(f.note->Text(), "après\r\nrelue"); }
        if (!c.sans_titre) { EXPECT_EQ(f.titre->Text(), Champ(c.montree, "TITRE_GAZETTE").toString()); }
        f.Decharger_Force();
    }
}

TEST_F(EditeurFicheTest, ConfirmationsDuBoutonEnregistrer) {
    auto& f = Ouvrir(2);
    f.note->setText(QStringLiteral("refusée"));
    f.confirmer = false;
    f.enregistrer->click();
    EXPECT_NE(Champ(2, "NOTE").toString(), "refusée");
    EXPECT_TRUE(f.fiche.Fiche_Modifiee());
    f.confirmer = true;
    f.enregistrer->click();
    EXPECT_EQ(Champ(2, "NOTE").toString(), "refusée");
    EXPECT_EQ(f.enregistrements, 1);
    f.note->setText(QStringLiteral("par un déplacement"));
    f.confirmer = false;
    f.apres->click();  // a move saves without the button's confirmations
    EXPECT_EQ(Champ(2, "NOTE").toString(), "par un déplacement");
    EXPECT_EQ(f.enregistrements, 1);
}

TEST_F(EditeurFicheTest, Fermeture) {
    const struct { int reponse; bool ferme; qint16 courant; } cas[] = {
        {ui::vbCancel, false, 4}, {ui::vbNo, true, 1}, {ui::vbYes, true, 4}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.reponse);
        auto& f = Ouvrir(1);
        f.liste->setListIndex(3);
        Courants.No_Gazette_Courant = 1;
        const QString note = QStringLiteral("réponse %1").arg(c.reponse);
        f.note->setText(note);
        script.Message(Question_Fermer, c.reponse);
        f.fermer->click();
        EXPECT_EQ(f.Charge(), !c.ferme);
        EXPECT_EQ(Courants.No_Gazette_Courant, c.courant);
        EXPECT_EQ(Champ(4, "NOTE").toString() == note, c.reponse == ui::vbYes);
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
