// Reading an error-list file back: code page, fields, quoted values, numbers.
#include <gtest/gtest.h>

#include "catalogue/corrections_fichier.h"

using namespace erreurs;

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

}  // namespace
