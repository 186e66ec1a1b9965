// Phase volume variants of the isochore solvers, on the mixture molar volume of Driesner (2007),
// Geochim. Cosmochim. Acta 71, 4902-4919 (Eqs. 7-16, 17 and 18).
#include "model/isochore/phase_volumes.h"

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/numerics/search_memo.h"
#include "model/water/water.h"

namespace isochore_detail {

using model_detail::PerThreadSearchMemo;

// The searches ask for the volumes of the same states again (each temperature search of a
// homogenization starts on the same two temperatures, whatever its trial volume): the liquid and
// vapour volumes are kept on each thread by the bits of their arguments.
double isothermLiquidVolume(double T, double P, double xL)
{
    struct LiquidVolumes;
    return PerThreadSearchMemo<LiquidVolumes, 3, double, 10>::kept(
        {T, P, xL}, [&] { return MixtureMolarVolume(T, P, xL, FluidPhase::Liquid, Eq17Test::PressureTest).volume; });
}

double slvLiquidVolume(double T, double P, double xL)
{
    return MixtureMolarVolume(T, P, xL, FluidPhase::Liquid, Eq17Test::TemperatureTest).volume;
}

double vapourVolume(double T, double P, double xV)
{
    struct VapourVolumes;
    return PerThreadSearchMemo<VapourVolumes, 3, double, 10>::kept(
        {T, P, xV}, [&] { return MixtureMolarVolume(T, P, xV, FluidPhase::Vapour, Eq17Test::PressureTest).volume; });
}

double bulkCriticalTemperature(double x)
{
    return x < kCriticalCurveEndComposition ? CriticalTemperatureOfComposition(x) : kCriticalCurveEndTemperature;
}

double bulkCriticalVolume(double x) { return CriticalVolumeAt(bulkCriticalTemperature(x), x); }

bool haliteIsSolid(double T, double P) { return T <= TemperatureP_pureNaCl(NaClCurve::Melting, P); }

std::array<double, 2> CoexistingCompositions(int sel, double T, double P)
{
    switch (sel) {
    case IsochoreAssemblage::LiquidVapour: return {LV_LiquidBrancheX(T, P), LV_VapourBrancheX(T, P)};
    case IsochoreAssemblage::LiquidHalite:
        return haliteIsSolid(T, P) ? std::array{Halite_Liquidus_CompLiq(T, P), 1.0} : std::array<double, 2>{};
    case IsochoreAssemblage::VapourHalite:
        return haliteIsSolid(T, P) ? std::array{LV_VapourBrancheX(T, P), 1.0} : std::array<double, 2>{};
    default: return {};
    }
}

std::array<CoexistingPhase, 2> CoexistingPhases(int sel, double T, double P)
{
    return CoexistingPhasesOf(sel, T, P, CoexistingCompositions(sel, T, P));
}

std::array<CoexistingPhase, 2> CoexistingPhasesOf(int sel, double T, double P, const std::array<double, 2>& x)
{
    return {CoexistingPhaseOf(sel, 0, T, P, x), CoexistingPhaseOf(sel, 1, T, P, x)};
}

CoexistingPhase CoexistingPhaseOf(int sel, int index, double T, double P, const std::array<double, 2>& x)
{
    if (index == 0)
        return {x[0], sel == IsochoreAssemblage::VapourHalite ? vapourVolume(T, P, x[0]) : isothermLiquidVolume(T, P, x[0])};
    return {x[1], sel == IsochoreAssemblage::LiquidVapour ? vapourVolume(T, P, x[1])
                                                          : Volume_pureNaCl(NaClPhase::Halite, T, P)};
}

}  // namespace isochore_detail
