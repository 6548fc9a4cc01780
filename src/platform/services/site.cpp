/*
 * Builds the site root from the environment override or the built-in default, ending it with a
 * slash.
 */
#include "services/site.h"

#include <QtGlobal>

namespace services {

QString Site_Racine() {
    QString racine = qEnvironmentVariable(SITE_VARIABLE).trimmed();
    if (racine.isEmpty())
        racine = QString::fromLatin1(SITE_RACINE_DEFAUT);
    if (!racine.endsWith(QLatin1Char('/')))
        racine += QLatin1Char('/');
    return racine;
}

}  // namespace services
