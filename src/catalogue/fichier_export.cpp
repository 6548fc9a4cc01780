#include "catalogue/fichier_export.h"

#include <QSaveFile>

#include "core/erreur.h"

namespace mGazettes {

namespace {

constexpr long Erreur_Entree_Sortie = 57;  // device I/O error
constexpr qsizetype Tampon_Max = 1 << 16;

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
    : m_chemin(chemin), m_separateur(separateur), m_fichier(std::make_unique<QSaveFile>(chemin)) {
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
    if (m_fichier->write(m_tampon) != m_tampon.size()) {
        m_fichier->cancelWriting();
        throw rz::Erreur(Erreur_Entree_Sortie,
                         QStringLiteral("Erreur d'écriture du fichier %1 : %2").arg(m_chemin, m_fichier->errorString()));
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
    if (!m_fichier->commit())
        throw rz::Erreur(Erreur_Entree_Sortie,
                         QStringLiteral("Erreur d'écriture du fichier %1 : %2").arg(m_chemin, m_fichier->errorString()));
    m_termine = true;
}

}  // namespace mGazettes
