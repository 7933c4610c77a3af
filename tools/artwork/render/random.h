#pragma once

#include <cstdint>
#include <initializer_list>

namespace velmora {

// A small seeded generator (SplitMix64): the same sequence for a seed on every machine, so a
// picture never depends on a library's random distributions. Draws that feed one expression are
// taken into named locals first: C++ leaves the order of a call's arguments and of an operator's
// operands open, and compilers choose differently.
class Random final {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1), from the top 53 bits.
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double uniform(double low, double high) { return low + (high - low) * uniform(); }

private:
    std::uint64_t m_state;
};

// Mixes integers into one well-spread 64-bit value, for noise lattices and cell features.
constexpr std::uint64_t hashMix(std::uint64_t seed, std::int64_t a, std::int64_t b = 0,
                                std::int64_t c = 0)
{
    std::uint64_t h = seed ^ 0x9E3779B97F4A7C15ull;
    for (std::int64_t v : {a, b, c}) {
        h ^= static_cast<std::uint64_t>(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return h;
}

} // namespace velmora
