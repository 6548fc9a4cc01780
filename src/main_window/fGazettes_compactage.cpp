// Compaction of the reference or the personal base, keeping the file as it was
// under a "bak" name, then the session opened again.
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <vector>

#include "core/erreur.h"
#include "dao/dao.h"
#include "main_window/fGazettes.h"
#include "services/chemins.h"
#include "session/erreur_afficher.h"
#include "session/mGazettes.h"
#include "ui/boites.h"
#include "ui/garde.h"

using namespace mGazettes;

namespace {

const QString LF = QStringLiteral("\n");
// The compaction's own scratch file in the bases' folder.
const QString Fichier_Travail = QStringLiteral("Copie.mdb");
// Added to the kept copy's name: the old file under it until the compacted one has the base's name.
const QString Suffixe_Provisoire = QStringLiteral(".provisoire");

[[noreturn]] void Echec_Fichier(const QString& chemin) {
    throw rz::Erreur(rz::err::AccesRefuse, QStringLiteral("Erreur d'accès au chemin/fichier : ") + chemin);
}

}  // namespace

void fGazettes::mFichierCompacterReference_Click() { Base_Compacter_Reference(); }
void fGazettes::mFichierCompacterPersonnelle_Click() { Base_Compacter_Personnelle(); }
void fGazettes::Base_Compacter_Reference() { Base_Compacter(true); }
void fGazettes::Base_Compacter_Personnelle() { Base_Compacter(false); }

QString fGazettes::Nom_Copie_Compactee(const QString& fichier) {
    return fichier.left(std::max<qsizetype>(0, fichier.size() - 3)) + QStringLiteral("bak");
}

namespace {

// A provisional copy left by a failed compaction may be the only copy of the base as it
// was: it stays, out of the way under a dated name, unless it is a second name of the
// base's own file.
void Copie_Provisoire_Ecarter(const QString& provisoire, const QString& base, const QString& copie) {
    if (!QFileInfo::exists(provisoire))
        return;
    if (rz::chemins::Meme_Fichier(provisoire, base)) {
        if (!QFile::remove(provisoire)) Echec_Fichier(provisoire);
        return;
    }
    const QString datee = fGazettes::Nom_Sauvegarde(copie, QFileInfo(provisoire).lastModified());
    QString ecartee = datee;
    for (int n = 2; QFileInfo::exists(ecartee); ++n)
        ecartee = datee + QStringLiteral(" ") + QString::number(n);
    if (!rz::chemins::Remplacer(provisoire, ecartee)) Echec_Fichier(provisoire);
}

}  // namespace

void fGazettes::Compactage_Fichiers(dao::Database& base, const QString& copie, const QString& travail,
                                    const std::function<void(int)>& etape) {
    const auto signaler = [&](int n) {
        if (etape) etape(n);
    };
    const QString chemin = base.Name();
    const QString copieProvisoire = copie + Suffixe_Provisoire;
    // The work file of an interrupted compaction is never a base's only copy.
    if (!dao::Retirer(travail)) Echec_Fichier(travail);
    Copie_Provisoire_Ecarter(copieProvisoire, chemin, copie);
    bool figee = false, remplacee = false;
    try {
        base.CompactDatabase(travail);
        signaler(1);
        // From here the base is written no more, and neither file meets the other's journal.
        figee = true;
        base.Figer();
        // A second name costs nothing; without one the copy is read through the held base, since
        // a file opened and closed beside its lock would let the lock go.
        if (!rz::chemins::Lier(chemin, copieProvisoire)) base.CompactDatabase(copieProvisoire);
        signaler(2);
        // The base takes its compacted file before the old one takes the kept copy's name:
        // the kept copy is never a second name of the base's file.
        if (!rz::chemins::Remplacer(travail, chemin)) Echec_Fichier(chemin);
        remplacee = true;
        signaler(3);
        // The previous kept copy goes only now, replaced in the same rename.
        if (!rz::chemins::Remplacer(copieProvisoire, copie)) Echec_Fichier(copie);
        signaler(4);
    } catch (const rz::Erreur&) {
        QFile::remove(travail);
        // Once the base is compacted, the provisional name holds the only copy of the old file.
        if (!remplacee) QFile::remove(copieProvisoire);
        // A frozen base is let go, to be opened again; one never frozen is still held as it was.
        if (figee) base.Close();
        throw;
    }
    // The old file goes only once it has its kept copy's name: an opener of the base's
    // name gets the compacted file.
    base.Close();
}

namespace {

// Why the compaction of `fichier` may not begin: a file it deletes, renames over or writes is one the session holds
// (a recent-bases entry opens a base of any name). Nothing when it may.
std::optional<QString> Compactage_Refuse(const QString& fichier, const QString& base, const QString& copie,
                                         const QString& travail) {
    // Of the provisional copy, a second name of the base itself (a killed compaction's) is only taken away.
    const QString provisoire = copie + Suffixe_Provisoire;
    std::vector<std::pair<bool, QString>> obstacles = {
        {fichier == fGazettes::Nom_Copie_Compactee(fichier), QStringLiteral("sa copie porterait le même nom que lui.")},
        {dao::FichierTenu(copie), QStringLiteral("sa copie (") + QFileInfo(copie).fileName() + QStringLiteral(") est une base ouverte.")},
        {dao::FichierTenu(provisoire) && !rz::chemins::Meme_Fichier(provisoire, base),
         QStringLiteral("sa copie provisoire (") + QFileInfo(provisoire).fileName() + QStringLiteral(") est une base ouverte.")}};
    // The work file and what the engine writes and removes beside it, as the engine names them.
    for (const QString& f : dao::Fichiers_Compactage(travail))
        obstacles.push_back({dao::FichierTenu(f), QStringLiteral("le fichier de travail du compactage (") + QFileInfo(f).fileName() +
                                                      QStringLiteral(") est une base ouverte.")});
    for (const auto& [refuse, raison] : obstacles)
        if (refuse) return QStringLiteral("Le fichier : ") + fichier + QStringLiteral(" ne peut pas être compacté : ") + raison;
    return std::nullopt;
}

}  // namespace

void fGazettes::Base_Compacter(bool reference) {
    const QString fichier = reference ? Tables.Fichier_Base_Reference : Tables.Fichier_Base_Personnelle;
    if (fichier.isEmpty()) return;
    const QString copie = Nom_Copie_Compactee(fichier);
    const QString cheminBase = rz::chemins::Joindre(Tables.Dossier_Bases, fichier);
    const QString cheminCopie = rz::chemins::Joindre(Tables.Dossier_Bases, copie);
    const QString cheminTravail = rz::chemins::Joindre(Tables.Dossier_Bases, Fichier_Travail);
    if (const std::optional<QString> refus = Compactage_Refuse(fichier, cheminBase, cheminCopie, cheminTravail)) {
        ui::MsgBox(*refus, ui::vbExclamation);
        return;
    }
    if (rz::chemins::FichierExiste(cheminCopie)) {
        const QString cree = QFileInfo(cheminCopie).lastModified().toString(QStringLiteral("dd/MM/yyyy"));
        if (ui::MsgBox(QStringLiteral("Acceptez-vous de supprimer l'ancien fichier : \"") + copie +
                           QStringLiteral("\" créé le ") + cree,
                       ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2) == ui::vbNo)
            return;
    }

    // The base stays held until its compacted file has its name; the other stays held throughout,
    // and the reopening takes it as it is. The reference changes of this session still get their
    // stamp when it closes.
    const bool modifiee = Session.Base_Reference_Modifiee;
    const auto rouvrir = [modifiee] {
        Bases_Ouvrir();
        Session.Base_Reference_Modifiee = Session.Base_Reference_Modifiee || modifiee;
    };
    ui::Pointeur_Sablier();
    try {
        auto base = reference ? Tables.Base_Reference : Tables.Base_Personnelle;
        if (!base || !base->IsOpen())
            base = DBEngine().Workspaces(0).OpenDatabase(cheminBase, true, false, Connexion_Bases);
        Compactage_Fichiers(*base, cheminCopie, cheminTravail);
    } catch (const rz::Erreur& e) {
        ui::Pointeur_Defaut();
        rouvrir();
        Erreur_Afficher(e);
        return;
    }
    ui::Pointeur_Defaut();
    rouvrir();
    ui::MsgBox(QStringLiteral("Le fichier : ") + fichier + QStringLiteral(" a été compacté") + LF +
                   QStringLiteral("Une copie du fichier initial a été faite sous le nom : ") + copie,
               ui::vbInformation);
}
