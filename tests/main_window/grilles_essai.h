#pragma once
// Fixture of the browse-grid tests: the main window's, a writer of records into fresh bases, readers of the grids.
#include <QStringList>
#include <memory>

#include "support/images_essai.h"
#include "support/principale_essai.h"
#include "ui/grille.h"

// Rows of a table of a base that no session holds.
inline long Nombre(const QString& chemin, const QString& table) {
    auto base = BasesTemp::ouvrir(chemin);
    const long n = base->OpenRecordset(table)->RecordCount();
    base->Close();
    return n;
}

// Old copies of `fichier` in `dossier`, under the names that a backup made now could take.
inline void Copies_Anciennes(const QString& dossier, const QString& fichier) {
    for (int minute = 0; minute < 2; ++minute)
        Ecrire_Fichier(dossier + '/' + fGazettes::Nom_Sauvegarde(fichier, QDateTime::currentDateTime().addSecs(60 * minute)), "ancienne copie");
}

// Writes records into a pair of bases that no session holds; closes them when it goes. Fields left out take plain values;
// a number or a title alone makes a plain issue or article.
class Redaction {
public:
    explicit Redaction(const BasesTemp& bases)
        : m_reference(BasesTemp::ouvrir(bases.cheminReference())), m_personnelle(BasesTemp::ouvrir(bases.cheminPersonnel())) {}
    ~Redaction() {
        m_personnelle->Close();
        m_reference->Close();
    }

    struct Numero {
        QString num;
        int pages = 40;
        QVariant note = QStringLiteral("Numéro ordinaire");
        QString image{};
        int jour = 0, mois = 0, an = 1950, editeur = 1, format = 1;
    };
    struct Article {
        QString titre;
        int page = 1;
        QVariant note = QStringLiteral("Repris en volume");
        QString image{};
        int auteur = 1, genre = 1;
    };
    struct Copie { int article = 0; bool archive = false; QVariant note{}; int support = 1; };

    int Titre(const QString& titre) {
        return Ajouter(*m_reference, "Gazettes", {{"TITRE_GAZETTE", titre}, {"NO_PERIODICITE", 0}, {"VALIDATION", false}});
    }
    int Ajouter_Numero(int gazette, const Numero& n) {
        const QVariantMap champs = {
            {"NO_GAZETTE", gazette}, {"NUM_NUMERO", n.num},        {"JOUR", n.jour},          {"MOIS", n.mois},
            {"AN", n.an},            {"NB_PAGES", n.pages},        {"IMAGE", Image(n.image)}, {"NO_FORMAT", n.format},
            {"NO_EDITEUR", n.editeur}, {"NO_IMPRIMEUR", 0},        {"NOTE", n.note},          {"VALIDATION", false}};
        return Ajouter(*m_reference, "Numéros", champs);
    }
    int Ajouter_Article(int numero, const Article& a) {
        const QVariantMap champs = {{"NO_NUMERO", numero}, {"TITRE_ARTICLE", a.titre}, {"NO_AUTEUR", a.auteur},
                                    {"NO_GENRE", a.genre}, {"NUM_PAGE", a.page},       {"IMAGE", Image(a.image)},
                                    {"NOTE", a.note},      {"VALIDATION", false}};
        return Ajouter(*m_reference, "Articles", champs);
    }
    int Ajouter_Copie(int gazette, const Copie& c) {
        const QVariantMap champs = {{"NO_GAZETTE", gazette}, {"NO_ARTICLE", c.article}, {"DOUBLE", false},
                                    {"NOTE", c.note},        {"NO_POSSESSION", 0},      {"NO_STOCKAGE", 0},
                                    {"NO_ETAT", 0},          {"NO_SUPPORT", c.support}, {"VALIDATION", false},
                                    {"ARCHIVE", c.archive}};
        return Ajouter(*m_personnelle, "Articles", champs);
    }

private:
    static QVariant Image(const QString& nom) { return nom.isEmpty() ? QVariant() : QVariant(nom); }
    static int Ajouter(dao::Database& base, const char* table, const QVariantMap& champs) {
        auto rs = base.OpenRecordset(QString::fromUtf8(table));
        const int no = ::Ajouter(*rs, champs);
        rs->Close();
        return no;
    }

    std::shared_ptr<dao::Database> m_reference, m_personnelle;
};

// A row of a grid clicked as the user does.
inline void Cliquer(ui::Grille& g, int ligne) {
    g.setRow(ligne);
    emit g.Click();
}

class GrillesEssai : public PrincipaleEssai {
protected:
    // A small sample (two titles) with the records that `ecrire` adds, the main window started on it (as its administrator).
    template <class F>
    fGazettes& Demarrer_Avec(bool administrateur, F ecrire) {
        m_echantillon =
            std::make_unique<BasesTemp>(Avec(Echantillon(2), [&](auto& o) { if (administrateur) o.utilisateur = o.administrateur; }));
        { Redaction r(*m_echantillon); ecrire(r); }  // the bases closed before the start
        return Demarrer_Sur(*m_echantillon);
    }

    // Clicks the title whose number is no in the title list, as the user does.
    static void Choisir_Titre(fGazettes& f, int no) { Choisir(f, "lbGazettes", no); }
    // Texts of a column below the header, or of a row.
    static QStringList Colonne(const ui::Grille& g, int col) {
        QStringList l;
        for (int r = 1; r < g.Rows(); ++r) l << g.TextMatrix(r, col);
        return l;
    }
    static QStringList Ligne(const ui::Grille& g, int r) {
        QStringList l;
        for (int c = 0; c < g.Cols(); ++c) l << g.TextMatrix(r, c);
        return l;
    }
    static bool Vide(const ui::Grille& g) { return g.Rows() == 2 && Ligne(g, 1).join(QString()).isEmpty(); }
    // Which of the issues, articles and copies grids are empty ("NAP": all three).
    static QString Vides(const fGazettes& f) {
        return QString(Vide(*f.ui.msNumeros) ? "N" : "") + (Vide(*f.ui.msArticles) ? "A" : "") +
               (Vide(*f.ui.msArticle_Perso) ? "P" : "");
    }
    // The current issue, article and copy, as "numéro article copie".
    static QString Courants_() {
        const auto& c = mGazettes::Courants;
        return QStringLiteral("%1 %2 %3").arg(c.No_Numero_Courant).arg(c.No_Article_Courant).arg(c.No_Article_Perso_Courant);
    }
    // Shown at a size where the grids and pictures have room.
    static void Montrer(fGazettes& f) {
        f.show();
        f.Move(0, 0, 15000, 12000);
    }
};
