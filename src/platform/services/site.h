#pragma once
// The root address of the program's web site.
#include <QString>

namespace services {

// The address used when no override is given.
inline constexpr const char* SITE_RACINE_DEFAUT = "https://www.rayonnage-vastin.fr/";

// The environment variable that points the program at another site (tests
// and the demo serve one on 127.0.0.1).
inline constexpr const char* SITE_VARIABLE = "RZ_SITE";

// The site root: RZ_SITE when it is set and not blank, otherwise the default;
// always ends with "/".
QString Site_Racine();

}  // namespace services
