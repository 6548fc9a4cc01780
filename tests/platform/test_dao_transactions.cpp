// Transactions over both bases, the cancel after an untrapped error, durability
// when the process is killed, and compaction.
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <random>

#include "test_dao_outils.h"

using namespace dao_test;

namespace {

// Issues 1..3 in the reference base and an empty "Etats" in the personal one.
class Transactions : public BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        remplir(3);
        numeros->setIndex("IDX_NUMERO_NO");
        perso = ws().CreateDatabase(chemin(Perso), Connexion);
        perso->CreateTable(tableListe(QStringLiteral("Etats"), QStringLiteral("ETAT")));
        etats = perso->OpenRecordset(QStringLiteral("Etats"));
    }
    void TearDown() override {
        BaseTest::TearDown();
        etats.reset();
        perso->Close();
    }
    void ajouterEtat(int no) {
        etats->AddNew();
        etats->Fields("NO_ETAT") = no;
        etats->Update();
    }
    long etatsDuFichier() {
        if (perso->IsOpen()) perso->Close();
        perso = ws().OpenDatabase(chemin(Perso), true, false, Connexion);
        return perso->OpenRecordset("Etats")->RecordCount();
    }
    const QString Perso = QStringLiteral("RZ_Base_Gazettes_Personnels.mdb");
    std::shared_ptr<dao::Database> perso;
    std::shared_ptr<dao::Recordset> etats;
};

TEST_F(Transactions, RollbackDefaitToutDansLesDeuxBases) {
    ws().BeginTrans();
    EXPECT_TRUE(ws().EnTransaction());
    ajouterNumero(*numeros, 4, 1, "quatre");
    numeros->Seek("=", {2});
    numeros->Edit();
    numeros->Fields("NUM_NUMERO") = "modifié";
    numeros->Update();
    numeros->Seek("=", {3});
    numeros->Delete();
    ajouterEtat(1);
    ws().Rollback();
    EXPECT_FALSE(ws().EnTransaction());
    // The recordsets see the bases as they were without being reopened, and so do the files.
    EXPECT_EQ(etats->RecordCount(), 0);
    for (int passe = 0; passe < 2; ++passe) {
        EXPECT_EQ(tout(), (QList<int>{1, 2, 3}));
        numeros->Seek("=", {2});
        EXPECT_EQ(numeros->Fields("NUM_NUMERO").Value().toString(), "n°2");
        rouvrir("IDX_NUMERO_NO");
    }
    EXPECT_EQ(etatsDuFichier(), 0);
}

TEST_F(Transactions, CommitGardeToutDansLesDeuxBases) {
    EXPECT_EQ(erreurDe([] { ws().CommitTrans(); }), rz::err::PasDeTransaction);
    EXPECT_EQ(erreurDe([] { ws().Rollback(); }), rz::err::PasDeTransaction);
    ws().BeginTrans();
    EXPECT_EQ(erreurDe([] { ws().BeginTrans(); }), rz::err::TransactionsImbriquees);
    // A refused write inside the transaction leaves the others in place.
    EXPECT_EQ(erreurDe([&] { ajouterNumero(*numeros, 1, 1, "doublon"); }), rz::err::Doublon);
    numeros->CancelUpdate();
    ajouterNumero(*numeros, 4, 1, "quatre");
    ajouterEtat(1);
    ws().CommitTrans();
    dao::DBEngine::instance().Idle(dao::dbFreeLocks);
    EXPECT_EQ(etatsDuFichier(), 1);
    rouvrir();
    EXPECT_EQ(numeros->RecordCount(), 4);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), (QStringList{"RZ_Base_Gazettes.mdb", Perso}))
        << "no journal left beside the bases";
}

TEST_F(Transactions, AnnulerEnCoursAbandonneEditionsEtTransaction) {
    ws().BeginTrans();
    ajouterEtat(1);
    numeros->MoveFirst();
    numeros->Edit();
    numeros->Fields("NUM_NUMERO") = "jamais";
    etats->AddNew();
    dao::DBEngine::instance().AnnulerEnCours();
    EXPECT_FALSE(ws().EnTransaction());
    EXPECT_EQ(numeros->EditMode(), dao::dbEditNone);
    EXPECT_EQ(etats->EditMode(), dao::dbEditNone);
    EXPECT_EQ(etats->RecordCount(), 0);
    EXPECT_EQ(numeros->Fields("NUM_NUMERO").Value().toString(), "n°1");
    dao::DBEngine::instance().AnnulerEnCours();  // nothing pending: nothing happens
}

// Both bases commit together or not at all: closing one of them takes the whole
// transaction back, for the other base too.
TEST_F(Transactions, FermerUneBaseEnTransactionAnnuleToute) {
    ws().BeginTrans();
    ajouterEtat(1);
    ajouterNumero(*numeros, 4, 1, "quatre");
    perso->Close();
    EXPECT_FALSE(ws().EnTransaction());
    EXPECT_EQ(erreurDe([] { ws().CommitTrans(); }), rz::err::PasDeTransaction);
    EXPECT_EQ(tout(), (QList<int>{1, 2, 3})) << "the recordset sees the file again";
    EXPECT_EQ(etatsDuFichier(), 0);
    rouvrir();
    EXPECT_EQ(numeros->RecordCount(), 3);
}

// The base opened first closes while the other stays open (as when the reference
// base is compacted): the closed file is free, the other base keeps working, and
// both take part in the next transaction once reopened.
TEST_F(Transactions, LaPremiereBaseFermeeLAutreResteOuverte) {
    numeros.reset();
    base->Close();
    ajouterEtat(1);
    etats->MoveFirst();
    EXPECT_EQ(etats->Fields("NO_ETAT").Value().toInt(), 1);
    dao::DBEngine::instance().CompactDatabase(chemin(), chemin("Copie.mdb"));
    base = ws().OpenDatabase(chemin(), true, false, Connexion);
    numeros = base->OpenRecordset(QStringLiteral("Numéros"));
    ws().BeginTrans();
    ajouterNumero(*numeros, 4, 1, "quatre");
    ajouterEtat(2);
    ws().Rollback();
    EXPECT_EQ(numeros->RecordCount(), 3);
    EXPECT_EQ(etatsDuFichier(), 1);
}

// The other base cannot follow onto a new connection (its file went away): it is
// closed, not half-open, and nothing of it stays registered.
TEST_F(Transactions, LAutreBasePerdueEnChangeantDeConnexionEstFermee) {
    numeros.reset();
    ASSERT_TRUE(QFile::rename(chemin(Perso), chemin("Ailleurs.mdb")));
    base->Close();
    EXPECT_FALSE(perso->IsOpen());
    EXPECT_EQ(erreurDe([&] { etats->MoveFirst(); }), rz::err::BaseFermee);
    etats.reset();
    perso.reset();
    ASSERT_TRUE(QFile::rename(chemin("Ailleurs.mdb"), chemin(Perso)));
    perso = ws().OpenDatabase(chemin(Perso), true, false, Connexion);
    base = ws().OpenDatabase(chemin(), true, false, Connexion);
    EXPECT_EQ(perso->OpenRecordset("Etats")->RecordCount(), 0);
}

// Killed at any moment of a run of transactions, each adding one issue and one
// state: the two bases always hold as many of them.
TEST_F(Transactions, ProcessusTueEntreLesDeuxBases) {
    numeros.reset();
    etats.reset();
    base->Close();
    perso->Close();
    std::mt19937 hasard(7);
    long rendus = 0;  // transactions whose CommitTrans returned
    for (int essai = 0; essai < 30; ++essai) {
        int tube[2];
        ASSERT_EQ(pipe(tube), 0);
        const pid_t enfant = fork();
        if (enfant == 0) {
            close(tube[0]);
            try {
                auto ref = ws().OpenDatabase(chemin(), true, false, Connexion);
                auto pers = ws().OpenDatabase(chemin(Perso), true, false, Connexion);
                auto n = ref->OpenRecordset(QStringLiteral("Numéros"));
                auto e = pers->OpenRecordset(QStringLiteral("Etats"));
                for (int i = 1000 * (essai + 1);; ++i) {
                    ws().BeginTrans();
                    ajouterNumero(*n, i, 1, QString(20, QChar(u'é')));
                    e->AddNew();
                    e->Fields("NO_ETAT") = i;
                    e->Fields("ETAT") = QStringLiteral("état %1").arg(i);
                    e->Update();
                    ws().CommitTrans();
                    (void)!write(tube[1], &i, sizeof i);
                }
            } catch (...) {
            }
            _exit(0);
        }
        close(tube[1]);
        int lue = 0;
        for (int k = 0; k < 1 + essai % 3; ++k, ++rendus) ASSERT_EQ(read(tube[0], &lue, sizeof lue), int(sizeof lue));
        usleep(hasard() % 3000);
        kill(enfant, SIGKILL);
        int statut = 0;
        waitpid(enfant, &statut, 0);
        while (read(tube[0], &lue, sizeof lue) == sizeof lue) ++rendus;
        close(tube[0]);
        base = ws().OpenDatabase(chemin(), true, false, Connexion);
        const long ajoutes = base->OpenRecordset(QStringLiteral("Numéros"))->RecordCount() - 3;
        EXPECT_EQ(ajoutes, etatsDuFichier()) << "kill " << essai;
        EXPECT_GE(ajoutes, rendus) << "kill " << essai;
        base->Close();
        perso->Close();
    }
    base = ws().OpenDatabase(chemin(), true, false, Connexion);
    numeros = base->OpenRecordset(QStringLiteral("Numéros"));
    perso = ws().OpenDatabase(chemin(Perso), true, false, Connexion);
}

// Runs f in a child process that reports each step through a pipe, kills it once
// `signal` steps were reported, reopens the base and returns the last step reported.
class Durabilite : public BaseTest {
protected:
    int tuerApres(int signal, const std::function<void(dao::Recordset&, int)>& f) {
        numeros.reset();
        base->Close();
        int tube[2];
        EXPECT_EQ(pipe(tube), 0);
        const pid_t enfant = fork();
        if (enfant == 0) {
            close(tube[0]);
            try {
                auto db = ws().OpenDatabase(chemin(), true, false, Connexion);
                f(*db->OpenRecordset(QStringLiteral("Numéros")), tube[1]);
            } catch (...) {
            }
            pause();
            _exit(0);
        }
        close(tube[1]);
        int etape = 0, lue = 0;
        while (etape < signal && read(tube[0], &lue, sizeof lue) == sizeof lue) etape = lue;
        kill(enfant, SIGKILL);
        int statut = 0;
        waitpid(enfant, &statut, 0);
        while (read(tube[0], &lue, sizeof lue) == sizeof lue) etape = lue;
        close(tube[0]);
        base = ws().OpenDatabase(chemin(), true, false, Connexion);
        numeros = base->OpenRecordset(QStringLiteral("Numéros"));
        numeros->setIndex("IDX_NUMERO_NO");
        return etape;
    }
};

TEST_F(Durabilite, ProcessusTueAuMilieuDUneTransaction) {
    remplir(2);
    tuerApres(1, [](dao::Recordset& rs, int tube) {
        ws().BeginTrans();
        for (int i = 3; i < 500; ++i) ajouterNumero(rs, i, 1, QString(20, QChar(u'x')));
        rs.MoveFirst();
        rs.Delete();
        const int etape = 1;
        (void)!write(tube, &etape, sizeof etape);
        for (int i = 500; i < 5000; ++i) ajouterNumero(rs, i, 1, "suite");  // maybe still writing when killed
    });
    EXPECT_EQ(tout(), (QList<int>{1, 2}));
}

TEST_F(Durabilite, ChaqueUpdateRenduEstEcrit) {
    const int rendus = tuerApres(40, [](dao::Recordset& rs, int tube) {
        for (int i = 1; i < 30000; ++i) {
            ajouterNumero(rs, i, 1, QStringLiteral("n°%1").arg(i));
            (void)!write(tube, &i, sizeof i);
        }
    });
    ASSERT_GE(rendus, 40);
    // Every record whose Update returned is there; at most the one being written besides.
    EXPECT_GE(numeros->RecordCount(), rendus);
    EXPECT_LE(numeros->RecordCount(), rendus + 1);
    numeros->MoveLast();
    EXPECT_EQ(no(), numeros->RecordCount());
    base->Close();
    sqlite3* brut = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(chemin()).constData(), &brut), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(brut, "PRAGMA integrity_check", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
    sqlite3_finalize(st);
    sqlite3_close(brut);
}

TEST_F(BaseTest, CompactageGardeLesDonneesEtLeMotDePasse) {
    remplir(50);
    numeros->setIndex("IDX_NUMERO_NO");
    for (int i = 1; i <= 50; i += 2) {
        numeros->Seek("=", {i});
        numeros->Delete();
    }
    base->CreateTable(tableListe(QStringLiteral("Périodicités"), QStringLiteral("PERIODICITE")));
    numeros.reset();
    base->Close();
    const QString cible = chemin("RZ_Base_Gazettes_compacte.mdb");
    auto& moteur = dao::DBEngine::instance();
    moteur.CompactDatabase(chemin(), cible);
    EXPECT_EQ(erreurDe([&] { moteur.CompactDatabase(chemin(), cible); }), rz::err::DejaExistant);
    EXPECT_EQ(erreurDe([&] { moteur.CompactDatabase(chemin("absente.mdb"), chemin("x.mdb")); }),
              rz::err::BaseIntrouvable);
    EXPECT_EQ(erreurDe([&] { ws().OpenDatabase(cible, true, false, ";pwd=autre"); }), rz::err::MotDePasse);
    auto copie = ws().OpenDatabase(cible, true, false, Connexion);
    EXPECT_EQ(copie->TableNames(), (QStringList{"Numéros", "Périodicités"}));
    auto rs = copie->OpenRecordset(QStringLiteral("Numéros"));
    rs->setIndex("IDX_NUMERO_GAZETTE");
    rs->Seek("=", {2});
    EXPECT_EQ(suite(*rs).size(), 25);
    EXPECT_EQ(rs->RecordCount(), 25);
    EXPECT_EQ(rs->Fields("NUM_NUMERO").Size(), 20);
    copie->Close();
    EXPECT_FALSE(QFileInfo::exists(cible + ".compactage"));
    // The source is left as it was, and free again.
    base = ws().OpenDatabase(chemin(), true, false, Connexion);
    EXPECT_EQ(base->OpenRecordset(QStringLiteral("Numéros"))->RecordCount(), 25);
}

// A compaction killed halfway leaves its work file; the next one starts afresh.
TEST_F(BaseTest, CompactageInterrompuPuisRepris) {
    ws().BeginTrans();
    remplir(3000);
    ws().CommitTrans();
    numeros.reset();
    base->Close();
    const QString cible = chemin("Copie.mdb");
    auto compacterEtLire = [&] {
        dao::DBEngine::instance().CompactDatabase(chemin(), cible);
        EXPECT_FALSE(QFileInfo::exists(cible + ".compactage"));
        auto copie = ws().OpenDatabase(cible, true, false, Connexion);
        EXPECT_EQ(copie->OpenRecordset(QStringLiteral("Numéros"))->RecordCount(), 3000);
        copie->Close();
        ASSERT_TRUE(QFile::remove(cible));
    };
    {
        QFile reste(cible + ".compactage");  // the first pages of a work file, as a kill leaves them
        ASSERT_TRUE(reste.open(QIODevice::WriteOnly));
        reste.write(QByteArray(8192, 'x'));
    }
    compacterEtLire();

    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    const pid_t enfant = fork();
    if (enfant == 0) {
        close(tube[0]);
        try {
            for (bool premier = true;; premier = false) {
                if (premier) (void)!write(tube[1], "x", 1);
                dao::DBEngine::instance().CompactDatabase(chemin(), cible);
                QFile::remove(cible);
            }
        } catch (...) {
        }
        _exit(0);
    }
    close(tube[1]);
    char c = 0;
    ASSERT_EQ(read(tube[0], &c, 1), 1);
    usleep(15000);
    kill(enfant, SIGKILL);
    int statut = 0;
    waitpid(enfant, &statut, 0);
    close(tube[0]);
    QFile::remove(cible);  // killed between the rename and the loop's removal
    compacterEtLire();
    base = ws().OpenDatabase(chemin(), true, false, Connexion);
}

}  // namespace
