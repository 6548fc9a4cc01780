// Opening a base: password, files that are not our bases, exclusive hold in this
// process and in another one, and the structure read back from the file.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include "test_dao_outils.h"

using namespace dao_test;

namespace {

class Ouverture : public ::testing::Test {
protected:
    QString chemin(const QString& nom = QStringLiteral("RZ_Base_Gazettes.mdb")) const { return dossier.filePath(nom); }
    void creerBase(const QString& c) {
        auto db = ws().CreateDatabase(c, Connexion);
        db->CreateTable(tableNumeros());
        auto rs = db->OpenRecordset(QStringLiteral("Numéros"));
        ajouterNumero(*rs, 1, 1, "un");
        db->Close();
    }
    long ouvrirErreur(const QString& c, const QString& connect = Connexion) {
        return erreurDe([&] { ws().OpenDatabase(c, true, false, connect); });
    }
    void ecrire(const QString& c, const QByteArray& octets) {
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    QTemporaryDir dossier;
};

TEST_F(Ouverture, MotDePasse) {
    creerBase(chemin());
    EXPECT_EQ(ouvrirErreur(chemin(), ";pwd=wq5828"), rz::err::MotDePasse);
    EXPECT_EQ(ouvrirErreur(chemin(), ";pwd=WQ5827"), rz::err::MotDePasse);
    EXPECT_EQ(ouvrirErreur(chemin(), ""), rz::err::MotDePasse);
    // A refused opening holds nothing: the right password opens it at once.
    auto db = ws().OpenDatabase(chemin(), true, false, Connexion);
    EXPECT_TRUE(db->IsOpen());
    EXPECT_EQ(db->Name(), chemin());
    db->Close();
    EXPECT_FALSE(db->IsOpen());
}

TEST_F(Ouverture, FichiersQuiNeSontPasNosBases) {
    creerBase(chemin());
    QFile source(chemin());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray base = source.readAll();
    ASSERT_GT(base.size(), 4096);

    ecrire(chemin("texte.mdb"), "Ceci n'est pas une base.\r\n");
    ecrire(chemin("vide.mdb"), QByteArray());
    ecrire(chemin("tronquee.mdb"), base.left(base.size() / 2));
    QByteArray abimee = base;
    for (int i = 4096; i < abimee.size(); i += 7) abimee[i] = char(0x5a);
    ecrire(chemin("abimee.mdb"), abimee);
    sqlite3* autre = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(chemin("etrangere.mdb")).constData(), &autre), SQLITE_OK);
    sqlite3_exec(autre, "CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
    sqlite3_close(autre);

    for (const char* nom : {"texte.mdb", "vide.mdb", "tronquee.mdb", "abimee.mdb", "etrangere.mdb"}) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(ouvrirErreur(chemin(nom)), rz::err::BaseInvalide);
    }
    EXPECT_EQ(QFileInfo(chemin("vide.mdb")).size(), 0);  // looked at, never written
    EXPECT_EQ(ouvrirErreur(chemin("absente.mdb")), rz::err::BaseIntrouvable);
    EXPECT_FALSE(QFileInfo::exists(chemin("absente.mdb")));
}

TEST_F(Ouverture, CreationRefuseUnFichierExistant) {
    creerBase(chemin());
    EXPECT_EQ(erreurDe([&] { ws().CreateDatabase(chemin(), Connexion); }), rz::err::DejaExistant);
    auto db = ws().OpenDatabase(chemin(), true, false, Connexion);  // left as it was
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("Numéros"))->RecordCount(), 1);
}

TEST_F(Ouverture, BaseTenueDansCeProcessus) {
    creerBase(chemin());
    auto db = ws().OpenDatabase(chemin(), true, false, Connexion);
    EXPECT_EQ(ouvrirErreur(chemin()), rz::err::BaseVerrouillee);
    EXPECT_EQ(ouvrirErreur(dossier.path() + "/./RZ_Base_Gazettes.mdb"), rz::err::BaseVerrouillee);
    EXPECT_EQ(erreurDe([&] { dao::DBEngine::instance().CompactDatabase(chemin(), chemin("copie.mdb")); }),
              rz::err::BaseVerrouillee);
    // The refusals took nothing away from the holder.
    auto rs = db->OpenRecordset(QStringLiteral("Numéros"));
    ajouterNumero(*rs, 2, 1, "deux");
    db->Close();
    EXPECT_EQ(erreurDe([&] { rs->MoveFirst(); }), rz::err::BaseFermee);
    EXPECT_EQ(erreurDe([&] { db->TableNames(); }), rz::err::BaseFermee);
    auto encore = ws().OpenDatabase(chemin(), true, false, Connexion);
    EXPECT_EQ(encore->OpenRecordset(QStringLiteral("Numéros"))->RecordCount(), 2);
}

TEST_F(Ouverture, LectureSeuleRefuseLesEcritures) {
    creerBase(chemin());
    auto db = ws().OpenDatabase(chemin(), true, true, Connexion);
    auto rs = db->OpenRecordset(QStringLiteral("Numéros"));
    EXPECT_EQ(rs->Fields("NUM_NUMERO").Value().toString(), "un");
    EXPECT_EQ(erreurDe([&] { rs->AddNew(); }), rz::err::LectureSeule);
    EXPECT_EQ(erreurDe([&] { rs->Edit(); }), rz::err::LectureSeule);
    EXPECT_EQ(erreurDe([&] { rs->Delete(); }), rz::err::LectureSeule);
    EXPECT_EQ(erreurDe([&] { db->CreateTable(tableListe("Etats", "ETAT")); }), rz::err::LectureSeule);
    EXPECT_EQ(ouvrirErreur(chemin()), rz::err::BaseVerrouillee);
    EXPECT_EQ(rs->RecordCount(), 1);
}

// The second opener is this test's process; the holder is a child that opens the
// base after the fork, so nothing of its hold is known to this process.
TEST_F(Ouverture, BaseTenueParUnAutreProcessus) {
    creerBase(chemin());
    int tenue[2], fin[2];
    ASSERT_EQ(pipe(tenue), 0);
    ASSERT_EQ(pipe(fin), 0);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        char c = 0;
        try {
            auto db = ws().OpenDatabase(chemin(), true, false, Connexion);
            c = 'o';
            (void)!write(tenue[1], &c, 1);
            (void)!read(fin[0], &c, 1);
            db->Close();
        } catch (...) {
            c = 'e';
            (void)!write(tenue[1], &c, 1);
        }
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(tenue[0], &c, 1), 1);
    ASSERT_EQ(c, 'o');
    EXPECT_EQ(ouvrirErreur(chemin()), rz::err::BaseVerrouillee);
    EXPECT_EQ(erreurDe([&] { dao::DBEngine::instance().CompactDatabase(chemin(), chemin("copie.mdb")); }),
              rz::err::BaseVerrouillee);
    EXPECT_FALSE(QFileInfo::exists(chemin("copie.mdb")));
    (void)!write(fin[1], &c, 1);
    int statut = 0;
    waitpid(enfant, &statut, 0);
    auto db = ws().OpenDatabase(chemin(), true, false, Connexion);  // released by its holder's Close
    EXPECT_TRUE(db->IsOpen());
    for (int f : {tenue[0], tenue[1], fin[0], fin[1]}) close(f);
}

TEST_F(Ouverture, StructureRelueDuFichier) {
    auto db = ws().CreateDatabase(chemin(), Connexion);
    for (const auto& [table, champ] : {std::pair{"Générale", "ADMINISTRATEUR"}, std::pair{"Périodicités", "PERIODICITE"},
                                       std::pair{"Auteurs", "AUTEUR"}})
        db->CreateTable(tableListe(QString::fromUtf8(table), QString::fromLatin1(champ)));
    db->CreateTable(tableNumeros());
    EXPECT_EQ(erreurDe([&] { db->CreateTable(tableNumeros()); }), rz::err::TableExistante);
    dao::DefTable mauvaise{QStringLiteral("Mauvaise"),
                           {{QStringLiteral("A"), dao::dbText, 10}, {QStringLiteral("a"), dao::dbInteger, 0}},
                           {}};
    EXPECT_EQ(erreurDe([&] { db->CreateTable(mauvaise); }), rz::err::ChampDouble);
    mauvaise.champs = {{QStringLiteral("A"), dao::dbText, 0}};
    EXPECT_EQ(erreurDe([&] { db->CreateTable(mauvaise); }), rz::err::ArgumentInvalide);
    mauvaise.champs = {{QStringLiteral("A"), dao::dbText, 10}};
    mauvaise.index = {{QStringLiteral("IDX_NUMERO_NO"), {QStringLiteral("A")}, false}};
    EXPECT_EQ(erreurDe([&] { db->CreateTable(mauvaise); }), rz::err::IndexExistant);
    db->Close();

    db = ws().OpenDatabase(chemin(), true, false, Connexion);
    EXPECT_EQ(db->TableNames(), (QStringList{"Générale", "Périodicités", "Auteurs", "Numéros"}));
    EXPECT_EQ(erreurDe([&] { db->OpenRecordset("Mauvaise"); }), rz::err::TableInconnue);
    auto rs = db->OpenRecordset(QStringLiteral("Périodicités"));
    EXPECT_EQ(rs->IndexNames(), QStringList{"NO_PERIODICITE"});
    EXPECT_EQ(rs->Fields("PERIODICITE").Size(), 30);
    db->Close();

    // The file is a plain SQLite file whose indexes carry the program's names.
    sqlite3* brut = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(chemin()).constData(), &brut), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(brut, "SELECT count(*) FROM sqlite_master WHERE type='index' AND name IN "
                             "('IDX_NUMERO_NO','IDX_NUMERO_GAZETTE','NO_PERIODICITE')", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 3);
    sqlite3_finalize(st);
    sqlite3_close(brut);
}

}  // namespace
