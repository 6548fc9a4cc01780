// The generated catalogue: one draw number, one pair of bases, every reference to an existing record; an empty pair.

#include <QRegularExpression>
#include <QSet>
#include <map>

#include "outils_bases.h"
#include "support/erreur_essai.h"

namespace {

basemaker::Options Exemple(int titres, unsigned tirage) {
    return {.utilisateur = "Marie Lefèvre", .titres = titres, .tirage = tirage, .fabrication = QDateTime(QDate(2024, 1, 2), QTime(9, 0))};
}

// Every row of every table of both bases, in file order.
QStringList Contenu(const BasesTemp& bases) {
    QStringList tout;
    Chaque_Table(BasesOuvertes(bases), [&](dao::Database& base, const dao::DefTable& t, bool) {
        for (const dao::DefChamp& c : t.champs) tout << t.nom << Colonne(base, t.nom, {}, c.nom);
    });
    return tout;
}

TEST(Echantillon, MemeTirageMemesBasesAutreTirageAutreCatalogue) {
    const QStringList a = Contenu(BasesTemp(Exemple(12, 7)));
    EXPECT_EQ(a, Contenu(BasesTemp(Exemple(12, 7))));
    EXPECT_NE(a, Contenu(BasesTemp(Exemple(12, 8))));
}

// Every table has rows; every foreign key names an existing record, whose title, issue or user the row agrees with;
// a printed number is once per title; dates exist (day and month may be unknown).
TEST(Echantillon, ChaqueReferenceMeneAUneFicheExistante) {
    BasesTemp bases(Exemple(30, 11));
    BasesOuvertes b(bases);
    struct Fiches { QString table, champ; std::map<int, QVariant> valeurs; };
    std::map<QString, Fiches> fiches;  // by key field: its table, another of its fields by key
    auto Numerotee = [&](bool perso, const QString& table, const QString& cle, const QString& champ) {
        Fiches& f = fiches[cle] = {(perso ? "P:" : "R:") + table, champ, {}};
        auto rs = b.de(perso).OpenRecordset(table);
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) f.valeurs[(*rs)[cle].Value().toInt()] = (*rs)[champ].Value();
    };
    for (const structure::Liste& l : structure::Listes()) Numerotee(l.personnelle, l.table, l.cle(), l.champ);
    Numerotee(false, "Gazettes", "NO_GAZETTE", "TITRE_GAZETTE");
    Numerotee(false, "Numéros", "NO_NUMERO", "NO_GAZETTE");
    Numerotee(false, "Articles", "NO_ARTICLE", "NO_NUMERO");
    std::map<int, QSet<QString>> numerosImprimes;
    int references = 0;
    Chaque_Table(b, [&](dao::Database& base, const dao::DefTable& t, bool perso) {
        const QString nom = (perso ? "P:" : "R:") + t.nom;
        SCOPED_TRACE(nom.toStdString());
        QSet<QString> champs;
        for (const dao::DefChamp& c : t.champs) champs << c.nom;
        auto rs = base.OpenRecordset(t.nom);
        EXPECT_GT(rs->RecordCount(), t.index.empty() ? 0 : 1);
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            auto no = [&](const QString& c) { return (*rs)[c].Value().toInt(); };
            for (const QString& c : champs) {
                if (!fiches.count(c) || fiches[c].table == nom) continue;
                ++references;
                const Fiches& f = fiches[c];
                ASSERT_EQ(f.valeurs.count(no(c)), 1u) << c.toStdString() << ' ' << no(c);
                if (champs.contains(f.champ)) { EXPECT_EQ((*rs)[f.champ].Value(), f.valeurs.at(no(c))) << c.toStdString(); }
            }
            if (nom == "P:Articles") {
                EXPECT_EQ(fiches["NO_NUMERO"].valeurs[fiches["NO_ARTICLE"].valeurs[no("NO_ARTICLE")].toInt()], no("NO_GAZETTE"));
            }
            if (perso && champs.contains("UTILISATEUR")) { EXPECT_EQ((*rs)["UTILISATEUR"].Value().toString(), "Marie Lefèvre"); }
            if (nom != "R:Numéros") continue;
            QString imprime = (*rs)["NUM_NUMERO"].Value().toString().normalized(QString::NormalizationForm_D).toUpper();
            imprime.remove(QRegularExpression(QStringLiteral("[^A-Z0-9]")));
            EXPECT_FALSE(numerosImprimes[no("NO_GAZETTE")].contains(imprime)) << imprime.toStdString();
            numerosImprimes[no("NO_GAZETTE")] << imprime;
            const int jour = no("JOUR"), mois = no("MOIS"), an = no("AN");
            EXPECT_TRUE(an == 0 || (an >= 1930 && an <= QDate::currentDate().year())) << an;
            EXPECT_TRUE(jour == 0 ? mois >= 0 && mois <= 12 && (mois == 0 || an > 0) : QDate(an, mois, jour).isValid())
                << jour << '/' << mois << '/' << an;
        }
    });
    EXPECT_GT(references, 1000);
}

// The no-choice row of every list alone; text sizes as read back (writers cut to them); every key index refuses a
// second record of a key, and a key past 32767.
TEST(Fabrique, CatalogueVideTaillesDesTextesEtClesUniquesSur16Bits) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    for (const structure::Liste& l : structure::Listes())
        EXPECT_EQ(Colonne(b.de(l.personnelle), l.table, {}, l.cle()) + Colonne(b.de(l.personnelle), l.table, {}, l.champ),
                  (QStringList{"0", ""})) << l.table.toStdString();
    EXPECT_EQ(Lignes(*b.reference, "Gazettes") + Lignes(*b.personnelle, "Articles"), 0);
    int cles = 0;
    Chaque_Table(b, [&](dao::Database& base, const dao::DefTable& t, bool) {
        SCOPED_TRACE(t.nom.toStdString());
        auto rs = base.OpenRecordset(t.nom);
        for (int i = 0; i < rs->FieldCount(); ++i)
            if (rs->Fields(i).Type() == dao::dbText) { EXPECT_EQ(rs->Fields(i).Size(), structure::Taille(rs->Fields(i).Name())); }
        if (t.index.empty()) return;  // Générale and Utilisateur: one row, no key
        ++cles;
        for (const auto& [valeur, erreur] : {std::pair<int, long>{32767, 0}, {32767, rz::err::Doublon}, {32768, rz::err::Depassement}}) {
            rs->AddNew();
            EXPECT_EQ(erreurDe([&] { rs->Fields(t.champs.front().nom) = valeur, rs->Update(); }), erreur) << valeur;
            if (erreur) rs->CancelUpdate();
        }
    });
    EXPECT_EQ(cles, 18);
}

// As many titles as a 16-bit key allows; one more is refused before anything is written.
TEST(Fabrique, TitresJusquALaLimiteDesCles) {
    basemaker::Options o{.titres = 32767, .numerosParTitre = 0, .articlesParNumero = 0};
    BasesTemp bases(o);
    EXPECT_EQ(bases.bilan.gazettes, 32767);
    QTemporaryDir dir;
    o.titres = 32768;
    EXPECT_EQ(erreurDe(basemaker::Fabriquer, dir.path(), o), rz::err::Depassement);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace
