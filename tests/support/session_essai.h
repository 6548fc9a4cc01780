#pragma once
// Fixtures of the window tests. FenetresEssai: scripted boxes checked after each test,
// the session state reset around it and the windows destroyed. SessionEssai adds a
// generated sample opened as the session opens it (the tables the windows read).
#include <gtest/gtest.h>

#include <stdexcept>

#include "bases_temp.h"
#include "boites_script.h"
#include "session/fenetres.h"
#include "session/mGazettes.h"
#include "ui/form.h"
#include "ui/listbox.h"

// A control of a window by its name; a missing one fails the test.
template <class T>
T& Controle(const QWidget& fenetre, const char* nom) {
    T* c = fenetre.findChild<T*>(QString::fromLatin1(nom));
    if (!c) throw std::runtime_error(std::string("contrôle absent : ") + nom);
    return *c;
}

inline QStringList Lignes(const ui::ListBox& l) {
    QStringList r;
    for (int i = 0; i < l.ListCount(); ++i) r << l.List(i);
    return r;
}

class FenetresEssai : public ::testing::Test {
protected:
    // `titres` generated titles, user Jean Martin (JM).
    static basemaker::Options Echantillon(int titres = 6) {
        basemaker::Options o;
        o.titres = titres, o.utilisateur = QStringLiteral("Jean Martin"), o.initiales = QStringLiteral("JM");
        return o;
    }

    void SetUp() override { mGazettes::Etat_Reinitialiser(); }
    void TearDown() override {
        EXPECT_TRUE(script.ToutConsomme());
        ui::Forms::Detruire();
        mGazettes::Etat_Reinitialiser();
        mGazettes::Fenetres() = {};
    }

    rz::test::BoitesScript script;
};

class SessionEssai : public FenetresEssai {
protected:
    void SetUp() override {
        using namespace mGazettes;
        FenetresEssai::SetUp();
        Tables.Base_Reference = m_reference = BasesTemp::ouvrir(m_bases.cheminReference());
        Tables.Base_Personnelle = m_personnelle = BasesTemp::ouvrir(m_bases.cheminPersonnel());
        const struct { std::shared_ptr<dao::Recordset>* table; bool reference; const char* nom; } ouvertes[] = {
            {&Tables.Table_Gazettes, true, "Gazettes"},         {&Tables.Table_Numeros, true, "Numéros"},
            {&Tables.Table_Articles, true, "Articles"},         {&Tables.Table_Auteurs, true, "Auteurs"},
            {&Tables.Table_Formats, true, "Formats"},           {&Tables.Table_Genres, true, "Genres"},
            {&Tables.Table_Editeurs, true, "Editeurs"},         {&Tables.Table_Imprimeurs, true, "Imprimeurs"},
            {&Tables.Table_Periodicites, true, "Périodicités"}, {&Tables.Table_Articles_Perso, false, "Articles"},
            {&Tables.Table_Possessions, false, "Possessions"},  {&Tables.Table_Supports, false, "Supports"},
            {&Tables.Table_Stockages, false, "Stockages"},      {&Tables.Table_Etats, false, "Etats"}};
        for (const auto& o : ouvertes) *o.table = (o.reference ? m_reference : m_personnelle)->OpenRecordset(QString::fromUtf8(o.nom));
        Session.Nom_Utilisateur = QStringLiteral("Jean Martin");
        Session.Initiales_Utilisateur = Session.Prefixe_Perso = QStringLiteral("JM");
    }
    void TearDown() override {
        FenetresEssai::TearDown();
        m_reference->Close();
        m_personnelle->Close();
    }

    // Field `champ` of the row numbered `cle` in `index`; invalid when absent.
    static QVariant Valeur(dao::Recordset& table, const QString& index, int cle, const QString& champ) {
        return Existe(table, index, cle) ? table[champ].Value() : QVariant();
    }
    // Leaves the row current when it exists.
    static bool Existe(dao::Recordset& table, const QString& index, int cle) {
        table.setIndex(index);
        table.Seek(QStringLiteral("="), {cle});
        return !table.NoMatch();
    }
    static int Derniere_Cle(dao::Recordset& table, const QString& index) {
        table.setIndex(index);
        table.MoveLast();
        return table[index].Value().toInt();
    }

    BasesTemp m_bases{Echantillon()};
    std::shared_ptr<dao::Database> m_reference, m_personnelle;
};
