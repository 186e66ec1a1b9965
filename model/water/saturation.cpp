// Liquid-vapour saturation curve of pure water from the auxiliary equations of W. Wagner and A. Pruss
// (1993), International equations for the saturation properties of ordinary water substance, revised
// according to the international temperature scale of 1990, J. Phys. Chem. Ref. Data 22, 783-787:
// vapour pressure (their Eq. 1) and saturated liquid and vapour densities (Eqs. 2 and 3), with their
// own critical point 647.096 K, 22.064 MPa, 322 kg/m3, not that of the equation of state.
#include <array>
#include <cmath>

#include "model/water/water.h"

namespace {

constexpr double kCriticalDensity = 322.0;        // kg/m3
constexpr double kMolarMassKg = 18015.0;          // V (cm3/mol) = 18015 / rho (kg/m3)

struct PowerTerm {
    double n, a;  // exponent of tau, coefficient
};

// Vapour pressure, Eq. 1: ln(P/Pc) = (Tc/T) sum a_i tau^n_i.
constexpr std::array<PowerTerm, 6> kVapourPressure{{
    {1.0, -7.85951783}, {1.5, 1.84408259}, {3.0, -11.7866497},
    {3.5, 22.6807411}, {4.0, -15.9618719}, {7.5, 1.80122502}}};

// Saturated liquid density, Eq. 2: rho'/rhoc = 1 + sum b_i tau^k_i.
constexpr std::array<PowerTerm, 6> kLiquidDensity{{
    {0.3333333333333333, 1.99274064}, {0.6666666666666666, 1.09965342}, {1.6666666666666667, -0.510839303},
    {5.333333333333333, -1.75493479}, {14.333333333333334, -45.5170352}, {36.666666666666664, -674694.45}}};

// Saturated vapour density, Eq. 3: ln(rho''/rhoc) = sum c_i tau^m_i.
constexpr std::array<PowerTerm, 6> kVapourDensity{{
    {0.3333333333333333, -2.0315024}, {0.6666666666666666, -2.6830294}, {1.3333333333333333, -5.38626492},
    {3.0, -17.2991605}, {6.166666666666667, -44.7586581}, {11.833333333333334, -63.9201063}}};

double powerSum(const std::array<PowerTerm, 6>& terms, double tau)
{
    double sum = 0.0;
    for (const PowerTerm& term : terms) sum += term.a * std::pow(tau, term.n);
    return sum;
}

// Saturation temperatures are searched between the triple point and the critical temperature of the
// equation of state.
constexpr double kSearchLow = kWaterTriplePoint, kSearchHigh = kHaarCriticalTemperature;  // K

}  // namespace

double SaturationP(double T)
{
    if (T < kWaterTriplePoint) return 0.0;
    // Above the critical point a continuation that serves as a search bracket; it does not join at Tc.
    if (T > kSaturationCriticalTemperature) return std::pow(10.0, 4.6637 - 2125.7 / T);
    const double tau = 1.0 - T / kSaturationCriticalTemperature;
    return kSaturationCriticalPressure * std::exp((kSaturationCriticalTemperature / T) * powerSum(kVapourPressure, tau));
}

double SaturationV(int phase, double T)
{
    if (T < kWaterTriplePoint || T > kSaturationCriticalTemperature) return 0.0;
    const double tau = 1.0 - T / kSaturationCriticalTemperature;
    double rho = 0.0;
    if (phase == FluidPhase::Vapour)
        rho = kCriticalDensity * std::exp(powerSum(kVapourDensity, tau));
    else if (phase == FluidPhase::Liquid)
        rho = kCriticalDensity * (1.0 + powerSum(kLiquidDensity, tau));
    return rho > 0.0 ? kMolarMassKg / rho : 0.0;
}

std::array<double, 2> SaturationT(int sel, double value)
{
    RootSearchResult result;
    if (sel == SaturationInput::Pressure) {
        // Above the critical pressure of the saturation equations there is no saturation temperature;
        // the continuation of SaturationP above 647.096 K would otherwise lend the jump at Tc a root.
        if (value > kSaturationCriticalPressure) return {0.0, 0.0};
        result = Root_Brent([value](double T) { return SaturationP(T) - value; }, kSearchLow, kSearchHigh, kBrentCoarse,
                            SignChange::Required);
    } else if (sel == SaturationInput::Volume) {
        if (value <= kHaarCriticalVolume) {
            // The saturated liquid volume rises monotonically from its minimum near 277 K to the critical
            // volume 18015/322 at 647.096 K, where the liquid curve ends: search only up to there.
            result = Root_Brent([value](double T) { return SaturationV(FluidPhase::Liquid, T) - value; }, kSearchLow,
                                kSaturationCriticalTemperature, kBrentCoarse, SignChange::Required);
        } else {
            result = Root_Brent([value](double T) { return SaturationV(FluidPhase::Vapour, T) - value; }, kSearchLow,
                                kSearchHigh, kBrentCoarse, SignChange::Required);
        }
    }
    return result.rootAndPasses();
}
