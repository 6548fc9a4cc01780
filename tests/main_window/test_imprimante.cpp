// The printer set-up from the File menu: the printer chosen is the session's,
// the one the report window prints on; a cancel changes nothing.
#include <QPrinter>

#include "reports/fEtats.h"
#include "session/erreur_afficher.h"
#include "support/principale_essai.h"

using namespace mGazettes;

namespace {

class Imprimante_Session : public PrincipaleEssai {};

TEST_F(Imprimante_Session, LeChoixServentAuxEtats) {
    BasesTemp bases(Echantillon(1));
    auto& f = Demarrer_Sur(bases);
    Imprimante().setPageOrientation(QPageLayout::Portrait);
    QPrinter* donnee = nullptr;
    script.Imprimante(true, [&](QPrinter& p) {
        donnee = &p;
        p.setPageOrientation(QPageLayout::Landscape);
    });
    f.ui.mFichierConfigurer->trigger();
    EXPECT_EQ(donnee, &Imprimante());
    EXPECT_EQ(&fEtats::Imprimante(), &Imprimante());
    EXPECT_EQ(fEtats::Imprimante().pageLayout().orientation(), QPageLayout::Landscape);

    script.Imprimante(false);
    f.ui.mFichierConfigurer->trigger();
    EXPECT_EQ(Imprimante().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(script.ToutConsomme());
    Imprimante().setPageOrientation(QPageLayout::Portrait);
}

}  // namespace
