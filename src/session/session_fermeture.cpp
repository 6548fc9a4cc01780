// Closing the session, the menus that follow it, and the end of the program.
#include <QDate>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "core/erreur.h"
#include "services/chemins.h"
#include "session/mGazettes.h"
#include "session/reglages.h"
#include "session/session.h"

namespace mGazettes {

namespace {

FenetrePrincipale* g_fenetre = nullptr;
std::function<void()> g_fin;

const QString Nom_Recent = QStringLiteral("mFichierNom");

// Every menu and control that only makes sense while bases are open, in the order they are set.
const char* const Controles_Session[] = {
    "mFichierFermer", "mFichierExporter", "mFichierCompacter", "mFichierSauvegarder", "mFichierSep0",
    "mEtats", "mEdition", "mAffichage", "Moutils",
    "lbGazettes", "lnbGazettes", "lTitreGazette", "lNoGazette", "lNoGazetteTitre", "lGazetteTitre",
    "bGazetteAjouter", "bGazetteDetailler",
    "bNumeroVisualiser", "msNumeros", "bNumeroAjouter", "bNumeroDetailler", "lImageNumeroErreur",
    "msArticles", "bArticleAjouter", "bArticleVisualiser", "iMageArticleErreur", "bArticleDetailler",
    "msArticle_Perso", "bPersoAjouter", "bPersoDetailler", "ckArchiverPerso",
};

}  // namespace

void Fenetre_Principale_Enregistrer(FenetrePrincipale* fenetre) { g_fenetre = fenetre; }

FenetrePrincipale& Fenetre_Principale() {
    if (!g_fenetre)
        throw rz::Erreur(91, QStringLiteral("Variable objet ou variable de bloc With non définie"));
    return *g_fenetre;
}

void Bases_Fermer() {
    if (Tables.Fichier_Base_Personnelle.isEmpty())
        return;

    auto& fenetre = Fenetre_Principale();
    fenetre.Gazette_Affiche_Vide();
    fenetre.Numero_Affiche_Vide();
    fenetre.Articles_Affiche_Vide();

    if (Tables.Base_Personnelle_Ouverte) {
        Tables.Base_Personnelle->Close();
        Tables.Base_Personnelle_Ouverte = false;
    }

    fenetre.Panneau_Texte(QStringLiteral("Utilisateur"), QString());
    fenetre.Panneau_Texte(QStringLiteral("Administrateur"), QString());
    fenetre.Panneau_Texte(QStringLiteral("DateMaj"), QString());

    // Recent list: the closed base first, no base twice, the oldest dropped.
    const QString courant = rz::chemins::Joindre(Tables.Dossier_Bases, Tables.Fichier_Base_Personnelle);
    QStringList chemins;
    for (int i = 0; i < Nombre_Fichiers_Recents; ++i) {
        fenetre.Menu_Coche(Nom_Recent, false, i);
        const QString legende = fenetre.Menu_Legende(Nom_Recent, i);
        const QString chemin = legende.mid(3);
        chemins << (!legende.isEmpty() && chemin.contains(Debut_Nom_Base_Personnelle) ? chemin : QString());
    }
    for (int i = 0; i < chemins.size(); ++i) {
        if (chemins[i].compare(courant, Qt::CaseInsensitive) == 0) {
            chemins.removeAt(i);
            chemins << QString();
            break;
        }
    }
    chemins.prepend(courant);
    chemins.removeLast();

    fenetre.Controle_Visible(QStringLiteral("mFichierSep3"), false);
    for (int i = 0; i < Nombre_Fichiers_Recents; ++i) {
        if (chemins[i].isEmpty()) {
            fenetre.Controle_Visible(Nom_Recent, false, i);
            fenetre.Menu_Legende(Nom_Recent, QString(), i);
        } else {
            fenetre.Controle_Visible(QStringLiteral("mFichierSep3"), true);
            fenetre.Controle_Visible(Nom_Recent, true, i);
            fenetre.Menu_Legende(Nom_Recent, QStringLiteral("&") + QString::number(i + 1) + QStringLiteral(" ") + chemins[i],
                                 i);
        }
        Fichier_Recent_Enregistrer(i + 1, chemins[i]);
    }

    Tables.Fichier_Base_Personnelle.clear();

    // A session whose reference base is already gone has no row left to stamp.
    if (Session.Base_Reference_Modifiee && Tables.Base_Reference_Ouverte) {
        Tables.Table_Generale->MoveFirst();
        Tables.Table_Generale->Edit();
        (*Tables.Table_Generale)["DATE_MAJ"] = QDate::currentDate();
        Tables.Table_Generale->Update();
    }

    if (Tables.Base_Reference_Ouverte) {
        Tables.Base_Reference->Close();
        Tables.Base_Reference_Ouverte = false;
    }

    Tables.Fichier_Base_Reference.clear();

    Menus_Activer(false);
}

void Menus_Activer(bool actif) {
    auto& fenetre = Fenetre_Principale();
    for (const char* nom : Controles_Session)
        fenetre.Controle_Visible(QString::fromLatin1(nom), actif);
}

void Menus_Administrateur() {
    auto& fenetre = Fenetre_Principale();
    fenetre.Controle_Visible(QStringLiteral("mOutilsAdmin"), Session.Mode_Administrateur);
    fenetre.Controle_Visible(QStringLiteral("mOutilsVisu"), Session.Mode_Administrateur);
    fenetre.Controle_Actif(QStringLiteral("mFichierCompacterReference"), Session.Mode_Administrateur);
}

void Bases_Liberer() {
    Tables_Liberer();
    for (auto* base : {&Tables.Base_Reference, &Tables.Base_Personnelle}) {
        if (*base && (*base)->IsOpen())
            (*base)->Close();
    }
    Tables.Base_Reference_Ouverte = false;
    Tables.Base_Personnelle_Ouverte = false;
}

void Installer_Fin(std::function<void()> fin) { g_fin = std::move(fin); }

void Fin_Programme() {
    try {
        Bases_Liberer();
    } catch (const rz::Erreur&) {
        // Leaving anyway: the engine releases what it holds with the process.
    }
    if (g_fin)
        g_fin();
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace mGazettes
