/*
 * Shows a picture in a label. Charger_Image reads a file by its content and raises rz::Erreur if
 * the file is missing or is not a picture, setPicture stores the image, and Afficher turns it into
 * the label's pixmap. The stored QImage keeps its full size, and stretching scales a copy to the
 * label each time it is shown or resized. AutoSize sizes the label to the picture when either the
 * picture or the flag is set.
 */
#include "ui/image.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>

#include "core/erreur.h"
#include "ui/form.h"

namespace ui {

QImage Charger_Image(const QString& chemin) {
    const QFileInfo info(chemin);
    // An empty path, a missing path and a folder all count as not found.
    if (chemin.isEmpty() || !info.exists() || info.isDir())
        throw rz::Erreur(rz::err::FichierIntrouvable, QStringLiteral("Fichier introuvable"));
    QImageReader lecteur(chemin);
    // The format is taken from the file's bytes, so a picture with the wrong extension still
    // loads.
    lecteur.setDecideFormatFromContent(true);
    const QImage image = lecteur.read();
    if (image.isNull()) throw rz::Erreur(rz::err::ImageInvalide, QStringLiteral("Image incorrecte"));
    return image;
}

Image::Image(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

void Image::LoadPicture(const QString& chemin) {
    // An empty path empties the picture instead of raising not found.
    if (chemin.isEmpty()) {
        ClearPicture();
        return;
    }
    setPicture(Charger_Image(chemin));
}

void Image::setPicture(const QImage& image) {
    m_image = image;
    if (m_autoSize && !m_image.isNull()) resize(m_image.size());
    Afficher();
}

void Image::ClearPicture() {
    m_image = QImage();
    Afficher();
}

namespace {
// With no resolution stored, 96 dpi is used (about 3779.5 dots per metre). So 96 px give 2540
// hundredths of a millimetre, which is one inch, and adding 0.5 rounds to the nearest value.
int HiMetric(int pixels, int pointsParMetre) {
    // hundredths of a millimetre: pixels / (dots per metre) * 100000
    const double dpm = pointsParMetre > 0 ? pointsParMetre : 96.0 / 0.0254;
    return int(pixels / dpm * 100000.0 + 0.5);
}
}  // namespace

int Image::PictureWidthHiMetric() const { return HiMetric(m_image.width(), m_image.dotsPerMeterX()); }
int Image::PictureHeightHiMetric() const { return HiMetric(m_image.height(), m_image.dotsPerMeterY()); }

void Image::setStretch(bool etirer) {
    m_stretch = etirer;
    Afficher();
}

void Image::setAutoSize(bool ajuster) {
    m_autoSize = ajuster;
    if (m_autoSize && !m_image.isNull()) resize(m_image.size());
}

void Image::MoveTwips(int left, int top, int width, int height) {
    setGeometry(TwipsVersPixels(left), TwipsVersPixels(top), TwipsVersPixels(width), TwipsVersPixels(height));
}

void Image::Afficher() {
    if (m_image.isNull()) {
        clear();
        return;
    }
    // A label of zero size shows the picture unscaled instead of scaling it to nothing.
    if (m_stretch && width() > 0 && height() > 0)
        setPixmap(QPixmap::fromImage(m_image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    else
        setPixmap(QPixmap::fromImage(m_image));
}

void Image::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    // Only a stretched picture depends on the label's size.
    if (m_stretch) Afficher();
}

void Image::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

void Image::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) emit DblClick();
}

}  // namespace ui
