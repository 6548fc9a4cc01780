#pragma once
// Pictures of the records: fetched from the program's web site into one local
// file, shown in an image control and fitted, proportions kept, into the
// rectangle of a hidden frame control.
#include <QString>
#include <QVariant>

class QLabel;
namespace ui {
class Image;
}

namespace mGazettes {

// Site folders of the pictures.
inline const QString Dossier_Site_Couvertures = QStringLiteral("gazettes");
inline const QString Dossier_Site_Articles = QStringLiteral("articles");

// The one local copy of the picture shown, in the user's private temporary folder;
// "" when that folder cannot be made.
QString Image_Copie_Locale();

// Shows the picture named nom (Null counts as empty) of the site folder dossier in image,
// fitted into cadre; erreur receives the reason when the picture cannot be shown.
void Image_Afficher(const QVariant& nom, const QString& dossier, ui::Image& image, ui::Image& cadre,
                    QLabel& erreur);

// Fits image, a picture of largeur x hauteur pixels, into the rectangle of cadre, centred.
// A size of zero fits nothing (returns false).
bool Image_Ajuster(ui::Image& image, const ui::Image& cadre, int largeur, int hauteur);

}  // namespace mGazettes
