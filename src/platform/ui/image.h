#pragma once
// Image and picture box: a picture loaded from a file, shown at its size or stretched.
#include <QImage>
#include <QLabel>

namespace ui {

class Image : public QLabel {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);
    // Raises rz::Erreur 53 (file not found) or 481 (invalid picture); "" empties.
    void LoadPicture(const QString& chemin);
    void setPicture(const QImage& image);
    void ClearPicture();
    bool HasPicture() const { return !m_image.isNull(); }
    const QImage& Picture() const { return m_image; }
    // Picture size: pixels, and HiMetric (hundredths of a millimetre, from its resolution, 96 dpi if none).
    int PictureWidthPixels() const { return m_image.width(); }
    int PictureHeightPixels() const { return m_image.height(); }
    int PictureWidthHiMetric() const;
    int PictureHeightHiMetric() const;
    // Stretch: scaled to the control; otherwise shown at its size from the top left.
    bool Stretch() const { return m_stretch; }
    void setStretch(bool etirer);
    // Picture box AutoSize: the control takes the picture's size.
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool ajuster);
    bool Visible() const { return isVisible(); }
    void setVisibleImage(bool visible) { setVisible(visible); }
    // Control geometry in twips.
    void MoveTwips(int left, int top, int width, int height);

signals:
    void Click();
    void DblClick();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Afficher();
    QImage m_image;
    bool m_stretch = false;
    bool m_autoSize = false;
};

// Loads a picture file: rz::Erreur 53 if missing, 481 if not a picture.
QImage Charger_Image(const QString& chemin);

}  // namespace ui
