// Deletes in number, against a plain sorted list: the deleted rows the engine keeps in its orders are never seen.
#include <random>
#include <set>

#include "test_dao_outils.h"

using namespace dao_test;

namespace {

class Suppressions : public BaseTest {
protected:
    // Printed numbers that sort as the keys do, under both indexes.
    void ajouter(int k) {
        ajouterNumero(*numeros, k, k % 3, QStringLiteral("%1").arg(k, 5, 10, QChar('0')));
        modele.insert(k);
    }
    // Every key in each index's order, against the model.
    void verifier(const char* quand) {
        SCOPED_TRACE(quand);
        ASSERT_EQ(numeros->RecordCount(), long(modele.size()));
        EXPECT_EQ(tout("IDX_NUMERO_NO"), QList<int>(modele.begin(), modele.end()));
        QList<int> parTitre(modele.begin(), modele.end());
        std::stable_sort(parTitre.begin(), parTitre.end(), [](int a, int b) { return a % 3 < b % 3; });
        EXPECT_EQ(tout("IDX_NUMERO_GAZETTE"), parTitre);
        if (modele.empty()) return;
        numeros->MoveLast();
        EXPECT_EQ(no(), parTitre.back());
        numeros->setIndex("IDX_NUMERO_NO");
        numeros->MoveLast();
        EXPECT_EQ(no(), *modele.rbegin());
    }
    std::set<int> modele;
};

TEST_F(Suppressions, LesMouvementsEtLesRecherchesNeVoientJamaisUneLigneSupprimee) {
    for (int k = 1; k <= 400; ++k) ajouter(k * 2);
    auto autre = base->OpenRecordset(QStringLiteral("Numéros"));
    autre->setIndex("IDX_NUMERO_NO");
    std::mt19937 hasard(7);
    const QStringList comparaisons{"=", ">=", ">", "<=", "<"};
    // Past the tidy-up threshold several times; keys come back after their delete.
    for (int tour = 0; tour < 900; ++tour) {
        numeros->setIndex("IDX_NUMERO_NO");
        const int cle = int(hasard() % 820);
        const QString c = comparaisons[int(hasard() % 5)];
        numeros->Seek(c, {cle});
        auto it = c == "<=" ? modele.upper_bound(cle) : modele.lower_bound(cle);
        if (c == ">" && it != modele.end() && *it == cle) ++it;
        const bool avant = c.startsWith('<');
        const bool trouve = avant ? it != modele.begin() : it != modele.end() && (c != "=" || *it == cle);
        ASSERT_EQ(numeros->NoMatch(), !trouve) << c.toStdString() << cle;
        if (!trouve && !modele.count(cle)) ajouter(cle);
        if (!trouve) continue;
        const int vu = avant ? *std::prev(it) : *it;
        ASSERT_EQ(no(), vu) << c.toStdString() << cle;
        autre->Seek("=", {vu});
        numeros->Delete();
        modele.erase(vu);
        // The other recordset stood on the deleted row: its moves start from its place.
        const auto suivant = modele.upper_bound(vu);
        const bool avance = hasard() % 2;
        avance ? autre->MoveNext() : autre->MovePrevious();
        const bool auBout = suivant == (avance ? modele.end() : modele.begin());
        ASSERT_EQ(avance ? autre->Eof() : autre->Bof(), auBout);
        if (!auBout) { ASSERT_EQ(autre->Fields("NO_NUMERO").Value().toInt(), avance ? *suivant : *std::prev(suivant)); }
        // A deleted key can be added again; a live one is still refused.
        if (tour % 5 == 0) ajouter(vu);
        else if (!modele.empty()) { EXPECT_EQ(erreurDe(ajouterNumero, *numeros, *modele.begin(), 0, "x"), rz::err::Doublon); }
        if (tour % 100 == 0) verifier("en cours");
    }
    verifier("à la fin");
    rouvrir();
    verifier("dans le fichier");
}

TEST_F(Suppressions, LaDerniereLigneSupprimeeRendSonRowidSansDoublon) {
    for (int k = 1; k <= 5; ++k) ajouter(k);
    for (int fois = 0; fois < 3; ++fois) {
        numeros->setIndex("IDX_NUMERO_NO");
        numeros->MoveLast();
        modele.erase(no());
        numeros->Delete();
        ajouter(10 + fois);  // SQLite hands out the deleted row's rowid again
        verifier("après l'ajout");
    }
}

}  // namespace
