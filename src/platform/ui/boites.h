#pragma once
// Message boxes, input boxes, file and printer dialogs, opening a document with
// its program, and every modal showing of a window go through one replaceable
// service, so that tests answer them from a script.
#include <QString>
#include <QStringList>

class QApplication;
class QDialog;
class QPrinter;
class QTranslator;
class QWidget;

namespace ui {

// Buttons, icons and default button of a message box.
enum : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
// Answers.
enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// A file dialog's request. The filter has the classic form "Texte (*.txt)|*.txt|Tous (*.*)|*.*".
struct DemandeFichier {
    QString titre{};
    QString filtre{};
    int indexFiltre = 1;         // 1-based, as the classic dialog
    QString dossierInitial{};
    QString nomParDefaut{};      // file name proposed (may hold a folder)
    bool annulerEstErreur = false;  // cancel raises rz::Erreur 32755 instead of returning ""
    bool doitExister = false;    // opening: the file must exist
    bool cheminDoitExister = false;  // the file's folder must exist (the file need not)
    QString extensionParDefaut{};  // added to a name typed without an extension ("mdb")
    bool confirmerEcrasement = true;  // saving: ask before replacing
};

// The replaceable service.
class ServiceBoites {
public:
    virtual ~ServiceBoites() = default;
    virtual int MsgBox(const QString& texte, int boutons, const QString& titre) = 0;
    // false when cancelled.
    virtual bool InputBox(const QString& invite, const QString& titre, const QString& defaut, QString& reponse) = 0;
    // Full path chosen, or "" when cancelled.
    virtual QString FichierOuvrir(const DemandeFichier& demande) = 0;
    virtual QString FichierEnregistrer(const DemandeFichier& demande) = 0;
    // Printer set-up on the given printer; false when cancelled. rz::Erreur 3045 when the PDF file
    // named leads to a file the session holds: the set-up is abandoned, the printer unchanged.
    // rz::Erreur 482, the set-up not shown, where that file cannot be checked before Qt opens it.
    virtual bool ConfigurerImprimante(QPrinter& imprimante) = 0;
    // Opens a file with its associated program, or a web/mail address; false on failure.
    virtual bool OuvrirDocument(const QString& cheminOuAdresse) = 0;
    // Starts a program with its arguments (never through a shell); false on failure.
    virtual bool LancerProgramme(const QString& programme, const QStringList& arguments) = 0;
    // Desktop entry / program registered for this file's type, "" if none.
    virtual QString ProgrammeAssocie(const QString& fichier) = 0;
    // Shows the window modally and returns when it is hidden.
    virtual int MontrerModal(QDialog& fenetre) = 0;
};

// Qt implementation.
class ServiceBoitesQt : public ServiceBoites {
public:
    int MsgBox(const QString& texte, int boutons, const QString& titre) override;
    bool InputBox(const QString& invite, const QString& titre, const QString& defaut, QString& reponse) override;
    QString FichierOuvrir(const DemandeFichier& demande) override;
    QString FichierEnregistrer(const DemandeFichier& demande) override;
    bool ConfigurerImprimante(QPrinter& imprimante) override;
    bool OuvrirDocument(const QString& cheminOuAdresse) override;
    bool LancerProgramme(const QString& programme, const QStringList& arguments) override;
    QString ProgrammeAssocie(const QString& fichier) override;
    int MontrerModal(QDialog& fenetre) override;
};

// Current service (the Qt one unless another is installed).
ServiceBoites& Service();
// Installs a service (nullptr: back to the Qt one); returns the previous one.
ServiceBoites* Installer_Service(ServiceBoites* service);

// The calls the windows make.
int MsgBox(const QString& texte, int boutons = vbOKOnly, const QString& titre = QString());
// "" when cancelled.
QString InputBox(const QString& invite, const QString& titre = QString(), const QString& defaut = QString());
QString Fichier_Ouvrir(const DemandeFichier& demande);
QString Fichier_Enregistrer(const DemandeFichier& demande);
bool Configurer_Imprimante(QPrinter& imprimante, bool annulerEstErreur = false);
bool Ouvrir_Document(const QString& cheminOuAdresse);
bool Lancer_Programme(const QString& programme, const QStringList& arguments);
QString Programme_Associe(const QString& fichier);

// The window a box or dialog opened now belongs to: the modal window on top,
// else the active window, else the main window; nullptr when none is shown.
QWidget* Fenetre_Proprietaire();

// Title of boxes given none: the application's title.
QString Titre_Application();
void Definir_Titre_Application(const QString& titre);

// The program is French whatever the system says. Before the QApplication is
// made: Qt's system locale, which the standard dialogs read (dates, sizes),
// becomes French. Then Installer_Francais: the default QLocale French, Qt's own
// French translations (false if they are missing), the user's environment
// given back to the programs the program starts.
void Preparer_Francais();
bool Installer_Francais(QApplication& application);
// Loads one of Qt's French translation modules ("qtbase").
bool Charger_Traduction_Qt(QTranslator& traduction, const QString& module);

// "Texte (*.txt)|*.txt|Tous (*.*)|*.*" -> Qt's "Texte (*.txt);;Tous (*.*)" (patterns taken from the second member).
QStringList Filtres_Qt(const QString& filtreClassique);

}  // namespace ui
