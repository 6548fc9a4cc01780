/*
 * Shows the picture of the current issue's cover or of the current article in a dialog.
 * Image_Affiche looks up the current issue record, then its gazette, and fills the title labels.
 * Depending on Session.Mode_Image, it takes the file name from the issue or the article and hands
 * it, with its folder, to Image_Afficher. Closing only unloads the form.
 */
#include "main_window/fImage.h"

#include "session/images.h"
#include "session/mGazettes.h"
#include "catalogue/textes.h"
#include "session/champs.h"
#include "ui/garde.h"

using namespace mGazettes;

void fImage::Construire_Ui() {
    ui.setupUi(this);
    ui::Connecter(ui.bFermer, &QPushButton::clicked, this, [this](bool) { bFermer_Click(); });
}

void fImage::Form_Load() { Image_Affiche(); }

void fImage::Image_Affiche() {
    // The issue must be found first, because the gazette is then sought by the NO_GAZETTE of the
    // record this seek lands on.
    Tables.Table_Numeros->setIndex(QStringLiteral("IDX_NUMERO_NO"));
    Tables.Table_Numeros->Seek(QStringLiteral("="), {Courants.No_Numero_Courant});
    Tables.Table_Gazettes->setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    Tables.Table_Gazettes->Seek(QStringLiteral("="), {Tables.Table_Numeros->Fields(QStringLiteral("NO_GAZETTE")).Value()});

    ui.lTitreGazette->setText(Sans_Null(Tables.Table_Gazettes->Fields(QStringLiteral("TITRE_GAZETTE")).Value()));
    ui.lNumero->setText(Sans_Null(Tables.Table_Numeros->Fields(QStringLiteral("NUM_NUMERO")).Value()) +
                        QStringLiteral(" du ") + Numero_Date_Texte());

    QVariant nomImage;
    QString dossier;
    // Mode 1 reads the cover name from the issue record and hides the article labels; mode 2 also
    // seeks the current article and shows its title.
    if (Session.Mode_Image == 1) {
        setCaption(QStringLiteral("Image d'un numéro"));
        dossier = Dossier_Site_Couvertures;
        nomImage = Tables.Table_Numeros->Fields(QStringLiteral("IMAGE")).Value();
        ui.lArticleTitre->setVisible(false);
        ui.lArticle->setVisible(false);
    } else if (Session.Mode_Image == 2) {
        setCaption(QStringLiteral("Image d'un article"));
        Tables.Table_Articles->setIndex(QStringLiteral("IDX_NO_ARTICLE"));
        Tables.Table_Articles->Seek(QStringLiteral("="), {Courants.No_Article_Courant});
        ui.lArticle->setText(Sans_Null(Tables.Table_Articles->Fields(QStringLiteral("TITRE_ARTICLE")).Value()));
        dossier = Dossier_Site_Articles;
        nomImage = Tables.Table_Articles->Fields(QStringLiteral("IMAGE")).Value();
        ui.lArticleTitre->setVisible(true);
        ui.lArticle->setVisible(true);
    }

    const QString nom = Sans_Null(nomImage);
    // With no file name the picture is not loaded at all: the label says so in black and
    // Image_Afficher is skipped.
    if (nom.isEmpty()) {
        ui.lFichierlImage->setText(QStringLiteral("Fichier non défini"));
        ui.lFichierlImage->setStyleSheet(QStringLiteral("color: black;"));
        return;
    }
    ui.lFichierlImage->setText(nom);
    Image_Afficher(nom, dossier, *ui.ImageCouverture, *ui.ImageModele, *ui.lErreur);
}

void fImage::bFermer_Click() { Unload(); }
