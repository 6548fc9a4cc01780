#include "site_local.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

#include "services/site.h"
#include "catalogue/ansi.h"

namespace rz::test {

namespace {

const char* const HOTE = "127.0.0.1";
const char* const TYPE_BINAIRE = "application/octet-stream";
// A stalled path never holds the site longer than this.
constexpr std::chrono::milliseconds BLOCAGE_MAXIMUM = std::chrono::seconds(60);

// Strips every leading slash: "//bases/x.mdb" becomes "bases/x.mdb", and "/" becomes "", which
// Servir answers with 404.
std::string Cle(const QString& chemin) { return QString(chemin).remove(QRegularExpression("^/+")).toStdString(); }

std::string Minuscules(const std::string& texte) { return QString::fromStdString(texte).toLower().toStdString(); }

}  // namespace

SiteLocal::SiteLocal() : m_serveur(std::make_unique<httplib::Server>()) {
    if (!m_dossier.isValid()) throw std::runtime_error("dossier temporaire du site local impossible");
    // One request per connection: nothing lingers when the site stops.
    m_serveur->set_keep_alive_max_count(1);
    m_serveur->Get(".*", [this](const httplib::Request& requete, httplib::Response& reponse) { Servir(requete, reponse); });
    // Binding happens here, before listening starts, so the port is known at once; zero or less
    // means no port could be bound.
    m_port = m_serveur->bind_to_any_port(HOTE);
    if (m_port <= 0) throw std::runtime_error("aucun port libre pour le site local");
    m_fil = std::thread([this] { m_serveur->listen_after_bind(); });
    // Waits for the listening thread to report running, up to about 5000 sleeps of 1 ms.
    for (int i = 0; i < 5000 && !m_serveur->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!m_serveur->is_running()) throw std::runtime_error("le site local ne démarre pas");
    // The earlier value is saved only when the variable is set, so the destructor can tell whether
    // to restore it or unset it.
    if (qEnvironmentVariableIsSet(services::SITE_VARIABLE)) m_siteAvant = qgetenv(services::SITE_VARIABLE);
    qputenv(services::SITE_VARIABLE, Racine().toUtf8());
}

SiteLocal::~SiteLocal() {
    if (m_siteAvant) qputenv(services::SITE_VARIABLE, *m_siteAvant);
    else qunsetenv(services::SITE_VARIABLE);
    {
        std::lock_guard<std::mutex> verrou(m_verrou);
        // m_arret is set under the lock so a handler in Attendre_Arret cannot miss it between
        // checking and waiting; without notify_all, stop() and join() could each wait up to
        // BLOCAGE_MAXIMUM for a stalled handler.
        m_arret = true;
    }
    m_reveil.notify_all();
    m_serveur->stop();
    m_fil.join();
}

QString SiteLocal::Racine() const { return QStringLiteral("http://%1:%2/").arg(HOTE).arg(m_port); }
QString SiteLocal::Url(const QString& chemin) const { return Racine() + QString::fromStdString(Cle(chemin)); }
QString SiteLocal::Fichier(const QString& chemin) const { return m_dossier.filePath(QString::fromStdString(Cle(chemin))); }

void SiteLocal::Poser(const QString& chemin, const QByteArray& octets) {
    QFile f(Fichier(chemin));
    if (!QDir().mkpath(QFileInfo(f).absolutePath()) || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(octets) != octets.size())
        throw std::runtime_error("écriture impossible sur le site local : " + f.fileName().toStdString());
}

void SiteLocal::Poser_Texte_Ansi(const QString& chemin, const QString& texte) { Poser(chemin, mGazettes::Texte_Vers_Ansi(texte)); }

void SiteLocal::Regler(const QString& chemin, std::function<void(httplib::Response&)> reponse) {
    std::lock_guard<std::mutex> verrou(m_verrou);
    m_reglages[Cle(chemin)] = std::move(reponse);
}

void SiteLocal::Repondre_Statut(const QString& chemin, int statut) {
    Regler(chemin, [statut](httplib::Response& r) {
        r.status = statut;
        r.set_content("statut " + std::to_string(statut), "text/plain");
    });
}

void SiteLocal::Rediriger(const QString& chemin, const QString& cible) {
    Regler(chemin, [cible = "/" + Cle(cible)](httplib::Response& r) { r.set_redirect(cible); });
}

// Headers announce more than is sent; false closes the connection at once (cut) or when the site stops (stall).
void SiteLocal::Couper(const QString& chemin, const QByteArray& debut, qint64 longueurAnnoncee, bool bloquer) {
    Regler(chemin, [this, debut = debut.toStdString(), bloquer, longueurAnnoncee](httplib::Response& r) {
        // The announced length is at least debut.size() + 1, so the provider always reaches the
        // branch past debut: with 10 bytes and longueurAnnoncee 0, 11 bytes are announced.
        r.set_content_provider(std::max<size_t>(longueurAnnoncee, debut.size() + 1), TYPE_BINAIRE,
                               [this, debut, bloquer](size_t offset, size_t, httplib::DataSink& sortie) {
                                   // offset counts the bytes already sent, so only the rest of
                                   // debut is written.
                                   if (offset < debut.size()) {
                                       sortie.write(debut.data() + offset, debut.size() - offset);
                                       return true;
                                   }
                                   if (bloquer) Attendre_Arret(BLOCAGE_MAXIMUM);
                                   // Returning false ends the provider, and the connection closes
                                   // short of the announced length.
                                   return false;
                               });
    });
}

void SiteLocal::Bloquer(const QString& chemin, const QByteArray& debut) {
    // A non-empty debut reuses Couper with stalling on; the length 0 becomes debut.size() + 1
    // there.
    if (!debut.isEmpty()) return Couper(chemin, debut, 0, true);
    Regler(chemin, [this](httplib::Response& r) {
        Attendre_Arret(BLOCAGE_MAXIMUM);
        // The 503 status is only sent once the site stops or BLOCAGE_MAXIMUM runs out.
        r.status = 503;
    });
}

// Until the client gives up or the site stops.
void SiteLocal::Goutte_A_Goutte(const QString& chemin, int intervalleMs) {
    Regler(chemin, [this, intervalleMs](httplib::Response& r) {
        r.set_chunked_content_provider(TYPE_BINAIRE, [this, intervalleMs](size_t, httplib::DataSink& sortie) {
            static const std::string bloc(64 * 1024, 'z');
            // Each call first waits intervalleMs, and the stream ends once the site stops or a
            // write fails. An interval of 0 checks the flag without waiting and sends the whole 64
            // KiB block; any other interval sends one byte.
            return !Attendre_Arret(std::chrono::milliseconds(intervalleMs)) && sortie.write(bloc.data(), intervalleMs ? 1 : bloc.size());
        });
    });
}

void SiteLocal::Sans_Fin(const QString& chemin) { Goutte_A_Goutte(chemin, 0); }

void SiteLocal::Avant_Reponse(const QString& chemin, std::function<void()> avant) {
    std::lock_guard<std::mutex> verrou(m_verrou);
    m_avant[Cle(chemin)] = std::move(avant);
}

int SiteLocal::Requetes(const QString& chemin) const {
    std::lock_guard<std::mutex> verrou(m_verrou);
    // An unknown path gives 0 without adding an entry to the map.
    return m_requetes.count(Cle(chemin)) ? m_requetes.at(Cle(chemin)) : 0;
}

QString SiteLocal::Entete(const QString& chemin, const QString& nom) const {
    std::lock_guard<std::mutex> verrou(m_verrou);
    // The name is lowered here as it was when stored, so the lookup ignores the header name's
    // case.
    const auto it = m_entetes.find(Cle(chemin) + '\n' + Minuscules(nom.toStdString()));
    return it == m_entetes.end() ? QString() : QString::fromStdString(it->second);
}

bool SiteLocal::Attendre_Arret(std::chrono::milliseconds delai) {
    std::unique_lock<std::mutex> verrou(m_verrou);
    return m_reveil.wait_for(verrou, delai, [this] { return m_arret; });
}

void SiteLocal::Servir(const httplib::Request& requete, httplib::Response& reponse) {
    const std::string chemin = Cle(QString::fromStdString(requete.path));  // httplib hands it decoded
    std::function<void(httplib::Response&)> reglage;
    std::function<void()> avant;
    {
        std::lock_guard<std::mutex> verrou(m_verrou);
        ++m_requetes[chemin];
        // Headers of earlier requests for the path are erased, so Entete sees only the last
        // request.
        std::erase_if(m_entetes, [&](const auto& e) { return e.first.starts_with(chemin + '\n'); });
        for (const auto& [nom, valeur] : requete.headers) m_entetes[chemin + '\n' + Minuscules(nom)] = valeur;
        // The hooks are copied under the lock and run outside it, so a hook, or a stall in
        // Attendre_Arret that takes the lock itself, cannot deadlock other requests or calls from
        // the test.
        if (const auto it = m_reglages.find(chemin); it != m_reglages.end()) reglage = it->second;
        if (const auto it = m_avant.find(chemin); it != m_avant.end()) avant = it->second;
    }
    if (avant) avant();
    if (reglage) return reglage(reponse);
    const QString fichier = QDir::cleanPath(Fichier(QString::fromStdString(chemin)));
    QFile f(fichier);
    // cleanPath resolves "..", so a path leaving the temporary folder fails the prefix check and
    // gets 404, as do folders and files that cannot be opened.
    if (chemin.empty() || !fichier.startsWith(m_dossier.path() + '/') || !QFileInfo(fichier).isFile() || !f.open(QIODevice::ReadOnly)) {
        reponse.status = 404;
        reponse.set_content("introuvable", "text/plain");
        return;
    }
    const QByteArray octets = f.readAll();
    reponse.set_content(octets.constData(), size_t(octets.size()), TYPE_BINAIRE);
}

// A port just released by a site that ran and stopped: nothing listens there.
QString Adresse_Refusee() { return SiteLocal().Racine(); }

}  // namespace rz::test
