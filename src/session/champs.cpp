// Routines that read the current record of a session table (kept apart from
// the pure text routines, which need no engine).
#include "core/erreur.h"
#include "dao/dao.h"
#include "session/mGazettes.h"
#include "catalogue/routines.h"
#include "catalogue/textes.h"

namespace mGazettes {

dao::Recordset& Table_Ouverte(const std::shared_ptr<dao::Recordset>& table) {
    if (!table)
        throw rz::Erreur(91, QStringLiteral("Variable objet ou variable de bloc With non définie"));
    return *table;
}

QString Numero_Date_Texte() {
    dao::Recordset& numeros = Table_Ouverte(Tables.Table_Numeros);
    return Numero_Date_Texte(numeros.Fields(QStringLiteral("JOUR")).Value(),
                             numeros.Fields(QStringLiteral("MOIS")).Value(),
                             numeros.Fields(QStringLiteral("AN")).Value());
}

void Champ_Sans_Retour(QString& resultat, const std::shared_ptr<dao::Recordset>& table, const QString& champ) {
    resultat = Texte_Sans_Retour(Sans_Null(Table_Ouverte(table).Fields(champ).Value()));
}

}  // namespace mGazettes
