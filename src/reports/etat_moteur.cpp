/*
 * Implements the page engine's commands and the helpers its headers and footers use. Etat_Commande
 * closes the current page with its footer and frame, turns the page, and opens the next one with
 * its header and column titles, in that order. "C" does all this only when less than 30 mm remain
 * above the page bottom. Texte_Tronque and Selection_Police serve the report builders. Format_Page
 * sets the paper and, in preview, the page size that the room test reads.
 */
#include "reports/etat_moteur.h"

#include <QLocale>
#include <cmath>

#include "services/registre.h"
#include "session/mGazettes.h"
#include "core/texte.h"
#include "ui/boites.h"

namespace etats {

namespace {
const QString A4V = QStringLiteral("A4V");
}

// std::nearbyint under the default rounding mode sends halves to the even number: 2.5 gives 2 and
// 3.5 gives 4. A result outside qint16 raises instead of wrapping.
qint16 Entier_Arrondi(double valeur) {
    const double r = std::nearbyint(valeur);
    if (r > 32767 || r < -32768) throw rz::Erreur(rz::err::Depassement, QStringLiteral("Dépassement de capacité"));
    return qint16(r);
}

QString Programme_Version() {
    return rz::registre::Application + QStringLiteral(" v") + mGazettes::Version_Programme_Texte();
}

QString Date_Entete(const QDate& date) {
    return QLocale(QLocale::French, QLocale::France).toString(date, QStringLiteral("d MMMM yyyy"));
}

QString Heure_Entete(const QTime& heure) { return heure.toString(QStringLiteral("hh'h'mm")); }

void Moteur_Etat::Panneau(const QString& cle, const QString& texte) const {
    if (Fenetre) Fenetre->Panneau(cle, texte);
}

bool Moteur_Etat::Etat_Commande(const QString& Commande, bool Cadre, bool Cadre_Seul, bool Sans_Titres_Colonnes) {
    // The device always counts in millimetres: nothing to set for the scale.
    if (Commande == QLatin1String("C") && Sortie->CurrentY < Hauteur_Page / TwipsParMm - 30) {
        // Cadre_Seul frames the page down to just under the current line without turning it.
        if (Cadre_Seul) Etat_Cadre_Page(Entier_Arrondi(Sortie->CurrentY + 1), Sans_Titres_Colonnes);
        return false;
    }
    // Taken before the footer, which moves CurrentY near the page bottom and sets the size to 8.
    const qint16 yBas = Entier_Arrondi(Sortie->CurrentY);
    const qint16 taille = Entier_Arrondi(Sortie->FontSize());

    if (Commande != QLatin1String("D")) {
        // Footer and frame are drawn only on titled reports.
        if (!Titre_Etat.isEmpty()) {
            Pied_De_Page();
            if (Cadre) Etat_Cadre_Page(qint16(yBas + 1), Sans_Titres_Colonnes);
        }
    }
    if (Commande == QLatin1String("S") || Commande == QLatin1String("C")) {
        // While printing, the window gets a chance to process its abandon request before each new
        // page.
        if (Impression() && Fenetre) {
            Fenetre->Laisser_Repondre();
            if (mGazettes::Session.Impression_Annulee) throw Impression_Abandonnee{};
        }
        // No_Page is 16-bit: asking for the page after 32767 raises rather than wrapping.
        if (No_Page == 32767) throw rz::Erreur(rz::err::Depassement, QStringLiteral("Dépassement de capacité"));
        ++No_Page;
        // Nb_Pages grows only in preview; when printing it stays at the 1 set by "D".
        if (Apercu()) ++Nb_Pages;
        Sortie->NewPage();
    }
    // "D" turns no page: the first page is the one the output already holds.
    if (Commande == QLatin1String("D")) {
        No_Page = 1;
        Nb_Pages = 1;
        Panneau(QStringLiteral("ImpAnnuler"), QStringLiteral("IMP"));
        Panneau(QStringLiteral("noPageImp"), QStringLiteral("1"));
    }
    // Every command but "F" ends with a freshly opened page, with the caller's font size restored.
    if (Commande != QLatin1String("F")) {
        Page_Ouvrir(Sans_Titres_Colonnes, taille);
        return true;
    }
    // "F" clears the printing indicators and leaves the page count and the first page displayed.
    Panneau(QStringLiteral("ImpAnnuler"), QString());
    Panneau(QStringLiteral("nbPages"), QStringLiteral("sur ") + QString::number(Nb_Pages));
    Panneau(QStringLiteral("noPageImp"), QString());
    Panneau(QStringLiteral("noPage"), QStringLiteral("Page 1"));
    if (Apercu() && Fenetre) Fenetre->Pages_Lister();
    return true;
}

void Moteur_Etat::Pied_De_Page() {
    Sortie->setFontSize(8);
    Sortie->setFontItalic(false);
    // The footer sits 25 mm above the page bottom, inside the 30 mm that "C" keeps free.
    Sortie->CurrentY = Hauteur_Page / TwipsParMm - 25;
    Sortie->CurrentX = 5;
    Sortie->Print(Programme_Version(), false);
    Sortie->CurrentX = Largeur_Page / TwipsParMm / 2;
    // The printer counts its own pages; the preview uses No_Page.
    Sortie->Print(QStringLiteral("page ") + QString::number(Impression() ? Sortie->Page() : No_Page));
}

void Moteur_Etat::Page_Ouvrir(bool Sans_Titres_Colonnes, double taille) {
    if (Apercu() && Fenetre) Fenetre->Page_Afficher();
    Panneau(QStringLiteral("noPageImp"), QStringLiteral("Page ") + QString::number(No_Page));
    Etat_Entete();
    if (!Sans_Titres_Colonnes) {
        Sortie->setFontBold(true);
        Sortie->setFontSize(10);
        for (int i = 0; i < Nb_Colonnes; ++i) {
            Sortie->CurrentX = Positions_Colonnes[size_t(i)];
            Sortie->Print(Titres_Colonnes[size_t(i)], false);
        }
        // Two empty line ends move down two text heights below the titles.
        Sortie->Print(QString());
        Sortie->Print(QString());
    }
    Sortie->setFontBold(false);
    Sortie->CurrentY -= 2;
    Sortie->setFontSize(taille);
}

void Moteur_Etat::Etat_Entete() {
    const double taille = Sortie->FontSize();
    const double w = Sortie->Largeur();
    // A set Instant gives the same header on every run.
    const QDateTime maintenant = Instant.isValid() ? Instant : QDateTime::currentDateTime();
    if (!Titre_Etat.isEmpty()) {
        Sortie->setFontSize(10);
        Sortie->setFontBold(false);
        Sortie->CurrentY = 10;
        Sortie->CurrentX = 5;
        Sortie->Print(QStringLiteral("Rayonnage") + QStringLiteral(" - ") + mGazettes::Session.Nom_Utilisateur, false);
        const QString date = Date_Entete(maintenant.date());
        // Right-aligned 15 mm short of the output's width.
        Sortie->CurrentX = w - 15 - Sortie->TextWidth(date);
        Sortie->Print(date);
        Sortie->setFontBold(true);
        Sortie->setFontSize(12);
        Sortie->CurrentX = (w - 15 - Sortie->TextWidth(Titre_Etat)) / 2;
        Sortie->Print(Titre_Etat, false);
        Sortie->setFontBold(false);
        Sortie->setFontSize(10);
        const QString heure = Heure_Entete(maintenant.time());
        Sortie->CurrentX = w - 15 - Sortie->TextWidth(heure);
        Sortie->Print(heure);
    }
    if (!Sous_Titre_Etat.isEmpty()) {
        Sortie->CurrentY += 2;
        Sortie->setFontBold(true);
        Sortie->setFontSize(10);
        Sortie->CurrentX = (w - 15 - Sortie->TextWidth(Sous_Titre_Etat)) / 2;
        Sortie->Print(Sous_Titre_Etat);
        Sortie->setFontBold(false);
    }
    // The body starts just under the frame's top rule at 26 mm.
    Sortie->CurrentY = 26.7;
    Sortie->setFontSize(taille);
}

void Moteur_Etat::Etat_Cadre_Page(qint16 Y_Bas, bool Sans_Titres_Colonnes) {
    // Clamping to Colonnes_Max - 1 keeps Positions_Colonnes[n] in range, and that entry is the
    // right edge. With positions {10, 30, 70, 200} and 3 columns, the frame runs from 7 to 197 mm
    // with uprights at 7, 27, 67 and 197.
    const int n = std::clamp<int>(Nb_Colonnes, 0, Colonnes_Max - 1);
    const double gauche = Positions_Colonnes[0] - 3;
    const double droite = Positions_Colonnes[size_t(n)] - 3;
    Sortie->Line(gauche, 26, droite, 26);
    if (!Sans_Titres_Colonnes) Sortie->Line(gauche, 32, droite, 32);
    Sortie->Line(gauche, Y_Bas, droite, Y_Bas);
    for (int k = 0; k <= n; ++k) {
        const double x = Positions_Colonnes[size_t(k)] - 3;
        Sortie->Line(x, 26, x, Y_Bas);
    }
}

QString Moteur_Etat::Texte_Tronque(const QString& Texte, double Largeur) const {
    // Nothing fits in no width: no division by zero, no negative cut.
    if (Texte.isEmpty() || !(Largeur > 0)) return QString();
    const double largeur = Sortie->TextWidth(Texte);
    if (!(largeur > Largeur)) return Texte;
    // The proportional cut is a first guess: from it, the longest beginning that fits with its "..".
    const auto coupe = [&](qint64 c) { return rz::Texte_Couper(Texte, int(c)) + QStringLiteral(".."); };
    const auto tient = [&](qint64 c) { return !(Sortie->TextWidth(coupe(c)) > Largeur); };
    // For example, 40 characters that are 100 mm wide, fitted into 50 mm, give a guess of 20. The
    // clamp keeps at least one character cut off.
    qint64 c = std::clamp<qint64>(qint64(std::nearbyint(double(Texte.size()) * Largeur / largeur)), 0, Texte.size() - 1);
    if (tient(c)) {
        while (c + 1 < Texte.size() && tient(c + 1)) ++c;
    } else {
        while (c > 0 && !tient(c)) --c;
        // Empty when not even zero characters with the ".." fit.
        if (!tient(c)) return QString();
    }
    return coupe(c);
}

QString Moteur_Etat::Selection_Police(const QString& Nom) const {
    // An unknown font is reported and replaced by Calibri, which the output substitutes when it is
    // absent.
    if (etats::Sortie::Polices().contains(Nom)) return Nom;
    ui::MsgBox(QStringLiteral("La police ") + Nom +
                   (Apercu() ? QStringLiteral(" est inconnue pour l'affichage") : QStringLiteral(" est inconnue pour l'imprimante")),
               ui::vbCritical);
    return QStringLiteral("Calibri");
}

void Moteur_Etat::Format_Page() {
    double largeur = 0, hauteur = 0;
    if (Format_Etat == A4V) {
        largeur = 210;
        hauteur = 297;
    } else if (Format_Etat == QLatin1String("A4H")) {
        largeur = 297;
        hauteur = 210;
    } else if (Format_Etat == QLatin1String("A5V")) {
        largeur = 149;
        hauteur = 210;
    } else if (Format_Etat == QLatin1String("A5H")) {
        largeur = 210;
        hauteur = 149;
    }
    if (largeur == 0) return;  // another code leaves the page size as it was
    Sortie->Papier(largeur, hauteur);
    // The printer only gets its paper; the page size in twips is set for the preview alone.
    if (!Apercu()) return;
    Largeur_Page = largeur * TwipsParMm;
    Hauteur_Page = hauteur * TwipsParMm;
    if (Fenetre) Fenetre->Fenetre_Dimensionner();
}

}  // namespace etats
