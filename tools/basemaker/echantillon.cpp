/*
 * Fills the two new bases with a random sample catalogue: lookup lists and authors, titles, issues
 * and articles in the reference base, then copies of articles and error reports in the personal
 * base. Ecrire_Echantillon does nothing when Titres_Echantillon gives zero; otherwise one
 * Echantillon runs Ecrire, whose steps must keep their order because each reads what the earlier
 * ones kept in m_titres, m_numeros, m_articles and m_auteurs. Keys are given from 1 in writing
 * order, so each vector's index is its key minus one, and the later steps rely on that. Every
 * random value comes from the one Hasard built from o.tirage, so adding, removing or reordering a
 * draw changes all the values drawn after it. The counts written go into the caller's Bilan.
 */
#include "basemaker/echantillon.h"

#include <QDate>
#include <QSet>
#include <algorithm>
#include <vector>

#include "basemaker/ecriture.h"
#include "basemaker/hasard.h"
#include "basemaker/vocabulaire.h"

namespace basemaker {

namespace voc = vocabulaire;

// An explicit title count wins, capped at the 16-bit limit; otherwise the 16-bit mode gives 500
// titles and the plain mode gives 0, which means no sample at all. For example, titres 25 gives
// 25, and titres 0 with limite16Bits gives 500.
int Titres_Echantillon(const Options& o) {
    if (o.titres > 0) return std::min(o.titres, Limite16Bits);
    return o.limite16Bits ? 500 : 0;
}

namespace {

// Folded text for the uniqueness of generated names: upper case, no accents,
// letters and digits only.
QString Pli(const QString& texte) {
    QString r;
    // Form D splits an accented letter into its base letter and a combining mark, and the mark is
    // neither letter nor digit, so it is dropped. For example, "Été (2)" folds to "ETE2".
    for (QChar c : texte.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber()) r += c.toUpper();
    return r;
}

// Splits total into n parts around total / n, each part at least 0.
std::vector<int> Repartir(int total, int n, Hasard& h) {
    // A negative n gives an empty vector, and a zero total gives n zeros, without drawing
    // anything.
    std::vector<int> parts(std::max(n, 0), 0);
    if (n <= 0 || total <= 0) return parts;
    std::vector<int> poids(n);
    long long somme = 0;
    for (int& p : poids) somme += (p = h.entre(50, 150));
    int reparti = 0;
    // Each share is rounded down, so reparti can fall short of total by less than n but never goes
    // past it.
    for (int i = 0; i < n; ++i) reparti += (parts[i] = static_cast<int>(total * poids[i] / somme));
    // The shortfall is handed out one unit at a time to random parts, so the parts always add up
    // to total. For example, total 10 and three equal weights give 3, 3, 3, and one random part
    // then gets the tenth.
    for (; reparti < total; ++reparti) ++parts[h.sous(n)];
    return parts;
}

// An issue as kept for the later steps: its key, its title key, its page count (0 when unknown),
// its year (0 when unknown) and its printed number before cutting.
struct Numero {
    int no, gazette, pages, an;
    QString num;
};
struct Article {
    int no, numero, page;
    QString titre;
};

// Writes one sample; the references it holds must outlive it, which is why Ecrire_Echantillon only
// builds it as a temporary.
class Echantillon {
public:
    // When no administrator is given, a fixed editorial name is used as AUTEUR, cut to that
    // column's size.
    Echantillon(dao::Database& reference, dao::Database& personnelle, const Options& o, Bilan& bilan)
        : m_ref(reference), m_perso(personnelle), m_o(o), m_bilan(bilan), m_h(o.tirage),
          m_redaction(Couper(o.administrateur.isEmpty() ? QStringLiteral("Rédaction du catalogue")
                                                        : o.administrateur, "AUTEUR")) {}

    void Ecrire() {
        Listes();
        Gazettes();
        Numeros();
        Articles();
        Copies();
        Erreurs();
    }

private:
    dao::Database& m_ref;
    dao::Database& m_perso;
    const Options& m_o;
    Bilan& m_bilan;
    Hasard m_h;
    QString m_redaction;
    std::vector<QString> m_titres;  // by NO_GAZETTE - 1
    std::vector<Numero> m_numeros;  // by NO_NUMERO - 1
    // Index NO_ARTICLE - 1, since articles are pushed in key order.
    std::vector<Article> m_articles;
    // The number of authors written, which is also the highest NO_AUTEUR, because authors are
    // numbered from 1 without gaps.
    int m_auteurs = 0;

    // A day offset from 1 January 2000, drawn with sous(7300), so the dates spread over about
    // twenty years.
    QDate Date_Maj() { return QDate(2000, 1, 1).addDays(m_h.sous(7300)); }
    // A lookup number: mostly an entry, sometimes the no-choice entry.
    int Choix(int entrees, int pourcentVide = 10) {
        // 0 points at the no-choice row that Ecrire_Socle writes in every lookup. An empty list
        // returns 0 without making any draw.
        return entrees <= 0 || m_h.chance(pourcentVide) ? 0 : m_h.entre(1, entrees);
    }
    QVariant Note(int pourcent, const QString& texte) {
        // Returns a Null variant, so the field is left Null. About 30% of the notes that are
        // written get a second line after a CR LF.
        if (!m_h.chance(pourcent)) return {};
        if (m_h.chance(30)) return texte + QStringLiteral("\r\nVoir aussi la table des matières.");
        return texte;
    }

    void Liste(dao::Database& base, const char* table, const char* champ, const QStringList& entrees) {
        auto rs = base.OpenRecordset(QString::fromUtf8(table));
        // The key column is NO_ followed by the text column's name; for example, FORMAT gives
        // NO_FORMAT. Keys start at 1 because row 0 is already there.
        const QString cle = QStringLiteral("NO_") + QString::fromUtf8(champ);
        for (int i = 0; i < entrees.size(); ++i) {
            rs->AddNew();
            rs->Fields(cle).setValue(i + 1);
            rs->Fields(QString::fromUtf8(champ)).setValue(Couper(entrees[i], champ));
            rs->Fields(QStringLiteral("DATE_MAJ")).setValue(Date_Maj());
            rs->Update();
        }
        rs->Close();
    }

    void Listes() {
        auto rs = m_ref.OpenRecordset(QStringLiteral("Auteurs"));
        for (const QString& nom : voc::Noms()) {
            for (const QString& prenom : voc::Prenoms()) {
                // Each surname and forename pair is kept with a 20% chance, and the number counts
                // up only for the pairs kept.
                if (!m_h.chance(20)) continue;
                // The cover name is the forename's initial, a full stop and a space, then the
                // surname in capitals, each cut to its column.
                Ajouter(*rs, {{"NO_AUTEUR", ++m_auteurs}, {"AUTEUR", Couper(prenom + ' ' + nom, "AUTEUR")},
                              {"COUVERTURE_AUTEUR", Couper(prenom.left(1) + QStringLiteral(". ") + nom.toUpper(),
                                                           "COUVERTURE_AUTEUR")},
                              {"NOTE", Note(10, QStringLiteral("Signe aussi sous un pseudonyme."))},
                              {"DATE_MAJ", Date_Maj()}});
            }
        }
        rs->Close();
        m_bilan.auteurs = m_auteurs;
        Liste(m_ref, "Formats", "FORMAT", voc::Formats());
        Liste(m_ref, "Genres", "GENRE", voc::Genres());
        Liste(m_ref, "Editeurs", "EDITEUR", voc::Editeurs());
        Liste(m_ref, "Imprimeurs", "IMPRIMEUR", voc::Imprimeurs());
        Liste(m_ref, "Périodicités", "PERIODICITE", voc::Periodicites());
        // These four lookups belong to the personal base.
        Liste(m_perso, "Possessions", "POSSESSION", voc::Possessions());
        Liste(m_perso, "Supports", "SUPPORT", voc::Supports());
        Liste(m_perso, "Stockages", "STOCKAGE", voc::Stockages());
        Liste(m_perso, "Etats", "ETAT", voc::Etats());
    }

    void Gazettes() {
        // Families shuffled, then taken in turn, so that even a small sample mixes them.
        QList<QStringList> familles = voc::Familles_Titres();
        // Shuffles each family in place by swapping each position with a random one at or below
        // it.
        for (QStringList& f : familles)
            for (int i = f.size() - 1; i > 0; --i) f.swapItemsAt(i, m_h.sous(i + 1));
        QStringList noms;
        // Takes every family's first name, then every second name, and so on. A family that runs
        // out is removed without advancing f, so the next family moves into its place. For
        // example, [A1, A2] and [B1] give A1, B1, A2.
        for (int rang = 0; !familles.isEmpty(); ++rang) {
            for (int f = 0; f < familles.size();) {
                if (rang < familles[f].size()) {
                    noms << familles[f][rang];
                    ++f;
                } else {
                    familles.removeAt(f);
                }
            }
        }
        const int n = Titres_Echantillon(m_o);
        auto rs = m_ref.OpenRecordset(QStringLiteral("Gazettes"));
        for (int no = 1; no <= n; ++no) {
            // With more titles than names, the list starts again with a series suffix: the second
            // pass adds " (nouvelle série)", and the third adds ", série 3".
            const int serie = (no - 1) / noms.size();
            QString titre = noms[(no - 1) % noms.size()];
            if (serie == 1) titre += QStringLiteral(" (nouvelle série)");
            else if (serie > 1) titre += QStringLiteral(", série %1").arg(serie + 1);
            // The cut is made after the suffix is added, and m_titres keeps the cut text, so the
            // error reports repeat exactly what was written.
            titre = Couper(titre, "TITRE_GAZETTE");
            m_titres.push_back(titre);
            Ajouter(*rs, {{"NO_GAZETTE", no}, {"TITRE_GAZETTE", titre},
                          {"NOTE", Note(20, QStringLiteral("Fondée en %1.").arg(m_h.entre(1880, 1960)))},
                          {"NO_PERIODICITE", Choix(voc::Periodicites().size())}, {"DATE_MAJ", Date_Maj()},
                          {"AUTEUR", m_redaction}, {"VALIDATION", m_h.chance(30)}});
        }
        rs->Close();
        m_bilan.gazettes = n;
    }

    // Issue numbers of one title: mostly a running number, sometimes a "bis"
    // after the last one, sometimes a special issue.
    QString Numero_Imprime(int& courant, int& horsSerie, bool& bis) {
        // A "bis" follows a running number only, never twice in a row and never before the first
        // number. For example, the sequence can run "1", "1bis", "Hors-série 1", "2".
        if (courant > 0 && !bis && m_h.chance(3)) {
            bis = true;
            return QStringLiteral("%1bis").arg(courant);
        }
        bis = false;
        if (m_h.chance(3)) return QStringLiteral("Hors-série %1").arg(++horsSerie);
        return QString::number(++courant);
    }

    void Numeros() {
        const int titres = static_cast<int>(m_titres.size());
        if (titres == 0) return;
        const int premier = std::min(m_o.numerosTitreUn, Limite16Bits);
        // The product is computed in long long, so a large title count times issues per title
        // cannot overflow before it is capped.
        long long voulu = static_cast<long long>(titres) * m_o.numerosParTitre;
        // Title 1's share is replaced by its own count. For example, 25 titles at 10 issues each
        // with premier 30 give 250 - 10 + 30 = 270.
        if (premier > 0) voulu += premier - m_o.numerosParTitre;
        // The 16-bit mode always writes exactly 32767 issues, whatever the other counts are.
        const int total = m_o.limite16Bits ? Limite16Bits : static_cast<int>(std::min<long long>(voulu, Limite16Bits));
        std::vector<int> parts;
        // Title 1 takes premier (or the whole total when that is smaller), and the rest is shared
        // among the other titles. With a single title, that title gets the whole total.
        if (premier > 0 && titres > 1) {
            parts = Repartir(total - std::min(premier, total), titres - 1, m_h);
            parts.insert(parts.begin(), std::min(premier, total));
        } else {
            parts = Repartir(total, titres, m_h);
        }
        const int formats = voc::Formats().size(), editeurs = voc::Editeurs().size(),
                  imprimeurs = voc::Imprimeurs().size();
        auto rs = m_ref.OpenRecordset(QStringLiteral("Numéros"));
        int no = 0;
        for (int g = 1; g <= titres; ++g) {
            // Each title draws one usual format, publisher and printer; 85% of its issues use
            // them, and the rest take a random lookup entry or none.
            const int format = m_h.entre(1, formats), editeur = m_h.entre(1, editeurs),
                      imprimeur = m_h.entre(1, imprimeurs);
            const int pas = m_h.entre(1, 3);
            // The month is counted as year × 12 + month from 0. For example, 1950 × 12 + 5 is read
            // back as year 1950 (mois / 12) and month 6 (mois % 12 + 1).
            int mois = m_h.entre(1930, 1990) * 12 + m_h.sous(12);
            int courant = 0, horsSerie = 0;
            bool bis = false;
            for (int k = 1; k <= parts[g - 1]; ++k, mois += pas) {
                // no counts up across all titles, so m_numeros stays indexed by NO_NUMERO - 1.
                Numero n{++no, g, 0, mois / 12, Numero_Imprime(courant, horsSerie, bis)};
                int jour = m_h.chance(10) ? 0 : m_h.entre(1, 28), m = mois % 12 + 1;
                // Past 2020, or by a 2% chance, the whole date is unknown (all zero); by a 5%
                // chance, only the year is kept.
                if (n.an > 2020 || m_h.chance(2)) n.an = m = jour = 0;
                else if (m_h.chance(5)) m = jour = 0;
                // The page count is always even, and 0 means unknown.
                n.pages = m_h.chance(10) ? 0 : 2 * m_h.entre(4, 60);
                // The picture name comes from the title key and the issue's rank within its title;
                // for example, title 7, issue 12 gives "gz007_n012.jpg". With no picture, the
                // field is Null rather than an empty text.
                const QString image =
                    m_h.chance(40) ? QStringLiteral("gz%1_n%2.jpg").arg(g, 3, 10, QChar('0')).arg(k, 3, 10, QChar('0'))
                                   : QString();
                Ajouter(*rs, {{"NO_NUMERO", n.no}, {"NO_GAZETTE", g}, {"NUM_NUMERO", Couper(n.num, "NUM_NUMERO")},
                              {"JOUR", jour}, {"MOIS", m}, {"AN", n.an}, {"NB_PAGES", n.pages},
                              {"IMAGE", image.isEmpty() ? QVariant() : QVariant(image)},
                              {"NO_FORMAT", m_h.chance(85) ? format : Choix(formats)},
                              {"NO_EDITEUR", m_h.chance(85) ? editeur : Choix(editeurs)},
                              {"NO_IMPRIMEUR", m_h.chance(85) ? imprimeur : Choix(imprimeurs)},
                              {"NOTE", Note(15, QStringLiteral("Numéro consacré à %1.").arg(
                                                    voc::Villes()[m_h.sous(voc::Villes().size())]))},
                              {"DATE_MAJ", Date_Maj()}, {"AUTEUR", m_redaction},
                              {"AUTEUR_MAJ", m_h.chance(5) ? QVariant(m_redaction) : QVariant()},
                              {"VALIDATION", m_h.chance(30)}});
                m_numeros.push_back(n);
            }
        }
        rs->Close();
        m_bilan.numeros = no;
    }

    QString Titre_Article(QSet<QString>& dejaVus) {
        const QStringList& sujets = voc::Sujets_Articles();
        const QStringList& suites = voc::Complements_Articles();
        QString titre;
        // Makes up to six tries for a subject and complement pair whose folded form is not yet
        // used in this issue.
        for (int essai = 0; essai < 6; ++essai) {
            titre = sujets[m_h.sous(sujets.size())] + suites[m_h.sous(suites.size())];
            if (!dejaVus.contains(Pli(titre))) break;
        }
        // After that, it falls back to a random subject with " (2)", " (3)" and so on until the
        // folded title is new.
        for (int k = 2; dejaVus.contains(Pli(titre)); ++k)
            titre = sujets[m_h.sous(sujets.size())] + QStringLiteral(" (%1)").arg(k);
        titre = Couper(titre, "TITRE_ARTICLE");
        // The folded form of the cut title is recorded, so titles that differ only in case,
        // accents or punctuation count as the same title.
        dejaVus.insert(Pli(titre));
        return titre;
    }

    void Articles() {
        if (m_numeros.empty()) return;
        const int numeros = static_cast<int>(m_numeros.size());
        // Same rule as for issues: exactly 32767 articles in the 16-bit mode, otherwise issues ×
        // articles per issue, capped.
        const int total = m_o.limite16Bits
                              ? Limite16Bits
                              : static_cast<int>(std::min<long long>(
                                    static_cast<long long>(numeros) * m_o.articlesParNumero, Limite16Bits));
        const std::vector<int> parts = Repartir(total, numeros, m_h);
        const int genres = voc::Genres().size();
        auto rs = m_ref.OpenRecordset(QStringLiteral("Articles"));
        int no = 0;
        for (const Numero& n : m_numeros) {
            // Uniqueness of titles is checked within one issue only.
            QSet<QString> dejaVus;
            int page = 1;
            for (int k = 0; k < parts[n.no - 1]; ++k) {
                Article a{++no, n.no, 0, Titre_Article(dejaVus)};
                // Issues with no known page count give a page number to only half of their
                // articles. The page counter moves on even when no page is given.
                if (n.pages > 0 || m_h.chance(50)) a.page = page;
                page += m_h.entre(1, 6);
                // The name comes from the article key on five digits; for example, key 42 gives
                // "art00042.jpg".
                const QString image = m_h.chance(15) ? QStringLiteral("art%1.jpg").arg(a.no, 5, 10, QChar('0')) : QString();
                Ajouter(*rs, {{"NO_ARTICLE", a.no}, {"NO_NUMERO", n.no}, {"TITRE_ARTICLE", a.titre},
                              {"NO_AUTEUR", Choix(m_auteurs, 8)}, {"NO_GENRE", Choix(genres)}, {"NUM_PAGE", a.page},
                              {"IMAGE", image.isEmpty() ? QVariant() : QVariant(image)},
                              {"NOTE", Note(10, QStringLiteral("Repris en volume en %1.").arg(m_h.entre(1930, 2000)))},
                              {"DATE_MAJ", Date_Maj()}, {"AUTEUR_MAJ", m_redaction}, {"VALIDATION", m_h.chance(30)}});
                m_articles.push_back(a);
            }
        }
        rs->Close();
        m_bilan.articles = no;
    }

    // A few copies of reference articles, each under the title of its issue.
    void Copies() {
        const int articles = static_cast<int>(m_articles.size());
        // For example, 25 titles give min(articles, 5 + 2, 300) = 7 copies. When there are no
        // articles, n is 0, so the loop below makes no draw.
        const int n = std::min({articles, 5 + static_cast<int>(m_titres.size()) / 10, 300});
        QSet<int> pris;
        auto rs = m_perso.OpenRecordset(QStringLiteral("Articles"));
        const QString utilisateur = Couper(m_o.utilisateur, "AUTEUR_MAJ");
        for (int no = 1; no <= n; ++no) {
            int i = m_h.sous(articles);
            while (pris.contains(i)) i = (i + 1) % articles;
            pris.insert(i);
            const Article& a = m_articles[i];
            // The title key is found through the article's issue, using the index NO_NUMERO - 1.
            Ajouter(*rs, {{"NO_ARTICLE_PERSO", no}, {"NO_GAZETTE", m_numeros[a.numero - 1].gazette},
                          {"NO_ARTICLE", a.no}, {"DOUBLE", m_h.chance(10)},
                          {"NOTE", Note(20, QStringLiteral("Acheté chez un bouquiniste."))},
                          {"NO_POSSESSION", Choix(voc::Possessions().size())},
                          {"NO_STOCKAGE", Choix(voc::Stockages().size())}, {"NO_ETAT", Choix(voc::Etats().size())},
                          {"NO_SUPPORT", Choix(voc::Supports().size())}, {"VALIDATION", m_h.chance(20)},
                          {"ARCHIVE", m_h.chance(10)}, {"DATE_MAJ", Date_Maj()}, {"AUTEUR_MAJ", utilisateur}});
        }
        rs->Close();
        m_bilan.articlesPerso = n;
    }

    void Erreurs() {
        // Each of the three tables gets three reports only when its source rows exist. Each early
        // return leaves the later tables and their Bilan counts untouched.
        if (m_titres.empty()) return;
        const QString utilisateur = m_o.utilisateur;
        auto eg = m_perso.OpenRecordset(QStringLiteral("Erreurs_Gazette"));
        for (int no = 1; no <= 3; ++no) {
            const int g = m_h.entre(1, static_cast<int>(m_titres.size()));
            const QString& titre = m_titres[g - 1];
            Ajouter(*eg, {{"NO_ERRGAZETTE", no}, {"NO_GAZETTE", g}, {"TITRE_GAZETTE", titre},
                          {"UTILISATEUR", utilisateur}, {"NOM_CHAMP", "TITRE_GAZETTE"},
                          {"CHAMP_AVANT", Couper(titre, "CHAMP_AVANT")},
                          {"CHAMP_APRES", Couper(titre + QStringLiteral(" illustrée"), "CHAMP_APRES")},
                          {"NOTE", Note(50, QStringLiteral("Titre relevé sur la couverture."))},
                          {"DATE_CORRECTION", Date_Maj()}});
        }
        eg->Close();
        m_bilan.erreursGazette = 3;
        if (m_numeros.empty()) return;
        auto en = m_perso.OpenRecordset(QStringLiteral("Erreurs_Numero"));
        for (int no = 1; no <= 3; ++no) {
            const Numero& n = m_numeros[m_h.sous(static_cast<int>(m_numeros.size()))];
            const bool pages = m_h.chance(50);
            Ajouter(*en, {{"NO_ERRNUMERO", no}, {"NO_GAZETTE", n.gazette}, {"NO_NUMERO", n.no},
                          {"TITRE_GAZETTE", m_titres[n.gazette - 1]}, {"UTILISATEUR", utilisateur},
                          {"NOM_CHAMP", pages ? "NB_PAGES" : "NUM_NUMERO"},
                          {"CHAMP_AVANT", pages ? (n.pages ? QString::number(n.pages) : QString()) : n.num},
                          {"CHAMP_APRES", pages ? QString::number(n.pages + 4) : n.num + QStringLiteral("bis")},
                          {"NOTE", Note(50, QStringLiteral("Vérifié sur l'exemplaire de la bibliothèque."))},
                          {"DATE_CORRECTION", Date_Maj()}});
        }
        en->Close();
        m_bilan.erreursNumero = 3;
        if (m_articles.empty()) return;
        auto ea = m_perso.OpenRecordset(QStringLiteral("Erreurs_Article"));
        for (int no = 1; no <= 3; ++no) {
            const Article& a = m_articles[m_h.sous(static_cast<int>(m_articles.size()))];
            const Numero& n = m_numeros[a.numero - 1];
            Ajouter(*ea, {{"NO_ERRARTICLE", no}, {"NO_GAZETTE", n.gazette}, {"NO_NUMERO", n.no},
                          {"NO_ARTICLE", a.no}, {"TITRE_GAZETTE", m_titres[n.gazette - 1]},
                          {"UTILISATEUR", utilisateur}, {"NOM_CHAMP", "TITRE_ARTICLE"},
                          {"CHAMP_AVANT", Couper(a.titre, "CHAMP_AVANT")},
                          {"CHAMP_APRES", Couper(a.titre + QStringLiteral(" (extrait)"), "CHAMP_APRES")},
                          {"NOTE", QVariant()}, {"DATE_CORRECTION", Date_Maj()}});
        }
        ea->Close();
        m_bilan.erreursArticle = 3;
    }
};

}  // namespace

void Ecrire_Echantillon(dao::Database& reference, dao::Database& personnelle, const Options& options,
                        Bilan& bilan) {
    // With no titles, the bases keep only the rows that Ecrire_Socle wrote.
    if (Titres_Echantillon(options) == 0) return;
    Echantillon(reference, personnelle, options, bilan).Ecrire();
}

}  // namespace basemaker
