// Pressure of a homogeneous H2O-NaCl fluid at a given temperature, molar volume and composition: the
// inverse of the scaled-temperature molar volume of T. Driesner (2007), The system H2O-NaCl. Part II:
// Correlations for molar volume, enthalpy, and isobaric heat capacity from 0 to 1000 C, 1 to 5000
// bar, and 0 to 1 X_NaCl. Geochim. Cosmochim. Acta 71, 4902-4919, with the critical curve of
// T. Driesner and C. A. Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880-4901, deciding whether the
// fluid is liquid-like or vapour-like.

#include <array>
#include <cmath>
#include <optional>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/numerics/continuous_change.h"
#include "model/numerics/root_search.h"

namespace {

// The critical curve is searched up to 2273.15 K; more saline fluids take its end point there.

// Tolerances of the pressure search: tol1 = 2 eps |P| + tol / 2 at the current best pressure.
constexpr BrentTolerance kTolerance = kBrentCoarse;

// A residual within this share of V is a root at any state: the volume is reproduced to a millionth,
// which the pressure tolerance alone reaches only where the fluid is stiff.
constexpr double kVolumeReproduced = 1e-6;

// Pressures at which the residual is sampled when the volume is sought again over an interval.
constexpr int kSampleIntervals = 32;

// Critical temperature of a fluid of composition x on the critical curve, or at the curve's end for
// compositions beyond it; 0 where the curve has none.
double mixtureCriticalTemperature(double x)
{
    if (!(x < kCriticalCurveEndComposition)) return kCriticalCurveEndTemperature;
    const double Tc = CriticalTemperatureOfComposition(x);
    // Between the end composition of the curve, Critical_Composition(2273.15) = 0.3325704608, and the
    // test value the search has no root: those fluids lie beyond the curve's end as well.
    if (Tc <= 0.0 && x > Critical_Composition(kCriticalCurveEndTemperature)) return kCriticalCurveEndTemperature;
    return Tc;
}

// Molar volume of the fluid at a trial pressure. Larger volumes than the critical one of the mixture
// are vapour-like for the whole search. The liquid-like fluid switches to Eq. 17 above the critical
// volume of the mixture rather than that of water.
struct OnePhaseVolume {
    double T, x;
    int phase;
    MixtureVolumeVariant variant;
    double operator()(double P) const { return MixtureMolarVolume(T, P, x, phase, variant).volume; }
};

// Critical molar volume of the mixture: its uncorrected liquid volume at its own critical point. It
// depends on x alone, and the searches of one inclusion ask for it at every trial pressure: the last
// composition's value is kept per thread.
double criticalVolumeOf(double x)
{
    thread_local double keptX = NAN, keptVc = 0.0;
    if (x == keptX) return keptVc;
    const double Vc = CriticalVolumeAt(mixtureCriticalTemperature(x), x);
    keptX = x, keptVc = Vc;
    return Vc;
}

OnePhaseVolume onePhaseVolume(double T, double V, double x)
{
    const double Vc = criticalVolumeOf(x);
    return {T,
            x,
            V > Vc ? FluidPhase::Vapour : FluidPhase::Liquid,
            {.eq17Test = Eq17Test::PressureTest, .liquidCorrections = true, .eq17Threshold = Vc}};
}

struct Evaluation {
    double P = 0.0, volume = 0.0, residual = 0.0;
};

// The residual V(P) - V of one search, keeping every evaluation, so that the point the search stops
// on can be judged without evaluating the volume again. A search evaluates at most
// kBrentPassLimit + 2 times.
class KeptResidual {
public:
    KeptResidual(const OnePhaseVolume& volume, double V) : volume_(volume), V_(V) {}
    double operator()(double P)
    {
        const Evaluation e = evaluate(P);
        if (count_ < static_cast<int>(kept_.size())) kept_[count_++] = e;
        return e.residual;
    }
    Evaluation evaluate(double P) const
    {
        const double v = volume_(P);
        return {P, v, v - V_};
    }
    // The last evaluation at P, or one with no volume when P was not evaluated.
    Evaluation at(double P) const
    {
        for (int i = count_ - 1; i >= 0; --i)
            if (kept_[i].P == P) return kept_[i];
        return {P, 0.0, 0.0};
    }
    // The evaluation nearest to `from` whose residual has the other sign (or is 0) and whose fluid
    // has a volume, within `reach` of it; one with no volume when there is none.
    Evaluation otherSideNear(const Evaluation& from, double reach) const
    {
        Evaluation best;
        double distance = reach;
        for (int i = 0; i < count_; ++i) {
            const Evaluation& e = kept_[i];
            const bool otherSide = from.residual > 0.0 ? e.residual <= 0.0 : e.residual >= 0.0;
            if (!(otherSide && e.volume > 0.0)) continue;
            const double d = std::fabs(e.P - from.P);
            if (d <= distance) {
                best = e;
                distance = d;
            }
        }
        return best;
    }
    double target() const { return V_; }

private:
    OnePhaseVolume volume_;
    double V_;
    std::array<Evaluation, kBrentPassLimit + 2> kept_{};
    int count_ = 0;
};

// Whether the fluid has volume V at a pressure within the search's tolerance of the point P where
// it stopped: either the volume at P is V to a millionth, or the residual changes sign between P and
// an evaluated pressure inside the last bracket, both with a volume, and the change is continuous:
// each halving of that bracket shrinks the change of the residual across it, which a jump of the
// volume (the edge of a region where it has no value, a switch between volume roots or equations)
// does not.
bool reproducesVolume(const KeptResidual& residual, double P)
{
    const Evaluation b = residual.at(P);
    if (!(b.volume > 0.0)) return false;
    if (std::fabs(b.residual) <= kVolumeReproduced * residual.target()) return true;
    const double tol1 = 2.0 * kTolerance.eps * std::fabs(P) + 0.5 * kTolerance.tol;
    const Evaluation c = residual.otherSideNear(b, 2.0 * tol1 * (1.0 + 1e-12));
    if (!(c.volume > 0.0)) return false;
    const auto withVolume = [&](double p) -> std::optional<double> {
        const Evaluation e = residual.evaluate(p);
        if (!(e.volume > 0.0)) return std::nullopt;
        return e.residual;
    };
    return numerics::changesContinuously(withVolume, b.P, b.residual, c.P, c.residual);
}

MixturePressure judgedSearch(const OnePhaseVolume& volume, double V, double P_lo, double P_hi, SignChange policy)
{
    KeptResidual residual(volume, V);
    const RootSearchResult r = Root_Brent(residual, P_lo, P_hi, kTolerance, policy);
    if (!r.found) return {};
    return {r.root, r.passes, reproducesVolume(residual, r.root)};
}

}  // namespace

std::array<double, 2> Pressure_H2O_NaCl(double T, double V, double x, double P_lo, double P_hi)
{
    const OnePhaseVolume volume = onePhaseVolume(T, V, x);
    auto residual = [&](double P) { return volume(P) - V; };
    // No sign test: callers check the pressure and retry in another interval when it is no root.
    const RootSearchResult r = Root_Brent(residual, P_lo, P_hi, kTolerance, SignChange::NotTested);
    return r.rootAndPasses();
}

MixturePressure MixturePressureSearch(double T, double V, double x, double P_lo, double P_hi)
{
    return judgedSearch(onePhaseVolume(T, V, x), V, P_lo, P_hi, SignChange::NotTested);
}

// The volume of a fluid falls as the pressure rises: where it still exceeds V at the top of the
// interval, the interval holds no state. Otherwise the residual is sampled at pressures spaced evenly
// in ln P (evenly where the interval reaches 0), and each sub-interval whose ends have a volume and
// residuals of opposite sign is searched with a sign test, from the lowest pressure up, until a root
// is found.
MixturePressure MixturePressureRoot(double T, double V, double x, double P_lo, double P_hi)
{
    if (!(P_lo < P_hi && V > 0.0)) return {};
    const OnePhaseVolume volume = onePhaseVolume(T, V, x);
    if (volume(P_hi) > V) return {};
    const auto sample = [&](int i) { return IntervalSample(P_lo, P_hi, i, kSampleIntervals); };
    double lowP = sample(0);
    double lowVolume = volume(lowP);
    for (int i = 1; i <= kSampleIntervals; ++i) {
        const double highP = sample(i);
        const double highVolume = volume(highP);
        const bool signChange = (lowVolume - V > 0.0) != (highVolume - V > 0.0) || lowVolume == V || highVolume == V;
        if (lowVolume > 0.0 && highVolume > 0.0 && signChange) {
            const MixturePressure r = judgedSearch(volume, V, lowP, highP, SignChange::Required);
            if (r.isRoot) return r;
        }
        lowP = highP;
        lowVolume = highVolume;
    }
    return {};
}

double OneFluidVolume(double T, double P, double x, double V)
{
    return onePhaseVolume(T, V, x)(P);
}
