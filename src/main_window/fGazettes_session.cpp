// What the session tells the main window: its panels and caption, the menus and
// controls of an open session, the administrator's menus, the recent-bases list.
#include <QAction>
#include <QMenu>

#include "main_window/fGazettes.h"
#include "session/mGazettes.h"

using namespace mGazettes;

void fGazettes::Panneau_Texte(const QString& cle, const QString& texte) { ui.barreEtat->setPanelText(cle, texte); }

void fGazettes::Legende_Fenetre(const QString& texte) { setCaption(texte); }

// Shows or hides the session's menus and controls together, keeps the state in
// Session_Menus_Ouverts, and emits it with the administrator mode.
void fGazettes::Menus_Session_Afficher(bool ouverte) {
    // In the order the program has always set them.
    QAction* const menus[] = {
        ui.mFichierFermer, ui.mFichierExporter->menuAction(), ui.mFichierCompacter->menuAction(),
        ui.mFichierSauvegarder, ui.mFichierSep0, ui.mEtats->menuAction(), ui.mEdition->menuAction(),
        ui.mAffichage->menuAction(), ui.Moutils->menuAction(),
    };
    for (QAction* menu : menus)
        menu->setVisible(ouverte);
    QWidget* const controles[] = {
        ui.lbGazettes, ui.lnbGazettes, ui.lTitreGazette, ui.lNoGazette, ui.lNoGazetteTitre, ui.lGazetteTitre,
        ui.bGazetteAjouter, ui.bGazetteDetailler,
        ui.bNumeroVisualiser, ui.msNumeros, ui.bNumeroAjouter, ui.bNumeroDetailler, ui.lImageNumeroErreur,
        ui.msArticles, ui.bArticleAjouter, ui.bArticleVisualiser, ui.iMageArticleErreur, ui.bArticleDetailler,
        ui.msArticle_Perso, ui.bPersoAjouter, ui.bPersoDetailler, ui.ckArchiverPerso,
    };
    for (QWidget* controle : controles)
        controle->setVisible(ouverte);
    // Stored so that Menus_Administrateur_Appliquer can emit the same open state again.
    Session_Menus_Ouverts = ouverte;
    emit Menus_Session_Appliques(Session_Menus_Ouverts, Session.Mode_Administrateur);
}

// The administrator menus follow Session.Mode_Administrateur; the signal repeats the stored
// session state alongside it.
void fGazettes::Menus_Administrateur_Appliquer() {
    ui.mOutilsAdmin->menuAction()->setVisible(Session.Mode_Administrateur);
    ui.mOutilsVisu->menuAction()->setVisible(Session.Mode_Administrateur);
    ui.mFichierCompacterReference->setEnabled(Session.Mode_Administrateur);
    emit Menus_Session_Appliques(Session_Menus_Ouverts, Session.Mode_Administrateur);
}

// Loops over Nombre_Fichiers_Recents entries of the three-action array. An empty path hides its
// entry; a set path shows "&1 " plus the path for i = 0, with 1 as the mnemonic. An entry is
// checked only when its path equals ouvert.
void fGazettes::Fichiers_Recents_Afficher(const QString& ouvert) {
    QAction* const entrees[] = {ui.mFichierNom_0, ui.mFichierNom_1, ui.mFichierNom_2};
    bool une = false;
    for (int i = 0; i < Nombre_Fichiers_Recents; ++i) {
        const QString& chemin = Session.Fichiers_Recents[i];
        QAction* entree = entrees[i];
        entree->setVisible(!chemin.isEmpty());
        entree->setText(chemin.isEmpty() ? QString() : QStringLiteral("&%1 %2").arg(i + 1).arg(chemin));
        entree->setCheckable(true);
        entree->setChecked(!chemin.isEmpty() && chemin == ouvert);
        une = une || !chemin.isEmpty();
    }
    // The separator shows only when at least one recent entry is shown.
    ui.mFichierSep3->setVisible(une);
}

void fGazettes::Fenetre_Decharger() { Unload(); }
