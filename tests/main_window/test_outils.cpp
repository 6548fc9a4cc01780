// The "Outils" and "Affichage" menus; the options window: its save question, its checks, the folder picker.
#include <QRadioButton>

#include "editors/fRubriques.h"
#include "grilles_essai.h"
#include "main_window/fListe.h"
#include "main_window/fDossier.h"
#include "main_window/fOptions.h"
#include "session/reglages.h"
#include "ui/tabstrip.h"

using namespace mGazettes;

namespace {

// Fixture for the "Outils" menu tests: it adds a start-up on the sample built with its second
// argument set to true, and a helper that drives the table viewer.
class Outils : public GrillesEssai {
protected:
    // `titres` sets the sample's size; the tests below pass 40 when they need more than 1000
    // articles, and 2 when a short base is enough.
    fGazettes& Demarrer_Admin(int titres = 4) {
        return Demarrer_Sur(Echantillon(titres, true));
    }
    // Opens entry `index` of the table viewer and hands its grid to `verifier` before closing.
    void Voir(fGazettes& f, int index, const std::function<void(fListe&, ui::Grille&)>& verifier) {
        // The handler is queued before the menu item is triggered because the viewer opens inside
        // that call; clicking bFermer ends it so that trigger() can return.
        script.Modal<fListe>([&](fListe& l) {
            verifier(l, Controle<ui::Grille>(l, "gListe"));
            Cliquer(l, "bFermer");
        });
        // `index` picks one of the mOutilsVisuTable entries; the test below walks them in the
        // order 0 to 5, matching its own list of tables.
        Menu(f, "mOutilsVisuTable", index)->trigger();
    }
};

TEST_F(Outils, ViderLaBasePersonnelleApresConfirmation) {
    auto& f = Demarrer_Admin();
    const QString chemin = m_echantillon->cheminPersonnel();
    // Taken before the emptying, because the Supports table must come through it with the same
    // number of records.
    const long supports = Tables.Table_Supports->RecordCount();
    const QString question = "Voulez-vous vraiment vider la base personnelle de tous ses articles et de toutes ses erreurs ?";
    // First round: the question must carry vbDefaultButton2, and it is answered No, so nothing may
    // be removed.
    script.Message(question, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, QString(), ui::vbNo);
    Menu(f, "mOutilsBaseVide")->trigger();
    EXPECT_GT(Tables.Table_Articles_Perso->RecordCount(), 0);

    // Second round answers Yes; the information message that follows is then expected.
    script.Question(question, ui::vbYes).MessageBoutons("La base personnelle est vide.", ui::vbInformation);
    Menu(f, "mOutilsBaseVide")->trigger();
    EXPECT_TRUE(f.ui.msArticle_Perso->Vide()) << "the personal-copies grid is filled again";
    // The bases are released before the file is read back through Nombre and Champ.
    Bases_Liberer();
    // Stockages: entry 0 stays.
    const std::pair<const char*, long> lignes[] = {{"Articles", 0},        {"Erreurs_Gazette", 0}, {"Erreurs_Numero", 0},
                                                   {"Erreurs_Article", 0}, {"Stockages", 1},       {"Supports", supports}};
    for (const auto& [table, n] : lignes) EXPECT_EQ(Nombre(chemin, table), n) << table;
    // Joining the two fields and comparing the result to an empty string checks in one line that
    // both the name and the initials were cleared.
    EXPECT_EQ(Champ(chemin, "Utilisateur", "UTILISATEUR").toString() + Champ(chemin, "Utilisateur", "INITIALES").toString(), "");
    // Emptying also stamps the user row with today's date.
    EXPECT_EQ(Champ(chemin, "Utilisateur", "DATE_MAJ").toDate(), QDate::currentDate());
}

// "Visualisation des tables": six tables whole (1000 records at most), cells as text. Two questions, the copies go.
TEST_F(Outils, SixTablesEntieresPuisEffacerLesArticlesPersonnelsDeuxQuestions) {
    // With 40 titles the sample holds more than 1000 articles, which the ASSERT below requires.
    auto& f = Demarrer_Admin(40);
    auto &copies = *Tables.Table_Articles_Perso, &articles = *Tables.Table_Articles;
    ASSERT_GT(articles.RecordCount(), 1000);
    // Under IDX_NO_ARTICLE, MoveLast reaches the highest number, so the loop deletes from the top
    // until exactly 1000 remain. At that count the notice still appears, and every record is still
    // expected in the grid.
    for (articles.setIndex("IDX_NO_ARTICLE"); articles.RecordCount() > 1000; articles.Delete()) articles.MoveLast();
    // A copy of no reference article (number 0) is counted apart.
    const QString note = QStringLiteral("Exemplaire « 06 bis »\tdédicacé\r\nsecond tirage");
    // Copy 700 points at article 0. Its note holds a tab, a CR LF pair and guillemets, to check
    // that cells show the text exactly as stored.
    Poser(copies, {{"NO_ARTICLE_PERSO", 700}, {"NO_ARTICLE", 0}, {"NOTE", note}, {"ARCHIVE", true}, {"DATE_MAJ", QDate(2024, 3, 9)}});
    // `i` is the menu index. The list below must therefore stay in the menu's order: Générale,
    // Gazettes, Numéros, articles, copies, Utilisateur.
    int i = 0;
    for (dao::Recordset* table : {Tables.Table_Generale.get(), Tables.Table_Gazettes.get(), Tables.Table_Numeros.get(), &articles, &copies,
                                  Tables.Table_Utilisateur.get()}) {
        // Only the articles table, at its 1000 records, brings the "first 1000" notice.
        if (table == &articles) script.MessageBoutons("Seuls les 1000 premiers enregistrements peuvent être affichés.", ui::vbInformation);
        Voir(f, i++, [&](fListe&, ui::Grille& g) {
            // One column per field, row 0 holding the field names, and one row per record after
            // that header.
            ASSERT_EQ(g.Cols(), table->FieldCount());
            for (int c = 0; c < g.Cols(); ++c) EXPECT_EQ(g.TextMatrix(0, c), table->Fields(c).Name());
            EXPECT_EQ(g.Rows(), table->RecordCount() + 1) << table->Name().toStdString();
        });
    }
    Voir(f, 4, [&](fListe&, ui::Grille& g) {
        // The +1 turns the position that Colonne reports for "700" into a grid row, row 0 being
        // the header.
        const QStringList noms = Ligne(g, 0), ligne = Ligne(g, Colonne(g, noms.indexOf("NO_ARTICLE_PERSO")).indexOf("700") + 1);
        // A true boolean shows as "Vrai", and the date as day/month/year: 9 March 2024 gives
        // "09/03/2024".
        EXPECT_EQ(QStringList({ligne[noms.indexOf("NOTE")], ligne[noms.indexOf("ARCHIVE")], ligne[noms.indexOf("DATE_MAJ")]}),
                  (QStringList{note, "Vrai", "09/03/2024"}));
    });
    const long n = copies.RecordCount();
    long m = 0;
    // `m` counts only copies tied to a reference article (NO_ARTICLE > 0), so copy 700 adds to `n`
    // but not to `m`.
    for (copies.MoveFirst(); !copies.Eof(); copies.MoveNext()) m += copies["NO_ARTICLE"].Value().toInt() > 0;
    const QString titre = QStringLiteral("Effacement des articles personnels"), seconde = "Confirmez-vous vraiment cette suppression ?";
    const QString premiere =
        QString::asprintf("Voulez-vous effacer dans la base personnelle, les %ld articles présents\ndont %ld articles sont intégrés.", n, m);
    // These three answers serve two runs: No to the first question, then Yes to the first and No
    // to the second. The copies must therefore survive both runs.
    script.Message(premiere, ui::vbYesNo + ui::vbQuestion, titre, ui::vbNo).Question(premiere, ui::vbYes)
        .Message(seconde, ui::vbYesNo + ui::vbQuestion, titre, ui::vbNo);
    for (int essai = 0; essai < 2; ++essai) Menu(f, "mOutilsGestionEffaceArticlesPersonnels")->trigger();
    EXPECT_EQ(copies.RecordCount(), n);
    // Full run: Yes, Yes, the count of removed copies, then the notice that the list is now empty.
    // The last message belongs to the second trigger below, on an already empty table.
    script.Question(premiere, ui::vbYes).Question(seconde, ui::vbYes)
        .Message(QStringLiteral("%1 articles ont été supprimés de la base personnelle").arg(n), ui::vbInformation, titre, ui::vbOK)
        .Message("La liste des articles personnels est vide.", ui::vbExclamation, titre, ui::vbOK)
        .MessageBoutons("La table des articles personnels est vide", ui::vbInformation);
    Menu(f, "mOutilsGestionEffaceArticlesPersonnels")->trigger();
    EXPECT_EQ(copies.RecordCount(), 0);
    Menu(f, "mOutilsGestionEffaceArticlesPersonnels")->trigger();
    // Only the header row remains.
    Voir(f, 4, [](fListe&, ui::Grille& g) { EXPECT_EQ(g.Rows(), 1); });
    // The coherence check has no report of its own.
    script.MessageBoutons("Etat inconnu : Cohérence", ui::vbCritical).Modal("fEtats", &QDialog::close);
    Menu(f, "mOutilsGestionCoherence")->trigger();
}

// "Affichage - Rubriques" opens the lookup-list editor on each list, on the no-choice entry; an administrator's alone.
class MenusRubriques : public Outils, public ::testing::WithParamInterface<bool> {};

// Run once as administrator and once as collector; only the administrator may modify the lists.
TEST_P(MenusRubriques, ChaqueRubriqueOuvreSaListe) {
    const bool administrateur = GetParam();
    // origine: "Gz.", "Num.", "Art." or the user's initials.
    const struct { const char *menu, *champ, *legende, *info, *origine; } cas[] = {
        {"mAffichageGazettesPeriodicites", "PERIODICITE", "Définition des périodicités", "Liste des périodicité des gazettes", "Gz."},
        {"mAffichageArticlesGenres", "GENRE", "Définition des genres", "Liste des genres des articles", "Art."},
        {"mAffichageArticlesPersoSupports", "SUPPORT", "Définition des supports", "Liste des supports des articles", "JM"},
    };
    // Built in both runs, but used only by the collector's start.
    BasesTemp collectionneur(Echantillon(2));
    auto& f = administrateur ? Demarrer_Admin(2) : Demarrer_Sur(collectionneur);
    for (const auto& c : cas) {
        // Set to 5 before each menu, so that the expected 0 proves the menu reset it to the
        // no-choice entry.
        Contexte_Rubrique.Rubrique_Courante = 5;
        script.Modal<fRubriques>([&](fRubriques& r) {
            EXPECT_EQ(r.Caption(), QString::fromUtf8(c.legende));
            EXPECT_EQ(Texte(r, "lInfo"), QString::fromUtf8(c.info));
            // Unload ends the modal editor so that trigger() returns and the context can be read.
            r.Unload();
        });
        Menu(f, c.menu)->trigger();
        const auto& r = Contexte_Rubrique;
        // Field, origin, current entry and modifiable flag are joined into one string. Both sides
        // format the flag the same way, so for the genres the string reads "GENRE Art. 0" followed
        // by the administrator flag.
        EXPECT_EQ(QString("%1 %2 %3 %4").arg(r.Rubrique_Champ, r.Rubrique_Origine).arg(r.Rubrique_Courante).arg(r.Rubrique_Modifiable),
                  QStringLiteral("%1 %2 0 %3").arg(c.champ, c.origine).arg(administrateur)) << c.menu;
    }
}
// ::testing::Bool() gives both values, false and true.
INSTANTIATE_TEST_SUITE_P(AdministrateurOuCollectionneur, MenusRubriques, ::testing::Bool());

// Fixture for the options window: it seeds the working-folder setting, then starts on a two-title
// sample.
class Options : public PrincipaleEssai {
protected:
    void SetUp() override {
        PrincipaleEssai::SetUp();
        // "/avant" is written before start-up, so a test can tell whether closing the window wrote
        // the setting or left it alone.
        Reglage(Section_Session, Cle_Dossier_Travail, QStringLiteral("/avant"));
        m_f = &Demarrer_Sur(Echantillon(2));
    }
    // Queues the save question with the answer `r`. It must be queued before the action that
    // raises it.
    void Question(int r) { script.Message("Voulez-vous enregistrer les modifications ?", ui::vbYesNoCancel + ui::vbQuestion, {}, r); }
    // Opens the window from its menu on tab `onglet`; `pilote` drives it, then the close box is used.
    void Ouvrir(int onglet, const std::function<void(fOptions&)>& pilote) {
        script.Modal<fOptions>([&](fOptions& f) {
            Controle<ui::TabStrip>(f, "tsOngletOpt").setSelectedItem(onglet);
            pilote(f);
            // If `pilote` already closed the window, nothing more is done. Otherwise this close
            // may raise the save question, which `pilote` must have queued.
            if (f.isVisible()) f.close();
        });
        Menu(*m_f, "mOutilsOptions")->trigger();
    }
    fGazettes* m_f = nullptr;
};

// "Parcourir" opens the picker on its box's folder, and Annuler there keeps the box as it was.
TEST_F(Options, RemplissagesSansQuestionPuisDossierNonOuiEtParcourir) {
    // Opening on tab 3 and switching to tab 2 only loads fields; since no question is queued,
    // closing must not ask one.
    Ouvrir(3, [](fOptions& f) {
        Controle<ui::TabStrip>(f, "tsOngletOpt").setSelectedItem(2);
        EXPECT_EQ(Boite(f, "tNom").Text() + "|" + Boite(f, "tDossierTravail").Text(), "Jean Martin|/avant");
    });  // the fills are no changes: no question
    QTemporaryDir dossier;
    const QString avant = Session.Dossier_Travail;
    // Round one answers No and cancels the picker; round two answers Yes and confirms it.
    for (const auto& [reponse, bouton] : {std::pair{ui::vbNo, "bAnnuler"}, std::pair{ui::vbYes, "bOk"}}) {
        Ouvrir(2, [&](fOptions& f) {
            // The box is set before Parcourir, so the picker must open on this folder.
            Boite(f, "tDossierSauvegarde").setText(dossier.path());
            script.Modal<fDossier>([&](fDossier& d) {
                EXPECT_EQ(Session.Code_Demande + "|" + Boite(d, "tRep").Text(), "Sauvegarde|" + dossier.path());
                Boite(d, "tRep").setText("/");
                // The picker's field is changed to "/" first; only bOk carries that change back
                // into the box.
                Cliquer(d, bouton);
            });
            Cliquer(f, "bDossierSauvegarde");
            EXPECT_EQ(Boite(f, "tDossierSauvegarde").Text(), bouton == std::string("bOk") ? "/" : dossier.path());
            Boite(f, "tDossierTravail").setText(dossier.path());
            // The first close is answered Cancel and must leave the window open. Ouvrir's own
            // close then asks again and gets `reponse`.
            Question(ui::vbCancel);
            f.close();
            EXPECT_TRUE(f.isVisible()) << "Cancel keeps the window";
            Question(reponse);
        });
        // Yes writes the new folder to the settings and the session; No leaves "/avant" and the
        // earlier session value.
        EXPECT_EQ(Lire(Section_Session, Cle_Dossier_Travail), reponse == ui::vbYes ? dossier.path() : "/avant");
        EXPECT_EQ(Session.Dossier_Travail, reponse == ui::vbYes ? dossier.path() : avant);
    }
}

TEST_F(Options, DureeQuitteeEtDefauts) {
    // Each case gives the text typed, the alert expected, the text the box keeps and Duree_Accueil
    // afterwards. For example, "16" is refused with the maximum alert: the box falls back to "15"
    // and the duration stays 2.
    const struct { const char *saisi, *message, *reste; qint16 duree; } cas[] = {  // message nullptr: accepted
               {"15", nullptr, "15", 15},
               {"16", "La durée de l'affichage ne peut être supérieure à 15 secondes", "15", 2},
               {"deux", "La durée de l'affichage doit être numérique", "", 2},
               {"-1", "La durée de l'affichage doit être comprise entre 0 et 15 secondes", "0", 2}};
    Ouvrir(3, [&](fOptions& f) {
        // Makes the window active so that the focus moves below take effect, and leaving the box
        // runs its check.
        QApplication::setActiveWindow(&f);
        for (const auto& c : cas) {
            // Reset to 2 each round, so an accepted entry shows as a change and a refused one as
            // no change.
            Session.Duree_Accueil = 2;
            if (c.message) script.Alerte(QString::fromUtf8(c.message));
            Boite(f, "tDureeAccueil").setFocus(Qt::MouseFocusReason);
            Boite(f, "tDureeAccueil").setText(QString::fromUtf8(c.saisi));
            Controle<QPushButton>(f, "bOk").setFocus(Qt::TabFocusReason);
            // Delivers the focus events before the box and the session are read.
            QApplication::processEvents();
            EXPECT_EQ(Boite(f, "tDureeAccueil").Text(), QString::fromUtf8(c.reste)) << c.saisi;
            EXPECT_EQ(Session.Duree_Accueil, c.duree) << c.saisi;
        }
        // bDefaut restores the defaults, and the first title choice is clicked. The save question
        // at close is answered Yes, so the three display keys are written.
        Cliquer(f, "bDefaut");
        f.obTitre(0)->click();
        Question(ui::vbYes);
    });
    for (const auto& [cle, valeur] : {std::pair{Cle_Duree_Accueil, "2"}, {Cle_Grille_Accueil, "Oui"}, {Cle_Titre_Init, "No"}})
        EXPECT_EQ(Lire(Section_Affichage, cle), valeur);
}

TEST_F(Options, AdministrateurParNomOuInitialesEtTropLongRefuse) {
    // A name of exactly the column's size is taken; one more character is refused.
    const int taille = (*Tables.Table_Utilisateur)["UTILISATEUR"].Size();
    const struct { QString nom, initiales; bool admin; } cas[] = {
        {"Paul Durand", "PD", true}, {QString(taille, QChar(u'é')), "EE", false}, {"Jeanne Martin-Lefèvre", "JM", false}};
    for (const auto& c : cas) {
        Ouvrir(3, [&](fOptions& f) {
            Boite(f, "tNom").setText(c.nom);
            Boite(f, "tInitiales").setText(c.initiales);
            // Queued before bOk, which raises the save question itself.
            Question(ui::vbYes);
            Cliquer(f, "bOk");
        });
        EXPECT_EQ(Session.Prefixe_Perso, c.initiales);
        EXPECT_EQ(m_f->ui.barreEtat->PanelText("Administrateur"), c.admin ? "Administrateur" : "Utilisateur");
        // The menus and the add buttons must change as soon as the window closes, without
        // restarting.
        EXPECT_EQ(Menu(*m_f, "mOutilsAdmin")->isVisible(), c.admin) << "the menus follow at once: " << c.nom.toStdString();
        for (QPushButton* ajouter : {m_f->ui.bNumeroAjouter, m_f->ui.bArticleAjouter, m_f->ui.bPersoAjouter})
            EXPECT_EQ(ajouter->isEnabled(), c.admin) << "and the grids' additions: " << ajouter->objectName().toStdString();
    }
    Ouvrir(2, [&](fOptions& f) {
        Boite(f, "tDossierTravail").setText(QDir::tempPath());
        Controle<ui::TabStrip>(f, "tsOngletOpt").setSelectedItem(3);
        // One character over the column's size. The folder was changed first, on tab 2, to show
        // that a refusal writes nothing at all.
        Boite(f, "tNom").setText(QString(taille + 1, QChar(u'é')));
        Question(ui::vbYes);
        script.Alerte(QStringLiteral("Le nom de l'utilisateur ne peut dépasser %1 caractères.").arg(taille));
        Cliquer(f, "bOk");
        // After the length alert the window stays open. The final close is answered No.
        EXPECT_TRUE(f.isVisible());
        Question(ui::vbNo);
    });
    Tables.Table_Utilisateur->MoveFirst();
    // The row still holds the last name accepted in the loop.
    EXPECT_EQ((*Tables.Table_Utilisateur)["UTILISATEUR"].Value().toString(), "Jeanne Martin-Lefèvre");
    EXPECT_EQ(Lire(Section_Session, Cle_Dossier_Travail), "/avant") << "nothing written";
}

}  // namespace
