// The small windows of the Help menu and the picture viewer: fInfo,
// fContributeurs, fImage, on a session opened by the real main window.
#include <QBuffer>
#include <QImage>

#include "main_window/fContributeurs.h"
#include "main_window/fImage.h"
#include "main_window/fInfo.h"
#include "support/images_essai.h"
#include "support/principale_essai.h"
#include "session/mGazettes.h"
#include "session/textes.h"
#include "support/site_local.h"

using namespace mGazettes;
using rz::test::SiteLocal;

namespace {

class FenetresAide : public PrincipaleEssai {
protected:
    // Writes the picture of the current issue or article.
    static void Image(dao::Recordset& table, const char* index, int cle, const QVariant& v) {
        table.setIndex(QString::fromLatin1(index));
        table.Seek(QStringLiteral("="), {cle});
        ASSERT_FALSE(table.NoMatch());
        table.Edit();
        table["IMAGE"] = v;
        table.Update();
    }
    static void Image_Numero(const QVariant& v) {
        Image(*Tables.Table_Numeros, "IDX_NUMERO_NO", Courants.No_Numero_Courant, v);
    }
    static void Image_Article(const QVariant& v) {
        Image(*Tables.Table_Articles, "IDX_NO_ARTICLE", Courants.No_Article_Courant, v);
    }
    // The first issue that holds an article, made current with that article.
    static void Numero_Et_Article_Courants() {
        Tables.Table_Articles->setIndex(QStringLiteral("IDX_NO_ARTICLE"));
        Tables.Table_Articles->MoveFirst();
        Courants.No_Article_Courant = static_cast<qint16>(Tables.Table_Articles->Fields(QStringLiteral("NO_ARTICLE")).Value().toInt());
        Courants.No_Numero_Courant = static_cast<qint16>(Tables.Table_Articles->Fields(QStringLiteral("NO_NUMERO")).Value().toInt());
    }
    static QByteArray Jpeg(int l, int h) { return rz::test::Jpeg(l, h, Qt::darkRed); }
};

TEST_F(FenetresAide, InfoSansBaseNeMontreQueLeProgramme) {
    Demarrer();
    auto& info = ui::Forms::Instance<fInfo>();
    info.Load();
    EXPECT_EQ(info.ui.lVersion->text(), QStringLiteral("Version : 1.0.1"));
    EXPECT_EQ(info.ui.lDate->text(), QStringLiteral("09/01/2020"));
    // No base: the window keeps to the program's part.
    EXPECT_EQ(info.Height(), 2475);
    EXPECT_EQ(info.ui.lNomBaseRef->text(), QString());
    EXPECT_EQ(info.ui.lGazettes->text(), QString());
    info.Unload();
}

// "? - Informations" shows the window modal, with the bases of the session.
TEST_F(FenetresAide, InfoAvecLesBasesParLeMenu) {
    BasesTemp bases(Echantillon(5));
    auto& f = Demarrer_Sur(bases);
    // The previous access shown is the one found at opening.
    const QString acces = QStringLiteral("Dernier accès le ") + Session.Date_Acces_Precedent.toString(QStringLiteral("dd/MM/yyyy")) +
                          QStringLiteral(" à ") + Session.Heure_Acces_Precedent.toString(QStringLiteral("HH:mm"));
    script.Modal<fInfo>([&](fInfo& info) {
        EXPECT_EQ(info.Caption(), QStringLiteral("Rayonnage"));
        EXPECT_GT(info.Height(), 2475);
        EXPECT_EQ(info.ui.lGazettes->text(), QStringLiteral("5 gazettes et revues"));
        EXPECT_EQ(info.ui.lNumeros->text(), QString::number(bases.bilan.numeros) + QStringLiteral(" numéros"));
        EXPECT_EQ(info.ui.lArticles->text(), QString::number(bases.bilan.articles) + QStringLiteral(" articles"));
        EXPECT_EQ(info.ui.lArticlesPerso->text(),
                  QString::number(bases.bilan.articlesPerso) + QStringLiteral(" articles personnels"));
        EXPECT_EQ(info.ui.lRepertoire->text(), Tables.Dossier_Bases);
        EXPECT_EQ(info.ui.lNomBaseRef->text(), QStringLiteral("RZ_Base_Gazettes.mdb (Administrateur : Paul Durand)"));
        EXPECT_EQ(info.ui.lVersionRef->text(), QStringLiteral("Version de la base 1.0"));
        EXPECT_TRUE(info.ui.lMajRef->text().startsWith(QStringLiteral("Mise à jour n°1.0 du ")));
        EXPECT_EQ(info.ui.lNomBasePers->text(),
                  QStringLiteral("RZ_Base_Gazettes_Personnels.mdb (Propriétaire : Jean Martin)"));
        EXPECT_EQ(info.ui.lVersionPers->text(), QStringLiteral("Version de la base 1.0"));
        EXPECT_EQ(info.ui.lDernier_acces->text(), acces);
        EXPECT_EQ(info.ui.lSession->text(), QString());
        info.ui.bOk->click();
    });
    Menu(f, "mAideInfo")->trigger();
    EXPECT_TRUE(script.ToutConsomme());
}

TEST_F(FenetresAide, InfoAdministrateurSansNom) {
    basemaker::Options o = Echantillon(1);
    o.administrateur.clear();
    o.initiales = QStringLiteral("KX");  // the fixed initials give the administrator session
    BasesTemp bases(o);
    Demarrer_Sur(bases);
    ASSERT_TRUE(Session.Mode_Administrateur);
    auto& info = ui::Forms::Instance<fInfo>();
    script.Modal<fInfo>([](fInfo& fenetre) {
        EXPECT_EQ(fenetre.ui.lNomBaseRef->text(), QStringLiteral("RZ_Base_Gazettes.mdb (Administrateur : )"));
        EXPECT_EQ(fenetre.ui.lSession->text(), QStringLiteral("Session administrateur"));
        fenetre.ui.bOk->click();
    });
    info.ShowModal();
    EXPECT_FALSE(info.Charge());
}

// Names of the full column size are shown whole, on two lines when needed.
TEST_F(FenetresAide, InfoMontreLesNomsLongsEnEntier) {
    const QString nom = QStringLiteral("Marie-Christine de La Tour d'Auvergne-Lauragais");
    ASSERT_LE(nom.size(), 50);
    basemaker::Options o = Echantillon(1);
    o.utilisateur = o.administrateur = nom;
    BasesTemp bases(o);
    Demarrer_Sur(bases);
    auto& info = ui::Forms::Instance<fInfo>();
    info.Load();
    auto lisible = [](const QLabel& l) {
        if (!l.wordWrap()) return QFontMetrics(l.font()).horizontalAdvance(l.text()) <= l.width();
        return l.heightForWidth(l.width()) <= l.height();
    };
    ASSERT_TRUE(info.ui.lNomBasePers->text().contains(nom));
    EXPECT_TRUE(lisible(*info.ui.lNomBasePers)) << info.ui.lNomBasePers->text().toStdString();
    ASSERT_TRUE(info.ui.lNomBaseRef->text().contains(nom));
    EXPECT_TRUE(lisible(*info.ui.lNomBaseRef)) << info.ui.lNomBaseRef->text().toStdString();
    info.Unload();
}

class Visionneuse : public FenetresAide {
protected:
    void SetUp() override {
        FenetresAide::SetUp();
        site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
        bases = std::make_unique<BasesTemp>(Echantillon(4));
        Demarrer_Sur(*bases);
        ASSERT_TRUE(Tables.Base_Reference_Ouverte);
        Numero_Et_Article_Courants();
    }
    fImage& Ouvrir(int mode) {
        Session.Mode_Image = static_cast<qint16>(mode);
        auto& v = ui::Forms::Instance<fImage>();
        v.Load();
        return v;
    }
    std::unique_ptr<BasesTemp> bases;
    SiteLocal site;
};

TEST_F(Visionneuse, CouvertureAbsenteDuSite) {
    Image_Numero(QStringLiteral("introuvable.jpg"));
    auto& v = Ouvrir(1);
    EXPECT_EQ(v.Caption(), QStringLiteral("Image d'un numéro"));
    EXPECT_EQ(v.ui.lFichierlImage->text(), QStringLiteral("introuvable.jpg"));
    EXPECT_EQ(v.ui.lErreur->text(), QStringLiteral("Fichier image inconnu sur le site"));
    EXPECT_TRUE(v.ui.ImageCouverture->isHidden());
    EXPECT_TRUE(v.ui.ImageModele->isHidden());
    EXPECT_TRUE(v.ui.lArticle->isHidden());
    EXPECT_TRUE(v.ui.lArticleTitre->isHidden());
    EXPECT_EQ(site.Requetes(QStringLiteral("gazettes/introuvable.jpg")), 1);
    // Title and issue of the current issue.
    Tables.Table_Numeros->setIndex(QStringLiteral("IDX_NUMERO_NO"));
    Tables.Table_Numeros->Seek(QStringLiteral("="), {Courants.No_Numero_Courant});
    EXPECT_EQ(v.ui.lNumero->text(), Sans_Null(Tables.Table_Numeros->Fields(QStringLiteral("NUM_NUMERO")).Value()) +
                                        QStringLiteral(" du ") + Numero_Date_Texte());
    EXPECT_FALSE(v.ui.lTitreGazette->text().isEmpty());
    v.ui.bFermer->click();
    EXPECT_FALSE(v.Charge());
}

// An article's picture; then no picture, and a mode neither cover nor article: nothing to fetch.
TEST_F(Visionneuse, ImageDArticlePuisRienAMontrer) {
    Image_Article(QStringLiteral("art 1.jpg"));
    site.Poser(QStringLiteral("articles/art 1.jpg"), Jpeg(400, 600));
    auto& v = Ouvrir(2);
    EXPECT_EQ(v.Caption(), QStringLiteral("Image d'un article"));
    EXPECT_FALSE(v.ui.lArticle->isHidden());
    EXPECT_FALSE(v.ui.lArticleTitre->isHidden());
    Tables.Table_Articles->setIndex(QStringLiteral("IDX_NO_ARTICLE"));
    Tables.Table_Articles->Seek(QStringLiteral("="), {Courants.No_Article_Courant});
    EXPECT_EQ(v.ui.lArticle->text(), Sans_Null(Tables.Table_Articles->Fields(QStringLiteral("TITRE_ARTICLE")).Value()));
    EXPECT_EQ(v.ui.lErreur->text(), QString());
    EXPECT_FALSE(v.ui.ImageCouverture->isHidden());
    // Fitted into the frame: full height, centred across.
    EXPECT_EQ(v.ui.ImageCouverture->height(), v.ui.ImageModele->height());
    EXPECT_LT(v.ui.ImageCouverture->width(), v.ui.ImageModele->width());
    EXPECT_NEAR(v.ui.ImageCouverture->x() + v.ui.ImageCouverture->width() / 2.0,
                v.ui.ImageModele->x() + v.ui.ImageModele->width() / 2.0, 1.0);
    v.Unload();

    Image_Article(QVariant());
    Image_Numero(QStringLiteral("c.jpg"));
    for (int mode : {2, 3}) {
        auto& v = Ouvrir(mode);
        EXPECT_EQ(v.ui.lFichierlImage->text(), QStringLiteral("Fichier non défini")) << mode;
        EXPECT_TRUE(v.ui.ImageCouverture->isHidden()) << mode;
        EXPECT_FALSE(v.ui.lTitreGazette->text().isEmpty()) << mode;
        v.Unload();
    }
    EXPECT_EQ(site.Requetes(QStringLiteral("gazettes/c.jpg")), 0);
}

}  // namespace
