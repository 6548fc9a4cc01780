// Opening a base: password, files that are not our bases, exclusive hold in this
// process and in another one, and the structure read back from the file.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include "test_dao_outils.h"

using namespace dao_test;

namespace {

// A closed base holding one issue.
class Ouverture : public BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        ajouterNumero(*numeros, 1, 1, "un");
        numeros.reset();
        base->Close();
        base.reset();
    }
    long ouvrirErreur(const QString& c, const QString& connect = Connexion) {
        return erreurDe([&] { ws().OpenDatabase(c, true, false, connect); });
    }
    long compacterErreur() {
        return erreurDe([&] { dao::DBEngine::instance().CompactDatabase(chemin(), chemin("copie.mdb")); });
    }
    long nombre(dao::Database& db) { return db.OpenRecordset(QStringLiteral("Numéros"))->RecordCount(); }
    void ecrire(const char* nom, const QByteArray& octets) {
        QFile f(chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
};

TEST_F(Ouverture, MotDePasseEtCreationSurUnFichierExistant) {
    for (const char* faux : {";pwd=wq5828", ";pwd=WQ5827", ""}) EXPECT_EQ(ouvrirErreur(chemin(), faux), rz::err::MotDePasse) << faux;
    EXPECT_EQ(erreurDe([&] { ws().CreateDatabase(chemin(), Connexion); }), rz::err::DejaExistant);
    // The refusals held nothing and changed nothing: the right password opens it at once.
    auto db = ws().OpenDatabase(chemin(), true, false, Connexion);
    EXPECT_TRUE(db->IsOpen());
    EXPECT_EQ(db->Name(), chemin());
    EXPECT_EQ(nombre(*db), 1);
    db->Close();
    EXPECT_FALSE(db->IsOpen());
}

TEST_F(Ouverture, FichiersQuiNeSontPasNosBases) {
    QFile source(chemin());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray octets = source.readAll();
    ASSERT_GT(octets.size(), 4096);
    ecrire("texte.mdb", "Ceci n'est pas une base.\r\n");
    ecrire("vide.mdb", QByteArray());
    ecrire("tronquee.mdb", octets.left(octets.size() / 2));
    QByteArray abimee = octets;
    for (int i = 4096; i < abimee.size(); i += 7) abimee[i] = char(0x5a);
    ecrire("abimee.mdb", abimee);
    sqlite3* autre = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(chemin("etrangere.mdb")).constData(), &autre), SQLITE_OK);
    sqlite3_exec(autre, "CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
    sqlite3_close(autre);

    for (const char* nom : {"texte.mdb", "vide.mdb", "tronquee.mdb", "abimee.mdb", "etrangere.mdb"})
        EXPECT_EQ(ouvrirErreur(chemin(nom)), rz::err::BaseInvalide) << nom;
    EXPECT_EQ(QFileInfo(chemin("vide.mdb")).size(), 0) << "looked at, never written";
    EXPECT_EQ(ouvrirErreur(chemin("absente.mdb")), rz::err::BaseIntrouvable);
    EXPECT_FALSE(QFileInfo::exists(chemin("absente.mdb")));
}

TEST_F(Ouverture, BaseTenueDansCeProcessus) {
    auto db = ws().OpenDatabase(chemin(), true, false, Connexion);
    EXPECT_EQ(ouvrirErreur(chemin()), rz::err::BaseVerrouillee);
    EXPECT_EQ(ouvrirErreur(dossier.path() + "/./RZ_Base_Gazettes.mdb"), rz::err::BaseVerrouillee);
    EXPECT_EQ(compacterErreur(), rz::err::BaseVerrouillee);
    // The refusals took nothing away from the holder.
    auto rs = db->OpenRecordset(QStringLiteral("Numéros"));
    ajouterNumero(*rs, 2, 1, "deux");
    db->Close();
    EXPECT_EQ(erreurDe([&] { rs->MoveFirst(); }), rz::err::BaseFermee);
    EXPECT_EQ(erreurDe([&] { db->TableNames(); }), rz::err::BaseFermee);
    EXPECT_EQ(nombre(*ws().OpenDatabase(chemin(), true, false, Connexion)), 2);
}

TEST_F(Ouverture, LectureSeuleRefuseLesEcrituresEtTientLaBase) {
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

// The holder is a child that opens the base after the fork, so nothing of its
// hold is known to this process.
TEST_F(Ouverture, BaseTenueParUnAutreProcessus) {
    int tenue[2], fin[2];
    ASSERT_EQ(pipe(tenue), 0);
    ASSERT_EQ(pipe(fin), 0);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        char c = 'e';
        try {
            auto db = ws().OpenDatabase(chemin(), true, false, Connexion);
            c = 'o';
            (void)!write(tenue[1], &c, 1);
            (void)!read(fin[0], &c, 1);
            db->Close();
        } catch (...) {
            (void)!write(tenue[1], &c, 1);
        }
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(tenue[0], &c, 1), 1);
    ASSERT_EQ(c, 'o');
    EXPECT_EQ(ouvrirErreur(chemin()), rz::err::BaseVerrouillee);
    EXPECT_EQ(compacterErreur(), rz::err::BaseVerrouillee);
    EXPECT_FALSE(QFileInfo::exists(chemin("copie.mdb")));
    (void)!write(fin[1], &c, 1);
    int statut = 0;
    waitpid(enfant, &statut, 0);
    EXPECT_TRUE(ws().OpenDatabase(chemin(), true, false, Connexion)->IsOpen()) << "released by its holder's Close";
    for (int f : {tenue[0], tenue[1], fin[0], fin[1]}) close(f);
}

TEST_F(Ouverture, StructureRelueDuFichier) {
    const QString c = chemin("structure.mdb");
    auto db = ws().CreateDatabase(c, Connexion);
    for (const auto& [table, champ] : {std::pair{"Générale", "ADMINISTRATEUR"}, std::pair{"Périodicités", "PERIODICITE"},
                                       std::pair{"Auteurs", "AUTEUR"}})
        db->CreateTable(tableListe(QString::fromUtf8(table), QString::fromLatin1(champ)));
    db->CreateTable(tableNumeros());
    EXPECT_EQ(erreurDe([&] { db->CreateTable(tableNumeros()); }), rz::err::TableExistante);
    dao::DefTable mauvaise{"Mauvaise", {{"A", dao::dbText, 10}, {"a", dao::dbInteger, 0}}, {}};
    EXPECT_EQ(erreurDe([&] { db->CreateTable(mauvaise); }), rz::err::ChampDouble);
    mauvaise.champs = {{"A", dao::dbText, 0}};
    EXPECT_EQ(erreurDe([&] { db->CreateTable(mauvaise); }), rz::err::ArgumentInvalide);
    mauvaise.champs = {{"A", dao::dbText, 10}};
    mauvaise.index = {{"IDX_NUMERO_NO", {"A"}, false}};
    EXPECT_EQ(erreurDe([&] { db->CreateTable(mauvaise); }), rz::err::IndexExistant);
    db->Close();

    db = ws().OpenDatabase(c, true, false, Connexion);
    EXPECT_EQ(db->TableNames(), (QStringList{"Générale", "Périodicités", "Auteurs", "Numéros"}));
    EXPECT_EQ(erreurDe([&] { db->OpenRecordset("Mauvaise"); }), rz::err::TableInconnue);
    auto rs = db->OpenRecordset(QStringLiteral("Périodicités"));
    EXPECT_EQ(rs->IndexNames(), QStringList{"NO_PERIODICITE"});
    EXPECT_EQ(rs->Fields("PERIODICITE").Size(), 30);
    db->Close();

}

}  // namespace
