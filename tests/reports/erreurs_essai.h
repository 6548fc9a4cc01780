#pragma once
// Fixture of the error-report tests: the session's sample with its three error
// tables open, the windows' openers installed, and reports written directly.
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "main_window/fenetres.h"
#include "support/session_essai.h"
#include "ui/textbox.h"

class ErreursEssai : public SessionEssai {
protected:
    void SetUp() override {
        using namespace mGazettes;
        SessionEssai::SetUp();
        fenetre_principale::Fenetres_Installer();
        Tables.Table_Erreurs_Gazette = m_personnelle->OpenRecordset(QStringLiteral("Erreurs_Gazette"));
        Tables.Table_Erreurs_Numero = m_personnelle->OpenRecordset(QStringLiteral("Erreurs_Numero"));
        Tables.Table_Erreurs_Article = m_personnelle->OpenRecordset(QStringLiteral("Erreurs_Article"));
        // Each test writes the reports it needs.
        for (dao::Recordset* t : {&EG(), &EN(), &EA()}) {
            while (t->RecordCount() > 0) {
                t->MoveFirst();
                t->Delete();
            }
        }
    }

    struct Rapport {
        int numero;
        int noGazette = 0, noNumero = 0, noArticle = 0;
        QString titre{}, champ{}, avant{}, apres{}, note{};
        QVariant date = QDate(2026, 12, 4);
    };
    // Writes a report as an earlier session left it (NO_NUMERO / NO_ARTICLE only where the table has them).
    static void Ecrire(dao::Recordset& t, const Rapport& r) {
        t.AddNew();
        t[0] = r.numero;
        t["NO_GAZETTE"] = r.noGazette;
        if (t.FieldCount() > 9) t["NO_NUMERO"] = r.noNumero;
        if (t.FieldCount() > 10) t["NO_ARTICLE"] = r.noArticle;
        t["TITRE_GAZETTE"] = r.titre;
        t["UTILISATEUR"] = QStringLiteral("Anne Éloi");
        t["NOM_CHAMP"] = r.champ;
        t["CHAMP_AVANT"] = r.avant;
        if (!r.apres.isNull()) t["CHAMP_APRES"] = r.apres;
        if (!r.note.isNull()) t["NOTE"] = r.note;
        t["DATE_CORRECTION"] = r.date;
        t.Update();
    }
    static dao::Recordset& Gazettes() { return *mGazettes::Tables.Table_Gazettes; }
    static dao::Recordset& Numeros() { return *mGazettes::Tables.Table_Numeros; }
    static dao::Recordset& Articles() { return *mGazettes::Tables.Table_Articles; }
    static dao::Recordset& EG() { return *mGazettes::Tables.Table_Erreurs_Gazette; }
    static dao::Recordset& EN() { return *mGazettes::Tables.Table_Erreurs_Numero; }
    static dao::Recordset& EA() { return *mGazettes::Tables.Table_Erreurs_Article; }

    // The first issue of the sample and its title.
    struct Ref {
        int noGazette, noNumero, noArticle;
        QString titre, numNumero, titreArticle;
    };
    static Ref Premier_Article() {
        Ref r{};
        Articles().setIndex(QStringLiteral("IDX_NO_ARTICLE"));
        Articles().MoveFirst();
        r.noArticle = Articles()["NO_ARTICLE"].Value().toInt();
        r.titreArticle = Articles()["TITRE_ARTICLE"].Value().toString();
        r.noNumero = Articles()["NO_NUMERO"].Value().toInt();
        Existe(Numeros(), QStringLiteral("IDX_NUMERO_NO"), r.noNumero);
        r.noGazette = Numeros()["NO_GAZETTE"].Value().toInt();
        r.numNumero = Numeros()["NUM_NUMERO"].Value().toString();
        Existe(Gazettes(), QStringLiteral("IDX_GAZETTE_NO"), r.noGazette);
        r.titre = Gazettes()["TITRE_GAZETTE"].Value().toString();
        return r;
    }
    static QString Texte(const QWidget& f, const char* nom) { return Controle<QLabel>(f, nom).text(); }
    static void Cliquer(const QWidget& f, const char* nom) { Controle<QPushButton>(f, nom).click(); }
};
