#pragma once
// Scripted boxes for tests: installed instead of the real service for its
// lifetime. Each expected box, input box, file or printer dialog and modal
// window is answered in the order given; anything unexpected fails the
// current test (and is answered Cancel / No / "").
//
//   rz::test::BoitesScript script;
//   script.Message("Veuillez au préalable sélectionner un gazette.")
//         .Question("Voulez-vous visualiser le fichier :\nx.csv", ui::vbNo);
//   ... drive the window ...
//   EXPECT_TRUE(script.ToutConsomme());
#include <gtest/gtest.h>

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "ui/boites.h"

namespace rz::test {

class BoitesScript : public ui::ServiceBoites {
public:
    BoitesScript();
    ~BoitesScript() override;
    BoitesScript(const BoitesScript&) = delete;
    BoitesScript& operator=(const BoitesScript&) = delete;

    // A message box with exactly this text (any buttons and title), answered so.
    BoitesScript& Message(const QString& texte, int reponse = ui::vbOK);
    // The same, checking buttons/icon flags and title too.
    BoitesScript& Message(const QString& texte, int boutons, const QString& titre, int reponse);
    // The same, checking buttons/icon flags but not the title.
    BoitesScript& MessageBoutons(const QString& texte, int boutons, int reponse = ui::vbOK);
    // A Yes/No question (flags must include vbYesNo).
    BoitesScript& Question(const QString& texte, int reponse);
    // A message box whose text contains this fragment (texts with variable parts).
    BoitesScript& MessageContenant(const QString& fragment, int reponse = ui::vbOK);
    // An input box with this prompt: typed answer, or cancelled.
    BoitesScript& Saisie(const QString& invite, const QString& reponse);
    BoitesScript& SaisieAnnulee(const QString& invite);
    // File dialogs: the path to return ("" = cancel).
    BoitesScript& FichierOuvrir(const QString& chemin);
    BoitesScript& FichierEnregistrer(const QString& chemin);
    // Printer set-up: accepted or cancelled; choix plays what the user sets.
    BoitesScript& Imprimante(bool accepter, std::function<void(QPrinter&)> choix = {});
    // A modal window, by its object name or class name; the driver gets it shown
    // and must unload (or hide) it. Its result is MontrerModal's answer.
    BoitesScript& Modal(const QString& nom, std::function<void(QDialog&)> pilote);
    template <class F>
    BoitesScript& Modal(std::function<void(F&)> pilote) {
        return Modal(QString::fromLatin1(F::staticMetaObject.className()), [pilote](QDialog& d) {
            auto* f = dynamic_cast<F*>(&d);
            if (!f) {
                ADD_FAILURE() << "fenêtre modale inattendue : " << d.metaObject()->className();
                d.hide();
                return;
            }
            pilote(*f);
        });
    }

    // Answer of ProgrammeAssocie (default: none).
    void Definir_Programme_Associe(const QString& programme) { m_programmeAssocie = programme; }
    // Success of the opens and starts (default true).
    void Definir_Ouverture_Reussie(bool ok) { m_ouvertureReussie = ok; }

    // Every expectation was met.
    ::testing::AssertionResult ToutConsomme() const;
    // What happened, in order: the texts of the boxes shown.
    const QStringList& Messages() const { return m_messages; }
    // Documents and addresses opened, programs started (never really done).
    const QStringList& Ouvertures() const { return m_ouvertures; }
    const QList<QPair<QString, QStringList>>& Lancements() const { return m_lancements; }
    // Last file dialog's request.
    const std::optional<ui::DemandeFichier>& DerniereDemande() const { return m_demande; }

    // ui::ServiceBoites
    int MsgBox(const QString& texte, int boutons, const QString& titre) override;
    bool InputBox(const QString& invite, const QString& titre, const QString& defaut, QString& reponse) override;
    QString FichierOuvrir(const ui::DemandeFichier& demande) override;
    QString FichierEnregistrer(const ui::DemandeFichier& demande) override;
    bool ConfigurerImprimante(QPrinter& imprimante) override;
    bool OuvrirDocument(const QString& cheminOuAdresse) override;
    bool LancerProgramme(const QString& programme, const QStringList& arguments) override;
    QString ProgrammeAssocie(const QString& fichier) override;
    int MontrerModal(QDialog& fenetre) override;

private:
    enum class Sorte { Message, MessageContenant, Saisie, FichierOuvrir, FichierEnregistrer, Imprimante, Modal };
    struct Attendu {
        Sorte sorte = Sorte::Message;
        QString texte{};
        std::optional<int> boutons{};  // -1: any Yes/No question
        std::optional<QString> titre{};
        int reponse = 0;
        QString reponseTexte{};
        bool accepte = true;
        std::function<void(QDialog&)> pilote{};
        std::function<void(QPrinter&)> choixImprimante{};
    };
    BoitesScript& Attendre(Sorte sorte, Attendu a);
    static QString Decrire(const Attendu& a);
    std::optional<Attendu> Prendre(Sorte sorte, const QString& quoi);

    ServiceBoites* m_precedent;
    std::deque<Attendu> m_attendus;
    QStringList m_messages;
    QStringList m_ouvertures;
    QList<QPair<QString, QStringList>> m_lancements;
    std::optional<ui::DemandeFichier> m_demande;
    QString m_programmeAssocie;
    bool m_ouvertureReussie = true;
};

}  // namespace rz::test
