// Downloads with their ".old" copies and dated backups from the File menu: questions asked, live bases never lost.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <atomic>

#include "grilles_essai.h"
#include "platform/test_dao_outils.h"
#include "platform/verrou_etranger.h"
#include "support/site_local.h"

using namespace mGazettes;

namespace {

// The date is written as dd-MM-yyyy and the time as hours and minutes separated by a space, with
// seconds dropped: 23:59:59 on 4 December 2026 gives "(04-12-2026 23 59)", and 9:05 keeps its
// leading zero as "09 05".
TEST(NomSauvegarde, DateEtHeure) {
    const QDateTime matin(QDate(2027, 3, 1), QTime(9, 5)), soir(QDate(2026, 12, 4), QTime(23, 59, 59));
    EXPECT_EQ(fGazettes::Nom_Sauvegarde("RZ_Base_Gazettes.mdb", matin), "RZ_Base_Gazettes.mdb (01-03-2027 09 05)");
    EXPECT_EQ(fGazettes::Nom_Sauvegarde("RZ_Base_Gazettes.mdb", soir), "RZ_Base_Gazettes.mdb (04-12-2026 23 59)");
}

// The scripted boxes compare these texts whole, so any change of wording in the window must be
// made here too.
const QString Confirmer_Reference =
    QStringLiteral("Confirmez-vous votre demande de télécharger la nouvelle base de référence : \"RZ_Base_Gazettes.mdb\" ?");
const QString Confirmer_Personnelle =
    QStringLiteral("Confirmez-vous votre demande de télécharger la base personnelle : \"RZ_Base_Gazettes_Personnels.mdb\" ?");

// The local site serves the published bases. `bases` is the session's pair of bases, while
// `sauvegardes` and `maison` are throwaway folders for backups and for the home directory.
class Fichiers : public PrincipaleEssai {
protected:
    void SetUp() override {
        PrincipaleEssai::SetUp();
        // HOME is saved here and restored in TearDown before the base fixture tears down, so the
        // documents folder of later tests is the real one again.
        homeAvant = qgetenv("HOME");
        qputenv("HOME", maison.path().toLocal8Bit());  // the documents folder is the test's
        // The site answers with the bytes of `publiees`, so a download can be checked byte for
        // byte against those files.
        site.Poser(QStringLiteral("bases/RZ_Base_Gazettes.mdb"), Contenu(publiees.cheminReference()));
        site.Poser(QStringLiteral("bases/RZ_Base_Gazettes_Personnels.mdb"), Contenu(publiees.cheminPersonnel()));
        site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
    }
    void TearDown() override {
        qputenv("HOME", homeAvant);
        PrincipaleEssai::TearDown();
    }
    // chopped(4) drops ".mdb": "d/RZ_Base_Gazettes.mdb" gives "d/RZ_Base_Gazettes.old".
    static QString Ancienne(const QString& chemin) { return chemin.chopped(4) + QStringLiteral(".old"); }
    static QString Chemin_De(const BasesTemp& b, bool reference) { return reference ? b.cheminReference() : b.cheminPersonnel(); }
    // `copie` adds the second line only when an old version was kept as .old; the folder is shown
    // with native separators, as the window shows it.
    static QString Reussite(bool reference, const QString& dossier, bool copie) {
        return (reference ? "La base de référence" : "La base personnelle") + QStringLiteral(" a été téléchargée dans le dossier : ") +
               QDir::toNativeSeparators(dossier) + (copie ? "\net une copie de sauvegarde a été faite de l'ancienne version." : "");
    }
    // Starts on the bases, backups going to `vers`.
    fGazettes& Demarrer_Vers(const QString& vers) {
        // The setting and `dossier` are set together; Question, Fin_Message, Copies and Chemin all
        // read `dossier`, so they are meaningful only after this call.
        Reglage("Session", "Dossier_Sauvegarde", dossier = vers);
        return Demarrer_Sur(bases);
    }
    QString Question() const { return "Voulez-vous faire une sauvegarde des bases dans le dossier :\n\"" + dossier + "\""; }
    QString Fin_Message(const QString& resume) const { return "Sauvegarde(s) réalisée(s) dans le dossier : \n" + dossier + '\n' + resume; }
    // The copies of one base: its name followed by " (".
    QStringList Copies(const char* fichier) const { return QDir(dossier).entryList({QString::fromUtf8(fichier) + " (*"}, QDir::Files); }
    QString Chemin(const QString& copie) const { return QDir(dossier).filePath(copie); }
    rz::test::SiteLocal site;
    // The published bases differ from the local ones in title count and in version 4.2, so a test
    // can tell which bytes are in place (VERSION_MAJ 4 against 1).
    BasesTemp bases{Echantillon(2)}, publiees{Avec(Echantillon(3), [](auto& o) { o.versionMaj = 4, o.revisionMaj = 2; })};  // on the site
    QTemporaryDir sauvegardes, maison;
    const QString defaut = maison.path() + QStringLiteral("/Documents/Ma Rayonnage/Bases");  // without a base folder
    QString dossier;
    QByteArray homeAvant;
};

TEST_F(Fichiers, DeuxBasesCopieesSessionGardee) {
    auto& f = Demarrer_Vers(sauvegardes.path());
    // Answering No must leave the backup folder empty.
    script.Question(Question(), ui::vbNo);
    f.ui.mFichierSauvegarder->trigger();
    EXPECT_TRUE(QDir(dossier).isEmpty()) << "No does nothing";

    // Inside a transaction a copy would hold rows that may yet be rolled back.
    dao_test::ws().BeginTrans();
    // Inside a transaction, Sauvegarder fails with OperationInterdite; the rollback that follows
    // keeps the backup below from running inside an open transaction.
    EXPECT_EQ(erreurDe(&dao::Database::Sauvegarder, Tables.Base_Personnelle, Chemin("copie")), rz::err::OperationInterdite);
    dao_test::ws().Rollback();

    script.Question(Question(), ui::vbYes).MessageContenant(QStringLiteral("Sauvegarde(s) réalisée(s)"));
    f.ui.mFichierSauvegarder->trigger();
    const QStringList reference = Copies("RZ_Base_Gazettes.mdb");
    const QStringList perso = Copies("RZ_Base_Gazettes_Personnels.mdb");
    ASSERT_TRUE(reference.size() == 1 && perso.size() == 1);
    // Hidden files are counted too, so a journal or work file left beside the two copies would
    // fail this check.
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no work file left";
    EXPECT_EQ(script.Messages().last(),
              Fin_Message("- Base de référence : \"" + reference[0] + "\"\n- Base personnelle : \"" + perso[0] + "\""));
    EXPECT_TRUE(Tables.Base_Reference_Ouverte && Tables.Base_Personnelle_Ouverte);
    // The session is closed before the copies and bases are read directly below.
    f.ui.mFichierFermer->trigger();
    for (const QString& c : reference + perso) EXPECT_EQ(dao_test::sqlBrut(Chemin(c), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Nombre(Chemin(reference[0]), "Gazettes"), 2) << "the copies are whole bases";
    EXPECT_EQ(Champ(Chemin(perso[0]), "Utilisateur", "UTILISATEUR").toString(), QStringLiteral("Jean Martin"));
}

// The script's boxes, with `pendant` run at each before it is answered.
struct ScriptEspion : rz::test::BoitesScript {
    // It is called with each box's text before the scripted answer, so it must be set before any
    // box appears: an empty std::function throws std::bad_function_call when called.
    std::function<void(const QString&)> pendant;
    int MsgBox(const QString& texte, int boutons, const QString& titre) override {
        pendant(texte);
        return BoitesScript::MsgBox(texte, boutons, titre);
    }
};

// Copies already there, beside the bases themselves: each kept or replaced as answered, the bases untouched and held
// throughout, so that no other program writes one while it is copied.
TEST_F(Fichiers, CopieExistanteGardeeOuRemplaceeDansLeDossierDesBases) {
    // The old copies are placed in the bases' own folder, and the backups go there too, beside the
    // bases.
    for (const char* b : {"RZ_Base_Gazettes.mdb", "RZ_Base_Gazettes_Personnels.mdb"}) Copies_Anciennes(bases.dossier(), b);
    auto& f = Demarrer_Vers(bases.dossier());
    QString copie;
    {
        ScriptEspion espion;
        QList<bool> prenables;
        // Only the personal base's question matches, so the list gets a single entry; {false}
        // means neither base could be taken at that moment.
        espion.pendant = [&](const QString& texte) {  // the reference is copied already
            if (texte.startsWith(QStringLiteral("La base : \"RZ_Base_Gazettes_Personnels.mdb (")))
                prenables << dao_test::prenable({bases.cheminReference(), bases.cheminPersonnel()});
        };
        // Boxes in order: 0 the question, 1 the reference copy exists (replace), 2 the personal
        // copy exists (keep), 3 the summary.
        espion.Question(Question(), ui::vbYes).MessageContenant(QStringLiteral("La base : \"RZ_Base_Gazettes.mdb ("), ui::vbYes)
            .MessageContenant(QStringLiteral("La base : \"RZ_Base_Gazettes_Personnels.mdb ("), ui::vbNo)
            .MessageContenant(QStringLiteral("Sauvegarde(s) réalisée(s)"));
        f.ui.mFichierSauvegarder->trigger();
        EXPECT_TRUE(espion.ToutConsomme());
        EXPECT_EQ(prenables, QList<bool>({false}));
        EXPECT_TRUE(espion.Messages()[1].endsWith("\" existe déjà dans le dossier :\n" + dossier + "\nAcceptez-vous de la remplacer ?"));
        // The text between the first pair of quotes is the name of the existing reference copy.
        copie = espion.Messages()[1].section('"', 1, 1);
        EXPECT_EQ(espion.Messages()[3], Fin_Message("- Base de référence : \"" + copie + "\""));
    }
    // The personal copies that were kept still hold their old text.
    for (const QString& c : Copies("RZ_Base_Gazettes_Personnels.mdb")) EXPECT_EQ(Contenu(Chemin(c)), "ancienne copie") << "kept";

    // Both kept: nothing listed, the session still open, its changes still counted for its closing stamp.
    Session.Base_Reference_Modifiee = true;
    script.Question(Question(), ui::vbYes).MessageContenant(QStringLiteral("existe déjà"), ui::vbNo)
        .MessageContenant(QStringLiteral("existe déjà"), ui::vbNo)
        .Message(Fin_Message(QString()), ui::vbInformation, QStringLiteral("Sauvegarde des bases"), ui::vbOK);
    f.ui.mFichierSauvegarder->trigger();
    EXPECT_EQ(f.ui.lbGazettes->ListCount(), 2);
    EXPECT_TRUE(Session.Base_Reference_Modifiee);
    f.ui.mFichierFermer->trigger();
    // The reference copy replaced in the first backup now holds the base's 2 titles.
    EXPECT_EQ(Nombre(Chemin(copie), "Gazettes"), 2) << "replaced by the base";
    EXPECT_EQ(Nombre(bases.cheminReference(), "Gazettes"), 2);
    EXPECT_EQ(Champ(bases.cheminPersonnel(), "Utilisateur", "UTILISATEUR").toString(), QStringLiteral("Jean Martin"));
}

TEST_F(Fichiers, AncienneSauvegardeConfirmationRefuseeOuPasUneBaseLaBaseResteIntacte) {
    const QString ancienne = Ancienne(bases.cheminReference());
    ASSERT_TRUE(QFile::copy(bases.cheminReference(), ancienne));
    // The question quotes the .old's modification time in this format, so the expected text is
    // built from the file itself.
    const QString date = QFileInfo(ancienne).lastModified().toString("dd/MM/yyyy HH:mm:ss");
    auto& f = Demarrer_Sur(bases);
    script.Question("Acceptez-vous de supprimer l'ancienne sauvegarde\nde la base de référence en date du " + date + " ?", ui::vbNo);
    f.ui.mFichierTelechargerReference->trigger();
    // The session closes before the first question, so even a No leaves it closed.
    EXPECT_FALSE(Tables.Base_Reference_Ouverte) << "the session is closed first, whatever the answers";
    EXPECT_TRUE(QFile::exists(ancienne));

    // The old copy deleted at the first question stays deleted; the refused confirmation leaves the base.
    script.MessageContenant(QStringLiteral("Acceptez-vous de supprimer l'ancienne sauvegarde\n"), ui::vbYes)
        .Question(Confirmer_Reference, ui::vbNo);
    f.ui.mFichierTelechargerReference->trigger();
    // The deletion accepted at the first question stands even though the confirmation after it is
    // refused; the base keeps VERSION_MAJ 1, and no request reaches the site.
    EXPECT_FALSE(QFile::exists(ancienne));
    EXPECT_EQ(Champ(bases.cheminReference(), "Générale", "VERSION_MAJ").toInt(), 1);
    EXPECT_EQ(site.Requetes(QStringLiteral("bases/RZ_Base_Gazettes.mdb")), 0);

    // A download that brings a file that is no base leaves the base in place under its own name.
    site.Poser(QStringLiteral("bases/RZ_Base_Gazettes.mdb"), "<html>Page introuvable</html>");
    // The base's bytes are taken before the download, so they can be compared after the failure.
    const QByteArray ferme = Contenu(bases.cheminReference());
    script.Question(Confirmer_Reference, ui::vbYes)
        .Message(QStringLiteral("La base de référence n'a pas pu être téléchargée.\nErreur : Erreur de téléchargement.."),
                 ui::vbCritical, QString(), ui::vbOK);
    f.ui.mFichierTelechargerReference->trigger();
    EXPECT_EQ(Contenu(bases.cheminReference()), ferme);
    // Only the two bases remain: no .old and no partial download.
    EXPECT_EQ(QDir(bases.dossier()).entryList(QDir::Files).size(), 2);
}

// After a kill mid-commit (hot journal, passed over under another program's lock or not) or a WAL left: the published
// bytes in place, the .old holding what was committed, its journal played back.
TEST_F(Fichiers, TelechargementApresUnArret) {
    auto& f = Demarrer();
    Tables.Dossier_Bases = bases.dossier();
    // Five cases: reference with a hot journal, the same under another program's lock, reference
    // with WAL, personal with a journal, personal with WAL; `etranger` defaults to false.
    const struct { bool reference, wal, etranger = false; } cas[] = {{true, false}, {true, false, true}, {true, true}, {false, false}, {false, true}};
    for (const auto& [reference, wal, etranger] : cas) {
        SCOPED_TRACE(testing::Message() << "reference " << reference << ", WAL " << wal << ", locked " << etranger);
        const QString cible = Chemin_De(bases, reference), publiee = Chemin_De(publiees, reference);
        const QByteArray table = reference ? "Gazettes" : "Articles", cle = reference ? "NO_GAZETTE" : "NO_ARTICLE_PERSO";
        const long avant = Nombre(cible, table);
        // With WAL the committed DELETE must survive into the .old (0 rows). Otherwise the 3000
        // inserted rows (keys 1001 to 4000) are rolled back by the journal, leaving the .old at
        // `avant`.
        const QByteArray sql = wal ? "DELETE FROM " + table
                                   : "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 3000) INSERT INTO " + table +
                                         " (" + cle + ") SELECT x + 1000 FROM c";
        dao_test::laisserJournal(cible, sql.constData(), wal);
        // Removing any .old first keeps the deletion question out of the script and ensures the
        // .old checked below is this download's.
        QFile::remove(Ancienne(cible));
        // Starting at -1 makes the check below fail if the site's callback never ran. It is atomic
        // because it is written from that callback.
        std::atomic<int> prise = -1;  // while the site answers, no other program takes the base
        site.Avant_Reponse("bases/" + QFileInfo(cible).fileName(), [&, n = QFile::encodeName(cible)] { prise = dao_test::prenable(n); });
        script.Question(reference ? Confirmer_Reference : Confirmer_Personnelle, ui::vbYes)
            .Message(Reussite(reference, bases.dossier(), true));
        QAction* menu = reference ? f.ui.mFichierTelechargerReference : f.ui.mFichierTelechargerPersonnelle;
        if (etranger) EXPECT_TRUE(dao_test::sousVerrouEtranger(cible, std::bind(&QAction::trigger, menu)));
        else menu->trigger();
        EXPECT_EQ(prise, 0);
        EXPECT_EQ(Nombre(Ancienne(cible), table), wal ? 0 : avant);
        EXPECT_EQ(Contenu(cible), Contenu(publiee)) << "the published bytes, unchanged by opening them";
        // The cases run reference first, so the reference .old is still there when the personal
        // ones run: 2 bases + 1 .old = 3, then + the personal .old = 4.
        EXPECT_EQ(QDir(bases.dossier()).entryList(QDir::Files).size(), reference ? 3 : 4) << "bases and .old alone";
    }
}

// A base another program holds: the in-use error before any question, nothing renamed or fetched; let go, fetched.
TEST_F(Fichiers, BaseTenueParUnAutreProgrammeNiRenommeeNiTelechargee) {
    auto& f = Demarrer();
    Tables.Dossier_Bases = bases.dossier();
    // A personal .old with known text shows that it is neither deleted nor replaced while the base
    // is held.
    Ecrire_Fichier(Ancienne(bases.cheminPersonnel()), "ancienne sauvegarde");
    for (const bool reference : {true, false}) {
        SCOPED_TRACE(reference ? "reference" : "personal");
        const QString cible = Chemin_De(bases, reference);
        const QByteArray avant = Contenu(cible);
        // Only the in-use error box is scripted, so any question asked while the base is held
        // would fail the script.
        const int tenue = dao_test::tenueAilleurs(cible, [&] {
            script.MessageBoutons("< Erreur n°3045>\n<Fichier déjà utilisé. (" + cible + ")>\nAttention, ce traitement va être abandonné !",
                                  ui::vbCritical);
            (reference ? f.ui.mFichierTelechargerReference : f.ui.mFichierTelechargerPersonnelle)->trigger();
        });
        ASSERT_EQ(tenue, 1) << "the other program could not open the base";
        EXPECT_EQ(Contenu(cible), avant);
        EXPECT_EQ(site.Requetes("bases/" + QFileInfo(cible).fileName()), 0);
    }
    // No reference .old exists, which shows the base was never renamed.
    EXPECT_FALSE(QFile::exists(Ancienne(bases.cheminReference())));
    EXPECT_EQ(Contenu(Ancienne(bases.cheminPersonnel())), "ancienne sauvegarde");

    Demarrer_Sur(bases);
    // The preset .old now brings the deletion question first; once it is accepted, the .old holds
    // the former personal base, as the user field read from it shows.
    script.MessageContenant(QStringLiteral("Acceptez-vous de supprimer l'ancienne sauvegarde\n"), ui::vbYes)
        .Question(Confirmer_Personnelle, ui::vbYes).Message(Reussite(false, bases.dossier(), true));
    f.ui.mFichierTelechargerPersonnelle->trigger();
    EXPECT_EQ(Contenu(bases.cheminPersonnel()), Contenu(publiees.cheminPersonnel()));
    EXPECT_EQ(Champ(Ancienne(bases.cheminPersonnel()), "Utilisateur", "UTILISATEUR").toString(), "Jean Martin");
}

// Refused, the personal download leaves the session open; accepted, it comes under its own name beside the open one.
TEST_F(Fichiers, PersonnelleSousSonNomACoteDUneAutre) {
    // The session's personal base has a different file name from the published one.
    BasesTemp autre(Avec(Echantillon(2), [](auto& o) { o.fichierPersonnel = QStringLiteral("RZ_Base_Gazettes_Personnels_2.mdb"); }));
    auto& f = Demarrer_Sur(autre);
    // Refusing the confirmation keeps both bases open.
    script.Question(Confirmer_Personnelle, ui::vbNo);
    f.ui.mFichierTelechargerPersonnelle->trigger();
    EXPECT_TRUE(Tables.Base_Personnelle_Ouverte && Tables.Base_Reference_Ouverte);
    script.Question(Confirmer_Personnelle, ui::vbYes).Message(Reussite(false, autre.dossier(), false));
    f.ui.mFichierTelechargerPersonnelle->trigger();
    // An accepted download closes both bases of the session.
    EXPECT_FALSE(Tables.Base_Personnelle_Ouverte || Tables.Base_Reference_Ouverte);
    // The download arrives under the published name, and the session's own file stays; no .old is
    // made, since no file of that name was there.
    EXPECT_EQ(Contenu(autre.dossier() + "/RZ_Base_Gazettes_Personnels.mdb"), Contenu(publiees.cheminPersonnel()));
    EXPECT_TRUE(QFile::exists(autre.cheminPersonnel()));
    EXPECT_FALSE(QFile::exists(Ancienne(autre.cheminPersonnel())));
}

// Without a base folder the download goes to "Ma Rayonnage/Bases" of the documents folder.
TEST_F(Fichiers, PremierTelechargementDansLeDossierParDefaut) {
    auto& f = Demarrer();
    // With no base folder set, the download goes to `defaut` under the redirected home and becomes
    // Dossier_Bases.
    Session.Dossier_General = maison.path();
    script.Question(Confirmer_Reference, ui::vbYes).Message(Reussite(true, defaut, false));
    f.ui.mFichierTelechargerReference->trigger();
    EXPECT_EQ(QDir(Tables.Dossier_Bases), QDir(defaut));
    EXPECT_EQ(Champ(defaut + "/RZ_Base_Gazettes.mdb", "Générale", "VERSION_MAJ").toInt(), 4);
}

// A missing general folder at "Ouvrir..." or a download: refused, nothing made or fetched; accepted, made.
TEST_F(Fichiers, DossierGeneralAbsent) {
    auto& f = Demarrer();
    // The general folder points to a path that does not exist under the test's home.
    Session.Dossier_General = QDir(maison.path()).filePath(QStringLiteral("absent"));
    const QString question = "Le dossier : \"" + Session.Dossier_General + "\" n'existe pas.\nVoulez-vous le créer";
    const QString pourTelecharger = question + " pour télécharger les deux bases ?";
    // Answering No creates nothing, not even the Documents folder.
    script.Question(question + " ?", ui::vbNo);
    f.ui.mFichierOuvrir->trigger();
    EXPECT_FALSE(QFileInfo::exists(maison.path() + QStringLiteral("/Documents")));
    // Answering Yes creates the default bases folder and asks for the two bases to be downloaded.
    script.Question(question + " ?", ui::vbYes)
        .Message(QStringLiteral("Il vous faut télécharger les deux bases avec le menu :\n\"Fichier  - Télécharger\""),
                 ui::vbInformation, QString(), ui::vbOK);
    f.ui.mFichierOuvrir->trigger();
    EXPECT_TRUE(QFileInfo(defaut).isDir());

    // Documents is removed so the download meets a missing folder again.
    ASSERT_TRUE(QDir(maison.path() + QStringLiteral("/Documents")).removeRecursively());
    // For a download the confirmation comes first, then the folder question with its download
    // wording; No means no request reaches the site.
    script.Question(Confirmer_Personnelle, ui::vbYes).Question(pourTelecharger, ui::vbNo);
    f.ui.mFichierTelechargerPersonnelle->trigger();
    EXPECT_FALSE(QFileInfo::exists(defaut));
    EXPECT_EQ(site.Requetes(QStringLiteral("bases/RZ_Base_Gazettes_Personnels.mdb")), 0);
    script.Question(Confirmer_Personnelle, ui::vbYes).Question(pourTelecharger, ui::vbYes)
        .Message(Reussite(false, defaut, false));
    f.ui.mFichierTelechargerPersonnelle->trigger();
    EXPECT_TRUE(QFile::exists(defaut + "/RZ_Base_Gazettes_Personnels.mdb"));
    // Accepted, the bases land in `defaut` under the documents folder, while the general folder
    // itself is still not created.
    EXPECT_FALSE(QFileInfo::exists(Session.Dossier_General));
}

}  // namespace
