#include "site_local.h"

#include <httplib.h>

#include "services/site.h"
#include "session/ansi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace rz::test {

namespace {

const char* const HOTE = "127.0.0.1";
const char* const TYPE_BINAIRE = "application/octet-stream";
// A stalled path never holds the site longer than this.
constexpr auto BLOCAGE_MAXIMUM = std::chrono::seconds(60);

void Attendre_Demarrage(const httplib::Server& serveur) {
    for (int i = 0; i < 5000 && !serveur.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!serveur.is_running())
        throw std::runtime_error("le site local ne démarre pas");
}

std::string Minuscules(const std::string& texte) { return QString::fromStdString(texte).toLower().toStdString(); }

}  // namespace

struct SiteLocal::Reglage {
    enum class Genre { Statut, Coupure, Blocage, Redirection, SansFin, Goutte } genre;
    int statut = 200;
    std::string debut;
    size_t annonce = 0;
    std::string cible;
};

SiteLocal::SiteLocal() : m_temporaire(std::make_unique<QTemporaryDir>()) {
    if (!m_temporaire->isValid())
        throw std::runtime_error("dossier temporaire du site local impossible");
    m_dossier = m_temporaire->path();
    Demarrer();
}

void SiteLocal::Demarrer() {
    m_serveur = std::make_unique<httplib::Server>();
    // One request per connection: nothing lingers when the site stops.
    m_serveur->set_keep_alive_max_count(1);
    m_serveur->Get(".*", [this](const httplib::Request& requete, httplib::Response& reponse) {
        Servir(requete, reponse);
    });
    m_port = m_serveur->bind_to_any_port(HOTE);
    if (m_port <= 0)
        throw std::runtime_error("aucun port libre pour le site local");
    m_fil = std::thread([this] { m_serveur->listen_after_bind(); });
    Attendre_Demarrage(*m_serveur);

    if (qEnvironmentVariableIsSet(services::SITE_VARIABLE))
        m_siteAvant = qgetenv(services::SITE_VARIABLE);
    qputenv(services::SITE_VARIABLE, Racine().toUtf8());
}

SiteLocal::~SiteLocal() {
    if (m_siteAvant)
        qputenv(services::SITE_VARIABLE, *m_siteAvant);
    else
        qunsetenv(services::SITE_VARIABLE);
    {
        std::lock_guard<std::mutex> verrou(m_verrou);
        m_arret = true;
    }
    m_reveil.notify_all();
    m_serveur->stop();
    if (m_fil.joinable())
        m_fil.join();
}

QString SiteLocal::Racine() const {
    return QStringLiteral("http://%1:%2/").arg(QString::fromLatin1(HOTE)).arg(m_port);
}

QString SiteLocal::Url(const QString& chemin) const {
    return Racine() + QString::fromStdString(Cle(chemin));
}

QString SiteLocal::Fichier(const QString& chemin) const {
    return QDir(m_dossier).filePath(QString::fromStdString(Cle(chemin)));
}

std::string SiteLocal::Cle(const QString& chemin) {
    QString cle = chemin;
    while (cle.startsWith(QLatin1Char('/')))
        cle.remove(0, 1);
    return cle.toStdString();
}

void SiteLocal::Poser(const QString& chemin, const QByteArray& octets) {
    const QString fichier = Fichier(chemin);
    if (!QDir().mkpath(QFileInfo(fichier).absolutePath()))
        throw std::runtime_error("dossier du site local impossible");
    QFile f(fichier);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        throw std::runtime_error("écriture impossible sur le site local : " + fichier.toStdString());
}

void SiteLocal::Poser_Texte_Ansi(const QString& chemin, const QString& texte) {
    Poser(chemin, mGazettes::Texte_Vers_Ansi(texte));
}

void SiteLocal::Regler(const QString& chemin, Reglage reglage) {
    auto r = std::make_shared<const Reglage>(std::move(reglage));
    std::lock_guard<std::mutex> verrou(m_verrou);
    m_reglages[Cle(chemin)] = r;
}

void SiteLocal::Repondre_Statut(const QString& chemin, int statut) {
    Regler(chemin, {Reglage::Genre::Statut, statut, {}, 0, {}});
}

void SiteLocal::Couper(const QString& chemin, const QByteArray& debut, qint64 longueurAnnoncee) {
    // At least one byte more than is sent, so that the transfer is always cut.
    const size_t annonce = std::max(static_cast<size_t>(std::max<qint64>(longueurAnnoncee, 0)), size_t(debut.size()) + 1);
    Regler(chemin, {Reglage::Genre::Coupure, 200, debut.toStdString(), annonce, {}});
}

void SiteLocal::Bloquer(const QString& chemin, const QByteArray& debut) {
    Regler(chemin, {Reglage::Genre::Blocage, 200, debut.toStdString(), size_t(debut.size()) + 1, {}});
}

void SiteLocal::Rediriger(const QString& chemin, const QString& cible) {
    Regler(chemin, {Reglage::Genre::Redirection, 200, {}, 0, "/" + Cle(cible)});
}

void SiteLocal::Sans_Fin(const QString& chemin) {
    Reglage r{};
    r.genre = Reglage::Genre::SansFin;
    Regler(chemin, std::move(r));
}

void SiteLocal::Goutte_A_Goutte(const QString& chemin, int intervalleMs) {
    Reglage r{};
    r.genre = Reglage::Genre::Goutte;
    r.statut = intervalleMs;
    Regler(chemin, std::move(r));
}

int SiteLocal::Requetes(const QString& chemin) const {
    std::lock_guard<std::mutex> verrou(m_verrou);
    const auto it = m_requetes.find(Cle(chemin));
    return it == m_requetes.end() ? 0 : it->second;
}

QString SiteLocal::Entete(const QString& chemin, const QString& nom) const {
    std::lock_guard<std::mutex> verrou(m_verrou);
    const auto it = m_entetes.find(Cle(chemin));
    if (it == m_entetes.end())
        return QString();
    const auto valeur = it->second.find(Minuscules(nom.toStdString()));
    return valeur == it->second.end() ? QString() : QString::fromStdString(valeur->second);
}

bool SiteLocal::Arrete() const {
    std::lock_guard<std::mutex> verrou(m_verrou);
    return m_arret;
}

bool SiteLocal::Attendre_Arret() {
    std::unique_lock<std::mutex> verrou(m_verrou);
    return m_reveil.wait_for(verrou, BLOCAGE_MAXIMUM, [this] { return m_arret; });
}

void SiteLocal::Servir(const httplib::Request& requete, httplib::Response& reponse) {
    // httplib hands the path already decoded.
    const std::string chemin = Cle(QString::fromStdString(requete.path));
    std::shared_ptr<const Reglage> reglage;
    {
        std::lock_guard<std::mutex> verrou(m_verrou);
        ++m_requetes[chemin];
        auto& entetes = m_entetes[chemin];
        entetes.clear();
        for (const auto& [nom, valeur] : requete.headers)
            entetes.emplace(Minuscules(nom), valeur);
        const auto it = m_reglages.find(chemin);
        if (it != m_reglages.end())
            reglage = it->second;
    }
    if (!reglage) {
        Servir_Fichier(chemin, reponse);
        return;
    }
    switch (reglage->genre) {
    case Reglage::Genre::Statut:
        reponse.status = reglage->statut;
        reponse.set_content("statut " + std::to_string(reglage->statut), "text/plain");
        break;
    case Reglage::Genre::Redirection:
        reponse.set_redirect(reglage->cible);
        break;
    case Reglage::Genre::SansFin:
    case Reglage::Genre::Goutte:
        // Until the client gives up or the site stops.
        reponse.set_chunked_content_provider(TYPE_BINAIRE, [this, reglage](size_t, httplib::DataSink& sortie) {
            if (reglage->genre == Reglage::Genre::SansFin) {
                static const std::string bloc(64 * 1024, 'z');
                return !Arrete() && sortie.write(bloc.data(), bloc.size());
            }
            std::unique_lock<std::mutex> verrou(m_verrou);
            if (m_reveil.wait_for(verrou, std::chrono::milliseconds(reglage->statut), [this] { return m_arret; }))
                return false;
            verrou.unlock();
            return sortie.write("g", 1);
        });
        break;
    case Reglage::Genre::Blocage:
        if (reglage->debut.empty()) {
            Attendre_Arret();
            reponse.status = 503;
            break;
        }
        [[fallthrough]];
    case Reglage::Genre::Coupure:
        // Headers announce more than is sent; returning false closes the
        // connection at once (cut) or after the site stops (stall).
        reponse.set_content_provider(reglage->annonce, TYPE_BINAIRE,
                                     [this, reglage](size_t offset, size_t, httplib::DataSink& sortie) {
                                         if (offset < reglage->debut.size()) {
                                             sortie.write(reglage->debut.data() + offset,
                                                          reglage->debut.size() - offset);
                                             return true;
                                         }
                                         if (reglage->genre == Reglage::Genre::Blocage)
                                             Attendre_Arret();
                                         return false;
                                     });
        break;
    }
}

void SiteLocal::Servir_Fichier(const std::string& chemin, httplib::Response& reponse) const {
    const QDir racine(m_dossier);
    const QString fichier = QDir::cleanPath(racine.filePath(QString::fromStdString(chemin)));
    QFile f(fichier);
    if (chemin.empty() || racine.relativeFilePath(fichier).startsWith(QLatin1String("..")) ||
        !QFileInfo(fichier).isFile() || !f.open(QIODevice::ReadOnly)) {
        reponse.status = 404;
        reponse.set_content("introuvable", "text/plain");
        return;
    }
    const QByteArray octets = f.readAll();
    reponse.set_content(octets.constData(), static_cast<size_t>(octets.size()), TYPE_BINAIRE);
}

QString Adresse_Refusee() {
    // A port just released by a site that ran and stopped: nothing listens there.
    httplib::Server serveur;
    const int port = serveur.bind_to_any_port(HOTE);
    if (port <= 0)
        throw std::runtime_error("aucun port libre");
    std::thread fil([&serveur] { serveur.listen_after_bind(); });
    Attendre_Demarrage(serveur);
    serveur.stop();
    fil.join();
    return QStringLiteral("http://%1:%2/").arg(QString::fromLatin1(HOTE)).arg(port);
}

}  // namespace rz::test
