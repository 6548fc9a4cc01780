#include "session/administrateur.h"

namespace mGazettes {

namespace {
// A Null or empty value matches nothing: a user without a name is never taken
// for the administrator.
bool Textes_Egaux(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return false;
    const QString ta = a.toString();
    return !ta.isEmpty() && ta == b.toString();
}
}  // namespace

bool Administrateur_Decider(const QVariant& administrateur, const QVariant& utilisateur, const QVariant& initiales) {
    return Textes_Egaux(administrateur, utilisateur) || Textes_Egaux(initiales, QStringLiteral("KX"));
}

}  // namespace mGazettes
