#include "reports/etat_sortie.h"

#include <QColor>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "core/erreur.h"
#include "dao/dao.h"

namespace etats {

namespace {

// The names given through a substitution, as the reports spell them.
QStringList& Noms_Substitues() {
    static QStringList noms;
    return noms;
}

// The report font of the catalogue's own installations, and its metric twin here.
void Substitutions_Installer() {
    static const bool fait = [] {
        if (!QFontDatabase::families().contains(QStringLiteral("Calibri"))) {
            QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
            Noms_Substitues() << QStringLiteral("Calibri");
        }
        return true;
    }();
    (void)fait;
}

QColor Couleur(int rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

// Millimetres per point.
constexpr double MmParPoint = 25.4 / 72.0;

// The printer would not begin: on a machine without printer, the way to a PDF file is told. A print
// to no file goes to a printer (Qt leaves it in PDF format, without file, when there is none).
QString Impression_Impossible(const QPrinter& imprimante) {
    QString texte = QStringLiteral("Erreur d'imprimante : l'impression n'a pas pu commencer.");
    if (imprimante.outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty())
        texte += QStringLiteral("\nAucune imprimante n'est installée : le bouton \"Configurer\" permet d'imprimer dans un fichier "
                                "PDF (choisir \"Imprimer dans un fichier (PDF)\").");
    return texte;
}

}  // namespace

Sortie::Sortie() {
    Substitutions_Installer();
    m_nom = QStringLiteral("Calibri");
}

Sortie::~Sortie() = default;

void Sortie::setFontName(const QString& nom) {
    m_nom = nom;
    m_police.reset();
    m_mesures.reset();
}

void Sortie::setFontSize(double points) {
    m_taille = points;
    m_police.reset();
    m_mesures.reset();
}

void Sortie::setFontBold(bool gras) {
    m_gras = gras;
    m_police.reset();
    m_mesures.reset();
}

void Sortie::setFontItalic(bool italique) {
    m_italique = italique;
    m_police.reset();
    m_mesures.reset();
}

const QFont& Sortie::Police() const {
    if (!m_police) {
        QFont f(m_nom);
        // Sized in the drawing unit, not in points: no device resolution enters the measures.
        f.setPixelSize(std::max(1, int(std::lround(m_taille * MmParPoint * UnitesParMm))));
        f.setBold(m_gras);
        f.setItalic(m_italique);
        f.setHintingPreference(QFont::PreferNoHinting);
        // No ligatures: a PDF reader finds "Gazette" and "articles" as written, not "Gaze e", "ar cles".
        f.setStyleStrategy(QFont::PreferNoShaping);
        m_police = f;
    }
    return *m_police;
}

const QFontMetricsF& Sortie::Mesures() const {
    if (!m_mesures) m_mesures.emplace(Police());
    return *m_mesures;
}

double Sortie::TextWidth(const QString& texte) const { return Mesures().horizontalAdvance(texte) / UnitesParMm; }

double Sortie::TextHeight() const { return Mesures().height() / UnitesParMm; }

void Sortie::Print(const QString& texte, bool finLigne) {
    if (!texte.isEmpty()) {
        Dessiner_Texte(CurrentX, CurrentY, texte, Police(), m_couleur);
        if (m_journaliser)
            m_journal.push_back({.page = m_page, .x = CurrentX, .y = CurrentY, .texte = texte, .taille = m_taille,
                                 .gras = m_gras, .italique = m_italique, .couleur = m_couleur});
    }
    if (finLigne) {
        CurrentX = 0;
        CurrentY += TextHeight();
    } else if (!texte.isEmpty()) {
        CurrentX += TextWidth(texte);
    }
}

void Sortie::Line(double x1, double y1, double x2, double y2, int couleur) {
    Dessiner_Ligne(x1, y1, x2, y2, couleur);
    if (m_journaliser)
        m_journal.push_back({.page = m_page, .ligne = true, .x = x1, .y = y1, .x2 = x2, .y2 = y2, .texte = {}, .couleur = couleur});
}

QStringList Sortie::Polices() {
    Substitutions_Installer();
    return QFontDatabase::families() + Noms_Substitues();
}

// ---- Painter ------------------------------------------------------------------

void Sortie_Peintre::Dessiner_Texte(double x, double y, const QString& texte, const QFont& police, int couleur) {
    QPainter* p = Peintre();
    if (!p) return;
    p->setFont(police);
    p->setPen(Couleur(couleur));
    // The position is the text's top; the painter writes on the baseline.
    p->drawText(QPointF(x * UnitesParMm, y * UnitesParMm + Mesures().ascent()), texte);
}

void Sortie_Peintre::Dessiner_Ligne(double x1, double y1, double x2, double y2, int couleur) {
    QPainter* p = Peintre();
    if (!p) return;
    QPen stylo(Couleur(couleur));
    stylo.setWidth(0);  // one device dot, as the classic drawing width 1
    p->setPen(stylo);
    p->drawLine(QPointF(x1 * UnitesParMm, y1 * UnitesParMm), QPointF(x2 * UnitesParMm, y2 * UnitesParMm));
}

// ---- Preview ------------------------------------------------------------------

Sortie_Apercu::Sortie_Apercu() { Ouvrir_Page(); }

Sortie_Apercu::~Sortie_Apercu() { EndDoc(); }

void Sortie_Apercu::Papier(double largeur, double hauteur) {
    m_largeur = largeur;
    m_hauteur = hauteur;
}

void Sortie_Apercu::Ouvrir_Page() {
    EndDoc();
    m_pages.push_back(std::make_unique<QPicture>());
    m_page = std::make_unique<QPainter>(m_pages.back().get());
}

void Sortie_Apercu::NewPage() {
    Ouvrir_Page();
    Page_Suivante();
}

void Sortie_Apercu::EndDoc() {
    if (m_page) m_page->end();
    m_page.reset();
}

void Page_Dessiner(QPainter& peintre, const QPicture& page) {
    // 56.7 twips to the millimetre, 15 twips to the pixel.
    const double pixelsParUnite = 56.7 / 15.0 / UnitesParMm;
    peintre.save();
    peintre.scale(pixelsParUnite, pixelsParUnite);
    peintre.drawPicture(QPointF(0, 0), page);
    peintre.restore();
}

// ---- Printer ------------------------------------------------------------------

Sortie_Imprimante::Sortie_Imprimante(QPrinter& imprimante) : m_imprimante(imprimante) {
    // Millimetres count from the paper's corner, as in the preview.
    m_imprimante.setFullPage(true);
}

Sortie_Imprimante::~Sortie_Imprimante() { EndDoc(); }

void Sortie_Imprimante::Papier(double largeur, double hauteur) {
    // A printer set up in landscape or on Letter loses no line of the report.
    const QSizeF taille(std::min(largeur, hauteur), std::max(largeur, hauteur));
    m_imprimante.setPageSize(QPageSize(QPageSize::id(taille, QPageSize::Millimeter, QPageSize::FuzzyMatch)));
    m_imprimante.setPageOrientation(largeur > hauteur ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_imprimante.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QPainter* Sortie_Imprimante::Peintre() {
    if (!m_peintreImprimante) {
        // Beginning truncates the output file in place (PDF, or a printer writing to a file):
        // a file the session holds is refused while it is still whole.
        if (!m_imprimante.outputFileName().isEmpty()) dao::RefuserSiTenu(m_imprimante.outputFileName());
        auto peintre = std::make_unique<QPainter>();
        if (!peintre->begin(&m_imprimante)) throw rz::Erreur(482, Impression_Impossible(m_imprimante));
        const double echelle = m_imprimante.resolution() / 25.4 / UnitesParMm;
        peintre->scale(echelle, echelle);
        m_peintreImprimante = std::move(peintre);
    }
    return m_peintreImprimante->isActive() ? m_peintreImprimante.get() : nullptr;
}

void Sortie_Imprimante::NewPage() {
    Peintre();
    m_imprimante.newPage();
    Page_Suivante();
}

double Sortie_Imprimante::Largeur() const {
    return m_imprimante.pageLayout().fullRect(QPageLayout::Millimeter).width();
}

void Sortie_Imprimante::EndDoc() {
    if (m_peintreImprimante && m_peintreImprimante->isActive()) m_peintreImprimante->end();
}

void Sortie_Imprimante::KillDoc() {
    m_abandonne = true;
    if (!m_peintreImprimante) return;  // nothing begun, nothing written
    if (m_peintreImprimante->isActive()) m_imprimante.abort();
    EndDoc();
    // A partial PDF is no document: nothing of it stays.
    if (m_imprimante.outputFormat() == QPrinter::PdfFormat && !m_imprimante.outputFileName().isEmpty())
        QFile::remove(m_imprimante.outputFileName());
}

}  // namespace etats
