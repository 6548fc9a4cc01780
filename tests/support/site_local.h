#pragma once
// A web site on 127.0.0.1 for the tests: serves the files of a folder at a
// free port from a background thread while the object lives, and points the
// program at it (RZ_SITE) until it is destroyed. Paths can be made to answer
// an error status, to cut or stall their transfer, or to redirect; requests
// are counted per path.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <condition_variable>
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
    // Serves a fresh temporary folder.
    SiteLocal();
    ~SiteLocal();
    SiteLocal(const SiteLocal&) = delete;
    SiteLocal& operator=(const SiteLocal&) = delete;

    // "http://127.0.0.1:PORT/".
    QString Racine() const;
    // Racine() followed by the path, taken as it is (escape it first if needed).
    QString Url(const QString& chemin) const;
    // Local path of a file of the site.
    QString Fichier(const QString& chemin) const;

    // Files of the site; paths are relative to the root ("bases/x.mdb"),
    // folders are made as needed.
    void Poser(const QString& chemin, const QByteArray& octets);
    void Poser_Texte_Ansi(const QString& chemin, const QString& texte);  // Windows-1252

    // The path answers this status (404, 500...) with a short body.
    void Repondre_Statut(const QString& chemin, int statut);
    // The path announces longueurAnnoncee bytes, sends debut, then closes.
    void Couper(const QString& chemin, const QByteArray& debut, qint64 longueurAnnoncee);
    // The path goes silent until the site stops: before any answer when debut
    // is empty, otherwise after sending the headers and debut.
    void Bloquer(const QString& chemin, const QByteArray& debut = QByteArray());
    // The path answers a redirection (302) to cible, a path of this site.
    void Rediriger(const QString& chemin, const QString& cible);
    // The path sends a body without end (no announced length) as fast as it is read.
    void Sans_Fin(const QString& chemin);
    // The path sends one byte every intervalle, without end.
    void Goutte_A_Goutte(const QString& chemin, int intervalleMs);

    // Requests received for the path since the site started.
    int Requetes(const QString& chemin) const;
    // A header of the last request for the path ("" when none).
    QString Entete(const QString& chemin, const QString& nom) const;

private:
    struct Reglage;
    void Regler(const QString& chemin, Reglage reglage);
    void Demarrer();
    void Servir(const httplib::Request& requete, httplib::Response& reponse);
    void Servir_Fichier(const std::string& chemin, httplib::Response& reponse) const;
    bool Attendre_Arret();
    bool Arrete() const;
    static std::string Cle(const QString& chemin);

    std::unique_ptr<QTemporaryDir> m_temporaire;
    QString m_dossier;
    std::unique_ptr<httplib::Server> m_serveur;
    std::thread m_fil;
    int m_port = 0;

    mutable std::mutex m_verrou;
    std::condition_variable m_reveil;
    bool m_arret = false;
    std::map<std::string, std::shared_ptr<const Reglage>> m_reglages;
    std::map<std::string, int> m_requetes;
    std::map<std::string, std::multimap<std::string, std::string>> m_entetes;

    std::optional<QByteArray> m_siteAvant;  // RZ_SITE before this site
};

// An address on 127.0.0.1 where nothing listens ("http://127.0.0.1:PORT/"):
// connections to it are refused.
QString Adresse_Refusee();

}  // namespace rz::test
