/*
 * Sets the shared Contexte_Rubrique and then loads the single fRubriques instance kept by
 * ui::Forms; the small accessors fetch that window's controls by object name so tests can drive
 * it. Ajouter clicks add, fills name and note, clicks save and reads the entry's number back from
 * the context, so it depends on the save writing Rubrique_Courante.
 */
#pragma once
// Fixture of the lookup-list editor's tests: the session's sample, and the editor
// opened on one lookup table as its openers leave the context.
#include <QPushButton>

#include "editors/fRubriques.h"
#include "main_window/fenetres.h"
#include "support/session_essai.h"
#include "ui/listbox.h"
#include "ui/textbox.h"

class RubriquesEssai : public SessionEssai {
protected:
    void SetUp() override {
        SessionEssai::SetUp();
        fenetre_principale::Fenetres_Installer();
    }
    fRubriques& Ouvrir(const std::shared_ptr<dao::Recordset>& table, const QString& champ,
                       const QString& origine = QStringLiteral("Num."), qint16 courante = 0, bool modifiable = true,
                       const QString& libelle = QStringLiteral("Format")) {
        using namespace mGazettes;
        Contexte_Rubrique.Rubrique_Origine = origine;
        Contexte_Rubrique.Rubrique_Libelle = libelle;
        Contexte_Rubrique.Rubrique_Info = QStringLiteral("Liste des essais");
        Contexte_Rubrique.Rubrique_Table = table;
        // The index name and the key field are both "NO_" followed by champ, so champ "FORMAT"
        // gives "NO_FORMAT" for each.
        Contexte_Rubrique.Rubrique_Index = QStringLiteral("NO_") + champ;
        Contexte_Rubrique.Rubrique_Champ = champ;
        Contexte_Rubrique.Rubrique_Champ_No = QStringLiteral("NO_") + champ;
        Contexte_Rubrique.Rubrique_Modifiable = modifiable;
        Contexte_Rubrique.Rubrique_Courante = courante;
        // Every context field is set before Load, so the loaded editor sees this call's context
        // rather than one left by an earlier Ouvrir.
        auto& f = ui::Forms::Instance<fRubriques>();
        f.Load();
        return f;
    }
    static QPushButton& Bouton(const fRubriques& f, const char* nom) { return Controle<QPushButton>(f, nom); }
    static void Cliquer(const fRubriques& f, const char* nom) { Bouton(f, nom).click(); }
    static ui::TextBox& Nom(const fRubriques& f) { return Controle<ui::TextBox>(f, "tRubrique"); }
    static ui::TextBoxMulti& Note(const fRubriques& f) { return Controle<ui::TextBoxMulti>(f, "tNote"); }
    static ui::ListBox& Liste(const fRubriques& f) { return Controle<ui::ListBox>(f, "lbRubriques"); }
    static int Compte(dao::Recordset& t) { return int(t.RecordCount()); }
    // Adds an entry through the window; returns its number.
    static int Ajouter(const fRubriques& f, const QString& nom, const QString& note = QString()) {
        Cliquer(f, "bAjouter");
        Nom(f).setText(nom);
        Note(f).setText(note);
        Cliquer(f, "bEnregistrer");
        // The number comes from the shared context, not the window, so it is the new entry's
        // number only if the save updated Rubrique_Courante.
        return mGazettes::Contexte_Rubrique.Rubrique_Courante;
    }
};
