/*
 * Both checks probe the isochore model just above Th instead of solving for a boundary. The first
 * asks for a one-fluid state a heating-stage tolerance above Th. The second asks for a liquid +
 * vapour state just above each model step that Th lies on or just below. Each returns its
 * no-answer value, false or null, for input that is not finite.
 */
#include "procedures/one_fluid_above_th.h"

#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/microthermometry.h"
#include "model/water/water.h"
#include "procedures/shown_digits.h"

bool NoOneFluidAboveTh(double x, double V_ref, QuartzReferenceVolume Vq_ref, double Th)
{
    if (!(std::isfinite(x) && std::isfinite(V_ref) && std::isfinite(Vq_ref) && Th > kCorrelationFitTop &&
          std::isfinite(Th)))
        return false;
    const IsochorePoint above = IsochoreAssemblageState(IsochoreAssemblage::OneFluid, Th + kThTmHomogenizationTolerance,
                                                        x, V_ref, Vq_ref, kShownPressureDigits);
    // A pressure that is not positive, or NaN (which fails the comparison), counts as no one-fluid
    // state.
    return !(above[IsochoreSlot::Pressure] > 0.0);
}

const char* TwoPhasesAgainAtBoundaryStep(double x, double V_ref, QuartzReferenceVolume Vq_ref, double Th)
{
    // Just above the step, within the stretch of liquid + vapour it opens.
    constexpr double kAboveStep = 1e-3;  // K
    struct Step {
        double T;
        const char* note;
    };
    constexpr Step kSteps[] = {{kAuxiliarySaturationTemperature, kTwoPhasesAgainAtSaturationBreakNote},
                               {kCriticalCurveJoin, kTwoPhasesAgainAtCriticalCurveJoinNote}};
    if (!(std::isfinite(x) && std::isfinite(V_ref) && std::isfinite(Vq_ref))) return nullptr;
    using namespace IsochoreSlot;
    for (const Step& step : kSteps) {
        // Only a Th on the step or less than the tolerance below it is tested against that step.
        if (!(Th <= step.T && Th >= step.T - kThTmHomogenizationTolerance)) continue;
        const IsochorePoint p = IsochoreAssemblageState(IsochoreAssemblage::LiquidVapour, step.T + kAboveStep, x, V_ref,
                                                        Vq_ref, kShownPressureDigits);
        // Both phases must be present: a positive pressure and a liquid fraction strictly between
        // 0 and 1. The first step that matches is returned.
        if (p[Pressure] > 0.0 && p[LiquidFraction] > 0.0 && p[LiquidFraction] < 1.0) return step.note;
    }
    return nullptr;
}
