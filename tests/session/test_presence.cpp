// The field-presence rule: every rule letter against an empty or filled field,
// each validation state and each answer, with the box the user sees.
#include <gtest/gtest.h>

#include "session/mGazettes.h"
#include "session/presence.h"
#include "session/textes.h"
#include "support/session_essai.h"

using namespace mGazettes;

namespace {

class PresenceTest : public SessionEssai {
protected:
    void SetUp() override {
        SessionEssai::SetUp();
        Tables.Table_Rubriques = m_reference->OpenRecordset(QStringLiteral("Rubriques"));
    }
    // Sets PRESENCE of every row of that caption (Null for a null QVariant).
    void Regler(const QString& rubrique, const QVariant& presence) {
        dao::Recordset& r = *Tables.Table_Rubriques;
        r.setIndex(QStringLiteral("NO_RUBRIQUE"));
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            if (Sans_Null(r["RUBRIQUE"].Value()) != rubrique) continue;
            r.Edit();
            r["PRESENCE"] = presence;
            r.Update();
        }
    }
};

const QString Obligatoire_Validee = QStringLiteral(
    "La rubrique \"Possession\" doit être complétée car cette information est obligatoire quand la fiche est validée.");
const QString Obligatoire_A_Venir = QStringLiteral(
    "La rubrique \"Possession\" sera à compléter car cette information est obligatoire quand la fiche sera validée.");
const QString Recommandee = QStringLiteral(
    "La présence de la rubrique \"Possession\" est recommandée quand la fiche est validée. Voulez-vous la compléter ?");

struct Cas {
    const char* presence;  // nullptr: Null
    int valeur;
    int validation;
    QString boite;       // "" none
    int boutons;
    int reponse;
    bool resultat;
};

TEST_F(PresenceTest, RegleParLettreValeurEtatEtReponse) {
    const Cas cas[] = {
        {"O", 0, 0, Obligatoire_A_Venir, ui::vbExclamation, ui::vbOK, true},
        {"O", 0, 1, Obligatoire_Validee, ui::vbExclamation, ui::vbOK, false},
        {"O", 0, 2, Obligatoire_Validee, ui::vbExclamation, ui::vbOK, false},
        {"O", 3, 1, {}, 0, 0, true},
        {"O", 3, 0, {}, 0, 0, true},
        {"R", 0, 0, {}, 0, 0, true},
        {"R", 0, 1, Recommandee, ui::vbYesNo, ui::vbYes, false},
        {"R", 0, 1, Recommandee, ui::vbYesNo, ui::vbNo, true},
        {"R", 0, 2, {}, 0, 0, true},
        {"R", 2, 1, {}, 0, 0, true},
        {"F", 0, 1, {}, 0, 0, true},
        {"F", 0, 2, {}, 0, 0, true},
        {"o", 0, 1, {}, 0, 0, true},  // one letter exactly as stored
        {"X", 0, 1, {}, 0, 0, true},
        {nullptr, 0, 1, {}, 0, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << (c.presence ? c.presence : "Null") << " valeur " << c.valeur << " état "
                                        << c.validation << " réponse " << c.reponse);
        Regler(QStringLiteral("Possession"), c.presence ? QVariant(QString::fromLatin1(c.presence)) : QVariant());
        if (!c.boite.isEmpty()) script.Message(c.boite, c.boutons, QString(), c.reponse);
        EXPECT_EQ(Controle_Presence_Rubrique(QStringLiteral("Possession"), c.valeur, c.validation, QStringLiteral("P")),
                  c.resultat);
        EXPECT_TRUE(script.ToutConsomme());
    }
}

TEST_F(PresenceTest, RubriqueSansRegleLaisseEnregistrerEtIndexRubrique) {
    EXPECT_TRUE(Controle_Presence_Rubrique(QStringLiteral("Inconnue"), 0, 1));
    EXPECT_EQ(Tables.Table_Rubriques->Index(), QStringLiteral("RUBRIQUE"));
}

// "Titre" is a rule of the titles ("O") and of the articles; the type picks the row.
TEST_F(PresenceTest, LeTypeChoisitLaLigneDUneRubriquePartagee) {
    dao::Recordset& r = *Tables.Table_Rubriques;
    r.setIndex(QStringLiteral("NO_RUBRIQUE"));
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        if (Sans_Null(r["RUBRIQUE"].Value()) != QStringLiteral("Titre")) continue;
        r.Edit();
        r["PRESENCE"] = Sans_Null(r["TABLE"].Value()).startsWith(QLatin1Char('A')) ? QStringLiteral("F") : QStringLiteral("O");
        r.Update();
    }
    EXPECT_TRUE(Controle_Presence_Rubrique(QStringLiteral("Titre"), 0, 1, QStringLiteral("A")));
    script.Message(QStringLiteral("La rubrique \"Titre\" doit être complétée car cette information est obligatoire "
                                  "quand la fiche est validée."),
                   ui::vbExclamation, QString(), ui::vbOK);
    EXPECT_FALSE(Controle_Presence_Rubrique(QStringLiteral("Titre"), 0, 1, QStringLiteral("T")));
    // A type without a row of that caption falls back on its first row (the titles', key order).
    script.MessageContenant(QStringLiteral("\"Titre\" doit être complétée"));
    EXPECT_FALSE(Controle_Presence_Rubrique(QStringLiteral("Titre"), 0, 2, QStringLiteral("P")));
}

}  // namespace
