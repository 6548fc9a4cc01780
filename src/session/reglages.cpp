/*
 * Reads and writes the user's settings through the registre service, mirroring them into Session.
 * Folder keys default to the current folder at the time of the read. The welcome duration text is
 * converted to 16 bits and falls back to the default when it cannot be. The recent-bases keys are
 * read one by one and written back in a single batch. Reglages_Lire_Demarrage runs the start-up
 * reads in order and returns the recent bases that still exist.
 */
#include "session/reglages.h"

#include "services/chemins.h"
#include "services/registre.h"
#include "session/mGazettes.h"
#include "catalogue/textes.h"

namespace mGazettes {

using rz::registre::GetSetting;
using rz::registre::SaveSetting;

QString Cle_Fichier(int i) { return QStringLiteral("Fichier") + QString::number(i); }

QString Reglage_Dossier_Lire(const QString& cle) {
    return GetSetting(Section_Session, cle, rz::chemins::DossierCourant());
}

void Reglage_Dossier_Enregistrer(const QString& cle, const QString& dossier) {
    SaveSetting(Section_Session, cle, dossier);
}

// Exact, case-sensitive comparison: a stored "oui" counts as off.
bool Grille_Accueil_Lire() { return GetSetting(Section_Affichage, Cle_Grille_Accueil, Grille_Accueil_Defaut) == Valeur_Oui; }

void Grille_Accueil_Enregistrer(bool affichee) {
    SaveSetting(Section_Affichage, Cle_Grille_Accueil, affichee ? Valeur_Oui : Valeur_Non);
}

qint16 Duree_Accueil_Convertir(const QString& texte) {
    double valeur = 0;
    // Example: "45" gives 45; "abc" or "40000" gives the default 2. The negated range test also
    // rejects a NaN result.
    if (!Texte_Numerique(texte, &valeur) || !(valeur >= -32768.0 && valeur <= 32767.0))
        return Duree_Accueil_Defaut;
    return static_cast<qint16>(valeur);
}

qint16 Duree_Accueil_Lire() {
    return Duree_Accueil_Convertir(
        GetSetting(Section_Affichage, Cle_Duree_Accueil, QString::number(Duree_Accueil_Defaut)));
}

void Duree_Accueil_Enregistrer(qint16 secondes) {
    SaveSetting(Section_Affichage, Cle_Duree_Accueil, QString::number(secondes));
}

void Titre_Init_Enregistrer(const QString& valeur) { SaveSetting(Section_Affichage, Cle_Titre_Init, valeur); }

QString Fichier_Recent_Lire(int i) { return GetSetting(Section_Gazettes, Cle_Fichier(i), QString()); }


void Fichiers_Recents_Enregistrer(const Fichiers_Recents_Liste& chemins) {
    QList<std::pair<QString, QString>> valeurs;
    // Array slot 0 is written to Fichier1, since the keys count from 1.
    for (int i = 0; i < Nombre_Fichiers_Recents; ++i)
        valeurs.append({Cle_Fichier(i + 1), chemins[i]});
    rz::registre::SaveSettings(Section_Gazettes, valeurs);
}

QStringList Fichiers_Recents_Lire() {
    QStringList existants;
    QList<std::pair<QString, QString>> disparus;
    // Gaps collapse: if Fichier1's file is gone and Fichier2's exists, Fichier2's path comes first
    // in the result.
    for (int i = 1; i <= Nombre_Fichiers_Recents; ++i) {
        const QString chemin = Fichier_Recent_Lire(i);
        if (chemin.isEmpty())
            continue;
        if (rz::chemins::FichierExiste(chemin))
            existants << chemin;
        else
            disparus.append({Cle_Fichier(i), QString()});
    }
    // Only vanished entries are cleared, in one write, and only when there is at least one.
    if (!disparus.isEmpty())
        rz::registre::SaveSettings(Section_Gazettes, disparus);
    return existants;
}

void Fichiers_Recents_Charger() {
    const QStringList chemins = Fichiers_Recents_Lire();
    // Cleared first so that slots beyond the returned count hold no stale path.
    Session.Fichiers_Recents = {};
    for (int i = 0; i < chemins.size() && i < Nombre_Fichiers_Recents; ++i)
        Session.Fichiers_Recents[i] = chemins[i];
}

void Reglages_Lire_Accueil() { Session.Grille_Accueil = Grille_Accueil_Lire(); }

void Reglages_Lire_Dossiers() {
    Session.Dossier_General = Reglage_Dossier_Lire(Cle_Dossier_General);
    Session.Dossier_Travail = Reglage_Dossier_Lire(Cle_Dossier_Travail);
    Session.Dossier_Sauvegarde = Reglage_Dossier_Lire(Cle_Dossier_Sauvegarde);
    Session.Duree_Accueil = Duree_Accueil_Lire();
}

QStringList Reglages_Lire_Demarrage() {
    Reglages_Lire_Accueil();
    Reglages_Lire_Dossiers();
    return Fichiers_Recents_Lire();
}

}  // namespace mGazettes
