#pragma once
// Replacing a file by a complete new copy (a downloaded base) without ever
// losing both: the file in place is kept under another name, and put back
// when the new copy cannot take its place.
#include <QString>

#include <functional>

namespace services {

enum class Remplacement {
    Refuse,         // the check refused the new copy: it is removed, the target untouched
    Remplace,       // the new copy took the place of the target; there was no previous file
    Ancien_Conserve // the same, the previous file kept under its given name
};

// Puts the file `nouveau` in place of `cible` when `verifier(nouveau)` accepts it.
// An existing `cible` is first renamed to `ancien` (a file of that name must not
// be there). When a step fails, the new copy is removed, `cible` is restored from
// `ancien`, and rz::Erreur 75 (access error, naming the target) is raised.
// The target is a base: a journal a killed commit left beside it is first rolled
// back into it (a caller's dao::BaseTenue of the target has done it, and holds it
// across the renames); one that cannot be follows it to `ancien`. The caller has made sure that neither
// `nouveau` nor `ancien`, nor a journal beside them, is a file the session holds. The new copy never takes
// its place beside a journal, nor is checked beside one.
Remplacement Fichier_Remplacer(const QString& nouveau, const QString& cible, const QString& ancien,
                               const std::function<bool(const QString&)>& verifier);

}  // namespace services
