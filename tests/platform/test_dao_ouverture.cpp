// Opening a base: password, files that are not our bases, exclusive hold in this process and in another one.
#include <QDir>
#include <QRegularExpression>
#include <QtEndian>
#include <numeric>

#include "dao/interne.h"
#include "test_dao_outils.h"
#include "verrou_etranger.h"

using namespace dao_test;

namespace {

// A closed base holding one issue.
class Ouverture : public BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        ajouterNumero(*numeros, 1, 1, "un");
        fermer();
        base.reset();
    }
    long ouvrirErreur(const QString& c, const QString& connect = Connexion) {
        return erreurDe(&dao::Workspace::OpenDatabase, ws(), c, true, false, connect);
    }
    long compacterErreur(const QString& source) {
        return erreurDe(&dao::DBEngine::CompactDatabase, dao::DBEngine::instance(), source, chemin("copie.mdb"));
    }
    long nombre(dao::Database& db) { return db.OpenRecordset(QStringLiteral("Numéros"))->RecordCount(); }
    // A copy of the closed base, or these bytes, under another name.
    QString copie(const QString& nom, std::optional<QByteArray> octets = {}) {
        const QString c = chemin(nom);
        if (octets) Ecrire_Fichier(c, *octets);
        else EXPECT_TRUE(QFile::copy(chemin(), c));
        return c;
    }
};

// Every statement of an opening is bounded in time: past the bound the file is refused as damaged.
TEST_F(Ouverture, MotDePasseDelaiEtCreationSurUnFichierExistant) {
    for (const char* faux : {";pwd=wq5828", ";pwd=WQ5827", ""}) EXPECT_EQ(ouvrirErreur(chemin(), faux), rz::err::MotDePasse) << faux;
    EXPECT_EQ(erreurDe(&dao::Workspace::CreateDatabase, ws(), chemin(), Connexion), rz::err::DejaExistant);
    const auto avant = std::exchange(dao::detail::delaiOuverture, std::chrono::milliseconds(0));
    EXPECT_EQ(ouvrirErreur(chemin()), rz::err::BaseInvalide);
    dao::detail::delaiOuverture = avant;
    // The refusals held nothing and changed nothing: the right password opens it at once.
    auto db = ouvrirBase(chemin());
    EXPECT_EQ(nombre(*db), 1);
    db->Close();
    EXPECT_FALSE(db->IsOpen());
}

// Not our bases, damaged, or holding code to run (view, trigger, virtual table): refused in French alone, again the
// same way (the first refusal held nothing), never run; no copy is left.
TEST_F(Ouverture, FichiersQuiNeSontPasNosBasesOuHostiles) {
    const QByteArray octets = Contenu(chemin());
    QByteArray abimee = octets;
    for (int i = 4096; i < abimee.size(); i += 7) abimee[i] = char(0x5a);
    sqlBrut(chemin("etrangere.mdb"), "CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1);");
    const auto hostile = [&](const char* nom, const char* sql) {
        sqlBrut(copie(nom), sql);
        return chemin(nom);
    };
    // The first two, damaged, are refused by compacting too: it reads every page.
    const QStringList cas = {
        copie("tronquee.mdb", octets.left(octets.size() / 2)), copie("abimee.mdb", abimee),
        copie("texte.mdb", "Ceci n'est pas une base.\r\n"), copie("vide.mdb", QByteArray()), chemin("etrangere.mdb"),
        hostile("fts.mdb", "CREATE VIRTUAL TABLE v USING fts5(a); INSERT INTO v VALUES ('gazette');"),
        // Would run forever as soon as the format marker is read.
        hostile("vue_meta.mdb", "DROP TABLE rz_meta; CREATE VIEW rz_meta AS WITH RECURSIVE c(x) AS "
                                "(SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT 'format' AS cle, x AS valeur FROM c;"),
        hostile("vue.mdb", "CREATE VIEW v AS SELECT * FROM \"Numéros\";"),
        hostile("declencheur.mdb", "CREATE TRIGGER d AFTER UPDATE ON \"Numéros\" BEGIN "
                                   "UPDATE \"Numéros\" SET NB_PAGES = NB_PAGES + 1; END;")};
    for (const QString& fichier : cas)
        for (int fois = 0; fois < 2; ++fois) {
            SCOPED_TRACE(fichier.toStdString());
            try {
                ouvrirBase(fichier);
                ADD_FAILURE() << "opened";
            } catch (const rz::Erreur& e) {
                EXPECT_EQ(e.Number(), rz::err::BaseInvalide);
                EXPECT_TRUE(e.Description().startsWith("Format de base de données non reconnu ou fichier endommagé."));
                for (const char* anglais : {"database", "malformed", "file is", "disk image", "no such"})
                    EXPECT_FALSE(e.Description().contains(anglais)) << qPrintable(e.Description());
            }
            if (cas.indexOf(fichier) < 2) { EXPECT_EQ(compacterErreur(fichier), rz::err::BaseInvalide); }
            EXPECT_FALSE(QFileInfo::exists(chemin("copie.mdb")));
        }
    EXPECT_EQ(QFileInfo(chemin("vide.mdb")).size(), 0) << "looked at, never written";
    EXPECT_EQ(ouvrirErreur(chemin("absente.mdb")), rz::err::BaseIntrouvable);
    EXPECT_FALSE(QFileInfo::exists(chemin("absente.mdb")));
    // The same base with a plain index of its own opens as before.
    sqlBrut(copie("saine.mdb"), "CREATE INDEX ix_pages ON \"Numéros\" (NB_PAGES);");
    EXPECT_EQ(nombre(*ouvrirBase(chemin("saine.mdb"))), 1);
}

// A base held exclusive refuses a shared opener, and a shared one an exclusive opener.
TEST_F(Ouverture, BaseTenueDansCeProcessusExclusiveOuPartagee) {
    auto db = ouvrirBase(chemin());
    EXPECT_EQ(ouvrirErreur(chemin()), rz::err::BaseVerrouillee);
    EXPECT_EQ(erreurDe(ouvrirBase, chemin(), false), rz::err::BaseVerrouillee);
    EXPECT_EQ(ouvrirErreur(dossier.path() + "/./RZ_Base_Gazettes.mdb"), rz::err::BaseVerrouillee);
    EXPECT_EQ(compacterErreur(chemin()), rz::err::BaseVerrouillee);
    EXPECT_FALSE(dao::DBEngine::instance().ResoudreJournal(chemin())) << "a second handle would drop the hold";
    // The refusals took nothing away from the holder.
    EXPECT_EQ(erreurDe(&dao::Database::OpenRecordset, db, "Numeros", dao::dbOpenTable), rz::err::TableInconnue);
    auto rs = db->OpenRecordset(QStringLiteral("Numéros"));
    ajouterNumero(*rs, 2, 1, "deux");
    db->Close();
    EXPECT_EQ(erreurDe(&dao::Recordset::MoveFirst, rs), rz::err::BaseFermee);
    EXPECT_EQ(erreurDe(&dao::Database::TableNames, db), rz::err::BaseFermee);
    auto partagee = ouvrirBase(chemin(), false);
    EXPECT_EQ(nombre(*partagee), 2);
    EXPECT_EQ(ouvrirErreur(chemin()), rz::err::BaseVerrouillee);
}

// A child opening after the fork holds the base unknown to this process; its death frees it, even amid a throw.
TEST_F(Ouverture, BaseTenueParUnAutreProcessus) {
    const int tenue = tenueAilleurs(chemin(), [&] {
        EXPECT_EQ(ouvrirErreur(chemin()), rz::err::BaseVerrouillee);
        EXPECT_EQ(compacterErreur(chemin()), rz::err::BaseVerrouillee);
    });
    ASSERT_EQ(tenue, 1) << "the child could not open the base";
    EXPECT_FALSE(QFileInfo::exists(chemin("copie.mdb")));
    EXPECT_EQ(nombre(*ouvrirBase(chemin())), 1);
    EXPECT_THROW(tenueAilleurs(chemin(), std::bind(ouvrirBase, chemin(), true)), rz::Erreur);
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child is left, running or not waited for";
    EXPECT_EQ(nombre(*ouvrirBase(chemin())), 1);
}

// A killed program's hot journal is rolled back, its WAL kept and ended, by the opening or before a copy or replace.
TEST_F(Ouverture, JournalChaudEtModeWalRamenesDansLeFichier) {
    for (const bool wal : {false, true})
        for (const bool parOuverture : {false, true}) {
            SCOPED_TRACE(std::string(wal ? "WAL" : "hot journal") + (parOuverture ? ", opening" : ", resolved"));
            const QString c = copie(QStringLiteral("tuee-%1%2.mdb").arg(wal).arg(parOuverture));
            laisserJournal(c, wal ? "UPDATE \"Numéros\" SET NUM_NUMERO = '06 bis'"
                                  : "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 3000) "
                                    "INSERT INTO \"Numéros\" (NO_NUMERO, NUM_NUMERO) SELECT x + 1, 'jamais écrit' FROM c",
                           wal);
            if (parOuverture) EXPECT_EQ(nombre(*ouvrirBase(c)), 1);
            else EXPECT_TRUE(dao::DBEngine::instance().ResoudreJournal(c));
            for (const char* reste : {"-journal", "-wal", "-shm"}) EXPECT_FALSE(QFileInfo::exists(c + reste)) << reste;
            EXPECT_EQ(sqlBrut(c, "PRAGMA journal_mode"), "delete");
            EXPECT_EQ(sqlBrut(c, "SELECT count(*) || NUM_NUMERO FROM \"Numéros\""), wal ? "106 bis" : "1un");
        }
}

// The opening removes the super-journals no hot journal names and the work files no program holds, each known by what
// it is; whatever else bears such a name stays, and a second name of a held base is never opened.
TEST_F(Ouverture, SuperJournauxEtFichiersDeTravailAbandonnes) {
    const QByteArray enAttente = "RZ_Base_Gazettes.mdb-mj00A1B29C3";
    // Super-journals: the names of their journals, each ended by a zero.
    Ecrire_Fichier(chemin("RZ_Base_Gazettes.mdb-mj0123459AB"), QFile::encodeName(chemin("RZ_Base_Gazettes_Personnels.mdb-journal")) +
                                                                  '\0' + QFile::encodeName(chemin(".rayonnage-hote-x-journal")) + '\0');
    Ecrire_Fichier(chemin(enAttente), QFile::encodeName(chemin("autre.mdb-journal")) + '\0');
    // A hot journal naming its super-journal at its end as SQLite writes it: name, length, checksum, magic.
    const QByteArray magie("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    QByteArray fin(8, '\0');
    qToBigEndian(quint32(enAttente.size()), fin.data());
    qToBigEndian(std::accumulate(enAttente.begin(), enAttente.end(), 0u), fin.data() + 4);
    Ecrire_Fichier(chemin("autre.mdb-journal"), magie + QByteArray(600, '\0') + enAttente + fin + magie);
    const QStringList gardes = {"Notes-mj202401150", "ailleurs.mdb-mj0123459AB", "relatif.mdb-mj0123459AB",
                                ".rayonnage-hote-abandonne", "lien-mj0123456AB"};
    Ecrire_Fichier(chemin(gardes[0]), "Acheter le n° 06 bis.\r\n");
    Ecrire_Fichier(chemin(gardes[1]), QByteArray("/ailleurs/RZ_Base_Gazettes.mdb-journal") + '\0');
    Ecrire_Fichier(chemin(gardes[2]), QByteArray("RZ_Base_Gazettes.mdb-journal") + '\0');
    Ecrire_Fichier(chemin(gardes[3]), {});
    ASSERT_EQ(link(qPrintable(chemin()), qPrintable(chemin(gardes[4]))), 0);
    copie(QStringLiteral("tenue.mdb"));
    copie(QStringLiteral("tuee.mdb"));
    tenueAilleurs(chemin("tuee.mdb"));  // a program killed while it held a base leaves its work file, marked
    const QStringList travail = {".rayonnage-hote-*"};
    ASSERT_EQ(QDir(dossier.path()).entryList(travail, QDir::Files | QDir::Hidden).size(), 2);
    tenueAilleurs(chemin("tenue.mdb"), [&] {
        const auto base = ouvrirBase(chemin());
        EXPECT_FALSE(prenable(QFile::encodeName(chemin()))) << "the hold on the base is lost";
        base->Close();
        EXPECT_EQ(QDir(dossier.path()).entryList(travail, QDir::Files | QDir::Hidden).size(), 2) << "both others stay";
    });
    const QStringList restes = QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(restes.filter(QRegularExpression("-mj[0-9A-F]{9}$")).size(), 5) << restes.join(", ").toStdString();
    for (const QString& reste : gardes + QStringList{QString::fromLatin1(enAttente)})
        EXPECT_TRUE(restes.contains(reste)) << reste.toStdString();
    EXPECT_EQ(Contenu(chemin(gardes[0])), "Acheter le n° 06 bis.\r\n");
}

// A base is never opened under a name kept for SQLite's and the engine's own files: refused before anything is read.
TEST_F(Ouverture, NomsReservesRefuses) {
    for (const char* nom : {"RZ_Base_Gazettes_Personnels.2024-mj202401150", ".rayonnage-hote-abc", "b.mdb-journal",
                            "b.mdb-wal", "b.mdb-shm", "Copie.mdb.compactage"}) {
        SCOPED_TRACE(nom);
        const QString c = copie(nom);
        const QByteArray avant = Contenu(c);
        EXPECT_EQ(ouvrirErreur(c), rz::err::NomInvalide);
        EXPECT_EQ(erreurDe([&] { dao::BaseTenue tenue(c); }), rz::err::NomInvalide);
        EXPECT_EQ(Contenu(c), avant);
    }
    // Nor through a link, nor while a name SQLite would give its journal is a held base.
    ASSERT_TRUE(QFile::link(chemin("b.mdb-wal"), chemin("lien.mdb")));
    EXPECT_EQ(ouvrirErreur(chemin("lien.mdb")), rz::err::NomInvalide);
    copie("c.mdb");
    const auto base = ouvrirBase(chemin());
    ASSERT_EQ(link(qPrintable(chemin()), qPrintable(chemin("c.mdb-journal"))), 0);
    EXPECT_EQ(ouvrirErreur(chemin("c.mdb")), rz::err::BaseVerrouillee);
    EXPECT_FALSE(dao::DBEngine::instance().ResoudreJournal(chemin("c.mdb")));
    EXPECT_FALSE(prenable(QFile::encodeName(chemin())));
}

// Passed over while another program held the write-lock byte, a killed one-base commit (its journal names no
// super-journal) is played back before the file is used, by an opening (attached) and a hold alike: whether the file
// alone holds half the commit, is no base from a torn first page, or another plain SQLite writer reads it while the
// write lock is asked for. Held at every check, the base is refused and its journal kept.
TEST_F(Ouverture, JournalChaudPasseSousUnVerrouEtrangerRejoueAvantLaLecture) {
    const char* const milliers = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 2000) INSERT INTO "
                                 "\"Numéros\" (NO_NUMERO, NUM_NUMERO, NB_PAGES) SELECT x + 1, 'n°' || x, 10 FROM c";
    const char* const contenu = "SELECT count(*) || ' ' || total(NO_NUMERO) || ' ' || total(NB_PAGES) FROM \"Numéros\"";
    const char* const ajout = "INSERT INTO \"Numéros\" (NO_NUMERO) VALUES (99999)";  // by a third writer
    enum Cas { Moitie, Page1Dechiree, TroisiemeEcrivain, TenuToujours };
    const std::pair<Cas, const char*> lignes[] = {  // what the killed program was committing
        {Moitie, "DELETE FROM \"Numéros\" WHERE NO_NUMERO % 2 = 0"},
        {Moitie, "UPDATE \"Numéros\" SET NB_PAGES = 20"},
        {Page1Dechiree, "CREATE TABLE t (a); UPDATE \"Numéros\" SET NB_PAGES = 20"},
        {TroisiemeEcrivain, "DELETE FROM \"Numéros\" WHERE NO_NUMERO % 2 = 0"},
        {TenuToujours, "DELETE FROM \"Numéros\" WHERE NO_NUMERO % 2 = 0"}};
    int n = 0;
    for (const auto& [cas, tuee] : lignes)
        for (const bool tenue : {false, true}) {
            SCOPED_TRACE(testing::Message() << tuee << " case " << int(cas) << (tenue ? ", hold" : ", opening"));
            const QString c = copie(QStringLiteral("tuee-%1.mdb").arg(++n));
            sqlBrut(c, milliers);
            const QString attendu = copie(QStringLiteral("attendu-%1.mdb").arg(n), Contenu(c));
            if (cas == TroisiemeEcrivain) sqlBrut(attendu, ajout);
            laisserJournal(c, tuee);
            if (cas == Page1Dechiree) Ecrire_Fichier(c, QByteArray(100, '\x5a') + Contenu(c).mid(100));
            const QByteArray journal = Contenu(c + "-journal");
            const QByteArray fichier = Contenu(c);
            long erreur = -1;
            const auto prendre = [&] {
                erreur = erreurDe([&] { tenue ? dao::BaseTenue(c).Liberer() : ouvrirBase(c)->Close(); });
            };
            const auto sous = [&] {
                EXPECT_TRUE(sousVerrouEtranger(c, prendre, cas == TenuToujours)) << "SQLite never found the byte held";
            };
            // A third writer reads while this process holds the write-lock byte, then writes once it may.
            int aller[2];
            int retour[2];
            ASSERT_TRUE(pipe(aller) == 0 && pipe(retour) == 0);
            const auto ecrivain = [&](int tube) {
                sqlite3* db = nullptr;
                sqlite3_open_v2(QFile::encodeName(c).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
                sqlite3_busy_timeout(db, 10000);
                signaler(tube, 0);
                int go = 0;
                (void)!read(aller[0], &go, sizeof go);
                sqlite3_exec(db, "BEGIN; SELECT count(*) FROM \"Numéros\"", nullptr, nullptr, nullptr);
                signaler(retour[1], 1);
                // Its read transaction cannot wait to write: it tries again, as programs do.
                int rc = SQLITE_BUSY;
                int essai = 0;
                while ((rc = sqlite3_exec(db, ajout, nullptr, nullptr, nullptr)) == SQLITE_BUSY && ++essai < 1000) usleep(10000);
                signaler(retour[1], rc == SQLITE_OK ? sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) : rc);
            };
            int lu = 0;
            const auto lire = [&] {
                signaler(aller[1], 1);
                (void)!read(retour[0], &lu, sizeof lu);
            };
            if (cas != TroisiemeEcrivain) sous();
            else tuerApres(1, ecrivain, 0, [&] {
                octet_lache::reserve = lire;
                sous();
                // Not taken while the journal was hot, the byte was not taken at all: the writer comes after.
                if (!lu) lire();
                (void)!read(retour[0], &lu, sizeof lu);
                EXPECT_EQ(lu, SQLITE_OK) << "the third writer's commit";
            });
            for (const int fd : {aller[0], aller[1], retour[0], retour[1]}) close(fd);
            EXPECT_EQ(erreur, cas == TenuToujours ? rz::err::BaseVerrouillee : 0);
            if (cas == TenuToujours) {
                EXPECT_EQ(Contenu(c + "-journal"), journal) << "the only copy of what the commit overwrote";
                EXPECT_EQ(Contenu(c), fichier);
                continue;
            }
            EXPECT_FALSE(QFileInfo::exists(c + "-journal") && Contenu(c + "-journal").startsWith(journal.left(8)));
            EXPECT_EQ(sqlBrut(c, contenu), sqlBrut(attendu, contenu));
        }
}

// A path is a held file as the system follows it: a folder's link before "..", a file's chain of links, a second name;
// the names SQLite gives a base opened through a link and the work file's journal, none of them on disk.
TEST_F(Ouverture, FichierTenuSuitLeCheminCommeLeSysteme) {
    copie("b.mdb");
    const QDir d(dossier.path());
    ASSERT_TRUE(d.mkpath("sous") && d.mkpath("ailleurs"));
    ASSERT_TRUE(QFile::link("b.mdb", chemin("lien.mdb")) && QFile::link("../sous", chemin("ailleurs/s")));
    ASSERT_TRUE(QFile::link("../lien.mdb", chemin("ailleurs/chaine.mdb")) && link(qPrintable(chemin()), qPrintable(chemin("dur.mdb"))) == 0);
    Ecrire_Fichier(chemin("notes.txt"), "à côté");
    const auto a = ouvrirBase(chemin());
    const auto b = ouvrirBase(chemin("lien.mdb"));  // through a link
    const QStringList travail = d.entryList({".rayonnage-hote-*"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(travail.size(), 1);
    for (const QString& nom : QStringList{"ailleurs/s/../RZ_Base_Gazettes.mdb-wal", "ailleurs/s/../RZ_Base_Gazettes.mdb-journal",
                               "b.mdb-journal", "ailleurs/chaine.mdb", "dur.mdb", travail[0] + "-journal"})
        EXPECT_TRUE(dao::FichierTenu(chemin(nom))) << nom.toStdString();
    EXPECT_FALSE(dao::FichierTenu(chemin("notes.txt")));
}

}  // namespace
