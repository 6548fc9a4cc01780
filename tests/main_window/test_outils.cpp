// The "Outils" menu: emptying the personal base, erasing the personal copies,
// the coherence request.
#include "support/principale_essai.h"
#include "session/mGazettes.h"

using namespace mGazettes;

namespace {

class Outils : public PrincipaleEssai {
protected:
    void SetUp() override {
        PrincipaleEssai::SetUp();
        basemaker::Options o = Echantillon(4);
        o.administrateur = o.utilisateur;
        m_bases = std::make_unique<BasesTemp>(o);
        m_f = &Demarrer_Sur(*m_bases);
    }
    static long Nombre(const QString& chemin, const char* table) {
        auto base = BasesTemp::ouvrir(chemin);
        const long n = base->OpenRecordset(QString::fromLatin1(table))->RecordCount();
        base->Close();
        return n;
    }
    std::unique_ptr<BasesTemp> m_bases;
    fGazettes* m_f = nullptr;
};

TEST_F(Outils, ViderLaBasePersonnelleApresConfirmation) {
    const QString chemin = m_bases->cheminPersonnel();
    const long supports = Tables.Table_Supports->RecordCount();
    const QString question =
        QStringLiteral("Voulez-vous vraiment vider la base personnelle de tous ses articles et de toutes ses erreurs ?");
    script.Message(question, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, QString(), ui::vbNo);
    Menu(*m_f, "mOutilsBaseVide")->trigger();
    EXPECT_GT(Tables.Table_Articles_Perso->RecordCount(), 0);

    script.Question(question, ui::vbYes).MessageBoutons(QStringLiteral("La base personnelle est vide."), ui::vbInformation);
    Menu(*m_f, "mOutilsBaseVide")->trigger();
    EXPECT_TRUE(m_f->ui.msArticle_Perso->Vide()) << "the personal-copies grid is filled again";
    Bases_Liberer();
    for (const char* table : {"Articles", "Erreurs_Gazette", "Erreurs_Numero", "Erreurs_Article"})
        EXPECT_EQ(Nombre(chemin, table), 0) << table;
    EXPECT_EQ(Nombre(chemin, "Stockages"), 1) << "entry 0 stays";
    EXPECT_EQ(Nombre(chemin, "Supports"), supports);
    EXPECT_EQ(Champ(chemin, "Utilisateur", "UTILISATEUR").toString() + Champ(chemin, "Utilisateur", "INITIALES").toString(), "");
    EXPECT_EQ(Champ(chemin, "Utilisateur", "DATE_MAJ").toDate(), QDate::currentDate());
}

TEST_F(Outils, EffacerLesArticlesPersonnelsDeuxQuestions) {
    auto& copies = *Tables.Table_Articles_Perso;
    copies.AddNew();  // a copy of no reference article (number 0) is counted apart
    copies["NO_ARTICLE_PERSO"] = 900;
    copies["NO_ARTICLE"] = 0;
    copies.Update();
    const long n = copies.RecordCount();
    long m = 0;
    for (copies.MoveFirst(); !copies.Eof(); copies.MoveNext()) m += copies["NO_ARTICLE"].Value().toInt() > 0;
    ASSERT_GT(m, 0);
    const QString titre = QStringLiteral("Effacement des articles personnels");
    const QString premiere = QStringLiteral("Voulez-vous effacer dans la base personnelle, les %1 articles présents\ndont %2 "
                                            "articles sont intégrés.").arg(n).arg(m);
    const QString seconde = QStringLiteral("Confirmez-vous vraiment cette suppression ?");
    for (int non = 0; non < 2; ++non) {
        script.Message(premiere, ui::vbYesNo + ui::vbQuestion, titre, non == 0 ? ui::vbNo : ui::vbYes);
        if (non == 1) script.Message(seconde, ui::vbYesNo + ui::vbQuestion, titre, ui::vbNo);
        Menu(*m_f, "mOutilsGestionEffaceArticlesPersonnels")->trigger();
        EXPECT_EQ(copies.RecordCount(), n);
    }
    script.Question(premiere, ui::vbYes)
        .Question(seconde, ui::vbYes)
        .Message(QStringLiteral("%1 articles ont été supprimés de la base personnelle").arg(n), ui::vbInformation, titre, ui::vbOK)
        .Message(QStringLiteral("La liste des articles personnels est vide."), ui::vbExclamation, titre, ui::vbOK);
    Menu(*m_f, "mOutilsGestionEffaceArticlesPersonnels")->trigger();
    EXPECT_EQ(copies.RecordCount(), 0);
    Menu(*m_f, "mOutilsGestionEffaceArticlesPersonnels")->trigger();
}

TEST_F(Outils, ControleDeCoherenceSansEtat) {
    script.MessageBoutons(QStringLiteral("Etat inconnu : Cohérence"), ui::vbCritical).Modal("fEtats", [](QDialog& d) { d.close(); });
    Menu(*m_f, "mOutilsGestionCoherence")->trigger();
}

}  // namespace
