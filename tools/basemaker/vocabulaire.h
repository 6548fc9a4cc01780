#pragma once
// Words of the generated sample catalogue: lookup lists and the pieces that
// titles, issue numbers and article titles are made of.
#include <QString>
#include <QStringList>

namespace basemaker::vocabulaire {

// Lookup lists of the sample (entry 0, the no-choice entry, is not part of them).
const QStringList& Formats();
const QStringList& Genres();
const QStringList& Editeurs();
const QStringList& Imprimeurs();
const QStringList& Periodicites();
const QStringList& Possessions();
const QStringList& Supports();
const QStringList& Stockages();
const QStringList& Etats();

// Authors: first names and last names combined into distinct authors.
const QStringList& Prenoms();
const QStringList& Noms();

// Title names by family ("La Gazette de ...", "Revue des ...", "Les Cahiers ..."),
// every name distinct.
QList<QStringList> Familles_Titres();

// Pieces of article titles.
const QStringList& Sujets_Articles();
const QStringList& Complements_Articles();

// Towns, used in titles and article titles.
const QStringList& Villes();

// "de Lyon", "d'Avignon".
QString De(const QString& nom);

}  // namespace basemaker::vocabulaire
