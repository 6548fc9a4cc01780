#pragma once
// Drawing devices of the printed reports. Coordinates are millimetres from the
// top left corner of the paper; fonts stay in points. Texts are measured in
// one unit (the hundredth of a millimetre) with fonts sized in that unit, so
// every device measures alike and the preview breaks pages where the paper does.
//
//   Sortie_Apercu apercu;                 // one QPicture per page
//   Sortie_Imprimante papier(imprimante); // QPrinter, paper or PDF
//   Sortie_Enregistreuse essai;           // keeps every text and line, draws nothing
#include <QFont>
#include <QFontMetricsF>
#include <QPicture>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;

namespace etats {

// Hundredths of a millimetre: the unit in which texts are measured and drawn.
inline constexpr double UnitesParMm = 100.0;

// One thing drawn: a text (its top left corner) or a line, in millimetres.
struct Trace {
    int page = 1;
    bool ligne = false;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    QString texte;
    double taille = 0;
    bool gras = false, italique = false;
    int couleur = 0;
};

// The device interface the page engine draws through.
class Sortie {
public:
    Sortie();
    virtual ~Sortie();
    Sortie(const Sortie&) = delete;
    Sortie& operator=(const Sortie&) = delete;

    // Current position, in millimetres.
    double CurrentX = 0;
    double CurrentY = 0;

    QString FontName() const { return m_nom; }
    void setFontName(const QString& nom);
    double FontSize() const { return m_taille; }
    void setFontSize(double points);
    bool FontBold() const { return m_gras; }
    void setFontBold(bool gras);
    bool FontItalic() const { return m_italique; }
    void setFontItalic(bool italique);
    // Colour as the classic RGB number (255 = red).
    int ForeColor() const { return m_couleur; }
    void setForeColor(int couleur) { m_couleur = couleur; }

    // Width of the text and height of one line in the current font, in millimetres.
    double TextWidth(const QString& texte) const;
    double TextHeight() const;

    // Draws the text at the current position; ending the line goes back to the
    // left edge one line lower, otherwise the position moves past the text.
    void Print(const QString& texte, bool finLigne = true);
    // Straight line in the colour given; the current position stays.
    void Line(double x1, double y1, double x2, double y2, int couleur = 0);

    // A new page (a new picture in the preview).
    virtual void NewPage() = 0;
    // The device's own number of the page being drawn.
    int Page() const { return m_page; }
    // Width of the device in millimetres.
    virtual double Largeur() const = 0;
    // Paper of the report's format, in millimetres (the printer takes it before its first page).
    virtual void Papier(double largeur, double hauteur) { (void)largeur; (void)hauteur; }
    // Ends the document (sends a printer job).
    virtual void EndDoc() {}
    // Abandons the document (no job, no file).
    virtual void KillDoc() {}

    // Fonts the device knows, names given through a substitution included.
    static QStringList Polices();

    // Keeps every text and line drawn (tests read them).
    void Journaliser(bool oui) { m_journaliser = oui; }
    const std::vector<Trace>& Journal() const { return m_journal; }

protected:
    virtual void Dessiner_Texte(double x, double y, const QString& texte, const QFont& police, int couleur) = 0;
    virtual void Dessiner_Ligne(double x1, double y1, double x2, double y2, int couleur) = 0;
    void Page_Suivante() { ++m_page; }
    const QFont& Police() const;
    // Measures of the current font, in the drawing unit.
    const QFontMetricsF& Mesures() const;

private:
    QString m_nom;
    double m_taille = 10;
    bool m_gras = false;
    bool m_italique = false;
    int m_couleur = 0;
    int m_page = 1;
    mutable std::optional<QFont> m_police;
    mutable std::optional<QFontMetricsF> m_mesures;
    bool m_journaliser = false;
    std::vector<Trace> m_journal;
};

// Draws on a painter whose unit is the hundredth of a millimetre.
class Sortie_Peintre : public Sortie {
protected:
    void Dessiner_Texte(double x, double y, const QString& texte, const QFont& police, int couleur) override;
    void Dessiner_Ligne(double x1, double y1, double x2, double y2, int couleur) override;
    // The painter of the page being drawn; nullptr draws nothing.
    virtual QPainter* Peintre() = 0;
};

// The preview: every page a vector picture kept until the device goes.
class Sortie_Apercu : public Sortie_Peintre {
public:
    Sortie_Apercu();
    ~Sortie_Apercu() override;
    // Page size in millimetres (the report's format).
    void Papier(double largeur, double hauteur) override;
    void NewPage() override;
    double Largeur() const override { return m_largeur; }
    void EndDoc() override;
    int Nb_Pages() const { return int(m_pages.size()); }
    // Page i, from 0.
    const QPicture& Page_Image(int i) const { return *m_pages.at(size_t(i)); }

protected:
    QPainter* Peintre() override { return m_page.get(); }

private:
    void Ouvrir_Page();
    std::vector<std::unique_ptr<QPicture>> m_pages;
    std::unique_ptr<QPainter> m_page;
    double m_largeur = 210;
    double m_hauteur = 297;
};

// The printer (paper or PDF). The document begins with the first drawing:
// error 482 when the printer cannot begin it, 3045 when its output file is one the session holds
// (a base, under any name): nothing is then begun and nothing written.
class Sortie_Imprimante : public Sortie_Peintre {
public:
    explicit Sortie_Imprimante(QPrinter& imprimante);
    ~Sortie_Imprimante() override;
    void Papier(double largeur, double hauteur) override;
    void NewPage() override;
    double Largeur() const override;
    void EndDoc() override;
    void KillDoc() override;
    // The document was abandoned: nothing was sent.
    bool Abandonne() const { return m_abandonne; }

protected:
    QPainter* Peintre() override;

private:
    QPrinter& m_imprimante;
    std::unique_ptr<QPainter> m_peintreImprimante;
    bool m_abandonne = false;
};

// Draws nothing, keeps everything: the engine's tests read what was drawn.
class Sortie_Enregistreuse : public Sortie {
public:
    explicit Sortie_Enregistreuse(double largeur = 210) : m_largeur(largeur) { Journaliser(true); }
    void NewPage() override { Page_Suivante(); }
    double Largeur() const override { return m_largeur; }
    bool Termine() const { return m_termine; }
    void EndDoc() override { m_termine = true; }

protected:
    void Dessiner_Texte(double, double, const QString&, const QFont&, int) override {}
    void Dessiner_Ligne(double, double, double, double, int) override {}

private:
    double m_largeur;
    bool m_termine = false;
};

// Picture of one preview page, replayed at the screen's 15 twips per pixel.
void Page_Dessiner(QPainter& peintre, const QPicture& page);

}  // namespace etats
