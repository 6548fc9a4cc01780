// Lookup-list editor: showing, adding, renaming, deleting, moving and closing, the where-used list, read-only mode.
#include <QDate>
#include <QGroupBox>

#include "editors/editeur_commun.h"
#include "editors/fRubriques.h"
#include "catalogue/textes.h"
#include "session/champs.h"
#include "numeros_essai.h"

using namespace mGazettes;

namespace {

class RubriquesTest : public EditeursEssai {
protected:
    // The editor on one lookup table, as its openers leave the context; its label is the field's name.
    fRubriques& Ouvrir(const std::shared_ptr<dao::Recordset>& table, const QString& champ, qint16 courante = 0,
                       const QString& origine = QStringLiteral("Num."), bool modifiable = true) {
        m_table = table;
        m_champ = champ;
        auto& c = Contexte_Rubrique;
        c.Rubrique_Origine = origine;
        c.Rubrique_Libelle = c.Rubrique_Champ = champ;
        c.Rubrique_Table = table;
        c.Rubrique_Index = c.Rubrique_Champ_No = "NO_" + champ;
        c.Rubrique_Modifiable = modifiable;
        c.Rubrique_Courante = courante;
        return Charger<fRubriques>();
    }
    // A field of entry `cle` of the table last opened (its name by default); invalid once the entry is gone.
    QVariant Lu(int cle, const QString& champ = {}) const { return Valeur(*m_table, "NO_" + m_champ, cle, champ.isEmpty() ? m_champ : champ); }
    static QString Cadre(const fRubriques& f, const char* nom) { return Controle<QGroupBox>(f, nom).title(); }
    static ui::TextBox& Nom(const fRubriques& f) { return Boite(f, "tRubrique"); }
    static ui::TextBoxMulti& Note(const fRubriques& f) { return Controle<ui::TextBoxMulti>(f, "tNote"); }
    static ui::ListBox& Liste(const fRubriques& f) { return Controle<ui::ListBox>(f, "lbRubriques"); }
    static QStringList Livres(const fRubriques& f) { return Lignes(Controle<ui::ListBox>(f, "lbLivres")); }
    // Adds an entry through the window; returns its number.
    static int Ajouter(const fRubriques& f, const QString& nom) {
        Cliquer(f, "bAjouter");
        Nom(f).setText(nom);
        Cliquer(f, "bEnregistrer");
        return Contexte_Rubrique.Rubrique_Courante;
    }

    std::shared_ptr<dao::Recordset> m_table;
    QString m_champ;
};

// A new entry takes the number after the last one (1 in an empty table) and is shown selected.
TEST_F(RubriquesTest, AjoutDUneEntree) {
    dao::Recordset& t = *Tables.Table_Formats;
    for (const bool vide : {false, true}) {
        if (vide) Vider(t);
        const int n = int(t.RecordCount()), cle = Cle_Max(t) + 1;
        auto& f = Ouvrir(Tables.Table_Formats, QStringLiteral("FORMAT"), 4);
        EXPECT_EQ(Texte(f, "lnbRubriques"), vide ? "aucun nom" : QString::number(n) + " noms");
        Cliquer(f, "bAjouter");
        EXPECT_TRUE(Liste(f).ListIndex() == -1 && !Actif(f, "bEnregistrer"));  // nothing typed yet
        Nom(f).setText(QStringLiteral("In-octavo zèbre"));
        Note(f).setText(QStringLiteral("Grand\r\nformat"));
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, cle);
        EXPECT_EQ(Lu(cle).toString() + '|' + Lu(cle, "NOTE").toString() + '|' + Lu(cle, "DATE_MAJ").toDate().toString(),
                  "In-octavo zèbre|Grand\r\nformat|" + QDate::currentDate().toString());
        EXPECT_EQ(Liste(f).Text() + '|' + Texte(f, "lnbRubriques"), "In-octavo zèbre|" + QString::number(n + 1) + " noms");
        f.Unload();
    }
}

// The titles using an entry; a rename may take another entry's name or fill its column, not one character more.
TEST_F(RubriquesTest, TitresConcernesEtRenommer) {
    auto& f = Ouvrir(Tables.Table_Periodicites, QStringLiteral("PERIODICITE"), 1, QStringLiteral("Gz."));
    QStringList titres;
    dao::Recordset& g = *Tables.Table_Gazettes;
    g.setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    for (g.MoveFirst(); !g.Eof(); g.MoveNext())
        if (g["NO_PERIODICITE"].Value().toInt() == 1)
            titres << Gazette_Libelle(qint16(g["NO_GAZETTE"].Value().toInt())) + '\t' + g["TITRE_GAZETTE"].Value().toString();
    ASSERT_FALSE(titres.isEmpty());
    EXPECT_EQ(Livres(f), titres);
    EXPECT_EQ(Cadre(f, "frListe"), QStringLiteral("Gazettes concernés"));
    const QString plein((*Tables.Table_Periodicites)["PERIODICITE"].Size(), QLatin1Char('a'));
    Nom(f).setText(plein + 'b');
    script.Alerte("Le nom est trop long\n" + plein + "...");
    Cliquer(f, "bEnregistrer");
    EXPECT_TRUE(Actif(f, "bEnregistrer") && Lu(1).toString() != plein + 'b');
    for (const QString& nom : {plein, Lu(2).toString()}) {
        Nom(f).setText(nom);
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Lu(1).toString(), nom);
    }
}

// The no-choice entry and one in use stay; another goes once confirmed, showing the next entry or the no-choice one.
TEST_F(RubriquesTest, Suppression) {
    auto& f = Ouvrir(Tables.Table_Formats, QStringLiteral("FORMAT"));
    script.Alerte("Cette rubrique ne peut pas être supprimée\ncar elle correspond à un non choix.");
    Cliquer(f, "bSupprimer");
    // Entry 1, used by issues, listed by number, printed number and date.
    Liste(f).setListIndex(1);
    const QString premiere = Livres(f).value(0);
    const int no = premiere.mid(4, 3).toInt();
    ASSERT_EQ(Valeur(*Tables.Table_Numeros, "IDX_NUMERO_NO", no, "NO_FORMAT"), QVariant(1)) << premiere.toStdString();
    EXPECT_EQ(premiere, Numero_Libelle(qint16(no)) + "\tNuméro : " + Sans_Null((*Tables.Table_Numeros)["NUM_NUMERO"].Value()) +
                            " du " + Numero_Date_Texte());
    EXPECT_EQ(Cadre(f, "frListe"), QStringLiteral("Numéros concernés"));
    script.Alerte("Cette rubrique : \"" + Nom(f).Text() + "\" est encore présente dans " + QString::number(Livres(f).size()) + " livre(s)");
    Cliquer(f, "bSupprimer");
    EXPECT_TRUE(Lu(1).isValid());

    const int a = Ajouter(f, QStringLiteral("Format A"));
    Ajouter(f, QStringLiteral("Format B"));
    Liste(f).setListIndex(Liste(f).ListCount() - 2);
    const QString question = QStringLiteral("Voulez-vous supprimer définitivement ce nom : %1 ?");
    script.MessageBoutons(question.arg("Format A"), ui::vbYesNo + ui::vbQuestion, ui::vbNo)
        .MessageBoutons(question.arg("Format A"), ui::vbYesNo + ui::vbQuestion, ui::vbYes)
        .MessageBoutons(question.arg("Format B"), ui::vbYesNo + ui::vbQuestion, ui::vbYes);
    Cliquer(f, "bSupprimer");
    EXPECT_TRUE(Lu(a).isValid());
    Cliquer(f, "bSupprimer");
    EXPECT_FALSE(Lu(a).isValid());
    EXPECT_EQ(Nom(f).Text(), QStringLiteral("Format B"));
    Cliquer(f, "bSupprimer");
    EXPECT_EQ(QList<int>({Contexte_Rubrique.Rubrique_Courante, Liste(f).ListIndex()}), QList<int>({0, 0}));
}

// The entry asked for, else the no-choice one (name fixed); a button or the list saves before moving; Annuler drops.
TEST_F(RubriquesTest, OuvrirDeplacerAnnuler) {
    auto& z = Ouvrir(Tables.Table_Editeurs, QStringLiteral("EDITEUR"), 999);
    EXPECT_EQ(QList<int>({Contexte_Rubrique.Rubrique_Courante, Liste(z).ListIndex(), Nom(z).isEnabled()}), QList<int>({0, 0, false}));
    EXPECT_EQ(Cadre(z, "frRubrique"), "Editeur");  // the label capitalised (the caption: the menus' test)
    EXPECT_TRUE(Controle<QGroupBox>(z, "frImage").isHidden());
    z.Unload();
    auto& f = Ouvrir(Tables.Table_Editeurs, QStringLiteral("EDITEUR"), 2);
    EXPECT_EQ(Nom(f).Text() + '|' + Texte(f, "lNoRubrique") + '|' + Texte(f, "lDateMaj"), Lu(2).toString() + "|n°2|" + Sans_Null(Lu(2, "DATE_MAJ")));
    EXPECT_TRUE(Liste(f).ItemData(Liste(f).ListIndex()) == 2 && Nom(f).isEnabled());
    Nom(f).setText(QStringLiteral("Editions du Pont"));
    EXPECT_EQ(editeurs::Couleur_Texte(Controle<QLabel>(f, "lNom")), editeurs::Rouge);
    EXPECT_FALSE(Actif(f, "bAjouter") || Actif(f, "bSupprimer"));
    Cliquer(f, "bApres");
    EXPECT_EQ(Lu(2).toString() + '|' + QString::number(Contexte_Rubrique.Rubrique_Courante), "Editions du Pont|3");
    EXPECT_EQ(editeurs::Couleur_Texte(Controle<QLabel>(f, "lNom")), editeurs::Noir);

    Note(f).setText(QStringLiteral("Maison fondée en 1850\r\nà Lyon"));
    Liste(f).setListIndex(4);
    EXPECT_EQ(Lu(3, "NOTE").toString(), QStringLiteral("Maison fondée en 1850\r\nà Lyon"));
    EXPECT_TRUE(Liste(f).ListIndex() == 4 && Contexte_Rubrique.Rubrique_Courante == Liste(f).ItemData(4));  // the line clicked

    Note(f).setText(QStringLiteral("brouillon"));
    Cliquer(f, "bAnnuler");
    EXPECT_EQ(Note(f).Text() + (Actif(f, "bEnregistrer") ? "+" : ""), Sans_Null(Lu(Contexte_Rubrique.Rubrique_Courante, "NOTE")));
    Cliquer(f, "bDernier");
    EXPECT_FALSE(Actif(f, "bApres"));
    Cliquer(f, "bPremier");
    EXPECT_TRUE(Contexte_Rubrique.Rubrique_Courante == 0 && !Actif(f, "bAvant"));
    Cliquer(f, "bFermer");  // nothing pending: no question
    EXPECT_FALSE(f.Charge());
}

// The copies using an entry: their number and a TAB (titles and issues: the rename and delete tests).
TEST_F(RubriquesTest, ArticlesPersonnelsConcernesEtNomsEnDouble) {
    Poser(*Tables.Table_Articles_Perso, {{"NO_ARTICLE_PERSO", 30000}, {"NO_ETAT", 1}});
    auto& p = Ouvrir(Tables.Table_Etats, QStringLiteral("ETAT"), 1, QStringLiteral("JM"));
    EXPECT_EQ(Cadre(p, "frListe"), QStringLiteral("Articles personnels concernés"));
    EXPECT_TRUE(Livres(p).contains("30000\t"));
    for (const QString& l : Livres(p))
        EXPECT_EQ(Valeur(*Tables.Table_Articles_Perso, "IDX_ARTICLE_NO", l.chopped(1).toInt(), "NO_ETAT"), QVariant(1)) << l.toStdString();

    // Only an exact copy of an existing name is refused: case and blanks count.
    Ajouter(p, QStringLiteral("Papier journal"));
    for (const QString nom : {"Papier journal", "papier journal", "Papier journal "}) {
        const bool refuse = nom == "Papier journal";
        const long n = Tables.Table_Etats->RecordCount();
        if (refuse) script.Alerte("Ce nom existe déjà.");
        Ajouter(p, nom);
        EXPECT_EQ(Tables.Table_Etats->RecordCount(), refuse ? n : n + 1) << nom.toStdString();
        EXPECT_EQ(Nom(p).Text() + (Actif(p, "bEnregistrer") ? "+" : ""), nom + (refuse ? "+" : ""));  // a refused edit stays pending
        if (refuse) Cliquer(p, "bAnnuler");
    }
    p.Unload();

    // Issues carry no author: an empty list, nothing fails.
    auto& a = Ouvrir(Tables.Table_Auteurs, QStringLiteral("AUTEUR"), 1);
    EXPECT_EQ(Texte(a, "lnbCitations"), QStringLiteral("aucune citation"));
}

TEST_F(RubriquesTest, LectureSeule) {
    auto& f = Ouvrir(Tables.Table_Auteurs, QStringLiteral("AUTEUR"), 1, QStringLiteral("Art."), false);
    const QString avant = Nom(f).Text() + '|' + Lu(2, "NOTE").toString();
    for (const char* b : {"bAjouter", "bEnregistrer", "bAnnuler", "bSupprimer"}) EXPECT_TRUE(Controle<QPushButton>(f, b).isHidden()) << b;
    Nom(f).setText(QStringLiteral("Nom tapé"));
    Cliquer(f, "bApres");  // moves without saving or asking
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, 2);
    Note(f).setText(QStringLiteral("note tapée"));
    Cliquer(f, "bFermer");  // closes without asking
    EXPECT_FALSE(f.Charge());
    EXPECT_EQ(Lu(1).toString() + '|' + Lu(2, "NOTE").toString(), avant);
}

// "Ajouter" leaves nothing pending (no save on a line click, no question on closing); an edit: Non drops, Oui saves.
TEST_F(RubriquesTest, AjouterPuisFermer) {
    dao::Recordset& t = *Tables.Table_Formats;
    Modifier(t, 2, "NOTE", QStringLiteral("Plié en deux,\r\nsans couverture"));
    const long n = t.RecordCount();
    auto& f = Ouvrir(Tables.Table_Formats, QStringLiteral("FORMAT"), 2);
    const QString deux = Nom(f).Text(), trois = Lu(3).toString();
    Cliquer(f, "bAjouter");
    EXPECT_FALSE(Actif(f, "bEnregistrer") || Actif(f, "bAnnuler"));
    Liste(f).setListIndex(3);
    EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, Liste(f).ItemData(3));
    Cliquer(f, "bAjouter");
    Cliquer(f, "bFermer");
    EXPECT_FALSE(f.Charge() || t.RecordCount() != n);

    auto& g = Ouvrir(Tables.Table_Formats, QStringLiteral("FORMAT"), 2);
    Nom(g).setText(QStringLiteral("Oblong"));
    script.MessageBoutons(Question_Fermer, ui::vbYesNoCancel + ui::vbQuestion, ui::vbNo).MessageBoutons(Question_Fermer, ui::vbYesNoCancel + ui::vbQuestion, ui::vbYes);
    Cliquer(g, "bFermer");
    EXPECT_FALSE(g.Charge());
    auto& h = Ouvrir(Tables.Table_Formats, QStringLiteral("FORMAT"), 3);
    EXPECT_EQ(Nom(h).Text() + '|' + Lu(3).toString() + '|' + Lu(2).toString(), trois + '|' + trois + '|' + deux);
    Nom(h).setText(QStringLiteral("Oblong"));
    Cliquer(h, "bFermer");
    EXPECT_FALSE(h.Charge());
    EXPECT_EQ(Lu(3).toString() + '|' + QString::number(Contexte_Rubrique.Rubrique_Courante), "Oblong|3");
}

}  // namespace
