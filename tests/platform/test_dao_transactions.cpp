// Transactions over both bases, the cancel after an untrapped error, durability when killed, and compaction.
#include <QDir>
#include <QRegularExpression>
#include <cstring>
#include <random>

#include "test_dao_outils.h"
#include "verrou_etranger.h"

using namespace dao_test;

namespace {

// In tuerApres's child: a commit over both bases stops to be killed just after its super-journal is deleted, or before.
namespace apres_super {
int tube = -1;
bool avant = false;
sqlite3_vfs vfs, *systeme = nullptr;
int supprimer(sqlite3_vfs*, const char* nom, int sync) {
    if (std::strstr(nom, "-mj") && avant) {
        signaler(tube, 1);
        pause();
    }
    const int rc = systeme->xDelete(systeme, nom, sync);
    if (std::strstr(nom, "-mj")) {
        signaler(tube, 1);
        pause();
    }
    return rc;
}
void armer(int t, bool avantSuppression) {
    vfs = *(systeme = sqlite3_vfs_find(nullptr));
    vfs.zName = "rz-apres-super";
    vfs.xDelete = supprimer;
    tube = t;
    avant = avantSuppression;
    sqlite3_vfs_register(&vfs, 1);
}
}  // namespace apres_super

// Issues 1..3 in the reference base and an empty "Etats" in the personal one.
class Transactions : public BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        remplir(3, "IDX_NUMERO_NO");
        perso = ws().CreateDatabase(chemin(Perso), Connexion);
        perso->CreateTable(tableListe(QStringLiteral("Etats"), QStringLiteral("ETAT")));
        etats = perso->OpenRecordset(QStringLiteral("Etats"));
    }
    void TearDown() override {
        BaseTest::TearDown();
        fermerPerso();
    }
    void ouvrirPerso() {
        perso = ouvrirBase(chemin(Perso));
        etats = perso->OpenRecordset(QStringLiteral("Etats"));
    }
    void fermerPerso() {
        etats.reset();
        perso->Close();
    }
    void rouvrirLesDeux() {
        fermerPerso();
        rouvrir("IDX_NUMERO_NO");
        ouvrirPerso();
    }
    void ajouterEtat(int no) {
        etats->AddNew();
        (*etats)["NO_ETAT"] = no;
        (*etats)["ETAT"] = QStringLiteral("état %1").arg(no);
        etats->Update();
    }
    // Issue i and state i, committed together.
    void ajouterLesDeux(int i, const QString& num = QStringLiteral("quatre")) {
        ws().BeginTrans();
        ajouterNumero(*numeros, i, 1, num);
        ajouterEtat(i);
        ws().CommitTrans();
    }
    void changer(int cle, const QString& champ, const QVariant& valeur) {
        aller(cle);
        modifier(*numeros, champ, valeur);
    }
    QString numero(int cle) {
        aller(cle);
        return num();
    }
    // What the files hold, each base closed and opened again.
    long etatsDuFichier() {
        fermerPerso();
        ouvrirPerso();
        return etats->RecordCount();
    }
    long numerosDuFichier() {
        rouvrir("IDX_NUMERO_NO");
        return numeros->RecordCount();
    }
    // A child's commit over both bases (issue cle "06 bis", state cle) killed around its super-journal's delete.
    int tuerLeCommit(int cle, bool avantSuppression) {
        fermer();
        fermerPerso();
        return tuerApres(1, [&](int tube) {
            apres_super::armer(tube, avantSuppression);
            rouvrirLesDeux();
            ws().BeginTrans();
            changer(cle, "NUM_NUMERO", "06 bis");
            ajouterEtat(cle);
            ws().CommitTrans();
            _exit(0);  // the super-journal was never deleted
        });
    }
    const QString Perso = QStringLiteral("RZ_Base_Gazettes_Personnels.mdb");
    std::shared_ptr<dao::Database> perso;
    std::shared_ptr<dao::Recordset> etats;
};

// Rolled back, or one base closed inside the transaction: both bases are as they were, recordsets and files alike.
TEST_F(Transactions, RollbackOuFermetureDefaitToutDansLesDeuxBases) {
    for (const bool fermeture : {false, true}) {
        SCOPED_TRACE(fermeture ? "a base closed" : "rolled back");
        ws().BeginTrans();
        ajouterNumero(*numeros, 4, 1, "quatre");
        changer(2, "NUM_NUMERO", "modifié");
        numeros->Seek("=", {3});
        numeros->Delete();
        ajouterEtat(1);
        fermeture ? perso->Close() : ws().Rollback();
        EXPECT_FALSE(ws().EnTransaction());
        if (!fermeture) { EXPECT_EQ(etats->RecordCount(), 0); }
        for (int passe = 0; passe < 2; ++passe) {  // without reopening, then from the file
            EXPECT_EQ(tout(), (QList<int>{1, 2, 3}));
            EXPECT_EQ(numero(2), "n°2");
            rouvrir("IDX_NUMERO_NO");
        }
        EXPECT_EQ(etatsDuFichier(), 0);
    }
}

TEST_F(Transactions, CommitGardeToutDansLesDeuxBases) {
    EXPECT_EQ(erreurDe(&dao::Workspace::CommitTrans, ws()), rz::err::PasDeTransaction);
    EXPECT_EQ(erreurDe(&dao::Workspace::Rollback, ws()), rz::err::PasDeTransaction);
    ws().BeginTrans();
    EXPECT_EQ(erreurDe(&dao::Workspace::BeginTrans, ws()), rz::err::TransactionsImbriquees);
    // A refused write inside the transaction leaves the others in place.
    EXPECT_EQ(erreurDe(ajouterNumero, *numeros, 1, 1, "doublon"), rz::err::Doublon);
    numeros->CancelUpdate();
    ajouterNumero(*numeros, 4, 1, "quatre");
    ajouterEtat(1);
    ws().CommitTrans();
    dao::DBEngine::instance().Idle(dao::dbFreeLocks);
    EXPECT_EQ(std::pair(numerosDuFichier(), etatsDuFichier()), std::pair(4L, 1L));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), (QStringList{"RZ_Base_Gazettes.mdb", Perso}))
        << "no journal left beside the bases";
}

TEST_F(Transactions, AnnulerEnCoursAbandonneLesEditions) {
    numeros->MoveFirst();
    numeros->Edit();
    numeros->Fields("NUM_NUMERO") = "jamais";
    etats->AddNew();
    dao::DBEngine::instance().AnnulerEnCours();
    EXPECT_EQ(numeros->EditMode(), dao::dbEditNone);
    EXPECT_EQ(etats->EditMode(), dao::dbEditNone);
    EXPECT_EQ(num(), "n°1");
}

// Each base stays held while the other, opened first, closes and opens again; both still commit together afterwards.
TEST_F(Transactions, UneBaseResteTenueQuandLAutreSeFermeEtSeRouvre) {
    for (const bool reference : {true, false})
        for (int tour = 0; tour < 5; ++tour) {
            SCOPED_TRACE(reference ? "the reference closes" : "the personal base closes");
            fermer();
            fermerPerso();
            if (!reference) ouvrirPerso();
            rouvrir("IDX_NUMERO_NO");
            if (reference) ouvrirPerso();
            const auto refermer = [&] { reference ? rouvrir("IDX_NUMERO_NO") : (void)etatsDuFichier(); };
            EXPECT_EQ(prisesPendant(reference ? chemin(Perso) : chemin(), refermer), 0);
        }
    ajouterLesDeux(4);
    EXPECT_EQ(std::pair(numerosDuFichier(), etatsDuFichier()), std::pair(4L, 1L));
}

// Kills amid commits, some from a WAL or a hot journal, leave both bases alike, no journal or stray work file.
TEST_F(Transactions, ProcessusTueEntreLesDeuxBases) {
    std::mt19937 hasard(7);
    long rendus = 0;
    for (int essai = 0; essai < 30; ++essai) {
        fermer();
        fermerPerso();
        if (essai % 5 == 1) sqlBrut(chemin(), "PRAGMA journal_mode=WAL");
        if (essai % 5 == 3)
            laisserJournal(chemin(Perso), "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 3000) "
                                          "INSERT INTO Etats (NO_ETAT, ETAT) SELECT -x, 'jamais écrit' FROM c");
        const auto ecrire = [&](int tube) {
            rouvrirLesDeux();
            for (int i = 1000 * (essai + 1);; ++i) {
                ajouterLesDeux(i, QString(20, QChar(u'é')));
                signaler(tube, i);
            }
        };
        rendus += tuerApres(1 + essai % 3, ecrire, hasard() % 3000);
        const long ajoutes = numerosDuFichier() - 3;
        EXPECT_EQ(ajoutes, etatsDuFichier()) << "kill " << essai;
        EXPECT_GE(ajoutes, rendus) << "kill " << essai;
        const QStringList restes = QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden);
        const std::string liste = restes.join(", ").toStdString();
        EXPECT_EQ(restes.filter(QRegularExpression("-(mj[0-9A-F]{9}|wal|journal)$")).size(), 0) << liste;
        EXPECT_EQ(restes.filter(QRegularExpression("^\\.rayonnage-hote-[0-9a-z]+$")).size(), 1) << liste;
    }
}

// A commit killed once its super-journal is gone is done: the opening drops its journals, hot or not.
TEST_F(Transactions, JournauxDUnCommitTueApresSonSuperJournal) {
    for (const bool chauds : {true, false}) {
        SCOPED_TRACE(chauds ? "hot journals" : "journals not hot");
        const int cle = chauds ? 2 : 3;
        ASSERT_EQ(tuerLeCommit(cle, false), 1);
        for (const QString& base : {chemin(), chemin(Perso)}) {
            QFile journal(base + "-journal");
            ASSERT_TRUE(journal.open(QIODevice::ReadWrite)) << "no journal left";
            if (!chauds) journal.write(QByteArray(8, '\0'));
        }
        rouvrirLesDeux();
        EXPECT_EQ(QDir(dossier.path()).entryList({"*-journal"}, QDir::Files | QDir::Hidden), QStringList());
        ws().BeginTrans();
        changer(cle, "NUM_NUMERO", "annulé");
        ajouterEtat(10 + cle);
        ws().Rollback();
        ws().BeginTrans();
        changer(1, "NB_PAGES", 48);
        ws().CommitTrans();
        for (int passe = 0; passe < 2; ++passe) {
            EXPECT_EQ(numero(cle), "06 bis") << "pass " << passe;
            rouvrir("IDX_NUMERO_NO");
        }
        EXPECT_EQ(etatsDuFichier(), chauds ? 1 : 2);
    }
}

// A commit killed before its super-journal goes is undone in both, even past a foreign lock let go amid the opening.
TEST_F(Transactions, JournalChaudPasseSousUnVerrouEtranger) {
    ASSERT_EQ(tuerLeCommit(2, true), 1);
    EXPECT_TRUE(sousVerrouEtranger(chemin(), [&] { rouvrirLesDeux(); })) << "SQLite never found the byte held";
    EXPECT_EQ(numero(2), "n°2");
    EXPECT_EQ(etatsDuFichier(), 0);
    EXPECT_EQ(QDir(dossier.path()).entryList({"*-journal", "*-mj*"}, QDir::Files), QStringList());
}

TEST_F(BaseTest, ProcessusTueAuMilieuDUneTransaction) {
    remplir(2);
    fermer();
    tuerApres(1, [&](int tube) {
        rouvrir();
        ws().BeginTrans();
        for (int i = 3; i < 500; ++i) ajouterNumero(*numeros, i, 1, QString(20, QChar(u'x')));
        numeros->MoveFirst();
        numeros->Delete();
        signaler(tube, 1);
        for (int i = 500; i < 5000; ++i) ajouterNumero(*numeros, i, 1, "suite");  // maybe still writing when killed
    });
    rouvrir("IDX_NUMERO_NO");
    EXPECT_EQ(tout(), (QList<int>{1, 2}));
}

TEST_F(BaseTest, ChaqueUpdateRenduEstEcrit) {
    fermer();
    const int rendus = tuerApres(40, [&](int tube) {
        rouvrir();
        for (int i = 1; i < 30000; ++i) {
            ajouterNumero(*numeros, i, 1, QStringLiteral("n°%1").arg(i));
            signaler(tube, i);
        }
    });
    rouvrir("IDX_NUMERO_NO");
    ASSERT_GE(rendus, 40);
    // Every record whose Update returned is there; at most the one being written besides.
    EXPECT_GE(numeros->RecordCount(), rendus);
    EXPECT_LE(numeros->RecordCount(), rendus + 1);
    numeros->MoveLast();
    EXPECT_EQ(no(), numeros->RecordCount());
    fermer();
    EXPECT_EQ(sqlBrut(chemin(), "PRAGMA integrity_check"), "ok");
}

// The copy keeps the data, indexes and password; what an interrupted compaction left is no obstacle.
TEST_F(BaseTest, CompactageGardeLesDonneesEtLeMotDePasse) {
    remplir(50, "IDX_NUMERO_NO");
    for (int i = 1; i <= 50; i += 2) {
        numeros->Seek("=", {i});
        numeros->Delete();
    }
    base->CreateTable(tableListe(QStringLiteral("Périodicités"), QStringLiteral("PERIODICITE")));
    fermer();
    const QString cible = chemin("RZ_Base_Gazettes_compacte.mdb");
    Ecrire_Fichier(cible + ".compactage", QByteArray(8192, 'x'));
    auto& moteur = dao::DBEngine::instance();
    moteur.CompactDatabase(chemin(), cible);
    EXPECT_FALSE(QFileInfo::exists(cible + ".compactage"));
    EXPECT_EQ(erreurDe(&dao::DBEngine::CompactDatabase, moteur, chemin(), cible), rz::err::DejaExistant);
    EXPECT_EQ(erreurDe(&dao::DBEngine::CompactDatabase, moteur, chemin("absente.mdb"), chemin("x.mdb")), rz::err::BaseIntrouvable);
    EXPECT_EQ(erreurDe(&dao::Workspace::OpenDatabase, ws(), cible, true, false, ";pwd=autre"), rz::err::MotDePasse);
    auto copie = ouvrirBase(cible);
    EXPECT_EQ(copie->TableNames(), (QStringList{"Numéros", "Périodicités"}));
    auto rs = copie->OpenRecordset(QStringLiteral("Numéros"));
    rs->setIndex("IDX_NUMERO_GAZETTE");
    rs->Seek("=", {2});
    EXPECT_EQ(suite(*rs).size(), 25);
    EXPECT_EQ(rs->RecordCount(), 25);
    copie->Close();
    // The source is left as it was, and free again.
    rouvrir();
    EXPECT_EQ(numeros->RecordCount(), 25);
}

}  // namespace
