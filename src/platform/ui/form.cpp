/*
 * Implements the window lifecycle. Load builds the window through Initialiser, then runs
 * Form_Load. Unload runs Form_Unload, then Decharger_Force hides the window, rebuilds its controls
 * through Reconstruire and calls Apres_Dechargement. Form and FormPrincipale pass Qt's close,
 * show, activation and resize events to the Evenement_ methods, which run handlers through Garde.
 * Forms keeps a static table with one instance per class and drops entries as objects are
 * destroyed. s_dernierActif keeps Form_Activate from running twice, and s_fin records that the
 * main window was unloaded.
 */
#include "ui/form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "ui/boites.h"
#include "ui/garde.h"

namespace ui {

namespace {
// QPointer turns null if that window is destroyed.
QPointer<QWidget> s_dernierActif;  // the window whose Form_Activate ran last
bool s_fin = false;

// Enter on a button that has the focus clicks it, as Space does: a window opened with
// the focus on "Ok" is answered with Enter.
class EntreeSurBouton : public QObject {
public:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int touche = static_cast<QKeyEvent*>(e)->key();
        auto* bouton = qobject_cast<QPushButton*>(objet);
        // Other keys and other objects pass through untouched.
        if (!bouton || (touche != Qt::Key_Return && touche != Qt::Key_Enter) || !bouton->isEnabled()) return false;
        bouton->click();
        return true;
    }
};

// What Qt would otherwise guess for a window: a dialog's buttons are not default
// buttons (Enter in a box clicks nothing), and labels show stored text as written.
void Decisions_Fenetre(QWidget& fenetre) {
    // One filter serves every button. This runs again after each rebuild, so the filter is removed
    // before it is added.
    static EntreeSurBouton entree;
    for (auto* b : fenetre.findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->removeEventFilter(&entree);
        b->installEventFilter(&entree);
    }
    // Labels never interpret their text as rich text.
    for (auto* l : fenetre.findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
}

// A window opens centred over its owner, the window the user works in (else the
// main window); the first window, which has none, centred on the screen.
void Centrer(QWidget& fenetre) {
    // A window already shown keeps its position.
    if (fenetre.isVisible()) return;
    QWidget* proprietaire = QApplication::activeWindow();
    // The fallback is a visible, non-minimized main window. The last one found wins.
    if (!proprietaire || proprietaire == &fenetre || !proprietaire->isVisible()) {
        proprietaire = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FormPrincipale*>(w) && w->isVisible() && !w->isMinimized()) proprietaire = w;
    }
    const QScreen* ecran = proprietaire ? proprietaire->screen() : fenetre.screen();
    const QRect zone = proprietaire ? proprietaire->frameGeometry() : ecran->availableGeometry();
    QRect cadre(QPoint(), fenetre.frameGeometry().size());
    cadre.moveCenter(zone.center());
    const QRect ecranZone = ecran->availableGeometry();
    // Clamps the window to the screen. Example: a screen spanning 0..1919 and a 400-pixel window
    // centred at left 1700 moves to 1519.
    cadre.moveLeft(std::max(ecranZone.left(), std::min(cadre.left(), ecranZone.right() - cadre.width())));
    cadre.moveTop(std::max(ecranZone.top(), std::min(cadre.top(), ecranZone.bottom() - cadre.height())));
    fenetre.move(cadre.topLeft());
}
}  // namespace

// ---- FormCommun

void FormCommun::Initialiser() {
    // The rebuild deferred for an unloaded main window happens at its next load.
    if (m_aRemettre) {
        m_aRemettre = false;
        Reconstruire();
    }
    if (m_construit) return;
    Construire_Ui();
    Decisions_Fenetre(m_fenetre);
    m_construit = true;
}

void FormCommun::Load() {
    if (m_charge) return;
    Initialiser();
    m_charge = true;
    // The flag is reset even when Form_Load throws, before the exception goes on.
    m_enChargement = true;
    try {
        Form_Load();
    } catch (...) {
        m_enChargement = false;
        throw;
    }
    m_enChargement = false;
}

bool FormCommun::Unload() {
    // Returns true without running Form_Unload again when the window is not loaded or is already
    // unloading.
    if (!m_charge || m_enDechargement) return true;
    m_enDechargement = true;
    bool annuler = false;
    try {
        Form_Unload(annuler);
    } catch (...) {
        m_enDechargement = false;
        throw;
    }
    m_enDechargement = false;
    // A cancel leaves the window loaded and visible.
    if (annuler) return false;
    Decharger_Force();
    return true;
}

void FormCommun::Decharger_Force() {
    m_charge = false;
    m_fenetre.hide();
    // Forgetting the window lets Form_Activate run again at its next show.
    if (s_dernierActif == &m_fenetre) s_dernierActif = nullptr;
    // Unloading the main window ends the program: its controls are put back only
    // if it is loaded again, not rebuilt for a program that is ending.
    if (qobject_cast<QMainWindow*>(&m_fenetre))
        m_aRemettre = true;
    else
        Reconstruire();
    // For the main window this ends the program.
    Apres_Dechargement();
}

void FormCommun::Reconstruire() {
    // The old controls may be running the handler that unloads: they go later.
    const auto enfants = m_fenetre.children();
    // Works on a copy, because reparenting changes the children list. Child windows are skipped.
    for (QObject* o : enfants) {
        if (auto* w = qobject_cast<QWidget*>(o)) {
            if (w->isWindow()) continue;
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        } else if (qobject_cast<QAction*>(o) || qobject_cast<QActionGroup*>(o) || qobject_cast<QButtonGroup*>(o)) {
            o->setParent(nullptr);
            o->deleteLater();
        }
    }
    // A dialog's old layout is removed so Construire_Ui can install a new one.
    if (!qobject_cast<QMainWindow*>(&m_fenetre)) delete m_fenetre.layout();
    Construire_Ui();
    Decisions_Fenetre(m_fenetre);
}

QString FormCommun::Caption() const { return m_fenetre.windowTitle(); }
void FormCommun::setCaption(const QString& texte) { m_fenetre.setWindowTitle(texte); }

// A frame x of 100 pixels reads as 1500 twips.
int FormCommun::Left() const { return PixelsVersTwips(m_fenetre.frameGeometry().x()); }
int FormCommun::Top() const { return PixelsVersTwips(m_fenetre.frameGeometry().y()); }
int FormCommun::Width() const { return PixelsVersTwips(m_fenetre.frameGeometry().width()); }
int FormCommun::Height() const { return PixelsVersTwips(m_fenetre.frameGeometry().height()); }
int FormCommun::ScaleWidth() const { return PixelsVersTwips(m_fenetre.width()); }
int FormCommun::ScaleHeight() const { return PixelsVersTwips(m_fenetre.height()); }

void FormCommun::Move(int left, int top, int width, int height) {
    m_fenetre.move(TwipsVersPixels(left), TwipsVersPixels(top));
    const QRect cadre = m_fenetre.frameGeometry();
    // Width and height are outer sizes, so the frame border is subtracted. 6000 twips gives 400
    // pixels, and with a 16-pixel border the client area is 384.
    const int bordL = cadre.width() - m_fenetre.width(), bordH = cadre.height() - m_fenetre.height();
    const int w = width >= 0 ? TwipsVersPixels(width) - bordL : m_fenetre.width();
    const int h = height >= 0 ? TwipsVersPixels(height) - bordH : m_fenetre.height();
    // Never smaller than one pixel.
    m_fenetre.resize(std::max(1, w), std::max(1, h));
}

void FormCommun::setLeft(int twips) { Move(twips, Top()); }
void FormCommun::setTop(int twips) { Move(Left(), twips); }
void FormCommun::setWidth(int twips) { Move(Left(), Top(), twips, -1); }
void FormCommun::setHeight(int twips) { Move(Left(), Top(), -1, twips); }

int FormCommun::WindowState() const {
    if (m_fenetre.isMinimized()) return 1;
    if (m_fenetre.isMaximized()) return 2;
    return 0;
}

void FormCommun::setWindowState(int etat) {
    // Any value other than 1 or 2 means normal.
    m_fenetre.setWindowState(etat == 1 ? Qt::WindowMinimized : etat == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
}

void FormCommun::Evenement_Fermeture(QCloseEvent* e) {
    // The close box unloads through Form_Unload, which may cancel.
    e->ignore();
    Garde([this] { Unload(); });
}

void FormCommun::Evenement_Montre() {
    if (!m_charge) return;
    // Resize runs before Activate. s_dernierActif is set first, so the activation change that
    // follows does not repeat Form_Activate.
    Garde([this] { Form_Resize(); });
    s_dernierActif = &m_fenetre;
    Garde([this] { Form_Activate(); });
}

void FormCommun::Evenement_Activation() {
    // Runs only when the window becomes active and was not the last one activated. Switching
    // between two windows runs it each time.
    if (!m_charge || !m_fenetre.isActiveWindow() || s_dernierActif == &m_fenetre) return;
    s_dernierActif = &m_fenetre;
    Garde([this] { Form_Activate(); });
}

void FormCommun::Evenement_Redimension() {
    // Resizes while hidden or unloaded run no handler.
    if (m_charge && m_fenetre.isVisible()) Garde([this] { Form_Resize(); });
}

// ---- Form

Form::Form(QWidget* parent) : QDialog(parent), FormCommun(static_cast<QWidget&>(*this)) {}

void Form::Show() {
    Load();
    // Form_Load may have unloaded the window, so it is not shown.
    if (!Charge()) return;
    Centrer(*this);
    show();
    raise();
    activateWindow();
}

int Form::ShowModal() {
    Load();
    // Returns vbCancel when loading left the window unloaded.
    if (!Charge()) return vbCancel;
    Centrer(*this);
    return Service().MontrerModal(*this);
}

void Form::closeEvent(QCloseEvent* e) { Evenement_Fermeture(e); }

void Form::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous shows, sent by the window system, run no handler.
    if (!e->spontaneous()) Evenement_Montre();
}

void Form::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) Evenement_Activation();
}

void Form::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Evenement_Redimension();
}

// ---- FormPrincipale

FormPrincipale::FormPrincipale(QWidget* parent) : QMainWindow(parent), FormCommun(static_cast<QWidget&>(*this)) {}

void FormPrincipale::Show() {
    Load();
    // Unlike Form::Show, the main window is not centred.
    if (!Charge()) return;
    show();
    raise();
    activateWindow();
}

bool FormPrincipale::Fin_Demandee() { return s_fin; }
void FormPrincipale::Reinitialiser_Fin() { s_fin = false; }

void FormPrincipale::Apres_Dechargement() {
    s_fin = true;
    // This window is excluded: its own unload already ran.
    Forms::Decharger_Tout(this);
    QCoreApplication::exit(0);
}

void FormPrincipale::closeEvent(QCloseEvent* e) {
    Evenement_Fermeture(e);
}

void FormPrincipale::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!e->spontaneous()) Evenement_Montre();
}

void FormPrincipale::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) Evenement_Activation();
}

void FormPrincipale::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Evenement_Redimension();
}

// ---- Forms

std::vector<Forms::Entree>& Forms::Table() {
    static std::vector<Entree> table;
    return table;
}

void Forms::Inscrire(std::type_index type, QObject* objet, FormCommun* commun) {
    Table().push_back(Entree{type, objet, commun});
    // The entry leaves the table when its object is destroyed.
    QObject::connect(objet, &QObject::destroyed, [objet] {
        auto& t = Table();
        std::erase_if(t, [objet](const Entree& e) { return e.objet == objet; });
    });
    // The main window's unload ends the program.
    if (qobject_cast<FormPrincipale*>(objet)) s_fin = false;
}

QList<FormCommun*> Forms::Chargees() {
    QList<FormCommun*> liste;
    for (const auto& e : Table())
        if (e.commun->Charge()) liste << e.commun;
    return liste;
}

void Forms::Decharger_Tout(FormCommun* sauf) {
    for (FormCommun* f : Chargees()) {
        if (f == sauf) continue;
        bool annuler = false;
        // The cancel flag is ignored: the window is unloaded anyway.
        Garde([&] { f->Form_Unload(annuler); });
        f->Decharger_Force();
    }
}

void Forms::Detruire() {
    // Works on a copy and disconnects destroyed, so deleting does not edit the table while it is
    // being walked.
    auto table = Table();
    Table().clear();
    for (auto& e : table) {
        QObject::disconnect(e.objet, &QObject::destroyed, nullptr, nullptr);
        delete e.objet;
    }
    s_dernierActif = nullptr;
    s_fin = false;
}

}  // namespace ui
