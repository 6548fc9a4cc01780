#pragma once
// The page engine of the printed reports: a builder sets the format, the
// columns and the title, then drives it with "D" (begin), "C" (room for a
// block of lines?), "S" (new page) and "F" (finish). The engine draws the page
// header, the column titles, the frame and the footer, and counts the pages.
#include <QDateTime>
#include <QString>
#include <array>

#include "reports/etat_sortie.h"

namespace etats {

// What the engine asks of the report window; without a window (tests) nothing is asked.
class Fenetre_Etat {
public:
    virtual ~Fenetre_Etat() = default;
    virtual void Panneau(const QString& cle, const QString& texte) = 0;
    // Places the picture of page No_Page (preview).
    virtual void Page_Afficher() = 0;
    virtual void Fenetre_Dimensionner() = 0;
    // The preview is built: the page list is filled or hidden.
    virtual void Pages_Lister() = 0;
    // Between two printed pages: the window answers its abandon request.
    virtual void Laisser_Repondre() = 0;
};

// Raised between two printed pages once the user confirmed the abandon.
struct Impression_Abandonnee {};

// Twips per millimetre, as the reports always counted them.
inline constexpr double TwipsParMm = 56.7;

class Moteur_Etat {
public:
    static constexpr int Colonnes_Max = 12;

    QString Titre_Etat;
    QString Sous_Titre_Etat;
    // "A" preview, "I" printer, "" when no report could be prepared.
    QString Mode_Sortie;
    etats::Sortie* Sortie = nullptr;
    qint16 No_Page = 0;
    qint16 Nb_Pages = 0;
    QString Format_Etat;
    // Page size in twips, set by Format_Page in the preview and kept for printing.
    double Largeur_Page = 0;
    double Hauteur_Page = 0;
    qint16 Nb_Colonnes = 0;
    std::array<QString, Colonnes_Max> Titres_Colonnes;
    std::array<qint16, Colonnes_Max> Positions_Colonnes{};
    qint16 Nb_Lignes = 0;

    Fenetre_Etat* Fenetre = nullptr;
    // Date and time of the header; invalid: now.
    QDateTime Instant;

    bool Etat_Commande(const QString& Commande, bool Cadre, bool Cadre_Seul, bool Sans_Titres_Colonnes);
    void Etat_Entete();
    void Etat_Cadre_Page(qint16 Y_Bas, bool Sans_Titres_Colonnes);
    QString Texte_Tronque(const QString& Texte, double Largeur) const;
    QString Selection_Police(const QString& Nom) const;
    void Format_Page();

    bool Apercu() const { return Mode_Sortie == QLatin1String("A"); }
    bool Impression() const { return Mode_Sortie == QLatin1String("I"); }

private:
    void Panneau(const QString& cle, const QString& texte) const;
    void Pied_De_Page();
    void Page_Ouvrir(bool Sans_Titres_Colonnes, double taille);
};

// The classic whole-number conversion: halves go to the even number.
qint16 Entier_Arrondi(double valeur);

// "Rayonnage v1.0.1": the footer's program name and version.
QString Programme_Version();

// French whatever the system's language: "6 décembre 2026", "09h05".
QString Date_Entete(const QDate& date);
QString Heure_Entete(const QTime& heure);

}  // namespace etats
