#pragma once
// Fixture of the window tests that need an open session: a generated sample opened as the
// session opens it (the tables the editor reads), and scripted boxes.
#include <gtest/gtest.h>

#include <QDialog>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "bases_temp.h"
#include "session/mGazettes.h"
#include "ui/boites.h"
#include "ui/form.h"

// A control of a window by its name; a missing one fails the test.
template <class T>
T& Controle(const QWidget& fenetre, const char* nom) {
    T* c = fenetre.findChild<T*>(QString::fromLatin1(nom));
    if (!c) throw std::runtime_error(std::string("contrôle absent : ") + nom);
    return *c;
}

// Each expected box with its text and the answer; an unexpected one fails the test.
class BoitesEssai : public ui::ServiceBoites {
public:
    struct Boite {
        QString texte;
        int boutons;
        int reponse;
    };
    std::deque<Boite> attendues;
    QStringList montrees;
    std::function<void(QDialog&)> modal;

    void Attendre(const QString& texte, int boutons, int reponse = ui::vbOK) { attendues.push_back({texte, boutons, reponse}); }

    int MsgBox(const QString& texte, int boutons, const QString&) override {
        montrees << texte;
        if (attendues.empty()) {
            ADD_FAILURE() << "boîte inattendue : " << texte.toStdString();
            return ui::vbCancel;
        }
        const Boite b = attendues.front();
        attendues.pop_front();
        EXPECT_EQ(b.texte.toStdString(), texte.toStdString());
        EXPECT_EQ(b.boutons, boutons) << texte.toStdString();
        return b.reponse;
    }
    bool InputBox(const QString& invite, const QString&, const QString&, QString&) override {
        ADD_FAILURE() << "saisie inattendue : " << invite.toStdString();
        return false;
    }
    QString FichierOuvrir(const ui::DemandeFichier&) override { ADD_FAILURE(); return {}; }
    QString FichierEnregistrer(const ui::DemandeFichier&) override { ADD_FAILURE(); return {}; }
    bool ConfigurerImprimante(QPrinter&) override { ADD_FAILURE(); return false; }
    bool OuvrirDocument(const QString&) override { ADD_FAILURE(); return false; }
    bool LancerProgramme(const QString&, const QStringList&) override { ADD_FAILURE(); return false; }
    QString ProgrammeAssocie(const QString&) override { return {}; }
    int MontrerModal(QDialog& fenetre) override {
        if (!modal) {
            ADD_FAILURE() << "fenêtre modale inattendue";
            return 0;
        }
        auto m = modal;
        m(fenetre);
        return 0;
    }
};

class SessionEssai : public ::testing::Test {
protected:
    static basemaker::Options Echantillon() {
        basemaker::Options o;
        o.titres = 6;
        o.utilisateur = QStringLiteral("Jean Martin");
        o.initiales = QStringLiteral("JM");
        return o;
    }

    void SetUp() override {
        using namespace mGazettes;
        Etat_Reinitialiser();
        m_reference = BasesTemp::ouvrir(m_bases.cheminReference());
        m_personnelle = BasesTemp::ouvrir(m_bases.cheminPersonnel());
        Base_Reference = m_reference;
        Base_Personnelle = m_personnelle;
        Table_Gazettes = m_reference->OpenRecordset(QStringLiteral("Gazettes"));
        Table_Numeros = m_reference->OpenRecordset(QStringLiteral("Numéros"));
        Table_Articles = m_reference->OpenRecordset(QStringLiteral("Articles"));
        Table_Auteurs = m_reference->OpenRecordset(QStringLiteral("Auteurs"));
        Table_Formats = m_reference->OpenRecordset(QStringLiteral("Formats"));
        Table_Genres = m_reference->OpenRecordset(QStringLiteral("Genres"));
        Table_Editeurs = m_reference->OpenRecordset(QStringLiteral("Editeurs"));
        Table_Imprimeurs = m_reference->OpenRecordset(QStringLiteral("Imprimeurs"));
        Table_Periodicites = m_reference->OpenRecordset(QStringLiteral("Périodicités"));
        Table_Articles_Perso = m_personnelle->OpenRecordset(QStringLiteral("Articles"));
        Table_Possessions = m_personnelle->OpenRecordset(QStringLiteral("Possessions"));
        Table_Supports = m_personnelle->OpenRecordset(QStringLiteral("Supports"));
        Table_Stockages = m_personnelle->OpenRecordset(QStringLiteral("Stockages"));
        Table_Etats = m_personnelle->OpenRecordset(QStringLiteral("Etats"));
        Nom_Utilisateur = QStringLiteral("Jean Martin");
        Initiales_Utilisateur = Prefixe_Perso = QStringLiteral("JM");
        m_avant = ui::Installer_Service(&m_boites);
    }

    void TearDown() override {
        EXPECT_TRUE(m_boites.attendues.empty()) << "boîte attendue non montrée : "
                                                << m_boites.attendues.front().texte.toStdString();
        ui::Forms::Detruire();
        ui::Installer_Service(m_avant);
        mGazettes::Etat_Reinitialiser();
        m_reference->Close();
        m_personnelle->Close();
    }

    // Reads field `champ` of the row numbered `cle` ("NO_" + the lookup field); invalid when absent.
    static QVariant Valeur(dao::Recordset& table, const QString& index, int cle, const QString& champ) {
        table.setIndex(index);
        table.Seek(QStringLiteral("="), {cle});
        if (table.NoMatch()) return {};
        return table[champ].Value();
    }
    static bool Existe(dao::Recordset& table, const QString& index, int cle) {
        table.setIndex(index);
        table.Seek(QStringLiteral("="), {cle});
        return !table.NoMatch();
    }
    // Highest key of the table in its key index.
    static int Derniere_Cle(dao::Recordset& table, const QString& index) {
        table.setIndex(index);
        table.MoveLast();
        return table[index].Value().toInt();
    }

    BasesTemp m_bases{Echantillon()};
    std::shared_ptr<dao::Database> m_reference, m_personnelle;
    BoitesEssai m_boites;
    ui::ServiceBoites* m_avant = nullptr;
};
