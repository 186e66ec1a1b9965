// Uniform draws from a fixed generator, the same on every platform, for the seeded scans of
// inclusions.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

class SeededDraws {
public:
    explicit SeededDraws(std::uint64_t seed) : engine_(seed) {}
    double uniform(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(engine_() >> 11) * 0x1p-53); }
    double logUniform(double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); }

private:
    std::mt19937_64 engine_;
};
