// Pieces shared by the homogenization searches: the agreement of volumes that a homogenization point
// is held to and a record of the residuals a search has evaluated.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "model/isochore/homogenization.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/last_digit.h"
#include "model/numerics/root_search.h"

namespace homogenization {

// Relative difference between a molar volume at homogenization and the volume of the homogenizing
// phase at its temperature and pressure within which the point is a homogenization of the inclusion.
// Near the critical point that volume changes by up to a few 1e-4 of itself within the temperature
// and pressure tolerances of the inner searches; a search that closes without a root, on a jump of
// its residual, misses it by several 1e-3 and more.
inline constexpr double kPhaseVolumeAgreement = 1e-3;

// How far from a homogenization point (Th, Ph) its boundary may reach the bulk composition: in
// temperature (K), in pressure (MPa), and by how much of the composition beyond what those move it.
struct BoundaryReach {
    double T = 0.0, P = 0.0, composition = 0.0;
};
// Whether the homogenizing phase of the liquid-vapour surface (HomogenizationBoundary Bubble or Dew)
// at (Th, Ph) has the bulk composition x within `reach`: the composition differs from x by no more
// than moving Th by reach.T and Ph by reach.P changes it (its slope across each reach; beyond the
// critical temperature of Ph the surface has no composition and counts as 0), plus
// reach.composition. Where the surface gives the phase no salt at (Th, Ph) (0: beyond the end of its
// limb, as the vapour of nearly pure water just above its dew pressure), the reach must span x itself.
bool liesOnLiquidVapourBoundary(int boundary, double x, const HomogenizationPoint& p, const BoundaryReach& reach);
// Whether the halite liquidus at (Th, Ph) of p holds x within what half a unit of the last of `digits`
// significant digits of Th (in degrees Celsius) and of Ph moves its composition. Beside the fold of
// the liquidus, the temperature minimum of its isopleths, the liquidus search can close on a point
// whose saturated liquid of x has the inclusion's volume while the liquidus there holds less salt than
// x (the isopleth of x passes 0.001 to 0.034 K higher, Th 393 to 396 degrees C): no point of the
// inclusion.
bool liesOnHaliteLiquidus(double x, const HomogenizationPoint& p, int digits);
// Whether p lies where the isochore of the inclusion meets the liquidus isopleth of x: on the isopleth
// (liesOnHaliteLiquidus), its saturated liquid having the volume at homogenization to the agreement to
// which that volume meets the inclusion's (1e-6 of it). Near the liquidus minimum the isopleth is
// nearly isothermal over megapascals, and the liquidus search, closing in temperature, can end on a
// point of the isopleth whose liquid misses that volume by up to the phase-volume agreement of
// fillsInclusion (some 1e-4 of it: Halite-LV to SL, Tm 154.3 °C, Th 320.9 °C, 0.67 MPa and 2e-5 K
// from the crossing).
bool meetsIsochoreOnHaliteLiquidus(double x, const HomogenizationPoint& p, int digits);

// Whether a search closed on a point of the inclusion (x, V_ref at its reference state, Vq_ref:
// QuartzReferenceVolume) on the boundary (HomogenizationBoundary), Th and Ph shown to `digits`
// significant digits: IsHomogenization, except that a bubble or dew point of brine need not lie on
// its boundary in composition; a point of the halite liquidus must, where its saturated liquid has the
// volume at homogenization (meetsIsochoreOnHaliteLiquidus), as a dew point of nearly pure water must
// lie on its curve (liesOnDewCurve). The searches pick their point by it; whether that
// point is the homogenization is IsHomogenization's to say.
bool fillsInclusion(int boundary, double x, double V_ref, QuartzReferenceVolume Vq_ref, const HomogenizationPoint& p,
                    int digits);
// The part of fillsInclusion that holds on every boundary: the point has the inclusion's volume,
// carried with its host to (Th, Ph), and the fluid of x on the boundary there has that volume (or
// nearly pure water homogenizes there as water does). On the dew-point curve and the halite liquidus
// fillsInclusion asks besides that the point lies on it.
bool fillsInclusionByVolume(int boundary, double x, double V_ref, QuartzReferenceVolume Vq_ref,
                            const HomogenizationPoint& p);

// A miss of a search that closed on p, which is no point of the inclusion: ended at p, or at nothing
// where p has no temperature (the zeros of a search that found none).
inline HomogenizationMiss missEndingAt(const HomogenizationPoint& p)
{
    if (p[HomogenizationSlot::Temperature] == 0.0) return {std::nullopt};
    return {p};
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
