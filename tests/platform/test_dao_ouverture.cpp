// Opening a base: password, files that are not our bases, exclusive hold in this
// process and in another one, and the structure read back from the file.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include "dao/interne.h"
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
    // A copy of the closed base with SQL of its own run on it by plain SQLite.
    QString copieAvec(const QString& nom, const char* sql) {
        const QString c = chemin(nom);
        EXPECT_TRUE(QFile::copy(chemin(), c));
        sqlite3* brut = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(c).constData(), &brut), SQLITE_OK);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(brut, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(brut);
        return c;
    }
    // Number and description of the refusal to open c.
    std::pair<long, QString> refus(const QString& c) {
        try {
            ws().OpenDatabase(c, true, false, Connexion);
        } catch (const rz::Erreur& e) {
            return {e.Number(), e.Description()};
        }
        return {0, QString()};
    }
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

    // The user reads the French text alone, never SQLite's own words.
    for (const char* nom : {"texte.mdb", "vide.mdb", "tronquee.mdb", "abimee.mdb", "etrangere.mdb"}) {
        const auto [numero, texte] = refus(chemin(nom));
        EXPECT_EQ(numero, rz::err::BaseInvalide) << nom;
        EXPECT_TRUE(texte.startsWith("Format de base de données non reconnu ou fichier endommagé.")) << qPrintable(texte);
        for (const char* anglais : {"database", "malformed", "file is", "disk image", "no such"})
            EXPECT_FALSE(texte.contains(anglais)) << qPrintable(texte);
    }
    // Compacting reads every page itself: a damaged base is refused there too, and no copy is left.
    for (const char* nom : {"tronquee.mdb", "abimee.mdb"}) {
        EXPECT_EQ(erreurDe([&] { dao::DBEngine::instance().CompactDatabase(chemin(nom), chemin("copie.mdb")); }),
                  rz::err::BaseInvalide) << nom;
        EXPECT_FALSE(QFileInfo::exists(chemin("copie.mdb"))) << nom;
    }
    EXPECT_EQ(QFileInfo(chemin("vide.mdb")).size(), 0) << "looked at, never written";
    EXPECT_EQ(ouvrirErreur(chemin("absente.mdb")), rz::err::BaseIntrouvable);
    EXPECT_FALSE(QFileInfo::exists(chemin("absente.mdb")));
}

// A file of ours that also holds code to run (a view, a trigger, a virtual table)
// is not one of our bases: refused at once, held by nothing, never run.
TEST_F(Ouverture, BasesHostiles) {
    const struct {
        const char* nom;
        const char* sql;
    } cas[] = {
        {"fts.mdb", "CREATE VIRTUAL TABLE v USING fts5(a); INSERT INTO v VALUES ('gazette');"},
        // Would run forever as soon as the format marker is read.
        {"vue_meta.mdb", "DROP TABLE rz_meta; CREATE VIEW rz_meta AS WITH RECURSIVE c(x) AS "
                         "(SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT 'format' AS cle, x AS valeur FROM c;"},
        {"vue.mdb", "CREATE VIEW v AS SELECT * FROM \"Numéros\";"},
        {"declencheur.mdb", "CREATE TRIGGER d AFTER UPDATE ON \"Numéros\" BEGIN "
                            "UPDATE \"Numéros\" SET NB_PAGES = NB_PAGES + 1; END;"},
    };
    for (const auto& c : cas) {
        const QString fichier = copieAvec(c.nom, c.sql);
        EXPECT_EQ(refus(fichier).first, rz::err::BaseInvalide) << c.nom;
        // Refused again the same way: the first refusal held nothing.
        EXPECT_EQ(refus(fichier).first, rz::err::BaseInvalide) << c.nom;
    }
    // The same base with none of them opens as before, beside an open base.
    auto db = ws().OpenDatabase(copieAvec("saine.mdb", "CREATE INDEX ix_pages ON \"Numéros\" (NB_PAGES);"), true, false,
                                Connexion);
    EXPECT_EQ(refus(copieAvec("fts2.mdb", "CREATE VIRTUAL TABLE v USING fts5(a);")).first, rz::err::BaseInvalide);
    EXPECT_EQ(nombre(*db), 1);
}

// Every statement of an opening is bounded in time: past the bound the file is
// refused as damaged and nothing stays held.
TEST_F(Ouverture, OuvertureBorneeDansLeTemps) {
    const auto avant = dao::detail::delaiOuverture;
    dao::detail::delaiOuverture = std::chrono::milliseconds(0);
    EXPECT_EQ(ouvrirErreur(chemin()), rz::err::BaseInvalide);
    dao::detail::delaiOuverture = avant;
    auto db = ws().OpenDatabase(chemin(), true, false, Connexion);
    EXPECT_EQ(nombre(*db), 1);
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
