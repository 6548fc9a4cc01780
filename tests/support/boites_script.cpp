#include "support/boites_script.h"

#include <QApplication>

namespace rz::test {

namespace {
const char* Nom(int sorte) {
    static const char* noms[] = {"boîte de message", "boîte de message", "boîte de saisie", "dialogue d'ouverture",
                                 "dialogue d'enregistrement", "configuration de l'imprimante", "fenêtre modale"};
    return noms[sorte];
}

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

BoitesScript::BoitesScript() : m_precedent(ui::Installer_Service(this)) {}

BoitesScript::~BoitesScript() { ui::Installer_Service(m_precedent); }

BoitesScript& BoitesScript::Message(const QString& texte, int reponse) {
    m_attendus.push_back({Sorte::Message, texte, std::nullopt, std::nullopt, reponse, {}, true, {}});
    return *this;
}

BoitesScript& BoitesScript::Message(const QString& texte, int boutons, const QString& titre, int reponse) {
    m_attendus.push_back({Sorte::Message, texte, boutons, titre, reponse, {}, true, {}});
    return *this;
}

BoitesScript& BoitesScript::MessageBoutons(const QString& texte, int boutons, int reponse) {
    m_attendus.push_back({Sorte::Message, texte, boutons, std::nullopt, reponse, {}, true, {}});
    return *this;
}

BoitesScript& BoitesScript::Question(const QString& texte, int reponse) {
    m_attendus.push_back({Sorte::Message, texte, -1, std::nullopt, reponse, {}, true, {}});
    return *this;
}

BoitesScript& BoitesScript::MessageContenant(const QString& fragment, int reponse) {
    m_attendus.push_back({Sorte::MessageContenant, fragment, std::nullopt, std::nullopt, reponse, {}, true, {}});
    return *this;
}

BoitesScript& BoitesScript::Saisie(const QString& invite, const QString& reponse) {
    m_attendus.push_back({Sorte::Saisie, invite, std::nullopt, std::nullopt, 0, reponse, true, {}});
    return *this;
}

BoitesScript& BoitesScript::SaisieAnnulee(const QString& invite) {
    m_attendus.push_back({Sorte::Saisie, invite, std::nullopt, std::nullopt, 0, {}, false, {}});
    return *this;
}

BoitesScript& BoitesScript::FichierOuvrir(const QString& chemin) {
    m_attendus.push_back({Sorte::FichierOuvrir, {}, std::nullopt, std::nullopt, 0, chemin, !chemin.isEmpty(), {}});
    return *this;
}

BoitesScript& BoitesScript::FichierEnregistrer(const QString& chemin) {
    m_attendus.push_back({Sorte::FichierEnregistrer, {}, std::nullopt, std::nullopt, 0, chemin, !chemin.isEmpty(), {}});
    return *this;
}

BoitesScript& BoitesScript::Imprimante(bool accepter) {
    m_attendus.push_back({Sorte::Imprimante, {}, std::nullopt, std::nullopt, 0, {}, accepter, {}});
    return *this;
}

BoitesScript& BoitesScript::Modal(const QString& nom, std::function<void(QDialog&)> pilote) {
    m_attendus.push_back({Sorte::Modal, nom, std::nullopt, std::nullopt, 0, {}, true, std::move(pilote)});
    return *this;
}

QString BoitesScript::Decrire(const Attendu& a) {
    QString d = QString::fromUtf8(Nom(int(a.sorte)));
    if (!a.texte.isEmpty()) d += QStringLiteral(" « %1 »").arg(a.texte);
    return d;
}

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

QString BoitesScript::FichierOuvrir(const ui::DemandeFichier& demande) {
    m_demande = demande;
    auto a = Prendre(Sorte::FichierOuvrir, demande.titre);
    return a && a->accepte ? a->reponseTexte : QString();
}

QString BoitesScript::FichierEnregistrer(const ui::DemandeFichier& demande) {
    m_demande = demande;
    auto a = Prendre(Sorte::FichierEnregistrer, demande.titre);
    return a && a->accepte ? a->reponseTexte : QString();
}

bool BoitesScript::ConfigurerImprimante(QPrinter&) {
    auto a = Prendre(Sorte::Imprimante, QString());
    return a && a->accepte;
}

bool BoitesScript::OuvrirDocument(const QString& cheminOuAdresse) {
    m_ouvertures << cheminOuAdresse;
    return m_ouvertureReussie;
}

bool BoitesScript::LancerProgramme(const QString& programme, const QStringList& arguments) {
    m_lancements.append({programme, arguments});
    return m_ouvertureReussie;
}

QString BoitesScript::ProgrammeAssocie(const QString&) { return m_programmeAssocie; }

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
    if (m_attendus.empty()) return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure();
    r << m_attendus.size() << " attente(s) non satisfaite(s) :";
    for (const auto& a : m_attendus) r << "\n  " << Decrire(a).toStdString();
    return r;
}

}  // namespace rz::test
