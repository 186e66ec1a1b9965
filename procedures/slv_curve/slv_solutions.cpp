#include "procedures/slv_curve/slv_solutions.h"

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/numerics/grid_maximum.h"
#include "model/numerics/last_digit.h"
#include "procedures/shown_digits.h"

#include <cmath>

namespace {

// Below the SLV curve's pressure at 273.15 K every point of the curve lies within 2 mK of the
// triple point of NaCl, on the falling branch.
constexpr std::array<double, 2> kLowPressureBracket{kSlvHighBranchLowestTemperature, kNaClTriplePoint};  // K
// A vapour on the SLV curve has a mole fraction of NaCl above this.
constexpr double kLowestVapourCompositionOnCurve = 1e-200;

// The least vapour composition of the curve lies a few kelvin above its lower end: it is sought on
// an even grid of 1 K steps up to kLeastVapourSearchEnd and closed by golden-section search to
// kLeastVapourTolerance K.
constexpr double kLeastVapourSearchEnd = 290.0;  // K
constexpr double kLeastVapourTolerance = 1e-9;   // K
// The upper end of the bracket of the rising branch of the vapour below the local minimum of its
// composition, as in the SLV temperatures of a vapour composition.
constexpr double kRisingVapourBracketEnd = 833.15;  // K

// The SLV temperatures of a vapour of composition x as the window lists them. Below the curve's
// vapour at its lower end the vapour has two: one where its composition falls towards the least
// composition, one where it rises from there; a vapour whose composition is the least one to its
// shown digits (one unit of the last) has the one temperature of the least composition. Pure NaCl
// vapour is that of the triple point of NaCl, the highest temperature, where the curve's vapour
// reaches x = 1 between its last two temperatures. Otherwise the SLV temperatures of the vapour
// composition.
std::array<double, 3> slvVapourTemperatures(double x)
{
    if (x == 1.0) return {0.0, 0.0, kNaClTriplePoint};
    const SlvVapourLeastComposition least = slvVapourLeastComposition();
    if (!(x <= SLV_Comp(FluidPhase::Vapour, kSlvLowestTemperature))) return SLV_TemperatureX(FluidPhase::Vapour, x);
    if (x <= least.x) {
        const double unit = numerics::unitOfLastDigit(x, kShownCompositionDigits);
        return {x > least.x - unit ? least.T : 0.0, 0.0, 0.0};
    }
    return {SLV_TempFitting(FluidPhase::Vapour, x, kSlvLowestTemperature, least.T),
            SLV_TempFitting(FluidPhase::Vapour, x, least.T, kRisingVapourBracketEnd), 0.0};
}

}  // namespace

const SlvVapourLeastComposition& slvVapourLeastComposition()
{
    static const SlvVapourLeastComposition least = [] {
        using namespace numerics;
        const auto negativeComposition = [](double T) { return -SLV_Comp(FluidPhase::Vapour, T); };
        const int steps = static_cast<int>(kLeastVapourSearchEnd - kSlvLowestTemperature);
        const GridMaximum node =
            largestGridNode(negativeComposition, kSlvLowestTemperature, kLeastVapourSearchEnd, steps);
        const RefinedMaximum refined =
            refineGridMaximum(negativeComposition, kSlvLowestTemperature, kLeastVapourSearchEnd, steps, node,
                              {kLeastVapourTolerance, 0.0}, KeptMaximum::Refined);
        return SlvVapourLeastComposition{refined.at, -refined.value};
    }();
    return least;
}

SlvSolutions slvSolutions(SlvParameterMode mode, double given)
{
    SlvSolutions solutions;
    switch (mode) {
    case SlvParameterMode::TemperatureInput: {
        const double P = SLV_Pressure(given);
        if (P > 0.0) {
            solutions.P = P;
            solutions.T[0] = given;
        }
        return solutions;
    }
    case SlvParameterMode::PressureInput:
        // The stated bounds are the curve's pressures at its ends rounded as the window prints them:
        // 0.00005 MPa lies 1.9e-13 MPa below the curve's pressure at the triple point of NaCl and
        // 39.014744434 MPa 2.1e-10 MPa above its pressure at the maximum. An accepted pressure
        // beyond the curve's own is the point at that end, where the searches find no root.
        if (given < kSlvLowBranchTopPressure) {
            solutions.returned[0] = SLV_TemperatureP(given, kLowPressureBracket[0], kLowPressureBracket[1]);
            if (!(solutions.returned[0] > 0.0) && given < SLV_Pressure(kSlvHighestTemperature))
                solutions.returned[0] = kSlvHighestTemperature;
        } else {
            solutions.returned[0] = SLV_TemperatureP(given, kSlvLowestTemperature, kSlvMaximumPressureTemperature);
            solutions.returned[1] = SLV_TemperatureP(given, kSlvMaximumPressureTemperature, kSlvHighestTemperature);
            // At the maximum the two branches meet in one point.
            if (!(solutions.returned[0] > 0.0) && !(solutions.returned[1] > 0.0) &&
                given > SLV_Pressure(kSlvMaximumPressureTemperature))
                solutions.returned[0] = kSlvMaximumPressureTemperature;
        }
        break;
    case SlvParameterMode::LiquidCompositionInput:
        // Pure NaCl liquid coexists with halite and vapour at the triple point of NaCl, where the
        // curve's liquid reaches x = 1 (to 2e-16).
        solutions.returned[0] = given == 1.0 ? kNaClTriplePoint : SLV_TemperatureX(FluidPhase::Liquid, given)[0];
        break;
    case SlvParameterMode::VapourCompositionInput:
        solutions.returned = slvVapourTemperatures(given);
        for (std::size_t k = 0; k < 3; ++k)
            if (solutions.returned[k] > kSlvLowestTemperature) solutions.T[k] = solutions.returned[k];
        return solutions;
    }
    for (double& T : solutions.returned)
        if (!(T > 0.0)) T = 0.0;
    solutions.T = solutions.returned;
    return solutions;
}

SlvPoint slvPoint(SlvParameterMode mode, double T, double known)
{
    SlvPoint point;
    point.T = T;
    bool valid = true;
    switch (mode) {
    case SlvParameterMode::TemperatureInput:
    case SlvParameterMode::PressureInput:
        point.P = known;
        point.xL = SLV_Comp(FluidPhase::Liquid, T);
        point.xV = SLV_Comp(FluidPhase::Vapour, T);
        break;
    case SlvParameterMode::LiquidCompositionInput:
        point.xL = known;
        point.P = SLV_Pressure(T);
        point.xV = SLV_Comp(FluidPhase::Vapour, T);
        valid = point.P > 0.0;
        break;
    case SlvParameterMode::VapourCompositionInput:
        point.xV = known;
        point.P = SLV_Pressure(T);
        point.xL = SLV_Comp(FluidPhase::Liquid, T);
        valid = point.P > 0.0;
        break;
    }
    point.valid = valid && point.xL > kSlvLowestLiquidComposition && point.xV > kLowestVapourCompositionOnCurve &&
                  MeanMolarMass(point.xL) > 0.0 && MeanMolarMass(point.xV) > 0.0;
    return point;
}

// Points on the SLV curve take the temperature form of the switch to the liquid volume of
// Driesner (2007), Eq. 17 (T < 573.15 K); the vapour volume is never corrected.
SlvPhaseTable slvPhaseTable(const SlvPoint& point)
{
    return {PhaseProperties(point.T, point.P, point.xL, FluidPhase::Liquid, Eq17Test::TemperatureTest),
            PhaseProperties(point.T, point.P, point.xV, FluidPhase::Vapour, Eq17Test::TemperatureTest),
            HaliteProperties(point.T, point.P)};
}
