/*
 * Writes a local demo site into one folder. It makes the three subfolders, deletes the bases of
 * any earlier run, has basemaker::Fabriquer write a fresh pair, and then reopens the reference
 * base. From that base it reads the data version, draws a cover for each issue and a picture for
 * each article named in their IMAGE fields, and saves them as JPEG files. It then writes
 * rz_version.txt in Windows-1252, index.htm, and a PDF guide. Any failure to make a folder or
 * write a file goes through Echec, which throws rz::Erreur.
 */
#include "demosite/generation.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <functional>

#include "basemaker/fabrique.h"
#include "core/erreur.h"
#include "dao/dao.h"
#include "catalogue/structure.h"
#include "catalogue/textes.h"

namespace demosite {

namespace {

const QString Dossier_Bases_Site = QStringLiteral("bases");
const QString Dossier_Couvertures = QStringLiteral("gazettes");
const QString Dossier_Articles = QStringLiteral("articles");

// Every failure in this file is reported as rz::err::AccesRefuse, with the path in the message.
// [[noreturn]] lets callers end a failing branch with it.
[[noreturn]] void Echec(const QString& quoi) { throw rz::Erreur(rz::err::AccesRefuse, quoi); }

// mkpath also makes missing parent folders and succeeds when the folder already exists, so running
// again over an existing site does not fail here.
void Dossier_Faire(const QString& chemin) {
    if (!QDir().mkpath(chemin))
        Echec(QStringLiteral("Impossible de créer le dossier ") + chemin);
}

// Truncate keeps a shorter new content from leaving the tail of an older file behind. A partial
// write is treated as a failure, just like a failed open.
void Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        Echec(QStringLiteral("Impossible d'écrire ") + chemin);
}

// Windows-1252: what Latin-1 holds, plus the few letters of 0x80-0x9F a French text uses.
QByteArray Ansi(const QString& texte) {
    // Produces exactly one byte per UTF-16 unit, so the output is as long as texte. For example,
    // the è of "Première" (U+00E8) falls in 0xA0–0xFF and is copied as byte 0xE8. Characters with
    // no mapping, including each half of a surrogate pair, become '?'.
    QByteArray octets;
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            octets.append(static_cast<char>(u));
        else if (u == 0x0153)
            octets.append('\x9C');  // oe
        else if (u == 0x0152)
            octets.append('\x8C');  // OE
        else if (u == 0x2019)
            octets.append('\x92');  // apostrophe
        else if (u == 0x20AC)
            octets.append('\x80');  // euro
        else
            octets.append('?');
    }
    return octets;
}

// A colour of its own for each title, steady from one run to the next.
QColor Teinte(int numero, int saturation, int valeur) { return QColor::fromHsv((numero * 47) % 360, saturation, valeur); }

// The size is set in pixels, so text on the fixed-size images does not depend on screen
// resolution. TextWordWrap breaks a long title over several lines inside r.
void Texte_Centre(QPainter& p, const QRect& r, const QString& texte, int taille, bool gras) {
    QFont police(QStringLiteral("DejaVu Serif"));
    police.setPixelSize(taille);
    police.setBold(gras);
    p.setFont(police);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, texte);
}

// The hue comes from the title number: title 9 gives 9 × 47 = 423, and 423 mod 360 = 63. Only
// saturation and value differ between the light gradient, the dark title band and the ring.
QImage Couverture(int noGazette, const QString& titre, const QString& numero, const QString& date) {
    QImage image(360, 500, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fond(0, 0, 0, image.height());
    fond.setColorAt(0, Teinte(noGazette, 60, 250));
    fond.setColorAt(1, Teinte(noGazette, 120, 200));
    p.fillRect(image.rect(), fond);
    // The band is painted after the gradient so that it covers the gradient's top 130 pixels,
    // behind the white title.
    p.fillRect(QRect(0, 0, image.width(), 130), Teinte(noGazette, 200, 120));
    p.setPen(Qt::white);
    Texte_Centre(p, QRect(16, 10, image.width() - 32, 110), titre, 30, true);
    p.setPen(QPen(Teinte(noGazette, 200, 90), 3));
    p.drawEllipse(QPoint(image.width() / 2, 280), 90, 90);
    p.drawLine(40, 420, image.width() - 40, 420);
    p.setPen(Qt::black);
    Texte_Centre(p, QRect(16, 190, image.width() - 32, 180), QStringLiteral("N° ") + numero, 36, true);
    Texte_Centre(p, QRect(16, 430, image.width() - 32, 50), date, 22, false);
    return image;
}

QImage Illustration(int noArticle, const QString& titre) {
    QImage image(480, 340, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(245, 238, 220));
    p.setPen(QPen(Teinte(noArticle, 150, 130), 6));
    p.drawRect(image.rect().adjusted(10, 10, -11, -11));
    // The right end of each rule is pulled in by i*37 % 90, which for i = 0 to 5 gives 0, 37, 74,
    // 21, 58 and 5 pixels.
    for (int i = 0; i < 6; ++i)
        p.drawLine(40, 200 + i * 20, image.width() - 40 - (i * 37 % 90), 200 + i * 20);
    p.setPen(Qt::black);
    Texte_Centre(p, QRect(30, 30, image.width() - 60, 150), titre, 26, true);
    return image;
}

void Enregistrer_Image(const QImage& image, const QString& chemin) {
    if (!image.save(chemin, "JPG", 85))
        Echec(QStringLiteral("Impossible d'écrire l'image ") + chemin);
}

QString Texte(const std::shared_ptr<dao::Recordset>& table, const char* champ) {
    return mGazettes::Sans_Null(table->Fields(champ).Value());
}

// Draws and writes each picture the table's records name in its IMAGE field and the
// folder does not hold yet (records may share one); returns how many were written.
int Images(const std::shared_ptr<dao::Recordset>& table, const QString& dossier, const std::function<QImage()>& dessiner) {
    // A record is skipped when its IMAGE name is empty or its file already exists. A name shared
    // by several records is therefore drawn once, and pictures left by an earlier run are kept.
    // dessiner reads the table's current record, so it must be called inside this loop. The table
    // is closed on return, so callers must not use it afterwards.
    int faites = 0;
    for (table->MoveFirst(); !table->Eof(); table->MoveNext()) {
        const QString nom = Texte(table, "IMAGE");
        const QString chemin = QDir(dossier).filePath(nom);
        if (nom.isEmpty() || QFile::exists(chemin))
            continue;
        Enregistrer_Image(dessiner(), chemin);
        ++faites;
    }
    table->Close();
    return faites;
}

int Couvertures(dao::Database& base, const QString& dossier) {
    auto gazettes = base.OpenRecordset(QStringLiteral("Gazettes"));
    // The index on the titles lets Seek find a title from an issue's NO_GAZETTE. The issues index
    // fixes the order in which issues are walked.
    gazettes->setIndex(QStringLiteral("IDX_GAZETTE_NO"));
    auto numeros = base.OpenRecordset(QStringLiteral("Numéros"));
    numeros->setIndex(QStringLiteral("IDX_NUMERO_NO"));
    const int faites = Images(numeros, dossier, [&] {
        const int noGazette = numeros->Fields(QStringLiteral("NO_GAZETTE")).Value().toInt();
        gazettes->Seek(QStringLiteral("="), {noGazette});
        // When no title matches, the cover is still drawn, with an empty title band.
        const QString titre = gazettes->NoMatch() ? QString() : Texte(gazettes, "TITRE_GAZETTE");
        const QString date = mGazettes::Numero_Date_Texte(numeros->Fields(QStringLiteral("JOUR")).Value(),
                                                          numeros->Fields(QStringLiteral("MOIS")).Value(),
                                                          numeros->Fields(QStringLiteral("AN")).Value());
        return Couverture(noGazette, titre, Texte(numeros, "NUM_NUMERO"), date);
    });
    // The issues recordset was already closed by Images; only the titles recordset is left to
    // close.
    gazettes->Close();
    return faites;
}

int Images_Articles(dao::Database& base, const QString& dossier) {
    auto articles = base.OpenRecordset(QStringLiteral("Articles"));
    articles->setIndex(QStringLiteral("IDX_NO_ARTICLE"));
    return Images(articles, dossier, [&] {
        return Illustration(articles->Fields(QStringLiteral("NO_ARTICLE")).Value().toInt(), Texte(articles, "TITRE_ARTICLE"));
    });
}

// Takes the first record of Générale; VERSION_MAJ 1 with REVISION_MAJ 0 gives "1.0".
QString Version_Donnees(dao::Database& base) {
    auto generale = base.OpenRecordset(QStringLiteral("Générale"));
    generale->MoveFirst();
    const QString version = Texte(generale, "VERSION_MAJ") + QStringLiteral(".") + Texte(generale, "REVISION_MAJ");
    generale->Close();
    return version;
}

void Fichier_Version(const QString& dossier, const QString& versionBase) {
    const QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // %1 is the data version read from the base and %2 is today's date. The text goes through Ansi
    // so that its accented letters become single bytes, which matches the windows-1252 charset the
    // server gives .txt files.
    const QString texte = QStringLiteral("[Versions]\n"
                                         "Fichier=gazettes.exe\n"
                                         "Version=1.0.1\n"
                                         "Date=09/01/2020\n"
                                         "Nouveau=Première version publiée\n"
                                         "Fichier=RZ_Base_Gazettes.mdb\n"
                                         "Version=%1\n"
                                         "Date=%2\n"
                                         "Nouveau=Catalogue de démonstration\n")
                              .arg(versionBase, date);
    Ecrire(QDir(dossier).filePath(QStringLiteral("rz_version.txt")), Ansi(texte));
}

// The links are relative, so they resolve to rz_version.txt and the guide that Generer writes into
// the same folder as this page.
const char* Page_Accueil =
    "<!DOCTYPE html>\n<html lang=\"fr\"><head><meta charset=\"utf-8\"><title>Rayonnage Vastin</title></head>\n"
    "<body><h1>Rayonnage Vastin</h1><p>Site de démonstration servi en local : fichier des versions, "
    "bases d'exemple, couvertures et images d'articles.</p>\n"
    "<ul><li><a href=\"rz_version.txt\">rz_version.txt</a></li>"
    "<li><a href=\"Rayonnage_RZ_Utilisation.pdf\">Guide d'utilisation</a></li></ul></body></html>\n";

void Guide(const QString& chemin) {
    QPdfWriter pdf(chemin);
    pdf.setTitle(QStringLiteral("Rayonnage RZ - Utilisation"));
    QTextDocument document;
    document.setHtml(QStringLiteral(
        "<h1>Rayonnage RZ</h1><h2>Guide d'utilisation (démonstration)</h2>"
        "<p>Ouvrez votre base personnelle avec le menu « Fichier - Ouvrir ». Les deux bases se téléchargent "
        "avec le menu « Fichier - Télécharger ».</p>"
        "<p>Le menu « ? » donne le contrôle de la version, les liens et les informations sur les bases.</p>"));
    document.print(&pdf);
}

}  // namespace

// The order matters: the old bases are removed first because Fabriquer refuses existing files, and
// the pictures and version file can only come after the base has been written.
Bilan Generer(const QString& dossier, const Options& options) {
    const QDir racine(dossier);
    Dossier_Faire(dossier);
    const QString bases = racine.filePath(Dossier_Bases_Site);
    const QString couvertures = racine.filePath(Dossier_Couvertures);
    const QString articles = racine.filePath(Dossier_Articles);
    Dossier_Faire(bases);
    Dossier_Faire(couvertures);
    Dossier_Faire(articles);

    // The site is rewritten as a whole: bases of an earlier run give way to new ones.
    for (const QString& nom : {structure::FichierReference, structure::FichierPersonnel}) {
        const QString chemin = QDir(bases).filePath(nom);
        if (QFile::exists(chemin) && !QFile::remove(chemin))
            Echec(QStringLiteral("Impossible de remplacer ") + chemin);
    }
    // Only the sample size, the user and the initials are passed on; everything else keeps the
    // basemaker defaults. That includes the personal file name, which is the same
    // structure::FichierPersonnel deleted above.
    basemaker::Options o;
    o.titres = options.titres;
    o.utilisateur = options.utilisateur;
    o.initiales = options.initiales;
    basemaker::Fabriquer(bases, o);

    Bilan bilan;
    {
        auto base = dao::DBEngine::instance().Workspaces(0).OpenDatabase(
            QDir(bases).filePath(structure::FichierReference), true, false, structure::Connexion());
        bilan.version_base = Version_Donnees(*base);
        bilan.couvertures = Couvertures(*base, couvertures);
        bilan.images_articles = Images_Articles(*base, articles);
        base->Close();
    }
    Fichier_Version(dossier, bilan.version_base);
    Ecrire(racine.filePath(QStringLiteral("index.htm")), QByteArray(Page_Accueil));
    Guide(racine.filePath(QStringLiteral("Rayonnage_RZ_Utilisation.pdf")));
    return bilan;
}

}  // namespace demosite
