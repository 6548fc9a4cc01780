/*
 * Looks up records of a dao::Recordset by key. Each function first sets the index with setIndex
 * and then Seeks or moves, so the recordset's index and current record stay changed for the
 * caller. Texte_Par_Cle and Parcourir_Egaux rest on the same Seek "=" and NoMatch test as
 * Chercher_Cle.
 */
#include "catalogue/cles.h"

#include "catalogue/textes.h"

namespace mGazettes {

bool Chercher_Cle(dao::Recordset& table, const QString& index, const QVariant& cle) {
    table.setIndex(index);
    table.Seek(QStringLiteral("="), {cle});
    return !table.NoMatch();
}

QString Texte_Par_Cle(dao::Recordset& table, const QString& index, const QVariant& cle, const QString& champ) {
    return Chercher_Cle(table, index, cle) ? Sans_Null(table[champ].Value()) : QString();
}

int Parcourir_Egaux(dao::Recordset& table, const QString& index, const QString& champ, const QVariant& cle,
                    const std::function<void(dao::Recordset&)>& ligne) {
    table.setIndex(index);
    table.Seek(QStringLiteral("="), {cle});
    if (table.NoMatch())
        return 0;
    const qlonglong valeur = cle.toLongLong();
    int n = 0;
    // The walk stops at the end or at the first differing value: key 4 over field values 4, 4, 5
    // visits two records and stops on the 5.
    while (!table.Eof() && table[champ].Value().toLongLong() == valeur) {
        ligne(table);
        ++n;
        table.MoveNext();
    }
    return n;
}

std::optional<qint16> Cle_Suivante(dao::Recordset& table, const QString& index, const QString& champ) {
    int n = 1;
    if (table.RecordCount() > 0) {
        table.setIndex(index);
        table.MoveLast();
        // A last key of 12 gives 13, while a last key of 32767 gives 32768, which is refused
        // below.
        n = table[champ].Value().toInt() + 1;
    }
    if (n > 32767)
        return std::nullopt;
    return qint16(n);
}

}  // namespace mGazettes
