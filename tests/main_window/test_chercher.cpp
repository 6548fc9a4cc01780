// Title search window: by title text, by issue code, by article title, and the
// choice handed back to the main window.
#include <QRadioButton>

#include "main_window/fChercherGazette.h"
#include "session/textes.h"
#include "support/session_essai.h"

#include <QPushButton>
#include "ui/listbox.h"
#include "ui/textbox.h"

using namespace mGazettes;

namespace {

class ChercherTest : public SessionEssai {
protected:
    fChercherGazette& Ouvrir() {
        auto& f = ui::Forms::Instance<fChercherGazette>();
        f.Load();
        return f;
    }
    static void Chercher(fChercherGazette& f, int critere, const QString& texte) {
        f.obCritere(critere)->setChecked(true);
        f.tZone(critere)->setText(texte);
        Controle<QPushButton>(f, "bChercher").click();
    }
    // Titles of the catalogue in key order, with their numbers.
    std::vector<std::pair<QString, int>> Titres() {
        std::vector<std::pair<QString, int>> r;
        Table_Gazettes->setIndex(QStringLiteral("IDX_GAZETTE_NO"));
        for (Table_Gazettes->MoveFirst(); !Table_Gazettes->Eof(); Table_Gazettes->MoveNext())
            r.emplace_back((*Table_Gazettes)["TITRE_GAZETTE"].Value().toString(),
                           (*Table_Gazettes)["NO_GAZETTE"].Value().toInt());
        return r;
    }
    int Ajouter_Titre(const QString& titre) {
        const int no = Titres().back().second + 1;
        Table_Gazettes->AddNew();
        (*Table_Gazettes)["NO_GAZETTE"] = no;
        (*Table_Gazettes)["TITRE_GAZETTE"] = titre;
        Table_Gazettes->Update();
        return no;
    }
};

TEST_F(ChercherTest, Ouverture) {
    auto& f = Ouvrir();
    EXPECT_EQ(f.Caption(), QStringLiteral("Recherche d'un titre de gazette ou de revue"));
    EXPECT_TRUE(f.obCritere(0)->isChecked());
    EXPECT_TRUE(f.tZone(0)->isEnabled());
    EXPECT_FALSE(f.tZone(1)->isEnabled());
    EXPECT_FALSE(f.tZone(2)->isEnabled());
    EXPECT_FALSE(Controle<QPushButton>(f, "bChoisir").isEnabled());
    EXPECT_FALSE(Controle<QPushButton>(f, "bAnnuler").isEnabled());
    EXPECT_TRUE(Controle<QPushButton>(f, "bChercher").isDefault());
}

TEST_F(ChercherTest, TexteVideDansLeTitreListeTousLesTitres) {
    auto& f = Ouvrir();
    Chercher(f, 0, QString());
    const auto titres = Titres();
    ASSERT_EQ(Controle<ui::ListBox>(f, "lbListe").ListCount(), int(titres.size()));
    for (int i = 0; i < int(titres.size()); ++i) {
        EXPECT_EQ(Controle<ui::ListBox>(f, "lbListe").List(i), titres[i].first);
        EXPECT_EQ(Controle<ui::ListBox>(f, "lbListe").ItemData(i), titres[i].second);
    }
    EXPECT_TRUE(Controle<QPushButton>(f, "bChoisir").isEnabled());
    EXPECT_TRUE(Controle<QPushButton>(f, "bAnnuler").isEnabled());
}

struct CasCasse {
    const char* tape;
    bool trouve;
};
class CasseTest : public ChercherTest, public ::testing::WithParamInterface<CasCasse> {};

// Case folds, accents and punctuation must match as typed.
TEST_P(CasseTest, LaCasseSeuleEstIgnoree) {
    const int no = Ajouter_Titre(QStringLiteral("Zèbre : l'Écho des Étés"));
    auto& f = Ouvrir();
    Chercher(f, 0, QString::fromUtf8(GetParam().tape));
    if (GetParam().trouve) {
        ASSERT_EQ(Controle<ui::ListBox>(f, "lbListe").ListCount(), 1);
        EXPECT_EQ(Controle<ui::ListBox>(f, "lbListe").List(0), QStringLiteral("Zèbre : l'Écho des Étés"));
        EXPECT_EQ(Controle<ui::ListBox>(f, "lbListe").ItemData(0), no);
    } else {
        ASSERT_EQ(Controle<ui::ListBox>(f, "lbListe").ListCount(), 1);
        EXPECT_EQ(Controle<ui::ListBox>(f, "lbListe").ItemData(0), 0);
        EXPECT_EQ(Controle<ui::ListBox>(f, "lbListe").List(0), QStringLiteral("Aucun titre de gazette ou de revue avec ce texte : \"") +
                                             QString::fromUtf8(GetParam().tape).toLower() + '"');
    }
}

INSTANTIATE_TEST_SUITE_P(Textes, CasseTest,
                         ::testing::Values(CasCasse{"zèbre : l'écho", true}, CasCasse{"ZÈBRE : L'ÉCHO DES ÉTÉS", true},
                                           CasCasse{"ZèBrE", true}, CasCasse{"zebre", false},
                                           CasCasse{"zèbre l'écho", false}, CasCasse{"ÉTÉS ZZZ", false}));

TEST_F(ChercherTest, AucunResultatPuisClicSurLaLigneRendZero) {
    No_Gazette_Courant = 4;
    script.Modal(QStringLiteral("fChercherGazette"), [&](QDialog&) {
        auto& f = ui::Forms::Instance<fChercherGazette>();
        Chercher(f, 0, QStringLiteral("Introuvable XYZ"));
        EXPECT_EQ(Lignes(Controle<ui::ListBox>(f, "lbListe")),
                  QStringList{QStringLiteral("Aucun titre de gazette ou de revue avec ce texte : \"introuvable xyz\"")});
        EXPECT_FALSE(Controle<QPushButton>(f, "bChoisir").isEnabled());  // left as they were
        Controle<ui::ListBox>(f, "lbListe").setListIndex(0);              // a click chooses and closes
        EXPECT_FALSE(f.Charge());
    });
    ui::Forms::Instance<fChercherGazette>().ShowModal();
    EXPECT_EQ(No_Gazette_Courant, 0);
}

TEST_F(ChercherTest, UnClicSurUnTitreLeChoisit) {
    const auto titres = Titres();
    script.Modal(QStringLiteral("fChercherGazette"), [&](QDialog&) {
        auto& f = ui::Forms::Instance<fChercherGazette>();
        Chercher(f, 0, QString());
        Controle<ui::ListBox>(f, "lbListe").setListIndex(2);
    });
    ui::Forms::Instance<fChercherGazette>().ShowModal();
    EXPECT_EQ(No_Gazette_Courant, titres[2].second);
    EXPECT_FALSE(ui::Forms::Instance<fChercherGazette>().Charge());
}

TEST_F(ChercherTest, ParCodeDeNumero) {
    Table_Numeros->setIndex(QStringLiteral("IDX_NUMERO_NO"));
    Table_Numeros->Seek(QStringLiteral("="), {5});
    ASSERT_FALSE(Table_Numeros->NoMatch());
    const int gazette = (*Table_Numeros)["NO_GAZETTE"].Value().toInt();
    Table_Gazettes->setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    Table_Gazettes->Seek(QStringLiteral("="), {gazette});
    const QString titre = (*Table_Gazettes)["TITRE_GAZETTE"].Value().toString();

    No_Gazette_Courant = 0;
    auto& f = Ouvrir();
    Chercher(f, 1, QStringLiteral("Num.005"));
    EXPECT_EQ(No_Numero_Courant, 5);
    ASSERT_EQ(Lignes(Controle<ui::ListBox>(f, "lbListe")), QStringList{titre});
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbListe").ItemData(0), gazette);
    EXPECT_TRUE(Controle<QPushButton>(f, "bChoisir").isEnabled());
    // The only entry: Choisir takes it, selected or not.
    Controle<QPushButton>(f, "bChoisir").click();
    EXPECT_EQ(No_Gazette_Courant, gazette);
    EXPECT_FALSE(f.Charge());
}

TEST_F(ChercherTest, NumeroTrouvePuisFermer) {
    No_Gazette_Courant = 2;
    No_Numero_Courant = 0;
    auto& f = Ouvrir();
    Chercher(f, 1, QStringLiteral("n° 7 bis"));
    EXPECT_EQ(No_Numero_Courant, 7);
    Controle<QPushButton>(f, "bFermer").click();
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(No_Gazette_Courant, 2);
    EXPECT_EQ(No_Numero_Courant, 7);
}

TEST_F(ChercherTest, NumeroInconnuOuTropGrand) {
    No_Numero_Courant = 3;
    auto& f = Ouvrir();
    for (const char* tape : {"Num.30000", "999999", "sans chiffre"}) {
        SCOPED_TRACE(tape);
        script.MessageBoutons(QStringLiteral("Ce numéro de parution est inconnu"), ui::vbExclamation);
        Chercher(f, 1, QString::fromUtf8(tape));
        EXPECT_EQ(Controle<ui::ListBox>(f, "lbListe").ListCount(), 0);
        EXPECT_EQ(No_Numero_Courant, 3);
        EXPECT_FALSE(Controle<QPushButton>(f, "bChoisir").isEnabled());
    }
}

TEST_F(ChercherTest, ParTitreDArticle) {
    // Every article whose title holds the text, with its title and issue.
    QStringList attendues;
    QList<int> gazettes;
    Table_Articles->setIndex(QStringLiteral("IDX_NO_ARTICLE"));
    Table_Numeros->setIndex(QStringLiteral("IDX_NUMERO_NO"));
    Table_Gazettes->setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    QString piece;
    for (Table_Articles->MoveFirst(); !Table_Articles->Eof(); Table_Articles->MoveNext()) {
        const QString titre = (*Table_Articles)["TITRE_ARTICLE"].Value().toString();
        if (piece.isEmpty()) piece = titre.split(' ').value(0).toUpper();  // first word of the first article
        if (!titre.toLower().contains(piece.toLower())) continue;
        Table_Numeros->Seek(QStringLiteral("="), {(*Table_Articles)["NO_NUMERO"].Value()});
        Table_Gazettes->Seek(QStringLiteral("="), {(*Table_Numeros)["NO_GAZETTE"].Value()});
        attendues << (*Table_Gazettes)["TITRE_GAZETTE"].Value().toString() + QStringLiteral(" - n°") +
                         Sans_Null((*Table_Numeros)["NUM_NUMERO"].Value()) + " (" + titre + ")";
        gazettes << (*Table_Gazettes)["NO_GAZETTE"].Value().toInt();
    }
    ASSERT_FALSE(attendues.isEmpty());
    auto& f = Ouvrir();
    Chercher(f, 2, piece);
    EXPECT_EQ(Lignes(Controle<ui::ListBox>(f, "lbListe")), attendues);
    for (int i = 0; i < gazettes.size(); ++i) EXPECT_EQ(Controle<ui::ListBox>(f, "lbListe").ItemData(i), gazettes[i]);
    EXPECT_TRUE(Controle<QPushButton>(f, "bAnnuler").isEnabled());

    // An empty text lists every article.
    Chercher(f, 2, QString());
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbListe").ListCount(), Table_Articles->RecordCount());
}

TEST_F(ChercherTest, ChoisirSelonLaListe) {
    auto& f = Ouvrir();
    Chercher(f, 0, QString());
    ASSERT_GT(Controle<ui::ListBox>(f, "lbListe").ListCount(), 1);
    // Several entries, none selected.
    script.MessageBoutons(QStringLiteral("Aucun titre n'existe avec ce texte"), ui::vbExclamation);
    Controle<QPushButton>(f, "bChoisir").click();
    EXPECT_TRUE(f.Charge());
    // A change of criterion empties the list but leaves Choisir enabled.
    f.obCritere(2)->setChecked(true);
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbListe").ListCount(), 0);
    EXPECT_TRUE(Controle<QPushButton>(f, "bChoisir").isEnabled());
    EXPECT_TRUE(f.tZone(2)->isEnabled());
    EXPECT_FALSE(f.tZone(0)->isEnabled());
    script.MessageBoutons(QStringLiteral("Aucune recherche n'a été faite"), ui::vbExclamation);
    Controle<QPushButton>(f, "bChoisir").click();
    EXPECT_TRUE(f.Charge());
    // Annuler empties the list and disables both buttons.
    Chercher(f, 2, QString());
    Controle<QPushButton>(f, "bAnnuler").click();
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbListe").ListCount(), 0);
    EXPECT_FALSE(Controle<QPushButton>(f, "bChoisir").isEnabled());
    EXPECT_FALSE(Controle<QPushButton>(f, "bAnnuler").isEnabled());
}

}  // namespace
