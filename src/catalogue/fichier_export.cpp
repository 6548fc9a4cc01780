#include "catalogue/fichier_export.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "core/erreur.h"
#include "dao/dao.h"
#include "services/chemins.h"

namespace mGazettes {

namespace {

constexpr long Erreur_Entree_Sortie = 57;  // device I/O error
constexpr qsizetype Tampon_Max = 1 << 16;

// A work file's name: hidden, its target's name, a word no user gives a file, then
// Lettres random letters. Only an export writes such a name; a leftover is known by it
// alone, never by its content or by a suffix a user might choose too.
const QLatin1String Marque(".rayonnage-export-");
constexpr qsizetype Lettres = 8;

QString Debut_Travail(const QString& nomCible) { return QLatin1Char('.') + nomCible + Marque; }

bool Lettre(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Removes the work files of this target that exports killed midway left; 3045, with none removed, when one of
// them is a file the session holds (a recent-bases entry opens a base of any name).
void Restes_Supprimer(const QFileInfo& cible) {
    const QString debut = Debut_Travail(cible.fileName());
    QStringList restes;
    // Compared as text: a name holding "[" or "*" is no pattern.
    for (const QFileInfo& f : cible.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString nom = f.fileName();
        if (nom.size() == debut.size() + Lettres && nom.startsWith(debut) && !f.isSymLink() &&
            std::all_of(nom.begin() + debut.size(), nom.end(), Lettre))
            restes << f.absoluteFilePath();
    }
    for (const QString& reste : restes) dao::RefuserSiTenu(reste);
    for (const QString& reste : restes) QFile::remove(reste);
}

}  // namespace

QString Colonne_Export(const QString& valeur, QChar separateur) {
    for (const QChar c : valeur) {
        if (c == separateur || c == u'"' || c == u'\r' || c == u'\n') {
            QString entre = valeur;
            entre.replace(QLatin1Char('"'), QLatin1String("\"\""));
            return QLatin1Char('"') + entre + QLatin1Char('"');
        }
    }
    return valeur;
}

Fichier_Export::Fichier_Export(const QString& chemin, QChar separateur)
    : m_chemin(chemin), m_cible(rz::chemins::Cible_Liens(chemin)), m_separateur(separateur) {
    const QFileInfo cible(m_cible);
    const auto Refuser = [&](const QString& cause) {
        throw rz::Erreur(rz::err::AccesRefuse, QStringLiteral("Erreur d'accès au fichier %1 : %2").arg(chemin, cause));
    };
    // A base the session holds is never written over, under whatever name; a file that may
    // not be written is not replaced behind its owner's back.
    dao::RefuserSiTenu(chemin);
    if (cible.exists() && !rz::chemins::Ecriture_Permise(m_cible))
        Refuser(QStringLiteral("le fichier n'est pas accessible en écriture"));
    Restes_Supprimer(cible);
    const QString debut = cible.absoluteDir().filePath(Debut_Travail(cible.fileName()));
    for (int essai = 0;; ++essai) {
        QString lettres;
        for (qsizetype i = 0; i < Lettres; ++i) {
            const int n = int(QRandomGenerator::global()->bounded(52));
            lettres += QChar(n < 26 ? u'a' + n : u'A' + n - 26);
        }
        m_fichier.setFileName(debut + lettres);
        // NewOnly: never a file or link already there.
        if (m_fichier.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        if (!QFileInfo::exists(m_fichier.fileName()) || essai == 100)
            Refuser(m_fichier.errorString());
    }
    if (cible.exists())
        m_fichier.setPermissions(cible.permissions());
}

Fichier_Export::~Fichier_Export() {
    if (!m_termine && !m_fichier.fileName().isEmpty())
        m_fichier.remove();
}

void Fichier_Export::Abandonner(long numero, const QString& cause) {
    m_fichier.remove();
    m_termine = true;
    throw rz::Erreur(numero, (numero == rz::err::AccesRefuse ? QStringLiteral("Erreur d'accès au fichier %1 : %2")
                                                              : QStringLiteral("Erreur d'écriture du fichier %1 : %2"))
                                 .arg(m_chemin, cause));
}

void Fichier_Export::Vider() {
    if (m_tampon.isEmpty())
        return;
    // A short write (a full disk) says nothing; the next one gives the cause.
    for (qsizetype ecrit = 0; ecrit < m_tampon.size();) {
        const qint64 n = m_fichier.write(m_tampon.constData() + ecrit, m_tampon.size() - ecrit);
        if (n <= 0)
            Abandonner(Erreur_Entree_Sortie, m_fichier.errorString());
        ecrit += n;
    }
    m_tampon.clear();
}

void Fichier_Export::Ligne(const QStringList& colonnes) {
    QString ligne;
    for (qsizetype i = 0; i < colonnes.size(); ++i) {
        if (i > 0)
            ligne.append(m_separateur);
        ligne.append(Colonne_Export(colonnes.at(i), m_separateur));
    }
    m_tampon.append(Texte_Vers_Ansi(ligne));
    m_tampon.append("\r\n", 2);
    if (m_tampon.size() >= Tampon_Max)
        Vider();
}

void Fichier_Export::Terminer() {
    Vider();
    // On the disk before it takes the name: a crash then leaves the old file or the new one whole.
    if (!rz::chemins::Synchroniser(m_fichier))
        Abandonner(Erreur_Entree_Sortie, m_fichier.error() != QFileDevice::NoError ? m_fichier.errorString()
                                                                                  : QStringLiteral("écriture sur le disque impossible"));
    m_fichier.close();
    if (!rz::chemins::Remplacer(m_fichier.fileName(), m_cible))
        Abandonner(rz::err::AccesRefuse, QStringLiteral("le fichier ne peut pas être remplacé"));
    m_termine = true;
}

}  // namespace mGazettes
