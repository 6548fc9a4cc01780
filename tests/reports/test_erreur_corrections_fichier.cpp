// Reading an error-list file: code page, fields, quotes, numbers; a correction written only where its report saw it.
#include "catalogue/ansi.h"
#include "catalogue/corrections_fichier.h"
#include "erreurs_essai.h"
#include "platform/test_dao_outils.h"

using namespace erreurs;
using namespace mGazettes;

namespace {

using Lues = QList<QPair<int, QStringList>>;  // each line's number and fields

// The file's lines as the import reads them after its examination; its refusal, and the most text the reader held.
Lues Lire(const QByteArray& octets, std::optional<QString>* refus = nullptr, qsizetype* tampon = nullptr) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("erreurs.csv"));
    Ecrire_Fichier(chemin, octets);
    const Examen examen = Corrections_Examiner(chemin);
    if (refus) *refus = examen.refus;
    Lues lignes;
    Lecteur_Corrections l(chemin, examen.codage);
    while (const auto lue = l.Suivante()) lignes << qMakePair(lue->ligne, lue->champs);
    if (tampon) *tampon = l.Tampon_Max();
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
    for (const auto& [octets, texte] : cas) EXPECT_EQ(Lire(octets).last().second.join(QLatin1Char(';')), QString::fromUtf8(texte));
}

// A file beyond a corrections file's bounds is refused before any line shows; an unclosed quote costs one line.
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
        EXPECT_EQ(std::pair(r.value_or(QString()), r ? 0 : int(lues.size())), std::pair(message, nombre)) << octets.left(40).toStdString();
    }
}

// Skipped lines are let go as they are read: the text held stays within a few pieces.
TEST(CorrectionsFichier, LignesPasseesLachees) {
    std::optional<QString> refus;
    qsizetype tampon = 0;
    const Lues lues = Lire(essai::Entete() + QByteArray("\r\n;;;\r\n\n;\r\n").repeated(1 << 18) + "4;5;321;T;U;NUM_NUMERO;99;99 bis;n;04/12/2026\r\n",
                           &refus, &tampon);
    ASSERT_TRUE(!refus && lues.size() == 2);  // the header and the report
    EXPECT_EQ(std::pair(lues[1].first, lues[1].second.at(6)), std::pair((4 << 18) + 2, QStringLiteral("99")));
    EXPECT_LE(tampon, 3 * Morceau_Lecture);
}

// One line past the ten named has its own wording, said once (the ten and the plural: the corrections window's test).
TEST(CorrectionsFichier, RefusCompte) {
    Lecteur_Corrections l(QStringLiteral(""));
    for (int i = 0; i < 11; ++i) l.Refus_A_Nommer();
    EXPECT_EQ(l.Refus_Passes(), QStringLiteral("Une autre ligne du fichier des erreurs n'a pas été prise en compte."));
    EXPECT_EQ(l.Refus_Passes(), std::nullopt);
}

TEST(CorrectionsFichier, LignesEtChamps) {
    const std::pair<const char*, Lues> cas[] = {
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
        Lecteur_Corrections l(QString::fromUtf8(texte));
        Lues lues;
        while (const auto lue = l.Suivante()) lues << qMakePair(lue->ligne, lue->champs);
        EXPECT_EQ(lues, lignes) << texte;
        EXPECT_EQ(Lire(texte), lignes) << texte;  // the same read from the file, piece by piece
    }
}

// A stored value and a report's, both as an error-list file gives them back.
TEST(CorrectionsFichier, ValeurComparable) {
    const std::tuple<const char*, const char*, bool> cas[] = {
        {"06 bis", "06 bis", true},
        {"Ligne 1\r\nLigne 2", "Ligne 1 Ligne 2", true},  // the export's note on one line
        {"Łódź", "?ód?", true},                           // the code page
        {"e\xCC\x81t\xC3\xA9", "été", true},                // composed
        {"99", "99 bis", false}};
    for (const auto& [stocke, rapport, egales] : cas)
        EXPECT_EQ(Valeur_Comparable(QString::fromUtf8(stocke)) == Valeur_Comparable(QString::fromUtf8(rapport)), egales) << stocke;
}

TEST(CorrectionsFichier, Nombres16Bits) {
    const std::pair<const char*, std::optional<qint16>> cas[] = {
        {"42", 42},       {" 42 ", 42},    {"+7", 7},     {"-5", -5},   {"32767", 32767}, {"-32768", -32768},
        {"32768", {}},    {"-32769", {}},  {"0000000042", 42}, {"99999999999", {}}, {"", {}}, {"  ", {}},
        {"4,2", {}},      {"4.0", {}},     {"Num.042", {}},    {"1e3", {}},  {"-", {}},        {"0", 0}};
    for (const auto& [texte, valeur] : cas) EXPECT_EQ(Nombre_16_Bits(QString::fromUtf8(texte)), valeur) << texte;
}

// A correction is written only where its report's issue and before value stand; the panel and Détailler show it.
using CorrectionsNumero = PrincipaleErreurs;

TEST_F(CorrectionsNumero, SeulementSurLaValeurDuRapport) {
    dao::Recordset& numeros = *Tables.Table_Numeros;
    const qint16 gazette = qint16(Valeur(numeros, "IDX_NUMERO_NO", Cle_Max(numeros), "NO_GAZETTE").toInt());
    const qint16 autre = gazette == 1 ? 2 : 1;
    const auto Nouveau = [&](const char* num, const QVariant& note = {}) {
        return Ajouter(numeros, {{"NO_GAZETTE", gazette}, {"NUM_NUMERO", QString::fromLatin1(num)}, {"NB_PAGES", 32},
                                 {"DATE_MAJ", QDate(2026, 11, 2)}, {"NOTE", note}});
    };
    // The last one deleted first: the issue editor gives its key again.
    const qint16 b = Nouveau("12"), c = Nouveau("13"), d = Nouveau("14", QStringLiteral("Tirage limité\nsur vélin de Łódź")), a = Nouveau("99");
    const auto Lu = [&](qint16 n, const char* champ) { return Valeur(numeros, QStringLiteral("IDX_NUMERO_NO"), n, champ); };
    const auto Ligne = [&](int no, qint16 n, const QByteArray& champ, const QByteArray& avant, const QByteArray& apres) {
        return essai::Ligne(no, gazette, n, champ, avant, apres);
    };
    // The note as the export writes what the editor showed: its line break kept, Windows-1252.
    const QString chemin = Fichier("numeros.csv", essai::Entete() + Ligne(1, a, "NUM_NUMERO", "99", "99 bis") + Ligne(2, b, "NB_PAGES", "32", "48") +
                                                      Ligne(3, c, "NUM_NUMERO", "13", "13 bis") + essai::Ligne(5, 999, d, "NUM_NUMERO", "06 bis", "6 bis") +
                                                      Ligne(4, d, "NOTE", "\"Tirage limit\xE9\r\nsur v\xE9lin de ?\xF3" "d?\"", "Tirage de t\xEAte"));
    const QString ailleurs = "Ce numéro : \"" + Numero_Libelle(c) + "\" appartient maintenant à une autre gazette : " + Gazette_Libelle(autre) +
                             ".\nCette erreur : Erreur n°3 ne sera pas prise en compte.";
    const QString inconnue = QStringLiteral("Ce Gazette : Gz.999 est inconnu.");
    const auto Issues = [&] { return QVariantList{Lu(a, "NUM_NUMERO"), Lu(b, "NB_PAGES"), Lu(c, "NUM_NUMERO"), Lu(d, "NOTE")}; };

    Corrections([&](fErreurMajNumero& f) {
        script.FichierOuvrir(chemin);
        Cliquer(f, "bImporter");
        script.Modal(QStringLiteral("fNumeros"), [&](QDialog& e) {
            script.Question("Voulez-vous supprimer ce numéro :\"99\" ?", ui::vbYes);
            Cliquer(e, "bSupprimer");
            Cliquer(e, "bAjouter");
            Boite(e, "tNumero").setText(QStringLiteral("101"));
            Cliquer(e, "bEnregistrer");
            Cliquer(e, "bFermer");
        });
        Cliquer(f, "bDetailler");
        ASSERT_EQ(Lu(a, "NUM_NUMERO"), QStringLiteral("101"));
        script.Message(essai::Change(a, "NUM_NUMERO", QStringLiteral("101"), 1));
        Cliquer(f, "bEnregistrer");
        Cliquer(f, "bSuivant");
        Modifier(numeros, b, "NB_PAGES", 40);
        script.Message(essai::Change(b, "NB_PAGES", QStringLiteral("40"), 2));
        Cliquer(f, "bEnregistrer");
        EXPECT_TRUE(Actif(f, "bDetailler"));
        Cliquer(f, "bSuivant");
        Modifier(numeros, c, "NO_GAZETTE", autre);
        script.Message(ailleurs);
        Cliquer(f, "bEnregistrer");
        EXPECT_FALSE(Actif(f, "bDetailler"));
        script.Message(inconnue);
        Cliquer(f, "bSuivant");
        Cliquer(f, "bSuivant");  // past the report on an unknown title
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Texte(f, "lnoErreur"), QStringLiteral("Erreur n°4 corrigée"));
    });
    const QVariantList apres{QStringLiteral("101"), 40, QStringLiteral("13"), QStringLiteral("Tirage de tête")};
    EXPECT_EQ(Issues(), apres);

    // Imported again: each report refused as shown, the written one too; an issue of another title shows no field.
    Corrections([&](fErreurMajNumero& f) {
        script.FichierOuvrir(chemin).Message(essai::Change(a, "NUM_NUMERO", QStringLiteral("101"), 1));
        Cliquer(f, "bImporter");
        const std::pair<QString, QString> lus[] = {{essai::Change(b, "NB_PAGES", QStringLiteral("40"), 2), Numero_Libelle(b)}, {ailleurs, ""},
                                                   {inconnue, ""}, {essai::Change(d, "NOTE", QStringLiteral("Tirage de tête"), 4), Numero_Libelle(d)}};
        for (const auto& [message, edition] : lus) {
            Cliquer(f, "bEnregistrer");
            script.Message(message);
            Cliquer(f, "bSuivant");
            EXPECT_EQ(std::pair(Texte(f, "lNoEdition"), Actif(f, "bDetailler")), std::pair(edition, !edition.isEmpty()));
            if (message == ailleurs) {
                EXPECT_EQ(QStringList({Texte(f, "lNoGazette"), Texte(f, "lNumero"), Texte(f, "lNbPages"), Texte(f, "lDateMaj")}),
                          QStringList({Gazette_Libelle(gazette), "", "", ""}));
            }
        }
        Cliquer(f, "bEnregistrer");
    });
    EXPECT_EQ(Issues(), apres);
}

// A held base typed as the file to import: refused before the reader opens it, which would let its locks go.
TEST_F(CorrectionsNumero, BaseTenueRefuseeAvantDEtreLue) {
    const QString bases[] = {m_bases.cheminPersonnel(), m_bases.cheminReference()};
    Corrections([&](fErreurMajNumero& f) {
        for (const QString& base : bases) {
            script.FichierOuvrir(base).MessageBoutons("Erreur d'exécution '3045' :\n\nFichier déjà utilisé. (" + base + ")", ui::vbCritical);
            Cliquer(f, "bImporter");
            for (const QString& b : bases) EXPECT_FALSE(dao_test::prenable(QFile::encodeName(b))) << b.toStdString();
        }
        script.FichierOuvrir(Fichier("vide.csv", essai::Entete()));  // still usable
        Cliquer(f, "bImporter");
        EXPECT_EQ(Texte(f, "lNomFichier"), QStringLiteral("vide.csv"));
    });
    EXPECT_TRUE(Tables.Base_Reference_Ouverte && Tables.Base_Personnelle_Ouverte);  // the session goes on
}

// A note with frame marks is shown by its box as paragraphs: a report that saw them so is taken. An issue deleted in the
// editor opened by Détailler is gone at Enregistrer, and Détailler goes off.
TEST_F(CorrectionsNumero, NoteAuxMarquesDeCadrePuisNumeroSupprimeDepuisDetailler) {
    dao::Recordset& numeros = *Tables.Table_Numeros;
    const qint16 gazette = qint16(Valeur(numeros, "IDX_NUMERO_NO", Cle_Max(numeros), "NO_GAZETTE").toInt());
    const QString note = QStringLiteral("Tirage\uFDD0numéroté\uFDD1sur vélin");
    const qint16 n = Ajouter(numeros, {{"NO_GAZETTE", gazette}, {"NUM_NUMERO", QStringLiteral("12")}, {"NB_PAGES", 32}, {"NOTE", note}});
    ui::TextBoxMulti boite;  // the issue editor's note box: what a report filed from it saw
    boite.setText(note);
    const QString chemin = Fichier("numeros.csv", essai::Entete() + essai::Ligne(1, gazette, n, "NOTE", '"' + Texte_Vers_Ansi(boite.Text()) + '"', "Tir\xE9") +
                                                      essai::Ligne(2, gazette, n, "NUM_NUMERO", "12", "12 bis"));
    Corrections([&](fErreurMajNumero& f) {
        script.FichierOuvrir(chemin);
        Cliquer(f, "bImporter");
        Cliquer(f, "bEnregistrer");
        EXPECT_EQ(Valeur(numeros, QStringLiteral("IDX_NUMERO_NO"), n, QStringLiteral("NOTE")), QStringLiteral("Tiré"));
        Cliquer(f, "bSuivant");
        script.Modal(QStringLiteral("fNumeros"), [&](QDialog& e) {
            script.Question("Voulez-vous supprimer ce numéro :\"12\" ?", ui::vbYes);
            Cliquer(e, "bSupprimer");
            Cliquer(e, "bFermer");
        });
        Cliquer(f, "bDetailler");
        script.Message("Ce numéro : \"" + Numero_Libelle(n) + "\" n'existe plus.");
        Cliquer(f, "bEnregistrer");
        EXPECT_FALSE(Actif(f, "bDetailler"));
    });
}

}  // namespace
