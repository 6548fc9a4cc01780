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
    // The report numbers drawn on page `page` (0: every page).
    static QStringList Rapports(const std::vector<Trace>& j, int page = 0) {
        return Textes(j, page).filter(QRegularExpression(QStringLiteral("^Err\\. n°")));
    }
};

TEST_F(ListesErreursTest, UnRapportQuatreLignesSansSeparateur) {
    Erreur e;
    e.no = 7;
    e.numero = 2;
    e.note = QStringLiteral("Vu sur l'exemplaire\r\nde la bibliothèque");
    Numeros({e});
    const auto& j = Construire();
    EXPECT_EQ(Textes(j).mid(2, 1) + Textes(j).mid(7, 9),
              (QStringList{"Liste des erreurs signalées sur les numéros", "Err. n°07", "Gz.005", "La Gazette du Rayon", "Num.002",
                           Num_Numero(2), "NUM_NUMERO", "06 bis --> 6 bis", "Note", "Vu sur l'exemplaire de la bibliothèque"}));
    // Columns at 10 and 70 mm; the field name in bold, the values in red.
    EXPECT_DOUBLE_EQ(Texte(j, "Err. n°07")->x + Texte(j, "La Gazette")->x, 10 + 70);
    EXPECT_TRUE(Texte(j, "NUM_NUMERO")->gras);
    EXPECT_EQ(Texte(j, "06 bis")->couleur, 255);
    // One page, no separator: only the frame's seven lines, closing 1 mm under the note.
    const auto lignes = Lignes(j, 1);
    ASSERT_EQ(lignes.size(), 7u);
    sortie.setFontSize(11);
    EXPECT_DOUBLE_EQ(lignes[2].y, Entier_Arrondi(Texte(j, "Vu sur")->y + sortie.TextHeight()) + 1);
}

TEST_F(ListesErreursTest, ValeursVidesNotesLonguesEtNumeroDisparu) {
    Erreur vide;
    vide.numero = 32000;  // no issue carries it any more
    vide.apres = QVariant();
    vide.avant = QStringLiteral("ligne un\r\nligne deux\ret trois");
    Erreur longue;
    longue.no = 2;
    longue.titre = QString(100, QChar(0xE9));  // the column's whole size
    longue.note = QString(400, QLatin1Char('w'));
    Numeros({vide, longue});
    const auto& j = Construire();
    const QStringList t = Textes(j);
    // The missing issue leaves its column empty and the report goes on.
    EXPECT_EQ(t.mid(t.indexOf(QStringLiteral("Num.32000")), 3),
              (QStringList{"Num.32000", "NUM_NUMERO", "ligne un ligne deux\ret trois --> "}));
    // Long texts cut with ".." to the detail column, the title too.
    sortie.setFontSize(11);
    for (const QString& debut : {QString(3, QChar(0xE9)), QStringLiteral("www")}) {
        const Trace* c = Texte(j, debut);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->texte.endsWith(QStringLiteral(".."))) << c->texte.toStdString();
        EXPECT_LT(c->x + sortie.TextWidth(c->texte), 200 - 3 + 2) << c->texte.toStdString();
    }
}

TEST_F(ListesErreursTest, OrdreDesNumerosSeparateursEtPages) {
    std::vector<Erreur> v(40);
    for (int i = 0; i < 40; ++i) v[size_t(i)].no = 40 - i;  // written last first
    Numeros(v);
    const auto& j = Construire();
    const QStringList numeros = Rapports(j);
    ASSERT_EQ(numeros.size(), 40);
    EXPECT_EQ(numeros.mid(0, 3), (QStringList{"Err. n°01", "Err. n°02", "Err. n°03"}));
    // A separator across the frame above each block but the page's first.
    const auto l = Lignes(j, 1);
    QList<double> separateurs;
    for (const auto& t : l)
        if (t.y == t.y2 && t.y > 32 && t.y < l.back().y2 && t.x2 - t.x == 190) separateurs << t.y;
    ASSERT_EQ(separateurs.size(), Rapports(j, 1).size() - 1);
    EXPECT_TRUE(separateurs[0] > Texte(j, "Err. n°01")->y && separateurs[0] < Texte(j, "Err. n°02")->y);
    // Every page ends with its footer; nothing but the footer under the room limit.
    ASSERT_GE(moteur.Nb_Pages, 3);
    for (int p = 1; p <= moteur.Nb_Pages; ++p) EXPECT_EQ(Textes(j, p).last(), QStringLiteral("page ") + QString::number(p));
    for (const auto& tr : j)
        if (!tr.ligne && tr.taille == 11) EXPECT_LT(tr.y, 267.0 + 0.01) << tr.texte.toStdString();
}

TEST_F(ListesErreursTest, ListesDesTitresEtDesArticles) {
    Erreur e;
    e.no = 3;
    e.article = 2;
    Ecrire(*Tables.Table_Erreurs_Gazette, "NO_ERRGAZETTE", e);
    Ecrire(*Tables.Table_Erreurs_Article, "NO_ERRARTICLE", e);
    // Titles: no issue line; an empty note prints nothing after "Note".
    QStringList t = Textes(Construire(&Etat_Erreurs_Gazettes));
    EXPECT_EQ(t.mid(2, 1) + t.mid(7, 7), (QStringList{"Liste des erreurs signalées sur les gazettes", "Err. n°03", "Gz.005",
                                                      "La Gazette du Rayon", "NUM_NUMERO", "06 bis --> 6 bis", "Note",
                                                      "Rayonnage v1.0.1"}));
    // Articles: the issue line, then the article's code and title.
    const QString titre =
        Valeur(*Tables.Table_Articles, QStringLiteral("IDX_NO_ARTICLE"), 2, QStringLiteral("TITRE_ARTICLE")).toString();
    const size_t avant = sortie.Journal().size();
    const auto& j = Construire(&Etat_Erreurs_Articles);
    t = Textes(std::vector<Trace>(j.begin() + long(avant), j.end()));
    EXPECT_EQ(t.mid(2, 1) + t.mid(7, 8), (QStringList{"Liste des erreurs signalées sur les articles", "Err. n°03", "Gz.005",
                                                      "La Gazette du Rayon", "Num.001", Num_Numero(1), "Art.002",
                                                      moteur.Texte_Tronque(titre, 125), "NUM_NUMERO"}));
}

TEST_F(ListesErreursTest, EtapeEnEchecMessagePuisArret) {
    Numeros(3);
    Tables.Table_Numeros.reset();  // line 2 can no longer be read
    script.MessageBoutons(QStringLiteral("Variable objet ou variable de bloc With non définie"), ui::vbExclamation);
    const auto& j = Construire();
    EXPECT_EQ(Rapports(j).size(), 1);
    EXPECT_EQ(Textes(j).last(), QStringLiteral("page 1"));  // the preview still gets its footer
}

}  // namespace
