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

// The main window the session reaches; set only through Fenetre_Principale_Enregistrer. While it
// is null, Fenetre_Principale throws error 91 instead of dereferencing it.
FenetrePrincipale* g_fenetre = nullptr;
// Optional last step of Fin_Programme. When it is empty the process leaves through std::_Exit.
std::function<void()> g_fin;

}  // namespace

void Fenetre_Principale_Enregistrer(FenetrePrincipale* fenetre) { g_fenetre = fenetre; }

FenetrePrincipale* Fenetre_Principale_Enregistree() { return g_fenetre; }

FenetrePrincipale& Fenetre_Principale() {
    if (!g_fenetre)
        throw rz::Erreur(91, QStringLiteral("Variable objet ou variable de bloc With non définie"));
    return *g_fenetre;
}

// An empty personal file name means no session is open, so a second call returns at once. The
// recent list is saved with the joined full path. Fichiers_Recents_Afficher gets an empty path, so
// no entry is checked.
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

    const QString courant = rz::chemins::Joindre(Tables.Dossier_Bases, Tables.Fichier_Base_Personnelle);
    Session.Fichiers_Recents = Fichiers_Recents_En_Tete(Session.Fichiers_Recents, courant);
    Fichiers_Recents_Enregistrer(Session.Fichiers_Recents);
    fenetre.Fichiers_Recents_Afficher(QString());

    Tables.Fichier_Base_Personnelle.clear();

    // A session whose reference base is already gone has no row left to stamp.
    if (Session.Base_Reference_Modifiee && Tables.Base_Reference_Ouverte) {
        // The change stamp goes on the first row of the general table, and only when the session
        // changed the reference base.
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

// Entries that lack Debut_Nom_Base_Personnelle are emptied first. Only the first case-insensitive
// match is removed, padded with "" to keep the count. With four entries [A, B, X, C], where X
// lacks the prefix, and chemin b matching B: [A, "", C, ""], then b prepended gives [b, A, "", C].
// When nothing matches, the prepend makes one extra entry and the last is dropped.
Fichiers_Recents_Liste Fichiers_Recents_En_Tete(const Fichiers_Recents_Liste& liste, const QString& chemin) {
    QStringList chemins;
    for (const QString& c : liste)
        chemins << (c.contains(Debut_Nom_Base_Personnelle) ? c : QString());
    for (int i = 0; i < chemins.size(); ++i) {
        if (chemins[i].compare(chemin, Qt::CaseInsensitive) == 0) {
            chemins.removeAt(i);
            chemins << QString();
            break;
        }
    }
    chemins.prepend(chemin);
    Fichiers_Recents_Liste resultat;
    for (int i = 0; i < Nombre_Fichiers_Recents; ++i)
        resultat[i] = chemins[i];
    return resultat;
}

void Menus_Activer(bool actif) { Fenetre_Principale().Menus_Session_Afficher(actif); }

void Menus_Administrateur() { Fenetre_Principale().Menus_Administrateur_Appliquer(); }

// The comparison is case-sensitive. A name shorter than the length tested never matches the longer
// prefix.
bool Nom_Base_Personnelle_Valide(const QString& fichier, Controle_Nom controle) {
    // The command line tests the common prefix; the "Ouvrir" command the whole
    // "RZ_Base_Gazettes_Personnels".
    const int longueur = controle == Controle_Nom::Ligne_Commande ? Debut_Nom_Base_Personnelle.size() : 27;
    return fichier.left(longueur) == Nom_Base_Personnelle.left(longueur);
}

// Tables_Liberer runs first, so the recordsets go before their bases. Both flags are reset even
// when a base was null. Unlike Bases_Fermer, nothing is stamped, no recent list is saved and the
// file names are kept.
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

// Errors while releasing are swallowed, so the program still ends. An installed g_fin that throws
// leaves before the flush and the exit. The flush is needed because std::_Exit does not flush
// stdio buffers.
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
