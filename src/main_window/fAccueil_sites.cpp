// The welcome window's list of related web sites, shown from "Liens divers...".
#include <QLabel>
#include <QPushButton>

#include "main_window/fAccueil.h"
#include "ui/boites.h"
#include "ui/garde.h"

namespace {

// One row of the related-sites table: the caption shown in the label, and the address that the
// matching button opens.
struct Site_Lie {
    const char* legende;
    const char* adresse;
};

// The table is sized by Nombre_Sites, so its length matches the buttons wired in Sites_Connecter
// and the labels filled in Sites_Remplir. The position of each entry gives its row index i.
const Site_Lie Sites_Lies[fAccueil::Nombre_Sites] = {
    {"Gallica : presse et revues numérisées", "https://gallica.bnf.fr/"},
    {"RetroNews : le site de presse de la BnF", "https://www.retronews.fr/"},
    {"Bibliothèque nationale de France", "https://www.bnf.fr/"},
    {"Sudoc : catalogue des bibliothèques universitaires", "https://www.sudoc.abes.fr/"},
    {"Europeana : patrimoine culturel européen", "https://www.europeana.eu/fr"},
    {"Wikisource en français", "https://fr.wikisource.org/"},
    {"Internet Archive : livres et périodiques anciens", "https://archive.org/"},
};

}  // namespace

// Finds button bVoir_i by object name for each i from 0 to Nombre_Sites - 1, and binds it to
// bVoir_Click(i).
void fAccueil::Sites_Connecter() {
    for (int i = 0; i < Nombre_Sites; ++i) {
        auto* bouton = findChild<QPushButton*>(QStringLiteral("bVoir_%1").arg(i));
        ui::Connecter(bouton, &QPushButton::clicked, this, [this, i](bool) { bVoir_Click(i); });
    }
}

// Form_Load calls this only outside start-up. It writes each caption into label lSite_i and copies
// the address into Adresses_Sites[i].
void fAccueil::Sites_Remplir() {
    for (int i = 0; i < Nombre_Sites; ++i) {
        findChild<QLabel*>(QStringLiteral("lSite_%1").arg(i))->setText(QString::fromUtf8(Sites_Lies[i].legende));
        Adresses_Sites[i] = QString::fromUtf8(Sites_Lies[i].adresse);
    }
}

void fAccueil::bVoir_Click(int index) {
    // The bound is the array's full size, not Nombre_Sites, so any index outside the array is
    // ignored.
    if (index < 0 || index >= static_cast<int>(std::size(Adresses_Sites)))
        return;
    ui::Ouvrir_Document(Adresses_Sites[index]);
}
