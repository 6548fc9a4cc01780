// The ten lookup lists of "Affichage - Rubriques": each menu entry opens the
// lookup-list editor on its list, on the no-choice entry.
#include <QLabel>

#include "editors/fRubriques.h"
#include "support/principale_essai.h"

using namespace mGazettes;

namespace {

// No members of its own; each test starts from PrincipaleEssai's session setup.
class MenusRubriques : public PrincipaleEssai {};

TEST_F(MenusRubriques, ChaqueEntreeOuvreSaListe) {
    // Each case gives the menu's object name, the field stored in Rubrique_Champ, the editor's
    // caption and info text, and the expected origin.
    const struct {
        const char *menu, *champ, *legende, *info, *origine;  // origine: "Gz.", "Num.", "Art." or the user's initials
    } cas[] = {
        {"mAffichageGazettesPeriodicites", "PERIODICITE", "Définition des périodicités", "Liste des périodicité des gazettes", "Gz."},
        {"mAffichageNumerosEditeurs", "EDITEUR", "Définition des editeurs", "Liste des éditeurs des numéros", "Num."},
        {"mAffichageNumerosImprimeurs", "IMPRIMEUR", "Définition des imprimeurs", "Liste des imprimeurs des numéros", "Num."},
        {"mAffichageNumerosFormats", "FORMAT", "Définition des formats", "Liste des formats des numéros", "Num."},
        {"mAffichageArticlesAuteurs", "AUTEUR", "Définition des auteurs", "Liste des auteurs des articles", "Art."},
        {"mAffichageArticlesGenres", "GENRE", "Définition des genres", "Liste des genres des articles", "Art."},
        {"mAffichageArticlesPersoPossession", "POSSESSION", "Définition des possessions", "Liste des nature de possession des articles", "JM"},
        {"mAffichageArticlesPersoEtat", "ETAT", "Définition des etats", "Liste des états des articles", "JM"},
        {"mAffichageArticlesPersoStockage", "STOCKAGE", "Définition des stockages", "Liste des lieux de stockage des articles", "JM"},
        {"mAffichageArticlesPersoSupports", "SUPPORT", "Définition des supports", "Liste des supports des articles", "JM"},
    };
    BasesTemp bases(Echantillon(2));
    auto& f = Demarrer_Sur(bases);
    // One session serves all ten entries in turn, so each one must leave the context ready for the
    // next.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.menu);
        // Setting 5 before each entry makes the later check for 0 prove that the menu reset the
        // current item, rather than reading a leftover value.
        Contexte_Rubrique.Rubrique_Courante = 5;
        // The handler is queued before the trigger; Unload closes the modal editor so that trigger
        // returns.
        script.Modal<fRubriques>([&](fRubriques& r) {
            EXPECT_EQ(r.Caption(), QString::fromUtf8(c.legende));
            EXPECT_EQ(Controle<QLabel>(r, "lInfo").text(), QString::fromUtf8(c.info));
            r.Unload();
        });
        Menu(f, c.menu)->trigger();
        // Field names and origins are plain ASCII and go through fromLatin1, while the captions
        // and info texts carry accents and go through fromUtf8.
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Champ, QString::fromLatin1(c.champ));
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Origine, QString::fromLatin1(c.origine));
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, 0);
        // Whether the list can be edited follows the session's administrator mode, whatever that
        // mode is.
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Modifiable, Session.Mode_Administrateur);
    }
}

}  // namespace
