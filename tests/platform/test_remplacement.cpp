// Replacing a file by a checked new copy, the previous one kept and put back on failure.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/erreur.h"
#include "services/remplacement.h"

namespace {

using services::Remplacement;

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

void Ecrire(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

TEST(FichierRemplacer, ChaqueIssueLaisseUneBaseEnPlace) {
    struct Cas {
        const char* nom;
        bool cibleEnPlace, nouveauPresent, accepte, ancienInaccessible;
        Remplacement resultat;  // when no error is raised
        bool erreur;
        const char *cible, *ancien;  // contents afterwards
    };
    const Cas cas[] = {
        {"PremiereCopie", false, true, true, false, Remplacement::Remplace, false, "neuf", "<absent>"},
        {"AncienneGardee", true, true, true, false, Remplacement::Ancien_Conserve, false, "neuf", "base"},
        {"CopieRefusee", true, true, false, false, Remplacement::Refuse, false, "base", "<absent>"},
        {"AncienImpossible", true, true, true, true, Remplacement::Refuse, true, "base", "<absent>"},
        // The new copy vanished after its check: the previous base goes back in place.
        {"NouveauDisparu", true, false, true, false, Remplacement::Refuse, true, "base", "<absent>"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QDir d(dossier.path());
        const QString cible = d.filePath("RZ_Base_Gazettes.mdb");
        const QString nouveau = cible + ".telechargement";
        const QString ancien = c.ancienInaccessible ? d.filePath("absent/RZ_Base_Gazettes.old")
                                                    : d.filePath("RZ_Base_Gazettes.old");
        if (c.cibleEnPlace)
            Ecrire(cible, "base");
        if (c.nouveauPresent)
            Ecrire(nouveau, "neuf");
        QString verifie;
        auto verifier = [&](const QString& f) {
            verifie = f;
            return c.accepte;
        };
        if (c.erreur) {
            try {
                services::Fichier_Remplacer(nouveau, cible, ancien, verifier);
                ADD_FAILURE() << "no error raised";
            } catch (const rz::Erreur& e) {
                EXPECT_EQ(e.Number(), rz::err::AccesRefuse);
                EXPECT_TRUE(e.Description().endsWith(cible)) << e.Description().toStdString();
            }
        } else {
            EXPECT_EQ(services::Fichier_Remplacer(nouveau, cible, ancien, verifier), c.resultat);
        }
        EXPECT_EQ(verifie, nouveau);
        EXPECT_EQ(Lire(cible), QByteArray(c.cible));
        EXPECT_EQ(Lire(ancien), QByteArray(c.ancien));
        EXPECT_FALSE(QFile::exists(nouveau));
    }
}

}  // namespace
