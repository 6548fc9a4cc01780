// The presence-rules editor: the rules of each record type, a rule changed and
// saved by "Appliquer" or on closing, the question before leaving edits, Annuler,
// a type without rules; and the copy editor obeying a changed rule at once.
#include <QCheckBox>
#include <QRadioButton>

#include "copies_essai.h"
#include "editors/fControles.h"
#include "main_window/grilles_essai.h"
#include "session/textes.h"
#include "support/site_local.h"

using namespace mGazettes;

namespace {

const QString Question = QStringLiteral("Voulez-vous enregistrer la mise à jour ?");

class ControlesTest : public CopiesEssai {
protected:
    fControles& Ouvrir_Regles() {
        auto& f = ui::Forms::Instance<fControles>();
        f.Load();
        return f;
    }
    static QRadioButton& Option(const QWidget& f, const char* nom) { return Controle<QRadioButton>(f, nom); }
    // The user's click on an option button.
    static void Choisir_Option(const QWidget& f, const char* nom) { Option(f, nom).click(); }
    // PRESENCE and NOTE of the rule of that caption and type letter.
    static QString Regle(const QString& rubrique, const QString& type) {
        dao::Recordset& r = *Tables.Table_Rubriques;
        r.setIndex(QStringLiteral("NO_RUBRIQUE"));
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            if (Sans_Null(r["RUBRIQUE"].Value()) == rubrique && Sans_Null(r["TABLE"].Value()).startsWith(type))
                return Sans_Null(r["PRESENCE"].Value()) + "|" + Sans_Null(r["NOTE"].Value());
        return QStringLiteral("<absente>");
    }
    static int Cle(const QString& rubrique, const QString& type) {
        dao::Recordset& r = *Tables.Table_Rubriques;
        r.setIndex(QStringLiteral("NO_RUBRIQUE"));
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            if (Sans_Null(r["RUBRIQUE"].Value()) == rubrique && Sans_Null(r["TABLE"].Value()).startsWith(type))
                return r["NO_RUBRIQUE"].Value().toInt();
        return 0;
    }
};

TEST_F(ControlesTest, TypesEtRegleAffichee) {
    auto& f = Ouvrir_Regles();
    EXPECT_EQ(Lignes(Controle<ui::ListBox>(f, "lbRubriques")),
              (QStringList{"Titre [O]", "Périodicité [R]", "Note [F]"}));
    EXPECT_EQ(Session.Code_Table, QStringLiteral("T"));
    EXPECT_EQ(Etiquette(f, "tNomRubrique").text() + "|" + Etiquette(f, "tNomTable").text(), QStringLiteral("Titre|Titres"));
    EXPECT_TRUE(Option(f, "obPresence_0").isChecked());
    EXPECT_FALSE(f.Fiche().Fiche_Modifiee());
    EXPECT_FALSE(Actif(f, "bAppliquer"));

    Choisir_Option(f, "obTable_3");
    EXPECT_EQ(Lignes(Controle<ui::ListBox>(f, "lbRubriques")),
              (QStringList{"Possession [O]", "Stockage [R]", "Etat [R]", "Support [O]"}));
    EXPECT_EQ(Session.Code_Table, QStringLiteral("P"));
    EXPECT_EQ(Controle<ui::TextBoxMulti>(f, "tNote").Text(), QStringLiteral("Nature de l'exemplaire possédé"));

    // A letter that is none of the three ticks no option; a rule of no type is listed nowhere.
    dao::Recordset& r = *Tables.Table_Rubriques;
    r.setIndex(QStringLiteral("NO_RUBRIQUE"));
    r.Seek(QStringLiteral("="), {Cle("Possession", "P")});
    r.Edit();
    r["PRESENCE"] = QStringLiteral("X");
    r.Update();
    r.Seek(QStringLiteral("="), {Cle("Etat", "P")});
    r.Edit();
    r["TABLE"] = QString();
    r.Update();
    Choisir_Option(f, "obTable_0");
    Choisir_Option(f, "obTable_3");
    EXPECT_EQ(Lignes(Controle<ui::ListBox>(f, "lbRubriques")), (QStringList{"Possession [X]", "Stockage [R]", "Support [O]"}));
    for (const char* o : {"obPresence_0", "obPresence_1", "obPresence_2"}) EXPECT_FALSE(Option(f, o).isChecked()) << o;
}

TEST_F(ControlesTest, AppliquerPuisQuestionAvantDeQuitterLaRegle) {
    auto& f = Ouvrir_Regles();
    Choisir_Option(f, "obTable_3");
    Choisir(f, "lbRubriques", Cle("Stockage", "P"));
    Choisir_Option(f, "obPresence_0");
    EXPECT_EQ(editeurs::Couleur_Texte(Option(f, "obPresence_0")), editeurs::Rouge);
    Cliquer(f, "bAppliquer");
    EXPECT_EQ(Regle("Stockage", "P"), QStringLiteral("O|Lieu de rangement"));
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbRubriques").List(1), QStringLiteral("Stockage [O]"));
    EXPECT_EQ(editeurs::Couleur_Texte(Option(f, "obPresence_0")), editeurs::Noir);

    // Another rule clicked with a note pending: "Non" drops it, "Oui" saves it.
    auto& note = Controle<ui::TextBoxMulti>(f, "tNote");
    note.setText(QStringLiteral("Grenier ou cave\r\nà\u00a0préciser"));
    script.MessageBoutons(Question, ui::vbYesNo, ui::vbNo);
    Choisir(f, "lbRubriques", Cle("Etat", "P"));
    EXPECT_EQ(Regle("Stockage", "P"), QStringLiteral("O|Lieu de rangement"));
    EXPECT_EQ(Etiquette(f, "tNomRubrique").text(), QStringLiteral("Etat"));
    note.setText(QStringLiteral("Etat à l'achat"));
    Choisir_Option(f, "obPresence_2");  // the note turns black, the rule stays modified
    EXPECT_EQ(editeurs::Couleur_Texte(note), editeurs::Noir);
    script.MessageBoutons(Question, ui::vbYesNo, ui::vbYes);
    Choisir_Option(f, "obTable_1");
    EXPECT_EQ(Regle("Etat", "P"), QStringLiteral("F|Etat à l'achat"));
    EXPECT_EQ(Session.Code_Table, QStringLiteral("N"));
    EXPECT_EQ(Etiquette(f, "tNomRubrique").text(), QStringLiteral("Numéro"));
}

TEST_F(ControlesTest, AnnulerPuisFermerSansQuestion) {
    auto& f = Ouvrir_Regles();
    Choisir_Option(f, "obPresence_1");
    Controle<ui::TextBoxMulti>(f, "tNote").setText(QStringLiteral("Changée"));
    Cliquer(f, "bAnnuler");
    EXPECT_TRUE(Option(f, "obPresence_0").isChecked());  // the stored rule again
    EXPECT_EQ(Controle<ui::TextBoxMulti>(f, "tNote").Text(), QStringLiteral("Titre de la gazette ou de la revue"));
    Cliquer(f, "bOk");
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Regle("Titre", "T"), QStringLiteral("O|Titre de la gazette ou de la revue"));

    // Reopened, a change is asked about on closing.
    auto& g = Ouvrir_Regles();
    Choisir_Option(g, "obPresence_2");
    script.MessageBoutons(Question, ui::vbYesNo, ui::vbYes);
    Cliquer(g, "bOk");
    EXPECT_EQ(Regle("Titre", "T"), QStringLiteral("F|Titre de la gazette ou de la revue"));
}

TEST_F(ControlesTest, TypeSansRegleNeProposeRien) {
    dao::Recordset& r = *Tables.Table_Rubriques;
    r.setIndex(QStringLiteral("NO_RUBRIQUE"));
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        if (!Sans_Null(r["TABLE"].Value()).startsWith(QLatin1Char('N'))) continue;
        r.Edit();
        r["TABLE"] = QStringLiteral("-");
        r.Update();
    }
    const int avant = r.RecordCount();
    auto& f = Ouvrir_Regles();
    Choisir_Option(f, "obTable_1");
    EXPECT_EQ(Controle<ui::ListBox>(f, "lbRubriques").ListCount(), 0);
    EXPECT_EQ(Etiquette(f, "tNomRubrique").text(), QString());
    EXPECT_FALSE(Controle<QWidget>(f, "frRubrique").isEnabled());
    EXPECT_FALSE(Actif(f, "bAppliquer"));
    Choisir_Option(f, "obTable_2");  // from an empty list, the next type shows its first rule
    EXPECT_EQ(Etiquette(f, "tNomRubrique").text() + "|" + Etiquette(f, "tNomTable").text(), QStringLiteral("Titre|Articles"));
    Cliquer(f, "bOk");
    EXPECT_EQ(r.RecordCount(), avant);
}

// A rule changed by the administrator applies to the next save of a copy.
TEST_F(ControlesTest, LaCopieObeitALaRegleChangee) {
    const qint16 copie = Copie(article1, {{"NO_STOCKAGE", 0}, {"VALIDATION", false}});
    auto& f = Ouvrir_Regles();
    Choisir_Option(f, "obTable_3");
    Choisir(f, "lbRubriques", Cle("Stockage", "P"));
    Choisir_Option(f, "obPresence_0");
    script.MessageBoutons(Question, ui::vbYesNo, ui::vbYes);
    Cliquer(f, "bOk");

    auto& c = Ouvrir(copie);
    Controle<QCheckBox>(c, "ckFicheValidee").setChecked(true);
    script.Message(QStringLiteral("La rubrique \"Stockage\" doit être complétée car cette information est obligatoire "
                                  "quand la fiche est validée."),
                   ui::vbExclamation, QString(), ui::vbOK);
    Cliquer(c, "bEnregistrer");
    EXPECT_FALSE(Stocke(copie, "VALIDATION").toBool());
}

// The menu entry opens the editor in an administrator session only.
class ControlesMenu : public GrillesEssai {};

TEST_F(ControlesMenu, EntreeReserveeALAdministrateur) {
    rz::test::SiteLocal site;
    site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
    auto& f = Demarrer_Avec([](Redaction&) {}, true);
    QAction* entree = Menu(f, QStringLiteral("mOutilsGestionRubriques"));
    ASSERT_TRUE(entree->isEnabled());
    script.Modal<fControles>([](fControles& e) {
        EXPECT_EQ(Lignes(Controle<ui::ListBox>(e, "lbRubriques")).first(), QStringLiteral("Titre [O]"));
        Controle<QPushButton>(e, "bOk").click();
    });
    entree->trigger();
    EXPECT_TRUE(script.ToutConsomme());

    Session.Mode_Administrateur = false;
    emit f.Menus_Session_Appliques(true, false);
    EXPECT_FALSE(entree->isEnabled());
    entree->trigger();  // no window: an unexpected one would fail the test
}

}  // namespace
