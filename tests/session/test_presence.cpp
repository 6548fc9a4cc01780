// The field-presence rule where the editors' flows do not reach: unvalidated record, lower-case letter, record type.
#include "session/presence.h"
#include "catalogue/textes.h"
#include "support/session_essai.h"

using namespace mGazettes;

namespace {

using PresenceTest = SessionEssai;

TEST_F(PresenceTest, RegleParLettreEtatEtType) {
    Tables.Table_Rubriques = m_reference->OpenRecordset(QStringLiteral("Rubriques"));
    const struct { const char* presence; int validation; const char* boite; bool resultat; } cas[] = {  // boite "": none
        {"O", 0, "La rubrique \"Possession\" sera à compléter car cette information est obligatoire quand la fiche sera validée.", true},
        {"O", 2, "La rubrique \"Possession\" doit être complétée car cette information est obligatoire quand la fiche est validée.", false},
        {"R", 2, "", true},
        {"o", 1, "", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.presence << " " << c.validation);
        Regle(QStringLiteral("Possession"), QStringLiteral("P"), "PRESENCE", QString::fromLatin1(c.presence));
        if (*c.boite) script.MessageBoutons(QString::fromUtf8(c.boite), ui::vbExclamation);
        EXPECT_EQ(Controle_Presence_Rubrique(QStringLiteral("Possession"), 0, c.validation, QStringLiteral("P")), c.resultat);
    }
    EXPECT_TRUE(Controle_Presence_Rubrique(QStringLiteral("Inconnue"), 0, 1));
    // "Titre" is a rule of the titles and of the articles: the type picks the row, else the first one.
    Regle(QStringLiteral("Titre"), QStringLiteral("T"), "PRESENCE", QStringLiteral("O"));
    Regle(QStringLiteral("Titre"), QStringLiteral("A"), "PRESENCE", QStringLiteral("F"));
    EXPECT_TRUE(Controle_Presence_Rubrique(QStringLiteral("Titre"), 0, 1, QStringLiteral("A")));
    script.MessageContenant(QStringLiteral("\"Titre\" doit")).MessageContenant(QStringLiteral("\"Titre\" doit"));
    EXPECT_FALSE(Controle_Presence_Rubrique(QStringLiteral("Titre"), 0, 1, QStringLiteral("T")));
    EXPECT_FALSE(Controle_Presence_Rubrique(QStringLiteral("Titre"), 0, 1, QStringLiteral("P")));
}

}  // namespace
