#pragma once
// Fixture of the lookup-list editor's tests: the session's sample, and the editor
// opened on one lookup table as its openers leave the context.
#include <QPushButton>

#include "editors/fRubriques.h"
#include "support/session_essai.h"

class RubriquesEssai : public SessionEssai {
protected:
    fRubriques& Ouvrir(const std::shared_ptr<dao::Recordset>& table, const QString& champ,
                       const QString& origine = QStringLiteral("Num."), qint16 courante = 0, bool modifiable = true,
                       const QString& libelle = QStringLiteral("Format")) {
        using namespace mGazettes;
        Rubrique_Origine = origine;
        Rubrique_Libelle = libelle;
        Rubrique_Info = QStringLiteral("Liste des essais");
        Rubrique_Table = table;
        Rubrique_Index = QStringLiteral("NO_") + champ;
        Rubrique_Champ = champ;
        Rubrique_Champ_No = QStringLiteral("NO_") + champ;
        Rubrique_Modifiable = modifiable;
        Rubrique_Courante = courante;
        auto& f = ui::Forms::Instance<fRubriques>();
        f.Load();
        return f;
    }
};
