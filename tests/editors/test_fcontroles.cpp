// The presence-rules editor: the rules of each record type, a rule changed and saved
// by "Appliquer" or on closing, the question before leaving edits, a type without
// rules and the administrator's menu entry.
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
    static QStringList Regles(const QWidget& f) { return Lignes(Controle<ui::ListBox>(f, "lbRubriques")); }
    // Key of the rule of that caption and type letter; with `champ`, sets that field of it.
    static int Regle(const QString& rubrique, const QString& type, const char* champ = nullptr, const QVariant& v = {}) {
        dao::Recordset& r = *Tables.Table_Rubriques;
        r.setIndex(QStringLiteral("NO_RUBRIQUE"));
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            if (Sans_Null(r["RUBRIQUE"].Value()) != rubrique || !Sans_Null(r["TABLE"].Value()).startsWith(type)) continue;
            const int cle = r["NO_RUBRIQUE"].Value().toInt();
            if (champ) {
                r.Edit();
                r[champ] = v;
                r.Update();
            }
            return cle;
        }
        return 0;
    }
    static QString Stockee(int cle) {
        return Lu(Tables.Table_Rubriques, cle, "PRESENCE").toString() + "|" + Lu(Tables.Table_Rubriques, cle, "NOTE").toString();
    }
};

TEST_F(ControlesTest, TypesEtRegleAffichee) {
    Regle("Possession", "P", "PRESENCE", "X");
    Regle("Etat", "P", "TABLE", QString());  // a rule of no type
    for (const char* n : {"Numéro", "Jour", "Mois", "Année", "Nb pages", "Format", "Editeur", "Imprimeur", "Image", "Note"})
        Regle(QString::fromUtf8(n), "N", "TABLE", "-");
    auto& f = Ouvrir_Regles();
    EXPECT_EQ(Regles(f), (QStringList{"Titre [O]", "Périodicité [R]", "Note [F]"}));
    EXPECT_EQ(Etiquette(f, "tNomRubrique").text() + "|" + Etiquette(f, "tNomTable").text(), QStringLiteral("Titre|Titres"));
    EXPECT_TRUE(Option(f, "obPresence_0").isChecked());
    EXPECT_FALSE(Actif(f, "bAppliquer"));

    Option(f, "obTable_1").click();  // no rule: nothing shown, nothing to save
    EXPECT_EQ(Session.Code_Table + "|" + Etiquette(f, "tNomRubrique").text(), QStringLiteral("N|"));
    EXPECT_FALSE(Controle<QWidget>(f, "frRubrique").isEnabled());
    Option(f, "obTable_3").click();
    EXPECT_EQ(Regles(f), (QStringList{"Possession [X]", "Stockage [R]", "Support [O]"}));
    for (const char* o : {"obPresence_0", "obPresence_1", "obPresence_2"}) EXPECT_FALSE(Option(f, o).isChecked()) << o;
}

TEST_F(ControlesTest, AppliquerQuestionsEtAnnuler) {
    const int stockage = Regle("Stockage", "P"), etat = Regle("Etat", "P");
    auto& f = Ouvrir_Regles();
    Option(f, "obTable_3").click();
    Choisir(f, "lbRubriques", stockage);
    Option(f, "obPresence_0").click();
    EXPECT_EQ(editeurs::Couleur_Texte(Option(f, "obPresence_0")), editeurs::Rouge);
    Cliquer(f, "bAppliquer");
    EXPECT_EQ(Stockee(stockage), QStringLiteral("O|Lieu de rangement"));
    EXPECT_EQ(Regles(f)[1], QStringLiteral("Stockage [O]"));

    auto& note = Controle<ui::TextBoxMulti>(f, "tNote");
    note.setText(QStringLiteral("Grenier\r\nou cave"));
    script.MessageBoutons(Question, ui::vbYesNo, ui::vbNo).MessageBoutons(Question, ui::vbYesNo, ui::vbYes);
    Choisir(f, "lbRubriques", etat);  // "Non" drops the note
    EXPECT_EQ(Stockee(stockage), QStringLiteral("O|Lieu de rangement"));
    note.setText(QStringLiteral("Etat à l'achat"));
    Option(f, "obPresence_2").click();  // the note turns black, the rule stays modified
    EXPECT_EQ(editeurs::Couleur_Texte(note), editeurs::Noir);
    Option(f, "obTable_1").click();
    EXPECT_EQ(Stockee(etat), QStringLiteral("F|Etat à l'achat"));
    Option(f, "obPresence_1").click();
    Cliquer(f, "bAnnuler");  // the stored rule again; closing asks nothing
    EXPECT_TRUE(Option(f, "obPresence_0").isChecked());
}

// A rule changed here holds for the very next save of a copy.
TEST_F(ControlesTest, LaCopieSuitLaRegleChangee) {
    const int stockage = Regle("Stockage", "P");
    auto& f = Ouvrir_Regles();
    Option(f, "obTable_3").click();
    Choisir(f, "lbRubriques", stockage);
    Option(f, "obPresence_0").click();  // recommended until now
    Cliquer(f, "bAppliquer");
    Cliquer(f, "bOk");
    EXPECT_FALSE(f.Charge());
    const qint16 copie = Copie(article1, {{"NO_STOCKAGE", 0}});
    auto& c = Ouvrir(copie);
    Controle<QCheckBox>(c, "ckFicheValidee").setChecked(true);
    script.MessageContenant("\"Stockage\" doit être complétée");
    Cliquer(c, "bEnregistrer");
    EXPECT_FALSE(Stocke(copie, "VALIDATION").toBool());
}

class ControlesMenu : public GrillesEssai {};

TEST_F(ControlesMenu, EntreeReserveeALAdministrateur) {
    rz::test::SiteLocal site;
    site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
    auto& f = Demarrer_Avec([](Redaction&) {}, true);
    QAction* entree = Menu(f, QStringLiteral("mOutilsGestionRubriques"));
    script.Modal<fControles>([](fControles& e) { Controle<QPushButton>(e, "bOk").click(); });
    entree->trigger();
    EXPECT_TRUE(script.ToutConsomme());
    emit f.Menus_Session_Appliques(true, false);  // a user session
    entree->trigger();  // no window: an unexpected one would fail the test
}

}  // namespace
