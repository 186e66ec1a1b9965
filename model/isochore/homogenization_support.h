// Pieces shared by the homogenization searches: the agreement of volumes that a homogenization point
// is held to and a record of the residuals a search has evaluated.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "model/isochore/isochore.h"

namespace homogenization {

// Relative difference between a molar volume at homogenization and the volume of the homogenizing
// phase at its temperature and pressure within which the point is a homogenization of the inclusion.
// Near the critical point that volume changes by up to a few 1e-4 of itself within the temperature
// and pressure tolerances of the inner searches; a search that closes without a root, on a jump of
// its residual, misses it by several 1e-3 and more.
inline constexpr double kPhaseVolumeAgreement = 1e-3;

// Half a unit of the last of `digits` significant digits of a nonzero value, the rounding of the
// value as shown to that many digits.
inline double halfUnitOfLastDigit(double value, int digits)
{
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(value))) - (digits - 1));
}

// The evaluations a Brent search has made, so that an owner can report the residual and the
// boundary pressure at the root it returns (the root is always a point the search evaluated). At
// most 202 evaluations.
class ResidualRecord {
public:
    struct Evaluation {
        double x = 0.0, f = 0.0, P = 0.0;
    };
    void add(double x, double f, double P = 0.0)
    {
        if (count_ < points_.size()) points_[count_++] = {x, f, P};
    }
    // The latest evaluation at x; none when x was never evaluated.
    std::optional<Evaluation> at(double x) const
    {
        for (std::size_t i = count_; i-- > 0;)
            if (points_[i].x == x) return points_[i];
        return std::nullopt;
    }

private:
    std::array<Evaluation, kBrentPassLimit + 2> points_{};
    std::size_t count_ = 0;
};

}  // namespace homogenization
