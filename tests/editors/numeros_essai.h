#pragma once
// Fixture of the issue and article editors' tests: the session's sample plus a
// title of known issues and articles written into the open tables, an
// administrator session, and stand-ins for the error-report dialogs.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "main_window/fenetres.h"
#include "support/session_essai.h"
#include "ui/combobox.h"
#include "ui/listbox.h"
#include "ui/textbox.h"

class EditeursEssai : public SessionEssai {
protected:
    void SetUp() override {
        SessionEssai::SetUp();
        fenetre_principale::Fenetres_Installer();
        mGazettes::Session.Mode_Administrateur = true;
        mGazettes::Fenetres().Erreur_Numero = [this] { erreurs << mGazettes::Contexte_Erreur.Erreur_No_Numero; };
        mGazettes::Fenetres().Erreur_Article = [this] { erreurs << mGazettes::Contexte_Erreur.Erreur_No_Article; };
        titre = Ajouter(*mGazettes::Tables.Table_Gazettes, "IDX_GAZETTE_NO", "NO_GAZETTE",
                        {{"TITRE_GAZETTE", QStringLiteral("Le Courrier de l'Été")}});
    }

    // A row with the next key of its table; returns the key.
    static qint16 Ajouter(dao::Recordset& t, const char* index, const char* cle, const QVariantMap& champs) {
        qint16 no = 1;
        if (t.RecordCount() > 0) {
            t.setIndex(QString::fromLatin1(index));
            t.MoveLast();
            no = qint16(t[cle].Value().toInt() + 1);
        }
        t.AddNew();
        t[cle] = no;
        for (auto it = champs.begin(); it != champs.end(); ++it) t[it.key()] = it.value();
        t.Update();
        return no;
    }
    qint16 Numero(const QString& num, const QVariantMap& autres = {}) {
        QVariantMap champs{{"NO_GAZETTE", titre}, {"NUM_NUMERO", num}, {"VALIDATION", false}};
        champs.insert(autres);
        return Ajouter(*mGazettes::Tables.Table_Numeros, "IDX_NUMERO_NO", "NO_NUMERO", champs);
    }
    static qint16 Article(qint16 numero, const QString& titreArticle, const QVariantMap& autres = {}) {
        QVariantMap champs{{"NO_NUMERO", numero}, {"TITRE_ARTICLE", titreArticle}, {"VALIDATION", false}};
        champs.insert(autres);
        return Ajouter(*mGazettes::Tables.Table_Articles, "IDX_NO_ARTICLE", "NO_ARTICLE", champs);
    }
    static qint16 Cle_Max(dao::Recordset& t, const char* index, const char* cle) {
        t.setIndex(QString::fromLatin1(index));
        t.MoveLast();
        return qint16(t[cle].Value().toInt());
    }
    // A field of the row `cle` as the base holds it; invalid when the row is gone.
    static QVariant Lu(const std::shared_ptr<dao::Recordset>& t, const char* index, int cle, const char* champ) {
        return Valeur(*t, QString::fromLatin1(index), cle, QString::fromLatin1(champ));
    }

    template <class F>
    static F& Charger() {
        auto& f = ui::Forms::Instance<F>();
        f.Load();
        return f;
    }
    static ui::TextBox& Texte(const QWidget& f, const char* nom) { return Controle<ui::TextBox>(f, nom); }
    static ui::ComboBox& Combo(const QWidget& f, const char* nom) { return Controle<ui::ComboBox>(f, nom); }
    static ui::ListBox& Liste(const QWidget& f, const char* nom) { return Controle<ui::ListBox>(f, nom); }
    static QLabel& Etiquette(const QWidget& f, const char* nom) { return Controle<QLabel>(f, nom); }
    static QPushButton& Bouton(const QWidget& f, const char* nom) { return Controle<QPushButton>(f, nom); }
    static QCheckBox& Case(const QWidget& f) { return Controle<QCheckBox>(f, "ckFicheValidee"); }
    // Clicks the line whose item data is cle, as a user does.
    static void Choisir(ui::ListBox& l, int cle) {
        for (int i = 0; i < l.ListCount(); ++i)
            if (l.ItemData(i) == cle) return l.setListIndex(i);
        ADD_FAILURE() << "ligne absente : " << cle;
    }

    qint16 titre = 0;
    QList<int> erreurs;  // keys handed to the error-report dialogs
};
