#pragma once
// The editors' fixture: the sample plus a title for the tests' issues and copies; an administrator session.
#include "main_window/fenetres.h"
#include "support/session_essai.h"
#include "ui/combobox.h"

inline const QString Question_Fermer = QStringLiteral("Voulez-vous enregistrer les modifications ?");
// Sets one field of row `cle`, found by the table's key.
inline void Modifier(dao::Recordset& t, int cle, const QString& champ, const QVariant& v) {
    ASSERT_TRUE(Existe(t, t.IndexNames().first(), cle)) << cle;
    t.Edit();
    t[champ] = v;
    t.Update();
}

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
    static bool Actif(const QWidget& f, const char* bouton) { return Controle<QPushButton>(f, bouton).isEnabled(); }
    // The user's choice of the line (of a list box, or a combo box) whose item data is cle.
    template <class Liste = ui::ListBox>
    static void Choisir(const QWidget& f, const char* nom, int cle) {
        auto& l = Controle<Liste>(f, nom);
        for (int i = 0; i < l.ListCount(); ++i)
            if (l.ItemData(i) == cle) return l.setListIndex(i);
        ADD_FAILURE() << "ligne absente : " << cle;
    }

    qint16 titre = 0;
};
