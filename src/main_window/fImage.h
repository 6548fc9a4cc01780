#pragma once
// The picture viewer: the current issue's cover or the current article's
// picture, larger, with the title, the issue and the article above it.
#include "ui/form.h"
#include "ui_fImage.h"

class fImage : public ui::Form {
    Q_OBJECT
public:
    Ui::fImage ui;

protected:
    void Construire_Ui() override;
    void Form_Load() override;
    // Escape closes the viewer, as it does every dialog.
    void reject() override { bFermer_Click(); }

private:
    void Image_Affiche();
    void bFermer_Click();
};
