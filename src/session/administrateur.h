#pragma once
// Who holds an administrator session: the one rule the opening of the bases and
// the options window share.
#include <QVariant>

namespace mGazettes {

// The user's name equals the reference base's ADMINISTRATEUR, or the initials are
// "KX"; exact comparisons, a Null or empty value never equal.
bool Administrateur_Decider(const QVariant& administrateur, const QVariant& utilisateur, const QVariant& initiales);

}  // namespace mGazettes
