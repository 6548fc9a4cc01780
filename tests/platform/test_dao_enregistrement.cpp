// Current-record rules of table-type recordsets: moves, seeks, index orders,
// and where the current record stands after AddNew, Update and Delete.
#include "test_dao_outils.h"

using namespace dao_test;
using rz::err::PasEnregistrementCourant;

namespace {

class Enregistrement : public BaseTest {};

TEST_F(Enregistrement, TableVideEstAuxDeuxBouts) {
    EXPECT_EQ(numeros->RecordCount(), 0);
    EXPECT_TRUE(numeros->Eof());
    EXPECT_TRUE(numeros->Bof());
    numeros->setIndex("IDX_NUMERO_NO");
    numeros->MoveLast();  // a writer's "last key + 1" finds an empty table this way
    EXPECT_TRUE(numeros->Eof());
    EXPECT_TRUE(numeros->Bof());
    EXPECT_EQ(erreurDe([&] { numeros->Fields("NO_NUMERO").Value(); }), PasEnregistrementCourant);
    EXPECT_EQ(erreurDe([&] { numeros->MoveNext(); }), PasEnregistrementCourant);
}

TEST_F(Enregistrement, ParcoursDansLOrdreDeLIndex) {
    for (int no : {5, 2, 9, 1, 7}) ajouterNumero(*numeros, no, 1, QString::number(no));
    EXPECT_EQ(numeros->RecordCount(), 5);
    // Without an index: insertion order.
    numeros->MoveFirst();
    EXPECT_EQ(suite(*numeros), (QList<int>{5, 2, 9, 1, 7}));
    numeros->setIndex("IDX_NUMERO_NO");
    EXPECT_EQ(numeros->Index(), "IDX_NUMERO_NO");
    numeros->MoveFirst();
    EXPECT_FALSE(numeros->Bof());
    EXPECT_EQ(suite(*numeros), (QList<int>{1, 2, 5, 7, 9}));
    EXPECT_TRUE(numeros->Eof());
    EXPECT_EQ(erreurDe([&] { numeros->MoveNext(); }), PasEnregistrementCourant);
    // From the end, MovePrevious reaches the last record, then back to BOF.
    numeros->MovePrevious();
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 9);
    QList<int> arriere;
    for (; !numeros->Bof(); numeros->MovePrevious()) arriere << numeros->Fields("NO_NUMERO").Value().toInt();
    EXPECT_EQ(arriere, (QList<int>{9, 7, 5, 2, 1}));
    EXPECT_EQ(erreurDe([&] { numeros->Fields("NO_NUMERO").Value(); }), PasEnregistrementCourant);
    EXPECT_EQ(erreurDe([&] { numeros->MovePrevious(); }), PasEnregistrementCourant);
    numeros->MoveNext();  // from BOF to the first record
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 1);
    numeros->MoveLast();
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 9);
}

TEST_F(Enregistrement, IndexADeuxColonnesEtSeekSurLaPremiere) {
    // Title 2's issues, added out of order, with ties on the printed number.
    ajouterNumero(*numeros, 1, 2, "b");
    ajouterNumero(*numeros, 2, 1, "z");
    ajouterNumero(*numeros, 3, 2, "A");
    ajouterNumero(*numeros, 4, 3, "a");
    ajouterNumero(*numeros, 5, 2, "a");  // equal to "A" without regard to case: after it
    ajouterNumero(*numeros, 6, 2, QVariant());  // Null sorts first
    numeros->setIndex("IDX_NUMERO_GAZETTE");
    numeros->Seek("=", {2});
    ASSERT_FALSE(numeros->NoMatch());
    QList<int> titre2;
    while (!numeros->Eof() && numeros->Fields("NO_GAZETTE").Value().toInt() == 2) {
        titre2 << numeros->Fields("NO_NUMERO").Value().toInt();
        numeros->MoveNext();
    }
    EXPECT_EQ(titre2, (QList<int>{6, 3, 5, 1}));
    // Both columns, in any case.
    numeros->Seek("=", {2, "B"});
    ASSERT_FALSE(numeros->NoMatch());
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 1);
    numeros->Seek("=", {3, "A"});
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 4);
}

TEST_F(Enregistrement, SeekRateNeLaissePasDEnregistrementCourant) {
    remplir(4);
    numeros->setIndex("IDX_NUMERO_NO");
    numeros->Seek("=", {3});
    ASSERT_FALSE(numeros->NoMatch());
    numeros->Seek("=", {42});
    EXPECT_TRUE(numeros->NoMatch());
    EXPECT_TRUE(numeros->Eof());
    EXPECT_EQ(erreurDe([&] { numeros->Fields("NO_NUMERO").Value(); }), PasEnregistrementCourant);
    EXPECT_EQ(erreurDe([&] { numeros->Edit(); }), PasEnregistrementCourant);
    EXPECT_EQ(erreurDe([&] { numeros->Delete(); }), PasEnregistrementCourant);
    EXPECT_EQ(numeros->RecordCount(), 4);
    numeros->Seek("=", {2});
    EXPECT_FALSE(numeros->NoMatch());
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 2);
}

struct CasSeek {
    const char* comparaison;
    int cle;
    int attendu;  // 0: no match
};

class Comparaisons : public BaseTest, public ::testing::WithParamInterface<CasSeek> {};

TEST_P(Comparaisons, TrouveLeBonEnregistrement) {
    for (int no : {10, 20, 30}) ajouterNumero(*numeros, no, 1, "x");
    numeros->setIndex("IDX_NUMERO_NO");
    const CasSeek c = GetParam();
    numeros->Seek(c.comparaison, {c.cle});
    EXPECT_EQ(numeros->NoMatch(), c.attendu == 0);
    if (c.attendu) {
        EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), c.attendu);
    }
}

INSTANTIATE_TEST_SUITE_P(Seek, Comparaisons,
                         ::testing::Values(CasSeek{"=", 20, 20}, CasSeek{"=", 15, 0}, CasSeek{">=", 20, 20},
                                           CasSeek{">=", 15, 20}, CasSeek{">=", 31, 0}, CasSeek{">", 20, 30},
                                           CasSeek{">", 30, 0}, CasSeek{"<=", 20, 20}, CasSeek{"<=", 25, 20},
                                           CasSeek{"<=", 5, 0}, CasSeek{"<", 20, 10}, CasSeek{"<", 10, 0},
                                           CasSeek{"<", 99, 30}));

TEST_F(Enregistrement, ChangerDIndexPuisChercherTrouveLeBonEnregistrement) {
    remplir(6);
    numeros->setIndex("IDX_NUMERO_GAZETTE");
    numeros->Seek("=", {2, "n°4"});
    ASSERT_FALSE(numeros->NoMatch());
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 4);
    numeros->setIndex("IDX_NUMERO_NO");
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 4);  // the current record stays
    numeros->MoveNext();
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 5);  // and moves follow the new index
    numeros->Seek("=", {1});
    EXPECT_EQ(numeros->Fields("NUM_NUMERO").Value().toString(), "n°1");
    numeros->setIndex("IDX_NUMERO_GAZETTE");
    numeros->Seek("=", {1});
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 1);
    numeros->MoveNext();
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 3);
}

TEST_F(Enregistrement, ApresAddNewLEnregistrementCourantReste) {
    remplir(3);
    numeros->setIndex("IDX_NUMERO_NO");
    numeros->Seek("=", {2});
    ajouterNumero(*numeros, 10, 1, "dix");
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 2);
    EXPECT_EQ(numeros->RecordCount(), 4);
    numeros->setBookmark(numeros->LastModified());
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 10);
    // An edit that moves the record in the index keeps it current.
    numeros->Seek("=", {1});
    numeros->Edit();
    numeros->Fields("NO_NUMERO") = 20;
    numeros->Update();
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 20);
    numeros->MovePrevious();
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 10);
    numeros->MoveFirst();
    EXPECT_EQ(suite(*numeros), (QList<int>{2, 3, 10, 20}));
}

TEST_F(Enregistrement, ApresDeletePasDEnregistrementCourantEtMoveNextVaAuSuivant) {
    remplir(5);
    numeros->setIndex("IDX_NUMERO_NO");
    numeros->Seek("=", {3});
    numeros->Delete();
    EXPECT_EQ(numeros->RecordCount(), 4);
    EXPECT_FALSE(numeros->Eof());
    EXPECT_EQ(erreurDe([&] { numeros->Fields("NO_NUMERO").Value(); }), PasEnregistrementCourant);
    EXPECT_EQ(erreurDe([&] { numeros->Delete(); }), PasEnregistrementCourant);
    numeros->MoveNext();
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 4);
    numeros->Seek("=", {4});
    numeros->Delete();
    numeros->MovePrevious();
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 2);
    // Deleting the last record, then MoveNext: end of file.
    numeros->MoveLast();
    numeros->Delete();
    numeros->MoveNext();
    EXPECT_TRUE(numeros->Eof());
    rouvrir();
    numeros->setIndex("IDX_NUMERO_NO");
    numeros->MoveFirst();
    EXPECT_EQ(suite(*numeros), (QList<int>{1, 2}));
}

TEST_F(Enregistrement, BoucleDeSuppressionDUnTitre) {
    remplir(9);
    numeros->setIndex("IDX_NUMERO_GAZETTE");
    numeros->Seek("=", {1});
    while (!numeros->Eof() && numeros->Fields("NO_GAZETTE").Value().toInt() == 1) {
        numeros->Delete();
        numeros->MoveNext();
    }
    EXPECT_EQ(numeros->RecordCount(), 4);
    numeros->Seek("=", {1});
    EXPECT_TRUE(numeros->NoMatch());
    numeros->setIndex("IDX_NUMERO_NO");
    numeros->MoveFirst();
    EXPECT_EQ(suite(*numeros), (QList<int>{2, 4, 6, 8}));
}

TEST_F(Enregistrement, DeuxRecordsetsSurLaMemeTable) {
    remplir(3);
    auto autre = base->OpenRecordset(QStringLiteral("numéros"));
    autre->setIndex("IDX_NUMERO_NO");
    numeros->setIndex("IDX_NUMERO_NO");
    numeros->Seek("=", {2});
    autre->Seek("=", {2});
    autre->Edit();
    autre->Fields("NUM_NUMERO") = "changé";
    autre->Update();
    EXPECT_EQ(numeros->Fields("NUM_NUMERO").Value().toString(), "changé");
    ajouterNumero(*autre, 4, 1, "quatre");
    numeros->MoveNext();
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 3);
    autre->Delete();  // record 2, current in both
    EXPECT_EQ(erreurDe([&] { numeros->Fields("NO_NUMERO").Value(); }), 0);  // numeros stands on 3
    numeros->MovePrevious();
    EXPECT_EQ(numeros->Fields("NO_NUMERO").Value().toInt(), 1);
    EXPECT_EQ(numeros->RecordCount(), 3);
}

TEST_F(Enregistrement, ErreursDIndexEtDEdition) {
    remplir(2);
    EXPECT_EQ(erreurDe([&] { numeros->setIndex("IDX_INCONNU"); }), rz::err::IndexInconnu);
    EXPECT_EQ(erreurDe([&] { numeros->Seek("=", {1}); }), rz::err::PasDIndexCourant);
    numeros->setIndex("IDX_NUMERO_NO");
    EXPECT_EQ(erreurDe([&] { numeros->Seek("~", {1}); }), rz::err::ArgumentInvalide);
    EXPECT_EQ(erreurDe([&] { numeros->Seek("=", {1, 2}); }), rz::err::ArgumentInvalide);
    EXPECT_EQ(erreurDe([&] { numeros->Update(); }), rz::err::PasDEdition);
    EXPECT_EQ(erreurDe([&] { numeros->CancelUpdate(); }), rz::err::PasDEdition);
    EXPECT_EQ(numeros->IndexNames(), (QStringList{"IDX_NUMERO_NO", "IDX_NUMERO_GAZETTE"}));
    // A move abandons a pending edit.
    numeros->MoveFirst();
    numeros->Edit();
    numeros->Fields("NUM_NUMERO") = "perdu";
    EXPECT_EQ(numeros->EditMode(), dao::dbEditInProgress);
    numeros->MoveNext();
    EXPECT_EQ(numeros->EditMode(), dao::dbEditNone);
    numeros->MoveFirst();
    EXPECT_EQ(numeros->Fields("NUM_NUMERO").Value().toString(), "n°1");
}

TEST_F(Enregistrement, IndexUniqueRefuseLesDoublons) {
    remplir(2);
    EXPECT_EQ(erreurDe([&] { ajouterNumero(*numeros, 2, 5, "doublon"); }), rz::err::Doublon);
    numeros->CancelUpdate();
    numeros->setIndex("IDX_NUMERO_NO");
    numeros->Seek("=", {1});
    numeros->Edit();
    numeros->Fields("NO_NUMERO") = 2;
    EXPECT_EQ(erreurDe([&] { numeros->Update(); }), rz::err::Doublon);
    numeros->CancelUpdate();
    rouvrir();
    EXPECT_EQ(numeros->RecordCount(), 2);
    numeros->setIndex("IDX_NUMERO_NO");
    numeros->MoveFirst();
    EXPECT_EQ(suite(*numeros), (QList<int>{1, 2}));
    // Case does not tell two texts apart in a unique index.
    base->CreateTable(tableListe(QStringLiteral("Périodicités"), QStringLiteral("PERIODICITE")));
    auto p = base->OpenRecordset(QStringLiteral("Périodicités"));
    dao::DefTable t{QStringLiteral("Genres"),
                    {{QStringLiteral("GENRE"), dao::dbText, 20}},
                    {{QStringLiteral("IDX_GENRE"), {QStringLiteral("GENRE")}, true}}};
    base->CreateTable(t);
    auto g = base->OpenRecordset(QStringLiteral("Genres"));
    g->AddNew();
    g->Fields("GENRE") = "Conte";
    g->Update();
    g->AddNew();
    g->Fields("GENRE") = "CONTE";
    EXPECT_EQ(erreurDe([&] { g->Update(); }), rz::err::Doublon);
    EXPECT_EQ(g->RecordCount(), 1);
}

}  // namespace
