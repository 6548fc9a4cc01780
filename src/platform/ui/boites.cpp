#include "ui/boites.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>
#include <QWindow>
#include <optional>

#include "core/erreur.h"
#include "dao/dao.h"

namespace ui {

namespace {

// The classic printer error.
constexpr long ErreurImprimante = 482;

ServiceBoites* s_service = nullptr;
QString s_titre;

ServiceBoitesQt& ServiceQt() {
    static ServiceBoitesQt service;
    return service;
}

QString Titre(const QString& titre) { return titre.isEmpty() ? Titre_Application() : titre; }

QWidget* Parent() { return Fenetre_Proprietaire(); }

}  // namespace

QWidget* Fenetre_Proprietaire() {
    if (QWidget* modale = QApplication::activeModalWidget()) return modale;
    if (QWidget* active = QApplication::activeWindow()) return active;
    // Under a window manager that gave the focus elsewhere: the main window, or any window shown.
    QWidget* visible = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
        if (qobject_cast<QMainWindow*>(w)) return w;
        if (!visible) visible = w;
    }
    return visible;
}

ServiceBoites& Service() { return s_service ? *s_service : ServiceQt(); }

ServiceBoites* Installer_Service(ServiceBoites* service) {
    ServiceBoites* avant = s_service;
    s_service = service;
    return avant;
}

QString Titre_Application() {
    if (!s_titre.isEmpty()) return s_titre;
    return QCoreApplication::applicationName();
}

void Definir_Titre_Application(const QString& titre) { s_titre = titre; }

QStringList Filtres_Qt(const QString& filtreClassique) {
    QStringList filtres;
    const QStringList parties = filtreClassique.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parties.size(); i += 2) {
        QString motifs = parties[i + 1];
        motifs.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "*.*" means every file, extension or not.
        motifs.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        QString libelle = parties[i];
        const int p = libelle.indexOf(QLatin1Char('('));
        if (p >= 0) libelle = libelle.left(p).trimmed();
        filtres << QStringLiteral("%1 (%2)").arg(libelle, motifs.simplified());
    }
    return filtres;
}

// ---- Qt implementation

int ServiceBoitesQt::MsgBox(const QString& texte, int boutons, const QString& titre) {
    QMessageBox boite(Parent());
    boite.setWindowTitle(Titre(titre));
    boite.setText(texte);
    switch (boutons & 0x70) {
    case vbCritical: boite.setIcon(QMessageBox::Critical); break;
    case vbQuestion: boite.setIcon(QMessageBox::Question); break;
    case vbExclamation: boite.setIcon(QMessageBox::Warning); break;
    case vbInformation: boite.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct B {
        QMessageBox::StandardButton qt;
        int reponse;
    };
    QList<B> liste;
    switch (boutons & 0x7) {
    case vbOKCancel: liste = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore: liste = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}}; break;
    case vbYesNoCancel: liste = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbYesNo: liste = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: liste = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: liste = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons ensemble;
    for (const auto& b : liste) ensemble |= b.qt;
    boite.setStandardButtons(ensemble);
    const int defaut = std::min(int(liste.size()) - 1, (boutons & 0x300) >> 8);
    boite.setDefaultButton(liste[defaut].qt);
    // Escape answers Cancel where there is one, otherwise the only button.
    for (const auto& b : liste)
        if (b.reponse == vbCancel || liste.size() == 1) boite.setEscapeButton(b.qt);
    boite.exec();
    const auto clique = boite.standardButton(boite.clickedButton());
    for (const auto& b : liste)
        if (b.qt == clique) return b.reponse;
    return liste.size() == 1 ? vbOK : vbCancel;
}

bool ServiceBoitesQt::InputBox(const QString& invite, const QString& titre, const QString& defaut, QString& reponse) {
    bool ok = false;
    reponse = QInputDialog::getText(Parent(), Titre(titre), invite, QLineEdit::Normal, defaut, &ok);
    if (!ok) reponse.clear();
    return ok;
}

namespace {
QString Depart(const DemandeFichier& d) {
    QString dossier = d.dossierInitial;
    if (dossier.isEmpty()) dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (d.nomParDefaut.isEmpty()) return dossier;
    if (QFileInfo(d.nomParDefaut).isAbsolute()) return d.nomParDefaut;
    return dossier + QLatin1Char('/') + d.nomParDefaut;
}
// The kind and icon of a listed file come from its name alone. Qt's own guess reads a file whose
// name says nothing (no extension, a base's journal), and on POSIX closing it lets go every lock
// this process holds on that file: a base the session holds would no longer be held.
class IconesParNom : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        return QFileIconProvider::icon(info.isRoot() ? Drive : info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) return QFileIconProvider::type(info);
        const QMimeType type = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }
};
// Never destroyed: a listing may outlive its dialog.
QAbstractFileIconProvider* Icones_Par_Nom() {
    static auto* const icones = new IconesParNom;
    return icones;
}

// Shows a file dialog, made without a folder, with the request's filters; the chosen file, "" when cancelled.
QString Fichier_Choisir(QFileDialog& boite, const DemandeFichier& d) {
    // Given before the dialog looks at a file (a folder given to its constructor is listed, the file
    // proposed read, at once). A desktop's own dialog, which runs in this process too, would guess
    // kinds by reading the files: Qt's is used everywhere.
    boite.setOption(QFileDialog::DontUseNativeDialog);
    boite.setIconProvider(Icones_Par_Nom());
    const QFileInfo depart(Depart(d));
    if (depart.isDir()) {
        boite.setDirectory(depart.filePath());
    } else {
        boite.setDirectory(depart.absolutePath());
        boite.selectFile(depart.fileName());
    }
    const QStringList filtres = Filtres_Qt(d.filtre);
    if (!filtres.isEmpty()) {
        boite.setNameFilters(filtres);
        boite.selectNameFilter(filtres.value(d.indexFiltre - 1, filtres.first()));
    }
    if (!d.extensionParDefaut.isEmpty()) boite.setDefaultSuffix(d.extensionParDefaut);
    for (;;) {
        if (boite.exec() != QDialog::Accepted || boite.selectedFiles().isEmpty()) return QString();
        const QString choisi = boite.selectedFiles().first();
        if (!d.cheminDoitExister || QFileInfo(choisi).absoluteDir().exists()) return choisi;
        // As the classic dialog: the user corrects the path, the dialog stays.
        QMessageBox::warning(&boite, boite.windowTitle(),
                             QStringLiteral("Le chemin d'accès n'existe pas.\nVérifiez que le chemin d'accès est correct."));
    }
}

}  // namespace

QString ServiceBoitesQt::FichierOuvrir(const DemandeFichier& d) {
    QFileDialog boite(Parent(), Titre(d.titre));
    boite.setAcceptMode(QFileDialog::AcceptOpen);
    boite.setFileMode(d.doitExister ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    return Fichier_Choisir(boite, d);
}

QString ServiceBoitesQt::FichierEnregistrer(const DemandeFichier& d) {
    QFileDialog boite(Parent(), Titre(d.titre));
    boite.setAcceptMode(QFileDialog::AcceptSave);
    boite.setFileMode(QFileDialog::AnyFile);
    if (!d.confirmerEcrasement) boite.setOption(QFileDialog::DontConfirmOverwrite);
    return Fichier_Choisir(boite, d);
}

bool ServiceBoitesQt::ConfigurerImprimante(QPrinter& imprimante) {
    // The printers, printing to a PDF file, and the paper through "Propriétés". A set-up prints
    // nothing, and the copies are the program's own choice.
    QPrintDialog boite(&imprimante, Parent());
    boite.setWindowTitle(QStringLiteral("Configuration de l'impression"));
    boite.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (QWidget* copies = boite.findChild<QWidget*>(QStringLiteral("copies"))) copies->setEnabled(false);
    auto* boutons = boite.findChild<QDialogButtonBox*>();
    if (boutons)
        if (QPushButton* ok = boutons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    // Qt checks the PDF file named on OK by opening it, and on POSIX closing it lets go every lock
    // this process holds on that file: a file the session holds is refused first (3045), the
    // set-up abandoned. Qt's check then runs as it would have; a Qt without it accepts at once.
    // Where Qt's own handling of OK cannot be taken off the button, the set-up is not shown.
    auto* fichier = boite.findChild<QLineEdit*>(QStringLiteral("filename"));
    const bool verificationQt = boite.metaObject()->indexOfSlot("_q_checkFields()") >= 0;
    const bool detache = boutons && fichier &&
                         (verificationQt ? QObject::disconnect(boutons, SIGNAL(accepted()), &boite, SLOT(_q_checkFields()))
                                         : QObject::disconnect(boutons, &QDialogButtonBox::accepted, &boite, nullptr));
#ifndef Q_OS_WIN  // there the set-up is the system's own, and closing a file keeps the other handles' locks
    if (!detache)
        throw rz::Erreur(ErreurImprimante, QStringLiteral("La configuration de l'impression ne peut pas vérifier le fichier "
                                                          "PDF choisi avant de l'ouvrir : elle n'est pas disponible."));
#endif
    std::optional<rz::Erreur> refus;
    if (detache) {
        QObject::connect(boutons, &QDialogButtonBox::accepted, &boite, [&boite, fichier, &refus, verificationQt] {
            try {
                if (fichier->isEnabled() && !fichier->text().isEmpty()) dao::RefuserSiTenu(fichier->text());
            } catch (const rz::Erreur& e) {
                refus = e;
                boite.reject();
                return;
            }
            if (!verificationQt || !QMetaObject::invokeMethod(&boite, "_q_checkFields")) boite.accept();
        });
    }
    // Its file-name completion lists the home folder as the dialog opens: kinds by name there too.
    for (QFileSystemModel* modele : boite.findChildren<QFileSystemModel*>()) modele->setIconProvider(Icones_Par_Nom());
    // Its "..." chooses the file in the program's own save dialog, which reads no file it lists; as
    // Qt's own, it then takes the PDF entry, the last of the printers, so that the file is used.
    auto* parcourir = boite.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    auto* imprimantes = boite.findChild<QComboBox*>(QStringLiteral("printers"));
    if (parcourir && fichier) {
        QObject::disconnect(parcourir, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(parcourir, &QAbstractButton::clicked, &boite, [fichier, imprimantes] {
            const QString choisi = Fichier_Enregistrer({.titre = QCoreApplication::translate("QPrintDialog", "Print To File ..."),
                                                        .nomParDefaut = fichier->text(), .confirmerEcrasement = false});
            if (choisi.isEmpty()) return;
            fichier->setText(QDir::toNativeSeparators(choisi));
            if (imprimantes) imprimantes->setCurrentIndex(imprimantes->count() - 1);
        });
    }
    const bool accepte = boite.exec() == QDialog::Accepted;
    if (refus) throw *refus;
    if (!accepte) return false;
    imprimante.setCopyCount(1);
    return true;
}

bool ServiceBoitesQt::OuvrirDocument(const QString& cheminOuAdresse) {
    const QUrl url = cheminOuAdresse.contains(QStringLiteral("://")) || cheminOuAdresse.startsWith(QStringLiteral("mailto:"))
                         ? QUrl(cheminOuAdresse)
                         : QUrl::fromLocalFile(cheminOuAdresse);
    return QDesktopServices::openUrl(url);
}

bool ServiceBoitesQt::LancerProgramme(const QString& programme, const QStringList& arguments) {
    return QProcess::startDetached(programme, arguments);
}

QString ServiceBoitesQt::ProgrammeAssocie(const QString& fichier) {
    // The desktop's registered handler for the file's type, through xdg-mime (never a shell).
    const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdg.isEmpty() || !QFileInfo::exists(fichier)) return QString();
    QProcess type;
    type.start(xdg, {QStringLiteral("query"), QStringLiteral("filetype"), fichier});
    if (!type.waitForFinished(5000)) return QString();
    const QString mime = QString::fromLocal8Bit(type.readAllStandardOutput()).trimmed();
    if (mime.isEmpty()) return QString();
    QProcess defaut;
    defaut.start(xdg, {QStringLiteral("query"), QStringLiteral("default"), mime});
    if (!defaut.waitForFinished(5000)) return QString();
    return QString::fromLocal8Bit(defaut.readAllStandardOutput()).trimmed();
}

int ServiceBoitesQt::MontrerModal(QDialog& fenetre) {
    fenetre.setWindowModality(Qt::ApplicationModal);
    // Kept above the window that opens it by the window manager.
    QWidget* proprietaire = Fenetre_Proprietaire();
    QPointer<QWidget> retour;
    if (proprietaire && proprietaire->window() != &fenetre) {
        retour = proprietaire->window();
        fenetre.winId();
        if (QWindow* w = fenetre.windowHandle()) w->setTransientParent(proprietaire->window()->windowHandle());
    }
    const int resultat = fenetre.exec();
    // The window that opened it becomes the active one again, the one the user goes on with (a
    // window manager may leave no window active once the modal one is gone).
    if (retour && retour->isVisible()) retour->activateWindow();
    return resultat;
}

// ---- The calls of the windows

int MsgBox(const QString& texte, int boutons, const QString& titre) { return Service().MsgBox(texte, boutons, titre); }

QString InputBox(const QString& invite, const QString& titre, const QString& defaut) {
    QString reponse;
    if (!Service().InputBox(invite, titre, defaut, reponse)) return QString();
    return reponse;
}

namespace {
QString Annule(const DemandeFichier& d) {
    if (d.annulerEstErreur) throw rz::Erreur(rz::err::DialogueAnnule, QStringLiteral("Annulation sélectionnée."));
    return QString();
}
}  // namespace

QString Fichier_Ouvrir(const DemandeFichier& demande) {
    const QString f = Service().FichierOuvrir(demande);
    return f.isEmpty() ? Annule(demande) : f;
}

QString Fichier_Enregistrer(const DemandeFichier& demande) {
    const QString f = Service().FichierEnregistrer(demande);
    return f.isEmpty() ? Annule(demande) : f;
}

bool Configurer_Imprimante(QPrinter& imprimante, bool annulerEstErreur) {
    if (Service().ConfigurerImprimante(imprimante)) return true;
    if (annulerEstErreur) throw rz::Erreur(rz::err::DialogueAnnule, QStringLiteral("Annulation sélectionnée."));
    return false;
}

bool Ouvrir_Document(const QString& cheminOuAdresse) { return Service().OuvrirDocument(cheminOuAdresse); }
bool Lancer_Programme(const QString& programme, const QStringList& arguments) {
    return Service().LancerProgramme(programme, arguments);
}
QString Programme_Associe(const QString& fichier) { return Service().ProgrammeAssocie(fichier); }

bool Charger_Traduction_Qt(QTranslator& traduction, const QString& module) {
    return traduction.load(QLocale(QLocale::French, QLocale::France), module, QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

namespace {
const QLocale Francais(QLocale::French, QLocale::France);
// The user's LC_ALL before Preparer_Francais, to give back once Qt has read its own.
std::optional<QByteArray> s_lcAll;
}  // namespace

void Preparer_Francais() {
    // Qt reads the system locale once, while the application is made.
    s_lcAll = qEnvironmentVariableIsSet("LC_ALL") ? std::optional<QByteArray>(qgetenv("LC_ALL")) : std::nullopt;
    qputenv("LC_ALL", "fr_FR.UTF-8");
}

namespace {
// Qt names the kinds of files under a context its French catalogue does not
// hold yet; the same words stand under the file dialog's own context.
class TraductionTypesFichiers : public QTranslator {
public:
    explicit TraductionTypesFichiers(const QTranslator& qtbase) : m_qtbase(qtbase) {}
    QString translate(const char* contexte, const char* source, const char*, int n) const override {
        if (qstrcmp(contexte, "QAbstractFileIconProvider") != 0) return QString();
        return m_qtbase.translate("QFileDialog", source, nullptr, n);
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator& m_qtbase;
};
}  // namespace

bool Installer_Francais(QApplication& application) {
    if (qgetenv("LC_ALL") == "fr_FR.UTF-8") {
        if (s_lcAll) qputenv("LC_ALL", *s_lcAll);
        else qunsetenv("LC_ALL");
    }
    QLocale::setDefault(Francais);
    static QTranslator qtbase;
    if (!Charger_Traduction_Qt(qtbase, QStringLiteral("qtbase"))) return false;
    application.installTranslator(&qtbase);
    static TraductionTypesFichiers typesFichiers(qtbase);
    application.installTranslator(&typesFichiers);
    return true;
}

}  // namespace ui
