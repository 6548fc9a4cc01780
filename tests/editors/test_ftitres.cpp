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
#include "main_window/fenetres.h"
#include "session/textes.h"
#include "support/principale_essai.h"
#include "support/site_local.h"
#include "ui/combobox.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

class TitresTest : public SessionEssai {
protected:
    void SetUp() override {
        SessionEssai::SetUp();
        fenetre_principale::Fenetres_Installer();
        Session.Mode_Administrateur = true;
        // Validated titles are the guard's business (its own tests).
        dao::Recordset& g = Gazettes();
        g.setIndex(QStringLiteral("IDX_GAZETTE_NO"));
        for (g.MoveFirst(); !g.Eof(); g.MoveNext()) {
            g.Edit();
            g["VALIDATION"] = false;
            g.Update();
        }
    }
    fTitresGazettes& Ouvrir(qint16 cle) {
        Courants.No_Gazette_Courant = cle;
        auto& f = ui::Forms::Instance<fTitresGazettes>();
        f.Load();
        return f;
    }
    static void Cliquer(const fTitresGazettes& f, const char* nom) { Controle<QPushButton>(f, nom).click(); }
    static ui::TextBox& Titre(const fTitresGazettes& f) { return Controle<ui::TextBox>(f, "tTitre"); }
    static QString Texte(const fTitresGazettes& f, const char* label) { return Controle<QLabel>(f, label).text(); }
    dao::Recordset& Gazettes() { return *Tables.Table_Gazettes; }
    QVariant Champ(int cle, const char* champ) { return Valeur(Gazettes(), QStringLiteral("IDX_GAZETTE_NO"), cle, champ); }
    // The key of the first issue of the title in issue-key order, and its number text.
    QPair<int, QString> Premier_Numero(int titre) {
        dao::Recordset& n = *Tables.Table_Numeros;
        n.setIndex(QStringLiteral("IDX_NUMERO_NO"));
        for (n.MoveFirst(); !n.Eof(); n.MoveNext())
            if (n["NO_GAZETTE"].Value().toInt() == titre) return {n["NO_NUMERO"].Value().toInt(), n["NUM_NUMERO"].Value().toString()};
        return {0, {}};
    }
    void Numeros_Supprimer(int titre) {
        for (auto n = Premier_Numero(titre); n.first != 0; n = Premier_Numero(titre)) {
            ASSERT_TRUE(Existe(*Tables.Table_Numeros, QStringLiteral("IDX_NUMERO_NO"), n.first));
            Tables.Table_Numeros->Delete();
        }
    }
};

TEST_F(TitresTest, OuvertureSurUnTitre) {
    auto& f = Ouvrir(3);
    EXPECT_EQ(f.Caption(), QStringLiteral("Définition des titres des gazettes et des revues "));
    auto& liste = Controle<ui::ListBox>(f, "lbGazettes");
    EXPECT_EQ(liste.ItemData(5), 6);  // key order
    EXPECT_EQ(Texte(f, "lnbGazettes"), "6 titres");
    EXPECT_EQ(Texte(f, "lNoTitre"), "Gz.003");
    EXPECT_EQ(Titre(f).Text(), Champ(3, "TITRE_GAZETTE").toString());
    auto& periodicite = Controle<ui::ComboBox>(f, "cbPeriodicite");
    EXPECT_EQ(periodicite.ItemData(periodicite.ListIndex()), Champ(3, "NO_PERIODICITE").toInt());

    // The issues of the title, as the issues table holds them.
    auto& numeros = Controle<ui::ListBox>(f, "lbNumero");
    dao::Recordset& n = *Tables.Table_Numeros;
    n.setIndex(QStringLiteral("IDX_NUMERO_GAZETTE"));
    n.Seek(QStringLiteral("="), {3});
    ASSERT_FALSE(n.NoMatch());
    ASSERT_GT(numeros.ListCount(), 1);
    EXPECT_EQ(numeros.List(0), QStringLiteral("N°") + n["NUM_NUMERO"].Value().toString() + QStringLiteral("\t du ") +
                                   Numero_Date_Texte());
    EXPECT_EQ(Texte(f, "lnbNumeros"), QString::number(numeros.ListCount()) + QStringLiteral(" numéros pour ce gazette"));

}

TEST_F(TitresTest, Validation) {
    const int taille = Gazettes()["TITRE_GAZETTE"].Size();
    const QString deux = Champ(2, "TITRE_GAZETTE").toString();
    // The same title with other capitals, no accents, other blanks and punctuation.
    QString variante = deux.toUpper().replace(QLatin1Char(' '), QStringLiteral(" - "));
    variante = variante.normalized(QString::NormalizationForm_D).remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    struct Cas {
        QString saisi;
        QString message;  // "" accepted
    } cas[] = {
        {QStringLiteral(" \u00a0 "), QStringLiteral("Le titre du gazette ou de la revue est absent")},
        {QString(taille + 1, QChar(0xe9)), QStringLiteral("Le titre est trop long\n") + QString(taille, QChar(0xe9))},
        {variante, QStringLiteral("Ce titre :\n") + variante + QStringLiteral("\nest déjà connu pour le titre n°Gz.002")},
        {QString(taille, QChar(0xe9)), {}},
        {Champ(3, "TITRE_GAZETTE").toString().toUpper(), {}},  // its own name
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.saisi.toStdString());
        auto& f = Ouvrir(3);
        Titre(f).setText(c.saisi);
        if (!c.message.isEmpty()) script.Message(c.message, ui::vbExclamation, {}, ui::vbOK);
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Champ(3, "TITRE_GAZETTE").toString() == c.saisi, c.message.isEmpty());
        if (!c.message.isEmpty()) script.Message(QStringLiteral("Voulez-vous enregistrer les modifications ?"), ui::vbNo);
        f.Unload();
    }
}

TEST_F(TitresTest, NouveauTitreEcrit) {
    Session.Nom_Utilisateur = QString(300, QLatin1Char('N'));
    Session.Base_Reference_Modifiee = false;
    const int taille_auteur = Gazettes()["AUTEUR"].Size();
    auto& f = Ouvrir(2);
    Cliquer(f, "bAjouter");
    Titre(f).setText(QStringLiteral("Le Journal\u00a0des Dames — n° « 06 bis »"));
    Controle<ui::TextBoxMulti>(f, "tNote").setText(QStringLiteral("Première ligne\r\nSeconde ligne"));
    auto& periodicite = Controle<ui::ComboBox>(f, "cbPeriodicite");
    periodicite.setListIndex(periodicite.ListCount() - 1);
    Controle<QCheckBox>(f, "ckFicheValidee").setChecked(true);
    Cliquer(f, "bEnregistrer");

    EXPECT_EQ(Gazettes().RecordCount(), 7);
    EXPECT_EQ(Champ(7, "TITRE_GAZETTE").toString(), Titre(f).Text());
    EXPECT_EQ(Champ(7, "NOTE").toString(), "Première ligne\r\nSeconde ligne");
    EXPECT_EQ(Champ(7, "NO_PERIODICITE").toInt(), periodicite.ItemData(periodicite.ListCount() - 1));
    EXPECT_EQ(Champ(7, "DATE_MAJ").toDate(), QDate::currentDate());
    EXPECT_EQ(Champ(7, "AUTEUR").toString(), QString(taille_auteur, QLatin1Char('N')));
    EXPECT_TRUE(Champ(7, "VALIDATION").toBool());
    EXPECT_TRUE(Session.Base_Reference_Modifiee);
    EXPECT_EQ(Texte(f, "lNoTitre"), "Gz.007");
    EXPECT_EQ(Texte(f, "lnbGazettes"), "7 titres");
    EXPECT_EQ(Texte(f, "lnbNumeros"), "Aucun numéro pour ce gazette");
    f.Unload();
    EXPECT_EQ(Courants.No_Gazette_Courant, 7);
}

TEST_F(TitresTest, Suppression) {
    auto& f = Ouvrir(1);
    script.Message(QStringLiteral("Ce titre est encore cité dans le numéro n°") + Premier_Numero(1).second, ui::vbExclamation,
                   {}, ui::vbOK);
    Cliquer(f, "bSupprimer");
    EXPECT_TRUE(Existe(Gazettes(), "IDX_GAZETTE_NO", 1));

    Numeros_Supprimer(2);
    Session.Base_Reference_Modifiee = false;
    Controle<ui::ListBox>(f, "lbGazettes").setListIndex(1);
    const QString question = QStringLiteral("Voulez-vous supprimer ce titre de gazette ou de revue :\"") +
                             Champ(2, "TITRE_GAZETTE").toString() + QStringLiteral("\" ?");
    script.Question(question, ui::vbNo).Question(question, ui::vbYes);
    Cliquer(f, "bSupprimer");
    EXPECT_TRUE(Existe(Gazettes(), "IDX_GAZETTE_NO", 2));
    Cliquer(f, "bSupprimer");
    EXPECT_FALSE(Existe(Gazettes(), "IDX_GAZETTE_NO", 2));
    EXPECT_EQ(Texte(f, "lnbGazettes"), "5 titres");
}

TEST_F(TitresTest, TableVide) {
    while (Gazettes().RecordCount() > 0) Gazettes().MoveFirst(), Gazettes().Delete();
    auto& f = Ouvrir(4);
    EXPECT_EQ(Texte(f, "lnbGazettes") + Titre(f).Text(), "aucun titre");
    Titre(f).setText(QStringLiteral("Seul titre"));
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(Champ(1, "TITRE_GAZETTE").toString(), "Seul titre");
    EXPECT_EQ(Texte(f, "lnbGazettes"), "1 titres");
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
        // The start-up's version check finds nothing to offer.
        m_site = std::make_unique<rz::test::SiteLocal>();
        m_site->Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
    }
    void TearDown() override {
        PrincipaleEssai::TearDown();
        m_site.reset();
    }
    std::unique_ptr<rz::test::SiteLocal> m_site;
};

TEST_F(TitresPrincipale, UnAdministrateurRenommeEtLaListeLeMontre) {
    basemaker::Options o = Echantillon();
    o.administrateur = o.utilisateur;
    BasesTemp bases(o);
    auto& f = Demarrer_Sur(bases);
    ASSERT_TRUE(Session.Mode_Administrateur);
    f.ui.lbGazettes->setListIndex(1);
    script.Modal<fTitresGazettes>([this](fTitresGazettes& t) {
        Controle<QPushButton>(t, "bApres").click();
        auto& validee = Controle<QCheckBox>(t, "ckFicheValidee");
        const bool etait = validee.isChecked();
        validee.setChecked(false);
        Controle<ui::TextBox>(t, "tTitre").setText(QStringLiteral("Le Mercure galant"));
        script.Message(QStringLiteral("Voulez-vous enregistrer les modifications ?"), ui::vbYes);
        if (etait)
            script.Message(QStringLiteral("La fiche était validée.\nVoulez-vous vraiment faire cette mise à jour ?"), ui::vbYes);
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
        Controle<ui::TextBox>(t, "tTitre").setText(QStringLiteral("Brouillon"));
        EXPECT_EQ(editeurs::Couleur_Texte(Controle<ui::TextBox>(t, "tTitre")), editeurs::Rouge);
        Controle<QPushButton>(t, "bDernier").click();
        emit Controle<ui::TextBox>(t, "tTitre").LostFocus();
        Controle<QPushButton>(t, "bErreur").click();
        t.Unload();
    });
    script.Question(QStringLiteral("Est-ce bien le champ : \"TITRE_GAZETTE\"\nque vous voulez signaler en erreur,\n"
                                   "sinon, cliquez sur le champ concerné ?"),
                    ui::vbYes);
    script.Modal(QStringLiteral("fErreurGazette"), [](QDialog& d) {
        Controle<ui::TextBox>(d, "tApres").setText(QStringLiteral("La Gazette de France"));
        Controle<QPushButton>(d, "bOk").click();
    });
    script.MessageContenant(QStringLiteral("a bien été prise en compte"));
    Menu(f, QStringLiteral("mAffichageGazettes"))->trigger();

    dao::Recordset& erreurs = *Tables.Table_Erreurs_Gazette;
    ASSERT_GT(erreurs.RecordCount(), 0);
    erreurs.setIndex(QStringLiteral("NO_ERR_GAZETTE"));
    erreurs.MoveLast();
    EXPECT_EQ(erreurs["NO_GAZETTE"].Value().toInt(), 6);
    EXPECT_EQ(erreurs["NOM_CHAMP"].Value().toString(), "TITRE_GAZETTE");
    EXPECT_EQ(erreurs["CHAMP_AVANT"].Value().toString(), f.ui.lbGazettes->List(5));
    EXPECT_EQ(erreurs["CHAMP_APRES"].Value().toString(), "La Gazette de France");
    EXPECT_EQ(Courants.No_Gazette_Courant, 6);
    EXPECT_EQ(f.ui.lbGazettes->ItemData(f.ui.lbGazettes->ListIndex()), 6);
}

}  // namespace
