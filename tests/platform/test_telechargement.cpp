// Downloads from the loopback site, the site root and the private temporary folder.
#include "services/site.h"
#include "services/telechargement.h"
#include "services/temporaire.h"
#include "support/fichiers_essai.h"
#include "support/site_local.h"

#include <QDir>
#include <QElapsedTimer>

using namespace std::chrono_literals;
using rz::test::SiteLocal;
using services::SorteTelechargement;

namespace {

// Each test gets its own loopback site, temporary folder and target path. SetUp shortens the
// download delays and TearDown sets back the ones it replaced, so the stalled-server cases end
// quickly without changing later tests.
class Telechargement : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dossier.isValid());
        // The call returns the delays that were in force before, and m_delais keeps them for
        // TearDown.
        m_delais = services::Telechargement_Delais(2s, 1s);  // the stalled server cases end quickly
    }
    void TearDown() override { services::Telechargement_Delais(m_delais.connexion, m_delais.inactivite); }
    // Every download goes to m_cible and asks for no detail text; the result is the service's
    // code.
    int Telecharger(const QString& chemin, SorteTelechargement sorte = SorteTelechargement::Base) {
        return services::URLDownloadToFile(m_site.Url(chemin), m_cible, nullptr, sorte);
    }
    // What the target's folder holds: no temporary file may stay behind.
    QStringList Contenu() const { return QDir(m_dossier.path()).entryList(QDir::Files | QDir::Hidden); }

    SiteLocal m_site;
    QTemporaryDir m_dossier;
    // This initializer reads m_dossier, so m_dossier must stay declared above m_cible.
    QString m_cible = m_dossier.filePath("RZ_Base_Gazettes.mdb");
    services::DelaisTelechargement m_delais{};
};

TEST_F(Telechargement, OctetsExactsSansCacheEtRedirection) {
    m_site.Poser("vide.txt", QByteArray());
    EXPECT_EQ(Telecharger("vide.txt"), services::TELECHARGEMENT_REUSSI) << "an absent target is made";
    EXPECT_EQ(::Contenu(m_cible), QByteArray());
    // The length 5 is needed because the leading NUL would end a plain C string; with the 70000
    // 'z' bytes, the body is 70005 bytes.
    const QByteArray octets = QByteArray("\x00\xff\r\n\x1a", 5) + QByteArray(70000, 'z');
    m_site.Poser("bases/RZ_Base_Gazettes.mdb", octets);
    EXPECT_EQ(Telecharger("bases/RZ_Base_Gazettes.mdb"), services::TELECHARGEMENT_REUSSI);
    EXPECT_EQ(::Contenu(m_cible), octets);
    // The site records the request headers, so these lines check that the download asked for no
    // cached copy.
    EXPECT_EQ(m_site.Entete("bases/RZ_Base_Gazettes.mdb", "Cache-Control"), "no-cache");
    EXPECT_EQ(m_site.Entete("bases/RZ_Base_Gazettes.mdb", "Pragma"), "no-cache");
    m_site.Poser("bases/nouvelle.mdb", "contenu déplacé");
    // The old path now redirects, and the target must end with the new file's bytes.
    m_site.Rediriger("bases/RZ_Base_Gazettes.mdb", "bases/nouvelle.mdb");
    EXPECT_EQ(Telecharger("bases/RZ_Base_Gazettes.mdb"), services::TELECHARGEMENT_REUSSI);
    EXPECT_EQ(::Contenu(m_cible), QByteArray("contenu déplacé"));
    // After three downloads only the target is in the folder, so no partial or temporary file
    // remained.
    EXPECT_EQ(Contenu(), QStringList{"RZ_Base_Gazettes.mdb"});
    // A target that cannot be written is an unknown error; a file of exactly the size allowed comes whole.
    const auto avant = services::Telechargement_Limites(SorteTelechargement::Version, {5s, 1000});
    // Telechargement_Limites returns the limits it replaced, and they are set back once this
    // download is checked.
    m_site.Poser("rz_version.txt", QByteArray(1000, 'v'));
    EXPECT_EQ(Telecharger("rz_version.txt", SorteTelechargement::Version), services::TELECHARGEMENT_REUSSI);
    EXPECT_EQ(::Contenu(m_cible).size(), 1000);
    services::Telechargement_Limites(SorteTelechargement::Version, avant);
    // The folder that should hold the target does not exist, so the write fails with the unknown
    // code rather than the download-failure code.
    m_cible = m_dossier.filePath("dossier_absent/f.mdb");
    EXPECT_EQ(Telecharger("rz_version.txt"), services::TELECHARGEMENT_INCONNU);
}

// A failure of each kind, within its time: its code, the target untouched, nothing left beside it.
struct CasEchec {
    const char* nom;
    // Prepares the site's answer for the path "f" before the download.
    std::function<void(SiteLocal&)> reglage;
    SorteTelechargement sorte = SorteTelechargement::Base;
    // When empty, the kind's current limits are set again unchanged.
    std::optional<services::LimitesTelechargement> limites = {};
    int code = services::TELECHARGEMENT_ECHEC;  // TELECHARGEMENT_INCONNU: asked through file://
};

// Lets GoogleTest print a case by its name rather than by its raw bytes.
void PrintTo(const CasEchec& c, std::ostream* os) { *os << c.nom; }

class TelechargementEchoue : public Telechargement, public ::testing::WithParamInterface<CasEchec> {};

TEST_P(TelechargementEchoue, DonneSonCodeEtLaisseLaCibleIntacte) {
    const CasEchec& c = GetParam();
    c.reglage(m_site);
    // Whatever is set, the previous limits are kept in avant and put back after the download.
    const auto avant = services::Telechargement_Limites(c.sorte, c.limites.value_or(services::Telechargement_Limites(c.sorte)));
    // The target already holds content, so the test can show that a failure leaves it as it was.
    Ecrire_Fichier(m_cible, "base précédente");
    const QString url = c.code == services::TELECHARGEMENT_INCONNU ? "file://" + m_site.Fichier("f") : m_site.Url("f");
    QElapsedTimer chrono;
    chrono.start();
    QString detail;
    EXPECT_EQ(services::URLDownloadToFile(url, m_cible, &detail, c.sorte), c.code) << detail.toStdString();
    // Delays of 2 s and 1 s and the 1.5 s limit keep every case well under this 10 s bound.
    EXPECT_LT(chrono.elapsed(), 10000);
    services::Telechargement_Limites(c.sorte, avant);
    // Every failure must explain itself in the detail text.
    EXPECT_FALSE(detail.isEmpty());
    EXPECT_EQ(::Contenu(m_cible), QByteArray("base précédente"));
    EXPECT_EQ(Contenu(), QStringList{"RZ_Base_Gazettes.mdb"});
}

// 1.5 s for the whole download and 256 × 1024 = 262144 bytes; the oversized image below, at 300 ×
// 1024 = 307200 bytes, is over that bound.
const services::LimitesTelechargement Courtes{1500ms, 256 * 1024};
using std::placeholders::_1;
const CasEchec CAS_ECHEC[] = {
    {"Statut404", [](SiteLocal& s) {
        s.Poser("f", "refusé");
        // The body comes with a 404 status and must not reach the target.
        s.Repondre_Statut("f", 404);
    }},
    {"Coupure", std::bind(&SiteLocal::Couper, _1, "f", QByteArray(50000, 'x'), 200000, false)},
    {"SilenceAvantReponse", std::bind(&SiteLocal::Bloquer, _1, "f", QByteArray())},
    {"SilenceEnCours", std::bind(&SiteLocal::Bloquer, _1, "f", QByteArray(1000, 'y'))},
    {.nom = "ProtocoleRefuse", .reglage = std::bind(&SiteLocal::Poser, _1, "f", "x"), .code = services::TELECHARGEMENT_INCONNU},
    {"ImageSansFin", std::bind(&SiteLocal::Sans_Fin, _1, "f"), SorteTelechargement::Image, Courtes},
    {"BaseSansFin", std::bind(&SiteLocal::Sans_Fin, _1, "f"), SorteTelechargement::Base, Courtes},
    // One byte every 200 ms never trips the inactivity time-out of 1 s.
    {"BaseGoutteAGoutte", std::bind(&SiteLocal::Goutte_A_Goutte, _1, "f", 200), SorteTelechargement::Base, Courtes},
    // A file announced larger than its kind allows is refused at once.
    {"ImageTropGrande", std::bind(&SiteLocal::Poser, _1, "f", QByteArray(300 * 1024, 'i')), SorteTelechargement::Image, Courtes},
};

// Named by nom, so an instance reads
// Cas/TelechargementEchoue.DonneSonCodeEtLaisseLaCibleIntacte/Statut404.
INSTANTIATE_TEST_SUITE_P(Cas, TelechargementEchoue, ::testing::ValuesIn(CAS_ECHEC),
                         [](const auto& info) { return std::string(info.param.nom); });

// Each non-ASCII character becomes its UTF-8 bytes in percent form, so é becomes %C3%A9. Space,
// '#', '?' and '%' are encoded, while '/', '-', '_', '.' and '=' stay as they are.
TEST(UrlEchapper, LeSeparateurResteLeResteEstEncode) {
    const struct { const char* brut; const char* echappe; } cas[] = {
        {"gz_012-a.jpg", "gz_012-a.jpg"},
        {"été à Noël.jpg", "%C3%A9t%C3%A9%20%C3%A0%20No%C3%ABl.jpg"},
        {"n#1?v=2%.jpg", "n%231%3Fv=2%25.jpg"},
        {"articles/dossier 1/a.jpg", "articles/dossier%201/a.jpg"},
    };
    for (const auto& c : cas) EXPECT_EQ(services::Url_Echapper(QString::fromUtf8(c.brut)), QString::fromLatin1(c.echappe));
}

// An empty or blank variable falls back to the default root; any other value gets a trailing slash
// only when it lacks one.
TEST(SiteRacine, DefautVariableEtBarreFinale) {
    // The variable's value is saved so the test can put it back at the end.
    const QByteArray avant = qgetenv(services::SITE_VARIABLE);
    const struct { const char* variable; const char* racine; } cas[] = {
        {"", "https://www.rayonnage-vastin.fr/"},
        {"  ", "https://www.rayonnage-vastin.fr/"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
        {"http://127.0.0.1:8080/demo/", "http://127.0.0.1:8080/demo/"},
    };
    for (const auto& c : cas) {
        qputenv(services::SITE_VARIABLE, c.variable);
        EXPECT_EQ(services::Site_Racine(), QString::fromLatin1(c.racine)) << c.variable;
    }
    qunsetenv(services::SITE_VARIABLE);
    // Only a non-empty earlier value is put back; otherwise the variable stays unset.
    if (!avant.isEmpty()) qputenv(services::SITE_VARIABLE, avant);
}

TEST(DossierTemporaire, PriveAuProprietaire) {
    const QFileInfo info(services::Dossier_Temporaire());
    ASSERT_TRUE(info.isDir());
    EXPECT_TRUE(services::Dossier_Temporaire().endsWith(QDir::separator()));
    // The User bits describe the current user and are masked out. What remains must be exactly the
    // owner's read, write and execute, with no group or other bits.
    EXPECT_EQ(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
