#pragma once
// The picture box that shows one preview page.
#include <QWidget>

class QPicture;

namespace etats {

class Page_Apercu : public QWidget {
    Q_OBJECT
public:
    explicit Page_Apercu(QWidget* parent = nullptr);
    // The page shown (nullptr: none); the picture stays with its owner.
    void Montrer_Page(const QPicture* page);
    const QPicture* Page() const { return m_page; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const QPicture* m_page = nullptr;
};

}  // namespace etats
