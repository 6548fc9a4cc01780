// The title editor: its two lists, its validation, the fields it writes, its
// delete rule, its lookup list, and the main window's ways of opening it.
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "editors/editeur_commun.h"
#include "editors/fRubriques.h"
#include "editors/fTitresGazettes.h"
#include "session/textes.h"
#include "support/principale_essai.h"
#include "support/site_local.h"
#include "titres_essai.h"
#include "ui/combobox.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

void Cliquer(const QWidget& f, const char* nom) { Controle<QPushButton>(f, nom).click(); }
ui::TextBox& Titre(const QWidget& f) { return Controle<ui::TextBox>(f, "tTitre"); }
QString Texte(const QWidget& f, const char* label) { return Controle<QLabel>(f, label).text(); }

class TitresTest : public TitresEssai {
protected:
    static fTitresGazettes& Ouvrir(qint16 cle) { return Ouvrir_Sur<fTitresGazettes>(cle); }
};

TEST_F(TitresTest, OuvertureSurUnTitre) {
    auto& f = Ouvrir(3);
    EXPECT_EQ(f.Caption(), QStringLiteral("Définition des titres des gazettes et des revues "));
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbGazettes").ItemData(5), 6);  // key order
    EXPECT_EQ(Texte(f, "lnbGazettes") + ' ' + Texte(f, "lNoTitre"), "6 titres Gz.003");
    EXPECT_EQ(Titre(f).Text(), Champ(3, "TITRE_GAZETTE").toString());
    auto& periodicite = Controle<ui::ComboBox>(f, "cbPeriodicite");
    EXPECT_EQ(periodicite.ItemData(periodicite.ListIndex()), Champ(3, "NO_PERIODICITE").toInt());

    // The issues of the title, as the issues table holds them.
    auto& numeros = Controle<ui::ListBox>(f, "lbNumero");
    ASSERT_TRUE(Existe(*Tables.Table_Numeros, QStringLiteral("IDX_NUMERO_GAZETTE"), 3));
    ASSERT_GT(numeros.ListCount(), 1);
    EXPECT_EQ(numeros.List(0), "N°" + (*Tables.Table_Numeros)["NUM_NUMERO"].Value().toString() + "\t du " + Numero_Date_Texte());
    EXPECT_EQ(Texte(f, "lnbNumeros"), QString::number(numeros.ListCount()) + QStringLiteral(" numéros pour ce gazette"));
}

TEST_F(TitresTest, Validation) {
    const int taille = Gazettes()["TITRE_GAZETTE"].Size();
    // Title 2 with other capitals, no accents, other blanks and punctuation.
    QString variante = Champ(2, "TITRE_GAZETTE").toString().toUpper().replace(QLatin1Char(' '), QStringLiteral(" - "));
    variante = variante.normalized(QString::NormalizationForm_D).remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    const struct { QString saisi, message; /* "" accepted */ } cas[] = {
        {QStringLiteral(" \u00a0 "), QStringLiteral("Le titre du gazette ou de la revue est absent")},
        {QString(taille + 1, QChar(0xe9)), QStringLiteral("Le titre est trop long\n") + QString(taille, QChar(0xe9))},
        {variante, QStringLiteral("Ce titre :\n") + variante + QStringLiteral("\nest déjà connu pour le titre n°Gz.002")},
        {QString(taille, QChar(0xe9)), {}},
        {Champ(3, "TITRE_GAZETTE").toString().toUpper(), {}},  // its own name
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.saisi.toStdString());
        auto& f = Ouvrir(3);
        Titre(f).setText(c.saisi);
        if (!c.message.isEmpty()) script.Message(c.message, ui::vbExclamation, {}, ui::vbOK).Message(Question_Fermer, ui::vbNo);
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Champ(3, "TITRE_GAZETTE").toString() == c.saisi, c.message.isEmpty());
        f.Unload();
    }
}

// From an empty table: the lists say so, and the first title gets every field written.
TEST_F(TitresTest, PremierTitreEcrit) {
    Session.Nom_Utilisateur = QString(300, QLatin1Char('N'));
    Tout_Supprimer();
    auto& f = Ouvrir(4);
    EXPECT_EQ(Texte(f, "lnbGazettes") + Titre(f).Text(), "aucun titre");
    Titre(f).setText(QStringLiteral("Le Journal\u00a0des Dames — n° « 06 bis »"));
    Controle<ui::TextBoxMulti>(f, "tNote").setText(QStringLiteral("Première ligne\r\nSeconde ligne"));
    auto& periodicite = Controle<ui::ComboBox>(f, "cbPeriodicite");
    periodicite.setListIndex(periodicite.ListCount() - 1);
    Controle<QCheckBox>(f, "ckFicheValidee").setChecked(true);
    Cliquer(f, "bEnregistrer");

    EXPECT_EQ(Champ(1, "TITRE_GAZETTE").toString(), Titre(f).Text());
    EXPECT_EQ(Champ(1, "NOTE").toString(), "Première ligne\r\nSeconde ligne");
    EXPECT_EQ(Champ(1, "NO_PERIODICITE").toInt(), periodicite.ItemData(periodicite.ListCount() - 1));
    EXPECT_EQ(Champ(1, "DATE_MAJ").toDate(), QDate::currentDate());
    EXPECT_EQ(Champ(1, "AUTEUR").toString(), QString(Gazettes()["AUTEUR"].Size(), QLatin1Char('N')));
    EXPECT_TRUE(Champ(1, "VALIDATION").toBool());
    EXPECT_EQ(Texte(f, "lNoTitre") + ' ' + Texte(f, "lnbGazettes"), "Gz.001 1 titres");
}

// A title cited by an issue stays; another goes once the user confirms.
TEST_F(TitresTest, Suppression) {
    dao::Recordset& n = *Tables.Table_Numeros;  // the first issue of title 1 in issue-key order
    n.setIndex(QStringLiteral("IDX_NUMERO_NO"));
    for (n.MoveFirst(); n["NO_GAZETTE"].Value().toInt() != 1; n.MoveNext()) {}
    auto& f = Ouvrir(1);
    script.Message("Ce titre est encore cité dans le numéro n°" + n["NUM_NUMERO"].Value().toString(), ui::vbExclamation, {},
                   ui::vbOK);
    Cliquer(f, "bSupprimer");
    EXPECT_TRUE(Existe(Gazettes(), "IDX_GAZETTE_NO", 1));

    Cliquer(f, "bAjouter");
    Titre(f).setText(QStringLiteral("Le Chat noir"));
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(Texte(f, "lnbNumeros"), "Aucun numéro pour ce gazette");
    const QString question = QStringLiteral("Voulez-vous supprimer ce titre de gazette ou de revue :\"Le Chat noir\" ?");
    script.Question(question, ui::vbNo).Question(question, ui::vbYes);
    Cliquer(f, "bSupprimer");
    EXPECT_TRUE(Existe(Gazettes(), "IDX_GAZETTE_NO", 7));
    Cliquer(f, "bSupprimer");
    EXPECT_FALSE(Existe(Gazettes(), "IDX_GAZETTE_NO", 7));
    EXPECT_EQ(Texte(f, "lnbGazettes"), "6 titres");
}

TEST_F(TitresTest, ListeDesPeriodicites) {
    auto& f = Ouvrir(3);
    auto& periodicite = Controle<ui::ComboBox>(f, "cbPeriodicite");
    const long avant = periodicite.ItemData(periodicite.ListIndex());
    script.Modal<fRubriques>([&](fRubriques& r) {
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Origine + Contexte_Rubrique.Rubrique_Libelle, "Gz.Périodicité du gazette");
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, avant);
        r.Unload();
    });
    Cliquer(f, "bPeriodicite");
    // The combo, refilled and reselected, marks the title modified.
    EXPECT_EQ(periodicite.ItemData(periodicite.ListIndex()), avant);
    EXPECT_EQ(editeurs::Couleur_Texte(periodicite), editeurs::Rouge);
    EXPECT_TRUE(Controle<QPushButton>(f, "bEnregistrer").isEnabled());
}

// ---- From the main window ------------------------------------------------------------

class TitresPrincipale : public PrincipaleEssai {
protected:
    void SetUp() override {
        PrincipaleEssai::SetUp();
        m_site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
    }
    rz::test::SiteLocal m_site;  // the start-up's version check finds nothing to offer
};

TEST_F(TitresPrincipale, UnAdministrateurRenommeEtLaListeLeMontre) {
    basemaker::Options o = Echantillon();
    o.administrateur = o.utilisateur;
    BasesTemp bases(o);
    auto& f = Demarrer_Sur(bases);
    ASSERT_TRUE(Session.Mode_Administrateur);
    f.ui.lbGazettes->setListIndex(1);
    script.Modal<fTitresGazettes>([this](fTitresGazettes& t) {
        Cliquer(t, "bApres");
        auto& validee = Controle<QCheckBox>(t, "ckFicheValidee");
        const bool etait = validee.isChecked();
        validee.setChecked(false);
        Titre(t).setText(QStringLiteral("Le Mercure galant"));
        script.Message(Question_Fermer, ui::vbYes);
        if (etait)
            script.Message(QStringLiteral("La fiche était validée.\nVoulez-vous vraiment faire cette mise à jour ?"),
                           ui::vbYes);
        t.Unload();
    });
    emit f.ui.lbGazettes->DblClick();
    EXPECT_EQ(Courants.No_Gazette_Courant, 3);
    EXPECT_EQ(f.ui.lbGazettes->List(2), "Le Mercure galant");
    EXPECT_EQ(f.ui.lbGazettes->ListIndex(), 2);
}

TEST_F(TitresPrincipale, UnUtilisateurParcourtEtSignaleUneErreur) {
    BasesTemp bases(Echantillon());
    auto& f = Demarrer_Sur(bases);
    ASSERT_FALSE(Session.Mode_Administrateur);
    script.Modal<fTitresGazettes>([](fTitresGazettes& t) {
        EXPECT_TRUE(Controle<QPushButton>(t, "bEnregistrer").isHidden() && Controle<QPushButton>(t, "bAjouter").isHidden());
        // Typing turns red, but nothing is tracked: moving saves nothing and closing asks nothing.
        Titre(t).setText(QStringLiteral("Brouillon"));
        EXPECT_EQ(editeurs::Couleur_Texte(Titre(t)), editeurs::Rouge);
        Cliquer(t, "bDernier");
        emit Titre(t).LostFocus();
        Cliquer(t, "bErreur");
        t.Unload();
    });
    script.Question(QStringLiteral("Est-ce bien le champ : \"TITRE_GAZETTE\"\nque vous voulez signaler en erreur,\n"
                                   "sinon, cliquez sur le champ concerné ?"),
                    ui::vbYes);
    script.Modal(QStringLiteral("fErreurGazette"), [](QDialog& d) {
        Controle<ui::TextBox>(d, "tApres").setText(QStringLiteral("La Gazette de France"));
        Cliquer(d, "bOk");
    });
    script.MessageContenant(QStringLiteral("a bien été prise en compte"));
    Menu(f, QStringLiteral("mAffichageGazettes"))->trigger();

    dao::Recordset& erreurs = *Tables.Table_Erreurs_Gazette;
    erreurs.setIndex(QStringLiteral("NO_ERR_GAZETTE"));
    erreurs.MoveLast();
    EXPECT_EQ(QStringList({erreurs["NO_GAZETTE"].Value().toString(), erreurs["NOM_CHAMP"].Value().toString(),
                           erreurs["CHAMP_AVANT"].Value().toString(), erreurs["CHAMP_APRES"].Value().toString()}),
              QStringList({"6", "TITRE_GAZETTE", f.ui.lbGazettes->List(5), "La Gazette de France"}));
    EXPECT_EQ(Courants.No_Gazette_Courant, 6);
    EXPECT_EQ(f.ui.lbGazettes->ItemData(f.ui.lbGazettes->ListIndex()), 6);
}

}  // namespace
