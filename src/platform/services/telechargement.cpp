#include "services/telechargement.h"

#include "services/temporaire.h"

#include <QFile>
#include <QLibrary>
#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>

#if LIBCURL_VERSION_NUM < 0x075500
#error "libcurl 7.85 or later is needed"
#endif

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

namespace services {

namespace {

std::atomic<long long> g_connexion_ms{DELAIS_TELECHARGEMENT_DEFAUT.connexion.count()};
std::atomic<long long> g_inactivite_ms{DELAIS_TELECHARGEMENT_DEFAUT.inactivite.count()};

// A version file is a few lines; a picture a scan of a cover; a base the whole
// catalogue at the 16-bit limit, with room to spare.
struct LimitesAtomiques {
    std::atomic<long long> duree_ms;
    std::atomic<qint64> taille;
};
LimitesAtomiques g_limites[] = {
    {30'000, 1LL << 20},            // Version: 30 s, 1 Mio
    {120'000, 32LL << 20},          // Image: 2 min, 32 Mio
    {30LL * 60'000, 1LL << 30},     // Base: 30 min, 1 Gio
};
LimitesAtomiques& Limites(SorteTelechargement sorte) { return g_limites[static_cast<int>(sorte)]; }

// libcurl and the libraries it stands on (TLS, Kerberos, LDAP...) are loaded at the first
// download, or in the background from Telechargement_Preparer, not with the program:
// a start-up does not wait for them. Its global set-up runs once, right after loading.
struct Curl {
    QString erreur;  // why it could not be loaded
    CURLcode init = CURLE_FAILED_INIT;
    CURLcode (*global_init)(long) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
    void (*slist_free_all)(curl_slist*) = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
};

template <class F>
bool Resoudre(QLibrary& bibliotheque, F& fonction, const char* nom) {
    fonction = reinterpret_cast<F>(bibliotheque.resolve(nom));
    return fonction != nullptr;
}

void Curl_Charger(Curl& c) {
#ifdef Q_OS_WIN
    QLibrary bibliotheque(QStringLiteral("libcurl"));
#else
    QLibrary bibliotheque(QStringLiteral("curl"), 4);
#endif
    // Stays loaded for the whole run: QLibrary unloads only when asked to.
    if (!bibliotheque.load()) {
        c.erreur = bibliotheque.errorString();
        return;
    }
    const bool complet = Resoudre(bibliotheque, c.global_init, "curl_global_init") &&
                         Resoudre(bibliotheque, c.easy_strerror, "curl_easy_strerror") &&
                         Resoudre(bibliotheque, c.easy_init, "curl_easy_init") &&
                         Resoudre(bibliotheque, c.easy_cleanup, "curl_easy_cleanup") &&
                         Resoudre(bibliotheque, c.slist_append, "curl_slist_append") &&
                         Resoudre(bibliotheque, c.slist_free_all, "curl_slist_free_all") &&
                         Resoudre(bibliotheque, c.easy_setopt, "curl_easy_setopt") &&
                         Resoudre(bibliotheque, c.easy_perform, "curl_easy_perform") &&
                         Resoudre(bibliotheque, c.easy_getinfo, "curl_easy_getinfo");
    if (!complet) {
        c.erreur = bibliotheque.errorString();
        return;
    }
    c.init = c.global_init(CURL_GLOBAL_DEFAULT);
}

std::once_flag g_curl_une_fois;
Curl g_curl;

// Whichever thread asks first loads it; the others wait for that loading.
const Curl& Curl_Pret() {
    std::call_once(g_curl_une_fois, [] { Curl_Charger(g_curl); });
    return g_curl;
}

// The background loading, waited for before the program ends.
struct Preparation {
    std::thread fil;
    ~Preparation() {
        if (fil.joinable()) fil.join();
    }
};
Preparation g_preparation;

using Horloge = std::chrono::steady_clock;

// The downloaded file, which replaces the previous one only once it has come whole.
// A file of the run's temporary folder goes with the run: it is written without the
// sync to the disk that QSaveFile makes of every file it commits.
class Cible {
public:
    explicit Cible(const QString& fichier)
        : m_passager(Dans_Dossier_Temporaire(fichier)), m_fichier(fichier), m_sauve(fichier),
          m_partiel(fichier + QStringLiteral(".partiel")) {}
    ~Cible() { Abandonner(); }
    bool Ouvrir() {
        if (!m_passager) return m_sauve.open(QIODevice::WriteOnly);
        m_ouvert = m_partiel.open(QIODevice::WriteOnly | QIODevice::Truncate);
        return m_ouvert;
    }
    QFileDevice& Fichier() { return m_passager ? static_cast<QFileDevice&>(m_partiel) : m_sauve; }
    QString Erreur() { return m_erreur.isEmpty() ? Fichier().errorString() : m_erreur; }
    void Abandonner() {
        if (!m_passager) {
            if (m_sauve.isOpen()) m_sauve.cancelWriting();
        } else if (m_ouvert) {
            m_partiel.close();
            m_partiel.remove();
            m_ouvert = false;
        }
    }
    bool Remplacer() {
        if (!m_passager) return m_sauve.commit();
        m_partiel.close();
        const bool ecrit = m_partiel.error() == QFileDevice::NoError;
        if (ecrit && (!QFile::exists(m_fichier) || QFile::remove(m_fichier)) && m_partiel.rename(m_fichier)) {
            m_ouvert = false;
            return true;
        }
        m_erreur = m_partiel.errorString();
        m_partiel.remove();
        m_ouvert = false;
        return false;
    }

private:
    const bool m_passager;
    const QString m_fichier;
    QSaveFile m_sauve;
    QFile m_partiel;
    bool m_ouvert = false;
    QString m_erreur;
};

struct Transfert {
    QFileDevice* fichier = nullptr;
    bool connecte = false;  // the connection to the server was made
    bool silence = false;   // stopped because the server fell silent
    std::chrono::milliseconds inactivite{};
    curl_off_t recu = -1;
    qint64 ecrit = 0;
    qint64 tailleMax = 0;
    bool tropGros = false;  // stopped at the size limit
    Horloge::time_point dernierOctet = Horloge::now();
};

size_t Transfert_Ecrire(char* donnees, size_t taille, size_t nombre, void* utilisateur) {
    auto* transfert = static_cast<Transfert*>(utilisateur);
    const qint64 octets = static_cast<qint64>(taille * nombre);
    if (transfert->ecrit + octets > transfert->tailleMax) {
        transfert->tropGros = true;
        return 0;
    }
    transfert->ecrit += octets;
    if (transfert->fichier->write(donnees, octets) != octets)
        return 0;  // anything short of the whole block stops the transfer
    return taille * nombre;
}

// Called at least once a second: stops the transfer once nothing has come for
// the inactivity time (libcurl's own low-speed check averages over several
// seconds, which would let a server that sent a little then went quiet hang on
// longer).
int Transfert_Progression(void* utilisateur, curl_off_t, curl_off_t recu, curl_off_t, curl_off_t) {
    auto* transfert = static_cast<Transfert*>(utilisateur);
    if (!transfert->connecte)
        return 0;  // the connection time-out rules until then
    const auto maintenant = Horloge::now();
    if (recu != transfert->recu) {
        transfert->recu = recu;
        transfert->dernierOctet = maintenant;
        return 0;
    }
    if (maintenant - transfert->dernierOctet < transfert->inactivite)
        return 0;
    transfert->silence = true;
    return 1;
}

int Transfert_Connecte(void* utilisateur, char*, char*, int, int) {
    auto* transfert = static_cast<Transfert*>(utilisateur);
    transfert->connecte = true;
    transfert->dernierOctet = Horloge::now();  // the silence counts from here
    return CURL_PREREQFUNC_OK;
}

int Code_Resultat(CURLcode code, bool connecte) {
    switch (code) {
    case CURLE_OK:
        return TELECHARGEMENT_REUSSI;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return TELECHARGEMENT_SANS_CONNEXION;
    case CURLE_OPERATION_TIMEDOUT:
        // Before the connection: nothing reachable; after it: a silent server.
        return connecte ? TELECHARGEMENT_ECHEC : TELECHARGEMENT_SANS_CONNEXION;
    case CURLE_HTTP_RETURNED_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return TELECHARGEMENT_ECHEC;
    case CURLE_OUT_OF_MEMORY:
        return TELECHARGEMENT_MEMOIRE;
    default:
        return TELECHARGEMENT_INCONNU;
    }
}

struct LibererCurl {
    void operator()(CURL* c) const { Curl_Pret().easy_cleanup(c); }
};
struct LibererEntetes {
    void operator()(curl_slist* l) const { Curl_Pret().slist_free_all(l); }
};

void Detail_Donner(QString* detail, const QString& texte) {
    if (detail)
        *detail = texte;
}

int Telecharger(const QString& url, const QString& fichier, QString* detail, SorteTelechargement sorte) {
    const Curl& bib = Curl_Pret();
    if (!bib.erreur.isEmpty()) {
        Detail_Donner(detail, QStringLiteral("Bibliothèque de téléchargement absente : %1").arg(bib.erreur));
        return TELECHARGEMENT_INCONNU;
    }
    if (bib.init != CURLE_OK) {
        Detail_Donner(detail, QString::fromUtf8(bib.easy_strerror(bib.init)));
        return Code_Resultat(bib.init, false);
    }

    // The previous file is replaced only by Remplacer(); the temporary file beside
    // it disappears with the Cible on every other road.
    Cible cible(fichier);
    if (!cible.Ouvrir()) {
        Detail_Donner(detail, QStringLiteral("Écriture impossible de %1 : %2").arg(fichier, cible.Erreur()));
        return TELECHARGEMENT_INCONNU;
    }

    std::unique_ptr<CURL, LibererCurl> curl(bib.easy_init());
    if (!curl) {
        Detail_Donner(detail, QStringLiteral("Initialisation du transfert impossible"));
        return TELECHARGEMENT_MEMOIRE;
    }
    std::unique_ptr<curl_slist, LibererEntetes> entetes;
    for (const char* entete : {"Cache-Control: no-cache", "Pragma: no-cache"}) {
        curl_slist* suite = bib.slist_append(entetes.get(), entete);
        if (!suite) {
            Detail_Donner(detail, QStringLiteral("Mémoire insuffisante"));
            return TELECHARGEMENT_MEMOIRE;
        }
        entetes.release();
        entetes.reset(suite);
    }

    Transfert transfert;
    transfert.fichier = &cible.Fichier();
    transfert.inactivite = std::chrono::milliseconds(g_inactivite_ms.load());
    transfert.tailleMax = Limites(sorte).taille.load();
    const long long duree_ms = Limites(sorte).duree_ms.load();
    char erreur[CURL_ERROR_SIZE] = {};
    const QByteArray adresse = url.toUtf8();
    CURL* c = curl.get();
    bib.easy_setopt(c, CURLOPT_URL, adresse.constData());
    bib.easy_setopt(c, CURLOPT_ERRORBUFFER, erreur);
    bib.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    bib.easy_setopt(c, CURLOPT_HTTPHEADER, entetes.get());
    bib.easy_setopt(c, CURLOPT_USERAGENT, "rayonnage");
    bib.easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    bib.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    bib.easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    bib.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    bib.easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    bib.easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(g_connexion_ms.load(), duree_ms)));
    bib.easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(duree_ms));
    bib.easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfert.tailleMax));
    bib.easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    bib.easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Transfert_Progression);
    bib.easy_setopt(c, CURLOPT_XFERINFODATA, &transfert);
    bib.easy_setopt(c, CURLOPT_WRITEFUNCTION, &Transfert_Ecrire);
    bib.easy_setopt(c, CURLOPT_WRITEDATA, &transfert);
    bib.easy_setopt(c, CURLOPT_PREREQFUNCTION, &Transfert_Connecte);
    bib.easy_setopt(c, CURLOPT_PREREQDATA, &transfert);

    const CURLcode code = bib.easy_perform(c);
    if (code != CURLE_OK) {
        QString texte = QString::fromUtf8(erreur[0] ? erreur : bib.easy_strerror(code));
        if (code == CURLE_WRITE_ERROR)
            texte += QStringLiteral(" (%1)").arg(cible.Erreur());
        cible.Abandonner();
        if (transfert.tropGros || code == CURLE_FILESIZE_EXCEEDED) {
            Detail_Donner(detail, QStringLiteral("Fichier de plus de %1 octets").arg(transfert.tailleMax));
            return TELECHARGEMENT_ECHEC;
        }
        if (transfert.silence) {  // only ever once connected
            Detail_Donner(detail, QStringLiteral("Aucune donnée reçue depuis %1 ms").arg(transfert.inactivite.count()));
            return TELECHARGEMENT_ECHEC;
        }
        Detail_Donner(detail, texte);
        return Code_Resultat(code, transfert.connecte);
    }
    long statut = 0;
    bib.easy_getinfo(c, CURLINFO_RESPONSE_CODE, &statut);
    if (statut >= 400) {  // in case the failure option let one through
        Detail_Donner(detail, QStringLiteral("HTTP %1").arg(statut));
        cible.Abandonner();
        return TELECHARGEMENT_ECHEC;
    }
    if (!cible.Remplacer()) {
        Detail_Donner(detail, QStringLiteral("Remplacement impossible de %1 : %2").arg(fichier, cible.Erreur()));
        return TELECHARGEMENT_INCONNU;
    }
    return TELECHARGEMENT_REUSSI;
}

}  // namespace

void Telechargement_Preparer() {
    if (!g_preparation.fil.joinable()) g_preparation.fil = std::thread([] { Curl_Pret(); });
}

int URLDownloadToFile(const QString& url, const QString& fichier, QString* detail, SorteTelechargement sorte) {
    try {
        return Telecharger(url, fichier, detail, sorte);
    } catch (const std::bad_alloc&) {
        Detail_Donner(detail, QStringLiteral("Mémoire insuffisante"));
        return TELECHARGEMENT_MEMOIRE;
    }
}

bool DeleteUrlCacheEntry(const QString&) {
    return true;
}

DelaisTelechargement Telechargement_Delais(std::chrono::milliseconds connexion, std::chrono::milliseconds inactivite) {
    const DelaisTelechargement avant{std::chrono::milliseconds(g_connexion_ms.exchange(connexion.count())),
                                     std::chrono::milliseconds(g_inactivite_ms.exchange(inactivite.count()))};
    return avant;
}

LimitesTelechargement Telechargement_Limites(SorteTelechargement sorte) {
    return {std::chrono::milliseconds(Limites(sorte).duree_ms.load()), Limites(sorte).taille.load()};
}

LimitesTelechargement Telechargement_Limites(SorteTelechargement sorte, LimitesTelechargement limites) {
    const LimitesTelechargement avant = Telechargement_Limites(sorte);
    Limites(sorte).duree_ms = limites.duree.count();
    Limites(sorte).taille = limites.taille;
    return avant;
}

QString Url_Echapper(const QString& nomFichier) {
    // Kept as they are: '/' between path parts, and the characters a path
    // segment may hold as such; ';' is escaped since some servers cut there.
    return QString::fromLatin1(QUrl::toPercentEncoding(nomFichier, QByteArrayLiteral("/!$&'()*+,=:@")));
}

}  // namespace services
