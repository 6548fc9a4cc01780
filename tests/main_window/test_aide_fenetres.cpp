// The small windows of the Help menu and the picture viewer: fInfo and fImage,
// on a session opened by the real main window.
#include "main_window/fImage.h"
#include "main_window/fInfo.h"
#include "session/textes.h"
#include "support/images_essai.h"
#include "support/principale_essai.h"
#include "support/site_local.h"

using namespace mGazettes;

namespace {

class FenetresAide : public PrincipaleEssai {
protected:
    // Starts on a sample of these options and shows "? - Informations" to `pilote`.
    void Info(const basemaker::Options& o, const std::function<void(fInfo&)>& pilote) {
        m_bases = std::make_unique<BasesTemp>(o);
        auto& f = Demarrer_Sur(*m_bases);
        // The handler is registered before the menu is triggered because fInfo is modal: it runs
        // while the window is shown, lets `pilote` inspect it, then closes it with OK.
        script.Modal<fInfo>([&](fInfo& info) {
            pilote(info);
            info.ui.bOk->click();
        });
        Menu(f, "mAideInfo")->trigger();
        // Once OK has been clicked, the window must be unloaded again.
        EXPECT_FALSE(ui::Forms::Instance<fInfo>().Charge());
    }
    std::unique_ptr<BasesTemp> m_bases;
};

TEST_F(FenetresAide, InfoSansBaseNeMontreQueLeProgramme) {
    Demarrer();
    auto& info = ui::Forms::Instance<fInfo>();
    // No base is open and no modal script is set, so the window is loaded directly rather than
    // through the menu.
    info.Load();
    EXPECT_EQ(info.ui.lVersion->text() + " " + info.ui.lDate->text(), QStringLiteral("Version : 1.0.1 09/01/2020"));
    // 2475 is the height of the layout that holds only the program's part. InfoAvecLesBases
    // expects a taller window once base details are added.
    EXPECT_EQ(info.Height(), 2475) << "no base: the window keeps to the program's part";
    // Concatenating the two labels checks, in one assertion, that both the base name and the
    // collection count are empty.
    EXPECT_EQ(info.ui.lNomBaseRef->text() + info.ui.lGazettes->text(), QString());
}

TEST_F(FenetresAide, InfoAvecLesBases) {
    Info(Echantillon(5), [&](fInfo& info) {
        // The counts of the generated sample give the expected issue and article lines.
        // Echantillon(5) gives the "5 gazettes et revues" line.
        const auto& b = m_bases->bilan;
        EXPECT_EQ(info.Caption(), QStringLiteral("Rayonnage"));
        EXPECT_GT(info.Height(), 2475);
        EXPECT_EQ(QStringList({info.ui.lGazettes->text(), info.ui.lNumeros->text(), info.ui.lArticles->text(),
                               info.ui.lArticlesPerso->text()}),
                  QStringList({"5 gazettes et revues", QStringLiteral("%1 numéros").arg(b.numeros),
                               QStringLiteral("%1 articles").arg(b.articles),
                               QStringLiteral("%1 articles personnels").arg(b.articlesPerso)}));
        EXPECT_EQ(info.ui.lRepertoire->text(), Tables.Dossier_Bases);
        EXPECT_EQ(info.ui.lNomBaseRef->text(), QStringLiteral("RZ_Base_Gazettes.mdb (Administrateur : Paul Durand)"));
        EXPECT_EQ(info.ui.lVersionRef->text(), QStringLiteral("Version de la base 1.0"));
        // Only the prefix is compared, because the update date follows it.
        EXPECT_TRUE(info.ui.lMajRef->text().startsWith(QStringLiteral("Mise à jour n°1.0 du ")));
        EXPECT_EQ(info.ui.lNomBasePers->text(), QStringLiteral("RZ_Base_Gazettes_Personnels.mdb (Propriétaire : Jean Martin)"));
        EXPECT_EQ(info.ui.lVersionPers->text(), QStringLiteral("Version de la base 1.0"));
        // The previous access shown is the one found at opening.
        EXPECT_EQ(info.ui.lDernier_acces->text(), "Dernier accès le " + Session.Date_Acces_Precedent.toString("dd/MM/yyyy") +
                                                      " à " + Session.Heure_Acces_Precedent.toString("HH:mm"));
        // An ordinary session leaves the session label empty. InfoAdministrateurSansNom shows the
        // administrator case.
        EXPECT_EQ(info.ui.lSession->text(), QString());
    });
}

TEST_F(FenetresAide, InfoAdministrateurSansNom) {
    basemaker::Options o = Echantillon(1);
    o.administrateur.clear();
    o.initiales = QStringLiteral("KX");  // the fixed initials give the administrator session
    Info(o, [](fInfo& info) {
        // An empty administrator name still keeps the surrounding text, ending in "Administrateur
        // : )".
        EXPECT_EQ(info.ui.lNomBaseRef->text(), QStringLiteral("RZ_Base_Gazettes.mdb (Administrateur : )"));
        EXPECT_EQ(info.ui.lSession->text(), QStringLiteral("Session administrateur"));
    });
}

// Names of the full column size are shown whole, on two lines when needed.
TEST_F(FenetresAide, InfoMontreLesNomsLongsEnEntier) {
    const QString nom = QStringLiteral("Marie-Christine de La Tour d'Auvergne-Lauragais");
    basemaker::Options o = Echantillon(1);
    // The same long name is used for both the user and the administrator, so both base labels
    // carry it.
    o.utilisateur = o.administrateur = nom;
    Info(o, [&](fInfo& info) {
        for (const QLabel* l : {info.ui.lNomBasePers, info.ui.lNomBaseRef}) {
            EXPECT_TRUE(l->text().contains(nom));
            // A wrapping label passes when the height it needs at its width fits its actual
            // height. A single-line label passes when the text's pixel width fits its width.
            EXPECT_TRUE(l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                      : QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width())
                << l->text().toStdString();
        }
    });
}

class Visionneuse : public FenetresAide {
protected:
    void SetUp() override {
        FenetresAide::SetUp();
        // Only the "[Versions]" header is published, with no entries, so the local site has a
        // version file to serve at start-up.
        site.Poser_Texte_Ansi(QStringLiteral("rz_version.txt"), QStringLiteral("[Versions]\n"));
        m_bases = std::make_unique<BasesTemp>(Echantillon(4));
        Demarrer_Sur(*m_bases);
        // The first article and its issue are current.
        auto& articles = *Tables.Table_Articles;
        // The row that comes first by IDX_NO_ARTICLE becomes the current article, and its issue
        // becomes the current issue.
        articles.setIndex(QStringLiteral("IDX_NO_ARTICLE"));
        articles.MoveFirst();
        Courants.No_Article_Courant = qint16(articles["NO_ARTICLE"].Value().toInt());
        Courants.No_Numero_Courant = qint16(articles["NO_NUMERO"].Value().toInt());
    }
    // Writes the picture of the current issue or article.
    static void Image(dao::Recordset& table, const char* index, int cle, const QVariant& v) {
        table.setIndex(QString::fromLatin1(index));
        table.Seek(QStringLiteral("="), {cle});
        table.Edit();
        table["IMAGE"] = v;
        table.Update();
    }
    fImage& Ouvrir(int mode) {
        // Mode_Image is set before Load. In these tests, 1 shows an issue's cover, 2 an article's
        // picture, and 3 neither.
        Session.Mode_Image = qint16(mode);
        auto& v = ui::Forms::Instance<fImage>();
        v.Load();
        return v;
    }
    rz::test::SiteLocal site;
};

TEST_F(Visionneuse, CouvertureAbsenteDuSite) {
    Image(*Tables.Table_Numeros, "IDX_NUMERO_NO", Courants.No_Numero_Courant, QStringLiteral("introuvable.jpg"));
    const QString numero = Sans_Null((*Tables.Table_Numeros)["NUM_NUMERO"].Value());
    auto& v = Ouvrir(1);
    EXPECT_EQ(v.Caption(), QStringLiteral("Image d'un numéro"));
    EXPECT_EQ(v.ui.lFichierlImage->text(), QStringLiteral("introuvable.jpg"));
    EXPECT_EQ(v.ui.lErreur->text(), QStringLiteral("Fichier image inconnu sur le site"));
    for (QWidget* w : std::initializer_list<QWidget*>{v.ui.ImageCouverture, v.ui.ImageModele, v.ui.lArticle, v.ui.lArticleTitre})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // Covers are requested under "gazettes/". Exactly one request shows the missing file was asked
    // for once.
    EXPECT_EQ(site.Requetes(QStringLiteral("gazettes/introuvable.jpg")), 1);
    // The issue line is the issue number, then " du ", then the issue's date text.
    EXPECT_EQ(v.ui.lNumero->text(), numero + QStringLiteral(" du ") + Numero_Date_Texte());
    EXPECT_FALSE(v.ui.lTitreGazette->text().isEmpty());
    v.ui.bFermer->click();
    EXPECT_FALSE(v.Charge());
}

// An article's picture, taller than wide; then no picture, and a mode neither cover nor article: nothing to fetch.
TEST_F(Visionneuse, ImageDArticlePuisRienAMontrer) {
    Image(*Tables.Table_Articles, "IDX_NO_ARTICLE", Courants.No_Article_Courant, QStringLiteral("art 1.jpg"));
    const QString titre = Sans_Null((*Tables.Table_Articles)["TITRE_ARTICLE"].Value());
    // The served JPEG is 400 by 600 pixels, taller than wide, so fitting it is limited by height.
    site.Poser(QStringLiteral("articles/art 1.jpg"), rz::test::Jpeg(400, 600, Qt::darkRed));
    auto& v = Ouvrir(2);
    EXPECT_EQ(v.Caption(), QStringLiteral("Image d'un article"));
    EXPECT_FALSE(v.ui.lArticle->isHidden() || v.ui.lArticleTitre->isHidden() || v.ui.ImageCouverture->isHidden());
    EXPECT_EQ(v.ui.lArticle->text(), titre);
    EXPECT_EQ(v.ui.lErreur->text(), QString());
    // Fitted into the frame: full height, centred across.
    const QRect image = v.ui.ImageCouverture->geometry(), cadre = v.ui.ImageModele->geometry();
    EXPECT_EQ(image.height(), cadre.height());
    EXPECT_LT(image.width(), cadre.width());
    // A tolerance of one pixel allows for rounding when the image is centred.
    EXPECT_NEAR(image.center().x(), cadre.center().x(), 1);
    // The window is unloaded so that the next Ouvrir loads it afresh in another state.
    v.Unload();

    // A null QVariant clears the article's IMAGE field.
    Image(*Tables.Table_Articles, "IDX_NO_ARTICLE", Courants.No_Article_Courant, QVariant());
    // The issue is given a cover file, so the zero requests checked below prove that mode 3 does
    // not fetch it.
    Image(*Tables.Table_Numeros, "IDX_NUMERO_NO", Courants.No_Numero_Courant, QStringLiteral("c.jpg"));
    for (int mode : {2, 3}) {
        auto& w = Ouvrir(mode);
        EXPECT_EQ(w.ui.lFichierlImage->text(), QStringLiteral("Fichier non défini")) << mode;
        EXPECT_TRUE(w.ui.ImageCouverture->isHidden()) << mode;
        EXPECT_FALSE(w.ui.lTitreGazette->text().isEmpty()) << mode;
        w.Unload();
    }
    EXPECT_EQ(site.Requetes(QStringLiteral("gazettes/c.jpg")), 0);
}

}  // namespace
