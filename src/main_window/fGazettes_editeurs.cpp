// The windows that the browse opens modally on the current numbers.
#include "editors/fArticle.h"
#include "editors/fNumeros.h"
#include "editors/fTitresGazettes.h"
#include "main_window/fChercherGazette.h"
#include "main_window/fGazettes.h"
#include "main_window/fImage.h"
#include "ui/form.h"

// The title editor, on No_Gazette_Courant (0: a new title).
void fGazettes::Editeur_Gazette_Afficher() { fTitresGazettes::Montrer(); }

// The issue editor, on No_Numero_Courant (0: a new issue) of title No_Gazette_Courant.
void fGazettes::Editeur_Numero_Afficher() { fNumeros::Montrer(); }

// The article editor, on No_Article_Courant (0: a new article) of issue No_Numero_Courant.
void fGazettes::Editeur_Article_Afficher() { fArticle::Montrer(); }

// The picture viewer: the current issue's cover or article's picture, after Mode_Image.
void fGazettes::Image_Fenetre_Afficher() { ui::Forms::Instance<fImage>().ShowModal(); }

// The title search; it leaves the title chosen in No_Gazette_Courant.
void fGazettes::Chercher_Gazette_Afficher() { ui::Forms::Instance<fChercherGazette>().ShowModal(); }
