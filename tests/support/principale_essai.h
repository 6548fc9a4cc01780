#pragma once
// Fixture of the main-window tests: the real fGazettes, no welcome window unless asked, settings cleared, and an end
// of program that throws Fin instead of leaving the process.
#include <QSettings>

#include "session_essai.h"
#include "main_window/fGazettes.h"
#include "main_window/fenetres.h"
#include "services/registre.h"
#include "session/session.h"
#include "ui/instance.h"
#include "ui/menus.h"

struct Fin {};

class PrincipaleEssai : public FenetresEssai {
protected:
    // The common sample, with Paul Durand for administrator, or the user himself.
    static basemaker::Options Echantillon(int titres = 6, bool administrateur = false) {
        basemaker::Options o = FenetresEssai::Echantillon(titres);
        o.administrateur = administrateur ? o.utilisateur : QStringLiteral("Paul Durand");
        return o;
    }

    void SetUp() override {
        FenetresEssai::SetUp();
        fenetre_principale::Fenetres_Installer();
        QSettings(rz::registre::Organisation, rz::registre::Application).clear();
        Reglage(QStringLiteral("Affichage"), QStringLiteral("Grille_Accueil"), QStringLiteral("Non"));
        mGazettes::Installer_Fin([] { throw Fin{}; });
        ui::FormPrincipale::Reinitialiser_Fin();
        fGazettes::Commande.clear();
    }

    void TearDown() override {
        mGazettes::Bases_Liberer();
        FenetresEssai::TearDown();
        ui::Instance_Liberer();
        ui::FormPrincipale::Reinitialiser_Fin();
        mGazettes::Installer_Fin(nullptr);
        fGazettes::Commande.clear();
    }

    static void Reglage(const QString& section, const QString& cle, const QString& valeur) {
        rz::registre::SaveSetting(section, cle, valeur);
    }
    static QString Lire(const QString& section, const QString& cle) {
        return rz::registre::GetSetting(section, cle, QStringLiteral("<absent>"));
    }

    // The refusal of a file whose name is not a personal base's, at start-up and by "Ouvrir...".
    static QString Pas_Personnel(const QString& fichier) {
        return QStringLiteral("Le fichier sélectionné : \"") + fichier +
               "\" n'est pas un fichier personnel.\nIl doit commencer par \"RZ_Base_Gazettes_Personnels...\".";
    }

    // Loads the main window as the program starts, with this command line.
    fGazettes& Demarrer(const QString& commande = QString()) {
        fGazettes::Commande = commande;
        return Charger<fGazettes>();
    }
    fGazettes& Demarrer_Sur(const BasesTemp& bases) { return Demarrer(bases.cheminPersonnel()); }
    // Starts on fresh bases of these options, kept in m_echantillon.
    fGazettes& Demarrer_Sur(const basemaker::Options& o) {
        m_echantillon = std::make_unique<BasesTemp>(o);
        return Demarrer_Sur(*m_echantillon);
    }
    std::unique_ptr<BasesTemp> m_echantillon;

    QAction* Menu(fGazettes& f, const QString& nom, int index = -1) { return index < 0 ? ui::Menu(&f, nom) : ui::Menu(&f, nom, index); }
    // The control's own Visible property.
    static bool Visible(const QWidget* w) { return !w->isHidden(); }

    // One field of the single row of a table, read or changed while the session is closed.
    static QVariant Champ(const QString& chemin, const QString& table, const QString& champ, const std::optional<QVariant>& nouvelle = {}) {
        auto base = BasesTemp::ouvrir(chemin);
        auto rs = base->OpenRecordset(table);
        rs->MoveFirst();
        if (nouvelle) {
            rs->Edit();
            (*rs)[champ] = *nouvelle;
            rs->Update();
        }
        const QVariant v = (*rs)[champ].Value();
        rs->Close();
        base->Close();
        return v;
    }
    static void Changer(const QString& chemin, const QString& table, const QString& champ, const QVariant& v) { Champ(chemin, table, champ, v); }
};
