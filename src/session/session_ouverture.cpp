// Opening the session: both bases, their structure stamps, the access stamp,
// the user and the administrator decision, then the main window's working state.
#include <QDate>
#include <QTime>

#include "core/erreur.h"
#include "services/chemins.h"
#include "session/administrateur.h"
#include "session/erreur_afficher.h"
#include "session/mGazettes.h"
#include "session/session.h"
#include "catalogue/textes.h"
#include "session/version.h"
#include "ui/boites.h"

namespace mGazettes {

namespace {

const QString LF = QStringLiteral("\n");

QString Chemin_Base_Personnelle() { return rz::chemins::Joindre(Tables.Dossier_Bases, Tables.Fichier_Base_Personnelle); }

// A base that the backup or the compaction left open is taken as it is: closing it
// to open it again would let another program take it in between.
std::shared_ptr<dao::Database> Base_Ouvrir(const QString& fichier, const std::shared_ptr<dao::Database>& ouverte) {
    const QString chemin = rz::chemins::Joindre(Tables.Dossier_Bases, fichier);
    if (ouverte && ouverte->IsOpen()) {
        if (ouverte->Name() == chemin)
            return ouverte;
        ouverte->Close();
    }
    return DBEngine().Workspaces(0).OpenDatabase(chemin, true, false, Connexion_Bases);
}

// Every session table of one base, in opening order.
void Tables_Ouvrir(dao::Database& base, Base_Table quelle) {
    for (const Table_Session& t : Tables_Session())
        if (t.base == quelle)
            Tables.*t.membre = base.OpenRecordset(t.nom);
}

// "0100" for 1.0: version and revision on two digits each.
QString Version_Texte(const QVariant& version, const QVariant& revision) {
    return Nombre_Zeros(version.toInt(), 2) + Nombre_Zeros(revision.toInt(), 2);
}

// Restamps a structure row to this program's 1.0, inside a transaction.
void Structure_Restamper(dao::Recordset& table, const QString& champDate) {
    auto& espace = DBEngine().Workspaces(0);
    espace.BeginTrans();
    table.Edit();
    table["VERSION_BASE"] = Version_Structure;
    table["REVISION_BASE"] = Revision_Structure;
    table[champDate] = QDate::currentDate();
    table.Update();
    espace.CommitTrans();
    DBEngine().Idle(dao::dbFreeLocks);
}

QString Version_Programme_Structure() {
    return QString::number(Version_Structure) + QStringLiteral(".") + QString::number(Revision_Structure);
}

// The structure stamps of a base's first row, as stored (Null when empty).
struct Tampons {
    QVariant version, revision;
    // Both present and equal to this program's.
    bool A_Jour() const {
        return !version.isNull() && !revision.isNull() && version.toInt() == Version_Structure &&
               revision.toInt() == Revision_Structure;
    }
    // "1.0"; a Null stamp shows empty.
    QString Texte() const { return Sans_Null(version) + QStringLiteral(".") + Sans_Null(revision); }
};

Tampons Tampons_Lire(dao::Recordset& table) {
    table.MoveFirst();
    return {table["VERSION_BASE"].Value(), table["REVISION_BASE"].Value()};
}

// The box that tells which structure a base came from.
void Mise_A_Niveau_Annoncer(const Tampons& tampons, const QString& titre) {
    ui::MsgBox(QStringLiteral("Cette base est passée de la version v ") + tampons.Texte() + QStringLiteral(" à v ") +
                   Version_Programme_Structure() + QStringLiteral(" avec :"),
               ui::vbInformation, titre);
}

// An answer stored in a text column is cut to the column's size.
QString Reponse_Demander(const QString& question, dao::Recordset& table, const QString& champ) {
    const QString reponse = Texte_Couper(ui::InputBox(question), table[champ].Size());
    table.Edit();
    table[champ] = reponse;
    table.Update();
    return reponse;
}

// The reference base: its tables, the update warning and the access stamp.
bool Base_Reference_Ouvrir() {
    Tables.Fichier_Base_Reference = Nom_Base_Reference;
    if (!rz::chemins::FichierExiste(rz::chemins::Joindre(Tables.Dossier_Bases, Tables.Fichier_Base_Reference))) {
        ui::MsgBox(QStringLiteral("La base : ") + Nom_Base_Reference + QStringLiteral(" est introuvable dans le dossier : ") +
                       Tables.Dossier_Bases + LF + QStringLiteral("Vérifier qu'elle n'a pas été renommée."),
                   ui::vbExclamation);
        return false;
    }
    Tables.Base_Reference = Base_Ouvrir(Tables.Fichier_Base_Reference, Tables.Base_Reference);

    Base_Reference_Mise_A_Niveau();

    Tables_Ouvrir(*Tables.Base_Reference, Base_Table::Reference);
    Tables.Base_Reference_Ouverte = true;

    // The warning waits for a version check: before one, the site's version is unknown.
    Tables.Table_Generale->MoveFirst();
    const QVariant versionMaj = (*Tables.Table_Generale)["VERSION_MAJ"].Value();
    const QVariant revisionMaj = (*Tables.Table_Generale)["REVISION_MAJ"].Value();
    if (Version_Base_Differente(versionMaj, revisionMaj)) {
        ui::MsgBox(QStringLiteral("La base de référence des gazettes et revues ne contient pas les dernières mises à jour : ") +
                       LF + QStringLiteral("- version actuelle : ") + Sans_Null(versionMaj) + QStringLiteral(".") +
                       Sans_Null(revisionMaj) + LF + QStringLiteral("- version nouvelle : ") +
                       QString::number(Session.Version_Maj_Site) + QStringLiteral(".") + QString::number(Session.Revision_Maj_Site) + LF +
                       QStringLiteral("Utilisez le menu : \"Fichier - Télécharger\""),
                   ui::vbExclamation);
    }

    const QVariant date = (*Tables.Table_Generale)["DATE_DERNIER_ACCES"].Value();
    const QVariant heure = (*Tables.Table_Generale)["HEURE_DERNIER_ACCES"].Value();
    Session.Date_Acces_Precedent = date.isNull() ? QDate() : date.toDate();
    Session.Heure_Acces_Precedent = heure.isNull() ? QTime() : heure.toTime();
    Tables.Table_Generale->Edit();
    (*Tables.Table_Generale)["DATE_DERNIER_ACCES"] = QDate::currentDate();
    (*Tables.Table_Generale)["HEURE_DERNIER_ACCES"] = QTime::currentTime();
    Tables.Table_Generale->Update();
    Session.Base_Reference_Modifiee = false;
    return true;
}

// The personal base, the user and the main window's working state.
void Base_Personnelle_Ouvrir() {
    Tables.Base_Personnelle = Base_Ouvrir(Tables.Fichier_Base_Personnelle, Tables.Base_Personnelle);

    Base_Personnelle_Mise_A_Niveau();

    Tables_Ouvrir(*Tables.Base_Personnelle, Base_Table::Personnelle);
    Tables.Base_Personnelle_Ouverte = true;

    auto& fenetre = Fenetre_Principale();

    // The entry of the base being opened is the one checked.
    fenetre.Fichiers_Recents_Afficher(Chemin_Base_Personnelle());

    fenetre.Legende_Fenetre(QStringLiteral("Rayonnage Vastin (") + Tables.Fichier_Base_Personnelle + QStringLiteral(")"));

    auto& utilisateur = *Tables.Table_Utilisateur;
    utilisateur.MoveFirst();
    fenetre.Panneau_Texte(QStringLiteral("DateMaj"), QStringLiteral("Dernier accès le ") +
                                                         Sans_Null(utilisateur["DATE_DERNIER_ACCES"].Value()) +
                                                         QStringLiteral(" ") +
                                                         Sans_Null(utilisateur["HEURE_DERNIER_ACCES"].Value()));

    if (Sans_Null(utilisateur["UTILISATEUR"].Value()).isEmpty())
        Session.Nom_Utilisateur = Reponse_Demander(
            QStringLiteral("Quels sont vos prénom et nom en tant qu'utilisateur de cette nouvelle base ?"), utilisateur,
            QStringLiteral("UTILISATEUR"));
    if (Sans_Null(utilisateur["INITIALES"].Value()).isEmpty())
        Session.Initiales_Utilisateur = Reponse_Demander(
            QStringLiteral("Quelles sont vos initiales en tant qu'utilisateur de cette nouvelle base ?"), utilisateur,
            QStringLiteral("INITIALES"));
    fenetre.Panneau_Texte(QStringLiteral("Utilisateur"), Sans_Null(utilisateur["UTILISATEUR"].Value()));

    Tables.Table_Generale->MoveFirst();
    Session.Mode_Administrateur =
        Administrateur_Decider((*Tables.Table_Generale)["ADMINISTRATEUR"].Value(), utilisateur["UTILISATEUR"].Value(),
                               utilisateur["INITIALES"].Value());
    fenetre.Panneau_Texte(QStringLiteral("Administrateur"),
                          Session.Mode_Administrateur ? QStringLiteral("Administrateur") : QStringLiteral("Utilisateur"));

    Session.Nom_Utilisateur = Sans_Null(utilisateur["UTILISATEUR"].Value());
    Session.Initiales_Utilisateur = Sans_Null(utilisateur["INITIALES"].Value());
    Session.Prefixe_Perso = Session.Initiales_Utilisateur;

    Menus_Administrateur();
    Menus_Activer(true);

    fenetre.Gazette_Affiche_Liste();

    fenetre.Panneau_Texte(QStringLiteral("Base"), QString());
}

void Base_Non_Ouverte(const QString& fichier, const rz::Erreur& e) {
    ui::MsgBox(QStringLiteral("La base de données ") + fichier + QStringLiteral(" ne peut pas être ouverte...") + LF +
                   e.Description(),
               ui::vbExclamation);
    Fin_Programme();
}

}  // namespace

bool Bases_Ouvrir() {
    // The personal file's check names the personal file in its message. A name kept for the engine's
    // own files is refused before anything is read or removed in the bases' folder.
    try {
        dao::RefuserNomReserve(Chemin_Base_Personnelle());
        if (!rz::chemins::FichierExiste(Chemin_Base_Personnelle())) {
            ui::MsgBox(QStringLiteral("La base des données : ") + Tables.Fichier_Base_Personnelle +
                           QStringLiteral(" est introuvable dans le dossier ") + Tables.Dossier_Bases + LF +
                           QStringLiteral("Vérifier qu'elle n'a pas été renommée."),
                       ui::vbExclamation);
            return false;
        }
    } catch (const rz::Erreur& e) {
        Base_Non_Ouverte(Tables.Fichier_Base_Personnelle, e);
    }

    try {
        if (!Base_Reference_Ouvrir())
            return false;
    } catch (const rz::Erreur& e) {
        Erreur_Afficher(e);
        Fin_Programme();
    }

    try {
        Base_Personnelle_Ouvrir();
    } catch (const rz::Erreur& e) {
        Base_Non_Ouverte(Tables.Fichier_Base_Personnelle, e);
    }
    return true;
}

void Base_Reference_Mise_A_Niveau() {
    auto generale = Tables.Base_Reference->OpenRecordset(QStringLiteral("Générale"));
    auto& table = *generale;
    const Tampons tampons = Tampons_Lire(table);
    if (tampons.A_Jour()) {
        table.Close();
        return;
    }
    if (Version_Texte(tampons.version, tampons.revision) > Version_Texte(Version_Structure, Revision_Structure)) {
        ui::MsgBox(QStringLiteral("Cette version de programme n'est pas compatible avec la base de référence :") + LF +
                       QStringLiteral("\t- Base de référence : version ") + tampons.Texte() + LF +
                       QStringLiteral("\t- Version du programme : version ") + Version_Programme_Structure() + LF +
                       QStringLiteral("Veuillez télécharger la dernière version du programme"),
                   ui::vbOKOnly);
        Fin_Programme();
    }
    if (table.RecordCount() > 0) {
        Mise_A_Niveau_Annoncer(tampons, QStringLiteral("Mise à niveau de la base de référence"));
        Structure_Restamper(table, QStringLiteral("DATE_MAJ_BASE"));
    }
    table.Close();
}

void Base_Personnelle_Mise_A_Niveau() {
    auto utilisateur = Tables.Base_Personnelle->OpenRecordset(QStringLiteral("Utilisateur"));
    auto& table = *utilisateur;
    const Tampons tampons = Tampons_Lire(table);
    if (tampons.A_Jour()) {
        table.Close();
        return;
    }
    Mise_A_Niveau_Annoncer(tampons, QStringLiteral("Mise à niveau de la base personnelle"));
    Structure_Restamper(table, QStringLiteral("DATE_MAJ"));
    table.Close();
}

}  // namespace mGazettes
