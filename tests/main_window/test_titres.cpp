// The title list and its header; the search window by title, issue code or article title, and the title handed back.
#include <QHelpEvent>
#include <QRadioButton>
#include <QTest>

#include "editors/fTitresGazettes.h"
#include "grilles_essai.h"
#include "main_window/fChercherGazette.h"
#include "catalogue/textes.h"
#include "support/session_essai.h"

using namespace mGazettes;

namespace {

class Titres : public GrillesEssai {
protected:
    // The tip the label shows when the mouse rests on it.
    static QString Infobulle(QLabel& l) {
        QHelpEvent aide(QEvent::ToolTip, QPoint(2, 2), l.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&l, &aide);
        return l.toolTip();
    }
    // The list's title at this index is the current one, and the header shows it.
    static void Courant(fGazettes& f, int index) {
        const int no = f.ui.lbGazettes->ItemData(index);
        EXPECT_EQ(QList<int>({f.ui.lbGazettes->ListIndex(), Courants.No_Gazette_Courant}), QList<int>({index, no}));
        EXPECT_EQ(f.ui.lNoGazette->text() + " " + f.ui.lGazetteTitre->text(),
                  Gazette_Libelle(qint16(no)) + " " + f.ui.lbGazettes->List(index));
    }
};

TEST_F(Titres, ListeParNumeroTitreCourantApresLEditeur) {
    QList<int> nos;
    auto& f = Demarrer_Avec(true, [&](Redaction& r) {
        for (const char* t : {"Zéphyr", "Abeille", "Mercure"}) nos << r.Titre(QString::fromUtf8(t));
    });
    EXPECT_EQ(Lignes(*f.ui.lbGazettes).mid(2), (QStringList{"Zéphyr", "Abeille", "Mercure"}));
    EXPECT_EQ(QList<long>({f.ui.lbGazettes->ItemData(0), f.ui.lbGazettes->ItemData(4)}), QList<long>({1, nos[2]}));
    Courant(f, 0);

    f.ui.lbGazettes->setListIndex(3);
    script.Modal<fTitresGazettes>(&fTitresGazettes::Unload);
    f.ui.bGazetteDetailler->click();
    Courant(f, 3);
    // Deleted in the editor, the title hands the current place to its neighbour.
    script.Modal<fTitresGazettes>([](fTitresGazettes& t) {
        Cliquer(t, "bSupprimer");
        t.Unload();
    })
        .Question("Voulez-vous supprimer ce titre de gazette ou de revue :\"Abeille\" ?", ui::vbYes);
    f.ui.bGazetteDetailler->click();
    EXPECT_EQ(f.ui.lnbGazettes->text(), QStringLiteral("4 gazettes ou revues"));
    Courant(f, 3);
    // A current title that is gone: the first one becomes current.
    script.Modal<fTitresGazettes>([&](fTitresGazettes& t) {
        t.Unload();
        ASSERT_TRUE(Existe(*Tables.Table_Gazettes, "IDX_GAZETTE_NO", nos[2]));
        Tables.Table_Gazettes->Delete();
    });
    f.ui.bGazetteDetailler->click();
    Courant(f, 0);
    // A title saved from "Ajouter" is listed and current.
    script.Modal<fTitresGazettes>([](fTitresGazettes& t) {
        Boite(t, "tTitre").setText(QStringLiteral("Le Mercure « galant »"));
        Cliquer(t, "bEnregistrer");
        t.Unload();
    });
    f.ui.bGazetteAjouter->click();
    EXPECT_EQ(Lignes(*f.ui.lbGazettes).mid(2), (QStringList{"Zéphyr", "Le Mercure « galant »"}));
    Courant(f, 3);
}

TEST_F(Titres, CatalogueVideRienNEstSelectionne) {
    auto& f = Demarrer_Sur(Echantillon(0));
    EXPECT_EQ(QList<int>({f.ui.lbGazettes->ListIndex(), Courants.No_Gazette_Courant}), QList<int>({-1, 0}));
    EXPECT_EQ(f.ui.lGazetteTitre->text() + f.ui.lNoGazette->text(), QString());
    EXPECT_TRUE(!f.ui.bGazetteDetailler->isEnabled() && f.ui.bGazetteAjouter->isEnabled());
}

// A long title whole in the header's tip. The search window: typing goes to the title, Enter searches, a choice closes.
TEST_F(Titres, TitreLongEnInfobulleEtRechercheSaisieDirecteEtEntree) {
    // As long as the column allows (100), with no-break spaces as real catalogues hold them.
    const QString long100 = (QStringLiteral("Bulletin de la Société des amis de l'auteur\u00a0: revue trimestrielle ") +
                             QStringLiteral("d'études et de documents\u00a0; ").repeated(2)).left(100);
    int moyen = 0, long_ = 0, temps = 0;
    auto& f = Demarrer_Avec(false, [&](Redaction& r) {
        moyen = r.Titre(QStringLiteral("Cahiers de l'Association internationale"));
        long_ = r.Titre(long100);
        temps = r.Titre(QStringLiteral("Le Temps"));
    });
    Montrer(f);
    // The value label reaches the header's buttons.
    EXPECT_NEAR(f.ui.lGazetteTitre->geometry().right(), f.ui.bGazetteDetailler->x() - 8, 2);
    Choisir_Titre(f, long_);
    EXPECT_EQ(Infobulle(*f.ui.lGazetteTitre), long100);
    Choisir_Titre(f, moyen);
    EXPECT_EQ(Infobulle(*f.ui.lGazetteTitre), QString()) << "a title of 40 characters shows whole";
    script.Modal(QStringLiteral("fChercherGazette"), [&](QDialog& d) {
        auto& c = dynamic_cast<fChercherGazette&>(d);
        EXPECT_EQ(c.focusWidget(), c.tZone(0));
        QTest::keyClicks(c.focusWidget(), QStringLiteral("temps"));
        QTest::keyClick(c.focusWidget(), Qt::Key_Return);
        Controle<ui::ListBox>(c, "lbListe").setListIndex(0);
        if (c.isVisible()) c.hide();
    });
    f.ui.mEditionRechercherTitre->trigger();
    EXPECT_EQ(Courants.No_Gazette_Courant, temps);
}

class ChercherTest : public SessionEssai {
protected:
    static ui::ListBox& Liste(fChercherGazette& f) { return Controle<ui::ListBox>(f, "lbListe"); }
    static void Chercher(fChercherGazette& f, int critere, const QString& texte) {
        f.obCritere(critere)->setChecked(true);
        f.tZone(critere)->setText(texte);
        Cliquer(f, "bChercher");
    }
};

// An empty text lists every title or article; an article is found by any part of its title, any case, with its issue.
TEST_F(ChercherTest, TexteVideListeToutChoisirSelonLaListeEtParTitreDArticle) {
    auto& articles = *Tables.Table_Articles;
    const long avant = articles.RecordCount();
    for (const auto& [no, titre] : {std::pair{900, "Le xylophage d'été"}, std::pair{901, "XYLOPHAGE, suite"}})
        Poser(articles, {{"NO_ARTICLE", no}, {"NO_NUMERO", 5}, {"TITRE_ARTICLE", QString::fromUtf8(titre)}});
    const QVariant gazette = Valeur(*Tables.Table_Numeros, "IDX_NUMERO_NO", 5, "NO_GAZETTE");
    const QString debut = Valeur(*Tables.Table_Gazettes, "IDX_GAZETTE_NO", gazette.toInt(), "TITRE_GAZETTE").toString() + " - n°" +
                          Sans_Null((*Tables.Table_Numeros)["NUM_NUMERO"].Value()) + " (";
    auto& f = Charger<fChercherGazette>();
    EXPECT_FALSE(f.tZone(1)->isEnabled() || Actif(f, "bChoisir")) << "opens on the title criterion";
    Chercher(f, 0, QString());
    // Every title, in number order (the sample's six).
    EXPECT_EQ(QList<long>({Liste(f).ListCount(), Liste(f).ItemData(0), Liste(f).ItemData(5)}), QList<long>({6, 1, 6}));

    // Several entries, none selected; then a change of criterion empties the list but leaves Choisir enabled.
    script.Alerte("Aucun titre n'existe avec ce texte")
        .Alerte("Aucune recherche n'a été faite");
    Cliquer(f, "bChoisir");
    f.obCritere(2)->setChecked(true);
    EXPECT_TRUE(Liste(f).ListCount() == 0 && f.tZone(2)->isEnabled() && !f.tZone(0)->isEnabled());
    Cliquer(f, "bChoisir");
    EXPECT_TRUE(f.Charge());
    Chercher(f, 2, QStringLiteral("Xylophage"));
    EXPECT_EQ(Lignes(Liste(f)), QStringList({debut + "Le xylophage d'été)", debut + "XYLOPHAGE, suite)"}));
    EXPECT_EQ(Liste(f).ItemData(1), gazette.toInt());
    // Annuler empties the list and disables both buttons.
    Chercher(f, 2, QString());
    EXPECT_EQ(Liste(f).ListCount(), avant + 2);
    Cliquer(f, "bAnnuler");
    EXPECT_FALSE(Liste(f).ListCount() || Actif(f, "bChoisir") || Actif(f, "bAnnuler"));
}

// Case folds; accents and punctuation match as typed. Clicking the "nothing found" line closes with no title.
TEST_F(ChercherTest, LaCasseSeuleEstIgnoree) {
    const QString titre = QStringLiteral("Zèbre : l'Écho des Étés");
    Poser(*Tables.Table_Gazettes, {{"NO_GAZETTE", 90}, {"TITRE_GAZETTE", titre}});
    auto& f = Charger<fChercherGazette>();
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
    Charger<fChercherGazette>();
    Chercher(f, 0, QStringLiteral("zebre"));
    EXPECT_FALSE(Actif(f, "bChoisir"));
    Liste(f).setListIndex(0);
    EXPECT_FALSE(f.Charge() || Courants.No_Gazette_Courant);
}

TEST_F(ChercherTest, ParCodeDeNumero) {
    const QVariant gazette = Valeur(*Tables.Table_Numeros, "IDX_NUMERO_NO", 5, "NO_GAZETTE");
    auto& f = Charger<fChercherGazette>();
    Chercher(f, 1, QStringLiteral("Num.005"));
    EXPECT_EQ(Courants.No_Numero_Courant, 5);
    EXPECT_EQ(Lignes(Liste(f)), QStringList{Valeur(*Tables.Table_Gazettes, "IDX_GAZETTE_NO", gazette.toInt(), "TITRE_GAZETTE").toString()});
    // The only entry: Choisir takes it, selected or not.
    Cliquer(f, "bChoisir");
    EXPECT_TRUE(Courants.No_Gazette_Courant == gazette.toInt() && !f.Charge());

    // Closing keeps the issue found but not its title.
    Courants.No_Gazette_Courant = 2;
    Charger<fChercherGazette>();
    Chercher(f, 1, QStringLiteral("n° 7 bis"));
    Cliquer(f, "bFermer");
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(QList<int>({Courants.No_Gazette_Courant, Courants.No_Numero_Courant}), QList<int>({2, 7}));

    // An unknown code, or one too large, keeps the issue found before.
    Charger<fChercherGazette>();
    for (const char* tape : {"Num.30000", "999999", "sans chiffre"}) {
        script.Alerte("Ce numéro de parution est inconnu");
        Chercher(f, 1, QString::fromUtf8(tape));
        EXPECT_EQ(Liste(f).ListCount(), 0) << tape;
        EXPECT_EQ(Courants.No_Numero_Courant, 7) << tape;
    }
}

}  // namespace
