// Liquid-vapour (L+V) surface of H2O-NaCl after T. Driesner and C. A. Heinrich (2007), The system
// H2O-NaCl. Part I: Correlation formulae for phase relations in temperature-pressure-composition
// space from 0 to 1000 C, 0 to 5000 bar, and 0 to 1 X_NaCl. Geochim. Cosmochim. Acta 71, 4880-4901:
// the composition of the liquid limb (bubble points) and of the vapour limb (dew points, and below
// the SLV pressure the halite-saturated vapour), and their inversions for temperature or pressure.
//
// The correlations work in degrees Celsius and bar. The liquid limb is
//   x = xc + g0 sqrt(pc - p) + g1 (pc - p) + g2 (pc - p)^2
// with g1 and g2 the published functions of temperature; g0 is fixed at every call by anchors of
// this program: below the critical temperature of water the limb runs from x = 0 on the boiling
// curve of water (which eliminates xc) through the SLV liquid; up to the triple point of NaCl from
// the mixture critical point through the SLV liquid; above it from the critical point to x = 1 on
// the boiling curve of liquid NaCl. The vapour limb divides the liquid composition by a distribution
// coefficient K whose reduced logarithm log K' runs from 0 at the sublimation pressure of halite to 1
// at the critical pressure, so that K = 1 at the critical point.

#include <array>
#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/numerics/closed_root.h"
#include "model/numerics/search_memo.h"

namespace {

// Liquid limb, coefficients h1 to h11 of g1 and g2 (Driesner and Heinrich 2007).
constexpr double h1 = 0.00168486, h2 = 0.000219379, h3 = 438.58, h4 = 18.4508, h5 = -5.6765e-10;
constexpr double h6 = 6.73704e-06, h7 = 1.44951e-07, h8 = 384.904, h9 = 7.07477, h10 = 6.06896e-05,
                 h11 = 0.00762859;

// Vapour limb, coefficients k0 to k15 of j0 to j3 (Driesner and Heinrich 2007).
constexpr double k0 = -0.235694, k1 = -0.188838, k2 = 0.004, k3 = 0.0552466, k4 = 0.66918, k5 = 396.848,
                 k6 = 45.0, k7 = -3.2719e-07, k8 = 141.699, k9 = -0.292631, k10 = -0.00139991,
                 k11 = 1.95965e-06, k12 = -7.3653e-10, k13 = 0.904411, k14 = 0.000769766,
                 k15 = -1.18658e-06;

// Tolerance pairs of the bubble- and dew-point searches: the standard one, and the high-precision one
// for liquids above x = 0.1, dew temperatures of vapours above x = 0.01 and pressures at temperatures
// above 1273.15 K.
constexpr BrentTolerance kStandard = kBrentCoarse;
constexpr BrentTolerance kHighPrecision = kBrentFinest;
constexpr double kHighPrecisionTemperature = 1273.15;  // K

// Decimal logarithm from the natural one, as the correlations are evaluated throughout the model.
double decimalLog(double v) { return std::log(v) / std::log(10.0); }

// The liquid limb at one temperature. Everything that depends on T alone (the anchors, among them
// a boiling-pressure search of water below its critical temperature) is prepared once, so that a
// search over pressure at fixed T does not repeat it at every trial pressure.
class LiquidLimb {
public:
    LiquidLimb() = default;
    explicit LiquidLimb(double T)
    {
        const double t = T - kCelsiusZero;
        pc_ = 10.0 * Critical_Pressure(T);
        g1_ = (h1 - h2) / (1.0 + std::exp((t - h3) / h4)) + h2 + h5 * t * t;
        g2_ = (h6 - h7) / (1.0 + std::exp((t - h8) / h9)) + h7 + h10 * std::exp(-h11 * t);
        const double xc = Critical_Composition(T);
        const double ps = 10.0 * SLV_Pressure(T);
        const double xs = SLV_Comp(FluidPhase::Liquid, T);

        if (T < kHaarCriticalTemperature) {
            // Water limb: x = 0 at the boiling pressure of water of the equation of state. Within
            // half a kelvin of the critical point of water that pressure (of the saturation equations,
            // whose critical point is 647.096 K and 22.064 MPa) reaches the critical pressure of the
            // mixture, which ends at the critical point of the equation of state: the limb is then
            // anchored at the critical pressure, so that a liquid coexists with vapour up to the
            // critical curve at every temperature.
            pw_ = std::fmin(10.0 * WaterBoilingPoint(T)[SaturationPointSlot::Value], pc_);
            waterLimb_ = true;
            exists_ = pc_ > ps && pc_ >= pw_;
            g0_ = (g2_ * ((pw_ * pw_ - ps * ps) + 2.0 * pc_ * (ps - pw_)) + g1_ * (ps - pw_) + xs) /
                  (std::sqrt(pc_ - ps) - std::sqrt(pc_ - pw_));
            return;
        }
        // Saline limb from the critical point (xc at pc) to the SLV liquid (xs at ps) below the
        // triple point of NaCl, and to pure liquid NaCl (x = 1) on its boiling curve above it.
        const bool belowTriplePoint = T < kNaClTriplePoint;
        const double anchorPressure = belowTriplePoint ? ps : 10.0 * PressureT_pureNaCl(NaClCurve::Boiling, T);
        exists_ = pc_ > anchorPressure;
        const double d = pc_ - anchorPressure;
        xc_ = xc;
        g0_ = belowTriplePoint ? ((-xc - g1_ * d) - g2_ * d * d + xs) / std::sqrt(d)
                               : ((1.0 - xc) - g1_ * d - g2_ * d * d) / std::sqrt(d);
    }

    double operator()(double P) const
    {
        const double p = 10.0 * P;
        // Above the critical pressure (or for an undefined value) there is no liquid limb.
        if (!(pc_ >= p)) return 0.0;
        if (!exists_) return 0.0;
        if (waterLimb_)
            return g0_ * (std::sqrt(pc_ - p) - std::sqrt(pc_ - pw_)) + g1_ * (pw_ - p) +
                   g2_ * ((p * p - pw_ * pw_) - 2.0 * pc_ * (p - pw_));
        return g0_ * std::sqrt(pc_ - p) + xc_ + g1_ * (pc_ - p) + g2_ * (pc_ - p) * (pc_ - p);
    }

private:
    double pc_ = 0.0, pw_ = 0.0, xc_ = 0.0, g0_ = 0.0, g1_ = 0.0, g2_ = 0.0;
    bool waterLimb_ = false, exists_ = false;
};

// The limb of T, kept on each thread by the bits of T: a search over pressure at one temperature (of
// the liquid + vapour states of an isochore row, of a bubble or dew pressure) asks for the liquid and
// the vapour at every trial pressure, and the limb, with the boiling-pressure search of water of the
// liquid, the anchor pressures and the liquidus composition of the vapour, is the same at every one;
// the searches of one press come back to the same temperatures with other limbs asked in between. A
// limb depends on T alone, so a kept limb gives every result to the last bit.
// It is given back by value: a limb is a few numbers, and a copy outlives the next call, which may
// prepare the limb of another temperature in the same place.
template <class Limb>
Limb limbAt(double T)
{
    struct Limbs;
    return model_detail::PerThreadSearchMemo<Limbs, 1, Limb, 8>::kept({T}, [T] { return Limb(T); });
}

// The vapour limb at one temperature, prepared like the liquid limb.
class VapourLimb {
public:
    VapourLimb() = default;
    explicit VapourLimb(double T)
    {
        const double t = T - kCelsiusZero;
        criticalPressure_ = Critical_Pressure(T);
        pc_ = 10.0 * criticalPressure_;
        ps_ = 10.0 * SLV_Pressure(T);
        j0_ = k0 + k1 * std::exp(-k2 * t);
        j1_ = k4 + (k3 - k4) / (1.0 + std::exp((t - k5) / k6)) + k7 * (t + k8) * (t + k8);
        j2_ = k9 + k10 * t + k11 * t * t + k12 * t * t * t;
        j3_ = k13 + k14 * t + k15 * t * t;
        // Sublimation pressure of halite, above the triple point its metastable continuation.
        pn_ = 10.0 * PressureT_pureNaCl(NaClCurve::Sublimation, T);
        // Halite liquidus at the sublimation pressure: K there equals it.
        if (pn_ > 0.0 && pc_ > 0.0) xh_ = Halite_Liquidus_CompLiq(T, pn_ / 10.0);
        // The logarithms of the anchors, taken once for every pressure of the limb.
        if (xh_ > 0.0) {
            logXh_ = decimalLog(xh_);
            logKSpan_ = decimalLog(pn_) - decimalLog(pc_) - logXh_;
        }
        T_ = T;
    }

    double operator()(double P) const
    {
        const double p = 10.0 * P;
        // Reduced logarithm of the distribution coefficient: 0 at the sublimation pressure, 1 at
        // the critical pressure.
        double logKPrime = 0.0;
        if (pc_ >= p) logKPrime = reducedLogK(1.0 - (p - pn_) / (pc_ - pn_));
        return atPressure(P, logKPrime);
    }

    // The decimal logarithm of the vapour at the least reduced distance s below the critical
    // pressure that its arithmetic gives (1 less the largest number below 1), the liquid at the
    // critical point; NaN where there is none. A logarithm, since that vapour lies below the
    // smallest number from about 1460 °C.
    double log10BesideCriticalPressure() const
    {
        constexpr double kLeastReducedDistance = 0x1p-53;
        const double liquid = limbAt<LiquidLimb>(T_)(criticalPressure_);
        if (!hasDistribution(criticalPressure_) || !(liquid > 0.0)) return NAN;
        return decimalLog(liquid) - log10K(criticalPressure_, reducedLogK(kLeastReducedDistance));
    }

private:
    double reducedLogK(double s) const
    {
        return 1.0 + j0_ * std::pow(s, j1_) + j2_ * s + j3_ * s * s - (1.0 + j0_ + j2_ + j3_) * s * s * s;
    }

    // No vapour limb without positive anchor pressures; a pressure at or below 0 has no vapour
    // either. Far above the triple point the continued liquidus is no longer positive and the
    // distribution coefficient has no value.
    bool hasDistribution(double P) const { return pn_ > 0.0 && pc_ > 0.0 && P > 0.0 && xh_ > 0.0; }

    double log10K(double P, double logKPrime) const
    {
        const double p = 10.0 * P;
        return logKSpan_ * logKPrime + logXh_ - decimalLog(pn_ / p);
    }

    double atPressure(double P, double logKPrime) const
    {
        const double p = 10.0 * P;
        if (!hasDistribution(P)) return 0.0;
        const double K = std::pow(10.0, log10K(P, logKPrime));

        // Below the SLV pressure the vapour coexists with halite and a halite-saturated liquid.
        if (T_ <= kNaClTriplePoint && p < ps_) return Halite_Liquidus_CompLiq(T_, P) / K;
        return limbAt<LiquidLimb>(T_)(P) / K;
    }

    double T_ = 0.0, criticalPressure_ = 0.0, pc_ = 0.0, ps_ = 0.0, pn_ = 0.0, xh_ = 0.0;
    double j0_ = 0.0, j1_ = 0.0, j2_ = 0.0, j3_ = 0.0;
    double logXh_ = 0.0, logKSpan_ = 0.0;  // decimal logarithms: of xh, and of pn / (pc xh)
};

// One bubble- or dew-point search of a limb for composition x: over pressure at fixed T the limb is
// prepared once; over temperature it is prepared at every trial temperature.
template <class Limb>
std::array<double, 2> searchLimb(int mode, double x, double A, double lo, double hi, int strict,
                                 BrentTolerance tolerance)
{
    const RootSearchResult r = [&] {
        if (mode == LvBrancheMode::PressureAtTemperature) {
            const Limb limb = limbAt<Limb>(A);
            return Root_Brent([&](double P) { return limb(P) - x; }, lo, hi, tolerance, signChangeFor(strict));
        }
        if (mode == LvBrancheMode::TemperatureAtPressure)
            return Root_Brent([&](double T) { return Limb(T)(A) - x; }, lo, hi, tolerance, signChangeFor(strict));
        // No quantity to vary: the limb is evaluated at T = P = 0, where it has no composition.
        return Root_Brent([&](double) { return -x; }, lo, hi, tolerance, signChangeFor(strict));
    }();
    return r.rootAndPasses();
}

}  // namespace

double LV_LiquidBrancheX(double T, double P) { return limbAt<LiquidLimb>(T)(P); }

double LV_VapourBrancheX(double T, double P) { return limbAt<VapourLimb>(T)(P); }

double LV_VapourBrancheLog10XBesideCritical(double T) { return limbAt<VapourLimb>(T).log10BesideCriticalPressure(); }

std::array<double, 2> LV_LiquidBranche(int mode, double x, double A, double lo, double hi, int strict)
{
    const bool highPrecision = x > 0.1 || (mode == LvBrancheMode::PressureAtTemperature && A > kHighPrecisionTemperature);
    return searchLimb<LiquidLimb>(mode, x, A, lo, hi, strict, highPrecision ? kHighPrecision : kStandard);
}

BrentTolerance LV_VapourBrancheTolerance(int mode, double x, double A)
{
    const bool highPrecision = (mode == LvBrancheMode::TemperatureAtPressure && x > 0.01) ||
                               (mode == LvBrancheMode::PressureAtTemperature && A > kHighPrecisionTemperature);
    return highPrecision ? kHighPrecision : kStandard;
}

std::array<double, 2> LV_VapourBranche(int mode, double x, double A, double lo, double hi, int strict)
{
    return searchLimb<VapourLimb>(mode, x, A, lo, hi, strict, LV_VapourBrancheTolerance(mode, x, A));
}

Interval bubblePressureInterval(double T)
{
    if (T < kHaarCriticalTemperature) return {SLV_Pressure(T), WaterBoilingPoint(T)[SaturationPointSlot::Value]};
    if (T <= kNaClTriplePoint) return {SLV_Pressure(T), Critical_Pressure(T)};
    return {PressureT_pureNaCl(NaClCurve::Boiling, T), Critical_Pressure(T)};
}

// Below the critical point of water the limb ends in pure water at the boiling pressure of water,
// or, within half a kelvin of that point (from 646.672 K), where the auxiliary saturation pressure
// passes the critical pressure of the mixture, at the critical pressure: the pressure at which the
// liquid limb is anchored.
Interval liquidLimbBounds(double T)
{
    Interval bounds = bubblePressureInterval(T);
    if (T < kHaarCriticalTemperature) bounds.hi = std::fmin(bounds.hi, Critical_Pressure(T));
    return bounds;
}

double LV_ClosedBubblePressure(double x, double T, double P)
{
    if (x >= 1.0) return P;
    const LiquidLimb limb = limbAt<LiquidLimb>(T);
    return numerics::closedRoot(limb, x, P, liquidLimbBounds(T), kStandard);
}
