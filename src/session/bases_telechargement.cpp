#include "session/bases_telechargement.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "core/erreur.h"
#include "dao/dao.h"
#include "services/chemins.h"
#include "services/remplacement.h"
#include "session/erreur_afficher.h"
#include "session/mGazettes.h"
#include "session/session.h"
#include "catalogue/textes.h"
#include "session/version.h"
#include "ui/boites.h"
#include "ui/garde.h"

namespace mGazettes {

namespace {

const QChar LF = QLatin1Char('\n');
const QString Guillemet = QStringLiteral("\"");

struct Base_A_Telecharger {
    bool reference;
    QString fichier;
    QString designation;  // "de la base de référence" / "de la base personnelle", as in the questions
};

[[noreturn]] void Acces_Refuse(const QString& chemin) {
    throw rz::Erreur(rz::err::AccesRefuse, QStringLiteral("Erreur d'accès au chemin/fichier : ") + chemin);
}

void Dossier_Creer(const QString& dossier) {
    if (!rz::chemins::DossierExiste(dossier) && !QDir().mkpath(dossier))
        Acces_Refuse(dossier);
}

// The file opens with the bases' password and holds the base's first table.
bool Base_Valide(const QString& chemin, bool reference) {
    try {
        auto base = DBEngine().Workspaces(0).OpenDatabase(chemin, true, false, Connexion_Bases);
        const bool valide = base->TableNames().contains(reference ? QStringLiteral("Générale")
                                                                  : QStringLiteral("Utilisateur"));
        base->Close();
        return valide;
    } catch (const rz::Erreur&) {
        return false;
    }
}

QString Ancienne_Sauvegarde(const QString& cible) { return cible.left(cible.size() - 4) + QStringLiteral(".old"); }
QString Arrivee(const QString& cible) { return cible + QStringLiteral(".telechargement"); }

// The download deletes the old copy and the new file's name, and the journals beside them, then renames onto
// them: one that is a file the session holds stops it, before the session is closed or anything asked. Nothing
// when it may go on.
std::optional<QString> Telechargement_Refuse(const Base_A_Telecharger& base) {
    const QString dossier = Tables.Dossier_Bases.isEmpty() ? Dossier_Bases_Defaut() : Tables.Dossier_Bases;
    const QString cible = rz::chemins::Joindre(dossier, base.fichier);
    for (const auto& [chemin, nom] : {std::pair{Ancienne_Sauvegarde(cible), QStringLiteral("l'ancienne sauvegarde")},
                                      {Arrivee(cible), QStringLiteral("le fichier du téléchargement")}})
        for (const QString& fichier : dao::Fichiers_Base(chemin))
            if (dao::FichierTenu(fichier))
                return (base.reference ? QStringLiteral("La base de référence") : QStringLiteral("La base personnelle")) +
                       QStringLiteral(" ne peut pas être téléchargée : ") + nom + QStringLiteral(" (") +
                       QFileInfo(fichier).fileName() + QStringLiteral(") est une base ouverte.");
    return std::nullopt;
}

void Base_Telecharger(const Base_A_Telecharger& base) {
    if (const std::optional<QString> refus = Telechargement_Refuse(base)) {
        ui::MsgBox(*refus, ui::vbExclamation);
        return;
    }
    if (base.reference && !Tables.Fichier_Base_Reference.isEmpty())
        Bases_Fermer();
    if (Tables.Dossier_Bases.isEmpty())
        Tables.Dossier_Bases = Dossier_Bases_Defaut();

    const QString adresse = Site_Programme() + QStringLiteral("/bases/") + base.fichier;
    const QString cible = rz::chemins::Joindre(Tables.Dossier_Bases, base.fichier);
    const QString ancienne = Ancienne_Sauvegarde(cible);

    // The base in place is taken as an opening takes it before anything is asked or fetched, and
    // held until the new file has its name: no other program can take it in between, and one
    // that holds it keeps it whole. The session's own personal base is taken once let go.
    std::optional<dao::BaseTenue> tenue;
    const auto tenir = [&] {
        try {
            tenue.emplace(cible);
            return true;
        } catch (const rz::Erreur& e) {
            Erreur_Afficher(e);
            return false;
        }
    };
    const bool aLaSession = Tables.Base_Personnelle && Tables.Base_Personnelle->IsOpen() &&
                            rz::chemins::Meme_Fichier(Tables.Base_Personnelle->Name(), cible);
    if (!aLaSession && !tenir())
        return;

    if (rz::chemins::FichierExiste(cible) && rz::chemins::FichierExiste(ancienne)) {
        const QString date = QFileInfo(ancienne).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        if (ui::MsgBox(QStringLiteral("Acceptez-vous de supprimer l'ancienne sauvegarde") + LF + base.designation +
                           QStringLiteral(" en date du ") + date + QStringLiteral(" ?"),
                       ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
            return;
        if (!QFile::remove(ancienne))
            Acces_Refuse(ancienne);
    }

    const QString demande = base.reference
                                ? QStringLiteral("Confirmez-vous votre demande de télécharger la nouvelle base de référence : ")
                                : QStringLiteral("Confirmez-vous votre demande de télécharger la base personnelle : ");
    if (ui::MsgBox(demande + Guillemet + base.fichier + Guillemet + QStringLiteral(" ?"), ui::vbYesNo | ui::vbQuestion) !=
        ui::vbYes)
        return;

    if (!base.reference)
        Bases_Fermer();
    if (!tenue && !tenir())
        return;

    if (!rz::chemins::DossierExiste(Session.Dossier_General)) {
        if (ui::MsgBox(QStringLiteral("Le dossier : ") + Guillemet + Session.Dossier_General + Guillemet +
                           QStringLiteral(" n'existe pas.") + LF +
                           QStringLiteral("Voulez-vous le créer pour télécharger les deux bases ?"),
                       ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
            return;
        Dossier_Bases_Defaut_Creer();
    }
    // The download cannot land in a folder that is not there.
    Dossier_Creer(Tables.Dossier_Bases);

    ui::Pointeur_Sablier();
    // The new file is fetched and checked beside the target; the base in place is
    // replaced only by a file that opens as a base of the same kind.
    const QString arrivee = Arrivee(cible);
    bool reussi = Telecharger_Fichier(adresse, arrivee, Session.Message_Telechargement);
    bool copie = false;
    if (reussi) {
        services::Remplacement remplacement;
        try {
            remplacement = services::Fichier_Remplacer(arrivee, cible, ancienne,
                                                       [&](const QString& f) { return Base_Valide(f, base.reference); });
        } catch (const rz::Erreur&) {
            ui::Pointeur_Reinitialiser();
            throw;
        }
        reussi = remplacement != services::Remplacement::Refuse;
        copie = remplacement == services::Remplacement::Ancien_Conserve;
        if (!reussi)
            Session.Message_Telechargement = QStringLiteral("Erreur de téléchargement.");
    } else {
        QFile::remove(arrivee);
    }
    tenue.reset();
    ui::Pointeur_Reinitialiser();

    const QString nom = base.reference ? QStringLiteral("La base de référence") : QStringLiteral("La base personnelle");
    if (reussi) {
        QString texte = nom + QStringLiteral(" a été téléchargée dans le dossier : ") + Tables.Dossier_Bases;
        if (copie)
            texte += LF + QStringLiteral("et une copie de sauvegarde a été faite de l'ancienne version.");
        ui::MsgBox(texte, ui::vbInformation);
    } else {
        ui::MsgBox(nom + QStringLiteral(" n'a pas pu être téléchargée.") + LF + QStringLiteral("Erreur : ") +
                       Session.Message_Telechargement + QStringLiteral("."),
                   ui::vbCritical);
    }
}

}  // namespace

QString Dossier_Bases_Defaut() {
    return rz::chemins::Joindre(rz::chemins::Joindre(Dossier_Mes_Documents(), QStringLiteral("Ma Rayonnage")),
                                QStringLiteral("Bases"));
}

void Dossier_Bases_Defaut_Creer() { Dossier_Creer(Dossier_Bases_Defaut()); }

void Telecharger_Base_Reference() {
    Base_Telecharger({true, Nom_Base_Reference, QStringLiteral("de la base de référence")});
}

void Telecharger_Base_Personnelle() {
    Base_Telecharger({false, Nom_Base_Personnelle, QStringLiteral("de la base personnelle")});
}

}  // namespace mGazettes
