// The title editor, and through it the record-editor core shared by every record editor.
#include <QCheckBox>
#include <QDate>
#include <QRegularExpression>

#include "editors/editeur_commun.h"
#include "editors/fTitresGazettes.h"
#include "catalogue/textes.h"
#include "session/champs.h"
#include "numeros_essai.h"

using namespace mGazettes;

namespace {

ui::TextBox& Titre(const QWidget& f) { return Boite(f, "tTitre"); }
ui::ListBox& Liste(const QWidget& f) { return Controle<ui::ListBox>(f, "lbGazettes"); }

// The sample's six titles, none validated (the guard's cases validate their own), in an administrator session.
class TitresTest : public SessionEssai {
protected:
    void SetUp() override {
        SessionEssai::SetUp();
        fenetre_principale::Fenetres_Installer();
        Session.Mode_Administrateur = true;
        for (int cle = 1; cle <= 6; ++cle) Modifier(Gazettes(), cle, "VALIDATION", false);
    }
    static fTitresGazettes& Ouvrir(qint16 cle) { Courants.No_Gazette_Courant = cle; return Charger<fTitresGazettes>(); }
    static dao::Recordset& Gazettes() { return *Tables.Table_Gazettes; }
    static QVariant Champ(int cle, const char* champ) { return Valeur(Gazettes(), QStringLiteral("IDX_GAZETTE_NO"), cle, champ); }
    // "shown/line's record", Enregistrer Annuler Ajouter Supprimer as + (enabled) or -, " nav" if moving shows.
    static QString Etat(const fTitresGazettes& f) {
        const auto& l = Liste(f);
        QString s = Texte(f, "lNoTitre") + '/' + (l.ListIndex() < 0 ? QStringLiteral("-") : QString::number(l.ItemData(l.ListIndex()))) + ' ';
        for (const char* b : {"bEnregistrer", "bAnnuler", "bAjouter", "bSupprimer"}) s += Actif(f, b) ? '+' : '-';
        return Controle<QPushButton>(f, "bPremier").isHidden() ? s : s + QStringLiteral(" nav");
    }
    static QString Montree(int cle) { return Gazette_Libelle(qint16(cle)) + '/' + QString::number(cle) + " --++ nav"; }
};

TEST_F(TitresTest, OuvertureModificationAnnulerAjouter) {
    Contexte_Erreur.Erreur_Nom_Champ = QStringLiteral("NOTE");
    Contexte_Erreur.Erreur_Note = QStringLiteral("ancienne note");
    auto& f = Ouvrir(3);
    EXPECT_EQ(Contexte_Erreur.Erreur_Nom_Champ + '|' + f.Caption(), QStringLiteral("|Définition des titres des gazettes et des revues "));  // from another record: forgotten
    EXPECT_EQ(Texte(f, "lnbGazettes") + ' ' + Etat(f) + ' ' + QString::number(Liste(f).ItemData(5)), "6 titres " + Montree(3) + " 6");  // key order
    EXPECT_EQ(Titre(f).Text(), Champ(3, "TITRE_GAZETTE").toString());
    // The issues of the title, as the issues table holds them.
    auto& numeros = Controle<ui::ListBox>(f, "lbNumero");
    ASSERT_TRUE(Existe(*Tables.Table_Numeros, QStringLiteral("IDX_NUMERO_GAZETTE"), 3));
    ASSERT_GT(numeros.ListCount(), 1);
    EXPECT_EQ(numeros.List(0), "N°" + (*Tables.Table_Numeros)["NUM_NUMERO"].Value().toString() + "\t du " + Numero_Date_Texte());
    EXPECT_EQ(Texte(f, "lnbNumeros"), QString::number(numeros.ListCount()) + " numéros pour ce gazette");

    Titre(f).setText(QStringLiteral("Le Petit Écho de la mode"));
    EXPECT_EQ(editeurs::Couleur_Texte(Titre(f)), editeurs::Rouge);
    Cliquer(f, "bAnnuler");
    EXPECT_EQ(Titre(f).Text(), Champ(3, "TITRE_GAZETTE").toString());
    EXPECT_EQ(Etat(f) + (editeurs::Couleur_Texte(Titre(f)) == editeurs::Noir ? "" : " rouge"), Montree(3));
    // The blank new record shows nothing of another title, and today's date.
    Cliquer(f, "bAjouter");
    EXPECT_EQ(Etat(f) + (Controle<QCheckBox>(f, "ckFicheValidee").isChecked() ? " validée" : ""), "/- --+-");
    EXPECT_EQ(Titre(f).Text() + Texte(f, "lDateMaj") + Texte(f, "lnbNumeros"), Sans_Null(QDate::currentDate()));
    script.Alerte("Cette fiche n'est pas encore enregistrée.\nVeuillez l'enregistrer avant de signaler une erreur.");
    Cliquer(f, "bErreur");
    EXPECT_EQ(Contexte_Erreur.Erreur_Note, "");
}

// A new key follows the last one, even past a gap, 1 in an empty table; none is left after 32767.
TEST_F(TitresTest, NouvelleCle) {
    // Title `de` renumbered `vers` first (-1: every title deleted); the key expected, 0 refused.
    const struct { int de, vers, attendue; } cas[] = {{0, 0, 7}, {7, 40, 41}, {41, 32766, 32767}, {32767, 32767, 0}, {-1, 0, 1}};
    Session.Nom_Utilisateur = QString(300, QLatin1Char('N'));
    const QString plus_libre = "La fiche ne peut pas être ajoutée : aucun numéro n'est plus libre après 32767.";
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendue);
        if (c.de > 0) Modifier(Gazettes(), c.de, "NO_GAZETTE", c.vers);
        if (c.de < 0) Vider(Gazettes());
        Session.Base_Reference_Modifiee = false;
        auto& f = Ouvrir(c.de < 0 ? 4 : 0);
        if (c.de < 0) { EXPECT_EQ(Texte(f, "lnbGazettes") + Titre(f).Text(), "aucun titre"); }
        Titre(f).setText(QStringLiteral("Revue\u00a0n° %1 — « été »").arg(c.vers));
        if (!c.attendue) script.Message(plus_libre).Message(Question_Fermer, ui::vbNo);
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Session.Base_Reference_Modifiee, c.attendue != 0);
        EXPECT_EQ(Etat(f), c.attendue ? Montree(c.attendue) : "/- ++--");
        // The author cut to its column.
        EXPECT_EQ(Champ(c.attendue, "TITRE_GAZETTE").toString() + '|' + Champ(c.attendue, "AUTEUR").toString(),
                  c.attendue ? Titre(f).Text() + '|' + QString(Gazettes()["AUTEUR"].Size(), QLatin1Char('N')) : "|");
        Cliquer(f, "bFermer");
        EXPECT_FALSE(f.Charge());
        EXPECT_EQ(Courants.No_Gazette_Courant, c.attendue);  // handed back only once saved
    }
}

TEST_F(TitresTest, Validation) {
    const int taille = Gazettes()["TITRE_GAZETTE"].Size();
    // Title 2 with other capitals, no accents, other blanks and punctuation.
    QString variante = Champ(2, "TITRE_GAZETTE").toString().toUpper().replace(QLatin1Char(' '), QStringLiteral(" - "));
    variante = variante.normalized(QString::NormalizationForm_D).remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    const struct { QString saisi, message; /* "" accepted */ } cas[] = {
        {QString(taille + 1, QChar(0xe9)), QStringLiteral("Le titre est trop long\n") + QString(taille, QChar(0xe9))},
        {variante, QStringLiteral("Ce titre :\n") + variante + QStringLiteral("\nest déjà connu pour le titre n°Gz.002")},
        {QString(taille, QChar(0xe9)), {}},
        {Champ(3, "TITRE_GAZETTE").toString().toUpper(), {}},  // its own name
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.saisi.toStdString());
        auto& f = Ouvrir(3);
        Titre(f).setText(c.saisi);
        if (!c.message.isEmpty()) script.Alerte(c.message).Message(Question_Fermer, ui::vbNo);
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Champ(3, "TITRE_GAZETTE").toString() == c.saisi, c.message.isEmpty());
        f.Unload();
    }
}

// Every save passes the checks and the guard; a refusal keeps the edits and their line; closing hands back if kept.
TEST_F(TitresTest, GardeSurChaqueEnregistrement) {
    enum Validation { Libre, Toujours, Decochee };  // the record stored validated, its box left ticked or unticked
    const struct Cas {
        Validation fiche = Libre;
        bool sans_titre = false;
        const char* bouton = "bEnregistrer";     // nullptr: the list's fourth line
        bool oui = false;                        // to the closing question, else to "La fiche était validée..."
        bool ecrit = false;                      // the note reached the base
        const char* etat = "Gz.002/2 ++-- nav";  // afterwards, "" closed
    } cas[] = {
        {.bouton = nullptr, .ecrit = true, .etat = "Gz.004/4 --++ nav"},
        {.sans_titre = true, .bouton = nullptr},
        {.bouton = "bFermer", .etat = ""},
        {.fiche = Toujours, .bouton = nullptr},
        {.fiche = Toujours, .bouton = "bFermer", .oui = true},
        {.fiche = Decochee, .oui = true, .ecrit = true, .etat = "Gz.002/2 --++ nav"},
        {.fiche = Decochee, .bouton = "bApres", .oui = true, .ecrit = true, .etat = "Gz.003/3 --++ nav"},
        {.fiche = Decochee, .bouton = "bApres", .etat = "Gz.003/3 --++ nav"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(&c - cas));
        const bool fermer = c.bouton && QByteArray(c.bouton) == "bFermer";
        Modifier(Gazettes(), 2, "VALIDATION", c.fiche != Libre);
        Modifier(Gazettes(), 2, "NOTE", QStringLiteral("avant"));
        auto& f = Ouvrir(2);
        Courants.No_Gazette_Courant = 0;
        auto& note = Controle<ui::TextBoxMulti>(f, "tNote");
        note.setText(QStringLiteral("après\r\nrelue"));
        if (c.fiche == Decochee) Controle<QCheckBox>(f, "ckFicheValidee").setChecked(false);
        if (c.sans_titre) {
            Titre(f).setText(QStringLiteral(" \u00a0 "));
            script.Message("Le titre du gazette ou de la revue est absent");
        }
        if (fermer) script.Message(Question_Fermer, c.oui ? ui::vbYes : ui::vbNo);
        if (c.fiche == Toujours)
            script.Message("La fiche est toujours validée.\nLa mise à jour est interdite.", ui::vbExclamation, "Mise à jour", ui::vbOK);
        if (c.fiche == Decochee)
            script.Message("La fiche était validée.\nVoulez-vous vraiment faire cette mise à jour ?", ui::vbYesNo, "Mise à jour", c.oui ? ui::vbYes : ui::vbNo);
        if (c.bouton) Cliquer(f, c.bouton);
        else Liste(f).setListIndex(3);
        EXPECT_EQ(Champ(2, "NOTE").toString() + '|' + Champ(2, "VALIDATION").toString(),
                  c.ecrit ? "après\r\nrelue|false" : "avant|" + QString(c.fiche == Libre ? "false" : "true"));
        EXPECT_EQ(Courants.No_Gazette_Courant, fermer && c.oui ? 2 : 0);
        EXPECT_EQ(f.Charge() ? Etat(f) : "", c.etat);
        if (QString(c.etat).startsWith("Gz.002/2 ++")) { EXPECT_EQ(note.Text(), "après\r\nrelue"); }
        f.Decharger_Force();
    }
}

// A title cited by an issue stays; another goes once confirmed, showing the next title, the previous, or a blank one.
TEST_F(TitresTest, Suppression) {
    dao::Recordset& n = *Tables.Table_Numeros;  // the first issue of title 1 in issue-key order
    n.setIndex(QStringLiteral("IDX_NUMERO_NO"));
    for (n.MoveFirst(); n["NO_GAZETTE"].Value().toInt() != 1; n.MoveNext()) {}
    auto& f = Ouvrir(1);
    script.Alerte("Ce titre est encore cité dans le numéro n°" + n["NUM_NUMERO"].Value().toString());
    Cliquer(f, "bSupprimer");
    EXPECT_TRUE(Existe(Gazettes(), "IDX_GAZETTE_NO", 1));
    f.Unload();

    Vider(n);
    for (auto [cle, suivante] : {std::pair{3, 4}, {6, 5}, {1, 2}, {2, 4}, {4, 5}, {5, 0}}) {
        SCOPED_TRACE(cle);
        Session.Base_Reference_Modifiee = false;
        auto& g = Ouvrir(qint16(cle));
        EXPECT_EQ(Texte(g, "lnbNumeros"), "Aucun numéro pour ce gazette");
        const QString question = "Voulez-vous supprimer ce titre de gazette ou de revue :\"" + Titre(g).Text() + "\" ?";
        script.Question(question, ui::vbNo).Question(question, ui::vbYes);
        Cliquer(g, "bSupprimer");
        EXPECT_TRUE(Existe(Gazettes(), "IDX_GAZETTE_NO", cle));
        Cliquer(g, "bSupprimer");
        EXPECT_FALSE(Existe(Gazettes(), "IDX_GAZETTE_NO", cle));
        EXPECT_EQ(Etat(g), suivante ? Montree(suivante) : "/- --+-");
        EXPECT_TRUE(Session.Base_Reference_Modifiee);
        if (!suivante) { EXPECT_EQ(Texte(g, "lnbGazettes"), "aucun titre"); }
        g.Unload();
    }
}

}  // namespace
