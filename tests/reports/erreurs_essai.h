#pragma once
// Error-report fixtures: stored reports, the sample with empty error tables, what the page engine drew, main window.
#include <QDate>

#include "catalogue/textes.h"
#include "reports/etat_erreurs.h"
#include "reports/fErreurMajNumero.h"
#include "support/principale_essai.h"

namespace essai {

// NO_NUMERO and NO_ARTICLE are written only where the table has them; null values stay null.
struct Rapport {
    int no = 1, gazette = 5, numero = 1;
    QVariant article{};
    QString titre = QStringLiteral("La Gazette du Rayon"), champ = QStringLiteral("NUM_NUMERO");
    QVariant avant = QStringLiteral("06 bis"), apres = QStringLiteral("6 bis"), note{};
};
inline void Ecrire(dao::Recordset& t, const Rapport& r) {
    t.AddNew();
    t[0] = r.no;
    if (t.Name() != QLatin1String("Erreurs_Gazette")) t["NO_NUMERO"] = r.numero;
    if (t.Name() == QLatin1String("Erreurs_Article")) t["NO_ARTICLE"] = r.article;
    const std::pair<const char*, QVariant> champs[] = {
        {"NO_GAZETTE", r.gazette}, {"TITRE_GAZETTE", r.titre}, {"UTILISATEUR", QStringLiteral("Jean Martin")}, {"NOM_CHAMP", r.champ},
        {"CHAMP_AVANT", r.avant},  {"CHAMP_APRES", r.apres},   {"NOTE", r.note},                              {"DATE_CORRECTION", QDate(2026, 12, 4)}};
    for (const auto& [nom, valeur] : champs) t[nom] = valeur;
    t.Update();
}
// The header of an issue-error list, as the export writes it.
inline QByteArray Entete() { return "NO_ERRNUMERO;NO_GAZETTE;NO_NUMERO;TITRE_GAZETTE;UTILISATEUR;NOM_CHAMP;CHAMP_AVANT;CHAMP_APRES;NOTE;DATE_CORRECTION\r\n"; }
// A line of an issue-error list: report `no` on issue `numero` of title `gazette`.
inline QByteArray Ligne(int no, int gazette, int numero, const QByteArray& champ, const QByteArray& avant, const QByteArray& apres) {
    return QByteArray::number(no) + ";" + QByteArray::number(gazette) + ";" + QByteArray::number(numero) + ";T;U;" + champ + ";" + avant + ";" +
           apres + ";n;04/12/2026\r\n";
}
// The corrections window's refusal of report n°`no` on an issue whose field no longer holds the report's before value.
inline QString Change(qint16 numero, const char* champ, const QString& vaut, int no) {
    return QStringLiteral("Ce numéro : \"%1\" a changé depuis que l'erreur a été saisie : le champ \"%2\" vaut maintenant \"%3\".\n"
                          "Cette erreur : Erreur n°%4 ne sera pas prise en compte.")
        .arg(mGazettes::Numero_Libelle(numero), QString::fromLatin1(champ), vaut).arg(no);
}
// Each test writes the reports it needs.
inline void Vider() {
    for (auto* t : {&mGazettes::Tables.Table_Erreurs_Gazette, &mGazettes::Tables.Table_Erreurs_Numero, &mGazettes::Tables.Table_Erreurs_Article})
        ::Vider(**t);
}
// The question after an export of `n` lines (or images).
inline QString Visualiser(int n, const QString& chemin, const char* quoi = " lignes") {
    return QString::asprintf("Les %d%s ont été exportés dans le fichier : \n\"", n, quoi) + chemin +
           "\".\nVoulez-vous visualiser le contenu de ce fichier ?";
}

}  // namespace essai

class ErreursEssai : public SessionEssai {
protected:
    void SetUp() override {
        using namespace mGazettes;
        SessionEssai::SetUp();
        fenetre_principale::Fenetres_Installer();
        Tables.Table_Erreurs_Gazette = m_personnelle->OpenRecordset(QStringLiteral("Erreurs_Gazette"));
        Tables.Table_Erreurs_Numero = m_personnelle->OpenRecordset(QStringLiteral("Erreurs_Numero"));
        Tables.Table_Erreurs_Article = m_personnelle->OpenRecordset(QStringLiteral("Erreurs_Article"));
        essai::Vider();
    }
    static dao::Recordset& EG() { return *mGazettes::Tables.Table_Erreurs_Gazette; }
    static dao::Recordset& EN() { return *mGazettes::Tables.Table_Erreurs_Numero; }
    static dao::Recordset& EA() { return *mGazettes::Tables.Table_Erreurs_Article; }
    // `n` ordinary issue reports numbered from 1.
    static void Numeros(int n) { for (int no = 1; no <= n; ++no) essai::Ecrire(EN(), {.no = no}); }

    // The sample's first article, its issue and its title.
    struct Ref { int noGazette, noNumero, noArticle; QString titre, numNumero, titreArticle; };
    static Ref Premier_Article() {
        using namespace mGazettes;
        dao::Recordset &a = *Tables.Table_Articles, &n = *Tables.Table_Numeros, &g = *Tables.Table_Gazettes;
        a.setIndex(QStringLiteral("IDX_NO_ARTICLE"));
        a.MoveFirst();
        Ref r{0, a["NO_NUMERO"].Value().toInt(), a["NO_ARTICLE"].Value().toInt(), {}, {}, a["TITRE_ARTICLE"].Value().toString()};
        Existe(n, QStringLiteral("IDX_NUMERO_NO"), r.noNumero);
        r.noGazette = n["NO_GAZETTE"].Value().toInt();
        r.numNumero = n["NUM_NUMERO"].Value().toString();
        r.titre = Valeur(g, QStringLiteral("IDX_GAZETTE_NO"), r.noGazette, QStringLiteral("TITRE_GAZETTE")).toString();
        return r;
    }

    // What was drawn: texts in order on a page (0: every page), the first text beginning with `debut`, a page's lines.
    static QStringList Textes(const std::vector<etats::Trace>& journal, int page = 0) {
        QStringList r;
        for (const auto& t : journal) if (!t.ligne && (page == 0 || t.page == page)) r << t.texte;
        return r;
    }
    static const etats::Trace* Dessin(const std::vector<etats::Trace>& journal, const QString& debut) {
        for (const auto& t : journal) if (!t.ligne && t.texte.startsWith(debut)) return &t;
        return nullptr;
    }
    static std::vector<etats::Trace> Lignes(const std::vector<etats::Trace>& journal, int page) {
        std::vector<etats::Trace> r;
        for (const auto& t : journal) if (t.ligne && t.page == page) r.push_back(t);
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

// The main window on an administrator's bases, the error tables empty, the working folder a temporary one.
class PrincipaleErreurs : public PrincipaleEssai {
protected:
    void SetUp() override {
        PrincipaleEssai::SetUp();
        Demarrer_Sur(m_bases);
        essai::Vider();
        mGazettes::Session.Dossier_Travail = m_dossier.path();
    }
    void Declencher(const char* menu) { Menu(ui::Forms::Instance<fGazettes>(), QString::fromLatin1(menu))->trigger(); }
    // Opens the corrections window from the administration menu; the driver works inside it, then it is closed.
    void Corrections(const std::function<void(fErreurMajNumero&)>& pilote) {
        script.Modal<fErreurMajNumero>([&](fErreurMajNumero& f) {
            pilote(f);
            Cliquer(f, "bFermer");
        });
        Declencher("mOutilsAdminCorrectionsErreurs");
    }
    QString Fichier(const char* nom, const QByteArray& octets) {
        const QString chemin = m_dossier.filePath(QString::fromUtf8(nom));
        Ecrire_Fichier(chemin, octets);
        return chemin;
    }

    BasesTemp m_bases{Echantillon(2, true)};
    QTemporaryDir m_dossier;
};
