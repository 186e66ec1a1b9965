// Halite-liquid-vapour (SLV) curve of H2O-NaCl after T. Driesner and C. A. Heinrich (2007), The
// system H2O-NaCl. Part I: Correlation formulae for phase relations in temperature-pressure-
// composition space from 0 to 1000 C, 0 to 5000 bar, and 0 to 1 X_NaCl. Geochim. Cosmochim. Acta
// 71, 4880-4901: the three-phase pressure as a polynomial in the reduced temperature, its
// inversion, the compositions of the coexisting liquid (halite liquidus) and vapour (vapour limb of
// the liquid-vapour surface), and the SLV temperatures of a given phase composition.
//
// The curve runs from the peritectic point at 273.25 K to the triple point of NaCl at 1073.85 K; its
// pressure has a single maximum of 39.014744434 MPa near 867.7825 K.

#include <algorithm>
#include <array>
#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/numerics/search_memo.h"

namespace {

// SLV pressure polynomial in bar, coefficients f0 to f9; f10 closes the curve at the NaCl
// triple-point pressure of 0.0005 bar at tau = 1.
constexpr std::array<double, 10> kSlvPressureCoefficients{
    0.00464, 5e-07, 16.9078, -269.148, 7632.04, -49563.6, 233119, -513556, 549708, -284628};

constexpr double slvPressureClosingCoefficient()
{
    double sum = 0.0;
    for (double f : kSlvPressureCoefficients) sum += f;  // summed from f0 upward
    return 0.0005 - sum;
}
constexpr double kSlvPressureF10 = slvPressureClosingCoefficient();

// 1073.85 - 273.15 as held in double precision: the temperature span in Celsius of the curve.
constexpr double kTriplePointCelsius = 800.6999999999999;

double scalarRoot(const RootSearchResult& r) { return r.found ? r.root : 0.0; }

}  // namespace

// The liquid and vapour limbs of a temperature, its dew-pressure interval and its SLV compositions
// each take the SLV pressure of that temperature: it is kept on each thread by the bits of T.
double SLV_Pressure(double T)
{
    struct SlvPressures;
    return model_detail::PerThreadSearchMemo<SlvPressures, 1, double, 10>::kept({T}, [T] {
        const double tau = (T - kCelsiusZero) / kTriplePointCelsius;
        double pBar = 0.0;
        for (int i = 0; i < 10; ++i) pBar += kSlvPressureCoefficients[i] * std::pow(tau, i);
        pBar += kSlvPressureF10 * std::pow(tau, 10);
        return pBar / 10.0;
    });
}

double SLV_TemperatureP(double P, double T_lo, double T_hi)
{
    auto residual = [P](double T) { return SLV_Pressure(T) - P; };
    return scalarRoot(Root_Brent(residual, T_lo, T_hi, kBrentCoarse, SignChange::Required));
}

double SLV_Comp(int phase, double T)
{
    const double P = SLV_Pressure(T);
    if (phase == FluidPhase::Vapour) return LV_VapourBrancheX(T, P);
    if (phase == FluidPhase::Liquid) return Halite_Liquidus_CompLiq(T, P);
    return 0.0;
}

double SLV_TempFitting(int phase, double x, double T_lo, double T_hi)
{
    // The latest evaluations are kept, so that closing in on the root does not evaluate the ends
    // of the final bracket again.
    struct Evaluation {
        double T = 0.0, g = 0.0;
    };
    std::array<Evaluation, 4> latest{};
    std::size_t count = 0;
    auto residual = [&](double T) {
        for (std::size_t k = 0; k < std::min(count, latest.size()); ++k)
            if (latest[k].T == T) return latest[k].g;
        const double g = SLV_Comp(phase, T) - x;
        latest[count++ % latest.size()] = {T, g};
        return g;
    };
    const RootSearchResult search = Root_Brent(residual, T_lo, T_hi, kBrentCoarse, SignChange::Required);
    if (!search.found || search.root == search.bracketEnd) return scalarRoot(search);
    // The search closes on the temperature to some 1e-4 K. Where the composition changes steeply
    // with temperature (the liquid of the peritectic end, the vapour next to the triple point of
    // NaCl) that leaves the composition of the other phase, and the pressure, off in their shown
    // digits: the root is closed in on to its last bits within the search's final bracket.
    const RootSearchResult fine =
        Root_Brent(residual, std::min(search.root, search.bracketEnd), std::max(search.root, search.bracketEnd),
                   kBrentFinest, SignChange::Required);
    return fine.found ? fine.root : search.root;
}

std::array<double, 3> SLV_TemperatureX(int phase, double x)
{
    std::array<double, 3> temperatures{0.0, 0.0, 0.0};
    if (x >= 1.0 || x <= 0.0) return temperatures;

    // At or below the peritectic compositions the curve is at its low end: the liquid side reports
    // the peritectic temperature, the vapour side the ice point.
    if (phase == FluidPhase::Liquid && x <= kSlvLowestLiquidComposition) {
        temperatures[0] = kSlvLowestTemperature;
        return temperatures;
    }
    if (phase == FluidPhase::Vapour && x <= kSlvLowestVapourComposition) {
        temperatures[0] = kCelsiusZero;
        return temperatures;
    }

    // The SLV liquid composition rises monotonically to 1 at the triple point: one temperature.
    if (phase == FluidPhase::Liquid) {
        temperatures[0] = SLV_TempFitting(FluidPhase::Liquid, x, kSlvLowestTemperature, kNaClTriplePoint);
        return temperatures;
    }
    if (phase != FluidPhase::Vapour) return temperatures;

    // The SLV vapour composition rises to a local maximum, falls to a local minimum and rises again
    // to 1; each rising or falling branch has its own fixed bracket and its own slot.
    if (x > kSlvVapourLocalMaximum) {
        temperatures[2] = SLV_TempFitting(FluidPhase::Vapour, x, 1051.1799999999998, kNaClTriplePoint);
    } else if (x < kSlvVapourLocalMinimum) {
        temperatures[0] = SLV_TempFitting(FluidPhase::Vapour, x, kSlvLowestTemperature, 833.15);
    } else {
        temperatures[0] = SLV_TempFitting(FluidPhase::Vapour, x, 655.37318, 835.8566999999999);
        temperatures[1] = SLV_TempFitting(FluidPhase::Vapour, x, 835.8566999999999, 1051.17642);
        temperatures[2] = SLV_TempFitting(FluidPhase::Vapour, x, 1051.17642, 1073.3344048);
    }
    return temperatures;
}
