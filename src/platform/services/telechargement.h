#pragma once
// URL download to a file, in the shape of the classic URL-to-file service:
// 0 for success, otherwise a result code. The target is written through a
// temporary file beside it and replaced only when the whole transfer
// succeeded, so a failure never leaves a half-written or emptied file and the
// previous file stays as it was.
#include <QString>

#include <chrono>

namespace services {

// Result codes of URLDownloadToFile. The values are those of the classic
// service, so the caller's message table reads the same on every platform.
enum CodeTelechargement : int {
    // Success (S_OK).
    TELECHARGEMENT_REUSSI = 0,
    // No connection: the host name does not resolve, nothing answers at the
    // address (connection refused), or the connection cannot be made in time
    // (INET_E_RESOURCE_NOT_FOUND).
    TELECHARGEMENT_SANS_CONNEXION = static_cast<int>(0x800C0005u),
    // The server answered but the file did not come: an HTTP status of 400 or
    // more, a transfer cut before its announced end, a server that fell
    // silent past the inactivity time-out, a file larger than its kind allows
    // or that takes longer than its kind's total time, too many redirections
    // (INET_E_DOWNLOAD_FAILURE).
    TELECHARGEMENT_ECHEC = static_cast<int>(0x800C0008u),
    // Out of memory (E_OUTOFMEMORY).
    TELECHARGEMENT_MEMOIRE = static_cast<int>(0x8007000Eu),
    // Anything else: malformed address or unsupported scheme, the local file
    // cannot be written or replaced, security failure (E_FAIL).
    TELECHARGEMENT_INCONNU = static_cast<int>(0x80004005u),
};

// What a download fetches. Each kind has a total time and a size it may not
// pass, fitting what it fetches; past either the download fails
// (TELECHARGEMENT_ECHEC) and leaves nothing behind.
enum class SorteTelechargement { Version, Image, Base };
struct LimitesTelechargement {
    std::chrono::milliseconds duree;
    qint64 taille;  // bytes
};
LimitesTelechargement Telechargement_Limites(SorteTelechargement sorte);
// Sets the limits of one kind for the following downloads (tests shorten them)
// and returns those in force before.
LimitesTelechargement Telechargement_Limites(SorteTelechargement sorte, LimitesTelechargement limites);

// Starts loading the download library in the background, so that a start-up does not
// wait for it and the first download finds it ready (the download waits for the end of it).
void Telechargement_Preparer();

// Downloads url into the file fichier within the limits of its kind. Returns
// one of CodeTelechargement. detail, when given, receives a short technical
// description of a failure (left unchanged on success).
int URLDownloadToFile(const QString& url, const QString& fichier, QString* detail = nullptr,
                      SorteTelechargement sorte = SorteTelechargement::Base);

// Removes url from the internet cache. Downloads never keep a cached copy
// (every request asks for a fresh one), so there is nothing to remove; always
// succeeds.
bool DeleteUrlCacheEntry(const QString& url);

// Time-outs of the downloads: the time allowed to make the connection (name
// resolution included), and how long the server may stay silent once
// connected (checked about once a second).
struct DelaisTelechargement {
    std::chrono::milliseconds connexion;
    std::chrono::milliseconds inactivite;
};
inline constexpr DelaisTelechargement DELAIS_TELECHARGEMENT_DEFAUT{std::chrono::seconds(10),
                                                                  std::chrono::seconds(30)};

// Sets the time-outs for the following downloads (tests shorten them) and
// returns those in force before.
DelaisTelechargement Telechargement_Delais(std::chrono::milliseconds connexion,
                                           std::chrono::milliseconds inactivite);

// A file name or relative path made fit to follow the site root in a URL:
// blanks, '#', '?', '%', non-ASCII characters (as UTF-8) and other characters
// that are not allowed in a path are percent-encoded; '/' is kept.
QString Url_Echapper(const QString& nomFichier);

}  // namespace services
