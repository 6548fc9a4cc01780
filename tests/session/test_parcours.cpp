// The equal-range walk: every record of a key, in index order, and nothing past it.
#include <QMap>

#include "support/session_essai.h"
#include "session/parcours.h"

using namespace mGazettes;

namespace {

class Parcours : public SessionEssai {};

TEST_F(Parcours, ChaqueCleDonneSesEnregistrementsSeulement) {
    auto& numeros = *Tables.Table_Numeros;
    // What a full scan finds, key by key (including the first and last keys, and one with none).
    QMap<int, QList<int>> attendus;
    numeros.setIndex(QStringLiteral("IDX_NUMERO_NO"));
    for (numeros.MoveFirst(); !numeros.Eof(); numeros.MoveNext())
        attendus[numeros["NO_GAZETTE"].Value().toInt()] << numeros["NO_NUMERO"].Value().toInt();
    ASSERT_GE(attendus.size(), 3);
    attendus[9999];

    for (auto it = attendus.cbegin(); it != attendus.cend(); ++it) {
        QList<int> vus;
        const int n = Parcourir_Egaux(numeros, QStringLiteral("IDX_NUMERO_GAZETTE"), QStringLiteral("NO_GAZETTE"),
                                      QVariant(qint16(it.key())),
                                      [&](dao::Recordset& r) { vus << r["NO_NUMERO"].Value().toInt(); });
        EXPECT_EQ(n, vus.size());
        std::sort(vus.begin(), vus.end());
        EXPECT_EQ(vus, it.value()) << "titre " << it.key();
    }
}

}  // namespace
