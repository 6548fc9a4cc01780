#pragma once
// Small generator of our own (splitmix64): the same draw number gives the same
// catalogue on every machine and every library version.
#include <cstdint>

namespace basemaker {

class Hasard {
public:
    explicit Hasard(std::uint64_t tirage) : m_etat(tirage * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {}

    std::uint64_t suivant() {
        std::uint64_t z = (m_etat += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n) for n > 0.
    int sous(int n) { return n <= 0 ? 0 : static_cast<int>(suivant() % static_cast<std::uint64_t>(n)); }
    // Uniform in [a, b].
    int entre(int a, int b) { return a + sous(b - a + 1); }
    // True with the given chance in percent.
    bool chance(int pourcent) { return sous(100) < pourcent; }

private:
    std::uint64_t m_etat;
};

}  // namespace basemaker
