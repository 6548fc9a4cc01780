// Routines that read the current record of a session table, on a small base
// made for the test.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/erreur.h"
#include "dao/dao.h"
#include "services/chemins.h"
#include "session/mGazettes.h"
#include "session/routines.h"
#include "session/textes.h"
#include "support/erreur_essai.h"

using namespace mGazettes;

namespace {

// Each test gets a new base in its own temporary folder, holding only a Numéros table indexed on
// NO_NUMERO, and the routines under test read it through the shared Tables.Table_Numeros.
class ChampsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Etat_Reinitialiser runs here and again at the end of TearDown, so no state set by
        // another test reaches this one or outlives it.
        Etat_Reinitialiser();
        ASSERT_TRUE(dossier.isValid());
        const QString chemin = rz::chemins::Joindre(rz::chemins::Natif(dossier.path()), Nom_Base_Reference);
        base = DBEngine().Workspaces(0).CreateDatabase(chemin, Connexion_Bases);
        base->CreateTable({QStringLiteral("Numéros"),
                           {{"NO_NUMERO", dao::dbInteger},
                            {"JOUR", dao::dbInteger},
                            {"MOIS", dao::dbInteger},
                            {"AN", dao::dbInteger},
                            {"NOTE", dao::dbMemo}},
                           {{"IDX_NUMERO_NO", {"NO_NUMERO"}, true}}});
        Tables.Table_Numeros = base->OpenRecordset(QStringLiteral("Numéros"));
        // The Seek calls in Ajouter and in the tests search on the current index, so it is set
        // once here.
        Tables.Table_Numeros->setIndex("IDX_NUMERO_NO");
    }
    void TearDown() override {
        // A test may reset Table_Numeros, so TearDown checks the pointer before closing the table.
        if (Tables.Table_Numeros)
            Tables.Table_Numeros->Close();
        base->Close();
        Etat_Reinitialiser();
    }
    // Adds issue `no` and leaves it current.
    void Ajouter(qint16 no, const QVariant& jour, const QVariant& mois, const QVariant& an,
                 const QVariant& note = QVariant()) {
        Tables.Table_Numeros->AddNew();
        const std::pair<const char*, QVariant> champs[] = {
            {"NO_NUMERO", no}, {"JOUR", jour}, {"MOIS", mois}, {"AN", an}, {"NOTE", note}};
        for (const auto& [champ, valeur] : champs) Tables.Table_Numeros->Fields(champ) = valeur;
        Tables.Table_Numeros->Update();
        // Seeking on the number makes the row just added the current record, which is the one the
        // routines under test read.
        Tables.Table_Numeros->Seek("=", {QVariant(no)});
        ASSERT_FALSE(Tables.Table_Numeros->NoMatch());
    }

    QTemporaryDir dossier;
    std::shared_ptr<dao::Database> base;
};

TEST_F(ChampsTest, DateDuNumeroCourant) {
    Ajouter(1, 1, 4, 1990);
    EXPECT_EQ(Numero_Date_Texte(), QStringLiteral("01 avril 1990"));
    Ajouter(2, QVariant(), QVariant(), QVariant());
    EXPECT_EQ(Numero_Date_Texte(), QStringLiteral(""));

    // No row has number 99, so the Seek leaves no current record and the date routine fails with
    // PasEnregistrementCourant; with no table at all it throws rz::Erreur.
    Tables.Table_Numeros->Seek("=", {QVariant(qint16(99))});
    EXPECT_EQ(erreurDe([] { Numero_Date_Texte(); }), rz::err::PasEnregistrementCourant);
    auto table = Tables.Table_Numeros;
    Tables.Table_Numeros.reset();
    EXPECT_THROW(Numero_Date_Texte(), rz::Erreur);
    // Put back so that TearDown closes the table.
    Tables.Table_Numeros = table;
}

TEST_F(ChampsTest, NoteSurUneLigne) {
    QString texte = QStringLiteral("avant");
    // A CR LF pair becomes a space, a lone LF or CR stays as it is, and a null note gives an empty
    // string, overwriting the "avant" that texte starts with.
    const std::pair<QVariant, QString> cas[] = {
        {QStringLiteral("a\r\nb"), "a b"}, {QStringLiteral("a\nb\rc"), "a\nb\rc"}, {QVariant(), ""}};
    qint16 no = 0;
    for (const auto& [note, attendu] : cas) {
        Ajouter(++no, 0, 0, 0, note);
        Champ_Sans_Retour(texte, Tables.Table_Numeros, "NOTE");
        EXPECT_EQ(texte, attendu) << no;
    }
}

}  // namespace
