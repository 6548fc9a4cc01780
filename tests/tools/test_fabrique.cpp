// The rows every new pair of bases starts with, and the maker's options.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/erreur.h"
#include "outils_bases.h"
#include "session/structure.h"

namespace {

std::shared_ptr<dao::Recordset> Premier(dao::Database& base, const QString& table) {
    auto rs = base.OpenRecordset(table);
    EXPECT_EQ(rs->RecordCount(), 1) << table.toStdString();
    rs->MoveFirst();
    return rs;
}

QVariant Valeur(dao::Recordset& rs, const char* champ) { return rs.Fields(QString::fromUtf8(champ)).Value(); }

}  // namespace

TEST(Fabrique, EmptyPairHasOneStampRowInGeneraleAndUtilisateur) {
    basemaker::Options o;
    o.administrateur = QStringLiteral("Jean Martin");
    o.fabrication = QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0));
    BasesTemp bases(o);
    EXPECT_TRUE(QFileInfo::exists(bases.cheminReference()));
    EXPECT_EQ(QFileInfo(bases.cheminPersonnel()).fileName(), QStringLiteral("RZ_Base_Gazettes_Personnels.mdb"));
    BasesOuvertes b(bases);

    auto g = Premier(*b.reference, QStringLiteral("Générale"));
    EXPECT_EQ(Valeur(*g, "VERSION_BASE").toInt(), 1);
    EXPECT_EQ(Valeur(*g, "REVISION_BASE").toInt(), 0);
    EXPECT_EQ(Valeur(*g, "VERSION_MAJ").toInt(), 1);
    EXPECT_EQ(Valeur(*g, "REVISION_MAJ").toInt(), 0);
    EXPECT_EQ(Valeur(*g, "ADMINISTRATEUR").toString(), QStringLiteral("Jean Martin"));
    EXPECT_EQ(Valeur(*g, "DATE_MAJ_BASE").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(Valeur(*g, "DATE_MAJ").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(Valeur(*g, "DATE_DERNIER_ACCES").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(Valeur(*g, "HEURE_DERNIER_ACCES").toTime(), QTime(14, 30, 0));
    g->Close();

    // No user given: the program asks for the name and initials at opening.
    auto u = Premier(*b.personnelle, QStringLiteral("Utilisateur"));
    EXPECT_EQ(Valeur(*u, "VERSION_BASE").toInt(), 1);
    EXPECT_EQ(Valeur(*u, "REVISION_BASE").toInt(), 0);
    EXPECT_EQ(Valeur(*u, "UTILISATEUR").toString(), QString());
    EXPECT_EQ(Valeur(*u, "INITIALES").toString(), QString());
    EXPECT_EQ(Valeur(*u, "DATE_MAJ").toDate(), QDate(2024, 3, 5));
    u->Close();
}

TEST(Fabrique, EmptyCatalogueHasOnlyTheNoChoiceRowInEveryLookup) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    for (const structure::Liste& l : structure::Listes()) {
        SCOPED_TRACE(l.table.toStdString());
        dao::Database& base = l.personnelle ? *b.personnelle : *b.reference;
        auto rs = base.OpenRecordset(l.table);
        rs->setIndex(l.cle());
        EXPECT_EQ(rs->RecordCount(), 1);
        rs->Seek(QStringLiteral("="), {0});
        ASSERT_FALSE(rs->NoMatch());
        EXPECT_EQ(rs->Fields(l.champ).Value().toString(), QString());
        rs->Close();
    }
    for (const char* table : {"Gazettes", "Numéros", "Articles"})
        EXPECT_EQ(b.reference->OpenRecordset(QString::fromUtf8(table))->RecordCount(), 0) << table;
    for (const char* table : {"Articles", "Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"})
        EXPECT_EQ(b.personnelle->OpenRecordset(QString::fromUtf8(table))->RecordCount(), 0) << table;
}

TEST(Fabrique, PresenceRulesCoverEveryRecordTypeAndThePersonalCopyFields) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    auto rs = b.reference->OpenRecordset(QStringLiteral("Rubriques"));
    rs->setIndex(QStringLiteral("NO_RUBRIQUE"));
    rs->MoveFirst();
    int attendu = 1;
    QString types;
    while (!rs->Eof()) {
        EXPECT_EQ(rs->Fields(QStringLiteral("NO_RUBRIQUE")).Value().toInt(), attendu++);
        const QString table = rs->Fields(QStringLiteral("TABLE")).Value().toString();
        ASSERT_FALSE(table.isEmpty());
        EXPECT_TRUE(QStringLiteral("TNAP").contains(table.at(0))) << table.toStdString();
        if (!types.contains(table.at(0))) types += table.at(0);
        EXPECT_TRUE(QStringList({"O", "R", "F"}).contains(rs->Fields(QStringLiteral("PRESENCE")).Value().toString()));
        EXPECT_FALSE(rs->Fields(QStringLiteral("RUBRIQUE")).Value().toString().isEmpty());
        rs->MoveNext();
    }
    EXPECT_EQ(types, QStringLiteral("TNAP"));
    EXPECT_EQ(attendu - 1, bases.bilan.rubriques);

    // The personal-copy editor looks its four captions up by name alone.
    rs->setIndex(QStringLiteral("RUBRIQUE"));
    for (const char* rubrique : {"Possession", "Stockage", "Etat", "Support"}) {
        rs->Seek(QStringLiteral("="), {QString::fromUtf8(rubrique)});
        ASSERT_FALSE(rs->NoMatch()) << rubrique;
        EXPECT_TRUE(rs->Fields(QStringLiteral("TABLE")).Value().toString().startsWith('P')) << rubrique;
        rs->MoveNext();
        EXPECT_TRUE(rs->Eof() || rs->Fields(QStringLiteral("RUBRIQUE")).Value().toString() != QString::fromUtf8(rubrique))
            << rubrique << " en double";
    }
    // Captions of the other editors, as their labels read.
    for (const char* rubrique : {"Titre", "Périodicité", "Numéro", "Année", "Nb pages", "Editeur", "Auteur", "Genre"}) {
        rs->Seek(QStringLiteral("="), {QString::fromUtf8(rubrique)});
        EXPECT_FALSE(rs->NoMatch()) << rubrique;
    }
    rs->Close();
}

struct CasTampons {
    int versionBase, revisionBase, versionMaj, revisionMaj;
};
class Tampons : public testing::TestWithParam<CasTampons> {};

TEST_P(Tampons, StructureAndDataStampsFollowTheOptions) {
    const CasTampons c = GetParam();
    basemaker::Options o;
    o.versionBase = c.versionBase;
    o.revisionBase = c.revisionBase;
    o.versionMaj = c.versionMaj;
    o.revisionMaj = c.revisionMaj;
    o.utilisateur = QStringLiteral("Hélène Duval");
    o.initiales = QStringLiteral("HD");
    BasesTemp bases(o);
    BasesOuvertes b(bases);
    auto g = Premier(*b.reference, QStringLiteral("Générale"));
    EXPECT_EQ(Valeur(*g, "VERSION_BASE").toInt(), c.versionBase);
    EXPECT_EQ(Valeur(*g, "REVISION_BASE").toInt(), c.revisionBase);
    EXPECT_EQ(Valeur(*g, "VERSION_MAJ").toInt(), c.versionMaj);
    EXPECT_EQ(Valeur(*g, "REVISION_MAJ").toInt(), c.revisionMaj);
    EXPECT_EQ(Valeur(*g, "ADMINISTRATEUR").toString(), QString());
    g->Close();
    auto u = Premier(*b.personnelle, QStringLiteral("Utilisateur"));
    EXPECT_EQ(Valeur(*u, "VERSION_BASE").toInt(), c.versionBase);
    EXPECT_EQ(Valeur(*u, "REVISION_BASE").toInt(), c.revisionBase);
    EXPECT_EQ(Valeur(*u, "UTILISATEUR").toString(), QStringLiteral("Hélène Duval"));
    EXPECT_EQ(Valeur(*u, "INITIALES").toString(), QStringLiteral("HD"));
    u->Close();
}

INSTANTIATE_TEST_SUITE_P(Versions, Tampons,
                         testing::Values(CasTampons{0, 9, 1, 0}, CasTampons{1, 0, 1, 0}, CasTampons{1, 1, 2, 3},
                                         CasTampons{2, 0, 0, 0}));

TEST(Fabrique, GeneraleCanBeLeftEmpty) {
    basemaker::Options o;
    o.generaleVide = true;
    BasesTemp bases(o);
    BasesOuvertes b(bases);
    EXPECT_EQ(b.reference->OpenRecordset(QStringLiteral("Générale"))->RecordCount(), 0);
    EXPECT_EQ(b.personnelle->OpenRecordset(QStringLiteral("Utilisateur"))->RecordCount(), 1);
}

TEST(Fabrique, OtherPersonalFileNameAndBothFilesNeedThePassword) {
    basemaker::Options o;
    o.fichierPersonnel = QStringLiteral("RZ_Base_Gazettes_Personnels_Hélène.mdb");
    BasesTemp bases(o);
    EXPECT_TRUE(QFileInfo::exists(bases.cheminPersonnel()));
    EXPECT_FALSE(QFileInfo::exists(QDir(bases.dossier()).filePath(structure::FichierPersonnel)));
    auto& ws = dao::DBEngine::instance().Workspaces(0);
    for (const QString& chemin : {bases.cheminReference(), bases.cheminPersonnel()}) {
        try {
            ws.OpenDatabase(chemin, true, false, QStringLiteral(";pwd=wq5828"));
            FAIL() << "mot de passe faux accepté";
        } catch (const rz::Erreur& e) {
            EXPECT_EQ(e.Number(), rz::err::MotDePasse);
        }
    }
}

TEST(Fabrique, ExistingFilesAreRefusedAndLeftUntouched) {
    BasesTemp bases;
    const QByteArray avant = [&] {
        QFile f(bases.cheminReference());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    try {
        basemaker::Fabriquer(bases.dossier(), {});
        FAIL() << "bases existantes écrasées";
    } catch (const rz::Erreur& e) {
        EXPECT_EQ(e.Number(), rz::err::DejaExistant);
    }
    QFile f(bases.cheminReference());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), avant);
    BasesOuvertes b(bases);  // still a good pair
}

TEST(Fabrique, BadOptionsAreRefusedWithoutLeavingAFile) {
    QTemporaryDir dir;
    basemaker::Options tropLong;
    tropLong.utilisateur = QString(structure::Taille(QStringLiteral("UTILISATEUR")) + 1, QChar('x'));
    basemaker::Options version;
    version.versionMaj = 40000;
    basemaker::Options fichier;
    fichier.fichierPersonnel = QStringLiteral("RZ_Base_Gazettes.mdb");
    basemaker::Options titres;
    titres.titres = -1;
    for (const auto& o : {tropLong, version, fichier, titres}) {
        EXPECT_THROW(basemaker::Fabriquer(dir.path(), o), rz::Erreur);
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
}

TEST(Fabrique, MissingFolderIsMade) {
    QTemporaryDir dir;
    const QString dossier = QDir(dir.path()).filePath(QStringLiteral("bases de test"));
    const basemaker::Bilan bilan = basemaker::Fabriquer(dossier, {});
    EXPECT_TRUE(QFileInfo::exists(bilan.cheminReference));
    EXPECT_TRUE(QFileInfo::exists(bilan.cheminPersonnel));
    EXPECT_EQ(QFileInfo(bilan.cheminReference).absolutePath(), QDir(dossier).absolutePath());
}
