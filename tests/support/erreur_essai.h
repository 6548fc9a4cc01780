#pragma once
// Number of the run-time error that an action raises, 0 when it raises none.
#include <gtest/gtest.h>

#include <functional>

#include "core/erreur.h"

inline long erreurDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const rz::Erreur& e) {
        EXPECT_FALSE(e.Description().isEmpty()) << "error " << e.Number() << " has no description";
        return e.Number();
    }
    return 0;
}
// The same for a function called with these arguments (a member function: its object first).
template <class F, class A, class... R>
long erreurDe(F&& f, A&& a, R&&... r) {
    return erreurDe([&] { std::invoke(f, a, r...); });
}
