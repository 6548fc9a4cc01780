#pragma once
// Fixture of the browse-grid tests: the main window's fixture, plus a writer
// that adds titles, issues, articles and personal copies of known content to
// fresh bases before the window opens them, and readers of what the grids show.
#include <QFile>
#include <QImage>
#include <QStringList>
#include <memory>

#include "support/images_essai.h"
#include "support/principale_essai.h"
#include "ui/grille.h"

// The bytes of a file (empty when it cannot be read).
inline QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Rows of a table of a base that no session holds.
inline long Nombre(const QString& chemin, const QString& table) {
    auto base = BasesTemp::ouvrir(chemin);
    const long n = base->OpenRecordset(table)->RecordCount();
    base->Close();
    return n;
}

// Writes records into a pair of bases that no session holds; closes them when it goes.
class Redaction {
public:
    explicit Redaction(const BasesTemp& bases)
        : m_reference(BasesTemp::ouvrir(bases.cheminReference())),
          m_personnelle(BasesTemp::ouvrir(bases.cheminPersonnel())) {}
    ~Redaction() {
        m_personnelle->Close();
        m_reference->Close();
    }

    struct Numero {
        Numero(QString n) : num(std::move(n)) {}  // a printed number alone makes a plain issue
        QString num;
        int pages = 40;
        QVariant note = QStringLiteral("Numéro ordinaire");
        QString image;
        int jour = 0, mois = 0, an = 1950;
        int editeur = 1, format = 1;
    };
    struct Article {
        Article(QString t) : titre(std::move(t)) {}  // a title alone makes a plain article
        QString titre;
        int page = 1;
        QVariant note = QStringLiteral("Repris en volume");
        QString image;
        int auteur = 1, genre = 1;
    };
    struct Copie {
        int article = 0;
        bool archive = false;
        QVariant note;
        int support = 1;
    };

    int Titre(const QString& titre) {
        const int no = Suivant(QStringLiteral("Gazettes"), QStringLiteral("IDX_GAZETTE_NO"), "NO_GAZETTE", *m_reference);
        Ajouter(*m_reference, QStringLiteral("Gazettes"),
                {{"NO_GAZETTE", no}, {"TITRE_GAZETTE", titre}, {"NO_PERIODICITE", 0}, {"VALIDATION", false}});
        return no;
    }
    int Ajouter_Numero(int gazette, const Numero& n) {
        const int no = Suivant(QStringLiteral("Numéros"), QStringLiteral("IDX_NUMERO_NO"), "NO_NUMERO", *m_reference);
        Ajouter(*m_reference, QStringLiteral("Numéros"),
                {{"NO_NUMERO", no}, {"NO_GAZETTE", gazette}, {"NUM_NUMERO", n.num}, {"JOUR", n.jour},
                 {"MOIS", n.mois}, {"AN", n.an}, {"NB_PAGES", n.pages},
                 {"IMAGE", n.image.isEmpty() ? QVariant() : QVariant(n.image)}, {"NO_FORMAT", n.format},
                 {"NO_EDITEUR", n.editeur}, {"NO_IMPRIMEUR", 0}, {"NOTE", n.note}, {"VALIDATION", false}});
        return no;
    }
    int Ajouter_Article(int numero, const Article& a) {
        const int no = Suivant(QStringLiteral("Articles"), QStringLiteral("IDX_NO_ARTICLE"), "NO_ARTICLE", *m_reference);
        Ajouter(*m_reference, QStringLiteral("Articles"),
                {{"NO_ARTICLE", no}, {"NO_NUMERO", numero}, {"TITRE_ARTICLE", a.titre}, {"NO_AUTEUR", a.auteur},
                 {"NO_GENRE", a.genre}, {"NUM_PAGE", a.page},
                 {"IMAGE", a.image.isEmpty() ? QVariant() : QVariant(a.image)}, {"NOTE", a.note},
                 {"VALIDATION", false}});
        return no;
    }
    int Ajouter_Copie(int gazette, const Copie& c) {
        const int no =
            Suivant(QStringLiteral("Articles"), QStringLiteral("IDX_ARTICLE_NO"), "NO_ARTICLE_PERSO", *m_personnelle);
        Ajouter(*m_personnelle, QStringLiteral("Articles"),
                {{"NO_ARTICLE_PERSO", no}, {"NO_GAZETTE", gazette}, {"NO_ARTICLE", c.article}, {"DOUBLE", false},
                 {"NOTE", c.note}, {"NO_POSSESSION", 0}, {"NO_STOCKAGE", 0}, {"NO_ETAT", 0},
                 {"NO_SUPPORT", c.support}, {"VALIDATION", false}, {"ARCHIVE", c.archive}});
        return no;
    }
    // Text of a lookup row ("Editeurs", "EDITEUR", 2), of the reference base or else the personal one.
    QString Nom(const QString& table, const QString& champ, int no) {
        auto& base = m_reference->TableNames().contains(table) ? *m_reference : *m_personnelle;
        auto rs = base.OpenRecordset(table);
        rs->setIndex(QStringLiteral("NO_") + champ);
        rs->Seek(QStringLiteral("="), {no});
        const QString texte = rs->NoMatch() ? QString() : (*rs)[champ].Value().toString();
        rs->Close();
        return texte;
    }

private:
    // Next key of the table: one past the last in the key index (its field named `cle`).
    static int Suivant(const QString& table, const QString& index, const char* cle, dao::Database& base) {
        auto rs = base.OpenRecordset(table);
        rs->setIndex(index);
        int no = 1;
        if (rs->RecordCount() > 0) {
            rs->MoveLast();
            no = (*rs)[cle].Value().toInt() + 1;
        }
        rs->Close();
        return no;
    }
    static void Ajouter(dao::Database& base, const QString& table,
                        std::initializer_list<std::pair<const char*, QVariant>> champs) {
        auto rs = base.OpenRecordset(table);
        rs->AddNew();
        for (const auto& [nom, valeur] : champs) (*rs)[nom] = valeur;
        rs->Update();
        rs->Close();
    }

    std::shared_ptr<dao::Database> m_reference, m_personnelle;
};

class GrillesEssai : public PrincipaleEssai {
protected:
    // A small sample (two titles) for the records that a test adds.
    static basemaker::Options Petit(bool administrateur = false) {
        basemaker::Options o = Echantillon(2);
        if (administrateur) o.utilisateur = o.administrateur;
        return o;
    }
    // A small sample with the records that `ecrire` adds, the main window started on it.
    template <class F>
    fGazettes& Demarrer_Avec(F ecrire, bool administrateur = false) {
        m_echantillon = std::make_unique<BasesTemp>(Petit(administrateur));
        {
            Redaction r(*m_echantillon);
            ecrire(r);
        }
        return Demarrer_Sur(*m_echantillon);
    }
    std::unique_ptr<BasesTemp> m_echantillon;

    // Clicks the title whose number is no in the title list, as the user does.
    static void Choisir_Titre(fGazettes& f, int no) {
        for (int i = 0; i < f.ui.lbGazettes->ListCount(); ++i)
            if (f.ui.lbGazettes->ItemData(i) == no) {
                f.ui.lbGazettes->setListIndex(i);
                return;
            }
        ADD_FAILURE() << "titre absent de la liste : " << no;
    }
    // A user's click on a data row of a grid.
    static void Cliquer(ui::Grille& g, int ligne) {
        g.setRow(ligne);
        emit g.Click();
    }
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
    // Cells of one row, by column.
    static QStringList Cellules(const ui::Grille& g, int r, std::initializer_list<int> cols) {
        QStringList l;
        for (int c : cols) l << g.TextMatrix(r, c);
        return l;
    }
    static QList<long> Donnees(const ui::Grille& g) {
        QList<long> l;
        for (int r = 1; r < g.Rows(); ++r) l << g.RowData(r);
        return l;
    }
    // Header and one blank row.
    static bool Vide(const ui::Grille& g) {
        if (g.Rows() != 2) return false;
        for (int c = 0; c < g.Cols(); ++c)
            if (!g.TextMatrix(1, c).isEmpty()) return false;
        return true;
    }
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
