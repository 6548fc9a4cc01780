#pragma once
// Plain pictures of a given size, as the site's picture files hold them.
#include <QBuffer>
#include <QImage>

namespace rz::test {

inline QByteArray Image_Octets(int largeur, int hauteur, const char* format, QColor couleur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(couleur);
    QByteArray octets;
    QBuffer tampon(&octets);
    image.save(&tampon, format);  // opens the buffer itself
    return octets;
}
inline QByteArray Jpeg(int largeur, int hauteur, QColor couleur = Qt::darkCyan) { return Image_Octets(largeur, hauteur, "JPG", couleur); }
inline QByteArray Png(int largeur, int hauteur, QColor couleur = Qt::darkBlue) { return Image_Octets(largeur, hauteur, "PNG", couleur); }

}  // namespace rz::test
