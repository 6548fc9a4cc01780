/*
 * Keyed status-bar panels: each Panneau wraps a QLabel owned by the bar and is found by key
 * through a map that owns it, or by 1-based position through a vector in insertion order. Widths
 * convert between twips and pixels, and failed lookups raise rz::Erreur 35600 to 35602.
 */
#include "ui/barreetat.h"

#include "core/erreur.h"
#include "ui/form.h"

namespace ui {

QString Panneau::Text() const { return m_etiquette->text(); }
void Panneau::setText(const QString& texte) { m_etiquette->setText(texte); }
QString Panneau::ToolTipText() const { return m_etiquette->toolTip(); }
void Panneau::setToolTipText(const QString& texte) { m_etiquette->setToolTip(texte); }
int Panneau::Width() const { return PixelsVersTwips(m_etiquette->width()); }
// Sets only the minimum width, so Width() may later read larger once the layout stretches the
// label.
void Panneau::setWidth(int twips) { m_etiquette->setMinimumWidth(TwipsVersPixels(twips)); }
bool Panneau::Visible() const { return !m_etiquette->isHidden(); }
void Panneau::setVisible(bool visible) { m_etiquette->setVisible(visible); }

BarreEtat::BarreEtat(QWidget* parent) : QStatusBar(parent) { setSizeGripEnabled(true); }

Panneau& BarreEtat::AjouterPanneau(const QString& cle, int largeurTwips, const QString& texte) {
    // A duplicate key throws before any label is made, leaving the bar unchanged.
    if (m_panneaux.count(cle)) throw rz::Erreur(35602, QStringLiteral("La clé n'est pas unique dans la collection"));
    auto* etiquette = new QLabel(texte, this);
    etiquette->setObjectName(QStringLiteral("panneau_") + cle);
    etiquette->setFrameShape(QFrame::Panel);
    etiquette->setFrameShadow(QFrame::Sunken);
    etiquette->setTextFormat(Qt::PlainText);
    // A positive width gives a permanent panel with stretch 0; zero or less shares the free room
    // with stretch 1.
    if (largeurTwips > 0) {
        etiquette->setMinimumWidth(TwipsVersPixels(largeurTwips));
        addPermanentWidget(etiquette, 0);
    } else {
        addWidget(etiquette, 1);
    }
    auto p = std::make_unique<Panneau>(etiquette);
    // Non-owning pointers; the map owns the panels and nothing is removed, so they stay valid.
    m_ordre.push_back(p.get());
    return *m_panneaux.emplace(cle, std::move(p)).first->second;
}

Panneau& BarreEtat::Panels(const QString& cle) {
    auto it = m_panneaux.find(cle);
    if (it == m_panneaux.end()) throw rz::Erreur(35601, QStringLiteral("Élément introuvable"));
    return *it->second;
}

Panneau& BarreEtat::Panels(int index) {
    // Index 1 reads m_ordre[0]; 0 or past the count throws 35600.
    if (index < 1 || index > PanelCount()) throw rz::Erreur(35600, QStringLiteral("Index hors limites"));
    return *m_ordre[index - 1];
}

QString BarreEtat::PanelText(const QString& cle) const {
    auto it = m_panneaux.find(cle);
    if (it == m_panneaux.end()) throw rz::Erreur(35601, QStringLiteral("Élément introuvable"));
    return it->second->Text();
}

void BarreEtat::setSimpleText(const QString& texte) { showMessage(texte); }

}  // namespace ui
