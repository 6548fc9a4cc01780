/*
 * Replaces the program's box service for a test with a queue of expected boxes, dialogs and modal
 * windows, built by chained calls in the order they must appear. Each override records what it was
 * shown, takes the front expectation through Prendre, checks its kind and text, then gives the
 * scripted reply. A wrong kind leaves the queue untouched, and a wrong text consumes the entry;
 * either one fails the test and gets the cancelling answer. Printer, save and modal entries
 * carrying a driver run the real dialog or window and hand it to that driver. ToutConsomme tells,
 * after the test, whether every expectation was used.
 */
#pragma once
// Scripted boxes for tests, installed instead of the real service for their lifetime:
// each expected box, input box, file or printer dialog and modal window is answered in
// the order given; anything unexpected fails the current test (answered Cancel / No / "").
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

#include "ui/boites.h"

namespace rz::test {

class BoitesScript : public ui::ServiceBoites {
public:
    // Installing this object returns the service it replaces, kept so the destructor can put it
    // back. Copies are deleted because each copy would reinstall that service again.
    BoitesScript() : m_precedent(ui::Installer_Service(this)) {}
    ~BoitesScript() override { ui::Installer_Service(m_precedent); }
    BoitesScript(const BoitesScript&) = delete;
    BoitesScript& operator=(const BoitesScript&) = delete;

    // A message box with exactly this text; its buttons/icon flags and title are checked when given.
    BoitesScript& Message(const QString& texte, int reponse = ui::vbOK) { return Attendre({Sorte::Message, texte, {}, {}, reponse}); }
    // The whole flags and the title must both match exactly; the other overloads leave the title
    // unchecked.
    BoitesScript& Message(const QString& texte, int boutons, const QString& titre, int reponse) {
        return Attendre({Sorte::Message, texte, boutons, titre, reponse});
    }
    BoitesScript& MessageBoutons(const QString& texte, int boutons, int reponse = ui::vbOK) {
        return Attendre({Sorte::Message, texte, boutons, {}, reponse});
    }
    // A warning: the exclamation icon, OK alone, no title.
    BoitesScript& Alerte(const QString& texte) { return Message(texte, ui::vbExclamation, QString(), ui::vbOK); }
    // Any Yes/No question with this text.
    BoitesScript& Question(const QString& texte, int reponse) { return Attendre({Sorte::Message, texte, -1, {}, reponse}); }
    // A message box whose text holds this fragment (texts with variable parts); its flags checked when given.
    BoitesScript& MessageContenant(const QString& fragment, int reponse = ui::vbOK, std::optional<int> boutons = {}) {
        // Prendre also takes a Contenant entry where a message box is asked for; MsgBox then tests
        // the fragment with contains instead of equality.
        return Attendre({Sorte::Contenant, fragment, boutons, {}, reponse});
    }
    BoitesScript& Saisie(const QString& invite, const QString& reponse) { return Attendre({Sorte::Saisie, invite, {}, {}, 0, reponse}); }
    // Cancelled: InputBox returns false with an empty answer.
    BoitesScript& SaisieAnnulee(const QString& invite) { return Attendre({Sorte::Saisie, invite, {}, {}, 0, {}, false}); }
    // File dialogs: the path to return ("" = cancel).
    BoitesScript& FichierOuvrir(const QString& chemin) { return Attendre({Sorte::Ouvrir, {}, {}, {}, 0, chemin}); }
    BoitesScript& FichierEnregistrer(const QString& chemin) { return Attendre({Sorte::Enregistrer, {}, {}, {}, 0, chemin}); }
    // Printer set-up accepted or cancelled; choix plays what the user sets.
    BoitesScript& Imprimante(bool accepter, std::function<void(QPrinter&)> choix = {}) {
        // choix runs only when the set-up is accepted and no driver was given.
        return Attendre({Sorte::Imprimante, {}, {}, {}, 0, {}, accepter, {}, std::move(choix)});
    }
    // The real Qt dialog (printer set-up, save dialog), boxes still scripted: pilote drives it from a zero-delay timer.
    BoitesScript& ImprimanteQt(std::function<void(QDialog&)> pilote) { return Attendre({Sorte::Imprimante, {}, {}, {}, 0, {}, true, std::move(pilote)}); }
    BoitesScript& FichierEnregistrerQt(std::function<void(QDialog&)> pilote) {
        return Attendre({Sorte::Enregistrer, {}, {}, {}, 0, {}, true, std::move(pilote)});
    }
    // A modal window by object or class name, shown to the driver, which closes it: its result is MontrerModal's.
    BoitesScript& Modal(const QString& nom, std::function<void(QDialog&)> pilote) {
        return Attendre({Sorte::Modal, nom, {}, {}, 0, {}, true, std::move(pilote)});
    }
    template <class F>
    BoitesScript& Modal(std::function<void(F&)> pilote) {
        // The key is the class name from F's meta-object, which MontrerModal compares with the
        // window's own. The wrapper casts the window back to F for the driver.
        return Modal(QString::fromLatin1(F::staticMetaObject.className()), [pilote](QDialog& d) { pilote(dynamic_cast<F&>(d)); });
    }

    void Definir_Programme_Associe(const QString& programme) { m_programmeAssocie = programme; }
    void Definir_Ouverture_Reussie(bool ok) { m_ouvertureReussie = ok; }

    ::testing::AssertionResult ToutConsomme() const {
        // Succeeds only on an empty queue. Otherwise the message counts the unused expectations
        // and describes each, so a box the code never showed is reported here, after the test.
        auto r = ::testing::AssertionResult(m_attendus.empty()) << m_attendus.size() << " attente(s) non satisfaite(s) :";
        for (const auto& a : m_attendus) r << "\n  " << Decrire(a.sorte, a.texte);
        return r;
    }
    // The boxes' texts in order; documents opened and programs started (never really); the last file request.
    const QStringList& Messages() const { return m_messages; }
    const QStringList& Ouvertures() const { return m_ouvertures; }
    const QList<QPair<QString, QStringList>>& Lancements() const { return m_lancements; }
    const std::optional<ui::DemandeFichier>& DerniereDemande() const { return m_demande; }

    int MsgBox(const QString& texte, int boutons, const QString& titre) override {
        // The answer to a box nobody expected, picked by the low three bits of the flags, which
        // hold the button set. Higher flags, such as the exclamation icon Alerte expects, do not
        // change it.
        static const int defaut[] = {ui::vbOK, ui::vbCancel, ui::vbAbort, ui::vbCancel, ui::vbNo, ui::vbCancel, ui::vbOK, ui::vbOK};
        m_messages << texte;
        auto a = Prendre(Sorte::Message, texte);
        const std::string t = texte.toStdString();
        // A Contenant entry matches when its fragment occurs in the text, a Message entry only on
        // equal text. On a mismatch the entry is already popped, so the script moves past it.
        if (a && (a->sorte == Sorte::Contenant ? !texte.contains(a->texte) : texte != a->texte)) {
            ADD_FAILURE() << "boîte de message inattendue :\n  « " << t << " »\nattendue :\n  « " << a->texte.toStdString() << " »";
            a.reset();
        }
        if (!a) return defaut[boutons & 7];
        // -1 compares only the button set with Yes/No, leaving icon and other high flags free; any
        // other value must equal all the flags.
        if (a->boutons && (a->boutons == -1 ? (boutons & 7) != ui::vbYesNo : *a->boutons != boutons))
            ADD_FAILURE() << "boîte « " << t << " » : boutons " << boutons << ", attendus "
                          << (a->boutons == -1 ? "Oui/Non" : std::to_string(*a->boutons));
        if (a->titre && *a->titre != titre)
            ADD_FAILURE() << "boîte « " << t << " » : titre « " << titre.toStdString() << " », attendu « "
                          << a->titre->toStdString() << " »";
        return a->reponse;
    }
    // The default text and title arguments are ignored.
    bool InputBox(const QString& invite, const QString&, const QString&, QString& reponse) override {
        m_messages << invite;
        auto a = Prendre(Sorte::Saisie, invite);
        if (a && a->texte != invite)
            ADD_FAILURE() << "boîte de saisie « " << invite.toStdString() << " », attendue « " << a->texte.toStdString() << " »";
        // Only a matching prompt yields the scripted text; returning true also needs the entry to
        // have been accepted.
        const bool ok = a && a->texte == invite;
        reponse = ok ? a->reponseTexte : QString();
        return ok && a->accepte;
    }
    QString FichierOuvrir(const ui::DemandeFichier& demande) override { return Fichier(Sorte::Ouvrir, demande); }
    QString FichierEnregistrer(const ui::DemandeFichier& demande) override { return Fichier(Sorte::Enregistrer, demande); }
    bool ConfigurerImprimante(QPrinter& imprimante) override {
        auto a = Prendre(Sorte::Imprimante, QString());
        // With a driver, the real Qt set-up dialog runs, and its own result is returned.
        if (a && a->pilote) return Reel(a->pilote, [&] { return ui::ServiceBoitesQt().ConfigurerImprimante(imprimante); });
        if (a && a->accepte && a->choixImprimante) a->choixImprimante(imprimante);
        return a && a->accepte;
    }
    // Nothing is opened. The request is recorded, and the result is the one set by
    // Definir_Ouverture_Reussie, true by default.
    bool OuvrirDocument(const QString& cheminOuAdresse) override {
        m_ouvertures << cheminOuAdresse;
        return m_ouvertureReussie;
    }
    // Nothing is started either; this shares that same result.
    bool LancerProgramme(const QString& programme, const QStringList& arguments) override {
        m_lancements.append({programme, arguments});
        return m_ouvertureReussie;
    }
    QString ProgrammeAssocie(const QString&) override { return m_programmeAssocie; }
    int MontrerModal(QDialog& fenetre) override {
        const QString classe = QString::fromLatin1(fenetre.metaObject()->className());
        auto a = Prendre(Sorte::Modal, classe);
        // Either the class name or the object name may match the entry's text.
        if (a && a->texte != classe && a->texte != fenetre.objectName()) {
            ADD_FAILURE() << "fenêtre modale « " << classe.toStdString() << " », attendue « " << a->texte.toStdString() << " »";
            a.reset();
        }
        if (!a) return QDialog::Rejected;
        // Set before the driver runs, so a window it closes without accepting reports Rejected.
        fenetre.setResult(QDialog::Rejected);
        fenetre.show();
        // Lets the showing be processed before the driver acts on the window.
        QApplication::processEvents();
        a->pilote(fenetre);
        // The driver must close the window. One left open fails the test and is hidden so it does
        // not stay shown.
        if (fenetre.isVisible()) {
            ADD_FAILURE() << "la fenêtre modale « " << classe.toStdString() << " » est restée ouverte après le script";
            fenetre.hide();
        }
        return fenetre.result();
    }

private:
    enum class Sorte { Message, Contenant, Saisie, Ouvrir, Enregistrer, Imprimante, Modal };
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
    static std::string Decrire(Sorte sorte, const QString& texte) {
        // Indexed by Sorte's order, so the two must change together; Message and Contenant read
        // the same.
        static const char* noms[] = {"boîte de message", "boîte de message", "boîte de saisie", "dialogue d'ouverture",
                                     "dialogue d'enregistrement", "configuration de l'imprimante", "fenêtre modale"};
        return noms[int(sorte)] + (texte.isEmpty() ? std::string() : " « " + texte.toStdString() + " »");
    }
    BoitesScript& Attendre(Attendu a) {
        m_attendus.push_back(std::move(a));
        return *this;
    }
    std::optional<Attendu> Prendre(Sorte sorte, const QString& quoi) {
        // A different kind at the front, or an empty queue, leaves the queue untouched and fails
        // the test. The entry stays for the next call or for ToutConsomme.
        const bool memeSorte = !m_attendus.empty() && (m_attendus.front().sorte == sorte ||
                                                       (sorte == Sorte::Message && m_attendus.front().sorte == Sorte::Contenant));
        if (!memeSorte) {
            ADD_FAILURE() << "inattendu : " << Decrire(sorte, quoi) << " ; attendu : "
                          << (m_attendus.empty() ? "rien" : Decrire(m_attendus.front().sorte, m_attendus.front().texte));
            return std::nullopt;
        }
        Attendu a = std::move(m_attendus.front());
        m_attendus.pop_front();
        return a;
    }
    QString Fichier(Sorte sorte, const ui::DemandeFichier& demande) {
        // Recorded even when unexpected, for DerniereDemande.
        m_demande = demande;
        auto a = Prendre(sorte, demande.titre);
        if (a && a->pilote) return Reel(a->pilote, [&] { return ui::ServiceBoitesQt().FichierEnregistrer(demande); });
        // Without a driver, the scripted path is returned, where an empty one stands for cancel.
        // Unexpected requests also get an empty path.
        return a ? a->reponseTexte : QString();
    }
    template <class F>
    static std::invoke_result_t<F> Reel(const std::function<void(QDialog&)>& pilote, F dialogue) {
        // Set before dialogue() is called, so it fires once that call has opened its dialog, which
        // is then the active modal widget. The driver is copied into the lambda rather than
        // referenced.
        QTimer::singleShot(0, [pilote] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (d) pilote(*d);
            else ADD_FAILURE() << "aucun dialogue ouvert";
        });
        return dialogue();
    }

    // The service in place before this one, reinstalled by the destructor.
    ServiceBoites* m_precedent;
    // Expectations in script order; only the front one is ever matched.
    std::deque<Attendu> m_attendus;
    QStringList m_messages, m_ouvertures;
    QList<QPair<QString, QStringList>> m_lancements;
    std::optional<ui::DemandeFichier> m_demande;
    QString m_programmeAssocie;
    // Result of both OuvrirDocument and LancerProgramme.
    bool m_ouvertureReussie = true;
};

}  // namespace rz::test
