// The rows every new pair of bases starts with, and the maker's options.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <map>

#include "core/erreur.h"
#include "outils_bases.h"

namespace {

QByteArray Octets(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Fabrique, CatalogueVideAvecLaLigneSansChoixDeChaqueListe) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    for (const structure::Liste& l : structure::Listes()) {
        dao::Database& base = l.personnelle ? *b.personnelle : *b.reference;
        EXPECT_EQ(Colonne(base, l.table, l.cle(), l.cle()), QVariantList{0}) << l.table.toStdString();
        EXPECT_EQ(Premiere_Ligne(base, l.table, {l.champ}), QStringList{QString()}) << l.table.toStdString();
    }
    for (const char* table : {"Gazettes", "Numéros", "Articles"})
        EXPECT_EQ(b.reference->OpenRecordset(QString::fromUtf8(table))->RecordCount(), 0) << table;
    for (const char* table : {"Articles", "Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"})
        EXPECT_EQ(b.personnelle->OpenRecordset(table)->RecordCount(), 0) << table;
}

// The editors find their presence rules by caption and record type ("P": personal copies);
// each personal-copy caption names one row, of that type.
TEST(Fabrique, RubriquesDesEditeurs) {
    BasesTemp bases;
    std::map<QString, QStringList> types;  // caption -> record types using it
    Parcourir(*BasesOuvertes(bases).reference, "Rubriques", {}, [&](dao::Recordset& rs) {
        types[rs["RUBRIQUE"].Value().toString()] << rs["TABLE"].Value().toString().left(1);
        EXPECT_TRUE(QStringList({"O", "R", "F"}).contains(rs["PRESENCE"].Value().toString()));
    });
    for (const char* rubrique : {"Possession", "Stockage", "Etat", "Support"})
        EXPECT_EQ(types[rubrique], QStringList{"P"}) << rubrique;
    EXPECT_EQ(types["Titre"], (QStringList{"T", "A"}));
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

}  // namespace
