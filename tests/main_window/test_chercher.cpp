// Title search window: by title text, by issue code, by article title, and the
// choice handed back to the main window.
#include <QPushButton>
#include <QRadioButton>

#include "main_window/fChercherGazette.h"
#include "session/textes.h"
#include "support/session_essai.h"
#include "ui/listbox.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

class ChercherTest : public SessionEssai {
protected:
    static fChercherGazette& Ouvrir() {
        auto& f = ui::Forms::Instance<fChercherGazette>();
        f.Load();
        return f;
    }
    static ui::ListBox& Liste(fChercherGazette& f) { return Controle<ui::ListBox>(f, "lbListe"); }
    static QPushButton& Bouton(fChercherGazette& f, const char* nom) { return Controle<QPushButton>(f, nom); }
    static void Chercher(fChercherGazette& f, int critere, const QString& texte) {
        f.obCritere(critere)->setChecked(true);
        f.tZone(critere)->setText(texte);
        Bouton(f, "bChercher").click();
    }
    // Field of the row numbered `cle`.
    static QVariant Lire(dao::Recordset& t, const char* index, const QVariant& cle, const char* champ) {
        return Valeur(t, QString::fromLatin1(index), cle.toInt(), QString::fromLatin1(champ));
    }
};

TEST_F(ChercherTest, TexteVideListeTousLesTitresPuisChoisirSelonLaListe) {
    auto& f = Ouvrir();
    EXPECT_FALSE(f.tZone(1)->isEnabled() || Bouton(f, "bChoisir").isEnabled()) << "opens on the title criterion";
    Chercher(f, 0, QString());
    QStringList titres;
    int dernier = 0;
    auto& gazettes = *Tables.Table_Gazettes;
    for (gazettes.setIndex(QStringLiteral("IDX_GAZETTE_NO")), gazettes.MoveFirst(); !gazettes.Eof(); gazettes.MoveNext()) {
        titres << gazettes["TITRE_GAZETTE"].Value().toString();
        dernier = gazettes["NO_GAZETTE"].Value().toInt();
    }
    EXPECT_EQ(Lignes(Liste(f)), titres);
    EXPECT_EQ(Liste(f).ItemData(int(titres.size()) - 1), dernier);
    EXPECT_TRUE(Bouton(f, "bChoisir").isEnabled() && Bouton(f, "bAnnuler").isEnabled());

    // Several entries, none selected; then a change of criterion empties the list but leaves Choisir enabled.
    script.MessageBoutons(QStringLiteral("Aucun titre n'existe avec ce texte"), ui::vbExclamation)
        .MessageBoutons(QStringLiteral("Aucune recherche n'a été faite"), ui::vbExclamation);
    Bouton(f, "bChoisir").click();
    f.obCritere(2)->setChecked(true);
    EXPECT_EQ(Liste(f).ListCount(), 0);
    EXPECT_TRUE(f.tZone(2)->isEnabled() && !f.tZone(0)->isEnabled());
    Bouton(f, "bChoisir").click();
    EXPECT_TRUE(f.Charge());
    // Annuler empties the list and disables both buttons.
    Chercher(f, 2, QString());
    Bouton(f, "bAnnuler").click();
    EXPECT_EQ(Liste(f).ListCount(), 0);
    EXPECT_FALSE(Bouton(f, "bChoisir").isEnabled() || Bouton(f, "bAnnuler").isEnabled());
}

// Case folds; accents and punctuation must match as typed. A click on the line saying nothing
// was found closes the window with no title.
TEST_F(ChercherTest, LaCasseSeuleEstIgnoree) {
    const QString titre = QStringLiteral("Zèbre : l'Écho des Étés");
    Tables.Table_Gazettes->AddNew();
    (*Tables.Table_Gazettes)["NO_GAZETTE"] = 90;
    (*Tables.Table_Gazettes)["TITRE_GAZETTE"] = titre;
    Tables.Table_Gazettes->Update();
    auto& f = Ouvrir();
    const std::pair<const char*, bool> cas[] = {
        {"ZÈBRE : L'ÉCHO DES ÉTÉS", true}, {"ZèBrE", true}, {"zebre", false}, {"zèbre l'écho", false}};
    for (const auto& [tape, trouve] : cas) {
        Chercher(f, 0, QString::fromUtf8(tape));
        EXPECT_EQ(Lignes(Liste(f)), QStringList{trouve ? titre
                                                       : "Aucun titre de gazette ou de revue avec ce texte : \"" +
                                                             QString::fromUtf8(tape).toLower() + '"'}) << tape;
        EXPECT_EQ(Liste(f).ItemData(0), trouve ? 90 : 0) << tape;
    }
    f.Unload();
    Courants.No_Gazette_Courant = 2;
    Ouvrir();
    Chercher(f, 0, QStringLiteral("zebre"));
    EXPECT_FALSE(Bouton(f, "bChoisir").isEnabled());
    Liste(f).setListIndex(0);
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Courants.No_Gazette_Courant, 0);
}

TEST_F(ChercherTest, ParCodeDeNumero) {
    const QVariant gazette = Lire(*Tables.Table_Numeros, "IDX_NUMERO_NO", 5, "NO_GAZETTE");
    auto& f = Ouvrir();
    Chercher(f, 1, QStringLiteral("Num.005"));
    EXPECT_EQ(Courants.No_Numero_Courant, 5);
    EXPECT_EQ(Lignes(Liste(f)), QStringList{Lire(*Tables.Table_Gazettes, "IDX_GAZETTE_NO", gazette, "TITRE_GAZETTE").toString()});
    // The only entry: Choisir takes it, selected or not.
    Bouton(f, "bChoisir").click();
    EXPECT_EQ(Courants.No_Gazette_Courant, gazette.toInt());
    EXPECT_FALSE(f.Charge());

    // Closing keeps the issue found but not its title.
    Courants.No_Gazette_Courant = 2;
    Ouvrir();
    Chercher(f, 1, QStringLiteral("n° 7 bis"));
    Bouton(f, "bFermer").click();
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(QList<int>({Courants.No_Gazette_Courant, Courants.No_Numero_Courant}), QList<int>({2, 7}));

    // An unknown code, or one too large, keeps the issue found before.
    Ouvrir();
    for (const char* tape : {"Num.30000", "999999", "sans chiffre"}) {
        script.MessageBoutons(QStringLiteral("Ce numéro de parution est inconnu"), ui::vbExclamation);
        Chercher(f, 1, QString::fromUtf8(tape));
        EXPECT_EQ(Liste(f).ListCount(), 0) << tape;
        EXPECT_EQ(Courants.No_Numero_Courant, 7) << tape;
    }
}

// Every article whose title holds the text, whatever its case, with its title and issue; an empty text lists every article.
TEST_F(ChercherTest, ParTitreDArticle) {
    auto& articles = *Tables.Table_Articles;
    const long avant = articles.RecordCount();
    for (const auto& [no, titre] : {std::pair{900, "Le xylophage d'été"}, std::pair{901, "XYLOPHAGE, suite"}}) {
        articles.AddNew();
        articles["NO_ARTICLE"] = no;
        articles["NO_NUMERO"] = 5;
        articles["TITRE_ARTICLE"] = QString::fromUtf8(titre);
        articles.Update();
    }
    const QVariant gazette = Lire(*Tables.Table_Numeros, "IDX_NUMERO_NO", 5, "NO_GAZETTE");
    const QString debut = Lire(*Tables.Table_Gazettes, "IDX_GAZETTE_NO", gazette, "TITRE_GAZETTE").toString() + " - n°" +
                          Sans_Null((*Tables.Table_Numeros)["NUM_NUMERO"].Value()) + " (";
    auto& f = Ouvrir();
    Chercher(f, 2, QStringLiteral("Xylophage"));
    EXPECT_EQ(Lignes(Liste(f)), QStringList({debut + "Le xylophage d'été)", debut + "XYLOPHAGE, suite)"}));
    EXPECT_EQ(Liste(f).ItemData(1), gazette.toInt());
    Chercher(f, 2, QString());
    EXPECT_EQ(Liste(f).ListCount(), avant + 2);
}

}  // namespace
