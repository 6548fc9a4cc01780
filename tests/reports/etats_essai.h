#pragma once
// Fixture of the report tests: the session's sample with its error tables open,
// reports written as a user files them, and readers of what a device drew.
#include <QDate>

#include "reports/etat_erreurs.h"
#include "support/session_essai.h"

class EtatsEssai : public SessionEssai {
protected:
    void SetUp() override {
        using namespace mGazettes;
        SessionEssai::SetUp();
        for (auto [table, nom] : {std::pair{&Tables.Table_Erreurs_Gazette, "Erreurs_Gazette"},
                                  {&Tables.Table_Erreurs_Numero, "Erreurs_Numero"},
                                  {&Tables.Table_Erreurs_Article, "Erreurs_Article"}}) {
            *table = m_personnelle->OpenRecordset(QString::fromLatin1(nom));
            while ((*table)->RecordCount() > 0) {
                (*table)->MoveFirst();
                (*table)->Delete();
            }
        }
    }

    // One report; numero and article are written only where the table has them.
    struct Erreur {
        int no = 1;
        int numero = 1;
        int article = 0;
        QString titre = QStringLiteral("La Gazette du Rayon");
        QString avant = QStringLiteral("06 bis");
        QVariant apres = QStringLiteral("6 bis");
        QVariant note;
    };
    static void Ecrire(dao::Recordset& table, const char* cle, const Erreur& e) {
        table.AddNew();
        table[cle] = e.no;
        table["NO_GAZETTE"] = 5;
        if (table.Name() != QLatin1String("Erreurs_Gazette")) table["NO_NUMERO"] = e.numero;
        if (table.Name() == QLatin1String("Erreurs_Article")) table["NO_ARTICLE"] = e.article;
        table["TITRE_GAZETTE"] = e.titre;
        table["UTILISATEUR"] = QStringLiteral("Jean Martin");
        table["NOM_CHAMP"] = QStringLiteral("NUM_NUMERO");
        table["CHAMP_AVANT"] = e.avant;
        table["CHAMP_APRES"] = e.apres;
        table["NOTE"] = e.note;
        table["DATE_CORRECTION"] = QDate(2026, 12, 4);
        table.Update();
    }
    static void Numeros(const std::vector<Erreur>& erreurs) {
        for (const auto& e : erreurs) Ecrire(*mGazettes::Tables.Table_Erreurs_Numero, "NO_ERRNUMERO", e);
    }
    // `n` ordinary reports numbered from 1.
    static void Numeros(int n) {
        std::vector<Erreur> v(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) v[size_t(i)].no = i + 1;
        Numeros(v);
    }

    // The texts drawn, in order, on one page (0: every page).
    static QStringList Textes(const std::vector<etats::Trace>& journal, int page = 0) {
        QStringList r;
        for (const auto& t : journal)
            if (!t.ligne && (page == 0 || t.page == page)) r << t.texte;
        return r;
    }
    // The first text drawn that begins with `debut`; nullptr when none.
    static const etats::Trace* Texte(const std::vector<etats::Trace>& journal, const QString& debut) {
        for (const auto& t : journal)
            if (!t.ligne && t.texte.startsWith(debut)) return &t;
        return nullptr;
    }
    static std::vector<etats::Trace> Lignes(const std::vector<etats::Trace>& journal, int page) {
        std::vector<etats::Trace> r;
        for (const auto& t : journal)
            if (t.ligne && t.page == page) r.push_back(t);
        return r;
    }

    // An engine in the preview drawing on a recording device, header time fixed.
    void Moteur_Preparer() {
        moteur.Mode_Sortie = QStringLiteral("A");
        moteur.Sortie = &sortie;
        moteur.Instant = QDateTime(QDate(2026, 12, 4), QTime(9, 5));
    }

    etats::Sortie_Enregistreuse sortie;
    etats::Moteur_Etat moteur;
};
