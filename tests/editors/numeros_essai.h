#pragma once
// The issue, article and copy editors' fixture: the sample plus a title for the tests' issues; an administrator.
#include <QLabel>
#include <QPushButton>

#include "main_window/fenetres.h"
#include "support/session_essai.h"
#include "ui/combobox.h"
#include "ui/textbox.h"

class EditeursEssai : public SessionEssai {
protected:
    void SetUp() override {
        SessionEssai::SetUp();
        fenetre_principale::Fenetres_Installer();
        mGazettes::Session.Mode_Administrateur = true;
        titre = Ajouter(mGazettes::Tables.Table_Gazettes, {{"TITRE_GAZETTE", QStringLiteral("Le Courrier de l'Été")}});
    }
    // A row under the next key of its table (the first field); returns the key.
    static qint16 Ajouter(const std::shared_ptr<dao::Recordset>& table, QVariantMap champs) {
        dao::Recordset& t = *table;
        const qint16 cle = qint16(Cle_Max(t) + 1);
        champs.insert(t[0].Name(), cle);
        t.AddNew();
        for (auto it = champs.begin(); it != champs.end(); ++it) t[it.key()] = it.value();
        t.Update();
        return cle;
    }
    // The highest key, in the key index (the table's first index).
    static qint16 Cle_Max(dao::Recordset& t) {
        if (t.RecordCount() == 0) return 0;
        t.setIndex(t.IndexNames().first());
        t.MoveLast();
        return qint16(t[0].Value().toInt());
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
    static ui::TextBox& Texte(const QWidget& f, const char* nom) { return Controle<ui::TextBox>(f, nom); }
    static QLabel& Etiquette(const QWidget& f, const char* nom) { return Controle<QLabel>(f, nom); }
    static void Cliquer(const QWidget& f, const char* bouton) { Controle<QPushButton>(f, bouton).click(); }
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
