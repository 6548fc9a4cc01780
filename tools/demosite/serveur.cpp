#include "demosite/serveur.h"

#include <httplib.h>

namespace demosite {

bool Servir(const QString& dossier, int port) {
    httplib::Server serveur;
    serveur.set_file_extension_and_mimetype_mapping("mdb", "application/octet-stream");
    serveur.set_file_extension_and_mimetype_mapping("old", "application/octet-stream");
    serveur.set_file_extension_and_mimetype_mapping("txt", "text/plain; charset=windows-1252");
    if (!serveur.set_mount_point("/", dossier.toStdString()))
        return false;
    // Loopback only: the demo site is not meant for the network.
    return serveur.listen("127.0.0.1", port);
}

}  // namespace demosite
