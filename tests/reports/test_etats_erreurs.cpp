// Error-list reports: the block of lines of each report, its colours and cuts,
// the order, page breaks with their separators, the three lists, and a failing step.
#include "etats_essai.h"
#include "session/textes.h"

using namespace etats;
using namespace mGazettes;

namespace {

class ListesErreursTest : public EtatsEssai {
protected:
    // NUM_NUMERO of an issue of the sample.
    QString Num_Numero(int no) {
        return Valeur(*Tables.Table_Numeros, QStringLiteral("IDX_NUMERO_NO"), no, QStringLiteral("NUM_NUMERO")).toString();
    }
    const std::vector<Trace>& Construire(void (*constructeur)(Moteur_Etat&) = &Etat_Erreurs_Numeros) {
        Moteur_Preparer();
        constructeur(moteur);
        return sortie.Journal();
    }
};

TEST_F(ListesErreursTest, UnRapportQuatreLignesSansSeparateur) {
    Erreur e;
    e.no = 7;
    e.gazette = 5;
    e.numero = 2;
    e.note = QStringLiteral("Vu sur l'exemplaire\r\nde la bibliothèque");
    Numeros({e});
    const auto& j = Construire();
    EXPECT_EQ(Textes(j).mid(7, 9),
              (QStringList{"Err. n°07", "Gz.005", "La Gazette du Rayon", "Num.002", Num_Numero(2), "NUM_NUMERO",
                           "06 bis --> 6 bis", "Note", "Vu sur l'exemplaire de la bibliothèque"}));
    EXPECT_EQ(Texte(j, "Liste des erreurs")->texte, QStringLiteral("Liste des erreurs signalées sur les numéros"));
    // Columns at 10, 30 and 70 mm; the field name in bold, the values in red.
    EXPECT_DOUBLE_EQ(Texte(j, "Err. n°07")->x, 10);
    EXPECT_DOUBLE_EQ(Texte(j, "Gz.005")->x, 30);
    EXPECT_DOUBLE_EQ(Texte(j, "La Gazette")->x, 70);
    EXPECT_TRUE(Texte(j, "NUM_NUMERO")->gras);
    EXPECT_EQ(Texte(j, "06 bis")->couleur, 255);
    EXPECT_FALSE(Texte(j, "06 bis")->gras);
    EXPECT_EQ(Texte(j, "Note")->couleur, 0);
    EXPECT_EQ(Texte(j, "Err. n°07")->taille, 11);
    // One page, no separator: only the frame's seven lines, closing 1 mm under the note.
    const auto lignes = Lignes(j, 1);
    ASSERT_EQ(lignes.size(), 7u);
    sortie.setFontSize(11);
    const double basNote = Texte(j, "Vu sur")->y + sortie.TextHeight();
    EXPECT_DOUBLE_EQ(lignes[2].y, Entier_Arrondi(basNote) + 1);
    EXPECT_EQ(moteur.Nb_Pages, 1);
}

TEST_F(ListesErreursTest, ValeursVidesNotesLonguesEtNumeroDisparu) {
    Erreur vide;
    vide.no = 1;
    vide.numero = 32000;  // no issue carries it any more
    vide.apres = QVariant();
    vide.avant = QStringLiteral("ligne un\r\nligne deux\ret trois");
    Erreur longue;
    longue.no = 2;
    longue.numero = 1;
    longue.titre = QString(100, QChar(0xE9));  // the column's whole size
    longue.note = QString(400, QLatin1Char('w'));
    Numeros({vide, longue});
    const auto& j = Construire();
    const QStringList t = Textes(j);
    // The missing issue leaves its column empty and the report goes on.
    const int num = int(t.indexOf(QStringLiteral("Num.32000")));
    ASSERT_GE(num, 0);
    EXPECT_EQ(t[num + 1], QStringLiteral("NUM_NUMERO"));
    EXPECT_TRUE(t.contains(QStringLiteral("ligne un ligne deux\ret trois --> ")));
    // Long texts cut with ".." to the detail column, the title too.
    sortie.setFontSize(11);
    for (const QString& debut : {QString(3, QChar(0xE9)), QStringLiteral("www")}) {
        const Trace* c = Texte(j, debut);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->texte.endsWith(QStringLiteral(".."))) << c->texte.toStdString();
        EXPECT_LT(c->texte.size(), 100);
        EXPECT_LT(c->x + sortie.TextWidth(c->texte), 200 - 3 + 2) << c->texte.toStdString();
    }
}

TEST_F(ListesErreursTest, OrdreDesNumerosEtSeparateurs) {
    std::vector<Erreur> v;
    for (int no : {3, 1, 2}) {
        Erreur e;
        e.no = no;
        e.numero = 1;
        v.push_back(e);
    }
    Numeros(v);
    const auto& j = Construire();
    QStringList numeros;
    for (const QString& t : Textes(j))
        if (t.startsWith(QStringLiteral("Err. n°"))) numeros << t;
    EXPECT_EQ(numeros, (QStringList{"Err. n°01", "Err. n°02", "Err. n°03"}));
    // Two separators across the frame, each above a block.
    std::vector<Trace> separateurs;
    for (const auto& l : Lignes(j, 1))
        if (l.y == l.y2 && l.y > 32 && l.y < Lignes(j, 1).back().y2) separateurs.push_back(l);
    ASSERT_EQ(separateurs.size(), 2u);
    EXPECT_DOUBLE_EQ(separateurs[0].x, 7);
    EXPECT_DOUBLE_EQ(separateurs[0].x2, 197);
    EXPECT_LT(separateurs[0].y, Texte(j, "Err. n°02")->y);
    EXPECT_GT(separateurs[0].y, Texte(j, "Err. n°01")->y);
}

TEST_F(ListesErreursTest, PlusieursPagesChacuneAvecEnteteEtPied) {
    Numeros(40);
    const auto& j = Construire();
    const int n = moteur.Nb_Pages;
    ASSERT_GE(n, 3);
    EXPECT_EQ(Pages(j), n);
    for (int p = 1; p <= n; ++p) {
        const QStringList t = Textes(j, p);
        EXPECT_EQ(t.mid(0, 7), (QStringList{"Rayonnage - Jean Martin", "4 décembre 2026",
                                            "Liste des erreurs signalées sur les numéros", "09h05", "Erreur", "Niveau",
                                            "Détail"}))
            << p;
        EXPECT_EQ(t.last(), QStringLiteral("page ") + QString::number(p));
        // Nothing printed below the room limit but the footer.
        for (const auto& tr : j) {
            if (tr.page == p && !tr.ligne && tr.taille == 11) {
                EXPECT_LT(tr.y, 267.0 + 0.01) << tr.texte.toStdString();
            }
        }
    }
    int blocs = 0;
    for (const QString& t : Textes(j)) blocs += t.startsWith(QStringLiteral("Err. n°"));
    EXPECT_EQ(blocs, 40);
}

TEST_F(ListesErreursTest, ListeDesTitresSansLigneDeNumero) {
    Vider(*Tables.Table_Erreurs_Gazette);
    Erreur e;
    e.no = 12;
    e.champ = QStringLiteral("TITRE_GAZETTE");
    Ecrire(*Tables.Table_Erreurs_Gazette, QStringLiteral("NO_ERRGAZETTE"), e);
    const auto& j = Construire(&Etat_Erreurs_Gazettes);
    EXPECT_EQ(Textes(j).mid(2, 1), QStringList{"Liste des erreurs signalées sur les gazettes"});
    // An empty note prints nothing after "Note".
    EXPECT_EQ(Textes(j).mid(7, 7), (QStringList{"Err. n°12", "Gz.005", "La Gazette du Rayon", "TITRE_GAZETTE",
                                                "06 bis --> 6 bis", "Note", "Rayonnage v1.0.1"}));
}

TEST_F(ListesErreursTest, ListeDesArticlesAvecLigneDArticle) {
    Vider(*Tables.Table_Erreurs_Article);
    Erreur e;
    e.no = 3;
    e.numero = 1;
    e.article = 2;
    e.champ = QStringLiteral("TITRE_ARTICLE");
    Ecrire(*Tables.Table_Erreurs_Article, QStringLiteral("NO_ERRARTICLE"), e);
    const QString titre =
        Valeur(*Tables.Table_Articles, QStringLiteral("IDX_NO_ARTICLE"), 2, QStringLiteral("TITRE_ARTICLE")).toString();
    const auto& j = Construire(&Etat_Erreurs_Articles);
    EXPECT_EQ(Textes(j)[2], QStringLiteral("Liste des erreurs signalées sur les articles"));
    EXPECT_EQ(Textes(j).mid(7, 9), (QStringList{"Err. n°03", "Gz.005", "La Gazette du Rayon", "Num.001", Num_Numero(1),
                                                "Art.002", moteur.Texte_Tronque(titre, 125), "TITRE_ARTICLE",
                                                "06 bis --> 6 bis"}));
}

TEST_F(ListesErreursTest, TableVideUnePageEtUnCadreVide) {
    Numeros(0);
    const auto& j = Construire();
    EXPECT_EQ(moteur.Nb_Pages, 1);
    EXPECT_EQ(Textes(j).size(), 9);
    EXPECT_EQ(Lignes(j, 1).size(), 7u);
}

TEST_F(ListesErreursTest, EtapeEnEchecMessagePuisArret) {
    Numeros(3);
    Tables.Table_Numeros.reset();  // line 2 can no longer be read
    script.MessageBoutons(QStringLiteral("Variable objet ou variable de bloc With non définie"), ui::vbExclamation);
    const auto& j = Construire();
    int blocs = 0;
    for (const QString& t : Textes(j)) blocs += t.startsWith(QStringLiteral("Err. n°"));
    EXPECT_EQ(blocs, 1);
    // The preview still gets its footer and its page count.
    EXPECT_EQ(Textes(j).last(), QStringLiteral("page 1"));
}

}  // namespace
