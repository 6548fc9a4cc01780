#pragma once
// Fixture of the personal-copies editor's tests: a title of two issues ("06 bis"
// with two articles, "3-4" with one), entries of the four personal lookups, the
// presence rules open, and a user session (copies are edited by every user).
#include "editors/fArticles_Perso.h"
#include "numeros_essai.h"
#include "ui/textbox.h"

class CopiesEssai : public EditeursEssai {
protected:
    void SetUp() override {
        using namespace mGazettes;
        EditeursEssai::SetUp();
        Session.Mode_Administrateur = false;
        Tables.Table_Rubriques = m_reference->OpenRecordset(QStringLiteral("Rubriques"));
        numero1 = Numero(QStringLiteral("06 bis"), {{"JOUR", 1}, {"MOIS", 4}, {"AN", 1990}});
        numero2 = Numero(QStringLiteral("3-4"));
        article1 = Article(numero1, QStringLiteral("L'Été à Saint-Éloi"), {{"NUM_PAGE", 12}});
        article2 = Article(numero1, QString(150, QChar(0x00E9)));
        article3 = Article(numero2, QStringLiteral("Lettre\u00a0inédite"));
        possession = Ajouter(Tables.Table_Possessions, {{"POSSESSION", QStringLiteral("Exemplaire d'origine")}});
        support = Ajouter(Tables.Table_Supports, {{"SUPPORT", QStringLiteral("Papier")}});
        stockage = Ajouter(Tables.Table_Stockages, {{"STOCKAGE", QStringLiteral("Grenier")}});
        etat = Ajouter(Tables.Table_Etats, {{"ETAT", QStringLiteral("Bon")}});
        Courants.No_Gazette_Courant = titre;
        Courants.No_Numero_Courant = numero1;
        Courants.No_Article_Courant = article1;
    }
    // A stored copy of article `article`, all four lookups filled.
    qint16 Copie(qint16 article, QVariantMap champs = {}) {
        const QVariantMap defaut{{"NO_GAZETTE", titre}, {"NO_ARTICLE", article}, {"NO_POSSESSION", possession},
                                 {"NO_SUPPORT", support}, {"NO_STOCKAGE", stockage}, {"NO_ETAT", etat}};
        for (auto it = defaut.begin(); it != defaut.end(); ++it)
            if (!champs.contains(it.key())) champs.insert(it.key(), it.value());
        return Ajouter(mGazettes::Tables.Table_Articles_Perso, champs);
    }
    fArticles_Perso& Ouvrir(qint16 copie) {
        mGazettes::Courants.No_Article_Perso_Courant = copie;
        auto& f = ui::Forms::Instance<fArticles_Perso>();
        f.Load();
        return f;
    }
    static QVariant Stocke(int copie, const char* champ) { return Lu(mGazettes::Tables.Table_Articles_Perso, copie, champ); }
    // The user's choice of the entry whose item data is cle.
    static void Selectionner(const QWidget& f, const char* combo, int cle) {
        auto& c = Controle<ui::ComboBox>(f, combo);
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.ItemData(i) == cle) return c.setListIndex(i);
        ADD_FAILURE() << "entrée absente : " << cle;
    }
    static bool Actif(const QWidget& f, const char* bouton) { return Controle<QPushButton>(f, bouton).isEnabled(); }

    qint16 numero1 = 0, numero2 = 0, article1 = 0, article2 = 0, article3 = 0;
    qint16 possession = 0, support = 0, stockage = 0, etat = 0;
};
