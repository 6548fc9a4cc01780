// The two bases as the maker writes them: tables in opening order, fields in
// column order with their types and sizes, and the named indexes.
#include <gtest/gtest.h>

#include <map>

#include "core/erreur.h"
#include "outils_bases.h"
#include "session/structure.h"

namespace {

// Field name and type letter: I 16-bit integer, X sized text, M memo, D date,
// T time, B Yes/No.
struct TableAttendue {
    const char* nom;
    const char* champs;   // "NAME:L NAME:L ..."
    const char* index;    // index names, blank-separated
};

const TableAttendue Reference[] = {
    {"Générale", "VERSION_BASE:I REVISION_BASE:I DATE_MAJ_BASE:D VERSION_MAJ:I REVISION_MAJ:I DATE_MAJ:D "
                 "DATE_DERNIER_ACCES:D HEURE_DERNIER_ACCES:T ADMINISTRATEUR:X", ""},
    {"Rubriques", "NO_RUBRIQUE:I TABLE:X RUBRIQUE:X PRESENCE:X NOTE:M", "NO_RUBRIQUE RUBRIQUE"},
    {"Auteurs", "NO_AUTEUR:I AUTEUR:X COUVERTURE_AUTEUR:X NOTE:M DATE_MAJ:D", "NO_AUTEUR"},
    {"Gazettes", "NO_GAZETTE:I TITRE_GAZETTE:X NOTE:M NO_PERIODICITE:I DATE_MAJ:D AUTEUR:X VALIDATION:B",
     "IDX_GAZETTE_NO"},
    {"Numéros", "NO_NUMERO:I NO_GAZETTE:I NUM_NUMERO:X JOUR:I MOIS:I AN:I NB_PAGES:I IMAGE:X NO_FORMAT:I "
                "NO_EDITEUR:I NO_IMPRIMEUR:I NOTE:M DATE_MAJ:D AUTEUR:X AUTEUR_MAJ:X VALIDATION:B",
     "IDX_NUMERO_NO IDX_NUMERO_GAZETTE"},
    {"Articles", "NO_ARTICLE:I NO_NUMERO:I TITRE_ARTICLE:X NO_AUTEUR:I NO_GENRE:I NUM_PAGE:I IMAGE:X NOTE:M "
                 "DATE_MAJ:D AUTEUR_MAJ:X VALIDATION:B", "IDX_NO_ARTICLE IDX_NO_ARTICLE_NUMERO"},
    {"Formats", "NO_FORMAT:I FORMAT:X NOTE:M DATE_MAJ:D", "NO_FORMAT"},
    {"Genres", "NO_GENRE:I GENRE:X NOTE:M DATE_MAJ:D", "NO_GENRE"},
    {"Editeurs", "NO_EDITEUR:I EDITEUR:X NOTE:M DATE_MAJ:D", "NO_EDITEUR"},
    {"Imprimeurs", "NO_IMPRIMEUR:I IMPRIMEUR:X NOTE:M DATE_MAJ:D", "NO_IMPRIMEUR"},
    {"Périodicités", "NO_PERIODICITE:I PERIODICITE:X NOTE:M DATE_MAJ:D", "NO_PERIODICITE"},
};

const TableAttendue Personnelle[] = {
    {"Utilisateur", "VERSION_BASE:I REVISION_BASE:I DATE_MAJ:D UTILISATEUR:X INITIALES:X DATE_DERNIER_ACCES:D "
                    "HEURE_DERNIER_ACCES:T", ""},
    {"Articles", "NO_ARTICLE_PERSO:I NO_GAZETTE:I NO_ARTICLE:I DOUBLE:B NOTE:M NO_POSSESSION:I NO_STOCKAGE:I "
                 "NO_ETAT:I NO_SUPPORT:I VALIDATION:B ARCHIVE:B DATE_MAJ:D AUTEUR_MAJ:X",
     "IDX_ARTICLE_NO IDX_ARTICLE_GAZETTES"},
    {"Possessions", "NO_POSSESSION:I POSSESSION:X NOTE:M DATE_MAJ:D", "NO_POSSESSION"},
    {"Supports", "NO_SUPPORT:I SUPPORT:X NOTE:M DATE_MAJ:D", "NO_SUPPORT"},
    {"Stockages", "NO_STOCKAGE:I STOCKAGE:X NOTE:M DATE_MAJ:D", "NO_STOCKAGE"},
    {"Etats", "NO_ETAT:I ETAT:X NOTE:M DATE_MAJ:D", "NO_ETAT"},
    {"Erreurs_Gazette", "NO_ERRGAZETTE:I NO_GAZETTE:I TITRE_GAZETTE:X UTILISATEUR:X NOM_CHAMP:X CHAMP_AVANT:X "
                        "CHAMP_APRES:X NOTE:M DATE_CORRECTION:D", "NO_ERR_GAZETTE"},
    {"Erreurs_Numero", "NO_ERRNUMERO:I NO_GAZETTE:I NO_NUMERO:I TITRE_GAZETTE:X UTILISATEUR:X NOM_CHAMP:X "
                       "CHAMP_AVANT:X CHAMP_APRES:X NOTE:M DATE_CORRECTION:D", "NO_ERR_NUMERO"},
    {"Erreurs_Article", "NO_ERRARTICLE:I NO_GAZETTE:I NO_NUMERO:I NO_ARTICLE:I TITRE_GAZETTE:X UTILISATEUR:X "
                        "NOM_CHAMP:X CHAMP_AVANT:X CHAMP_APRES:X NOTE:M DATE_CORRECTION:D", "NO_ERR_ARTICLE"},
};

int TypeAttendu(QChar lettre) {
    switch (lettre.toLatin1()) {
    case 'I': return dao::dbInteger;
    case 'X': return dao::dbText;
    case 'M': return dao::dbMemo;
    case 'D': return dao::dbDate;
    case 'T': return dao::dbTime;
    default: return dao::dbBoolean;
    }
}

int TailleAttendue(QChar lettre, const QString& champ) {
    switch (lettre.toLatin1()) {
    case 'I': return 2;
    case 'X': return structure::Taille(champ);
    case 'M': return 0;
    case 'D': case 'T': return 8;
    default: return 1;
    }
}

void Verifier_Base(dao::Database& base, const TableAttendue* attendues, int n) {
    QStringList noms;
    for (int i = 0; i < n; ++i) noms << QString::fromUtf8(attendues[i].nom);
    EXPECT_EQ(base.TableNames(), noms);
    for (int t = 0; t < n; ++t) {
        const QString table = QString::fromUtf8(attendues[t].nom);
        SCOPED_TRACE(table.toStdString());
        auto rs = base.OpenRecordset(table);
        const QStringList champs = QString::fromUtf8(attendues[t].champs).split(' ', Qt::SkipEmptyParts);
        ASSERT_EQ(rs->FieldCount(), champs.size());
        for (int i = 0; i < champs.size(); ++i) {
            const QString nom = champs[i].section(':', 0, 0);
            const QChar lettre = champs[i].section(':', 1, 1).at(0);
            SCOPED_TRACE(nom.toStdString());
            EXPECT_EQ(rs->Fields(i).Name(), nom);
            EXPECT_EQ(rs->Fields(i).Type(), TypeAttendu(lettre));
            EXPECT_EQ(rs->Fields(nom).Size(), TailleAttendue(lettre, nom));
            if (lettre == 'X') {
                EXPECT_GT(rs->Fields(nom).Size(), 0);
            }
        }
        const QStringList index = QString::fromUtf8(attendues[t].index).split(' ', Qt::SkipEmptyParts);
        EXPECT_EQ(rs->IndexNames().size(), index.size());
        for (const QString& nom : index) {
            EXPECT_TRUE(rs->IndexNames().contains(nom)) << nom.toStdString();
            EXPECT_NO_THROW(rs->setIndex(nom));
        }
        rs->Close();
    }
}

}  // namespace

TEST(Structure, ReferenceBaseHasEveryTableFieldAndIndexInOrder) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    Verifier_Base(*b.reference, Reference, std::size(Reference));
}

TEST(Structure, PersonalBaseHasEveryTableFieldAndIndexInOrder) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    Verifier_Base(*b.personnelle, Personnelle, std::size(Personnelle));
}

TEST(Structure, SizeTableCoversEveryTextColumnAndNothingElse) {
    std::map<QString, int> vus;
    for (const auto* tables : {&structure::Tables_Reference(), &structure::Tables_Personnelles()})
        for (const auto& t : *tables)
            for (const auto& c : t.champs) {
                if (c.type == dao::dbText) {
                    EXPECT_GT(c.taille, 0) << c.nom.toStdString();
                    vus[c.nom] = c.taille;
                } else {
                    EXPECT_EQ(structure::Taille(c.nom), 0) << c.nom.toStdString() << " n'est pas un texte";
                }
            }
    // The one-letter presence code and the user's name copied into reports.
    EXPECT_EQ(vus[QStringLiteral("PRESENCE")], 1);
    EXPECT_EQ(structure::Taille(QStringLiteral("UTILISATEUR")), structure::Taille(QStringLiteral("AUTEUR_MAJ")));
    EXPECT_EQ(structure::Taille(QStringLiteral("INCONNU")), 0);
}

TEST(Structure, KeyIndexesAreUniqueAndOnTheKey) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    // Row 0 of a lookup exists: a second row 0 is refused.
    auto formats = b.reference->OpenRecordset(QStringLiteral("Formats"));
    formats->AddNew();
    formats->Fields(QStringLiteral("NO_FORMAT")).setValue(0);
    formats->Fields(QStringLiteral("FORMAT")).setValue(QStringLiteral("Double"));
    try {
        formats->Update();
        FAIL() << "clé en double acceptée";
    } catch (const rz::Erreur& e) {
        EXPECT_EQ(e.Number(), rz::err::Doublon);
        formats->CancelUpdate();
    }
    EXPECT_EQ(formats->RecordCount(), 1);
    formats->Close();
    // A 16-bit key column refuses a value past 32767.
    auto gazettes = b.reference->OpenRecordset(QStringLiteral("Gazettes"));
    gazettes->AddNew();
    EXPECT_THROW(
        {
            gazettes->Fields(QStringLiteral("NO_GAZETTE")).setValue(32768);
            gazettes->Update();
        },
        rz::Erreur);
    if (gazettes->EditMode() != dao::dbEditNone) gazettes->CancelUpdate();
    EXPECT_EQ(gazettes->RecordCount(), 0);
    gazettes->Close();
}

TEST(Structure, TextLongerThanItsColumnIsRefused) {
    BasesTemp bases;
    BasesOuvertes b(bases);
    auto rs = b.reference->OpenRecordset(QStringLiteral("Gazettes"));
    const int taille = rs->Fields(QStringLiteral("TITRE_GAZETTE")).Size();
    rs->AddNew();
    rs->Fields(QStringLiteral("NO_GAZETTE")).setValue(1);
    rs->Fields(QStringLiteral("TITRE_GAZETTE")).setValue(QString(taille + 1, QChar(u'é')));
    try {
        rs->Update();
        FAIL() << "texte trop long accepté";
    } catch (const rz::Erreur& e) {
        EXPECT_EQ(e.Number(), rz::err::ChampTropLong);
    }
    if (rs->EditMode() == dao::dbEditNone) {
        rs->AddNew();
        rs->Fields(QStringLiteral("NO_GAZETTE")).setValue(1);
    }
    EXPECT_EQ(rs->RecordCount(), 0);
    rs->Fields(QStringLiteral("TITRE_GAZETTE")).setValue(QString(taille, QChar(u'é')));
    rs->Update();
    rs->setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    rs->Seek(QStringLiteral("="), {1});
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->Fields(QStringLiteral("TITRE_GAZETTE")).Value().toString().size(), taille);
    rs->Close();
}
