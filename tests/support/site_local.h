#pragma once
// A site on 127.0.0.1 serving a temporary folder at a free port while the object lives, the program pointed at it
// (RZ_SITE). Paths can answer an error status, cut or stall their transfer, redirect or never end.
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace rz::test {

class SiteLocal {
public:
    SiteLocal();
    ~SiteLocal();
    SiteLocal(const SiteLocal&) = delete;
    SiteLocal& operator=(const SiteLocal&) = delete;

    QString Racine() const;                        // "http://127.0.0.1:PORT/"
    QString Url(const QString& chemin) const;      // Racine() + chemin, as it is
    QString Fichier(const QString& chemin) const;  // local path of a file of the site

    // Paths relative to the root ("bases/x.mdb"); folders are made as needed.
    void Poser(const QString& chemin, const QByteArray& octets);
    void Poser_Texte_Ansi(const QString& chemin, const QString& texte);  // Windows-1252

    void Repondre_Statut(const QString& chemin, int statut);  // with a short body
    // Announces longueurAnnoncee bytes (more than debut), sends debut, closes, or with `bloquer` stalls till the end.
    void Couper(const QString& chemin, const QByteArray& debut, qint64 longueurAnnoncee, bool bloquer = false);
    // Silent until the site stops: before any answer when debut is empty, else after it.
    void Bloquer(const QString& chemin, const QByteArray& debut = QByteArray());
    void Rediriger(const QString& chemin, const QString& cible);  // 302 to a path of this site
    void Sans_Fin(const QString& chemin);                         // no length, as fast as read
    void Goutte_A_Goutte(const QString& chemin, int intervalleMs);  // a byte each interval, no end
    // Runs `avant` on the site's thread when the path is asked, then answers as usual.
    void Avant_Reponse(const QString& chemin, std::function<void()> avant);

    int Requetes(const QString& chemin) const;
    // A header of the last request for the path ("" when none).
    QString Entete(const QString& chemin, const QString& nom) const;

private:
    void Regler(const QString& chemin, std::function<void(httplib::Response&)> reponse);
    void Servir(const httplib::Request& requete, httplib::Response& reponse);
    bool Attendre_Arret(std::chrono::milliseconds delai);

    QTemporaryDir m_dossier;
    std::unique_ptr<httplib::Server> m_serveur;
    std::thread m_fil;
    int m_port = 0;
    std::optional<QByteArray> m_siteAvant;  // RZ_SITE before this site

    mutable std::mutex m_verrou;
    std::condition_variable m_reveil;
    bool m_arret = false;
    std::map<std::string, std::function<void(httplib::Response&)>> m_reglages;
    std::map<std::string, std::function<void()>> m_avant;
    std::map<std::string, int> m_requetes;
    std::map<std::string, std::string> m_entetes;  // "path\nlower-case name" -> value of the last request
};

// An address on 127.0.0.1 where nothing listens: connections to it are refused.
QString Adresse_Refusee();

}  // namespace rz::test
