// Reading an error-list file back: code page, fields, quoted values, numbers; a correction
// written only into the issue its report was read against.
#include <gtest/gtest.h>

#include "erreurs_essai.h"
#include "reports/corrections_fichier.h"
#include "reports/fErreurMajNumero.h"
#include "session/textes.h"

using namespace erreurs;
using namespace mGazettes;

namespace {

TEST(CorrectionsFichier, CodePage) {
    const std::pair<QByteArray, const char*> cas[] = {
        {"NOTE;\xC9t\xE9 \x80", "NOTE;Été €"},                  // Windows-1252
        {"NOTE;\xC3\x89t\xC3\xA9 \xE2\x82\xAC", "NOTE;Été €"},  // valid UTF-8
        {"\xEF\xBB\xBFNOTE;\xC3\xA0", "NOTE;à"},                // byte-order mark
        {"NOTE;\xC3\xA9 puis \xE9", "NOTE;Ã© puis é"},          // not UTF-8 as a whole
    };
    for (const auto& [octets, texte] : cas) EXPECT_EQ(Corrections_Texte(octets), QString::fromUtf8(texte)) << texte;
}

TEST(CorrectionsFichier, LignesEtChamps) {
    const std::pair<const char*, QList<QPair<int, QStringList>>> cas[] = {
        {"a;b\r\nc;d\r\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {"a;b\nc;d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {"a;b;\r\n\r\n;;\r\n;\nx", {{1, {"a", "b", ""}}, {5, {"x"}}}},
        {"1;\"a;b\";\"dit \"\"oui\"\"\"\r\n", {{1, {"1", "a;b", "dit \"oui\""}}}},
        {"1;\"ligne 1\r\nligne 2\";z\r\n2;y\r\n", {{1, {"1", "ligne 1\r\nligne 2", "z"}}, {3, {"2", "y"}}}},
        // A quote that is not a well-formed field is an ordinary character.
        {"1;dit \"oui\";\"ouvert;x\r\n2", {{1, {"1", "dit \"oui\"", "\"ouvert", "x"}}, {2, {"2"}}}},
        {"1;\"a\"b;c", {{1, {"1", "\"a\"b", "c"}}}},
        {"", {}},
    };
    for (const auto& [texte, lignes] : cas) {
        SCOPED_TRACE(texte);
        Lecteur_Corrections l(QString::fromUtf8(texte));
        for (const auto& [ligne, champs] : lignes) {
            const auto lue = l.Suivante();
            ASSERT_TRUE(lue.has_value());
            EXPECT_EQ(std::pair(lue->ligne, lue->champs), std::pair(ligne, champs));
        }
        EXPECT_FALSE(l.Suivante().has_value());
    }
}

TEST(CorrectionsFichier, Nombres16Bits) {
    const std::pair<const char*, std::optional<qint16>> cas[] = {
        {"42", 42},       {" 42 ", 42},    {"+7", 7},     {"-5", -5},   {"32767", 32767}, {"-32768", -32768},
        {"32768", {}},    {"-32769", {}},  {"0000000042", 42}, {"99999999999", {}}, {"", {}}, {"  ", {}},
        {"4,2", {}},      {"4.0", {}},     {"Num.042", {}},    {"1e3", {}},  {"-", {}},        {"0", 0}};
    for (const auto& [texte, valeur] : cas) EXPECT_EQ(Nombre_16_Bits(QString::fromUtf8(texte)), valeur) << texte;
}

// An issue deleted in the editor opened by "Détailler" gets no correction, also when a new issue was given
// its key since; nor does an issue of another title than its report's.
using CorrectionsNumero = PrincipaleErreurs;

TEST_F(CorrectionsNumero, SeulementDansLeNumeroDuRapport) {
    dao::Recordset& numeros = *Tables.Table_Numeros;
    numeros.setIndex(QStringLiteral("IDX_NUMERO_NO"));
    numeros.MoveLast();
    const qint16 gazette = qint16(numeros["NO_GAZETTE"].Value().toInt()), numero = qint16(numeros["NO_NUMERO"].Value().toInt() + 1);
    numeros.AddNew();
    numeros["NO_NUMERO"] = numero, numeros["NO_GAZETTE"] = gazette, numeros["NUM_NUMERO"] = QStringLiteral("06 bis");
    numeros.Update();
    const auto Ligne = [&](int no, qint16 g) {
        return QByteArray::number(no) + ";" + QByteArray::number(g) + ";" + QByteArray::number(numero) + ";T;U;NB_PAGES;;48;n;04/12/2026\r\n";
    };
    const QString chemin = Fichier("numeros.csv", "NO_ERRNUMERO;NO_GAZETTE;NO_NUMERO;TITRE_GAZETTE;UTILISATEUR;NOM_CHAMP;"
                                                  "CHAMP_AVANT;CHAMP_APRES;NOTE;DATE_CORRECTION\r\n" +
                                                  Ligne(1, gazette) + Ligne(2, gazette) + Ligne(3, gazette == 1 ? 2 : 1));
    const QString absent = "Ce numéro : \"" + Numero_Libelle(numero) + "\" n'existe plus.";
    const auto Lu = [&](const char* champ) {
        numeros.setIndex(QStringLiteral("IDX_NUMERO_NO"));
        numeros.Seek(QStringLiteral("="), {numero});
        return numeros.NoMatch() ? QVariant() : numeros[champ].Value();
    };
    const auto Pages = [&] { return Lu("NB_PAGES").toInt(); };
    script.Modal<fErreurMajNumero>([&](fErreurMajNumero& f) {
        script.FichierOuvrir(chemin);
        essai::Cliquer(f, "bImporter");
        for (const bool redonne : {true, false}) {
            script.Modal(QStringLiteral("fNumeros"), [&](QDialog& e) {
                script.Question(QStringLiteral("Voulez-vous supprimer ce numéro :\"06 bis\" ?"), ui::vbYes);
                essai::Cliquer(e, "bSupprimer");
                if (redonne) {
                    essai::Cliquer(e, "bAjouter");
                    Controle<ui::TextBox>(e, "tNumero").setText(QStringLiteral("06 bis"));
                    essai::Cliquer(e, "bEnregistrer");
                }
                essai::Cliquer(e, "bFermer");
            });
            essai::Cliquer(f, "bDetailler");
            EXPECT_EQ(Lu("NUM_NUMERO").isValid(), redonne);
            script.Message(absent);
            essai::Cliquer(f, "bEnregistrer");
            EXPECT_EQ(Pages(), 0) << redonne;
            if (redonne) essai::Cliquer(f, "bSuivant");
        }
        // The issue exists again, read with this report, but the report names another title.
        numeros.AddNew();
        numeros["NO_NUMERO"] = numero, numeros["NO_GAZETTE"] = gazette, numeros["NUM_NUMERO"] = QStringLiteral("06 bis");
        numeros.Update();
        essai::Cliquer(f, "bSuivant");
        script.Message(absent);
        essai::Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Pages(), 0);
        essai::Cliquer(f, "bFermer");
    });
    Declencher("mOutilsAdminCorrectionsErreurs");
}

}  // namespace
