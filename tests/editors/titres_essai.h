/*
 * Supplies the title-editor tests with their fixture: each test starts on the base session with
 * the main windows installed and administrator mode on. Ouvrir_Sur loads a form on a chosen title,
 * while Champ and Ecrire read and write one field of a title found by its key.
 */
#pragma once
// Fixture of the title editors' tests: the sample's six titles, none validated
// (the guard's cases validate their own), in an administrator session.
#include "main_window/fenetres.h"
#include "support/session_essai.h"

// Text of the question asked when an editor closes with unsaved edits; the tests script their
// answer to it.
inline const QString Question_Fermer = QStringLiteral("Voulez-vous enregistrer les modifications ?");

class TitresEssai : public SessionEssai {
protected:
    void SetUp() override {
        SessionEssai::SetUp();
        fenetre_principale::Fenetres_Installer();
        mGazettes::Session.Mode_Administrateur = true;
        for (int cle = 1; cle <= 6; ++cle) Ecrire(cle, "VALIDATION", false);
    }
    template <class F>
    static F& Ouvrir_Sur(qint16 cle) {
        // Set before Load so that the loaded form shows this title.
        mGazettes::Courants.No_Gazette_Courant = cle;
        auto& f = ui::Forms::Instance<F>();
        f.Load();
        return f;
    }
    static dao::Recordset& Gazettes() { return *mGazettes::Tables.Table_Gazettes; }
    static QVariant Champ(int cle, const char* champ) { return Valeur(Gazettes(), QStringLiteral("IDX_GAZETTE_NO"), cle, champ); }
    static void Ecrire(int cle, const char* champ, const QVariant& v) {
        // ASSERT_TRUE only returns from Ecrire, so a missing key fails the test and leaves the
        // table unedited.
        ASSERT_TRUE(Existe(Gazettes(), QStringLiteral("IDX_GAZETTE_NO"), cle));
        Gazettes().Edit();
        Gazettes()[champ] = v;
        Gazettes().Update();
    }
    // Deletes the first record until none remain; an empty table triggers no Delete.
    static void Tout_Supprimer() {
        while (Gazettes().RecordCount() > 0) Gazettes().MoveFirst(), Gazettes().Delete();
    }
};
