// The ten lookup lists of "Affichage - Rubriques": each menu entry opens the
// lookup-list editor on its list, on the no-choice entry.
#include <QLabel>

#include "editors/fRubriques.h"
#include "support/principale_essai.h"
#include "session/mGazettes.h"

using namespace mGazettes;

namespace {

class MenusRubriques : public PrincipaleEssai {};

TEST_F(MenusRubriques, ChaqueEntreeOuvreSaListe) {
    const struct {
        const char *menu, *champ, *legende, *info, *origine;  // origine "": the user's initials
    } cas[] = {
        {"mAffichageGazettesPeriodicites", "PERIODICITE", "Définition des périodicités",
         "Liste des périodicité des gazettes", "Gz."},
        {"mAffichageNumerosEditeurs", "EDITEUR", "Définition des editeurs", "Liste des éditeurs des numéros", "Num."},
        {"mAffichageNumerosImprimeurs", "IMPRIMEUR", "Définition des imprimeurs", "Liste des imprimeurs des numéros",
         "Num."},
        {"mAffichageNumerosFormats", "FORMAT", "Définition des formats", "Liste des formats des numéros", "Num."},
        {"mAffichageArticlesAuteurs", "AUTEUR", "Définition des auteurs", "Liste des auteurs des articles", "Art."},
        {"mAffichageArticlesGenres", "GENRE", "Définition des genres", "Liste des genres des articles", "Art."},
        {"mAffichageArticlesPersoPossession", "POSSESSION", "Définition des possessions",
         "Liste des nature de possession des articles", ""},
        {"mAffichageArticlesPersoEtat", "ETAT", "Définition des etats", "Liste des états des articles", ""},
        {"mAffichageArticlesPersoStockage", "STOCKAGE", "Définition des stockages",
         "Liste des lieux de stockage des articles", ""},
        {"mAffichageArticlesPersoSupports", "SUPPORT", "Définition des supports", "Liste des supports des articles",
         ""},
    };
    BasesTemp bases(Echantillon(2));
    auto& f = Demarrer_Sur(bases);
    ASSERT_FALSE(Session.Prefixe_Perso.isEmpty());
    for (const auto& c : cas) {
        SCOPED_TRACE(c.menu);
        Contexte_Rubrique.Rubrique_Courante = 5;
        QString legende, info;
        script.Modal<fRubriques>([&](fRubriques& r) {
            legende = r.Caption();
            info = Controle<QLabel>(r, "lInfo").text();
            r.Unload();
        });
        QAction* action = Menu(f, QString::fromLatin1(c.menu));
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_EQ(legende, QString::fromUtf8(c.legende));
        EXPECT_EQ(info, QString::fromUtf8(c.info));
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Champ, QString::fromLatin1(c.champ));
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Origine, *c.origine ? QString::fromLatin1(c.origine) : Session.Prefixe_Perso);
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Courante, 0);
        EXPECT_EQ(Contexte_Rubrique.Rubrique_Modifiable, Session.Mode_Administrateur);
    }
    EXPECT_TRUE(script.Messages().isEmpty());
}

}  // namespace
