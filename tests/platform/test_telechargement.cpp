// Downloads from the loopback site, the site root and the private temporary
// folder.
#include <gtest/gtest.h>

#include "services/site.h"
#include "services/telechargement.h"
#include "services/temporaire.h"
#include "support/site_local.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <optional>

using namespace std::chrono_literals;
using rz::test::SiteLocal;

namespace {

QByteArray Lire(const QString& fichier) {
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

void Ecrire(const QString& fichier, const QByteArray& octets) {
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(octets), octets.size());
}

// Every byte value, over several network blocks.
QByteArray Octets_Base() {
    QByteArray octets;
    for (int i = 0; i < 300000; ++i)
        octets.append(static_cast<char>((i * 7 + i / 256) & 0xFF));
    return octets;
}

// RZ_SITE set or unset for one test, put back afterwards.
class VariableSite {
public:
    explicit VariableSite(const std::optional<QByteArray>& valeur) {
        if (qEnvironmentVariableIsSet(services::SITE_VARIABLE))
            m_avant = qgetenv(services::SITE_VARIABLE);
        Poser(valeur);
    }
    ~VariableSite() { Poser(m_avant); }

private:
    static void Poser(const std::optional<QByteArray>& valeur) {
        if (valeur)
            qputenv(services::SITE_VARIABLE, *valeur);
        else
            qunsetenv(services::SITE_VARIABLE);
    }
    std::optional<QByteArray> m_avant;
};

class Telechargement : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dossier.isValid());
        m_cible = m_dossier.filePath("RZ_Base_Gazettes.mdb");
        // Short enough that the stalled server cases end quickly.
        m_delais = services::Telechargement_Delais(2s, 1s);
    }
    void TearDown() override { services::Telechargement_Delais(m_delais.connexion, m_delais.inactivite); }

    // What the target's folder holds: no temporary file may stay behind.
    QStringList Contenu() const { return QDir(m_dossier.path()).entryList(QDir::Files | QDir::Hidden); }

    SiteLocal m_site;
    QTemporaryDir m_dossier;
    QString m_cible;
    services::DelaisTelechargement m_delais{};
};

TEST_F(Telechargement, ReplacesTheTargetWithTheExactBytesAndAsksForNoCachedCopy) {
    const QByteArray octets = Octets_Base();
    m_site.Poser("bases/RZ_Base_Gazettes.mdb", octets);
    Ecrire(m_cible, "ancienne base");
    QString detail = "inchangé";

    EXPECT_EQ(services::URLDownloadToFile(m_site.Url("bases/RZ_Base_Gazettes.mdb"), m_cible, &detail),
              services::TELECHARGEMENT_REUSSI);

    EXPECT_TRUE(Lire(m_cible) == octets);
    EXPECT_EQ(Contenu(), QStringList{"RZ_Base_Gazettes.mdb"});
    EXPECT_EQ(detail, "inchangé");
    EXPECT_EQ(m_site.Requetes("bases/RZ_Base_Gazettes.mdb"), 1);
    EXPECT_EQ(m_site.Entete("bases/RZ_Base_Gazettes.mdb", "Cache-Control"), "no-cache");
    EXPECT_EQ(m_site.Entete("bases/RZ_Base_Gazettes.mdb", "Pragma"), "no-cache");
    EXPECT_TRUE(services::DeleteUrlCacheEntry(m_site.Url("bases/RZ_Base_Gazettes.mdb")));
}

TEST_F(Telechargement, MakesTheTargetWhenAbsentAndTakesAnEmptyFile) {
    m_site.Poser("vide.txt", QByteArray());
    EXPECT_EQ(services::URLDownloadToFile(m_site.Url("vide.txt"), m_cible), services::TELECHARGEMENT_REUSSI);
    ASSERT_TRUE(QFileInfo::exists(m_cible));
    EXPECT_EQ(QFileInfo(m_cible).size(), 0);
}

TEST_F(Telechargement, FollowsARedirection) {
    m_site.Poser("bases/nouvelle.mdb", "contenu déplacé");
    m_site.Rediriger("bases/RZ_Base_Gazettes.mdb", "bases/nouvelle.mdb");
    EXPECT_EQ(services::URLDownloadToFile(m_site.Url("bases/RZ_Base_Gazettes.mdb"), m_cible),
              services::TELECHARGEMENT_REUSSI);
    EXPECT_EQ(Lire(m_cible), QByteArray("contenu déplacé"));
    EXPECT_EQ(m_site.Requetes("bases/nouvelle.mdb"), 1);
}

TEST_F(Telechargement, ANewDownloadReplacesThePreviousOne) {
    m_site.Poser("rz_version.txt", "premier");
    ASSERT_EQ(services::URLDownloadToFile(m_site.Url("rz_version.txt"), m_cible), 0);
    m_site.Poser("rz_version.txt", "second");
    ASSERT_EQ(services::URLDownloadToFile(m_site.Url("rz_version.txt"), m_cible), 0);
    EXPECT_EQ(Lire(m_cible), QByteArray("second"));
    EXPECT_EQ(m_site.Requetes("rz_version.txt"), 2);
}

// A failure of each kind: the result code, and the previous target untouched
// with nothing left beside it.
struct CasEchec {
    const char* nom;
    std::function<QString(SiteLocal&)> preparer;  // gives the URL to fetch
    int code;
    bool parvient = true;  // the request reaches the site's "f.mdb"
};

void PrintTo(const CasEchec& c, std::ostream* os) {
    *os << c.nom;
}

class TelechargementEchoue : public Telechargement, public ::testing::WithParamInterface<CasEchec> {};

TEST_P(TelechargementEchoue, GivesItsCodeAndLeavesThePreviousTargetIntact) {
    const QString url = GetParam().preparer(m_site);
    Ecrire(m_cible, "base précédente");
    QString detail;

    EXPECT_EQ(services::URLDownloadToFile(url, m_cible, &detail), GetParam().code) << detail.toStdString();

    EXPECT_FALSE(detail.isEmpty());
    EXPECT_EQ(m_site.Requetes("f.mdb"), GetParam().parvient ? 1 : 0);
    EXPECT_EQ(Lire(m_cible), QByteArray("base précédente"));
    EXPECT_EQ(Contenu(), QStringList{"RZ_Base_Gazettes.mdb"});
}

const CasEchec CAS_ECHEC[] = {
    {"Absent", [](SiteLocal& s) { return s.Url("f.mdb"); }, services::TELECHARGEMENT_ECHEC},
    {"Statut404",
     [](SiteLocal& s) {
         s.Poser("f.mdb", "présent mais refusé");
         s.Repondre_Statut("f.mdb", 404);
         return s.Url("f.mdb");
     },
     services::TELECHARGEMENT_ECHEC},
    {"Statut500",
     [](SiteLocal& s) {
         s.Repondre_Statut("f.mdb", 500);
         return s.Url("f.mdb");
     },
     services::TELECHARGEMENT_ECHEC},
    {"Coupure",
     [](SiteLocal& s) {
         s.Couper("f.mdb", QByteArray(50000, 'x'), 200000);
         return s.Url("f.mdb");
     },
     services::TELECHARGEMENT_ECHEC},
    {"SilenceAvantReponse",
     [](SiteLocal& s) {
         s.Bloquer("f.mdb");
         return s.Url("f.mdb");
     },
     services::TELECHARGEMENT_ECHEC},
    {"SilenceEnCours",
     [](SiteLocal& s) {
         s.Bloquer("f.mdb", QByteArray(1000, 'y'));
         return s.Url("f.mdb");
     },
     services::TELECHARGEMENT_ECHEC},
    {"ConnexionRefusee",
     [](SiteLocal&) { return rz::test::Adresse_Refusee() + "f.mdb"; },
     services::TELECHARGEMENT_SANS_CONNEXION, false},
    {"HoteInconnu",
     [](SiteLocal&) { return QStringLiteral("http://rayonnage.invalid/f.mdb"); },
     services::TELECHARGEMENT_SANS_CONNEXION, false},
    {"ProtocoleRefuse",
     [](SiteLocal& s) {
         s.Poser("f.mdb", "x");
         return "file://" + s.Fichier("f.mdb");
     },
     services::TELECHARGEMENT_INCONNU, false},
    {"AdresseMalFormee", [](SiteLocal&) { return QStringLiteral("http://"); }, services::TELECHARGEMENT_INCONNU,
     false},
};

INSTANTIATE_TEST_SUITE_P(Cas, TelechargementEchoue, ::testing::ValuesIn(CAS_ECHEC),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Telechargement, AFailedFirstDownloadMakesNoFile) {
    EXPECT_EQ(services::URLDownloadToFile(m_site.Url("absent.mdb"), m_cible), services::TELECHARGEMENT_ECHEC);
    EXPECT_FALSE(QFileInfo::exists(m_cible));
    EXPECT_TRUE(Contenu().isEmpty());
}

TEST_F(Telechargement, ATargetThatCannotBeWrittenIsAnUnknownError) {
    m_site.Poser("f.mdb", "x");
    const QString cible = m_dossier.filePath("dossier_absent/f.mdb");
    QString detail;
    EXPECT_EQ(services::URLDownloadToFile(m_site.Url("f.mdb"), cible, &detail), services::TELECHARGEMENT_INCONNU);
    EXPECT_FALSE(detail.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(cible));
}

struct CasEchappement {
    const char* nom;
    const char* brut;
    const char* echappe;
};

void PrintTo(const CasEchappement& c, std::ostream* os) {
    *os << c.nom;
}

class Echappement : public ::testing::TestWithParam<CasEchappement> {};

TEST_P(Echappement, EscapesWhatAPathCannotHold) {
    EXPECT_EQ(services::Url_Echapper(QString::fromUtf8(GetParam().brut)), QString::fromLatin1(GetParam().echappe));
}

const CasEchappement CAS_ECHAPPEMENT[] = {
    {"Simple", "gz_012-a.jpg", "gz_012-a.jpg"},
    {"Blancs", "Le Petit Echo 12.jpg", "Le%20Petit%20Echo%2012.jpg"},
    {"Accents", "été à Noël.jpg", "%C3%A9t%C3%A9%20%C3%A0%20No%C3%ABl.jpg"},
    {"DieseQuestionPourcent", "n#1?v=2%.jpg", "n%231%3Fv=2%25.jpg"},
    {"BarreGardee", "articles/dossier 1/a.jpg", "articles/dossier%201/a.jpg"},
    {"Vide", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Noms, Echappement, ::testing::ValuesIn(CAS_ECHAPPEMENT),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Telechargement, AnEscapedNameReachesItsFile) {
    const QString chemin = QString::fromUtf8("gazettes/Numéro #3 d'été?.jpg");
    m_site.Poser(chemin, "couverture");
    const QString image = m_dossier.filePath("image_RZ.jpg");

    EXPECT_EQ(services::URLDownloadToFile(services::Site_Racine() + services::Url_Echapper(chemin), image),
              services::TELECHARGEMENT_REUSSI);
    EXPECT_EQ(Lire(image), QByteArray("couverture"));
    EXPECT_EQ(m_site.Requetes(chemin), 1);
}

TEST(SiteRacine, DefaultOverrideAndTrailingSlash) {
    const struct {
        std::optional<QByteArray> variable;
        const char* racine;
    } cas[] = {
        {std::nullopt, "https://www.rayonnage-vastin.fr/"},
        {QByteArray(""), "https://www.rayonnage-vastin.fr/"},
        {QByteArray("  "), "https://www.rayonnage-vastin.fr/"},
        {QByteArray("http://127.0.0.1:8080"), "http://127.0.0.1:8080/"},
        {QByteArray("http://127.0.0.1:8080/demo/"), "http://127.0.0.1:8080/demo/"},
    };
    for (const auto& c : cas) {
        VariableSite variable(c.variable);
        EXPECT_EQ(services::Site_Racine(), QString::fromLatin1(c.racine))
            << c.variable.value_or("<non définie>").data();
    }
}

TEST(SiteRacine, ALocalSitePointsTheProgramAtItselfWhileItLives) {
    VariableSite variable(QByteArray("http://127.0.0.1:1/"));
    {
        SiteLocal site;
        EXPECT_EQ(services::Site_Racine(), site.Racine());
        EXPECT_TRUE(site.Racine().startsWith("http://127.0.0.1:"));
    }
    EXPECT_EQ(services::Site_Racine(), "http://127.0.0.1:1/");
}

TEST(SiteLocalAnsi, WritesWindows1252) {
    SiteLocal site;
    site.Poser_Texte_Ansi("rz_version.txt", QString::fromUtf8("Nouveau=été € œ ☺"));
    EXPECT_EQ(Lire(site.Fichier("rz_version.txt")), QByteArray("Nouveau=\xE9t\xE9 \x80 \x9C ?"));
}

TEST(DossierTemporaire, PrivateFolderMadeOnceWithTrailingSeparator) {
    const QString dossier = services::Dossier_Temporaire();
    ASSERT_FALSE(dossier.isEmpty());
    EXPECT_TRUE(dossier.endsWith(QDir::separator()));
    EXPECT_EQ(services::Dossier_Temporaire(), dossier);

    const QFileInfo info(dossier);
    ASSERT_TRUE(info.isDir());
    EXPECT_TRUE(QDir::fromNativeSeparators(info.absolutePath()).startsWith(QDir(QDir::tempPath()).absolutePath()));
    const QFile::Permissions autres = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(info.permissions() & autres, QFile::Permissions());
    const QFile::Permissions proprietaire = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    EXPECT_EQ(info.permissions() & proprietaire, proprietaire);

    // Files of the program live there.
    QFile image(dossier + "image_RZ.jpg");
    EXPECT_TRUE(image.open(QIODevice::WriteOnly));
}

}  // namespace
