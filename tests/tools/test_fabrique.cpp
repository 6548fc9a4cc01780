// The rows every new pair of bases starts with, and the maker's options.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/erreur.h"
#include "outils_bases.h"
#include "session/structure.h"

namespace {

// The one row of Générale or Utilisateur.
std::shared_ptr<dao::Recordset> Ligne(dao::Database& base, const QString& table) {
    auto rs = base.OpenRecordset(table);
    EXPECT_EQ(rs->RecordCount(), 1) << table.toStdString();
    rs->MoveFirst();
    return rs;
}

QByteArray Octets(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Structure stamps (an old 0.9 base, newer 1.1 data...), date of making, user and administrator.
TEST(Fabrique, UneLigneTamponneeDansGeneraleEtUtilisateur) {
    const struct { int vb, rb, vm, rm; const char* utilisateur; const char* initiales; } cas[] = {
        {1, 0, 1, 0, "", ""}, {0, 9, 1, 0, "Hélène Duval", "HD"}, {1, 1, 2, 3, "Hélène Duval", "HD"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.vb * 1000 + c.rb * 100 + c.vm * 10 + c.rm);
        basemaker::Options o;
        std::tie(o.versionBase, o.revisionBase, o.versionMaj, o.revisionMaj) = std::tie(c.vb, c.rb, c.vm, c.rm);
        o.utilisateur = QString::fromUtf8(c.utilisateur);
        o.initiales = QString::fromUtf8(c.initiales);
        o.administrateur = QStringLiteral("Jean Martin");
        o.fabrication = QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0));
        BasesTemp bases(o);
        BasesOuvertes b(bases);
        auto g = Ligne(*b.reference, QStringLiteral("Générale"));
        EXPECT_EQ(g->Fields("VERSION_BASE").Value().toInt(), c.vb);
        EXPECT_EQ(g->Fields("REVISION_BASE").Value().toInt(), c.rb);
        EXPECT_EQ(g->Fields("VERSION_MAJ").Value().toInt(), c.vm);
        EXPECT_EQ(g->Fields("REVISION_MAJ").Value().toInt(), c.rm);
        EXPECT_EQ(g->Fields("ADMINISTRATEUR").Value().toString(), "Jean Martin");
        for (const char* date : {"DATE_MAJ_BASE", "DATE_MAJ", "DATE_DERNIER_ACCES"})
            EXPECT_EQ(g->Fields(date).Value().toDate(), QDate(2024, 3, 5)) << date;
        EXPECT_EQ(g->Fields("HEURE_DERNIER_ACCES").Value().toTime(), QTime(14, 30, 0));
        auto u = Ligne(*b.personnelle, QStringLiteral("Utilisateur"));
        EXPECT_EQ(u->Fields("VERSION_BASE").Value().toInt(), c.vb);
        EXPECT_EQ(u->Fields("REVISION_BASE").Value().toInt(), c.rb);
        // No user given: empty, the program asks for the name and initials at opening.
        EXPECT_EQ(u->Fields("UTILISATEUR").Value().toString(), QString::fromUtf8(c.utilisateur));
        EXPECT_EQ(u->Fields("INITIALES").Value().toString(), QString::fromUtf8(c.initiales));
        EXPECT_EQ(u->Fields("DATE_MAJ").Value().toDate(), QDate(2024, 3, 5));
    }
}

TEST(Fabrique, CatalogueVideAvecLaLigneSansChoixDeChaqueListe) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    for (const structure::Liste& l : structure::Listes()) {
        SCOPED_TRACE(l.table.toStdString());
        auto rs = (l.personnelle ? *b.personnelle : *b.reference).OpenRecordset(l.table);
        rs->setIndex(l.cle());
        EXPECT_EQ(rs->RecordCount(), 1);
        rs->Seek(QStringLiteral("="), {0});
        ASSERT_FALSE(rs->NoMatch());
        EXPECT_EQ(rs->Fields(l.champ).Value().toString(), QString());
    }
    for (const char* table : {"Gazettes", "Numéros", "Articles"})
        EXPECT_EQ(b.reference->OpenRecordset(QString::fromUtf8(table))->RecordCount(), 0) << table;
    for (const char* table : {"Articles", "Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"})
        EXPECT_EQ(b.personnelle->OpenRecordset(table)->RecordCount(), 0) << table;
}

// The editors check their fields against Rubriques, found by caption alone.
TEST(Fabrique, RubriquesDesEditeurs) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    auto rs = b.reference->OpenRecordset(QStringLiteral("Rubriques"));
    rs->setIndex(QStringLiteral("NO_RUBRIQUE"));
    QString types;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const QString table = rs->Fields("TABLE").Value().toString();
        if (!table.isEmpty() && !types.contains(table.at(0))) types += table.at(0);
        EXPECT_TRUE(QStringList({"O", "R", "F"}).contains(rs->Fields("PRESENCE").Value().toString()));
    }
    EXPECT_EQ(types, QStringLiteral("TNAP")) << "titles, issues, articles, personal copies";
    EXPECT_EQ(rs->RecordCount(), bases.bilan.rubriques);
    rs->setIndex(QStringLiteral("RUBRIQUE"));
    for (const char* rubrique : {"Possession", "Stockage", "Etat", "Support"}) {
        rs->Seek(QStringLiteral("="), {QString::fromUtf8(rubrique)});
        ASSERT_FALSE(rs->NoMatch()) << rubrique;
        EXPECT_TRUE(rs->Fields("TABLE").Value().toString().startsWith('P')) << rubrique;
        rs->MoveNext();
        EXPECT_TRUE(rs->Eof() || rs->Fields("RUBRIQUE").Value().toString() != QString::fromUtf8(rubrique)) << rubrique;
    }
    for (const char* rubrique : {"Titre", "Périodicité", "Numéro", "Année", "Nb pages", "Editeur", "Auteur", "Genre"}) {
        rs->Seek(QStringLiteral("="), {QString::fromUtf8(rubrique)});
        EXPECT_FALSE(rs->NoMatch()) << rubrique;
    }
}

TEST(Fabrique, DossierCreeAutreNomPersonnelEtMotDePasse) {
    QTemporaryDir dir;
    basemaker::Options o;
    o.fichierPersonnel = QStringLiteral("RZ_Base_Gazettes_Personnels_Hélène.mdb");
    const QString dossier = QDir(dir.path()).filePath(QStringLiteral("bases de test"));
    const basemaker::Bilan bilan = basemaker::Fabriquer(dossier, o);
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files), (QStringList{"RZ_Base_Gazettes.mdb", o.fichierPersonnel}));
    EXPECT_EQ(QFileInfo(bilan.cheminPersonnel).fileName(), o.fichierPersonnel);
    auto& ws = dao::DBEngine::instance().Workspaces(0);
    for (const QString& chemin : {bilan.cheminReference, bilan.cheminPersonnel}) {
        EXPECT_THROW(ws.OpenDatabase(chemin, true, false, QStringLiteral(";pwd=wq5828")), rz::Erreur);
        ws.OpenDatabase(chemin, true, false, structure::Connexion())->Close();
    }
}

TEST(Fabrique, FichiersExistantsEtMauvaisesOptionsRefuses) {
    BasesTemp bases;
    const QByteArray avant = Octets(bases.cheminReference());
    EXPECT_THROW(basemaker::Fabriquer(bases.dossier(), {}), rz::Erreur);
    EXPECT_EQ(Octets(bases.cheminReference()), avant);
    BasesOuvertes b(bases);  // still a good pair

    QTemporaryDir dir;
    basemaker::Options tropLong, version, fichier, titres;
    tropLong.utilisateur = QString(structure::Taille(QStringLiteral("UTILISATEUR")) + 1, QChar('x'));
    version.versionMaj = 40000;
    fichier.fichierPersonnel = structure::FichierReference;
    titres.titres = -1;
    for (const auto& o : {tropLong, version, fichier, titres}) {
        EXPECT_THROW(basemaker::Fabriquer(dir.path(), o), rz::Erreur);
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "no file left behind";
    }
}

