#include "catalogue/fichier_export.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "core/erreur.h"

namespace mGazettes {

namespace {

constexpr long Erreur_Entree_Sortie = 57;  // device I/O error
constexpr qsizetype Tampon_Max = 1 << 16;

// Where the file system has no unnamed temporary file, the writing goes under the
// target's name followed by "." and six letters; an export killed midway leaves it.
QStringList Restes(const QString& chemin) {
    const QFileInfo cible(chemin);
    const QString prefixe = cible.fileName() + QLatin1Char('.');
    QStringList restes;
    // Compared as text: a name holding "[" or "*" is no pattern.
    for (const QFileInfo& f : cible.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString nom = f.fileName();
        if (nom.size() != prefixe.size() + 6 || !nom.startsWith(prefixe) || f.isSymLink()) continue;
        if (std::all_of(nom.begin() + prefixe.size(), nom.end(),
                        [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }))
            restes << f.absoluteFilePath();
    }
    return restes;
}

// Such a file is removed when it is empty or begins as this export begins.
void Restes_Supprimer(const QStringList& restes, const QByteArray& debut) {
    for (const QString& chemin : restes) {
        QFile reste(chemin);
        if (!reste.open(QIODevice::ReadOnly)) continue;
        const QByteArray lu = reste.read(debut.size());
        reste.close();
        if (lu.isEmpty() || lu == debut) reste.remove();
    }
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
    : m_chemin(chemin), m_separateur(separateur), m_restes(Restes(chemin)), m_fichier(std::make_unique<QSaveFile>(chemin)) {
    if (!m_fichier->open(QIODevice::WriteOnly))
        throw rz::Erreur(rz::err::AccesRefuse,
                         QStringLiteral("Erreur d'accès au fichier %1 : %2").arg(chemin, m_fichier->errorString()));
}

Fichier_Export::~Fichier_Export() {
    if (!m_termine)
        m_fichier->cancelWriting();  // the temporary file goes with the QSaveFile
}

void Fichier_Export::Vider() {
    if (m_tampon.isEmpty())
        return;
    // A short write (a full disk) says nothing; the next one gives the cause.
    for (qsizetype ecrit = 0; ecrit < m_tampon.size();) {
        const qint64 n = m_fichier->write(m_tampon.constData() + ecrit, m_tampon.size() - ecrit);
        if (n <= 0) {
            // Read before the abandon puts its own text in its place.
            const QString cause = m_fichier->errorString();
            m_fichier->cancelWriting();
            throw rz::Erreur(Erreur_Entree_Sortie, QStringLiteral("Erreur d'écriture du fichier %1 : %2").arg(m_chemin, cause));
        }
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
    if (!m_restes.isEmpty()) {
        Restes_Supprimer(m_restes, m_tampon);
        m_restes.clear();
    }
    if (m_tampon.size() >= Tampon_Max)
        Vider();
}

void Fichier_Export::Terminer() {
    Vider();
    if (!m_fichier->commit())
        throw rz::Erreur(Erreur_Entree_Sortie,
                         QStringLiteral("Erreur d'écriture du fichier %1 : %2").arg(m_chemin, m_fichier->errorString()));
    m_termine = true;
}

}  // namespace mGazettes
