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
    static fChercherGazette& Fenetre() { return ui::Forms::Instance<fChercherGazette>(); }
    static fChercherGazette& Ouvrir() {
        Fenetre().Load();
        return Fenetre();
    }
    static ui::ListBox& Liste(fChercherGazette& f) { return Controle<ui::ListBox>(f, "lbListe"); }
    static QPushButton& Bouton(fChercherGazette& f, const char* nom) { return Controle<QPushButton>(f, nom); }
    static void Chercher(fChercherGazette& f, int critere, const QString& texte) {
        f.obCritere(critere)->setChecked(true);
        f.tZone(critere)->setText(texte);
        Bouton(f, "bChercher").click();
    }
    // Titles of the catalogue in key order, with their numbers.
    std::vector<std::pair<QString, int>> Titres() {
        std::vector<std::pair<QString, int>> r;
        Tables.Table_Gazettes->setIndex(QStringLiteral("IDX_GAZETTE_NO"));
        for (Tables.Table_Gazettes->MoveFirst(); !Tables.Table_Gazettes->Eof(); Tables.Table_Gazettes->MoveNext())
            r.emplace_back((*Tables.Table_Gazettes)["TITRE_GAZETTE"].Value().toString(),
                           (*Tables.Table_Gazettes)["NO_GAZETTE"].Value().toInt());
        return r;
    }
};

TEST_F(ChercherTest, TexteVideDansLeTitreListeTousLesTitresPuisChoisirSelonLaListe) {
    auto& f = Ouvrir();
    // Opens on the title criterion, nothing to choose yet.
    EXPECT_TRUE(f.obCritere(0)->isChecked());
    EXPECT_FALSE(f.tZone(1)->isEnabled());
    EXPECT_FALSE(Bouton(f, "bChoisir").isEnabled());
    EXPECT_TRUE(Bouton(f, "bChercher").isDefault());

    Chercher(f, 0, QString());
    const auto titres = Titres();
    ASSERT_EQ(Liste(f).ListCount(), int(titres.size()));
    for (int i = 0; i < int(titres.size()); ++i) {
        EXPECT_EQ(Liste(f).List(i), titres[i].first);
        EXPECT_EQ(Liste(f).ItemData(i), titres[i].second);
    }
    EXPECT_TRUE(Bouton(f, "bChoisir").isEnabled());
    EXPECT_TRUE(Bouton(f, "bAnnuler").isEnabled());

    // Several entries, none selected.
    script.MessageBoutons(QStringLiteral("Aucun titre n'existe avec ce texte"), ui::vbExclamation);
    Bouton(f, "bChoisir").click();
    EXPECT_TRUE(f.Charge());
    // A change of criterion empties the list but leaves Choisir enabled.
    f.obCritere(2)->setChecked(true);
    EXPECT_EQ(Liste(f).ListCount(), 0);
    EXPECT_TRUE(Bouton(f, "bChoisir").isEnabled());
    EXPECT_TRUE(f.tZone(2)->isEnabled());
    EXPECT_FALSE(f.tZone(0)->isEnabled());
    script.MessageBoutons(QStringLiteral("Aucune recherche n'a été faite"), ui::vbExclamation);
    Bouton(f, "bChoisir").click();
    EXPECT_TRUE(f.Charge());
    // Annuler empties the list and disables both buttons.
    Chercher(f, 2, QString());
    Bouton(f, "bAnnuler").click();
    EXPECT_EQ(Liste(f).ListCount(), 0);
    EXPECT_FALSE(Bouton(f, "bChoisir").isEnabled());
    EXPECT_FALSE(Bouton(f, "bAnnuler").isEnabled());
}

// Case folds; accents and punctuation must match as typed.
TEST_F(ChercherTest, LaCasseSeuleEstIgnoree) {
    const QString titre = QStringLiteral("Zèbre : l'Écho des Étés");
    const int no = Titres().back().second + 1;
    Tables.Table_Gazettes->AddNew();
    (*Tables.Table_Gazettes)["NO_GAZETTE"] = no;
    (*Tables.Table_Gazettes)["TITRE_GAZETTE"] = titre;
    Tables.Table_Gazettes->Update();
    auto& f = Ouvrir();
    const std::pair<const char*, bool> cas[] = {{"zèbre : l'écho", true}, {"ZÈBRE : L'ÉCHO DES ÉTÉS", true},
                                                {"ZèBrE", true},          {"zebre", false},
                                                {"zèbre l'écho", false},  {"ÉTÉS ZZZ", false}};
    for (const auto& [tape, trouve] : cas) {
        Chercher(f, 0, QString::fromUtf8(tape));
        ASSERT_EQ(Liste(f).ListCount(), 1) << tape;
        EXPECT_EQ(Liste(f).ItemData(0), trouve ? no : 0) << tape;
        EXPECT_EQ(Liste(f).List(0), trouve ? titre
                                           : QStringLiteral("Aucun titre de gazette ou de revue avec ce texte : \"") +
                                                 QString::fromUtf8(tape).toLower() + '"');
    }
}

TEST_F(ChercherTest, UnClicSurLaListeChoisitEtFerme) {
    const auto titres = Titres();
    script.Modal(QStringLiteral("fChercherGazette"), [&](QDialog&) {
        auto& f = Fenetre();
        Chercher(f, 0, QString());
        Liste(f).setListIndex(2);
    });
    Fenetre().ShowModal();
    EXPECT_EQ(Courants.No_Gazette_Courant, titres[2].second);
    EXPECT_FALSE(Fenetre().Charge());

    // The line that says nothing was found hands back no title.
    script.Modal(QStringLiteral("fChercherGazette"), [&](QDialog&) {
        auto& f = Fenetre();
        Chercher(f, 0, QStringLiteral("Introuvable XYZ"));
        EXPECT_EQ(Lignes(Liste(f)),
                  QStringList{QStringLiteral("Aucun titre de gazette ou de revue avec ce texte : \"introuvable xyz\"")});
        EXPECT_FALSE(Bouton(f, "bChoisir").isEnabled());
        Liste(f).setListIndex(0);
        EXPECT_FALSE(f.Charge());
    });
    Fenetre().ShowModal();
    EXPECT_EQ(Courants.No_Gazette_Courant, 0);
}

TEST_F(ChercherTest, ParCodeDeNumero) {
    Tables.Table_Numeros->setIndex(QStringLiteral("IDX_NUMERO_NO"));
    Tables.Table_Numeros->Seek(QStringLiteral("="), {5});
    ASSERT_FALSE(Tables.Table_Numeros->NoMatch());
    const int gazette = (*Tables.Table_Numeros)["NO_GAZETTE"].Value().toInt();
    Tables.Table_Gazettes->setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    Tables.Table_Gazettes->Seek(QStringLiteral("="), {gazette});
    const QString titre = (*Tables.Table_Gazettes)["TITRE_GAZETTE"].Value().toString();

    Courants.No_Gazette_Courant = 0;
    auto& f = Ouvrir();
    Chercher(f, 1, QStringLiteral("Num.005"));
    EXPECT_EQ(Courants.No_Numero_Courant, 5);
    ASSERT_EQ(Lignes(Liste(f)), QStringList{titre});
    EXPECT_EQ(Liste(f).ItemData(0), gazette);
    // The only entry: Choisir takes it, selected or not.
    Bouton(f, "bChoisir").click();
    EXPECT_EQ(Courants.No_Gazette_Courant, gazette);
    EXPECT_FALSE(f.Charge());

    // Closing keeps the issue found but not its title.
    Courants.No_Gazette_Courant = 2;
    Ouvrir();
    Chercher(f, 1, QStringLiteral("n° 7 bis"));
    EXPECT_EQ(Courants.No_Numero_Courant, 7);
    Bouton(f, "bFermer").click();
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Courants.No_Gazette_Courant, 2);
    EXPECT_EQ(Courants.No_Numero_Courant, 7);

    // An unknown code, or one too large, keeps the issue found before.
    Ouvrir();
    for (const char* tape : {"Num.30000", "999999", "sans chiffre"}) {
        SCOPED_TRACE(tape);
        script.MessageBoutons(QStringLiteral("Ce numéro de parution est inconnu"), ui::vbExclamation);
        Chercher(f, 1, QString::fromUtf8(tape));
        EXPECT_EQ(Liste(f).ListCount(), 0);
        EXPECT_EQ(Courants.No_Numero_Courant, 7);
        EXPECT_FALSE(Bouton(f, "bChoisir").isEnabled());
    }
}

TEST_F(ChercherTest, ParTitreDArticle) {
    // Every article whose title holds the first word of the first article, with its title and issue.
    QStringList attendues;
    QList<int> gazettes;
    Tables.Table_Articles->setIndex(QStringLiteral("IDX_NO_ARTICLE"));
    Tables.Table_Numeros->setIndex(QStringLiteral("IDX_NUMERO_NO"));
    Tables.Table_Gazettes->setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    QString piece;
    for (Tables.Table_Articles->MoveFirst(); !Tables.Table_Articles->Eof(); Tables.Table_Articles->MoveNext()) {
        const QString titre = (*Tables.Table_Articles)["TITRE_ARTICLE"].Value().toString();
        if (piece.isEmpty()) piece = titre.split(' ').value(0).toUpper();
        if (!titre.toLower().contains(piece.toLower())) continue;
        Tables.Table_Numeros->Seek(QStringLiteral("="), {(*Tables.Table_Articles)["NO_NUMERO"].Value()});
        Tables.Table_Gazettes->Seek(QStringLiteral("="), {(*Tables.Table_Numeros)["NO_GAZETTE"].Value()});
        attendues << (*Tables.Table_Gazettes)["TITRE_GAZETTE"].Value().toString() + QStringLiteral(" - n°") +
                         Sans_Null((*Tables.Table_Numeros)["NUM_NUMERO"].Value()) + " (" + titre + ")";
        gazettes << (*Tables.Table_Gazettes)["NO_GAZETTE"].Value().toInt();
    }
    ASSERT_FALSE(attendues.isEmpty());
    auto& f = Ouvrir();
    Chercher(f, 2, piece);
    EXPECT_EQ(Lignes(Liste(f)), attendues);
    for (int i = 0; i < gazettes.size(); ++i) EXPECT_EQ(Liste(f).ItemData(i), gazettes[i]);

    // An empty text lists every article.
    Chercher(f, 2, QString());
    EXPECT_EQ(Liste(f).ListCount(), Tables.Table_Articles->RecordCount());
}

}  // namespace
