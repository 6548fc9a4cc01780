/*
 * Makes a new reference base and a new personal base in a folder and fills them. Fabriquer checks
 * the options first, then the folder, then refuses any existing file, so a refusal writes nothing.
 * It creates both bases and their tables, then writes the fixed rows (Ecrire_Socle) and the sample
 * inside one transaction. On any exception it rolls back, closes and releases both bases, deletes
 * both files and rethrows the original exception.
 */
#include "basemaker/fabrique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "basemaker/echantillon.h"
#include "basemaker/ecriture.h"
#include "core/erreur.h"
#include "catalogue/structure.h"

namespace basemaker {

namespace {

// Field-presence rules: one row per field of the editors, by the caption the
// editor shows. Only the personal-copy captions are looked up by name, so they
// must not be used by another record type.
struct Regle {
    const char* table;  // first letter = record type
    const char* rubrique;
    const char* presence;
    const char* note;
};
// The rows are written in this order with NO_RUBRIQUE counting up from 1, so moving a row changes
// its number. The array holds 23 rows in all: 3 Titres, 10 Numéros, 6 Articles and 4 Personnels.
constexpr Regle Regles[] = {
    {"Titres", "Titre", "O", "Titre de la gazette ou de la revue"},
    {"Titres", "Périodicité", "R", "Périodicité de parution"},
    {"Titres", "Note", "F", ""},
    {"Numéros", "Numéro", "O", "Numéro tel qu'il est imprimé"},
    {"Numéros", "Jour", "F", "Jour de parution"},
    {"Numéros", "Mois", "R", "Mois de parution"},
    {"Numéros", "Année", "O", "Année de parution"},
    {"Numéros", "Nb pages", "R", "Nombre de pages du numéro"},
    {"Numéros", "Format", "R", ""},
    {"Numéros", "Editeur", "R", ""},
    {"Numéros", "Imprimeur", "F", ""},
    {"Numéros", "Image", "F", "Fichier image de la couverture"},
    {"Numéros", "Note", "F", ""},
    {"Articles", "Titre", "O", "Titre de l'article"},
    {"Articles", "Auteur", "O", ""},
    {"Articles", "Genre", "R", ""},
    {"Articles", "Page", "R", "Page de l'article dans le numéro"},
    {"Articles", "Image", "F", "Fichier image de l'article"},
    {"Articles", "Note", "F", ""},
    {"Personnels", "Possession", "O", "Nature de l'exemplaire possédé"},
    {"Personnels", "Stockage", "R", "Lieu de rangement"},
    {"Personnels", "Etat", "R", "Etat de l'exemplaire"},
    {"Personnels", "Support", "O", "Support de l'exemplaire"},
};

// Unlike Couper, this refuses text longer than the declared size instead of cutting it, and the
// message contains "dépasse".
void Controler_Texte(const QString& texte, const char* champ, const QString& libelle) {
    const int taille = structure::Taille(QString::fromUtf8(champ));
    if (texte.size() > taille)
        throw rz::Erreur(rz::err::ChampTropLong, QStringLiteral("%1 dépasse %2 caractères : %3")
                                                     .arg(libelle).arg(taille).arg(texte));
}

void Controler_Entier(int valeur, int minimum, const QString& libelle) {
    // The range is inclusive at both ends, from minimum to 32767. Every call uses minimum 0, so
    // negative values are refused too; 32768 is refused with Depassement.
    if (valeur < minimum || valeur > Limite16Bits)
        throw rz::Erreur(rz::err::Depassement, QStringLiteral("%1 doit être compris entre %2 et %3 : %4")
                                                   .arg(libelle).arg(minimum).arg(Limite16Bits).arg(valeur));
}

// This runs before anything touches the disk, so a refused option leaves no folder and no file
// behind.
void Controler(const Options& o) {
    Controler_Texte(o.utilisateur, "UTILISATEUR", QStringLiteral("Le nom de l'utilisateur"));
    Controler_Texte(o.initiales, "INITIALES", QStringLiteral("Les initiales"));
    Controler_Texte(o.administrateur, "ADMINISTRATEUR", QStringLiteral("Le nom de l'administrateur"));
    Controler_Entier(o.versionBase, 0, QStringLiteral("La version de la structure"));
    Controler_Entier(o.revisionBase, 0, QStringLiteral("La révision de la structure"));
    Controler_Entier(o.versionMaj, 0, QStringLiteral("La version des données"));
    Controler_Entier(o.revisionMaj, 0, QStringLiteral("La révision des données"));
    Controler_Entier(o.titres, 0, QStringLiteral("Le nombre de titres"));
    Controler_Entier(o.numerosParTitre, 0, QStringLiteral("Le nombre de numéros par titre"));
    Controler_Entier(o.articlesParNumero, 0, QStringLiteral("Le nombre d'articles par numéro"));
    Controler_Entier(o.numerosTitreUn, 0, QStringLiteral("Le nombre de numéros du premier titre"));
    const QString& f = o.fichierPersonnel;
    // The personal file must be a bare name: a path such as "a/b" fails because its fileName() is
    // "b". It also may not be the reference file's name, ".", or "..".
    if (f.isEmpty() || QFileInfo(f).fileName() != f || f == structure::FichierReference || f == "." || f == "..")
        throw rz::Erreur(rz::err::FichierIntrouvable,
                         QStringLiteral("Nom de fichier de la base personnelle incorrect : %1").arg(f));
}

// The recordsets are opened as dbOpenTable.
std::shared_ptr<dao::Recordset> Ouvrir(dao::Database& base, const QString& table) {
    return base.OpenRecordset(table, dao::dbOpenTable);
}

// Générale, Utilisateur, Rubriques and the no-choice row of every lookup.
void Ecrire_Socle(dao::Database& reference, dao::Database& personnelle, const Options& o,
                  const QDateTime& quand, Bilan& bilan) {
    // One timestamp serves all these rows, so the date and time stay the same across both bases.
    const QDate jour = quand.date();
    const QTime heure = quand.time();
    // With generaleVide set, Générale is left with no row.
    if (!o.generaleVide) {
        auto g = Ouvrir(reference, QStringLiteral("Générale"));
        Ajouter(*g, {{"VERSION_BASE", o.versionBase}, {"REVISION_BASE", o.revisionBase},
                     {"DATE_MAJ_BASE", jour}, {"VERSION_MAJ", o.versionMaj}, {"REVISION_MAJ", o.revisionMaj},
                     {"DATE_MAJ", jour}, {"DATE_DERNIER_ACCES", jour}, {"HEURE_DERNIER_ACCES", heure},
                     {"ADMINISTRATEUR", o.administrateur}});
        g->Close();
    }
    auto u = Ouvrir(personnelle, QStringLiteral("Utilisateur"));
    Ajouter(*u, {{"VERSION_BASE", o.versionBase}, {"REVISION_BASE", o.revisionBase}, {"DATE_MAJ", jour},
                 {"UTILISATEUR", o.utilisateur}, {"INITIALES", o.initiales},
                 {"DATE_DERNIER_ACCES", jour}, {"HEURE_DERNIER_ACCES", heure}});
    u->Close();

    auto r = Ouvrir(reference, QStringLiteral("Rubriques"));
    int no = 0;
    for (const Regle& regle : Regles) {
        const QString note = QString::fromUtf8(regle.note);
        // An empty note is stored as Null rather than as an empty text.
        Ajouter(*r, {{"NO_RUBRIQUE", ++no}, {"TABLE", QString::fromUtf8(regle.table)},
                     {"RUBRIQUE", QString::fromUtf8(regle.rubrique)}, {"PRESENCE", QString::fromUtf8(regle.presence)},
                     {"NOTE", note.isEmpty() ? QVariant() : QVariant(note)}});
    }
    r->Close();
    bilan.rubriques = no;

    // Writes row 0 of every lookup, in the base the list belongs to, with an empty text. This is
    // the no-choice entry that the sample's zeros point at.
    for (const structure::Liste& liste : structure::Listes()) {
        auto rs = Ouvrir(liste.personnelle ? personnelle : reference, liste.table);
        rs->AddNew();
        rs->Fields(liste.cle()).setValue(0);
        rs->Fields(liste.champ).setValue(QString());
        // Auteurs has a second text column, which also gets the empty text.
        if (liste.table == QStringLiteral("Auteurs")) rs->Fields(QStringLiteral("COUVERTURE_AUTEUR")).setValue(QString());
        rs->Fields(QStringLiteral("DATE_MAJ")).setValue(jour);
        rs->Update();
        rs->Close();
    }
}

void Supprimer(const QString& chemin) {
    // The existence check lets the cleanup run even when creation failed before the file was made.
    if (QFile::exists(chemin)) QFile::remove(chemin);
}

}  // namespace

Bilan Fabriquer(const QString& dossier, const Options& options) {
    Controler(options);
    if (dossier.isEmpty())
        throw rz::Erreur(rz::err::FichierIntrouvable, QStringLiteral("Aucun dossier n'est indiqué pour les bases"));
    QDir dir(dossier);
    // mkpath also creates missing parent folders.
    if (!dir.exists() && !QDir().mkpath(dossier))
        throw rz::Erreur(rz::err::AccesRefuse, QStringLiteral("Impossible de créer le dossier %1").arg(dossier));

    Bilan bilan;
    bilan.cheminReference = dir.absoluteFilePath(structure::FichierReference);
    bilan.cheminPersonnel = dir.absoluteFilePath(options.fichierPersonnel);
    // Both paths are checked before either base is created, so existing bases are never opened or
    // changed.
    for (const QString& chemin : {bilan.cheminReference, bilan.cheminPersonnel})
        if (QFileInfo::exists(chemin))
            throw rz::Erreur(rz::err::DejaExistant, QStringLiteral("Le fichier %1 existe déjà").arg(chemin));

    // A valid fabrication time from the options is used instead of the clock.
    const QDateTime quand = options.fabrication.isValid() ? options.fabrication : QDateTime::currentDateTime();
    dao::Workspace& ws = dao::DBEngine::instance().Workspaces(0);
    std::shared_ptr<dao::Database> reference, personnelle;
    bool transaction = false;
    try {
        reference = ws.CreateDatabase(bilan.cheminReference, structure::Connexion());
        personnelle = ws.CreateDatabase(bilan.cheminPersonnel, structure::Connexion());
        // The tables are created before the transaction; only the rows are written inside it.
        for (const auto& def : structure::Tables_Reference()) reference->CreateTable(def);
        for (const auto& def : structure::Tables_Personnelles()) personnelle->CreateTable(def);

        ws.BeginTrans();
        transaction = true;
        Ecrire_Socle(*reference, *personnelle, options, quand, bilan);
        Ecrire_Echantillon(*reference, *personnelle, options, bilan);
        ws.CommitTrans();
        transaction = false;
        // The locks are freed after the commit, before both bases are closed.
        dao::DBEngine::instance().Idle(dao::dbFreeLocks);
        reference->Close();
        personnelle->Close();
    } catch (...) {
        // A rollback is tried only for a transaction this call started and that is still open.
        // Errors from the rollback and from the closes below are swallowed, so the rethrow passes
        // on the first exception.
        if (transaction && ws.EnTransaction()) {
            try {
                ws.Rollback();
            } catch (const rz::Erreur&) {
            }
        }
        for (auto* base : {&reference, &personnelle}) {
            if (*base && (*base)->IsOpen()) {
                try {
                    (*base)->Close();
                } catch (const rz::Erreur&) {
                }
            }
            // Both handles are released before the files are removed below.
            base->reset();
        }
        Supprimer(bilan.cheminReference);
        Supprimer(bilan.cheminPersonnel);
        throw;
    }
    return bilan;
}

}  // namespace basemaker
