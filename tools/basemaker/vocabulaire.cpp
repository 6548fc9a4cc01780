/*
 * Holds the fixed French word lists that the sample catalogue is drawn from, and the helpers that
 * combine them into title names. Each list is a function-local static built on the first call, so
 * every call returns a reference to the same list, which stays valid for the life of the program.
 * Familles_Titres is the exception: it rebuilds its families on each call and returns them by
 * value. It puts a town name after one of six title openings through De, which picks "de " or "d'"
 * from the town's first letter.
 */
#include "basemaker/vocabulaire.h"

namespace basemaker::vocabulaire {

// Entries are plain text with no numbering, so the position of a word in its list is the only
// handle a caller has on it; reordering a list changes which word a given draw picks.
const QStringList& Formats() {
    static const QStringList l{"In-folio", "In-quarto", "In-octavo", "In-douze", "Grand format (30 x 42 cm)",
                               "Petit format (21 x 27 cm)", "Tabloïd", "Plaquette"};
    return l;
}

const QStringList& Genres() {
    static const QStringList l{"Nouvelle", "Roman-feuilleton", "Poème", "Critique", "Chronique", "Entretien",
                               "Essai", "Conte", "Lettre", "Compte rendu", "Préface", "Extrait de roman"};
    return l;
}

const QStringList& Editeurs() {
    static const QStringList l{"Éditions du Rhône", "Librairie Delagrave", "Imprimerie nationale",
                               "Éditions de la Pléiade", "Société des gens de lettres", "Éditions du Seuil",
                               "Librairie Hachette", "Éditions Denoël", "Presses de la Cité", "Éditions Stock",
                               "Albin Michel", "Éditions de Minuit", "Librairie Plon", "Éditions Grasset"};
    return l;
}

const QStringList& Imprimeurs() {
    static const QStringList l{"Imprimerie Chaix", "Imprimerie Darantière", "Imprimerie Berger-Levrault",
                               "Imprimerie Firmin-Didot", "Imprimerie Paul Dupont", "Imprimerie Crété",
                               "Imprimerie Floch", "Imprimerie Bussière", "Imprimerie Lescaret",
                               "Imprimerie de la Manutention", "Imprimerie Aubin", "Imprimerie Oberthur"};
    return l;
}

const QStringList& Periodicites() {
    static const QStringList l{"Quotidienne", "Hebdomadaire", "Bimensuelle", "Mensuelle", "Bimestrielle",
                               "Trimestrielle", "Semestrielle", "Annuelle", "Irrégulière"};
    return l;
}

const QStringList& Possessions() {
    static const QStringList l{"Original", "Photocopie", "Numérisation", "Tiré à part", "Coupure de presse"};
    return l;
}

const QStringList& Supports() {
    static const QStringList l{"Papier", "Microfilm", "Fichier PDF", "Photographie", "Microfiche"};
    return l;
}

const QStringList& Stockages() {
    static const QStringList l{"Bibliothèque du salon", "Carton n°1", "Carton n°2", "Classeur bleu",
                               "Boîte d'archives", "Disque dur"};
    return l;
}

const QStringList& Etats() {
    static const QStringList l{"Neuf", "Très bon", "Bon", "Moyen", "Mauvais", "Incomplet"};
    return l;
}

const QStringList& Prenoms() {
    static const QStringList l{"Jean", "Marie", "Pierre", "Louise", "Henri", "Madeleine", "Paul", "Colette",
                               "André", "Simone", "Émile", "Jeanne", "Georges", "Hélène", "Marcel", "Yvonne"};
    return l;
}

const QStringList& Noms() {
    static const QStringList l{"Martin", "Bernard", "Dubois", "Lefèvre", "Moreau", "Laurent", "Garnier",
                               "Rousseau", "Fontaine", "Chevalier", "Mercier", "Blanchard", "Guérin", "Marchand",
                               "Duval", "Lemaire", "Perrin", "Aubert", "Girard", "Roussel"};
    return l;
}

const QStringList& Villes() {
    static const QStringList l{"Lyon", "Rouen", "Bordeaux", "Nantes", "Lille", "Marseille", "Toulouse",
                               "Strasbourg", "Avignon", "Orléans", "Grenoble", "Dijon", "Rennes", "Reims",
                               "Amiens", "Angers", "Tours", "Limoges", "Nancy", "Metz", "Besançon", "Caen",
                               "Brest", "Nîmes", "Arles", "Périgueux", "Aix", "Montpellier", "Pau", "Bayonne",
                               "Chartres", "Poitiers", "Troyes", "Auxerre", "Quimper", "Valence", "Annecy",
                               "Épinal", "Clermont", "Vannes"};
    return l;
}

// Chooses the elision from the first character only, checked against the listed letters: "Avignon"
// gives "d'Avignon", "Épinal" gives "d'Épinal" and "Lyon" gives "de Lyon". Any first letter
// outside the set, and an empty name, gives "de " followed by the name.
QString De(const QString& nom) {
    static const QString voyelles = QStringLiteral("AEIOUYÉÈÊÂÎaeiouy");
    if (!nom.isEmpty() && voyelles.contains(nom.at(0))) return QStringLiteral("d'") + nom;
    return QStringLiteral("de ") + nom;
}

// Builds nine families: six from the town list, one title per town, and three from the local word
// lists. With 40 towns, 12 reviews, 12 "cahiers" and 10 adjectives, that makes 6 × 40 + 34 = 274
// names.
QList<QStringList> Familles_Titres() {
    static const QStringList revues{"Deux Mondes", "Lettres", "Arts et Métiers", "Idées nouvelles", "Provinces",
                                    "Jeunes Auteurs", "Bibliophiles", "Voyages", "Théâtres", "Beaux-Arts",
                                    "Lettres françaises", "Sciences et des Arts"};
    static const QStringList cahiers{"du Sud", "de la Quinzaine", "d'Aujourd'hui", "du Nord", "bleus",
                                     "de Paris", "de l'Ouest", "du Rhône", "de la Pléiade", "verts",
                                     "du Mois", "littéraires"};
    static const QStringList adjectifs{"littéraire", "normande", "bretonne", "provençale", "savoyarde",
                                       "lorraine", "parisienne", "alsacienne", "méridionale", "universelle"};
    QList<QStringList> familles;
    // The openings are plain C strings, so "L'Écho " is stored as UTF-8 bytes. QString::fromUtf8
    // decodes it so that the É survives; for example, "L'Écho " + De("Nantes") gives "L'Écho de
    // Nantes".
    for (const char* debut : {"La Gazette ", "Le Journal ", "L'Écho ", "Le Mercure ", "Le Courrier ", "Les Annales "}) {
        QStringList l;
        for (const QString& v : Villes()) l << QString::fromUtf8(debut) + De(v);
        familles << l;
    }
    // l is reused for the three word families, so it is cleared after each one is appended.
    // Without the clear, a family would also hold the names of the one before it.
    QStringList l;
    for (const QString& r : revues) l << QStringLiteral("Revue des ") + r;
    familles << l;
    l.clear();
    for (const QString& c : cahiers) l << QStringLiteral("Les Cahiers ") + c;
    familles << l;
    l.clear();
    for (const QString& a : adjectifs) l << QStringLiteral("La Revue ") + a;
    familles << l;
    return familles;
}

const QStringList& Sujets_Articles() {
    static const QStringList l{"Le Retour du voyageur", "La Maison du passeur", "Souvenirs d'enfance",
                               "Les Saisons", "Le Jardin d'hiver", "La Dernière Lettre", "Un soir d'orage",
                               "Le Vieux Port", "Les Vendanges", "La Fête au village", "Le Peintre et son modèle",
                               "Notes de lecture", "Promenade sur les quais", "L'Horloge", "La Route du sel",
                               "Le Chant des moissons", "Portrait d'un ami", "Les Lampes", "La Ville endormie",
                               "Éloge de la lenteur", "Le Carnet noir", "Chronique du mois", "Lettre ouverte",
                               "Une visite au musée", "Le Train de nuit", "Les Enfants du fleuve"};
    return l;
}

// Three of the nine entries are empty, so a uniform draw over the list leaves the subject bare in
// three cases out of nine. Non-empty entries begin with their own space or " : ", so they can be
// appended straight to a subject.
const QStringList& Complements_Articles() {
    static const QStringList l{"", "", "", " (suite)", " (fin)", " : première partie", " : seconde partie",
                               " (fragment)", " (inédit)"};
    return l;
}

}  // namespace basemaker::vocabulaire
