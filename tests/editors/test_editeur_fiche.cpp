// The record-editor core on a bare editor of titles: editing states and their
// buttons, the save path and its keys, the validated-record guard on every way
// of saving, moving, closing, deleting and the error-report button.
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "editors/editeur_fiche.h"
#include "main_window/fenetres.h"
#include "session/listes.h"
#include "session/textes.h"
#include "support/session_essai.h"
#include "ui/boites.h"
#include "ui/combobox.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

// The smallest editor: titles, with a title that must not be empty.
class fFicheEssai : public ui::Form, public editeurs::PointsFiche {
public:
    static inline editeurs::DescriptionFiche description;
    fFicheEssai() : fiche(*this, *this, description) {}

    ui::ListBox* liste = nullptr;
    ui::TextBox* titre = nullptr;
    ui::TextBoxMulti* note = nullptr;
    ui::ComboBox* periodicite = nullptr;
    QCheckBox* validee = nullptr;
    QLabel *numero = nullptr, *date = nullptr;
    QPushButton *ajouter, *supprimer, *enregistrer, *annuler, *premier, *avant, *apres, *dernier, *fermer, *erreur;
    editeurs::EditeurFiche fiche;

protected:
    void Construire_Ui() override {
        auto b = [this](const char* nom) { auto* p = new QPushButton(this); p->setObjectName(QLatin1String(nom)); return p; };
        liste = new ui::ListBox(this);
        titre = new ui::TextBox(this);
        note = new ui::TextBoxMulti(this);
        periodicite = new ui::ComboBox(this);
        validee = new QCheckBox(this);
        numero = new QLabel(this);
        date = new QLabel(this);
        ajouter = b("bAjouter"), supprimer = b("bSupprimer"), enregistrer = b("bEnregistrer"), annuler = b("bAnnuler");
        premier = b("bPremier"), avant = b("bAvant"), apres = b("bApres"), dernier = b("bDernier");
        fermer = b("bFermer"), erreur = b("bErreur");
        fiche.Lier({ajouter, supprimer, enregistrer, annuler, premier, avant, apres, dernier, fermer, erreur, validee, numero,
                    date, liste},
                   {{titre, QStringLiteral("TITRE_GAZETTE"), QStringLiteral("TITRE_GAZETTE")},
                    {note, QStringLiteral("NOTE"), QStringLiteral("NOTE")},
                    {periodicite, QStringLiteral("NO_PERIODICITE"), QStringLiteral("NO_PERIODICITE")}});
    }
    void Form_Load() override { fiche.Ouvrir(Courants.No_Gazette_Courant); }
    void Form_Unload(bool& annuler_) override { fiche.Fermer(annuler_); }

    void Combos_Remplir() override {
        Tables.Table_Periodicites->setIndex(QStringLiteral("NO_PERIODICITE"));
        Combo_Remplir(*Tables.Table_Periodicites, *periodicite, {}, QStringLiteral("PERIODICITE"), QStringLiteral("NO_PERIODICITE"), {});
    }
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
        if (!titre->Text().trimmed().isEmpty()) return true;
        ui::MsgBox(QStringLiteral("Titre absent"), ui::vbExclamation);
        return false;
    }
    void Supprimer() override { fiche.Supprimer_Fiche(); }
};

const QString Toujours = QStringLiteral("La fiche est toujours validée.\nLa mise à jour est interdite.");
const QString Etait = QStringLiteral("La fiche était validée.\nVoulez-vous vraiment faire cette mise à jour ?");
const QString Question_Fermer = QStringLiteral("Voulez-vous enregistrer les modifications ?");

class EditeurFicheTest : public SessionEssai {
protected:
    void SetUp() override {
        SessionEssai::SetUp();
        Session.Mode_Administrateur = true;
        editeurs::DescriptionFiche d;
        d.table = &Etat_Tables::Table_Gazettes;
        d.index_cle = QStringLiteral("IDX_GAZETTE_NO");
        d.champ_cle = QStringLiteral("NO_GAZETTE");
        d.introuvable = QStringLiteral("Titre n°");
        d.champ_auteur = QStringLiteral("AUTEUR");
        d.courant = &Etat_Courants::No_Gazette_Courant;
        d.erreur = &Fenetres_Autres::Erreur_Gazette;
        d.erreur_no = &Etat_Contexte_Erreur::Erreur_No_Gazette;
        fFicheEssai::description = d;
        for (int cle = 1; cle <= 6; ++cle) Ecrire(cle, "VALIDATION", false);
    }
    fFicheEssai& Ouvrir(qint16 cle) {
        Courants.No_Gazette_Courant = cle;
        auto& f = ui::Forms::Instance<fFicheEssai>();
        f.Load();
        return f;
    }
    dao::Recordset& Gazettes() { return *Tables.Table_Gazettes; }
    QVariant Champ(int cle, const char* champ) { return Valeur(Gazettes(), QStringLiteral("IDX_GAZETTE_NO"), cle, champ); }
    void Ecrire(int cle, const char* champ, const QVariant& v) {
        ASSERT_TRUE(Existe(Gazettes(), QStringLiteral("IDX_GAZETTE_NO"), cle));
        Gazettes().Edit();
        Gazettes()[champ] = v;
        Gazettes().Update();
    }
    // Enregistrer, Annuler, Ajouter, Supprimer as + (enabled) or - ; then "nav" when the moving buttons show.
    static QString Etat(const fFicheEssai& f) {
        QString s;
        for (QPushButton* b : {f.enregistrer, f.annuler, f.ajouter, f.supprimer}) s += b->isEnabled() ? '+' : '-';
        return f.premier->isHidden() ? s : s + QStringLiteral(" nav");
    }
};

TEST_F(EditeurFicheTest, EtatsEtBoutons) {
    auto& f = Ouvrir(3);
    const QString titre = Champ(3, "TITRE_GAZETTE").toString();
    EXPECT_EQ(Etat(f), "--++ nav");
    EXPECT_EQ(f.numero->text(), "Gz.003");
    EXPECT_EQ(f.liste->ItemData(f.liste->ListIndex()), 3);

    f.titre->setText(QStringLiteral("Le Petit Écho de la mode"));
    EXPECT_EQ(Etat(f), "++-- nav");
    EXPECT_EQ(editeurs::Couleur_Texte(*f.titre), editeurs::Rouge);
    f.annuler->click();
    EXPECT_EQ(f.titre->Text(), titre);
    EXPECT_EQ(editeurs::Couleur_Texte(*f.titre), editeurs::Noir);
    EXPECT_EQ(Etat(f), "--++ nav");

    // The blank new record keeps key 0 and shows nothing of another title.
    f.ajouter->click();
    EXPECT_EQ(Etat(f), "--+-");
    EXPECT_EQ(f.fiche.No_Fiche(), 0);
    EXPECT_EQ(f.liste->ListIndex(), -1);
    EXPECT_EQ(f.titre->Text(), "");
    EXPECT_EQ(f.numero->text(), "");
    EXPECT_EQ(f.date->text(), Sans_Null(QDate::currentDate()));
    EXPECT_FALSE(f.validee->isChecked());
    f.titre->setText(QStringLiteral("  "));
    EXPECT_EQ(Etat(f), "++--");
    script.Message(QStringLiteral("Titre absent"));
    f.enregistrer->click();
    EXPECT_EQ(Etat(f), "++--");  // refused: still modified, nothing written
    EXPECT_EQ(Gazettes().RecordCount(), 6);
}

TEST_F(EditeurFicheTest, NouvelleCle) {
    struct Cas {
        const char* nom;
        int derniere;  // key given to title 6 first; 0: table emptied
        int attendue;  // 0: refused
    } cas[] = {{"suite", 6, 7}, {"trou", 40, 41}, {"pleine", 32767, 0}, {"vide", 0, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.derniere == 0) {
            while (Gazettes().RecordCount() > 0) Gazettes().MoveFirst(), Gazettes().Delete();
        } else if (c.derniere != 6) {
            Gazettes().setIndex(QStringLiteral("IDX_GAZETTE_NO"));
            Gazettes().MoveLast();
            Ecrire(Gazettes()["NO_GAZETTE"].Value().toInt(), "NO_GAZETTE", c.derniere);
        }
        const long avant = Gazettes().RecordCount();
        Session.Base_Reference_Modifiee = false;
        auto& f = Ouvrir(0);
        f.titre->setText(QStringLiteral("Revue n° %1 — « été »").arg(c.nom));
        f.note->setText(QStringLiteral("ligne 1\r\nligne 2"));
        f.periodicite->setListIndex(2);
        if (c.attendue == 0)
            script.Message(QStringLiteral("La fiche ne peut pas être ajoutée : aucun numéro n'est plus libre après 32767."));
        f.enregistrer->click();
        if (c.attendue == 0) {
            EXPECT_EQ(Gazettes().RecordCount(), avant);
            EXPECT_TRUE(f.fiche.Fiche_Modifiee());
            script.Message(Question_Fermer, ui::vbNo);
        } else {
            EXPECT_EQ(f.fiche.No_Fiche(), c.attendue);
            EXPECT_EQ(Champ(c.attendue, "TITRE_GAZETTE").toString(), f.titre->Text());
            EXPECT_EQ(Champ(c.attendue, "NOTE").toString(), "ligne 1\r\nligne 2");
            EXPECT_EQ(Champ(c.attendue, "NO_PERIODICITE").toInt(), f.periodicite->ItemData(2));
            EXPECT_EQ(Champ(c.attendue, "DATE_MAJ").toDate(), QDate::currentDate());
            EXPECT_EQ(Champ(c.attendue, "AUTEUR").toString(), "Jean Martin");
            EXPECT_TRUE(Session.Base_Reference_Modifiee);
            EXPECT_EQ(Etat(f), "--++ nav");
            EXPECT_EQ(f.liste->ItemData(f.liste->ListIndex()), c.attendue);
        }
        f.fermer->click();
        EXPECT_FALSE(f.Charge());
        EXPECT_EQ(Courants.No_Gazette_Courant, c.attendue);  // handed back only once saved
    }
}

TEST_F(EditeurFicheTest, GardeSurChaqueEnregistrement) {
    enum Chemin { Bouton, Suivant, Liste, Fermer };
    struct Cas {
        const char* nom;
        bool validee, decocher;
        Chemin chemin;
        int reponse;       // to "La fiche était validée..."; 0 none asked
        bool garder;       // the editor's setting: "Non" keeps the edits
        bool ecrit;        // the note reached the base
        qint16 montree;    // record shown afterwards
    } cas[] = {
        {"libre", false, false, Bouton, 0, false, true, 2},
        {"toujours validée, bouton", true, false, Bouton, 0, false, false, 2},
        {"toujours validée, suivant", true, false, Suivant, 0, false, false, 2},
        {"toujours validée, liste", true, false, Liste, 0, false, false, 2},
        {"toujours validée, fermeture", true, false, Fermer, 0, false, false, 2},
        {"décochée, oui", true, true, Bouton, ui::vbYes, false, true, 2},
        {"décochée, oui, suivant", true, true, Suivant, ui::vbYes, false, true, 3},
        {"décochée, non abandonne", true, true, Suivant, ui::vbNo, false, false, 3},
        {"décochée, non garde", true, true, Liste, ui::vbNo, true, false, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ui::Forms::Detruire();  // the setting is read when the editor is built
        fFicheEssai::description.non_garde_les_modifications = c.garder;
        Ecrire(2, "VALIDATION", c.validee);
        Ecrire(2, "NOTE", QStringLiteral("avant"));
        auto& f = Ouvrir(2);
        EXPECT_EQ(f.fiche.Fiche_Validee(), c.validee);
        f.note->setText(QStringLiteral("après\r\nrelue"));
        if (c.decocher) f.validee->setChecked(false);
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
        if (c.ecrit) {
            EXPECT_EQ(Champ(2, "VALIDATION").toBool(), !c.decocher && c.validee);
        }
        EXPECT_EQ(f.fiche.No_Fiche(), c.montree);
        EXPECT_TRUE(f.Charge());
        if (!c.ecrit && c.montree == 2) {  // refused: the edits stay on screen, and so does their line
            EXPECT_EQ(f.note->Text(), "après\r\nrelue");
            EXPECT_TRUE(f.fiche.Fiche_Modifiee());
            EXPECT_EQ(f.liste->ItemData(f.liste->ListIndex()), 2);
        }
        f.Decharger_Force();
    }
}

TEST_F(EditeurFicheTest, ListeEnregistrePuisMontreLaFicheChoisie) {
    auto& f = Ouvrir(2);
    f.titre->setText(QStringLiteral("Gazette du Bon Ton"));
    f.liste->setListIndex(4);
    EXPECT_EQ(Champ(2, "TITRE_GAZETTE").toString(), "Gazette du Bon Ton");
    EXPECT_EQ(f.fiche.No_Fiche(), 5);
    EXPECT_EQ(f.titre->Text(), Champ(5, "TITRE_GAZETTE").toString());
    EXPECT_EQ(Etat(f), "--++ nav");

    f.titre->setText(QString());
    script.Message(QStringLiteral("Titre absent"));
    f.liste->setListIndex(0);
    EXPECT_EQ(f.fiche.No_Fiche(), 5);
    EXPECT_EQ(f.liste->ItemData(f.liste->ListIndex()), 5);
    EXPECT_TRUE(f.fiche.Fiche_Modifiee());
    script.Message(Question_Fermer, ui::vbCancel);
    f.fermer->click();
    EXPECT_TRUE(f.Charge());
}

TEST_F(EditeurFicheTest, Fermeture) {
    struct Cas {
        int reponse;
        bool ferme;
        qint16 courant;
    } cas[] = {{ui::vbCancel, false, 4}, {ui::vbNo, true, 1}, {ui::vbYes, true, 4}};
    for (const Cas& c : cas) {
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

TEST_F(EditeurFicheTest, HorsAdministrationRienNEstSuivi) {
    Session.Mode_Administrateur = false;
    auto& f = Ouvrir(2);
    EXPECT_TRUE(f.enregistrer->isHidden() && f.ajouter->isHidden() && f.annuler->isHidden() && f.supprimer->isHidden());
    f.titre->setText(QStringLiteral("Autre titre"));
    EXPECT_EQ(editeurs::Couleur_Texte(*f.titre), editeurs::Rouge);
    EXPECT_FALSE(f.fiche.Fiche_Modifiee());
    f.apres->click();
    EXPECT_NE(Champ(2, "TITRE_GAZETTE").toString(), "Autre titre");
    EXPECT_EQ(f.fiche.No_Fiche(), 3);
    f.fermer->click();  // asks nothing
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Courants.No_Gazette_Courant, 3);
}

TEST_F(EditeurFicheTest, SuppressionMontreLaVoisine) {
    struct Cas {
        qint16 supprimee, montree;
    } cas[] = {{3, 4}, {6, 5}, {1, 2}};
    for (const Cas& c : cas) {
        Session.Base_Reference_Modifiee = false;
        auto& f = Ouvrir(c.supprimee);
        f.supprimer->click();
        EXPECT_FALSE(Existe(Gazettes(), "IDX_GAZETTE_NO", c.supprimee));
        EXPECT_EQ(f.fiche.No_Fiche(), c.montree);
        EXPECT_EQ(f.liste->ItemData(f.liste->ListIndex()), c.montree);
        EXPECT_TRUE(Session.Base_Reference_Modifiee);
        f.Decharger_Force();
    }
    // The last title left: the blank new record follows.
    for (qint16 cle : {2, 4}) {
        ASSERT_TRUE(Existe(Gazettes(), "IDX_GAZETTE_NO", cle));
        Gazettes().Delete();
    }
    auto& f = Ouvrir(5);
    f.supprimer->click();
    EXPECT_EQ(Gazettes().RecordCount(), 0);
    EXPECT_EQ(f.fiche.No_Fiche(), 0);
    EXPECT_EQ(Etat(f), "--+-");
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
    const QString question = QStringLiteral("Est-ce bien le champ : \"TITRE_GAZETTE\"\nque vous voulez signaler en erreur,\n"
                                            "sinon, cliquez sur le champ concerné ?");
    script.Message(question, ui::vbYesNo, {}, ui::vbNo).Message(question, ui::vbYesNo, {}, ui::vbYes);
    f.erreur->click();
    EXPECT_EQ(ouvertures, 0);
    f.erreur->click();
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(Contexte_Erreur.Erreur_No_Gazette, 2);
    EXPECT_EQ(Contexte_Erreur.Erreur_Champ_Avant, Champ(2, "TITRE_GAZETTE").toString());
}

TEST(EntierSaisi, ChiffresSeulsDansLaPlage) {
    struct Cas {
        const char* texte;
        bool accepte;
        int valeur;
    } cas[] = {{"", true, 0}, {" 12 ", true, 12}, {"32767", true, 32767}, {"32768", false, 0}, {"-1", false, 0},
               {"3-4", false, 0}, {"06 bis", false, 0}, {"1,5", false, 0}, {"0000012", true, 12}, {"１２", false, 0}};
    for (const Cas& c : cas) {
        qint16 v = -7;
        EXPECT_EQ(editeurs::Entier_Saisi(QString::fromUtf8(c.texte), 0, 32767, v), c.accepte) << c.texte;
        if (c.accepte) {
            EXPECT_EQ(v, c.valeur) << c.texte;
        }
    }
}

}  // namespace
