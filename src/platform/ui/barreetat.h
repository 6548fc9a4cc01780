#pragma once
// Status bar with keyed panels: Panels("Base").setText("...").
#include <QLabel>
#include <QStatusBar>
#include <map>

namespace ui {

class Panneau {
public:
    explicit Panneau(QLabel* etiquette) : m_etiquette(etiquette) {}
    QString Text() const;
    void setText(const QString& texte);
    QString ToolTipText() const;
    void setToolTipText(const QString& texte);
    // Width in twips.
    int Width() const;
    void setWidth(int twips);
    bool Visible() const;
    void setVisible(bool visible);
    QLabel* Etiquette() const { return m_etiquette; }

private:
    QLabel* m_etiquette;
};

class BarreEtat : public QStatusBar {
    Q_OBJECT
public:
    explicit BarreEtat(QWidget* parent = nullptr);
    // Adds a panel at the end; width in twips (0 = takes the remaining room).
    Panneau& AjouterPanneau(const QString& cle, int largeurTwips = 0, const QString& texte = QString());
    // Raises rz::Erreur 35601 ("Élément introuvable") for an unknown key.
    Panneau& Panels(const QString& cle);
    // Panel by 1-based position.
    Panneau& Panels(int index);
    int PanelCount() const { return int(m_ordre.size()); }
    QString PanelText(const QString& cle) const;
    void setPanelText(const QString& cle, const QString& texte) { Panels(cle).setText(texte); }
    // Simple style: one text over the whole bar instead of the panels.
    void setSimpleText(const QString& texte);

private:
    std::map<QString, std::unique_ptr<Panneau>> m_panneaux;
    std::vector<Panneau*> m_ordre;
};

}  // namespace ui
