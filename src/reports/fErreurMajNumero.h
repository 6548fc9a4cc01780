#pragma once
// The maintainer's window that reads an issue-error file back, shows each report
// against the issue as the reference base holds it, opens the issue editor on it
// and writes a proposed correction into the issue.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "dao/dao.h"
#include "catalogue/corrections_fichier.h"
#include "ui/form.h"

namespace Ui {
class fErreurMajNumero;
}

class fErreurMajNumero : public ui::Form {
    Q_OBJECT
public:
    fErreurMajNumero();
    ~fErreurMajNumero() override;
    static void Montrer();

    std::unique_ptr<Ui::fErreurMajNumero> ui;

    // A field of the issues table that a report may name, and how it is corrected.
    struct Champ_Correction {
        QString libelle;   // the field name the reports carry in NOM_CHAMP
        QString champ;     // the issue field written
        int type;          // 1 list over a lookup table, 2 text, 3 yes/no
        std::shared_ptr<dao::Recordset> table;  // type 1
    };
    // The fields the issue editor tracks for error reports.
    static std::vector<Champ_Correction> Champs_Corrigeables();

protected:
    void Construire_Ui() override;
    void Form_Load() override;
    void Form_Unload(bool& annuler) override;

private:
    void Correction_Affiche_Vide();
    void Fichier_Erreurs_Importer();
    void Entete_Analyse_Colonne(int colonne);
    bool Entete_Complete();
    void Correction_Suivante();
    // Shows the report of this line; false for a line that cannot be read.
    bool Correction_Afficher(const erreurs::Ligne_Lue& ligne);
    // Why the report shown cannot be written into its issue as the reference base holds it
    // now, and whether the issue itself is lost to the report (gone or of another title) rather
    // than only its field changed; nothing when it can be written. The issue is left current.
    struct Changement {
        QString message;
        bool numero_perdu;
    };
    std::optional<Changement> Numero_Change();
    void Correction_Enregistrer();
    void Rubrique_Mettre_A_Jour();
    void bDetailler_Click();
    void ckApres_Click();
    void Fichier_Fermer();

    // File state: the reader stands for file number 1.
    bool Fichier_Ouvert = false;
    std::optional<erreurs::Lecteur_Corrections> m_lecteur;
    QStringList Noms_Colonnes;
    int Position_Erreur = 0, Position_Gazette = 0, Position_Numero = 0, Position_Champ = 0, Position_Avant = 0,
        Position_Apres = 0, Position_Note = 0;
    qint16 No_Gazette = 0, No_Numero = 0;
    int Nb_Corrections = 0;
    // The field to correct for the report shown; none when its name is not tracked.
    std::optional<Champ_Correction> Champ_A_Corriger;
    // The report's CHAMP_AVANT: the field as it was shown when the report was filed.
    QString Champ_Avant;
};
