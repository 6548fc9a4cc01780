#pragma once
// Every event handler runs inside the guard: an untrapped error cancels a
// pending Edit/AddNew, rolls back an open transaction, shows the number and
// description in a critical box, restores the pointer, and the program goes on.
#include <QObject>
#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

// Runs the handler inside the guard. Returns false if an error was caught.
bool Garde(const std::function<void()>& gestionnaire);

namespace detail {
// Calls the handler with the signal's arguments when it takes them, without otherwise.
template <class G, class... A>
void Appeler(G& g, A&&... args) {
    if constexpr (std::is_invocable_v<G&, A...>) g(std::forward<A>(args)...);
    else g();
}
}  // namespace detail

// connect() with the handler inside the guard; the handler's own arguments are passed on.
template <class Emetteur, class Signal, class Gestionnaire>
QMetaObject::Connection Connecter(Emetteur* emetteur, Signal signal, Gestionnaire gestionnaire) {
    return QObject::connect(emetteur, signal, emetteur, [g = std::move(gestionnaire)](auto&&... args) mutable {
        Garde([&] { detail::Appeler(g, std::forward<decltype(args)>(args)...); });
    });
}
// Same, with a context object other than the sender (its destruction breaks the connection).
template <class Emetteur, class Signal, class Gestionnaire>
QMetaObject::Connection Connecter(Emetteur* emetteur, Signal signal, const QObject* contexte, Gestionnaire gestionnaire) {
    return QObject::connect(emetteur, signal, contexte, [g = std::move(gestionnaire)](auto&&... args) mutable {
        Garde([&] { detail::Appeler(g, std::forward<decltype(args)>(args)...); });
    });
}

// Mouse pointer: hourglass / default. Nested hourglasses pile up; the guard clears them all.
void Pointeur_Sablier();
void Pointeur_Defaut();
void Pointeur_Reinitialiser();

}  // namespace ui
