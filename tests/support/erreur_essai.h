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
