#pragma once
// Options of an export of the personal articles: the columns of each level,
// the separator and a range of update dates. The dialog collects the options
// and writes no file.
#include <QDate>
#include <memory>

#include "ui/form.h"

namespace Ui {
class fExport_Articles;
}

class fExport_Articles : public ui::Form {
    Q_OBJECT
public:
    fExport_Articles();
    ~fExport_Articles() override;

    static void Montrer();

    // True when both texts are dates (an empty start is 01 01 1900, an empty end
    // 31 12 2999) and the start is not after the end; otherwise the message and false.
    // The dates are set as far as they were read.
    bool Controle_Coherence_Dates(const QString& debut, const QString& fin, QDate& dateDebut, QDate& dateFin);

    // A date as the user types it: day, month and year separated by a blank, "/",
    // "-" or "."; a year on two digits is 1930-2029. False for anything else.
    static bool Texte_Date(const QString& texte, QDate& date);

    std::unique_ptr<Ui::fExport_Articles> ui;

protected:
    void Construire_Ui() override;
    void Form_Load() override;

private:
    void bExporter_Click();
    void bFermer_Click();
};
