/*
 * Builds display texts from the session's state: the date of the current issue record from its
 * day, month and year fields, and a personal article's label.
 */
#include "session/champs.h"

#include "catalogue/routines.h"
#include "catalogue/textes.h"
#include "dao/dao.h"
#include "session/mGazettes.h"

namespace mGazettes {

QString Numero_Date_Texte() {
    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    return Numero_Date_Texte(numeros.Fields(QStringLiteral("JOUR")).Value(),
                             numeros.Fields(QStringLiteral("MOIS")).Value(),
                             numeros.Fields(QStringLiteral("AN")).Value());
}

// With a prefix "P" and n = 12 the label reads "P 0012".
QString Article_Perso_Libelle(qint16 n) { return Session.Prefixe_Perso + QStringLiteral(" ") + Nombre_Zeros(n, 4); }

}  // namespace mGazettes
