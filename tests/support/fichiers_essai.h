#pragma once
// The tests' own files, written and read whole.
#include <gtest/gtest.h>

#include <QFile>

// The bytes of a file; "<absent>" when it cannot be read.
inline QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}
// The file made of these bytes alone; one that cannot be written fails the test.
inline void Ecrire_Fichier(const QString& chemin, const QByteArray& octets = {}) {
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        ADD_FAILURE() << "écriture impossible : " << chemin.toStdString();
}
