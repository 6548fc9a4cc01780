#pragma once
// The editors' fixture: the sample plus a title for the tests' issues and copies; an administrator session.
#include "main_window/fenetres.h"
#include "support/session_essai.h"
#include "ui/combobox.h"

inline const QString Question_Fermer = QStringLiteral("Voulez-vous enregistrer les modifications ?");

class EditeursEssai : public SessionEssai {
protected:
    void SetUp() override {
        SessionEssai::SetUp();
        fenetre_principale::Fenetres_Installer();
        mGazettes::Session.Mode_Administrateur = true;
        titre = Ajouter(mGazettes::Tables.Table_Gazettes, {{"TITRE_GAZETTE", QStringLiteral("Le Courrier de l'Été")}});
    }
    qint16 Numero(const QString& num, QVariantMap champs = {}) {
        champs.insert({{"NO_GAZETTE", champs.value("NO_GAZETTE", titre)}, {"NUM_NUMERO", num}});
        return Ajouter(mGazettes::Tables.Table_Numeros, champs);
    }
    static qint16 Article(qint16 numero, const QString& titreArticle, QVariantMap champs = {}) {
        champs.insert({{"NO_NUMERO", numero}, {"TITRE_ARTICLE", titreArticle}});
        return Ajouter(mGazettes::Tables.Table_Articles, champs);
    }
    // A field of row `cle` as the base holds it; invalid once the row is gone.
    static QVariant Lu(const std::shared_ptr<dao::Recordset>& t, int cle, const char* champ) { return Valeur(*t, t->IndexNames().first(), cle, champ); }

    qint16 titre = 0;
};
