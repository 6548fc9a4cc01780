#pragma once
// Windows: one instance per window class, created on first use; Form_Load at
// each loading; Unload gives the controls back their designed layout but keeps
// the window's own variables.
//
// A window class builds its controls in Construire_Ui (setupUi and the
// connections of its handlers); the base calls it once when the instance is
// created and again after each Unload, so controls always exist (the main
// window's, whose Unload ends the program, only when it is loaded again).
//
//   class fNotice : public ui::Form {
//       Q_OBJECT
//   public:
//       Ui::fNotice ui;
//   protected:
//       void Construire_Ui() override { ui.setupUi(this); ui::Connecter(ui.bOK, &QPushButton::clicked, [this] { bOK_Click(); }); }
//       void Form_Load() override;
//   };
//   ui::Forms::Instance<fNotice>().ShowModal();
#include <QDialog>
#include <QMainWindow>
#include <functional>
#include <vector>
#include <typeindex>

namespace ui {

constexpr int TwipsParPixel = 15;
inline int TwipsVersPixels(int twips) { return twips / TwipsParPixel; }
inline int PixelsVersTwips(int pixels) { return pixels * TwipsParPixel; }

// Behaviour shared by both kinds of window.
class FormCommun {
public:
    virtual ~FormCommun() = default;
    // Load statement: builds if needed and runs Form_Load (once until Unload).
    void Load();
    // Runs Form_Unload; unless cancelled, hides the window and puts the controls back. Returns false if cancelled.
    bool Unload();
    bool Charge() const { return m_charge; }

    QString Caption() const;
    void setCaption(const QString& texte);

    // Geometry in twips.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top, int width = -1, int height = -1);
    // Inner size in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;

    // Minimized / normal / maximized: 1 / 0 / 2 as the classic WindowState.
    int WindowState() const;
    void setWindowState(int etat);

    // Called once after the instance is built (Forms::Instance does it).
    void Initialiser();
    // Unload without asking Form_Unload (end of program, tests).
    void Decharger_Force();
    QWidget& Fenetre() const { return m_fenetre; }

protected:
    explicit FormCommun(QWidget& fenetre) : m_fenetre(fenetre) {}
    virtual void Construire_Ui() = 0;
    virtual void Form_Load() {}
    virtual void Form_Unload(bool& annuler) { (void)annuler; }
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    // After the window was unloaded.
    virtual void Apres_Dechargement() {}

    // To be called from the widget's event overrides.
    void Evenement_Fermeture(class QCloseEvent* e);
    void Evenement_Montre();
    void Evenement_Activation();
    void Evenement_Redimension();

    QWidget& m_fenetre;

private:
    friend class Form;
    friend class FormPrincipale;
    friend class Forms;
    void Reconstruire();
    bool m_construit = false;
    bool m_aRemettre = false;  // unloaded main window: controls put back at its next loading
    bool m_charge = false;
    bool m_enDechargement = false;
    bool m_enChargement = false;
};

// Every window but the main one.
class Form : public QDialog, public FormCommun {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    // Loads if needed and shows modeless.
    void Show();
    // Loads if needed and shows modally through the box service; returns when hidden or unloaded.
    int ShowModal();
    void Hide() { hide(); }

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Escape does not close a window by itself (no button of the classic windows is a cancel button).
    void reject() override {}
};

// The main window. Unloading it (even from inside its own Form_Load) ends the program.
class FormPrincipale : public QMainWindow, public FormCommun {
    Q_OBJECT
public:
    explicit FormPrincipale(QWidget* parent = nullptr);
    void Show();
    // True once the main window was unloaded: the program ends (main() checks it after the load).
    static bool Fin_Demandee();
    static void Reinitialiser_Fin();

protected:
    // Unloads every other window and ends the event loop.
    void Apres_Dechargement() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

// The single instance of each window class.
class Forms {
public:
    template <class F>
    static F& Instance() {
        if (F* f = Existante<F>()) return *f;
        auto* f = new F();
        Inscrire(std::type_index(typeid(F)), f, f);
        f->Initialiser();
        return *f;
    }
    // The instance if already built, without building it.
    template <class F>
    static F* Existante() {
        for (const auto& e : Table())
            if (e.type == std::type_index(typeid(F))) return static_cast<F*>(e.objet);
        return nullptr;
    }
    // Loaded windows, in order of creation.
    static QList<FormCommun*> Chargees();
    // Unloads every loaded window but the one given (Form_Unload runs; a cancel is not honoured).
    static void Decharger_Tout(FormCommun* sauf = nullptr);
    // Destroys every instance (tests).
    static void Detruire();

private:
    struct Entree {
        std::type_index type;
        QObject* objet;
        FormCommun* commun;
    };
    static void Inscrire(std::type_index type, QObject* objet, FormCommun* commun);
    static std::vector<Entree>& Table();
};

}  // namespace ui
