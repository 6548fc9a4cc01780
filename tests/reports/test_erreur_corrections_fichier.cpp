// Reading an error-list file back: code page, fields, quoted values, numbers; a correction
// written only into the issue its report was read against.
#include "catalogue/corrections_fichier.h"
#include "catalogue/textes.h"
#include "erreurs_essai.h"
#include "reports/fErreurMajNumero.h"

using namespace erreurs;
using namespace mGazettes;

namespace {

// The file's lines as the import reads them, after its examination.
QList<QStringList> Lire(const QByteArray& octets, std::optional<QString>* refus = nullptr) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("erreurs.csv"));
    Ecrire_Fichier(chemin, octets);
    const Examen examen = Corrections_Examiner(chemin);
    if (refus) *refus = examen.refus;
    QList<QStringList> lignes;
    Lecteur_Corrections l(chemin, examen.codage);
    while (const auto lue = l.Suivante()) lignes << lue->champs;
    return lignes;
}

TEST(CorrectionsFichier, CodePage) {
    const std::pair<QByteArray, const char*> cas[] = {
        {"NOTE;\xC9t\xE9 \x80", "NOTE;Été €"},                  // Windows-1252
        {"NOTE;\xC3\x89t\xC3\xA9 \xE2\x82\xAC", "NOTE;Été €"},  // valid UTF-8
        {"\xEF\xBB\xBFNOTE;\xC3\xA0", "NOTE;à"},                // byte-order mark
        {"NOTE;\xC3\xA9 puis \xE9", "NOTE;Ã© puis é"},          // not UTF-8 as a whole
        // UTF-8 far into the file, a letter across two pieces of the reading.
        {QByteArray("aa\r\n").repeated(16383) + "aaa\xC3\xA9;b", "aaaé;b"}};
    for (const auto& [octets, texte] : cas) EXPECT_EQ(Lire(octets).last().join(QLatin1Char(';')), QString::fromUtf8(texte));
}

// A file beyond what a corrections file holds is refused before any line is shown;
// an unclosed quote costs one line's reading.
TEST(CorrectionsFichier, Bornes) {
    const QByteArray entete = essai::Entete().chopped(2);
    const QString refus = QStringLiteral("Ce fichier des erreurs %1 : il n'est pas pris en compte.");
    const std::tuple<QByteArray, QString, int> cas[] = {
        {entete + "\r\n" + QByteArray("1;2\r\n").repeated(32767), {}, 32768},  // one more: the corrections window's test
        {entete + ";NOTE_ERREUR;X\r\n1", {}, 2},
        {entete + ";NOTE_ERREUR;X;Y\r\n1", refus.arg("a plus de 12 colonnes"), 0},
        {QByteArray("A;").repeated(100000), refus.arg("a plus de 12 colonnes"), 0},
        // The header is the line the import takes: after the byte-order mark and an empty line.
        {"\xEF\xBB\xBF\r\n" + QByteArray("A;").repeated(30000), refus.arg("a plus de 12 colonnes"), 0},
        {entete + "\r\n1;" + QByteArray(1 << 16, 'x'), refus.arg("a une ligne de plus de 65536 caractères"), 0},
        {entete + "\r\n1;\"ouvert\r\n" + QByteArray("2;\"a\r\n").repeated(30000), {}, 30002}};
    for (const auto& [octets, message, nombre] : cas) {
        std::optional<QString> r;
        const auto lues = Lire(octets, &r);
        EXPECT_EQ(r.value_or(QString()), message) << octets.left(40).toStdString();
        if (!r) {
            EXPECT_EQ(lues.size(), nombre) << octets.left(40).toStdString();
        }
    }
}

// Skipped lines are let go as they are read: the text held stays within a few pieces.
TEST(CorrectionsFichier, LignesPasseesLachees) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("erreurs.csv"));
    Ecrire_Fichier(chemin, essai::Entete() + QByteArray("\r\n;;;\r\n\n;\r\n").repeated(1 << 19) + "4;5;321;T;U;NUM_NUMERO;99;99 bis;n;04/12/2026\r\n");
    const Examen examen = Corrections_Examiner(chemin);
    ASSERT_FALSE(examen.refus);
    Lecteur_Corrections l(chemin, examen.codage);
    ASSERT_TRUE(l.Suivante());  // the header
    const auto rapport = l.Suivante();
    ASSERT_TRUE(rapport);
    EXPECT_EQ(std::pair(rapport->ligne, rapport->champs.at(6)), std::pair((4 << 19) + 2, QStringLiteral("99")));
    EXPECT_LE(l.Tampon_Max(), 3 * Morceau_Lecture);
}

// One line past the ten named gets its own wording; the count is said once (the ten and
// the plural: the corrections window's test).
TEST(CorrectionsFichier, RefusCompte) {
    Lecteur_Corrections l(QStringLiteral(""));
    for (int i = 0; i < 11; ++i) l.Refus_A_Nommer();
    EXPECT_EQ(l.Refus_Passes(), QStringLiteral("Une autre ligne du fichier des erreurs n'a pas été prise en compte."));
    EXPECT_EQ(l.Refus_Passes(), std::nullopt);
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
        QList<QStringList> champs;
        for (const auto& ligne : lignes) champs << ligne.second;
        EXPECT_EQ(Lire(texte), champs);  // the same read from the file, piece by piece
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
    const qint16 numero = qint16(Cle_Max(numeros) + 1);
    const qint16 gazette = qint16(Valeur(numeros, QStringLiteral("IDX_NUMERO_NO"), numero - 1, QStringLiteral("NO_GAZETTE")).toInt());
    const QVariantMap bis{{"NO_NUMERO", numero}, {"NO_GAZETTE", gazette}, {"NUM_NUMERO", QStringLiteral("06 bis")}};
    Poser(numeros, bis);
    const auto Ligne = [&](int no, qint16 g) {
        return QByteArray::number(no) + ";" + QByteArray::number(g) + ";" + QByteArray::number(numero) + ";T;U;NB_PAGES;;48;n;04/12/2026\r\n";
    };
    const QString chemin = Fichier("numeros.csv", essai::Entete() + Ligne(1, gazette) + Ligne(2, gazette) + Ligne(3, gazette == 1 ? 2 : 1));
    const QString absent = "Ce numéro : \"" + Numero_Libelle(numero) + "\" n'existe plus.";
    const auto Lu = [&](const char* champ) { return Valeur(numeros, QStringLiteral("IDX_NUMERO_NO"), numero, champ); };
    script.Modal<fErreurMajNumero>([&](fErreurMajNumero& f) {
        script.FichierOuvrir(chemin);
        Cliquer(f, "bImporter");
        for (const bool redonne : {true, false}) {
            script.Modal(QStringLiteral("fNumeros"), [&](QDialog& e) {
                script.Question(QStringLiteral("Voulez-vous supprimer ce numéro :\"06 bis\" ?"), ui::vbYes);
                Cliquer(e, "bSupprimer");
                if (redonne) {
                    Cliquer(e, "bAjouter");
                    Controle<ui::TextBox>(e, "tNumero").setText(QStringLiteral("06 bis"));
                    Cliquer(e, "bEnregistrer");
                }
                Cliquer(e, "bFermer");
            });
            Cliquer(f, "bDetailler");
            EXPECT_EQ(Lu("NUM_NUMERO").isValid(), redonne);
            script.Message(absent);
            Cliquer(f, "bEnregistrer");
            EXPECT_EQ(Lu("NB_PAGES").toInt(), 0) << redonne;
            if (redonne) Cliquer(f, "bSuivant");
        }
        // The issue exists again, read with this report, but the report names another title.
        Poser(numeros, bis);
        Cliquer(f, "bSuivant");
        script.Message(absent);
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Lu("NB_PAGES").toInt(), 0);
        Cliquer(f, "bFermer");
    });
    Declencher("mOutilsAdminCorrectionsErreurs");
}

}  // namespace
