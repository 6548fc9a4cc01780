// Fields: names in column order, types and sizes as declared, typed values read
// back from the file, and the checks that refuse a value rather than store it.
#include <QTime>

#include "test_dao_outils.h"

using namespace dao_test;

namespace {

class Champs : public BaseTest {};

struct CasChamp {
    const char* nom;
    int type;
    int taille;
};

TEST_F(Champs, NomsTypesEtTaillesDansLOrdreDesColonnes) {
    const CasChamp attendus[] = {
        {"NO_NUMERO", dao::dbInteger, 2}, {"NO_GAZETTE", dao::dbInteger, 2}, {"NUM_NUMERO", dao::dbText, 20},
        {"NB_PAGES", dao::dbLong, 4},     {"NOTE", dao::dbMemo, 0},          {"DATE_MAJ", dao::dbDate, 8},
        {"HEURE", dao::dbTime, 8},        {"VALIDATION", dao::dbBoolean, 1}, {"PRIX", dao::dbDouble, 8},
    };
    for (int passe = 0; passe < 2; ++passe) {  // as created, then as read back from the file
        ASSERT_EQ(numeros->FieldCount(), int(std::size(attendus)));
        for (int i = 0; i < numeros->FieldCount(); ++i) {
            SCOPED_TRACE(attendus[i].nom);
            EXPECT_EQ(numeros->Fields(i).Name(), attendus[i].nom);
            EXPECT_EQ(numeros->Fields(i).Type(), attendus[i].type);
            EXPECT_EQ(numeros->Fields(i).Size(), attendus[i].taille);
            EXPECT_EQ(numeros->Fields(QString::fromLatin1(attendus[i].nom).toLower()).Name(), attendus[i].nom);
        }
        rouvrir();
    }
    EXPECT_EQ(numeros->Name(), "Numéros");
    EXPECT_EQ(erreurDe([&] { numeros->Fields("INCONNU"); }), rz::err::ChampInconnu);
    EXPECT_EQ(erreurDe([&] { numeros->Fields(9); }), rz::err::ChampInconnu);
}

TEST_F(Champs, ValeursTypeesRelues) {
    const QDate date(2024, 2, 29);
    const QTime heure(23, 5, 7);
    numeros->AddNew();
    numeros->Fields("NO_NUMERO") = 7;
    numeros->Fields("NO_GAZETTE") = "12";  // converted to the column's type
    numeros->Fields("NUM_NUMERO") = "Été « 1925 »";
    numeros->Fields("NB_PAGES") = 100000;
    numeros->Fields("NOTE") = QString("ligne 1\r\nligne 2").repeated(500);
    numeros->Fields("DATE_MAJ") = date;
    numeros->Fields("HEURE") = heure;
    numeros->Fields("VALIDATION") = true;
    numeros->Fields("PRIX") = 12.5;
    // The buffer is what a field reads during AddNew.
    EXPECT_EQ(numeros->Fields("NO_GAZETTE").Value(), QVariant(12));
    numeros->Update();
    rouvrir();
    ASSERT_EQ(numeros->RecordCount(), 1);
    numeros->MoveFirst();
    auto valeur = [&](const char* nom) { return numeros->Fields(nom).Value(); };
    EXPECT_EQ(valeur("NO_NUMERO").typeId(), QMetaType::Int);
    EXPECT_EQ(valeur("NO_GAZETTE"), QVariant(12));
    EXPECT_EQ(valeur("NUM_NUMERO").typeId(), QMetaType::QString);
    EXPECT_EQ(valeur("NUM_NUMERO").toString(), "Été « 1925 »");
    EXPECT_EQ(valeur("NB_PAGES"), QVariant(100000));
    EXPECT_EQ(valeur("NOTE").toString(), QString("ligne 1\r\nligne 2").repeated(500));
    EXPECT_EQ(valeur("DATE_MAJ").typeId(), QMetaType::QDate);
    EXPECT_EQ(valeur("DATE_MAJ").toDate(), date);
    EXPECT_EQ(valeur("HEURE").typeId(), QMetaType::QTime);
    EXPECT_EQ(valeur("HEURE").toTime(), heure);
    EXPECT_EQ(valeur("VALIDATION").typeId(), QMetaType::Bool);
    EXPECT_TRUE(valeur("VALIDATION").toBool());
    EXPECT_DOUBLE_EQ(valeur("PRIX").toDouble(), 12.5);
}

TEST_F(Champs, NullEstUnQVariantInvalide) {
    numeros->AddNew();
    numeros->Fields("NO_NUMERO") = 1;
    numeros->Update();
    numeros->MoveFirst();
    numeros->Edit();
    numeros->Fields("NUM_NUMERO") = "provisoire";
    numeros->Fields("NUM_NUMERO") = QVariant();
    numeros->Update();
    rouvrir();
    numeros->MoveFirst();
    for (const char* nom : {"NO_GAZETTE", "NUM_NUMERO", "NOTE", "DATE_MAJ", "HEURE", "PRIX"}) {
        SCOPED_TRACE(nom);
        EXPECT_FALSE(numeros->Fields(nom).Value().isValid());
        EXPECT_TRUE(numeros->Fields(nom).IsNull());
    }
    // A Yes/No column holds no Null: a new record's flag is False.
    EXPECT_EQ(numeros->Fields("VALIDATION").Value(), QVariant(false));
}

TEST_F(Champs, TexteTropLongRefuseSansRienEcrire) {
    remplir(1);
    numeros->MoveFirst();
    numeros->Edit();
    numeros->Fields("NUM_NUMERO") = QString(21, QChar(u'é'));
    numeros->Fields("NO_GAZETTE") = 9;
    EXPECT_EQ(erreurDe([&] { numeros->Update(); }), rz::err::ChampTropLong);
    numeros->CancelUpdate();
    numeros->AddNew();
    numeros->Fields("NO_NUMERO") = 2;
    numeros->Fields("NUM_NUMERO") = QString(21, QChar(u'x'));
    EXPECT_EQ(erreurDe([&] { numeros->Update(); }), rz::err::ChampTropLong);
    numeros->CancelUpdate();
    // Exactly the column's size fits.
    numeros->AddNew();
    numeros->Fields("NO_NUMERO") = 3;
    numeros->Fields("NUM_NUMERO") = QString(20, QChar(u'é'));
    numeros->Update();
    rouvrir();
    EXPECT_EQ(numeros->RecordCount(), 2);
    numeros->MoveFirst();
    EXPECT_EQ(numeros->Fields("NUM_NUMERO").Value().toString(), "n°1");
    EXPECT_EQ(numeros->Fields("NO_GAZETTE").Value().toInt(), 1);
    numeros->MoveNext();
    EXPECT_EQ(numeros->Fields("NUM_NUMERO").Value().toString(), QString(20, QChar(u'é')));
}

struct CasDepassement {
    const char* champ;
    QVariant valeur;
    long erreur;  // 0: stored
};

class Depassements : public BaseTest, public ::testing::WithParamInterface<CasDepassement> {};

TEST_P(Depassements, RefuseOuStocke) {
    const CasDepassement c = GetParam();
    numeros->AddNew();
    numeros->Fields("NO_NUMERO") = 1;
    const long e = erreurDe([&] {
        numeros->Fields(c.champ) = c.valeur;
        numeros->Update();
    });
    EXPECT_EQ(e, c.erreur);
    if (e) numeros->CancelUpdate();
    rouvrir();
    EXPECT_EQ(numeros->RecordCount(), e ? 0 : 1);
    if (!e) {
        numeros->MoveFirst();
        EXPECT_EQ(numeros->Fields(c.champ).Value().toLongLong(), c.valeur.toLongLong());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entiers, Depassements,
    ::testing::Values(CasDepassement{"NO_GAZETTE", 32767, 0}, CasDepassement{"NO_GAZETTE", 32768, rz::err::Depassement},
                      CasDepassement{"NO_GAZETTE", -32768, 0},
                      CasDepassement{"NO_GAZETTE", -32769, rz::err::Depassement},
                      CasDepassement{"NO_GAZETTE", 40000.0, rz::err::Depassement},
                      CasDepassement{"NO_GAZETTE", "abc", rz::err::IncompatibiliteType},
                      CasDepassement{"NB_PAGES", 2147483647, 0},
                      CasDepassement{"NB_PAGES", qint64(2147483648LL), rz::err::Depassement},
                      CasDepassement{"DATE_MAJ", "pas une date", rz::err::IncompatibiliteType}));

TEST_F(Champs, NouvelleCleAuDelaDe32767Refusee) {
    ajouterNumero(*numeros, 32767, 1, "dernier");
    numeros->setIndex("IDX_NUMERO_NO");
    numeros->MoveLast();
    const int suivante = numeros->Fields("NO_NUMERO").Value().toInt() + 1;
    numeros->AddNew();
    numeros->Fields("NO_NUMERO") = suivante;
    try {
        numeros->Update();
        FAIL() << "clé 32768 acceptée";
    } catch (const rz::Erreur& e) {
        EXPECT_EQ(e.Number(), rz::err::Depassement);
        EXPECT_TRUE(e.Description().startsWith("Dépassement de capacité"));
    }
    numeros->CancelUpdate();
    EXPECT_EQ(numeros->RecordCount(), 1);
    numeros->Seek("=", {-32768});
    EXPECT_TRUE(numeros->NoMatch());
}

TEST_F(Champs, NomsLitterauxOuConstruitsDonnentLeMemeChamp) {
    remplir(3);
    numeros->MoveLast();
    const QString construit = QString("NUM_") + "NUMERO";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(numeros->Fields(QStringLiteral("NO_NUMERO")).Value().toInt(), 3);
        EXPECT_EQ(numeros->Fields(QStringLiteral("NUM_NUMERO")).Value().toString(), "n°3");
        EXPECT_EQ(numeros->Fields(QStringLiteral("NO_GAZETTE")).Value().toInt(), 1);
        EXPECT_EQ((*numeros)[construit].Value().toString(), "n°3");
        EXPECT_EQ((*numeros)["nb_pages"].Name(), "NB_PAGES");
        EXPECT_EQ((*numeros)[4].Name(), "NOTE");
    }
}

TEST_F(Champs, SignetsEtDernierModifie) {
    remplir(3);
    EXPECT_FALSE(base->OpenRecordset(QStringLiteral("Numéros"))->LastModified().isValid());
    numeros->MoveFirst();
    numeros->MoveNext();
    const QVariant signet = numeros->Bookmark();
    numeros->MoveLast();
    numeros->setBookmark(signet);
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 2);
    numeros->Delete();
    EXPECT_EQ(erreurDe([&] { numeros->setBookmark(signet); }), rz::err::SignetInvalide);
    EXPECT_EQ(erreurDe([&] { numeros->Bookmark(); }), rz::err::PasEnregistrementCourant);
    numeros->MoveFirst();
    numeros->Edit();
    numeros->Fields("NB_PAGES") = 12;
    numeros->Update();
    numeros->MoveLast();
    numeros->setBookmark(numeros->LastModified());
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 1);
}

TEST_F(Champs, EcrireSansEditionOuLireApresAnnulation) {
    remplir(1);
    numeros->MoveFirst();
    EXPECT_EQ(erreurDe([&] { numeros->Fields("NUM_NUMERO") = "x"; }), rz::err::PasDEdition);
    numeros->Edit();
    numeros->Fields("NUM_NUMERO") = "x";
    EXPECT_EQ(numeros->Fields("NUM_NUMERO").Value().toString(), "x");
    numeros->CancelUpdate();
    EXPECT_EQ(numeros->Fields("NUM_NUMERO").Value().toString(), "n°1");
}

}  // namespace
