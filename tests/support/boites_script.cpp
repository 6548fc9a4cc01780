/*
 * Plays back a queue of expected dialog interactions in place of the ui service. The builders
 * append expectations through Attendre, in call order. Each dialog call takes the front
 * expectation through Prendre and checks its kind and text, reporting any mismatch as a googletest
 * failure and returning either the scripted answer or a refusal. Document openings and program
 * launches are only recorded. The constructor installs the object as the service and the
 * destructor restores the previous one, and ToutConsomme checks at the end that no expectation
 * remains.
 */
#include "support/boites_script.h"

#include <QApplication>

namespace rz::test {

namespace {
// Indexed by the Sorte value, so the table's order must follow the enum's; the first two entries
// both name a message box.
const char* Nom(int sorte) {
    static const char* noms[] = {"boîte de message", "boîte de message", "boîte de saisie", "dialogue d'ouverture",
                                 "dialogue d'enregistrement", "configuration de l'imprimante", "fenêtre modale"};
    return noms[sorte];
}

// Gives the answer for a box that was not expected or did not match: the refusing button of its
// set, so Yes/No gives No. Only the three low bits are compared, so other flags ORed in do not
// change it.
int ReponseParDefaut(int boutons) {
    switch (boutons & 0x7) {
    case ui::vbOKCancel:
    case ui::vbYesNoCancel:
    case ui::vbRetryCancel: return ui::vbCancel;
    case ui::vbAbortRetryIgnore: return ui::vbAbort;
    case ui::vbYesNo: return ui::vbNo;
    default: return ui::vbOK;
    }
}
}  // namespace

// Installs this object as the dialog service and keeps the one it replaced, which the destructor
// puts back.
BoitesScript::BoitesScript() : m_precedent(ui::Installer_Service(this)) {}

BoitesScript::~BoitesScript() { ui::Installer_Service(m_precedent); }

// Each builder returns the script so calls can be chained.
BoitesScript& BoitesScript::Attendre(Sorte sorte, Attendu a) {
    a.sorte = sorte;
    m_attendus.push_back(std::move(a));
    return *this;
}

BoitesScript& BoitesScript::Message(const QString& texte, int reponse) {
    return Attendre(Sorte::Message, {.texte = texte, .reponse = reponse});
}
BoitesScript& BoitesScript::Message(const QString& texte, int boutons, const QString& titre, int reponse) {
    return Attendre(Sorte::Message, {.texte = texte, .boutons = boutons, .titre = titre, .reponse = reponse});
}
BoitesScript& BoitesScript::MessageBoutons(const QString& texte, int boutons, int reponse) {
    return Attendre(Sorte::Message, {.texte = texte, .boutons = boutons, .reponse = reponse});
}
BoitesScript& BoitesScript::Question(const QString& texte, int reponse) {
    // A button value of -1 stands for any Yes/No question; MsgBox checks it.
    return Attendre(Sorte::Message, {.texte = texte, .boutons = -1, .reponse = reponse});
}
BoitesScript& BoitesScript::MessageContenant(const QString& fragment, int reponse) {
    return Attendre(Sorte::MessageContenant, {.texte = fragment, .reponse = reponse});
}
BoitesScript& BoitesScript::Saisie(const QString& invite, const QString& reponse) {
    return Attendre(Sorte::Saisie, {.texte = invite, .reponseTexte = reponse});
}
BoitesScript& BoitesScript::SaisieAnnulee(const QString& invite) {
    return Attendre(Sorte::Saisie, {.texte = invite, .accepte = false});
}
BoitesScript& BoitesScript::FichierOuvrir(const QString& chemin) {
    return Attendre(Sorte::FichierOuvrir, {.reponseTexte = chemin});
}
BoitesScript& BoitesScript::FichierEnregistrer(const QString& chemin) {
    return Attendre(Sorte::FichierEnregistrer, {.reponseTexte = chemin});
}
BoitesScript& BoitesScript::Imprimante(bool accepter, std::function<void(QPrinter&)> choix) {
    return Attendre(Sorte::Imprimante, {.accepte = accepter, .choixImprimante = std::move(choix)});
}
BoitesScript& BoitesScript::Modal(const QString& nom, std::function<void(QDialog&)> pilote) {
    return Attendre(Sorte::Modal, {.texte = nom, .pilote = std::move(pilote)});
}

QString BoitesScript::Decrire(const Attendu& a) {
    QString d = QString::fromUtf8(Nom(int(a.sorte)));
    if (!a.texte.isEmpty()) d += QStringLiteral(" « %1 »").arg(a.texte);
    return d;
}

// Takes the front expectation only if its kind matches, and a MessageContenant can answer a
// message box. On a mismatch the expectation stays queued, so ToutConsomme also reports it.
std::optional<BoitesScript::Attendu> BoitesScript::Prendre(Sorte sorte, const QString& quoi) {
    const bool message = sorte == Sorte::Message;
    if (m_attendus.empty()) {
        ADD_FAILURE() << "inattendu : " << Nom(int(sorte)) << " « " << quoi.toStdString() << " » (rien n'était attendu)";
        return std::nullopt;
    }
    const Attendu& a = m_attendus.front();
    const bool memeSorte = a.sorte == sorte || (message && a.sorte == Sorte::MessageContenant);
    if (!memeSorte) {
        ADD_FAILURE() << "inattendu : " << Nom(int(sorte)) << " « " << quoi.toStdString() << " » ; attendu : "
                      << Decrire(a).toStdString();
        return std::nullopt;
    }
    Attendu pris = a;
    m_attendus.pop_front();
    return pris;
}

// Every text is recorded before matching. A wrong text returns the default refusal, while wrong
// buttons or a wrong title only add a failure and still return the scripted answer.
int BoitesScript::MsgBox(const QString& texte, int boutons, const QString& titre) {
    m_messages << texte;
    auto a = Prendre(Sorte::Message, texte);
    if (!a) return ReponseParDefaut(boutons);
    const bool texteOk = a->sorte == Sorte::MessageContenant ? texte.contains(a->texte) : texte == a->texte;
    if (!texteOk) {
        ADD_FAILURE() << "boîte de message inattendue :\n  « " << texte.toStdString() << " »\nattendue :\n  « "
                      << a->texte.toStdString() << " »";
        return ReponseParDefaut(boutons);
    }
    if (a->boutons && *a->boutons == -1 && (boutons & 0x7) != ui::vbYesNo)
        ADD_FAILURE() << "la boîte « " << texte.toStdString() << " » n'est pas une question Oui/Non (boutons " << boutons << ")";
    else if (a->boutons && *a->boutons >= 0 && *a->boutons != boutons)
        ADD_FAILURE() << "boîte « " << texte.toStdString() << " » : boutons " << boutons << ", attendus " << *a->boutons;
    if (a->titre && *a->titre != titre)
        ADD_FAILURE() << "boîte « " << texte.toStdString() << " » : titre « " << titre.toStdString() << " », attendu « "
                      << a->titre->toStdString() << " »";
    return a->reponse;
}

// The reply is cleared first, so an unexpected or mismatched box leaves no text. A matched
// expectation gives its text and its accept flag.
bool BoitesScript::InputBox(const QString& invite, const QString&, const QString&, QString& reponse) {
    m_messages << invite;
    reponse.clear();
    auto a = Prendre(Sorte::Saisie, invite);
    if (!a) return false;
    if (a->texte != invite) {
        ADD_FAILURE() << "boîte de saisie « " << invite.toStdString() << " », attendue « " << a->texte.toStdString() << " »";
        return false;
    }
    reponse = a->reponseTexte;
    return a->accepte;
}

// The request is kept in m_demande for the test to inspect; an unexpected dialog returns an empty
// path.
QString BoitesScript::FichierOuvrir(const ui::DemandeFichier& demande) {
    m_demande = demande;
    auto a = Prendre(Sorte::FichierOuvrir, demande.titre);
    return a ? a->reponseTexte : QString();
}

QString BoitesScript::FichierEnregistrer(const ui::DemandeFichier& demande) {
    m_demande = demande;
    auto a = Prendre(Sorte::FichierEnregistrer, demande.titre);
    return a ? a->reponseTexte : QString();
}

// The printer choice runs only when the dialog is accepted.
bool BoitesScript::ConfigurerImprimante(QPrinter& imprimante) {
    auto a = Prendre(Sorte::Imprimante, QString());
    if (a && a->accepte && a->choixImprimante) a->choixImprimante(imprimante);
    return a && a->accepte;
}

// Openings and launches are only recorded, and both return the same m_ouvertureReussie flag.
bool BoitesScript::OuvrirDocument(const QString& cheminOuAdresse) {
    m_ouvertures << cheminOuAdresse;
    return m_ouvertureReussie;
}

bool BoitesScript::LancerProgramme(const QString& programme, const QStringList& arguments) {
    m_lancements.append({programme, arguments});
    return m_ouvertureReussie;
}

QString BoitesScript::ProgrammeAssocie(const QString&) { return m_programmeAssocie; }

// A modal window matches by class name or by object name. Its result is set to Rejected before it
// is shown, so a pilot that merely closes it yields Rejected. Events are processed so the window
// is shown before the pilot runs, and a window left open is hidden and fails the test.
int BoitesScript::MontrerModal(QDialog& fenetre) {
    const QString classe = QString::fromLatin1(fenetre.metaObject()->className());
    auto a = Prendre(Sorte::Modal, classe);
    if (a && a->texte != classe && a->texte != fenetre.objectName()) {
        ADD_FAILURE() << "fenêtre modale « " << classe.toStdString() << " », attendue « " << a->texte.toStdString() << " »";
        a.reset();
    }
    if (!a) return QDialog::Rejected;
    fenetre.setResult(QDialog::Rejected);
    fenetre.show();
    QApplication::processEvents();
    a->pilote(fenetre);
    if (fenetre.isVisible()) {
        ADD_FAILURE() << "la fenêtre modale « " << classe.toStdString() << " » est restée ouverte après le script";
        fenetre.hide();
    }
    return fenetre.result();
}

::testing::AssertionResult BoitesScript::ToutConsomme() const {
    // The failure message lists every pending expectation.
    if (m_attendus.empty()) return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure();
    r << m_attendus.size() << " attente(s) non satisfaite(s) :";
    for (const auto& a : m_attendus) r << "\n  " << Decrire(a).toStdString();
    return r;
}

}  // namespace rz::test
