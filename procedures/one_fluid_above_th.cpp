#include "procedures/one_fluid_above_th.h"

#include <cmath>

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
    return !(above[IsochoreSlot::Pressure] > 0.0);
}

bool TwoPhasesAgainAtSaturationBreak(double x, double V_ref, QuartzReferenceVolume Vq_ref, double Th)
{
    // Just above the jump, within the stretch of liquid + vapour it opens.
    constexpr double kAboveBreak = 1e-3;  // K
    if (!(std::isfinite(x) && std::isfinite(V_ref) && std::isfinite(Vq_ref) && Th < kAuxiliarySaturationTemperature &&
          Th >= kAuxiliarySaturationTemperature - kThTmHomogenizationTolerance))
        return false;
    using namespace IsochoreSlot;
    const IsochorePoint p = IsochoreAssemblageState(IsochoreAssemblage::LiquidVapour,
                                                    kAuxiliarySaturationTemperature + kAboveBreak, x, V_ref, Vq_ref,
                                                    kShownPressureDigits);
    return p[Pressure] > 0.0 && p[LiquidFraction] > 0.0 && p[LiquidFraction] < 1.0;
}
