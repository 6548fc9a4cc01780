// Report window: loading, the preparing of a report, the page layout and paging.
#include "reports/fEtats.h"

#include "ui_fEtats.h"

#include <QMouseEvent>
#include <QScrollBar>

#include "reports/etat_erreurs.h"
#include "session/erreur_afficher.h"
#include "session/mGazettes.h"
#include "ui/boites.h"
#include "ui/garde.h"

using namespace mGazettes;

namespace {

// Pairs a request code with the window caption and the function that builds that report into the
// engine.
struct Demande {
    const char* code;
    const char* legende;
    void (*constructeur)(etats::Moteur_Etat&);
};

// The reports this window builds, by request code.
const Demande Demandes[] = {
    {"Erreurs_Gazette", "Liste des erreurs sur les gazettes (Aperçu)", &etats::Etat_Erreurs_Gazettes},
    {"Erreurs_Numero", "Liste des erreurs sur les numéros (Aperçu)", &etats::Etat_Erreurs_Numeros},
    {"Erreurs_Article", "Liste des erreurs sur les articles (Aperçu)", &etats::Etat_Erreurs_Articles},
};

// Thickness of a scroll bar in twips.
constexpr int Epaisseur_Barre = 255;

// Converts twips to pixels, rounded. At 15 twips per pixel, 1500 twips gives 100 pixels.
int Pixels(double twips) { return int(std::lround(twips / ui::TwipsParPixel)); }

}  // namespace

fEtats::fEtats() = default;
fEtats::~fEtats() = default;

void fEtats::Montrer() { ui::Forms::Instance<fEtats>().ShowModal(); }

QPrinter& fEtats::Imprimante() { return mGazettes::Imprimante(); }

void fEtats::Construire_Ui() {
    if (!ui) ui = std::make_unique<Ui::fEtats>();
    ui->setupUi(this);
    // The engine calls back through Etat.Fenetre into this window's overrides: Page_Afficher,
    // Pages_Lister, Panneau and the others.
    Etat.Fenetre = this;
    ui->bMenu->AjouterOnglet(QStringLiteral("&Préc."), QStringLiteral("Précédent"));
    ui->bMenu->AjouterOnglet(QStringLiteral("&Suiv."), QStringLiteral("Suivant"));
    ui->bMenu->AjouterOnglet(QStringLiteral("&Imprimer"), QStringLiteral("Imprimer"));
    ui->bMenu->AjouterOnglet(QStringLiteral("&Fermer"), QStringLiteral("Fermer"));
    // The printer set-up, which the classic bar reached only by its key.
    ui->bMenu->AjouterOnglet(QStringLiteral("&Configurer"), QStringLiteral("Configurer"));
    const char* conseils[] = {"Page précédente", "Page suivante", "Impression", "Abandon de l'impression",
                              "Configuration de l'imprimante"};
    // Tips are matched to tabs by position, so the array must follow the order of the
    // AjouterOnglet calls above and have at least as many entries as there are tabs.
    for (int i = 0; i < ui->bMenu->count(); ++i) ui->bMenu->setTabToolTip(i, QString::fromUtf8(conseils[i]));

    struct P {
        const char* cle;
        const char* conseil;
        int largeur;
    };
    // Each panel's key is stored on its label as "cle", and the label gets this window's filter,
    // so a click reaches brEtat_PanelClick with that key.
    for (const P& p : {P{"noPage", "Numéro de la page en cours", 1500}, P{"nbPages", "Nombre de pages", 1500},
                       P{"ImpAnnuler", "Indicateur d'impression en cours", 900},
                       P{"noPageImp", "N° de page si impression en cours", 0}}) {
        ui::Panneau& panneau = ui->brEtat->AjouterPanneau(QString::fromLatin1(p.cle), p.largeur);
        panneau.setToolTipText(QString::fromUtf8(p.conseil));
        panneau.Etiquette()->setProperty("cle", QString::fromLatin1(p.cle));
        panneau.Etiquette()->installEventFilter(this);
    }

    // A click on a tab, even the chosen one, is a button's click; a tab chosen
    // another way (its mnemonic) comes through Click.
    // A bar left over from the last showing, on its way out, clicks nothing.
    ui::TabStrip* barre = ui->bMenu;
    // This handles only a click on the already-chosen tab, which would otherwise give no Click
    // signal. TabKey takes a 1-based position, hence index + 1.
    connect(barre, &QTabBar::tabBarClicked, this, [this, barre](int index) {
        if (barre == ui->bMenu && index >= 0 && index == barre->currentIndex())
            ui::Garde([&] { bMenu_Click(barre->TabKey(index + 1)); });
    });
    ui::Connecter(barre, &ui::TabStrip::Click, [this, barre] {
        if (barre == ui->bMenu) bMenu_Click(barre->SelectedKey());
    });
    ui::Connecter(ui->cbPage, &ui::ComboBox::Click, [this] { cbPage_Click(); });
    ui::Connecter(ui->Hbarre, &QScrollBar::valueChanged, [this] { Hbarre_Change(); });
    ui::Connecter(ui->vbarre, &QScrollBar::valueChanged, [this] { vbarre_Change(); });
}

// A left release on a panel label carrying a "cle" key becomes a panel click. The event is always
// passed on to the base filter.
bool fEtats::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
        const QString cle = objet->property("cle").toString();
        if (!cle.isEmpty()) ui::Garde([&] { brEtat_PanelClick(cle); });
    }
    return ui::Form::eventFilter(objet, evenement);
}

// Opens maximized (state 2) in preview mode "A". The copies list holds 1 to 10 with each count as
// item data, 1 is selected, and the report is then prepared.
void fEtats::Form_Load() {
    FormCommun::setWindowState(2);
    Etat.Mode_Sortie = QStringLiteral("A");
    for (QWidget* w : std::initializer_list<QWidget*>{ui->bMenu, ui->Hbarre, ui->vbarre, ui->brEtat, ui->pbSupport,
                                                      ui->lPage, ui->cbPage, ui->lCopie, ui->cbCopie})
        w->raise();
    ui->cbCopie->Clear();
    for (int i = 1; i <= 10; ++i) {
        ui->cbCopie->AddItem(QString::number(i));
        ui->cbCopie->setItemData(ui->cbCopie->NewIndex(), i);
    }
    ui->cbCopie->setListIndex(0);
    Etat_Preparer();
}

// The page view is cleared before the preview that owns its image is dropped, and Etat.Sortie is
// nulled so the engine keeps no pointer to a destroyed output.
void fEtats::Form_Unload(bool& annuler) {
    // A print in progress ends by its own abandon, never under its feet.
    if (m_impressionEnCours) {
        annuler = true;
        return;
    }
    ui->pCadre->Montrer_Page(nullptr);
    Etat.Sortie = nullptr;
    m_apercu.reset();
    m_papier.reset();
}

// Etat.Impression() chooses the output: a new printer output, or a fresh preview. Page counts
// restart at 0, and the report is built by the function matching Session.Code_Demande. An unknown
// code clears Mode_Sortie, which makes Form_Resize and the page tabs do nothing.
void fEtats::Etat_Preparer() {
    ui::Pointeur_Sablier();
    Session.Impression_Annulee = false;
    if (Etat.Impression()) {
        m_papier = std::make_unique<etats::Sortie_Imprimante>(Imprimante());
        Etat.Sortie = m_papier.get();
    } else {
        // The view lets go of the old preview's page before that preview is replaced.
        ui->pCadre->Montrer_Page(nullptr);
        m_apercu = std::make_unique<etats::Sortie_Apercu>();
        m_apercu->Journaliser(Journaliser);
        Etat.Sortie = m_apercu.get();
    }
    Etat.No_Page = 0;
    Etat.Nb_Pages = 0;

    const Demande* demande = nullptr;
    for (const Demande& d : Demandes)
        if (Session.Code_Demande == QLatin1String(d.code)) demande = &d;
    if (demande) {
        setCaption(QString::fromUtf8(demande->legende));
        demande->constructeur(Etat);
    } else {
        ui::Pointeur_Defaut();
        ui::MsgBox(QStringLiteral("Etat inconnu : ") + Session.Code_Demande, ui::vbCritical);
        Etat.Mode_Sortie.clear();
        return;
    }
    // Only a preview is ended here and opened on page 1.
    if (m_apercu && Etat.Apercu()) m_apercu->EndDoc();
    ui::Pointeur_Defaut();
    if (Etat.Apercu()) Etat.No_Page = 1;
}

void fEtats::Panneau(const QString& cle, const QString& texte) { ui->brEtat->Panels(cle).setText(texte); }

// The page list and its label appear only for two or more pages, listing 1..Nb_Pages with each
// page number as item data.
void fEtats::Pages_Lister() {
    const bool plusieurs = Etat.Nb_Pages > 1;
    ui->cbPage->setVisible(plusieurs);
    ui->lPage->setVisible(plusieurs);
    if (!plusieurs) return;
    ui->cbPage->Clear();
    for (int i = 1; i <= Etat.Nb_Pages; ++i) {
        ui->cbPage->AddItem(QString::number(i));
        ui->cbPage->setItemData(ui->cbPage->NewIndex(), i);
    }
    ui->cbPage->setListIndex(0);
}

// The viewport is the page size, capped by the client area; the height also loses the status bar.
void fEtats::Fenetre_Dimensionner() {
    const int hauteurBarre = ui::PixelsVersTwips(ui->brEtat->height());
    Hauteur_Vue = int(std::min<double>(Etat.Hauteur_Page, ScaleHeight() - hauteurBarre));
    Largeur_Vue = int(std::min<double>(Etat.Largeur_Page, ScaleWidth()));
}

int fEtats::Reserve(const QWidget* barre) { return barre->property("Tag").toString().toInt(); }

// A scroll bar appears only when the page is larger than the view. Its tag records the reserved
// thickness (255 or 0) that Reserve reads, and the range covers the page in twips. Nothing is done
// while printing.
void fEtats::Barres_Defilement_Ajuster() {
    if (Etat.Impression()) return;
    struct B {
        QScrollBar* barre;
        double page;
        int vue;
    };
    for (const B& b : {B{ui->vbarre, Etat.Hauteur_Page, Hauteur_Vue}, B{ui->Hbarre, Etat.Largeur_Page, Largeur_Vue}}) {
        const bool defile = b.page > b.vue;
        b.barre->setProperty("Tag", defile ? QString::number(Epaisseur_Barre) : QStringLiteral("0"));
        b.barre->setVisible(defile);
        if (defile) {
            b.barre->setRange(0, int(b.page));
            b.barre->setPageStep(2000);
            b.barre->setSingleStep(500);
        }
    }
    ui->Hbarre->setValue(0);
    ui->vbarre->setValue(0);
}

// No_Page is 1-based, and anything outside 1..Nb_Pages of the preview is ignored.
void fEtats::Page_Afficher() {
    if (!m_apercu || Etat.No_Page < 1 || Etat.No_Page > m_apercu->Nb_Pages()) return;
    ui->pCadre->Montrer_Page(&m_apercu->Page_Image(Etat.No_Page - 1));
    ui->pCadre->setGeometry(0, ui->bMenu->height(), Pixels(Etat.Largeur_Page), Pixels(Etat.Hauteur_Page));
    ui->pCadre->setToolTip(QStringLiteral("Page ") + QString::number(Etat.No_Page));
}

void fEtats::Barre_Disposer() {
    // The tabs at their own width, then the page and copies lists: nothing covers anything.
    // A window too narrow for all gives the tabs less room: they scroll.
    constexpr int Ecart = 8;
    const int hauteur = ui->bMenu->height();
    QWidget* const listes[] = {ui->lPage, ui->cbPage, ui->lCopie, ui->cbCopie};
    int largeurListes = 0;
    for (QWidget* w : listes) largeurListes += Ecart + std::max(w->width(), w->sizeHint().width());
    // With an 800-pixel window and lists needing 300, the tabs get their preferred width up to
    // 500, and never less than 0.
    const int onglets = std::max(0, std::min(ui->bMenu->sizeHint().width(), width() - largeurListes));
    ui->bMenu->setGeometry(0, 0, onglets, hauteur);
    int x = onglets;
    for (QWidget* w : listes) {
        const int l = std::max(w->width(), w->sizeHint().width());
        // Each list's height is capped at the tab bar's height and centred in it.
        const int h = std::min(hauteur, std::max(w->height(), w->sizeHint().height()));
        w->setGeometry(x + Ecart, (hauteur - h) / 2, l, h);
        x += Ecart + l;
    }
}

void fEtats::Fenetre_Disposer() {
    // Hauteur_Vue stays 0 until Fenetre_Dimensionner has run, and until then there is nothing to
    // lay out.
    if (Hauteur_Vue == 0) return;
    Barre_Disposer();
    ui->brEtat->setGeometry(0, height() - ui->brEtat->height(), width(), ui->brEtat->height());
    const int reserveV = Reserve(ui->vbarre);
    const int reserveH = Reserve(ui->Hbarre);
    const int hauteurMenu = ui::PixelsVersTwips(ui->bMenu->height());
    QWidget* page = ui->pCadre;
    // The page area is the view less the reserved bar thicknesses and the tab bar's height.
    page->resize(Pixels(Largeur_Vue - reserveV), Pixels(Hauteur_Vue - reserveH - hauteurMenu));
    ui->vbarre->setGeometry(page->width(), page->y(), Pixels(reserveV), page->height());
    ui->Hbarre->setGeometry(0, page->y() + page->height(), Pixels(Largeur_Vue - reserveV), Pixels(reserveH));
    ui->brEtat->Panels(QStringLiteral("noPage")).setText(QStringLiteral("Page ") + QString::number(Etat.No_Page));
}

void fEtats::Form_Resize() {
    Barre_Disposer();
    // Skipped when nothing was prepared or the window is minimized (state 1). Otherwise the sizes,
    // then the bars, then the layout, each using the one before.
    if (Etat.Mode_Sortie.isEmpty() || FormCommun::WindowState() == 1) return;
    Fenetre_Dimensionner();
    Barres_Defilement_Ajuster();
    Fenetre_Disposer();
}

// Scrolling shifts the page left by the bar's value and widens it by the same amount, so its right
// edge stays at the viewport's edge.
void fEtats::Hbarre_Change() {
    const int valeur = ui->Hbarre->value();
    ui->pCadre->move(Pixels(-valeur), ui->pCadre->y());
    ui->pCadre->resize(Pixels(Largeur_Vue + valeur - Reserve(ui->vbarre)), ui->pCadre->height());
}

void fEtats::vbarre_Change() {
    const int valeur = ui->vbarre->value();
    ui->pCadre->move(ui->pCadre->x(), Pixels(360 - valeur));
    ui->pCadre->resize(ui->pCadre->width(), Pixels(Hauteur_Vue + valeur - Reserve(ui->Hbarre)));
}

// The item data is the page number. The page is hidden while its image is swapped, then the bars
// and layout are redone for it.
void fEtats::cbPage_Click() {
    const int i = ui->cbPage->ListIndex();
    if (i < 0) return;
    const int page = int(ui->cbPage->ItemData(i));
    if (page == Etat.No_Page) return;
    ui->pCadre->hide();
    Etat.No_Page = qint16(page);
    Page_Afficher();
    ui->pCadre->show();
    Barres_Defilement_Ajuster();
    Fenetre_Disposer();
}

// The list's index is 0-based while pages start at 1. On page 3, Suivant selects index 3, which is
// page 4, and Précédent selects index 1, which is page 2.
void fEtats::bMenu_Click(const QString& cle) {
    // Tabs that move while the window is being put away click nothing.
    if (!Charge()) return;
    if (cle == QLatin1String("Fermer")) {
        Unload();
        return;
    }
    if (cle == QLatin1String("Configurer")) {
        Configurer_Imprimante();
        return;
    }
    // Nothing was prepared ("Etat inconnu"): no page to turn, nothing to print.
    if (Etat.Mode_Sortie.isEmpty() || m_impressionEnCours) return;
    if (cle == QLatin1String("Suivant")) {
        if (Etat.No_Page != Etat.Nb_Pages && ui->cbPage->ListCount() >= Etat.No_Page + 1)
            ui->cbPage->setListIndex(Etat.No_Page);
    } else if (cle == QStringLiteral("Précédent")) {
        if (Etat.No_Page > 1 && ui->cbPage->ListCount() >= Etat.No_Page - 1) ui->cbPage->setListIndex(Etat.No_Page - 2);
    } else if (cle == QLatin1String("Imprimer")) {
        Imprimer();
    }
}
