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

double slvCrossingLiquidVolume(double T, double P, double xL)
{
    // Below the triple point of water the scaled temperature has no water volume; the searches
    // take the liquid water volume at the trial temperature instead.
    if (!(Temperature_Modified(T, P, xL) > kWaterTriplePoint)) return Haar_Volume_Phase(T, P, FluidPhase::Liquid);
    return slvLiquidVolume(T, P, xL);
}

double vapourVolume(double T, double P, double xV)
{
    return Haar_Volume_Phase(Temperature_Modified(T, P, xV), P, FluidPhase::Vapour);
}

double slvCrossingVapourVolume(double T, double P, double xV)
{
    const double Tv = Temperature_Modified(T, P, xV);
    return Haar_Volume_Phase(Tv > 0.0 ? Tv : T, P, FluidPhase::Vapour);
}

double uncorrectedLiquidVolume(double T, double P, double x)
{
    return MixtureMolarVolume(T, P, x, FluidPhase::Liquid, MixtureVolumeVariant{.liquidCorrections = false}).volume;
}

}  // namespace isochore_detail
