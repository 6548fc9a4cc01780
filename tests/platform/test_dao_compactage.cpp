// Compacting a held base and renaming its file while it is held: no other opener gets it
// meanwhile, and no journal passes from one file to another.
#include <QFileInfo>

#include "test_dao_outils.h"

using namespace dao_test;

namespace {

// Compacted from the held base: the copy keeps the rows and the password, the base stays
// held and writable, an existing target is refused.
TEST_F(BaseTest, CompactageDeLaBaseTenue) {
    remplir(40);
    const QString cible = chemin("Copie.mdb");
    EXPECT_EQ(prisesPendant(chemin(), [&] { base->CompactDatabase(cible); }), 0);
    EXPECT_EQ(erreurDe([&] { base->CompactDatabase(cible); }), rz::err::DejaExistant);
    ajouterNumero(*numeros, 41, 1, "06 bis");
    auto copie = ws().OpenDatabase(cible, true, false, Connexion);
    auto rs = copie->OpenRecordset(QStringLiteral("Numéros"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 40);
    copie->Close();
    EXPECT_EQ(erreurDe([&] { ws().OpenDatabase(cible, true, false, ";pwd=autre"); }), rz::err::MotDePasse);
}

// Frozen, the base writes nothing more and leaves no journal: renamed while held and let go, it
// takes no journal along, and the journal of the file that took its name stays there.
TEST_F(BaseTest, BaseFigeeRenommeeSansJournal) {
    remplir(3);
    const QString journal = chemin() + "-journal", ancienne = chemin("RZ_Base_Gazettes.bak");
    ASSERT_TRUE(QFileInfo::exists(journal)) << "the held base keeps its last journal";
    base->Figer();
    EXPECT_FALSE(QFileInfo::exists(journal));
    EXPECT_EQ(erreurDe([&] { ajouterNumero(*numeros, 4, 1, "quatre"); }), rz::err::LectureSeule);
    ASSERT_TRUE(QFile::rename(chemin(), ancienne));
    Ecrire_Fichier(chemin(), "nouvelle base");
    Ecrire_Fichier(journal, "journal de la nouvelle base");
    fermer();
    EXPECT_EQ(Contenu(journal), "journal de la nouvelle base");
    EXPECT_FALSE(QFileInfo::exists(ancienne + "-journal"));
    auto db = ws().OpenDatabase(ancienne, true, false, Connexion);
    auto rs = db->OpenRecordset(QStringLiteral("Numéros"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 3);
}

}  // namespace
