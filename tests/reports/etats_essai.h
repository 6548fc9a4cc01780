#pragma once
// Fixture of the report tests: the session's sample with its error tables open,
// reports written as a user files them, and readers of what a device drew.
#include <QDate>

#include "reports/etat_erreurs.h"
#include "reports/etat_moteur.h"
#include "support/session_essai.h"

class EtatsEssai : public SessionEssai {
protected:
    void SetUp() override {
        using namespace mGazettes;
        SessionEssai::SetUp();
        Tables.Table_Erreurs_Gazette = m_personnelle->OpenRecordset(QStringLiteral("Erreurs_Gazette"));
        Tables.Table_Erreurs_Numero = m_personnelle->OpenRecordset(QStringLiteral("Erreurs_Numero"));
        Tables.Table_Erreurs_Article = m_personnelle->OpenRecordset(QStringLiteral("Erreurs_Article"));
    }

    static void Vider(dao::Recordset& table) {
        while (table.RecordCount() > 0) {
            table.MoveFirst();
            table.Delete();
        }
    }

    // One report; numero and article are written only where the table has them.
    struct Erreur {
        int no = 1;
        int gazette = 5;
        QString titre = QStringLiteral("La Gazette du Rayon");
        int numero = 0;
        int article = 0;
        QString champ = QStringLiteral("NUM_NUMERO");
        QString avant = QStringLiteral("06 bis");
        QVariant apres = QStringLiteral("6 bis");
        QVariant note;
    };
    static void Ecrire(dao::Recordset& table, const QString& cle, const Erreur& e) {
        table.AddNew();
        table[cle] = e.no;
        table["NO_GAZETTE"] = e.gazette;
        if (table.Name() != QLatin1String("Erreurs_Gazette")) table["NO_NUMERO"] = e.numero;
        if (table.Name() == QLatin1String("Erreurs_Article")) table["NO_ARTICLE"] = e.article;
        table["TITRE_GAZETTE"] = e.titre;
        table["UTILISATEUR"] = QStringLiteral("Jean Martin");
        table["NOM_CHAMP"] = e.champ;
        table["CHAMP_AVANT"] = e.avant;
        table["CHAMP_APRES"] = e.apres;
        table["NOTE"] = e.note;
        table["DATE_CORRECTION"] = QDate(2026, 12, 4);
        table.Update();
    }
    static void Numeros(const std::vector<Erreur>& erreurs) {
        Vider(*mGazettes::Tables.Table_Erreurs_Numero);
        for (const auto& e : erreurs) Ecrire(*mGazettes::Tables.Table_Erreurs_Numero, QStringLiteral("NO_ERRNUMERO"), e);
    }
    // `n` ordinary reports on the issues of the sample.
    static void Numeros(int n) {
        std::vector<Erreur> v;
        for (int i = 1; i <= n; ++i) {
            Erreur e;
            e.no = i;
            e.numero = 1;
            v.push_back(e);
        }
        Numeros(v);
    }

    // The texts drawn, in order, on one page (0: every page).
    static QStringList Textes(const std::vector<etats::Trace>& journal, int page = 0) {
        QStringList r;
        for (const auto& t : journal)
            if (!t.ligne && (page == 0 || t.page == page)) r << t.texte;
        return r;
    }
    // The first text drawn that equals or begins with `debut`; nullptr when none.
    static const etats::Trace* Texte(const std::vector<etats::Trace>& journal, const QString& debut, int page = 0) {
        for (const auto& t : journal)
            if (!t.ligne && (page == 0 || t.page == page) && t.texte.startsWith(debut)) return &t;
        return nullptr;
    }
    static std::vector<etats::Trace> Lignes(const std::vector<etats::Trace>& journal, int page) {
        std::vector<etats::Trace> r;
        for (const auto& t : journal)
            if (t.ligne && t.page == page) r.push_back(t);
        return r;
    }
    static int Pages(const std::vector<etats::Trace>& journal) {
        int n = 0;
        for (const auto& t : journal) n = std::max(n, t.page);
        return n;
    }

    // An engine in the preview drawing on a recording device, header time fixed.
    void Moteur_Preparer(const QString& mode = QStringLiteral("A")) {
        moteur.Mode_Sortie = mode;
        moteur.Sortie = &sortie;
        moteur.Instant = QDateTime(QDate(2026, 12, 4), QTime(9, 5));
        moteur.No_Page = 0;
        moteur.Nb_Pages = 0;
    }

    etats::Sortie_Enregistreuse sortie;
    etats::Moteur_Etat moteur;
};
