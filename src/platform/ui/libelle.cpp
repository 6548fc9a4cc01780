#include "ui/libelle.h"

#include <QEvent>
#include <QLabel>

namespace ui {

namespace {

// Sets the tip just before the label shows it, whatever the text and width are then.
class InfobulleCoupe : public QObject {
public:
    explicit InfobulleCoupe(QLabel& libelle) : QObject(&libelle), m_libelle(libelle) {}
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (objet == &m_libelle && e->type() == QEvent::ToolTip)
            m_libelle.setToolTip(Texte_Coupe(m_libelle) ? m_libelle.text() : QString());
        return false;
    }

private:
    QLabel& m_libelle;
};

}  // namespace

bool Texte_Coupe(const QLabel& libelle) {
    return libelle.fontMetrics().horizontalAdvance(libelle.text()) > libelle.contentsRect().width();
}

void Infobulle_Si_Coupe(QLabel& libelle) { libelle.installEventFilter(new InfobulleCoupe(libelle)); }

}  // namespace ui
