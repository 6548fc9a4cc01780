// The field-presence rule: every rule letter against an empty or filled field,
// each validation state and each answer, with the box the user sees.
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
    // Sets PRESENCE of the rows of that caption whose TABLE starts with `type`.
    static void Regler(const QString& rubrique, const QString& type, const QVariant& presence) {
        dao::Recordset& r = *Tables.Table_Rubriques;
        r.setIndex(QStringLiteral("NO_RUBRIQUE"));
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            if (Sans_Null(r["RUBRIQUE"].Value()) != rubrique || !Sans_Null(r["TABLE"].Value()).startsWith(type)) continue;
            r.Edit();
            r["PRESENCE"] = presence;
            r.Update();
        }
    }
};

const QString Obligatoire = QStringLiteral(
    "La rubrique \"Possession\" doit être complétée car cette information est obligatoire quand la fiche est validée.");
const QString A_Completer = QStringLiteral(
    "La rubrique \"Possession\" sera à compléter car cette information est obligatoire quand la fiche sera validée.");
const QString Recommandee = QStringLiteral(
    "La présence de la rubrique \"Possession\" est recommandée quand la fiche est validée. Voulez-vous la compléter ?");

TEST_F(PresenceTest, RegleParLettreValeurEtatEtReponse) {
    const struct {
        const char* presence;  // nullptr: Null
        int valeur, validation;
        QString boite;  // "" none
        int boutons, reponse;
        bool resultat;
    } cas[] = {
        {"O", 0, 0, A_Completer, ui::vbExclamation, ui::vbOK, true},
        {"O", 0, 1, Obligatoire, ui::vbExclamation, ui::vbOK, false},
        {"O", 0, 2, Obligatoire, ui::vbExclamation, ui::vbOK, false},
        {"O", 3, 1, {}, 0, 0, true},
        {"R", 0, 0, {}, 0, 0, true},
        {"R", 0, 1, Recommandee, ui::vbYesNo, ui::vbYes, false},
        {"R", 0, 1, Recommandee, ui::vbYesNo, ui::vbNo, true},
        {"R", 0, 2, {}, 0, 0, true},
        {"R", 2, 1, {}, 0, 0, true},
        {"F", 0, 2, {}, 0, 0, true},
        {"o", 0, 1, {}, 0, 0, true},
        {nullptr, 0, 1, {}, 0, 0, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << (c.presence ? c.presence : "Null") << " " << c.valeur << " " << c.validation);
        Regler(QStringLiteral("Possession"), QStringLiteral("P"),
               c.presence ? QVariant(QString::fromLatin1(c.presence)) : QVariant());
        if (!c.boite.isEmpty()) script.Message(c.boite, c.boutons, QString(), c.reponse);
        EXPECT_EQ(Controle_Presence_Rubrique(QStringLiteral("Possession"), c.valeur, c.validation, QStringLiteral("P")),
                  c.resultat);
        EXPECT_TRUE(script.ToutConsomme());
    }
    EXPECT_TRUE(Controle_Presence_Rubrique(QStringLiteral("Inconnue"), 0, 1));
    EXPECT_EQ(Tables.Table_Rubriques->Index(), QStringLiteral("RUBRIQUE"));
    // "Titre" is a rule of the titles and of the articles: the type picks the row, else the first one.
    Regler(QStringLiteral("Titre"), QStringLiteral("A"), QStringLiteral("F"));
    EXPECT_TRUE(Controle_Presence_Rubrique(QStringLiteral("Titre"), 0, 1, QStringLiteral("A")));
    script.MessageContenant(QStringLiteral("\"Titre\" doit")).MessageContenant(QStringLiteral("\"Titre\" doit"));
    EXPECT_FALSE(Controle_Presence_Rubrique(QStringLiteral("Titre"), 0, 1, QStringLiteral("T")));
    EXPECT_FALSE(Controle_Presence_Rubrique(QStringLiteral("Titre"), 0, 1, QStringLiteral("P")));
}


}  // namespace
