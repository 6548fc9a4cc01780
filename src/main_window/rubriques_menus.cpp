#include "main_window/rubriques_menus.h"

#include "editors/fRubriques.h"
#include "session/mGazettes.h"

namespace fenetre_principale {

using namespace mGazettes;

void Rubrique_Afficher(const QString& origine, const QString& info, const QString& libelle,
                       const std::shared_ptr<dao::Recordset>& table, const QString& index, const QString& champ,
                       qint16 courante, bool modifiable) {
    Rubrique_Info = info;
    Rubrique_Libelle = libelle;
    Rubrique_Table = table;
    Rubrique_Index = index;
    Rubrique_Champ_No = QStringLiteral("NO_") + champ;
    Rubrique_Champ = champ;
    Rubrique_Courante = courante;
    Rubrique_Modifiable = modifiable;
    Rubrique_Origine = origine;
    fRubriques::Montrer();
}

const std::vector<MenuRubrique>& Menus_Rubriques() {
    static const std::vector<MenuRubrique> menus{
        {"mAffichageGazettesPeriodicites", "PERIODICITE", &Table_Periodicites, "Périodicité",
         "Liste des périodicité des gazettes", "Gz.", &Menu_No_Periodicite},
        {"mAffichageNumerosEditeurs", "EDITEUR", &Table_Editeurs, "Editeur", "Liste des éditeurs des numéros", "Num.",
         &Menu_No_Editeur},
        {"mAffichageNumerosImprimeurs", "IMPRIMEUR", &Table_Imprimeurs, "Imprimeur",
         "Liste des imprimeurs des numéros", "Num.", &Menu_No_Imprimeur},
        {"mAffichageNumerosFormats", "FORMAT", &Table_Formats, "Format", "Liste des formats des numéros", "Num.",
         &Menu_No_Format},
        {"mAffichageArticlesAuteurs", "AUTEUR", &Table_Auteurs, "Auteur", "Liste des auteurs des articles", "Art.",
         &Menu_No_Auteur},
        {"mAffichageArticlesGenres", "GENRE", &Table_Genres, "Genre", "Liste des genres des articles", "Art.",
         &Menu_No_Genre},
        {"mAffichageArticlesPersoPossession", "POSSESSION", &Table_Possessions, "Possession",
         "Liste des nature de possession des articles", "", &Menu_No_Possession},
        {"mAffichageArticlesPersoEtat", "ETAT", &Table_Etats, "Etat", "Liste des états des articles", "",
         &Menu_No_Etat},
        {"mAffichageArticlesPersoStockage", "STOCKAGE", &Table_Stockages, "Stockage",
         "Liste des lieux de stockage des articles", "", &Menu_No_Stockage},
        {"mAffichageArticlesPersoSupports", "SUPPORT", &Table_Supports, "Support", "Liste des supports des articles",
         "", &Menu_No_Support},
    };
    return menus;
}

bool Menu_Rubrique_Click(const QString& menu) {
    for (const MenuRubrique& m : Menus_Rubriques()) {
        if (m.menu != menu) continue;
        Rubrique_Afficher(m.origine.isEmpty() ? Prefixe_Perso : m.origine, m.info, m.libelle, *m.table,
                          QStringLiteral("NO_") + m.champ, m.champ, *m.courante, Mode_Administrateur);
        return true;
    }
    return false;
}

}  // namespace fenetre_principale
