// The generated sample: deterministic for a seed, and every reference in it
// points at a record that exists.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <map>

#include "outils_bases.h"
#include "session/structure.h"

namespace {

basemaker::Options Exemple(int titres, unsigned graine) {
    basemaker::Options o;
    o.titres = titres;
    o.graine = graine;
    o.utilisateur = QStringLiteral("Marie Lefèvre");
    o.initiales = QStringLiteral("ML");
    o.administrateur = QStringLiteral("Paul Girard");
    o.fabrication = QDateTime(QDate(2024, 1, 2), QTime(9, 0, 0));
    return o;
}

// Every table of both bases, every row in file order.
QStringList Contenu(const BasesTemp& bases) {
    BasesOuvertes b(bases);
    QStringList tout;
    for (const auto& t : structure::Tables_Reference()) tout << t.nom << Lignes(*b.reference, t.nom);
    for (const auto& t : structure::Tables_Personnelles()) tout << t.nom << Lignes(*b.personnelle, t.nom);
    return tout;
}

QSet<int> Cles(dao::Database& base, const QString& table, const QString& index, const QString& champ) {
    QSet<int> s;
    for (const QVariant& v : Colonne(base, table, index, champ)) s.insert(v.toInt());
    return s;
}

}  // namespace

TEST(Echantillon, SameSeedSameBasesOtherSeedOtherCatalogue) {
    const QStringList a = Contenu(BasesTemp(Exemple(12, 7)));
    const QStringList b = Contenu(BasesTemp(Exemple(12, 7)));
    const QStringList c = Contenu(BasesTemp(Exemple(12, 8)));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_GT(a.size(), 12 * 8);
}

TEST(Echantillon, SizesFollowTheOptions) {
    basemaker::Options o = Exemple(25, 3);
    o.numerosParTitre = 6;
    o.articlesParNumero = 3;
    BasesTemp bases(o);
    EXPECT_EQ(bases.bilan.gazettes, 25);
    EXPECT_EQ(bases.bilan.numeros, 150);
    EXPECT_EQ(bases.bilan.articles, 450);
    BasesOuvertes b(bases);
    EXPECT_EQ(b.reference->OpenRecordset(QStringLiteral("Gazettes"))->RecordCount(), 25);
    EXPECT_EQ(b.reference->OpenRecordset(QStringLiteral("Numéros"))->RecordCount(), 150);
    EXPECT_EQ(b.reference->OpenRecordset(QStringLiteral("Articles"))->RecordCount(), 450);
    EXPECT_GT(b.personnelle->OpenRecordset(QStringLiteral("Articles"))->RecordCount(), 0);
    for (const char* t : {"Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"})
        EXPECT_GT(b.personnelle->OpenRecordset(QString::fromUtf8(t))->RecordCount(), 0) << t;
}

TEST(Echantillon, TitleOneGetsExactlyTheIssuesAsked) {
    basemaker::Options o = Exemple(5, 1);
    o.numerosTitreUn = 300;
    BasesTemp bases(o);
    BasesOuvertes b(bases);
    auto rs = b.reference->OpenRecordset(QStringLiteral("Numéros"));
    rs->setIndex(QStringLiteral("IDX_NUMERO_GAZETTE"));
    rs->Seek(QStringLiteral("="), {1});
    ASSERT_FALSE(rs->NoMatch());
    int n = 0;
    while (!rs->Eof() && rs->Fields(QStringLiteral("NO_GAZETTE")).Value().toInt() == 1) {
        ++n;
        rs->MoveNext();
    }
    EXPECT_EQ(n, 300);
    EXPECT_EQ(rs->RecordCount(), 300 + 4 * o.numerosParTitre);
}

TEST(Echantillon, KeysRunFromOneAndLookupsFromZero) {
    BasesTemp bases(Exemple(10, 5));
    BasesOuvertes b(bases);
    const struct { bool perso; const char* table; const char* index; const char* cle; } cas[] = {
        {false, "Gazettes", "IDX_GAZETTE_NO", "NO_GAZETTE"},   {false, "Numéros", "IDX_NUMERO_NO", "NO_NUMERO"},
        {false, "Articles", "IDX_NO_ARTICLE", "NO_ARTICLE"},   {false, "Rubriques", "NO_RUBRIQUE", "NO_RUBRIQUE"},
        {true, "Articles", "IDX_ARTICLE_NO", "NO_ARTICLE_PERSO"}, {true, "Erreurs_Gazette", "NO_ERR_GAZETTE", "NO_ERRGAZETTE"},
        {true, "Erreurs_Numero", "NO_ERR_NUMERO", "NO_ERRNUMERO"}, {true, "Erreurs_Article", "NO_ERR_ARTICLE", "NO_ERRARTICLE"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.table);
        const QVariantList cles = Colonne(c.perso ? *b.personnelle : *b.reference, QString::fromUtf8(c.table),
                                          QString::fromUtf8(c.index), QString::fromUtf8(c.cle));
        ASSERT_FALSE(cles.isEmpty());
        for (int i = 0; i < cles.size(); ++i) EXPECT_EQ(cles[i].toInt(), i + 1);
    }
    for (const structure::Liste& l : structure::Listes()) {
        SCOPED_TRACE(l.table.toStdString());
        const QVariantList cles = Colonne(l.personnelle ? *b.personnelle : *b.reference, l.table, l.cle(), l.cle());
        ASSERT_GT(cles.size(), 1);
        for (int i = 0; i < cles.size(); ++i) EXPECT_EQ(cles[i].toInt(), i);
    }
}

TEST(Echantillon, EveryReferencePointsAtAnExistingRecord) {
    BasesTemp bases(Exemple(30, 11));
    BasesOuvertes b(bases);
    dao::Database& ref = *b.reference;
    dao::Database& perso = *b.personnelle;
    const QSet<int> gazettes = Cles(ref, "Gazettes", "IDX_GAZETTE_NO", "NO_GAZETTE");
    std::map<QString, QSet<int>> listes;
    for (const structure::Liste& l : structure::Listes())
        listes[l.cle()] = Cles(l.personnelle ? perso : ref, l.table, l.cle(), l.cle());

    auto verifier = [&](dao::Recordset& rs, const char* champ) {
        const int v = rs.Fields(QString::fromUtf8(champ)).Value().toInt();
        EXPECT_TRUE(listes[QString::fromUtf8(champ)].contains(v)) << champ << " = " << v;
    };
    for (const QVariant& v : Colonne(ref, "Gazettes", "IDX_GAZETTE_NO", "NO_PERIODICITE"))
        EXPECT_TRUE(listes["NO_PERIODICITE"].contains(v.toInt()));

    std::map<int, int> gazetteDuNumero;
    std::map<int, QString> titreGazette;
    {
        auto g = ref.OpenRecordset("Gazettes");
        g->MoveFirst();
        for (; !g->Eof(); g->MoveNext())
            titreGazette[g->Fields("NO_GAZETTE").Value().toInt()] = g->Fields("TITRE_GAZETTE").Value().toString();
    }
    auto n = ref.OpenRecordset("Numéros");
    n->MoveFirst();
    std::map<int, QSet<QString>> numerosImprimes;
    for (; !n->Eof(); n->MoveNext()) {
        const int g = n->Fields("NO_GAZETTE").Value().toInt();
        EXPECT_TRUE(gazettes.contains(g));
        gazetteDuNumero[n->Fields("NO_NUMERO").Value().toInt()] = g;
        for (const char* c : {"NO_FORMAT", "NO_EDITEUR", "NO_IMPRIMEUR"}) verifier(*n, c);
        // A printed number appears once per title, whatever its case or punctuation.
        QString cle = n->Fields("NUM_NUMERO").Value().toString().normalized(QString::NormalizationForm_D).toUpper();
        cle.remove(QRegularExpression(QStringLiteral("[^A-Z0-9]")));
        EXPECT_FALSE(numerosImprimes[g].contains(cle)) << cle.toStdString();
        numerosImprimes[g].insert(cle);
    }
    std::map<int, int> numeroDeLArticle;
    auto a = ref.OpenRecordset("Articles");
    a->MoveFirst();
    for (; !a->Eof(); a->MoveNext()) {
        const int no = a->Fields("NO_NUMERO").Value().toInt();
        EXPECT_EQ(gazetteDuNumero.count(no), 1u) << "numéro " << no;
        numeroDeLArticle[a->Fields("NO_ARTICLE").Value().toInt()] = no;
        verifier(*a, "NO_AUTEUR");
        verifier(*a, "NO_GENRE");
    }
    auto p = perso.OpenRecordset("Articles");
    p->MoveFirst();
    for (; !p->Eof(); p->MoveNext()) {
        const int art = p->Fields("NO_ARTICLE").Value().toInt();
        ASSERT_EQ(numeroDeLArticle.count(art), 1u) << "article " << art;
        EXPECT_EQ(p->Fields("NO_GAZETTE").Value().toInt(), gazetteDuNumero[numeroDeLArticle[art]]);
        for (const char* c : {"NO_POSSESSION", "NO_STOCKAGE", "NO_ETAT", "NO_SUPPORT"}) verifier(*p, c);
    }
    for (const char* table : {"Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"}) {
        auto e = perso.OpenRecordset(QString::fromUtf8(table));
        e->MoveFirst();
        for (; !e->Eof(); e->MoveNext()) {
            const int g = e->Fields("NO_GAZETTE").Value().toInt();
            ASSERT_TRUE(gazettes.contains(g)) << table;
            EXPECT_EQ(e->Fields("TITRE_GAZETTE").Value().toString(), titreGazette[g]);
            EXPECT_EQ(e->Fields("UTILISATEUR").Value().toString(), QStringLiteral("Marie Lefèvre"));
            if (QString::fromUtf8(table) != "Erreurs_Gazette") {
                EXPECT_EQ(gazetteDuNumero[e->Fields("NO_NUMERO").Value().toInt()], g) << table;
            }
            if (QString::fromUtf8(table) == "Erreurs_Article") {
                EXPECT_EQ(numeroDeLArticle[e->Fields("NO_ARTICLE").Value().toInt()],
                          e->Fields("NO_NUMERO").Value().toInt());
            }
        }
    }
}

TEST(Echantillon, IssuesLookLikeTheRealOnes) {
    BasesTemp bases(Exemple(60, 2));
    BasesOuvertes b(bases);
    auto n = b.reference->OpenRecordset("Numéros");
    n->MoveFirst();
    int bis = 0, horsSerie = 0, couvertures = 0, sansJour = 0, sansMois = 0;
    const QRegularExpression image(QStringLiteral("^gz\\d{3,}_n\\d{3,}\\.jpg$"));
    for (; !n->Eof(); n->MoveNext()) {
        const QString num = n->Fields("NUM_NUMERO").Value().toString();
        bis += num.endsWith(QStringLiteral("bis"));
        horsSerie += num.startsWith(QStringLiteral("Hors-série "));
        const int jour = n->Fields("JOUR").Value().toInt(), mois = n->Fields("MOIS").Value().toInt(),
                  an = n->Fields("AN").Value().toInt();
        EXPECT_TRUE(jour >= 0 && jour <= 31 && mois >= 0 && mois <= 12);
        EXPECT_TRUE(an == 0 || (an >= 1930 && an <= QDate::currentDate().year())) << an;
        if (jour > 0) {
            EXPECT_TRUE(mois > 0 && an > 0 && QDate(an, mois, jour).isValid());
        }
        if (mois > 0) {
            EXPECT_GT(an, 0);
        }
        sansJour += (jour == 0);
        sansMois += (mois == 0);
        const QVariant img = n->Fields("IMAGE").Value();
        if (!img.isNull()) {
            EXPECT_TRUE(image.match(img.toString()).hasMatch()) << img.toString().toStdString();
            ++couvertures;
        }
    }
    EXPECT_GT(bis, 0);
    EXPECT_GT(horsSerie, 0);
    EXPECT_GT(couvertures, 0);
    EXPECT_GT(sansJour, 0);
    EXPECT_GT(sansMois, 0);

    const QStringList titres = [&] {
        QStringList l;
        for (const QVariant& v : Colonne(*b.reference, "Gazettes", "IDX_GAZETTE_NO", "TITRE_GAZETTE")) l << v.toString();
        return l;
    }();
    EXPECT_EQ(QSet<QString>(titres.begin(), titres.end()).size(), titres.size());
    EXPECT_TRUE(std::any_of(titres.begin(), titres.end(), [](const QString& t) { return t.startsWith("La Gazette "); }));
    int imagesArticles = 0;
    for (const QVariant& v : Colonne(*b.reference, "Articles", "IDX_NO_ARTICLE", "IMAGE")) imagesArticles += !v.isNull();
    EXPECT_GT(imagesArticles, 0);
}
