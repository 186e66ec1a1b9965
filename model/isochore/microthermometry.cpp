// Bulk composition and molar volume of an H2O-NaCl fluid inclusion from microthermometry: the
// liquid volume fraction at the observation state for which the bulk of the observed liquid and
// second phase (vapour or halite), mixed by the lever rule on volumes, homogenizes at the observed
// temperature along the chosen path (bubble point, dew point or halite dissolution), with the
// quartz-host correction of Hosieni, Howald and Scanlon (1985), Am. Mineral. 70, 782-793. Phase
// relations of Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880-4901; volumes of
// Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919.
#include <cmath>
#include <utility>

#include "model/isochore/homogenization_support.h"
#include "model/isochore/isochore.h"
#include "model/isochore/phase_volumes.h"

namespace {

using isochore_detail::uncorrectedLiquidVolume;
using isochore_detail::vapourVolume;

constexpr double kUpperTemperature = 1473.15;          // K, upper temperature of the model
constexpr double kDewMaxStart = 1.87e-5;               // first composition of the Dew_MAX table
constexpr double kLiquidusHighPressure = 600.0;        // MPa

// The two phases of the inclusion at the observation state.
struct Observation {
    double VL, xL;  // liquid molar volume (cm3/mol) and mole fraction NaCl
    double V2, x2;  // second phase: vapour, or halite (x2 = 1)

    // Bulk molar volume and composition of liquid volume fraction phi.
    double volume(double phi) const { return 1.0 / (phi / VL + (1.0 - phi) / V2); }
    double composition(double phi) const { return volume(phi) * (phi * xL / VL + (1.0 - phi) * x2 / V2); }

    // Liquid volume fraction whose bulk molar volume is Vbulk; none where the phases have equal
    // volumes or Vbulk is 0.
    bool fractionOfVolume(double Vbulk, double& phi) const
    {
        if (Vbulk == 0.0 || V2 == VL) return false;
        phi = (VL / Vbulk) * (V2 - Vbulk) / (V2 - VL);
        return std::isfinite(phi);
    }
    // Liquid volume fraction whose bulk composition is xTarget, the second phase being halite.
    bool fractionOfHaliteComposition(double xTarget, double& phi) const
    {
        const double denominator = V2 * (xTarget - xL) + (1.0 - xTarget) * VL;
        if (denominator == 0.0) return false;
        phi = (1.0 - xTarget) * VL / denominator;
        return std::isfinite(phi);
    }
};

struct Bracket {
    bool valid = true;
    double a = 0.0, b = 1.0;
    double fa = 0.0, fb = 0.0;
    bool evaluateA = false, evaluateB = false;  // otherwise fa, fb are given
};

// Critical reference at Th, whose molar volume ends the bubble- and dew-point brackets: the critical
// point of water below its critical temperature, else the critical mixture at Th (liquid-branch
// volume without corrections).
struct CriticalReference {
    double x = 0.0, V = 0.0;
};
CriticalReference criticalReference(double Th, double xL)
{
    if (Th < kHaarCriticalTemperature) return {xL, kHaarCriticalVolume};
    const double xc = Critical_Composition(Th);
    const double Pc = Critical_Pressure(Th);
    return {xc, uncorrectedLiquidVolume(Th, Pc, xc)};
}

Bracket bubbleBracket(const Observation& o, double Th, double Tm)
{
    Bracket br;
    const CriticalReference c = criticalReference(Th, o.xL);
    if (o.xL >= c.x) br.valid = o.fractionOfVolume(c.V, br.a);
    br.evaluateA = true;
    br.fb = Th - Tm;  // an all-liquid inclusion is homogeneous once its last solid has dissolved
    return br;
}

Bracket dewBracket(const Observation& o, double Th)
{
    Bracket br;
    const CriticalReference c = criticalReference(Th, o.xL);
    // Dew point of the liquid's composition on the dew-point limit curve, or at 1473.15 K above it.
    const double xD = Dew_MAX(MaxCurveLookup::TemperatureToComposition, kUpperTemperature);
    double TD = 0.0, VD = 0.0;
    if (o.xL >= kDewMaxStart && o.xL <= xD) {
        TD = Dew_MAX(MaxCurveLookup::CompositionToTemperature, o.xL);
        const double PD = Dew_MAX(MaxCurveLookup::TemperatureToPressure, TD);
        VD = vapourVolume(TD, PD, o.xL);
    } else if (o.xL > xD) {
        TD = kUpperTemperature;
        const double PD = LV_VapourBranche(LvBrancheMode::PressureAtTemperature, o.xL, kUpperTemperature,
                                           Dew_MAX(MaxCurveLookup::TemperatureToPressure, kUpperTemperature),
                                           Critical_Pressure(kUpperTemperature), 1)[0];
        VD = vapourVolume(kUpperTemperature, PD, o.xL);
    }
    if (TD > 0.0 && VD > 0.0 && !o.fractionOfVolume(VD, br.a)) br.valid = false;
    if (o.xL <= c.x && !o.fractionOfVolume(c.V, br.b)) br.valid = false;
    br.fa = Th - TD;
    br.evaluateB = true;
    return br;
}

Bracket liquidusBracket(const Observation& o, double Th)
{
    // Fractions whose bulk is the halite-saturated liquid at Th at 600 MPa and on the SLV curve.
    Bracket br;
    const double x600 = Halite_Liquidus_CompLiq(Th, kLiquidusHighPressure);
    const double xS = Halite_Liquidus_CompLiq(Th, SLV_Pressure(Th));
    br.valid = o.fractionOfHaliteComposition(x600, br.b) && o.fractionOfHaliteComposition(xS, br.a);
    br.evaluateA = br.evaluateB = true;
    return br;
}

}  // namespace

HomogenizationPoint ThTm_Homogenization(int mode, double x, double V, double Vq_ref)
{
    switch (mode) {
    case ThTmMode::Bubble: return Homogenization_Bubble_Correction(x, V, Volume_Limits(x), Vq_ref, 0);
    case ThTmMode::Dew: return Homogenization_Dew_Correction(x, V, Volume_Limits(x), Vq_ref, 0);
    case ThTmMode::Liquidus: return Homogenization_Liquidus_Correction(x, V, Vq_ref, 0);
    default: return {};
    }
}

ThTmSolution Th_Tm_calculationSLV(int mode, double Th, double Tm, double VL, double xL, double V2, double x2,
                                  double Vq_ref, int strict)
{
    const Observation o{VL, xL, V2, mode == ThTmMode::Liquidus ? 1.0 : x2};
    Bracket br;
    switch (mode) {
    case ThTmMode::Bubble: br = bubbleBracket(o, Th, Tm); break;
    case ThTmMode::Dew: br = dewBracket(o, Th); break;
    case ThTmMode::Liquidus: br = liquidusBracket(o, Th); break;
    default: break;  // no path: both end values 0
    }
    if (!br.valid) return {};
    // The end values below belong to the places a and b after this exchange.
    if (br.a > br.b) std::swap(br.a, br.b);

    // The kept trial: the bulk and homogenization pressure of the latest homogenization made.
    bool kept = false;
    double keptPhi = 0.0, keptX = 0.0, keptV = 0.0, keptP = 0.0;
    const auto evaluate = [&](double phi) {
        keptPhi = phi;
        keptX = o.composition(phi);
        keptV = o.volume(phi);
        const HomogenizationPoint h = ThTm_Homogenization(mode, keptX, keptV, Vq_ref);
        keptP = h[HomogenizationSlot::Pressure];
        kept = true;
        return Th - h[HomogenizationSlot::Temperature];
    };
    int call = 0;
    const auto residual = [&](double phi) {
        const int n = call++;
        if (n == 0 && !br.evaluateA) return br.fa;
        if (n == 1 && !br.evaluateB) return br.fb;
        return evaluate(phi);
    };
    const auto r = Root_Brent(residual, br.a, br.b, 3e-9, 1e-10, signChangeFor(strict));
    if (!r.found) return {};
    // A search that stops at its first test may return the end whose value was given rather than
    // evaluated; the bulk and pressure are then those of the returned fraction itself.
    if (r.passes == 1 && !(kept && keptPhi == r.root)) {
        keptX = o.composition(r.root);
        keptV = o.volume(r.root);
        keptP = ThTm_Homogenization(mode, keptX, keptV, Vq_ref)[HomogenizationSlot::Pressure];
    }
    return {keptX, keptV, r.root, keptP};
}

