/*
 * Opens the rubriques editor for a lookup list chosen from the display menu. Menu_Rubrique_Click
 * finds the menu name in the table from Menus_Rubriques and calls Rubrique_Afficher.
 * Rubrique_Afficher stores every parameter in the shared Contexte_Rubrique before showing
 * fRubriques.
 */
#include "main_window/rubriques_menus.h"

#include "editors/fRubriques.h"
#include "session/mGazettes.h"

namespace fenetre_principale {

using namespace mGazettes;

void Rubrique_Afficher(const QString& origine, const QString& info, const QString& libelle,
                       const std::shared_ptr<dao::Recordset>& table, const QString& index, const QString& champ,
                       qint16 courante, bool modifiable) {
    Contexte_Rubrique.Rubrique_Info = info;
    Contexte_Rubrique.Rubrique_Libelle = libelle;
    Contexte_Rubrique.Rubrique_Table = table;
    Contexte_Rubrique.Rubrique_Index = index;
    // The number field is the field prefixed with NO_: "EDITEUR" gives "NO_EDITEUR".
    Contexte_Rubrique.Rubrique_Champ_No = QStringLiteral("NO_") + champ;
    Contexte_Rubrique.Rubrique_Champ = champ;
    Contexte_Rubrique.Rubrique_Courante = courante;
    Contexte_Rubrique.Rubrique_Modifiable = modifiable;
    Contexte_Rubrique.Rubrique_Origine = origine;
    fRubriques::Montrer();
}

const std::vector<MenuRubrique>& Menus_Rubriques() {
    // Built once, on the first call. Each entry keeps the address of a Tables member, so the
    // recordset is taken at click time, not when the list is built.
    static const std::vector<MenuRubrique> menus{
        {"mAffichageGazettesPeriodicites", "PERIODICITE", &Tables.Table_Periodicites, "Périodicité",
         "Liste des périodicité des gazettes", "Gz.", Menu_No_Periodicite},
        {"mAffichageNumerosEditeurs", "EDITEUR", &Tables.Table_Editeurs, "Editeur", "Liste des éditeurs des numéros", "Num.",
         Menu_No_Editeur},
        {"mAffichageNumerosImprimeurs", "IMPRIMEUR", &Tables.Table_Imprimeurs, "Imprimeur",
         "Liste des imprimeurs des numéros", "Num.", Menu_No_Imprimeur},
        {"mAffichageNumerosFormats", "FORMAT", &Tables.Table_Formats, "Format", "Liste des formats des numéros", "Num.",
         Menu_No_Format},
        {"mAffichageArticlesAuteurs", "AUTEUR", &Tables.Table_Auteurs, "Auteur", "Liste des auteurs des articles", "Art.",
         Menu_No_Auteur},
        {"mAffichageArticlesGenres", "GENRE", &Tables.Table_Genres, "Genre", "Liste des genres des articles", "Art.",
         Menu_No_Genre},
        {"mAffichageArticlesPersoPossession", "POSSESSION", &Tables.Table_Possessions, "Possession",
         "Liste des nature de possession des articles", "", Menu_No_Possession},
        {"mAffichageArticlesPersoEtat", "ETAT", &Tables.Table_Etats, "Etat", "Liste des états des articles", "",
         Menu_No_Etat},
        {"mAffichageArticlesPersoStockage", "STOCKAGE", &Tables.Table_Stockages, "Stockage",
         "Liste des lieux de stockage des articles", "", Menu_No_Stockage},
        {"mAffichageArticlesPersoSupports", "SUPPORT", &Tables.Table_Supports, "Support", "Liste des supports des articles",
         "", Menu_No_Support},
    };
    return menus;
}

bool Menu_Rubrique_Click(const QString& menu) {
    for (const MenuRubrique& m : Menus_Rubriques()) {
        if (m.menu != menu) continue;
        // An empty origin, as in the ArticlesPerso entries, is replaced by Session.Prefixe_Perso.
        // The index is the same NO_ name as the number field, and the list is editable only in an
        // administrator session.
        Rubrique_Afficher(m.origine.isEmpty() ? Session.Prefixe_Perso : m.origine, m.info, m.libelle, *m.table,
                          QStringLiteral("NO_") + m.champ, m.champ, m.courante, Session.Mode_Administrateur);
        return true;
    }
    // False tells the caller the menu is none of these.
    return false;
}

}  // namespace fenetre_principale
