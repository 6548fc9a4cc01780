// Lookup-list editor: adding, renaming, deleting, closing with a pending edit,
// and what it hands back to its openers (combo-box route and main-window menus).
#include <QDate>
#include <QGroupBox>
#include <QLabel>

#include "main_window/rubriques_menus.h"
#include "rubriques_essai.h"
#include "session/listes.h"
#include "ui/combobox.h"

using namespace mGazettes;

namespace {

// The helpers queue the expected message box on the script before clicking, because the box is
// raised and answered during the click itself.
class RubriquesMajTest : public RubriquesEssai {
protected:
    // The question text must match the editor's wording word for word; reponse is ui::vbYes or
    // ui::vbNo.
    void Supprimer(const fRubriques& f, const QString& nom, int reponse) {
        script.MessageBoutons(QStringLiteral("Voulez-vous supprimer définitivement ce nom : %1 ?").arg(nom),
                              ui::vbYesNo + ui::vbQuestion, reponse);
        Cliquer(f, "bSupprimer");
    }
    // This fits only when an edit is pending, since a close with nothing pending asks no question.
    void Fermer(const fRubriques& f, int reponse) {
        script.MessageBoutons(QStringLiteral("Voulez-vous enregistrer les modifications ?"),
                              ui::vbYesNoCancel + ui::vbQuestion, reponse);
        Cliquer(f, "bFermer");
    }
};

TEST_F(RubriquesMajTest, AjoutDUneEntree) {
    // The new key must be the last key plus one: with keys 0..5, the saved entry gets 6.
    const int derniere = Derniere_Cle(*Tables.Table_Formats, "NO_FORMAT");
    const int n = Compte(*Tables.Table_Formats);
    auto& f = Ouvrir(Tables.Table_Formats, QStringLiteral("FORMAT"));
    Cliquer(f, "bAjouter");
    // After Ajouter, -1 in the context and no selected line mark a new entry that is not yet
    // saved.
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, -1);
    EXPECT_EQ(Liste(f).ListIndex(), -1);
    EXPECT_FALSE(Bouton(f, "bEnregistrer").isEnabled());  // nothing typed yet
    Nom(f).setText(QStringLiteral("In-octavo zèbre"));
    Note(f).setText(QStringLiteral("Grand\r\nformat"));
    Cliquer(f, "bEnregistrer");
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, derniere + 1);
    EXPECT_EQ(Compte(*Tables.Table_Formats), n + 1);
    EXPECT_EQ(Valeur(*Tables.Table_Formats, "NO_FORMAT", derniere + 1, "FORMAT").toString(), QStringLiteral("In-octavo zèbre"));
    EXPECT_EQ(Valeur(*Tables.Table_Formats, "NO_FORMAT", derniere + 1, "NOTE").toString(), QStringLiteral("Grand\r\nformat"));
    // Saving stamps DATE_MAJ with the current date.
    EXPECT_EQ(Valeur(*Tables.Table_Formats, "NO_FORMAT", derniere + 1, "DATE_MAJ").toDate(), QDate::currentDate());
    EXPECT_EQ(Liste(f).Text(), QStringLiteral("In-octavo zèbre"));
    // The count label is built from the row count, with " noms" appended.
    EXPECT_EQ(Controle<QLabel>(f, "lnbRubriques").text(), QString::number(n + 1) + QStringLiteral(" noms"));
}

// Only an exact copy of an existing name is refused: case, accents and blanks count.
TEST_F(RubriquesMajTest, NomNouveauDoublonExactSeulementRefuse) {
    // Entry 0 is renamed "(aucun)" so that the empty name tried later clashes with no row and is
    // stored as a new entry.
    Tables.Table_Supports->setIndex(QStringLiteral("NO_SUPPORT"));
    Tables.Table_Supports->Seek(QStringLiteral("="), {0});
    Tables.Table_Supports->Edit();
    (*Tables.Table_Supports)["SUPPORT"] = QStringLiteral("(aucun)");  // so that no entry has an empty name
    Tables.Table_Supports->Update();
    auto& f = Ouvrir(Tables.Table_Supports, QStringLiteral("SUPPORT"), QStringLiteral("JM"));
    Ajouter(f, QStringLiteral("Papier journal"));
    // Each pair is a typed name and whether it is stored, tried after "Papier journal" has been
    // added. Only the exact copy is refused; a change of case, a trailing blank or an accent makes
    // a new name.
    for (const auto& [texte, accepte] : {std::pair{"Papier journal", false}, std::pair{"papier journal", true},
                                         std::pair{"Papier journal ", true}, std::pair{"Pâpier journal", true},
                                         std::pair{"", true}}) {
        const QString nom = QString::fromUtf8(texte);
        SCOPED_TRACE(texte);
        const int n = Compte(*Tables.Table_Supports);
        // The last key is read again each round because every accepted name adds a row with the
        // next key.
        const int derniere = Derniere_Cle(*Tables.Table_Supports, "NO_SUPPORT");
        Cliquer(f, "bAjouter");
        Nom(f).setText(nom);
        Note(f).setText(QStringLiteral("n"));  // marks the edit even for an empty name
        // The refusal raises an exclamation box, which must be queued before the click.
        if (!accepte)
            script.MessageBoutons(QStringLiteral("Ce nom existe déjà."), ui::vbExclamation);
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Compte(*Tables.Table_Supports), accepte ? n + 1 : n);
        if (accepte) {
            EXPECT_EQ(Valeur(*Tables.Table_Supports, "NO_SUPPORT", derniere + 1, "SUPPORT").toString(), nom);
            continue;
        }
        // A refused new entry stays at -1 with its text pending, and Annuler drops it before the
        // next round.
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, -1);
        EXPECT_TRUE(Bouton(f, "bEnregistrer").isEnabled());  // the edit stays pending
        EXPECT_EQ(Nom(f).Text(), nom);
        Cliquer(f, "bAnnuler");
    }
}

// A rename may take another entry's name; a name longer than its column is refused.
TEST_F(RubriquesMajTest, RenommerSelonLaLongueurDeLaColonne) {
    // autre is entry 2's name. Entry 1 is later renamed to it and the rename is accepted, so
    // renames are not checked for duplicates.
    const QString autre = Valeur(*Tables.Table_Periodicites, "NO_PERIODICITE", 2, "PERIODICITE").toString();
    // The column's declared size; the assertion keeps the strings built from it meaningful.
    const int taille = (*Tables.Table_Periodicites)["PERIODICITE"].Size();
    ASSERT_GT(taille, 0);
    auto& f = Ouvrir(Tables.Table_Periodicites, QStringLiteral("PERIODICITE"), QStringLiteral("Gz."), 1);
    // trop is one character over the size. The alert quotes its first taille characters followed
    // by "...".
    const QString trop = QString(taille, QLatin1Char('a')) + QStringLiteral("b");
    Nom(f).setText(trop);
    script.MessageBoutons(QStringLiteral("Le nom est trop long\n") + QString(taille, QLatin1Char('a')) + QStringLiteral("..."),
                          ui::vbExclamation);
    Cliquer(f, "bEnregistrer");
    // A refused rename keeps the typed text, leaves the row unchanged and leaves the edit pending.
    EXPECT_EQ(Nom(f).Text(), trop);
    EXPECT_NE(Valeur(*Tables.Table_Periodicites, "NO_PERIODICITE", 1, "PERIODICITE").toString(), trop);
    EXPECT_TRUE(Bouton(f, "bEnregistrer").isEnabled());

    // A name that exactly fills the column and another entry's name are both saved. The disabled
    // Enregistrer shows that nothing is left pending.
    for (const QString& nom : {QString(taille, QLatin1Char('z')), autre}) {
        Nom(f).setText(nom);
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Valeur(*Tables.Table_Periodicites, "NO_PERIODICITE", 1, "PERIODICITE").toString(), nom);
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, 1);
        EXPECT_FALSE(Bouton(f, "bEnregistrer").isEnabled());
    }
}

TEST_F(RubriquesMajTest, EntreeZeroOuUtiliseeNonSupprimee) {
    // Opened on entry 0, the no-choice entry, whose deletion is refused with an exclamation box
    // and no question.
    auto& f = Ouvrir(Tables.Table_Imprimeurs, QStringLiteral("IMPRIMEUR"), QStringLiteral("Num."), 0);
    script.MessageBoutons(QStringLiteral("Cette rubrique ne peut pas être supprimée\ncar elle correspond à un non choix."),
                          ui::vbExclamation);
    Cliquer(f, "bSupprimer");
    EXPECT_TRUE(Existe(*Tables.Table_Imprimeurs, "NO_IMPRIMEUR", 0));
    // The new entry's number is kept so that an issue can be made to use it.
    const int no = Ajouter(f, QStringLiteral("Imprimerie Test"));
    f.Unload();
    // One issue uses it.
    Tables.Table_Numeros->setIndex(QStringLiteral("IDX_NUMERO_NO"));
    // The first issue in number order now points to the new printer, which gives it one citation.
    Tables.Table_Numeros->MoveFirst();
    Tables.Table_Numeros->Edit();
    (*Tables.Table_Numeros)["NO_IMPRIMEUR"] = no;
    Tables.Table_Numeros->Update();

    auto& g = Ouvrir(Tables.Table_Imprimeurs, QStringLiteral("IMPRIMEUR"), QStringLiteral("Num."), qint16(no));
    EXPECT_EQ(Controle<QLabel>(g, "lnbCitations").text(), QStringLiteral("une citation"));
    script.MessageBoutons(QStringLiteral("Cette rubrique : \"Imprimerie Test\" est encore présente dans 1 livre(s)"),
                          ui::vbExclamation);
    // While an issue uses it, deletion is refused outright, without the Yes/No question.
    Cliquer(g, "bSupprimer");
    EXPECT_TRUE(Existe(*Tables.Table_Imprimeurs, "NO_IMPRIMEUR", no));
}

TEST_F(RubriquesMajTest, SuppressionMontreLEntreeSuivanteEtNeReutiliseAucunNumero) {
    auto& f = Ouvrir(Tables.Table_Genres, QStringLiteral("GENRE"), QStringLiteral("Xyz"));
    const int a = Ajouter(f, QStringLiteral("Genre A"));
    const int b = Ajouter(f, QStringLiteral("Genre B"));
    // Entries added one after another take consecutive keys.
    ASSERT_EQ(b, a + 1);
    // The list is in key order with Genre B last, so the line before it is Genre A.
    Liste(f).setListIndex(Liste(f).ListCount() - 2);
    Supprimer(f, QStringLiteral("Genre A"), ui::vbNo);
    EXPECT_TRUE(Existe(*Tables.Table_Genres, "NO_GENRE", a));
    // Yes deletes it and shows the entry after it.
    Supprimer(f, QStringLiteral("Genre A"), ui::vbYes);
    EXPECT_FALSE(Existe(*Tables.Table_Genres, "NO_GENRE", a));
    // After the delete, the entry that followed in number order becomes current.
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, b);
    EXPECT_EQ(Nom(f).Text(), QStringLiteral("Genre B"));
    // The next number follows the last key, whatever gaps lie before it.
    const int c = Ajouter(f, QStringLiteral("Genre C"));
    // With a = 7 and b = 8, deleting 7 and then adding gives 9; the freed 7 is not reused.
    EXPECT_EQ(c, b + 1);
    // The last one in number order: the no-choice entry comes next.
    Supprimer(f, QStringLiteral("Genre C"), ui::vbYes);
    EXPECT_FALSE(Existe(*Tables.Table_Genres, "NO_GENRE", c));
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, 0);
    EXPECT_EQ(Liste(f).ListIndex(), 0);
}

TEST_F(RubriquesMajTest, FermetureAvecModificationEnCours) {
    const QString avant = Valeur(*Tables.Table_Formats, "NO_FORMAT", 2, "FORMAT").toString();
    auto& f = Ouvrir(Tables.Table_Formats, QStringLiteral("FORMAT"), QStringLiteral("Num."), 2);
    Nom(f).setText(QStringLiteral("Oblong"));
    // Cancel keeps the window loaded and the edit pending.
    Fermer(f, ui::vbCancel);
    EXPECT_TRUE(f.Charge());
    // No closes the window and leaves the row as it was.
    Fermer(f, ui::vbNo);
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Valeur(*Tables.Table_Formats, "NO_FORMAT", 2, "FORMAT").toString(), avant);

    // The edit dropped by No is not saved by the next opening.
    auto& g = Ouvrir(Tables.Table_Formats, QStringLiteral("FORMAT"), QStringLiteral("Num."), 3);
    EXPECT_EQ(Nom(g).Text(), Valeur(*Tables.Table_Formats, "NO_FORMAT", 3, "FORMAT").toString());
    EXPECT_EQ(Valeur(*Tables.Table_Formats, "NO_FORMAT", 2, "FORMAT").toString(), avant);
    // Opening on entry 3 shows its own name with nothing pending; the edit to entry 2 dropped by
    // No does not come back.
    EXPECT_FALSE(Bouton(g, "bEnregistrer").isEnabled());
    Nom(g).setText(QStringLiteral("Oblong"));
    // Yes saves before closing, and the context keeps 3 for the opener.
    Fermer(g, ui::vbYes);
    EXPECT_FALSE(g.Charge());
    EXPECT_EQ(Valeur(*Tables.Table_Formats, "NO_FORMAT", 3, "FORMAT").toString(), QStringLiteral("Oblong"));
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, 3);
}

// "Ajouter" from an entry with a name and a note shows a blank entry with
// nothing pending, whichever way the editor was opened: closing asks nothing,
// a list click shows the line without saving, and a new entry is only made
// from what the user types.
TEST_F(RubriquesMajTest, AjouterDepuisUneEntreeNommeeRienEnAttente) {
    // Entry 2 gets a multi-line note, so that the blank after Ajouter is checked against an entry
    // whose fields are not empty.
    Tables.Table_Formats->setIndex(QStringLiteral("NO_FORMAT"));
    Tables.Table_Formats->Seek(QStringLiteral("="), {2});
    Tables.Table_Formats->Edit();
    (*Tables.Table_Formats)["NOTE"] = QStringLiteral("Plié en deux,\r\nsans couverture");
    Tables.Table_Formats->Update();
    const QString nom2 = Valeur(*Tables.Table_Formats, "NO_FORMAT", 2, "FORMAT").toString();
    ASSERT_FALSE(nom2.isEmpty());
    const int n = Compte(*Tables.Table_Formats);

    // Steps forward to entry 2 from wherever the editor opened: the menu route starts on 0, and
    // the combo route already stands on 2, so the loop does not run.
    auto essai = [&](fRubriques& f) {
        while (Contexte_Rubrique.Rubrique_Courante != 2) Cliquer(f, "bApres");
        ASSERT_EQ(Nom(f).Text(), nom2);
        Cliquer(f, "bAjouter");
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, -1);
        EXPECT_FALSE(Bouton(f, "bEnregistrer").isEnabled());
        EXPECT_FALSE(Bouton(f, "bAnnuler").isEnabled());
        EXPECT_EQ(Nom(f).Text(), QString());
        // A line click while the blank entry shows moves to that line; the unchanged row count
        // shows nothing was saved.
        Liste(f).setListIndex(2);  // a click on a line: shown, nothing saved
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, Liste(f).ItemData(2));
        EXPECT_EQ(Compte(*Tables.Table_Formats), n);
        Cliquer(f, "bAjouter");
        // Any question asked here would be left unanswered; the ToutConsomme check at the end
        // confirms that no queued reply went unused.
        Cliquer(f, "bFermer");  // no question
        EXPECT_FALSE(f.Charge());
    };
    // Through the main window's menu (which opens on entry 0).
    script.Modal(QStringLiteral("fRubriques"), [&](QDialog&) { essai(ui::Forms::Instance<fRubriques>()); });
    ASSERT_TRUE(fenetre_principale::Menu_Rubrique_Click(QStringLiteral("mAffichageNumerosFormats")));
    // Through an editor's combo box standing on entry 2.
    ui::ComboBox combo;
    Tables.Table_Formats->setIndex(QStringLiteral("NO_FORMAT"));
    // The combo is filled from the formats and set on entry 2, so Liste_Gerer opens the editor on
    // it.
    Combo_Remplir(*Tables.Table_Formats, combo, "NO_FORMAT", "FORMAT", "NO_FORMAT", QString());
    Combo_Selectionner(*Tables.Table_Formats, combo, QStringLiteral("NO_FORMAT"), 2);
    script.Modal(QStringLiteral("fRubriques"), [&](QDialog&) { essai(ui::Forms::Instance<fRubriques>()); });
    Liste_Gerer(QStringLiteral("Num."), Tables.Table_Formats, combo, QStringLiteral("NO_FORMAT"),
                QStringLiteral("Format"), QStringLiteral("FORMAT"), true);
    EXPECT_EQ(Compte(*Tables.Table_Formats), n);
    EXPECT_EQ(Valeur(*Tables.Table_Formats, "NO_FORMAT", 2, "FORMAT").toString(), nom2);
    // Every reply queued on the script was used.
    EXPECT_TRUE(script.ToutConsomme());
}

// ---- Openers

// The combo-box route: the editor starts on the combo's entry, and the combo
// shows afterwards the entry that was current when the editor closed.
TEST_F(RubriquesMajTest, ListeGererSurLeVraiEditeur) {
    ui::ComboBox combo;
    // The combo is filled but nothing in it is selected.
    Combo_Remplir(*Tables.Table_Genres, combo, "NO_GENRE", "GENRE", "NO_GENRE", QString());
    // -5 is a sentinel, so the first expectation below fails if the modal handler never ran.
    qint16 auDebut = -5;
    script.Modal(QStringLiteral("fRubriques"), [&](QDialog&) {
        auto& f = ui::Forms::Instance<fRubriques>();
        auDebut = Contexte_Rubrique.Rubrique_Courante;
        EXPECT_EQ(Liste(f).ListIndex(), 0);
        Cliquer(f, "bAjouter");
        Nom(f).setText(QStringLiteral("Chronique zèbre"));
        Cliquer(f, "bEnregistrer");
        Cliquer(f, "bFermer");
    });
    Liste_Gerer(QStringLiteral("Art."), Tables.Table_Genres, combo, QStringLiteral("NO_GENRE"),
                QStringLiteral("Genre de l'article"), QStringLiteral("GENRE"), true);
    // The combo is reloaded with the new row count and selects the entry that was current when the
    // editor closed.
    EXPECT_EQ(auDebut, 0);  // nothing selected: the no-choice entry
    EXPECT_EQ(combo.ListCount(), Compte(*Tables.Table_Genres));
    ASSERT_GE(combo.ListIndex(), 0);
    EXPECT_EQ(combo.Text(), QStringLiteral("Chronique zèbre"));
    EXPECT_EQ(combo.ItemData(combo.ListIndex()), Contexte_Rubrique.Rubrique_Courante);

    // A new entry dropped by No: no row, -1 handed back, and the combo selects nothing.
    const int n = Compte(*Tables.Table_Genres);
    script.Modal(QStringLiteral("fRubriques"), [&](QDialog&) {
        auto& f = ui::Forms::Instance<fRubriques>();
        // The reopened editor starts on the combo's selection, the entry added above.
        EXPECT_EQ(Nom(f).Text(), QStringLiteral("Chronique zèbre"));
        Cliquer(f, "bAjouter");
        Nom(f).setText(QStringLiteral("Abandonné"));
        // No on a pending new entry stores no row and hands back -1.
        Fermer(f, ui::vbNo);
    });
    Liste_Gerer(QStringLiteral("Art."), Tables.Table_Genres, combo, QStringLiteral("NO_GENRE"),
                QStringLiteral("Genre de l'article"), QStringLiteral("GENRE"), true);
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, -1);
    EXPECT_EQ(Compte(*Tables.Table_Genres), n);
    EXPECT_EQ(combo.ListIndex(), -1);
}

// The "Affichage" menu's entries: the editor's context, one per kind of origin;
// every opening starts on the no-choice entry.
TEST_F(RubriquesMajTest, MenuRubriqueContexteEtLectureSeule) {
    // Each row holds the menu name, then the expected field, label, caption, and origin left in
    // the context.
    const struct {
        const char *menu, *champ, *libelle, *info, *origine;
    } cas[] = {
        {"mAffichageGazettesPeriodicites", "PERIODICITE", "Périodicité", "Liste des périodicité des gazettes", "Gz."},
        {"mAffichageArticlesGenres", "GENRE", "Genre", "Liste des genres des articles", "Art."},
        {"mAffichageArticlesPersoPossession", "POSSESSION", "Possession", "Liste des nature de possession des articles",
         "JM"}};  // the user's initials
    Session.Mode_Administrateur = true;
    ui::ComboBox appelant;
    // A combo placed in the context before each opening shows that the menu route leaves it as it
    // is.
    Contexte_Rubrique.Rubrique_Combo = &appelant;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.menu);
        // Set to 3 before each opening, so that the 0 read afterwards proves the menu resets it.
        Contexte_Rubrique.Rubrique_Courante = 3;
        QString legende;
        script.Modal(QStringLiteral("fRubriques"), [&](QDialog&) {
            auto& f = ui::Forms::Instance<fRubriques>();
            legende = Controle<QLabel>(f, "lInfo").text();
            EXPECT_EQ(Liste(f).ListIndex(), 0);
            Cliquer(f, "bFermer");
        });
        ASSERT_TRUE(fenetre_principale::Menu_Rubrique_Click(QString::fromUtf8(c.menu)));
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Champ, QString::fromUtf8(c.champ));
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Libelle, QString::fromUtf8(c.libelle));
        EXPECT_EQ(legende, QString::fromUtf8(c.info));
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Origine, QString::fromUtf8(c.origine));
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, 0);
        EXPECT_TRUE(Contexte_Rubrique.Rubrique_Modifiable);
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Combo, &appelant);  // the menus leave the combo route's part alone
        // The editor is given a table that has an index named after the field's number column.
        EXPECT_TRUE(Contexte_Rubrique.Rubrique_Table && Contexte_Rubrique.Rubrique_Table->IndexNames().contains(QStringLiteral("NO_") + c.champ));
    }

    // Out of administration the authors' list is read-only.
    Session.Mode_Administrateur = false;
    script.Modal(QStringLiteral("fRubriques"), [&](QDialog&) {
        auto& f = ui::Forms::Instance<fRubriques>();
        EXPECT_TRUE(Bouton(f, "bAjouter").isHidden() && Bouton(f, "bSupprimer").isHidden());
        Cliquer(f, "bFermer");
    });
    ASSERT_TRUE(fenetre_principale::Menu_Rubrique_Click(QStringLiteral("mAffichageArticlesAuteurs")));
    EXPECT_FALSE(Contexte_Rubrique.Rubrique_Modifiable);
    // An unknown menu name returns false, and no modal reply is queued for it.
    EXPECT_FALSE(fenetre_principale::Menu_Rubrique_Click(QStringLiteral("mInconnu")));
}

}  // namespace
