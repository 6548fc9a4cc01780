// The printer set up from the File menu is the one the reports print on.
#include <QPrinter>

#include "reports/fEtats.h"
#include "session/erreur_afficher.h"
#include "support/principale_essai.h"

namespace {

class Imprimante_Session : public PrincipaleEssai {};

TEST_F(Imprimante_Session, LeChoixSertAuxEtats) {
    auto& f = Demarrer();
    mGazettes::Imprimante().setPageOrientation(QPageLayout::Portrait);
    script.Imprimante(true, [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); });
    f.ui.mFichierConfigurer->trigger();
    EXPECT_EQ(fEtats::Imprimante().pageLayout().orientation(), QPageLayout::Landscape);
    mGazettes::Imprimante().setPageOrientation(QPageLayout::Portrait);
}

}  // namespace
