#pragma once
// Serves a folder over HTTP on 127.0.0.1 until the process is stopped.
#include <QString>

namespace demosite {

// Blocks while serving; returns false when the port cannot be taken.
bool Servir(const QString& dossier, int port);

}  // namespace demosite
