/*
 * Downloads a record's picture from the program's site into one temporary file, loads it into an
 * image control and fits it, proportions kept, into a frame control's rectangle. Image_Afficher
 * first hides the image and frame and clears the error text. It then builds the site address from
 * the folder and the escaped name, downloads to Image_Copie_Locale's path and loads that file. It
 * passes the picture's pixel size to Image_Ajuster, and the image is made visible only when that
 * fit succeeds. A failed download or load writes its reason into the error label and clears the
 * picture; geometry is read and written in twips through the anonymous helpers.
 */
#include "session/images.h"

#include <QLabel>

#include "core/erreur.h"
#include "services/telechargement.h"
#include "catalogue/textes.h"
#include "session/version.h"
#include "ui/form.h"
#include "ui/image.h"

namespace mGazettes {

namespace {

// Control geometry in twips, as the window places it.
float Gauche(const QWidget& c) { return static_cast<float>(ui::PixelsVersTwips(c.x())); }
float Haut(const QWidget& c) { return static_cast<float>(ui::PixelsVersTwips(c.y())); }
float Largeur(const QWidget& c) { return static_cast<float>(ui::PixelsVersTwips(c.width())); }
float Hauteur(const QWidget& c) { return static_cast<float>(ui::PixelsVersTwips(c.height())); }
// Rounds to the nearest twip, so each write below can shift a value by at most half a twip.
int Twips(float valeur) { return qRound(valeur); }

}  // namespace

QString Image_Copie_Locale() {
    const QString dossier = Dossier_Temporaire();
    // The file name is appended with no separator added, and every picture shown overwrites this
    // same file.
    return dossier.isEmpty() ? QString() : dossier + QStringLiteral("image_RZ.jpg");
}

bool Image_Ajuster(ui::Image& image, const ui::Image& cadre, int largeur, int hauteur) {
    if (largeur <= 0 || hauteur <= 0)
        return false;
    const float largeurImage = static_cast<float>(largeur);
    const float hauteurImage = static_cast<float>(hauteur);
    const float gaucheCadre = Gauche(cadre), hautCadre = Haut(cadre);
    const float largeurCadre = Largeur(cadre), hauteurCadre = Hauteur(cadre);
    // A frame of zero size would divide by zero in the ratio test below.
    if (largeurCadre <= 0 || hauteurCadre <= 0)
        return false;
    // Each value is written at once; the centring reads the size back from the control.
    if (largeurImage / hauteurImage < largeurCadre / hauteurCadre) {
        image.MoveTwips(Twips(Gauche(image)), Twips(Haut(image)), Twips(hauteurCadre * largeurImage / hauteurImage),
                        Twips(Hauteur(image)));
        // Reads the width back from the control after the first write, so the centring uses the
        // rounded width the control actually holds; swapping these steps would centre on the old
        // width.
        image.MoveTwips(Twips((largeurCadre - Largeur(image)) / 2 + gaucheCadre), Twips(Haut(image)),
                        Twips(Largeur(image)), Twips(Hauteur(image)));
        image.MoveTwips(Twips(Gauche(image)), Twips(hautCadre), Twips(Largeur(image)), Twips(hauteurCadre));
    } else {
        image.MoveTwips(Twips(Gauche(image)), Twips(Haut(image)), Twips(Largeur(image)),
                        Twips(largeurCadre * hauteurImage / largeurImage));
        image.MoveTwips(Twips(Gauche(image)), Twips((hauteurCadre - Hauteur(image)) / 2 + hautCadre),
                        Twips(Largeur(image)), Twips(Hauteur(image)));
        image.MoveTwips(Twips(gaucheCadre), Twips(Haut(image)), Twips(largeurCadre), Twips(Hauteur(image)));
    }
    return true;
}

void Image_Afficher(const QVariant& nom, const QString& dossier, ui::Image& image, ui::Image& cadre,
                    QLabel& erreur) {
    // A message is shown even where an empty view had hidden its label: a missing
    // picture never passes silently.
    auto signaler = [&erreur](const QString& message) {
        erreur.setText(message);
        erreur.setVisible(true);
    };
    // Hiding everything first means a failed attempt never leaves the previous picture on screen;
    // the label's visibility is not touched, only its text.
    image.setVisible(false);
    cadre.setVisible(false);
    erreur.setText(QString());

    const QString fichier = Sans_Null(nom);
    // An empty or Null name clears the picture with no message: the label's text stays empty.
    if (fichier.isEmpty()) {
        image.ClearPicture();
        return;
    }

    const QString copie = Image_Copie_Locale();
    const QString adresse = Site_Programme() + QStringLiteral("/") + dossier + QStringLiteral("/") +
                            services::Url_Echapper(fichier);
    QString message;
    // A missing temporary folder is reported with the same text as a failed download; the
    // downloader's own message is not shown.
    if (copie.isEmpty() || !Telecharger_Fichier(adresse, copie, message, services::SorteTelechargement::Image)) {
        signaler(QStringLiteral("Fichier image inconnu sur le site"));
        image.ClearPicture();
        return;
    }

    image.setStretch(true);
    try {
        image.LoadPicture(copie);
    } catch (const rz::Erreur& e) {
        if (e.Number() == rz::err::FichierIntrouvable)
            signaler(QStringLiteral("Fichier image inconnu sur le site"));
        else if (e.Number() == rz::err::ImageInvalide)
            signaler(QStringLiteral("Fichier image non valide"));
        else
            signaler(QStringLiteral("Erreur n°") + QString::number(e.Number()) + QStringLiteral(">") + QLatin1Char('\n') +
                     QStringLiteral("<") + e.Description() + QStringLiteral(">"));
        image.ClearPicture();
    }

    // A picture whose size cannot be read (nothing loaded) is not fitted and stays hidden.
    if (!Image_Ajuster(image, cadre, image.PictureWidthPixels(), image.PictureHeightPixels()))
        return;
    image.setVisible(true);
}

}  // namespace mGazettes
