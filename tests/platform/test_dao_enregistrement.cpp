// Current-record rules of table recordsets: moves, seeks, index orders, the current record after AddNew, Update, Delete
#include "test_dao_outils.h"

using namespace dao_test;
using rz::err::PasEnregistrementCourant;

namespace {

class Enregistrement : public BaseTest {};

TEST_F(Enregistrement, ParcoursDansLOrdreDeLIndex) {
    numeros->setIndex("IDX_NUMERO_NO");
    numeros->MoveLast();  // a writer's "last key + 1" finds an empty table this way
    EXPECT_TRUE(numeros->Eof() && numeros->Bof());
    EXPECT_EQ(lecture(), PasEnregistrementCourant);
    numeros->MoveFirst();
    EXPECT_TRUE(numeros->Eof() && numeros->Bof());
    numeros->setIndex({});
    for (int n : {5, 2, 9, 1, 7}) ajouterNumero(*numeros, n, 1, QString::number(n));
    EXPECT_EQ(tout(), (QList<int>{5, 2, 9, 1, 7})) << "without an index: insertion order";
    EXPECT_EQ(tout("IDX_NUMERO_NO"), (QList<int>{1, 2, 5, 7, 9}));
    EXPECT_EQ(erreurDe(&dao::Recordset::MoveNext, *numeros), PasEnregistrementCourant);
    // From EOF, MovePrevious reaches the last record, then back to BOF.
    QList<int> arriere;
    for (numeros->MovePrevious(); !numeros->Bof(); numeros->MovePrevious()) arriere << no();
    EXPECT_EQ(arriere, (QList<int>{9, 7, 5, 2, 1}));
    EXPECT_EQ(lecture(), PasEnregistrementCourant);
    EXPECT_EQ(erreurDe(&dao::Recordset::MovePrevious, *numeros), PasEnregistrementCourant);
    numeros->MoveNext();  // from BOF to the first record
    EXPECT_EQ(no(), 1);
}

TEST_F(Enregistrement, IndexADeuxColonnesSeekSurLaPremiereEtChangementDIndex) {
    // Key, title, printed number: 5's "a" equals 3's "A" without regard to case and goes after it; Null sorts first.
    const std::tuple<int, int, QVariant> lignes[] = {{1, 2, "b"}, {2, 1, "z"}, {3, 2, "A"}, {4, 3, "a"}, {5, 2, "a"}, {6, 2, {}}};
    for (const auto& [cle, gazette, num] : lignes) ajouterNumero(*numeros, cle, gazette, num);
    numeros->setIndex("IDX_NUMERO_GAZETTE");
    numeros->Seek("=", {2});
    EXPECT_EQ(suite(*numeros), (QList<int>{6, 3, 5, 1, 4}));
    numeros->Seek("=", {2, "B"});
    EXPECT_EQ(no(), 1);
    numeros->setIndex("IDX_NUMERO_NO");
    EXPECT_EQ(no(), 1) << "the current record stays";
    numeros->MoveNext();
    EXPECT_EQ(no(), 2) << "moves follow the new index";
    numeros->setIndex("IDX_NUMERO_GAZETTE");
    numeros->MoveNext();
    EXPECT_EQ(no(), 6);
    numeros->Seek("=", {3, "A"});
    EXPECT_EQ(no(), 4);
}

// A failed Seek leaves no current record (each comparison, against a model: the deletes' test).
TEST_F(Enregistrement, SeekRateSansEnregistrementCourant) {
    for (int n : {10, 20, 30}) ajouterNumero(*numeros, n, 1, "x");
    numeros->setIndex("IDX_NUMERO_NO");
    numeros->Seek("<", {10});
    EXPECT_TRUE(numeros->NoMatch() && numeros->Eof());
    EXPECT_EQ(lecture(), PasEnregistrementCourant);
    EXPECT_EQ(erreurDe(&dao::Recordset::Edit, *numeros), PasEnregistrementCourant);
    EXPECT_EQ(erreurDe(&dao::Recordset::Delete, *numeros), PasEnregistrementCourant);
    EXPECT_EQ(numeros->RecordCount(), 3);
}

TEST_F(Enregistrement, ApresAddNewLEnregistrementCourantReste) {
    remplir(3);
    aller(2);
    ajouterNumero(*numeros, 10, 1, "dix");
    EXPECT_EQ(no(), 2);
    EXPECT_EQ(numeros->RecordCount(), 4);
    numeros->setBookmark(numeros->LastModified());
    EXPECT_EQ(no(), 10);
    // An edit that moves the record in the index keeps it current.
    aller(1);
    modifier(*numeros, "NO_NUMERO", 20);
    EXPECT_EQ(no(), 20);
    numeros->MovePrevious();
    EXPECT_EQ(no(), 10);
    EXPECT_EQ(tout(), (QList<int>{2, 3, 10, 20}));
}

TEST_F(Enregistrement, ApresDeletePasDEnregistrementCourantEtMoveNextVaAuSuivant) {
    remplir(5);
    aller(3);
    numeros->Delete();
    EXPECT_EQ(numeros->RecordCount(), 4);
    EXPECT_FALSE(numeros->Eof());
    EXPECT_EQ(lecture(), PasEnregistrementCourant);
    EXPECT_EQ(erreurDe(&dao::Recordset::Delete, *numeros), PasEnregistrementCourant);
    numeros->MoveNext();
    EXPECT_EQ(no(), 4);
    numeros->Delete();
    numeros->MovePrevious();
    EXPECT_EQ(no(), 2);
    numeros->MoveLast();
    numeros->Delete();
    numeros->MoveNext();  // deleting the last record, then MoveNext: end of file
    EXPECT_TRUE(numeros->Eof());
    rouvrir("IDX_NUMERO_NO");
    EXPECT_EQ(tout(), (QList<int>{1, 2}));
}

TEST_F(Enregistrement, DeuxRecordsetsSurLaMemeTable) {
    remplir(3);
    auto autre = base->OpenRecordset(QStringLiteral("numéros"));
    aller(2);
    autre->setIndex("IDX_NUMERO_NO");
    autre->Seek("=", {2});
    modifier(*autre, "NUM_NUMERO", "changé");
    EXPECT_EQ(num(), "changé");
    ajouterNumero(*autre, 4, 1, "quatre");
    numeros->MoveNext();
    EXPECT_EQ(no(), 3);
    autre->Delete();  // record 2, current in autre only now
    EXPECT_EQ(lecture(), 0);
    numeros->MovePrevious();
    EXPECT_EQ(no(), 1);
    EXPECT_EQ(numeros->RecordCount(), 3);
}

TEST_F(Enregistrement, ErreursDIndexEtDEdition) {
    remplir(2);
    EXPECT_EQ(erreurDe(&dao::Recordset::setIndex, *numeros, "IDX_INCONNU"), rz::err::IndexInconnu);
    EXPECT_EQ(erreurDe(&dao::Recordset::Seek, *numeros, "=", QVariantList{1}), rz::err::PasDIndexCourant);
    numeros->setIndex("IDX_NUMERO_NO");
    EXPECT_EQ(erreurDe(&dao::Recordset::Seek, *numeros, "~", QVariantList{1}), rz::err::ArgumentInvalide);
    EXPECT_EQ(erreurDe(&dao::Recordset::Seek, *numeros, "=", QVariantList{1, 2}), rz::err::ArgumentInvalide);
    EXPECT_EQ(erreurDe(&dao::Recordset::Update, *numeros), rz::err::PasDEdition);
    EXPECT_EQ(erreurDe(&dao::Recordset::CancelUpdate, *numeros), rz::err::PasDEdition);
    EXPECT_EQ(numeros->IndexNames(), (QStringList{"IDX_NUMERO_NO", "IDX_NUMERO_GAZETTE"}));
    numeros->MoveFirst();
    EXPECT_EQ(erreurDe([&] { numeros->Fields("NUM_NUMERO") = "x"; }), rz::err::PasDEdition);
    numeros->Edit();
    numeros->Fields("NUM_NUMERO") = "x";
    EXPECT_EQ(num(), "x");
    numeros->CancelUpdate();
    EXPECT_EQ(num(), "n°1");
    // A move abandons a pending edit.
    numeros->Edit();
    numeros->Fields("NUM_NUMERO") = "perdu";
    EXPECT_EQ(numeros->EditMode(), dao::dbEditInProgress);
    numeros->MoveNext();
    EXPECT_EQ(numeros->EditMode(), dao::dbEditNone);
    numeros->MoveFirst();
    EXPECT_EQ(num(), "n°1");
}

TEST_F(Enregistrement, IndexUniqueRefuseLesDoublons) {
    remplir(2);
    EXPECT_EQ(erreurDe(ajouterNumero, *numeros, 2, 5, "doublon"), rz::err::Doublon);
    numeros->CancelUpdate();
    aller(1);
    EXPECT_EQ(erreurDe(modifier, *numeros, "NO_NUMERO", 2), rz::err::Doublon);
    numeros->CancelUpdate();
    rouvrir("IDX_NUMERO_NO");
    EXPECT_EQ(tout(), (QList<int>{1, 2}));
    // Case does not tell two texts apart in a unique index; Nulls never collide.
    base->CreateTable({QStringLiteral("Genres"), {{"GENRE", dao::dbText, 20}}, {{"IDX_GENRE", {"GENRE"}, true}}});
    auto g = base->OpenRecordset(QStringLiteral("Genres"));
    const auto ajouter = [&](const QVariant& genre) {
        g->AddNew();
        g->Fields("GENRE") = genre;
        g->Update();
    };
    ajouter("Conte");
    ajouter("été");
    EXPECT_EQ(erreurDe(ajouter, "CONTE"), rz::err::Doublon);
    g->CancelUpdate();
    // A row given another key collides as a new one does: "ÉTÉ" with "été" too, which SQLite's NOCASE keeps apart.
    g->setIndex("IDX_GENRE");
    g->Seek("=", {"Conte"});
    EXPECT_EQ(erreurDe(modifier, *g, "GENRE", "ÉTÉ"), rz::err::Doublon);
    g->CancelUpdate();
    ajouter(QVariant());
    ajouter(QVariant());
    EXPECT_EQ(g->RecordCount(), 4);
}

// An Update moves its record in the changed key's index only, where a fresh read puts it; texts compare without case.
TEST_F(Enregistrement, UpdateDeplaceSelonLaCleChangee) {
    const struct {
        int no;
        QVariant gazette, num;  // new values (invalid: unchanged)
        QList<int> attendu;     // keys in IDX_NUMERO_GAZETTE order afterwards
    } cas[] = {
        {3, {}, QStringLiteral("n°0"), {3, 1, 5, 7, 9, 2, 4, 6, 8}},     // towards the start
        {1, {}, QStringLiteral("N°9 bis"), {3, 5, 7, 9, 1, 2, 4, 6, 8}},  // towards the end, other case
        {2, 1, {}, {3, 2, 5, 7, 9, 1, 4, 6, 8}},                          // to the other title
        {9, {}, QStringLiteral("N°9"), {3, 2, 5, 7, 9, 1, 4, 6, 8}},      // case only: same place
        {5, {}, {}, {3, 2, 5, 7, 9, 1, 4, 6, 8}},                         // nothing changed
    };
    remplir(9);
    for (const auto& c : cas) {
        aller(c.no);
        numeros->Edit();
        if (c.gazette.isValid()) numeros->Fields("NO_GAZETTE") = c.gazette;
        if (c.num.isValid()) numeros->Fields("NUM_NUMERO") = c.num;
        numeros->Fields("NOTE") = QStringLiteral("revu\r\nle 6 décembre");
        numeros->Update();
        EXPECT_EQ(no(), c.no) << "the edited record stays current";
        EXPECT_EQ(tout("IDX_NUMERO_GAZETTE"), c.attendu) << c.no;
        EXPECT_EQ(tout("IDX_NUMERO_NO"), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        rouvrir("IDX_NUMERO_GAZETTE");
        EXPECT_EQ(tout(), c.attendu) << "as the file gives it";
        aller(c.no);
        EXPECT_EQ(numeros->Fields("NOTE").Value().toString(), "revu\r\nle 6 décembre");
        if (c.num.isValid()) { EXPECT_EQ(numeros->Fields("NUM_NUMERO").Value(), c.num); }
    }
}

}  // namespace
