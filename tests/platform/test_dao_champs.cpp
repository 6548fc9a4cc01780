// Fields: names in column order, types and sizes as declared, typed values read back, values refused, not stored.
#include <QTime>

#include "test_dao_outils.h"

using namespace dao_test;

namespace {

class Champs : public BaseTest {};

// Names in column order, types and sizes as declared, before and after a reopening; typed values read back.
TEST_F(Champs, NomsTypesTaillesEtValeursRelues) {
    using namespace dao;
    const struct { const char* nom; int type, taille; QVariant valeur; } colonnes[] = {
        {"NO_NUMERO", dbInteger, 2, 7}, {"NO_GAZETTE", dbInteger, 2, 12}, {"NUM_NUMERO", dbText, 20, QString("Été « 1925 »")},
        {"NB_PAGES", dbLong, 4, 100000}, {"NOTE", dbMemo, 0, QString("ligne 1\r\nligne 2").repeated(500)},
        {"DATE_MAJ", dbDate, 8, QDate(2024, 2, 29)}, {"HEURE", dbTime, 8, QTime(23, 5, 7)}, {"VALIDATION", dbBoolean, 1, true},
        {"PRIX", dbDouble, 8, 12.5}};
    numeros->AddNew();
    for (const auto& c : colonnes) numeros->Fields(c.nom) = c.valeur;
    numeros->Fields("NO_GAZETTE") = "12";  // converted to the column's type
    EXPECT_EQ(numeros->Fields("NO_GAZETTE").Value(), QVariant(12)) << "the buffer is what a field reads during AddNew";
    numeros->Update();
    for (int passe = 0; passe < 2; ++passe) {  // as created, then as read back from the file
        ASSERT_EQ(numeros->FieldCount(), int(std::size(colonnes)));
        for (int i = 0; i < numeros->FieldCount(); ++i) {
            const auto& c = colonnes[i];
            SCOPED_TRACE(c.nom);
            EXPECT_EQ(numeros->Fields(i).Name(), c.nom);
            EXPECT_EQ(numeros->Fields(i).Type(), c.type);
            EXPECT_EQ(numeros->Fields(i).Size(), c.taille);
            EXPECT_EQ(numeros->Fields(QString::fromLatin1(c.nom).toLower()).Name(), c.nom);
            EXPECT_EQ(passe ? numeros->Fields(c.nom).Value() : c.valeur, c.valeur);
        }
        rouvrir();
        numeros->MoveFirst();
    }
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().typeId(), QMetaType::Int);
    EXPECT_EQ(erreurDe([&] { numeros->Fields("INCONNU"); }), rz::err::ChampInconnu);
    EXPECT_EQ(erreurDe([&] { numeros->Fields(9); }), rz::err::ChampInconnu);
    // Null is an invalid QVariant, written over a value too; a Yes/No column holds no Null.
    numeros->Edit();
    for (const auto& c : colonnes)
        if (std::string_view(c.nom) != "NO_NUMERO") numeros->Fields(c.nom) = QVariant();
    numeros->Update();
    rouvrir();
    numeros->MoveFirst();
    for (const auto& c : colonnes)
        if (std::string_view(c.nom) != "NO_NUMERO" && std::string_view(c.nom) != "VALIDATION")
            { EXPECT_TRUE(numeros->Fields(c.nom).IsNull() && !numeros->Fields(c.nom).Value().isValid()) << c.nom; }
    EXPECT_EQ(numeros->Fields("VALIDATION").Value(), QVariant(false));
}

// Error 3163: nothing of the record is written, the edit stays pending; exactly the size fits.
TEST_F(Champs, TexteTropLongRefuseSansRienEcrire) {
    remplir(1);
    numeros->MoveFirst();
    numeros->Edit();
    numeros->Fields("NUM_NUMERO") = QString(21, QChar(u'é'));
    numeros->Fields("NO_GAZETTE") = 9;
    EXPECT_EQ(erreurDe(&dao::Recordset::Update, *numeros), rz::err::ChampTropLong);
    EXPECT_EQ(numeros->EditMode(), dao::dbEditInProgress);
    numeros->CancelUpdate();
    numeros->AddNew();
    numeros->Fields("NO_NUMERO") = 2;
    numeros->Fields("NUM_NUMERO") = QString(21, QChar(u'x'));
    EXPECT_EQ(erreurDe(&dao::Recordset::Update, *numeros), rz::err::ChampTropLong);
    numeros->Fields("NUM_NUMERO") = QString(20, QChar(u'é'));
    numeros->Update();
    rouvrir();
    numeros->MoveFirst();
    EXPECT_EQ(num(), "n°1");
    EXPECT_EQ(numeros->Fields("NO_GAZETTE").Value().toInt(), 1);
    numeros->MoveNext();
    EXPECT_EQ(num(), QString(20, QChar(u'é')));
    EXPECT_EQ(numeros->RecordCount(), 2);
}

// Overflow (6), never a wrapped value; a refused value writes nothing (keys at 32767 and 32768: the maker's tests).
TEST_F(Champs, DepassementsRefusesSansRienEcrire) {
    const struct { const char* champ; QVariant valeur; long erreur; /* 0: stored */ } cas[] = {
        {"NO_GAZETTE", -32768, 0},
        {"NO_GAZETTE", -32769, rz::err::Depassement},
        {"NO_GAZETTE", 40000.0, rz::err::Depassement},
        {"NO_GAZETTE", "abc", rz::err::IncompatibiliteType},
        {"NB_PAGES", 2147483647, 0},
        {"NB_PAGES", qint64(2147483648LL), rz::err::Depassement},
        {"DATE_MAJ", "pas une date", rz::err::IncompatibiliteType},
    };
    int no = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.champ) + " = " + c.valeur.toString().toStdString());
        numeros->AddNew();
        numeros->Fields("NO_NUMERO") = ++no;
        const long e = erreurDe([&] {
            numeros->Fields(c.champ) = c.valeur;
            numeros->Update();
        });
        EXPECT_EQ(e, c.erreur);
        if (e) numeros->CancelUpdate();
        rouvrir();
        aller(no);
        ASSERT_EQ(numeros->NoMatch(), e != 0);
        EXPECT_EQ(e ? c.valeur.toLongLong() : numeros->Fields(c.champ).Value().toLongLong(), c.valeur.toLongLong());
    }
}

TEST_F(Champs, SignetsEtDernierModifie) {
    remplir(3);
    numeros->MoveFirst();
    numeros->MoveNext();
    const QVariant signet = numeros->Bookmark();
    modifier(*numeros, "NB_PAGES", 12);
    numeros->MoveLast();
    numeros->setBookmark(numeros->LastModified());
    EXPECT_EQ(no(), 2);
    numeros->Delete();
    EXPECT_EQ(erreurDe(&dao::Recordset::setBookmark, *numeros, signet), rz::err::SignetInvalide);
    EXPECT_EQ(erreurDe(&dao::Recordset::Bookmark, *numeros), rz::err::PasEnregistrementCourant);
}

}  // namespace
