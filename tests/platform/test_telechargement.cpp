// Downloads from the loopback site, the site root and the private temporary
// folder.
#include <gtest/gtest.h>

#include "services/site.h"
#include "services/telechargement.h"
#include "services/temporaire.h"
#include "support/site_local.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <ostream>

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

class Telechargement : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dossier.isValid());
        m_cible = m_dossier.filePath("RZ_Base_Gazettes.mdb");
        m_delais = services::Telechargement_Delais(2s, 1s);  // the stalled server cases end quickly
    }
    void TearDown() override { services::Telechargement_Delais(m_delais.connexion, m_delais.inactivite); }
    int Telecharger(const QString& chemin, QString* detail = nullptr) {
        return services::URLDownloadToFile(m_site.Url(chemin), m_cible, detail);
    }
    // What the target's folder holds: no temporary file may stay behind.
    QStringList Contenu() const { return QDir(m_dossier.path()).entryList(QDir::Files | QDir::Hidden); }

    SiteLocal m_site;
    QTemporaryDir m_dossier;
    QString m_cible;
    services::DelaisTelechargement m_delais{};
};

TEST_F(Telechargement, RemplaceLaCibleParLesOctetsExacts) {
    m_site.Poser("vide.txt", QByteArray());
    EXPECT_EQ(Telecharger("vide.txt"), services::TELECHARGEMENT_REUSSI) << "an absent target is made";
    EXPECT_EQ(Lire(m_cible), QByteArray());

    QByteArray octets;  // every byte value, over several network blocks
    for (int i = 0; i < 300000; ++i) octets.append(static_cast<char>((i * 7 + i / 256) & 0xFF));
    m_site.Poser("bases/RZ_Base_Gazettes.mdb", octets);
    QString detail = "inchangé";
    EXPECT_EQ(Telecharger("bases/RZ_Base_Gazettes.mdb", &detail), services::TELECHARGEMENT_REUSSI);
    EXPECT_TRUE(Lire(m_cible) == octets);
    EXPECT_EQ(Contenu(), QStringList{"RZ_Base_Gazettes.mdb"});
    EXPECT_EQ(detail, "inchangé");
    EXPECT_EQ(m_site.Requetes("bases/RZ_Base_Gazettes.mdb"), 1);
    EXPECT_EQ(m_site.Entete("bases/RZ_Base_Gazettes.mdb", "Cache-Control"), "no-cache");
    EXPECT_EQ(m_site.Entete("bases/RZ_Base_Gazettes.mdb", "Pragma"), "no-cache");

    m_site.Poser("bases/nouvelle.mdb", "contenu déplacé");
    m_site.Rediriger("bases/RZ_Base_Gazettes.mdb", "bases/nouvelle.mdb");
    EXPECT_EQ(Telecharger("bases/RZ_Base_Gazettes.mdb"), services::TELECHARGEMENT_REUSSI);
    EXPECT_EQ(Lire(m_cible), QByteArray("contenu déplacé"));
    EXPECT_EQ(m_site.Requetes("bases/nouvelle.mdb"), 1);
}

// A failure of each kind: the result code, and the previous target untouched
// with nothing left beside it.
struct CasEchec {
    const char* nom;
    std::function<void(SiteLocal&)> reglage;
    int code;
    std::function<QString(SiteLocal&)> autreUrl = {};  // instead of the site's "f.mdb"
};

void PrintTo(const CasEchec& c, std::ostream* os) { *os << c.nom; }

class TelechargementEchoue : public Telechargement, public ::testing::WithParamInterface<CasEchec> {};

TEST_P(TelechargementEchoue, DonneSonCodeEtLaisseLaCibleIntacte) {
    const CasEchec& c = GetParam();
    c.reglage(m_site);
    Ecrire(m_cible, "base précédente");
    QString detail;
    EXPECT_EQ(services::URLDownloadToFile(c.autreUrl ? c.autreUrl(m_site) : m_site.Url("f.mdb"), m_cible, &detail), c.code)
        << detail.toStdString();
    EXPECT_FALSE(detail.isEmpty());
    EXPECT_EQ(m_site.Requetes("f.mdb"), c.autreUrl ? 0 : 1);
    EXPECT_EQ(Lire(m_cible), QByteArray("base précédente"));
    EXPECT_EQ(Contenu(), QStringList{"RZ_Base_Gazettes.mdb"});
}

const CasEchec CAS_ECHEC[] = {
    {"Absent", [](SiteLocal&) {}, services::TELECHARGEMENT_ECHEC},
    {"Statut404", [](SiteLocal& s) { s.Poser("f.mdb", "refusé"); s.Repondre_Statut("f.mdb", 404); }, services::TELECHARGEMENT_ECHEC},
    {"Statut500", [](SiteLocal& s) { s.Repondre_Statut("f.mdb", 500); }, services::TELECHARGEMENT_ECHEC},
    {"Coupure", [](SiteLocal& s) { s.Couper("f.mdb", QByteArray(50000, 'x'), 200000); }, services::TELECHARGEMENT_ECHEC},
    {"SilenceAvantReponse", [](SiteLocal& s) { s.Bloquer("f.mdb"); }, services::TELECHARGEMENT_ECHEC},
    {"SilenceEnCours", [](SiteLocal& s) { s.Bloquer("f.mdb", QByteArray(1000, 'y')); }, services::TELECHARGEMENT_ECHEC},
    {"ConnexionRefusee", [](SiteLocal&) {}, services::TELECHARGEMENT_SANS_CONNEXION,
     [](SiteLocal&) { return rz::test::Adresse_Refusee() + "f.mdb"; }},
    {"ProtocoleRefuse", [](SiteLocal& s) { s.Poser("f.mdb", "x"); }, services::TELECHARGEMENT_INCONNU,
     [](SiteLocal& s) { return "file://" + s.Fichier("f.mdb"); }},
    {"AdresseMalFormee", [](SiteLocal&) {}, services::TELECHARGEMENT_INCONNU, [](SiteLocal&) { return QStringLiteral("http://"); }},
};

INSTANTIATE_TEST_SUITE_P(Cas, TelechargementEchoue, ::testing::ValuesIn(CAS_ECHEC),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Telechargement, UnEchecSansCiblePrecedenteNeLaisseAucunFichier) {
    EXPECT_EQ(Telecharger("absent.mdb"), services::TELECHARGEMENT_ECHEC);
    EXPECT_TRUE(Contenu().isEmpty());
    // A target that cannot be written is an unknown error.
    m_site.Poser("f.mdb", "x");
    m_cible = m_dossier.filePath("dossier_absent/f.mdb");
    QString detail;
    EXPECT_EQ(Telecharger("f.mdb", &detail), services::TELECHARGEMENT_INCONNU);
    EXPECT_FALSE(detail.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_cible));
}

TEST_F(Telechargement, UnNomEchappeAtteintSonFichier) {
    const struct { const char* brut; const char* echappe; } cas[] = {
        {"gz_012-a.jpg", "gz_012-a.jpg"},
        {"Le Petit Echo 12.jpg", "Le%20Petit%20Echo%2012.jpg"},
        {"été à Noël.jpg", "%C3%A9t%C3%A9%20%C3%A0%20No%C3%ABl.jpg"},
        {"n#1?v=2%.jpg", "n%231%3Fv=2%25.jpg"},
        {"articles/dossier 1/a.jpg", "articles/dossier%201/a.jpg"},  // the separator stays
        {"", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(services::Url_Echapper(QString::fromUtf8(c.brut)), QString::fromLatin1(c.echappe));

    const QString chemin = QString::fromUtf8("gazettes/Numéro #3 d'été?.jpg");
    m_site.Poser(chemin, "couverture");
    EXPECT_EQ(services::URLDownloadToFile(services::Site_Racine() + services::Url_Echapper(chemin), m_cible),
              services::TELECHARGEMENT_REUSSI);
    EXPECT_EQ(Lire(m_cible), QByteArray("couverture"));
    EXPECT_EQ(m_site.Requetes(chemin), 1);
}

TEST(SiteRacine, DefautVariableEtBarreFinale) {
    const std::optional<QByteArray> avant =
        qEnvironmentVariableIsSet(services::SITE_VARIABLE) ? std::optional(qgetenv(services::SITE_VARIABLE)) : std::nullopt;
    auto poser = [](const std::optional<QByteArray>& v) {
        if (v)
            qputenv(services::SITE_VARIABLE, *v);
        else
            qunsetenv(services::SITE_VARIABLE);
    };
    const struct { std::optional<QByteArray> variable; const char* racine; } cas[] = {
        {std::nullopt, "https://www.rayonnage-vastin.fr/"},
        {QByteArray(""), "https://www.rayonnage-vastin.fr/"},
        {QByteArray("  "), "https://www.rayonnage-vastin.fr/"},
        {QByteArray("http://127.0.0.1:8080"), "http://127.0.0.1:8080/"},
        {QByteArray("http://127.0.0.1:8080/demo/"), "http://127.0.0.1:8080/demo/"},
    };
    for (const auto& c : cas) {
        poser(c.variable);
        EXPECT_EQ(services::Site_Racine(), QString::fromLatin1(c.racine)) << c.variable.value_or("<non définie>").data();
    }
    poser(avant);
}

TEST(DossierTemporaire, DossierPriveFaitUneFoisAvecSeparateurFinal) {
    const QString dossier = services::Dossier_Temporaire();
    ASSERT_FALSE(dossier.isEmpty());
    EXPECT_TRUE(dossier.endsWith(QDir::separator()));
    EXPECT_EQ(services::Dossier_Temporaire(), dossier);
    const QFileInfo info(dossier);
    ASSERT_TRUE(info.isDir());
    EXPECT_TRUE(QDir::fromNativeSeparators(info.absolutePath()).startsWith(QDir(QDir::tempPath()).absolutePath()));
    const auto autres = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                        QFile::ExeOther;
    EXPECT_EQ(info.permissions() & autres, QFile::Permissions());
    const auto proprietaire = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    EXPECT_EQ(info.permissions() & proprietaire, proprietaire);
    EXPECT_TRUE(QFile(dossier + "image_RZ.jpg").open(QIODevice::WriteOnly));
}

// Each kind of download stops at its total time and its size: an endless body
// and a body of one byte at a time fail as any broken download, within the
// time allowed, leaving nothing behind.
struct CasLimite {
    const char* nom;
    services::SorteTelechargement sorte;
    std::function<void(SiteLocal&)> reglage;
};

void PrintTo(const CasLimite& c, std::ostream* os) { *os << c.nom; }

class TelechargementLimite : public Telechargement, public ::testing::WithParamInterface<CasLimite> {
protected:
    void SetUp() override {
        Telechargement::SetUp();
        m_avant = services::Telechargement_Limites(GetParam().sorte, {1500ms, 256 * 1024});
    }
    void TearDown() override {
        services::Telechargement_Limites(GetParam().sorte, m_avant);
        Telechargement::TearDown();
    }
    services::LimitesTelechargement m_avant{};
};

TEST_P(TelechargementLimite, EchoueDansLeTempsSansRienLaisser) {
    const CasLimite& c = GetParam();
    c.reglage(m_site);
    QElapsedTimer chrono;
    chrono.start();
    QString detail;
    EXPECT_EQ(services::URLDownloadToFile(m_site.Url("f"), m_cible, &detail, c.sorte), services::TELECHARGEMENT_ECHEC)
        << detail.toStdString();
    EXPECT_LT(chrono.elapsed(), 10000);
    EXPECT_TRUE(Contenu().isEmpty()) << Contenu().join(' ').toStdString();
}

const CasLimite CAS_LIMITE[] = {
    {"VersionSansFin", services::SorteTelechargement::Version, [](SiteLocal& s) { s.Sans_Fin("f"); }},
    {"ImageSansFin", services::SorteTelechargement::Image, [](SiteLocal& s) { s.Sans_Fin("f"); }},
    {"BaseSansFin", services::SorteTelechargement::Base, [](SiteLocal& s) { s.Sans_Fin("f"); }},
    // One byte every 200 ms never trips the inactivity time-out of 1 s.
    {"VersionGoutteAGoutte", services::SorteTelechargement::Version, [](SiteLocal& s) { s.Goutte_A_Goutte("f", 200); }},
    {"BaseGoutteAGoutte", services::SorteTelechargement::Base, [](SiteLocal& s) { s.Goutte_A_Goutte("f", 200); }},
    // A file announced larger than its kind allows is refused at once.
    {"ImageTropGrande", services::SorteTelechargement::Image, [](SiteLocal& s) { s.Poser("f", QByteArray(300 * 1024, 'i')); }},
};

INSTANTIATE_TEST_SUITE_P(Cas, TelechargementLimite, ::testing::ValuesIn(CAS_LIMITE),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Telechargement, LimitesParSorte) {
    using services::SorteTelechargement;
    // What each kind fetches fits well within its own limits, and no more.
    EXPECT_LE(services::Telechargement_Limites(SorteTelechargement::Version).taille, 1 << 20);
    EXPECT_LT(services::Telechargement_Limites(SorteTelechargement::Image).taille,
              services::Telechargement_Limites(SorteTelechargement::Base).taille);
    EXPECT_LT(services::Telechargement_Limites(SorteTelechargement::Version).duree,
              services::Telechargement_Limites(SorteTelechargement::Base).duree);
    // A file of exactly the size allowed comes whole.
    const auto avant = services::Telechargement_Limites(SorteTelechargement::Version, {5s, 1000});
    m_site.Poser("rz_version.txt", QByteArray(1000, 'v'));
    EXPECT_EQ(services::URLDownloadToFile(m_site.Url("rz_version.txt"), m_cible, nullptr, SorteTelechargement::Version),
              services::TELECHARGEMENT_REUSSI);
    EXPECT_EQ(Lire(m_cible).size(), 1000);
    services::Telechargement_Limites(SorteTelechargement::Version, avant);
}

}  // namespace
