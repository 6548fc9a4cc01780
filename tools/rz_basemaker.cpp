// rz-basemaker: writes a new pair of bases into a folder, empty or with a
// generated sample catalogue.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <exception>

#include "basemaker/fabrique.h"
#include "core/erreur.h"

namespace {

// Leaves valeur as it is when the option is absent, so the default from Options stays. A
// non-number or a negative value fails with a message naming both the option and the text, for
// example "Valeur incorrecte pour --titres : abc".
bool Lire_Entier(const QCommandLineParser& p, const QString& nom, int& valeur, QString& erreur) {
    if (!p.isSet(nom)) return true;
    bool ok = false;
    const int v = p.value(nom).toInt(&ok);
    if (!ok || v < 0) {
        erreur = QStringLiteral("Valeur incorrecte pour --%1 : %2").arg(nom, p.value(nom));
        return false;
    }
    valeur = v;
    return true;
}

// "1.0" -> 1 and 0; "2" -> 2 and 0.
bool Lire_Version(const QCommandLineParser& p, const QString& nom, int& version, int& revision, QString& erreur) {
    // An absent option keeps the caller's defaults. "1.2.3" is refused because it has three parts.
    // "1." is refused too: its empty second part fails toInt, which sets ok2 to false.
    // parties.value(0) returns an empty string instead of failing when the list is empty, and an
    // empty string fails ok1.
    if (!p.isSet(nom)) return true;
    const QStringList parties = p.value(nom).split('.');
    bool ok1 = false, ok2 = true;
    const int v = parties.value(0).toInt(&ok1);
    const int r = parties.size() > 1 ? parties[1].toInt(&ok2) : 0;
    if (!ok1 || !ok2 || parties.size() > 2 || v < 0 || r < 0) {
        erreur = QStringLiteral("Version incorrecte pour --%1 : %2 (attendu : 1.0)").arg(nom, p.value(nom));
        return false;
    }
    version = v;
    revision = r;
    return true;
}

}  // namespace

// Returns 2 for a command-line mistake, 1 when the bases could not be written, and 0 after
// printing the report.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rz-basemaker"));
    QTextStream out(stdout), err(stderr);

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Écrit une nouvelle paire de bases (référence et personnelle) dans un dossier."));
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("DOSSIER"), QStringLiteral("Dossier des deux bases"));
    p.addOptions({
        {QStringLiteral("titres"), QStringLiteral("Catalogue d'exemple de N titres (0 : catalogue vide)"), "N"},
        {QStringLiteral("numeros-par-titre"), QStringLiteral("Nombre moyen de numéros par titre"), "N"},
        {QStringLiteral("articles-par-numero"), QStringLiteral("Nombre moyen d'articles par numéro"), "N"},
        {QStringLiteral("numeros-titre-un"), QStringLiteral("Nombre exact de numéros du titre 1"), "N"},
        {QStringLiteral("limite-16-bits"), QStringLiteral("Remplit les numéros et les articles jusqu'à 32767")},
        {QStringLiteral("utilisateur"), QStringLiteral("Nom de l'utilisateur de la base personnelle"), "NOM"},
        {QStringLiteral("initiales"), QStringLiteral("Initiales de l'utilisateur"), "XX"},
        {QStringLiteral("administrateur"), QStringLiteral("Nom de l'administrateur de la base de référence"), "NOM"},
        {QStringLiteral("version-base"), QStringLiteral("Version de la structure des bases (1.0)"), "V.R"},
        {QStringLiteral("version-maj"), QStringLiteral("Version des données publiées (1.0)"), "V.R"},
        {QStringLiteral("fichier-personnel"), QStringLiteral("Nom du fichier de la base personnelle"), "NOM"},
        {QStringLiteral("tirage"), QStringLiteral("Numéro de tirage du catalogue d'exemple"), "N"},
    });
    p.process(app);

    // Exactly one folder is required; with none or several, the help text follows the message.
    if (p.positionalArguments().size() != 1) {
        err << "Indiquez un et un seul dossier pour les bases.\n" << p.helpText();
        return 2;
    }
    basemaker::Options o;
    // value() of an unset option is an empty string, so these three names stay empty unless they
    // are given.
    o.utilisateur = p.value(QStringLiteral("utilisateur"));
    o.initiales = p.value(QStringLiteral("initiales"));
    o.administrateur = p.value(QStringLiteral("administrateur"));
    o.limite16Bits = p.isSet(QStringLiteral("limite-16-bits"));
    // The file name is overridden only when given; an empty value() must not replace the default
    // structure::FichierPersonnel.
    if (p.isSet(QStringLiteral("fichier-personnel"))) o.fichierPersonnel = p.value(QStringLiteral("fichier-personnel"));
    // The draw number goes through an int because Lire_Entier takes an int&. Negatives are
    // refused, so the cast back to unsigned keeps the value, although the largest draw accepted is
    // the int maximum.
    int tirage = static_cast<int>(o.tirage);
    QString erreur;
    // Reading stops at the first bad option. Only that option's message is printed, and the
    // options after it are not checked.
    if (!Lire_Entier(p, QStringLiteral("titres"), o.titres, erreur) ||
        !Lire_Entier(p, QStringLiteral("numeros-par-titre"), o.numerosParTitre, erreur) ||
        !Lire_Entier(p, QStringLiteral("articles-par-numero"), o.articlesParNumero, erreur) ||
        !Lire_Entier(p, QStringLiteral("numeros-titre-un"), o.numerosTitreUn, erreur) ||
        !Lire_Entier(p, QStringLiteral("tirage"), tirage, erreur) ||
        !Lire_Version(p, QStringLiteral("version-base"), o.versionBase, o.revisionBase, erreur) ||
        !Lire_Version(p, QStringLiteral("version-maj"), o.versionMaj, o.revisionMaj, erreur)) {
        err << erreur << '\n';
        return 2;
    }
    o.tirage = static_cast<unsigned>(tirage);

    try {
        const basemaker::Bilan b = basemaker::Fabriquer(p.positionalArguments().first(), o);
        out << "Base de référence : " << b.cheminReference << '\n'
            << "  " << b.gazettes << " titres, " << b.numeros << " numéros, " << b.articles << " articles, "
            << b.auteurs << " auteurs, " << b.rubriques << " rubriques\n"
            << "Base personnelle : " << b.cheminPersonnel << '\n'
            << "  " << b.articlesPerso << " articles personnels, "
            << b.erreursGazette + b.erreursNumero + b.erreursArticle << " erreurs signalées\n";
        return 0;
    } catch (const rz::Erreur& e) {
        err << "Les bases n'ont pas pu être écrites : erreur n°" << e.Number() << " <" << e.Description() << ">\n";
    } catch (const std::exception& e) {
        err << "Les bases n'ont pas pu être écrites : " << QString::fromLocal8Bit(e.what()) << '\n';
    }
    return 1;
}
