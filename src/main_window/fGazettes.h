#pragma once
// The main window: start-up and end of the program, the title list and the
// three browse grids, the menus. One class over several files by concern:
//   fGazettes_demarrage.cpp      load and unload
//   fGazettes_session.cpp        what the session shows: panels, menus, recent bases
//   fGazettes_disposition.cpp    layout on resize, grid set-up
//   fGazettes_fichier.cpp        the File menu: open, recent bases, close, backup
//   fGazettes_telechargement.cpp downloads of the bases
//   fGazettes_titres.cpp         title list and title header
//   fGazettes_vides.cpp          empty states of the grids
//   fGazettes_parcours.cpp       filling of the issues grid
#include <QDateTime>
#include <QString>
#include <functional>

#include "session/session.h"
#include "ui/form.h"
#include "ui_fGazettes.h"

class fGazettes : public ui::FormPrincipale, public mGazettes::FenetrePrincipale {
    Q_OBJECT
public:
    fGazettes();
    ~fGazettes() override;

    Ui::fGazettes ui;

    // The program's command line: its arguments joined by single blanks (set before the load).
    static QString Commande;

    // ---- FenetrePrincipale (fGazettes_session.cpp) ----
    void Panneau_Texte(const QString& cle, const QString& texte) override;
    void Legende_Fenetre(const QString& texte) override;
    void Menus_Session_Afficher(bool ouverte) override;
    void Menus_Administrateur_Appliquer() override;
    void Fichiers_Recents_Afficher(const QString& ouvert) override;
    void Fenetre_Decharger() override;

    // ---- Title list and header ----
    void Gazette_Affiche_Liste() override;
    void Gazette_Affiche_Vide() override;

    // ---- Empty states ----
    void Numero_Affiche_Vide() override;
    void Articles_Affiche_Vide() override;
    void Articles_Perso_Affiche_Vide();
    bool Gazette_Avec_Articles();
    // The current title has an issue that holds an article.
    bool Gazette_A_Articles = false;

    // ---- Downloads ----
    void Telecharger_Base_Reference();
    void Telecharger_Base_Personnelle();

    // ---- Help menu ----
    void mAideSite_Click();
    void mAideDocumentation_Click();
    void mAideSitesDivers_Click();
    void mAideVersion_Click();
    void mAideInfo_Click();

    // ---- File menu ----
    void mFichierOuvrir_Click();
    void mFichierFermer_Click();
    void mFichierNom_Click(int index);
    void mFichierConfigurer_Click();
    void mFichierSauvegarder_Click();
    void mFichierQuitter_Click();
    void mFichierTelechargerReference_Click();
    void mFichierTelechargerPersonnelle_Click();
    void bQuitter_Click();

    // Name of a backup copy: the file's name, " (", dd-mm-yyyy, a blank, hh mm, ")".
    static QString Nom_Sauvegarde(const QString& fichier, const QDateTime& instant);

    void lbGazettes_Click();

    // ---- Browse grids ----
    // fGazettes_parcours.cpp, fGazettes_articles.cpp, fGazettes_perso.cpp,
    // fGazettes_evenements.cpp, fGazettes_editeurs.cpp
    void Articles_Affiche_Liste();
    void Articles_Perso_Affiche_Liste();
    void Gazette_Detailler();
    void Gazette_Rechercher();
    void lbGazettes_DblClick();
    void bGazetteAjouter_Click();
    void bGazetteDetailler_Click();
    void bNumeroAjouter_Click();
    void bNumeroDetailler_Click();
    void bNumeroVisualiser_Click();
    void bArticleAjouter_Click();
    void bArticleDetailler_Click();
    void bArticleVisualiser_Click();
    void bPersoAjouter_Click();
    void bPersoDetailler_Click();
    void msNumeros_Click();
    void msNumeros_DblClick();
    void msArticles_Click();
    void msArticles_DblClick();
    void msArticle_Perso_Click();
    void msArticle_Perso_DblClick();
    void msNumeros_KeyUp();
    void msArticles_KeyUp();
    void msArticle_Perso_KeyUp();
    void mAffichageGazettes_Click();
    void mAffichageNumeros_Click();
    void mAffichageArticles_Click();
    void mAffichageArticlesPersonnels_Click();
    void mEditionRechercherTitre_Click();
    // The record editors and the picture viewer, shown modally on the current numbers.
    void Editeur_Gazette_Afficher();
    void Editeur_Numero_Afficher();
    void Editeur_Article_Afficher();
    void Editeur_Article_Perso_Afficher();
    void Image_Fenetre_Afficher();
    void Chercher_Gazette_Afficher();

    // ---- Personal-copies editor and presence rules (fGazettes_copies.cpp) ----
    void Menus_Copies_Connecter();
    void mOutilsGestionRubriques_Click();

    // ---- Error reports, their lists, exports and print requests (fGazettes_erreurs.cpp) ----
    void Menus_Erreurs_Connecter();
    void ErreursExporterNumeros();
    void ErreursExporterGazettes();
    void ErreursExporterArticles();
    void Erreurs_Imprimer_Numero();
    void Erreurs_Imprimer_Gazette();
    void Erreurs_Imprimer_Article();
    // The export and the print request of an error table, by its name ("Erreurs_Numero"...).
    void Erreurs_Exporter(const QString& table);
    void Erreurs_Imprimer(const QString& table);
    void mAffichageErreursGazettes_Click();
    void mAffichageErreursNumeros_Click();
    void mAffichageErreursArticles_Click();
    void mOutilsAdminCorrectionsErreurs_Click();

    // ---- Printed reports and the reference and image-list exports (fGazettes_etats.cpp) ----
    void Menus_Etats_Connecter();
    void mFichierExporterReference_Click();
    // Procedures that no menu or button reaches (fGazettes_etats_libres.cpp).
    void Images_Exporter_Liste();
    void Etat_Catalogue();
    void Etat_ImageNonDefinie();
    void Etat_GazetteNom();
    void Etat_Archives();
    void Etat_LivresNo();
    void Etat_Numeros_Non_Validees();
    void Etat_Doubles();
    void Etat_Manquant();
    void Etat_NonLies();
    void Etat_Livres_Non_Valides();
    void Etat_Stats_Gen();
    void Etat_Stats_Perso();
    void Etat_GazettesNonValides();
    void Etat_TitresSansEdition();
    void Etat_Valorisation();
    void Etat_Titres_en_double();
    void Etat_ImagesAbsentes();
    void Etat_ImagesNonUtilisees();
    void Export_Articles_Afficher();
    void Import_Livres_SP();
    void Rubrique_Supports_Ancien();

    // ---- Options, compaction, administration tools, table viewer (fGazettes_outils.cpp,
    //      fGazettes_compactage.cpp) ----
    void Menus_Outils_Connecter();
    void mFichierCompacterReference_Click();
    void mFichierCompacterPersonnelle_Click();
    void Base_Compacter_Reference();
    void Base_Compacter_Personnelle();
    void Base_Compacter(bool reference);
    // The kept copy of a compacted base: its name less the last three characters, then "bak".
    static QString Nom_Copie_Compactee(const QString& fichier);
    // The files of a compaction of the held `base`, in an order that a killed process cannot
    // break: compacted into `travail`; the kept copy made under a provisional name beside `copie`
    // (a second name of the file where possible); `travail` takes the base's name in one rename,
    // then the provisional copy takes `copie`'s; only then is the old file let go (`base` closed).
    // `etape` hears each step done (1 compacted, 2 provisional copy made, 3 base replaced,
    // 4 copy in place). A failure before step 3 leaves the base's file as it was and no
    // `travail`; after it, the provisional copy stays. A provisional copy found at the start
    // is kept under a dated name.
    static void Compactage_Fichiers(dao::Database& base, const QString& copie, const QString& travail,
                                    const std::function<void(int)>& etape = {});
    void mOutilsGestionCoherence_Click();
    void mOutilsGestionEffaceArticlesPersonnels_Click();
    void mOutilsVisuTable_Click(int index);
    void mOutilsBaseVide_Click();
    void mOutilsOptions_Click();


signals:
    // After the session's menus were shown or hidden, and after the administrator's
    // were applied: each subsystem connects here to show or enable its own entries
    // for this kind of session (ouverte: bases open; administrateur: Mode_Administrateur).
    void Menus_Session_Appliques(bool ouverte, bool administrateur);

private:
    // The session's menus are shown.
    bool Session_Menus_Ouverts = false;
    void Parcours_Connecter();
    void Menus_Aide_Connecter();

protected:
    void Construire_Ui() override;
    void Form_Load() override;
    void Form_Unload(bool& annuler) override;
    void Form_Resize() override;

private:
    void Grilles_Initialiser();
    // The message on a file that is not a personal base; no base is named afterwards.
    static void Fichier_Personnel_Refuse();
    void Accueil_Attendre(int debut);
    void Gazette_Selectionner();
    void Numeros_Affiche_Liste();
    // Copies one base into the backup folder, after the question when its copy is already there.
    void Base_Sauvegarder(bool reference, const QDateTime& instant, QString& resume);
};
