// Phase volume variants of the isochore solvers, on the mixture molar volume of Driesner (2007),
// Geochim. Cosmochim. Acta 71, 4902-4919 (Eqs. 7-16, 17 and 18).
#include "model/isochore/phase_volumes.h"

#include "model/h2o_nacl/h2o_nacl.h"

namespace isochore_detail {

double isothermLiquidVolume(double T, double P, double xL)
{
    return MixtureMolarVolume(T, P, xL, FluidPhase::Liquid, Eq17Test::PressureTest).volume;
}

double slvLiquidVolume(double T, double P, double xL)
{
    return MixtureMolarVolume(T, P, xL, FluidPhase::Liquid, Eq17Test::TemperatureTest).volume;
}

double vapourVolume(double T, double P, double xV)
{
    return MixtureMolarVolume(T, P, xV, FluidPhase::Vapour, Eq17Test::PressureTest).volume;
}

double uncorrectedLiquidVolume(double T, double P, double x)
{
    return MixtureMolarVolume(T, P, x, FluidPhase::Liquid, MixtureVolumeVariant{.liquidCorrections = false}).volume;
}

}  // namespace isochore_detail
