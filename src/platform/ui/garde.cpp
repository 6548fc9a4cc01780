/*
 * Runs event handlers so that any exception they throw is reported instead of escaping. Garde
 * catches three kinds of error and hands a number and a description to Signaler. Signaler cancels
 * pending database work, pops every override cursor and then shows a critical message box. The
 * pointer functions push and pop Qt's override-cursor stack.
 */
#include "ui/garde.h"

#include <QApplication>
#include <QCursor>

#include "core/erreur.h"
#include "dao/dao.h"
#include "ui/boites.h"

namespace ui {

namespace {

void Signaler(long numero, const QString& description) {
    // Nothing half-done stays behind: pending edits cancelled, transaction rolled back.
    try {
        // The catch-all keeps a failure during the rollback from hiding the original error, so the
        // message box is still shown.
        dao::DBEngine::instance().AnnulerEnCours();
    } catch (...) {
    }
    Pointeur_Reinitialiser();
    MsgBox(QStringLiteral("Erreur d'exécution '%1' :\n\n%2").arg(numero).arg(description), vbCritical);
}

}  // namespace

bool Garde(const std::function<void()>& gestionnaire) {
    try {
        gestionnaire();
        return true;
    } catch (const rz::Erreur& e) {
        Signaler(e.Number(), e.Description());
    } catch (const std::exception& e) {
        // Errors that are not rz::Erreur are all reported under number 5, with the exception's own
        // text.
        Signaler(5, QStringLiteral("Erreur interne : %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        Signaler(5, QStringLiteral("Erreur interne inconnue"));
    }
    return false;
}

void Pointeur_Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void Pointeur_Defaut() {
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void Pointeur_Reinitialiser() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace ui
