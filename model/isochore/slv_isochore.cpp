// State of an H2O-NaCl inclusion that holds halite, liquid and vapour together: the pressure and
// phase compositions of the halite-liquid-vapour (SLV) curve at T (Driesner and Heinrich 2007,
// Geochim. Cosmochim. Acta 71, 4880-4901), the phase volumes (Driesner 2007, Geochim. Cosmochim.
// Acta 71, 4902-4919; halite as pure NaCl), and the three volume fractions that reproduce the
// inclusion's bulk composition and molar volume, from three linear balances in closed form.
// Where the bulk lies outside the triangle of the three phases on the halite side, the inclusion
// holds no halite at that temperature.
#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"

IsochorePoint SLV_Isochore(double T, double V, double x, QuartzReferenceVolume Vq_ref)
{
    using namespace IsochoreSlot;
    // The SLV curve runs from the peritectic point at 273.25 K to the triple point of NaCl.
    if (!(T > kSlvLowestTemperature && T < kNaClTriplePoint && V > 0.0 && x > 0.0 && x < 1.0)) return {};

    const double P = SLV_Pressure(T);
    const double xL = SLV_Comp(FluidPhase::Liquid, T);
    const double xV = SLV_Comp(FluidPhase::Vapour, T);
    // Within about half a kelvin below the critical temperature of water the liquid-vapour surface
    // has no liquid limb, and the SLV curve no vapour: there is no three-phase state.
    if (!(xV > 0.0)) return {};

    // On the SLV curve the pressure follows from T, so the quartz-host factor needs no iteration.
    const QuartzState quartz = QuartzVolume(T, P);
    const double Vb = quartzFactor(quartz, Vq_ref) * V;

    const double VL = isochore_detail::slvLiquidVolume(T, P, xL);
    const double VV = isochore_detail::vapourVolume(T, P, xV);
    const double VH = Volume_pureNaCl(NaClPhase::Halite, T, P);

    IsochorePoint result{};
    result[Pressure] = P;
    result[LiquidX] = xL;
    result[LiquidVolume] = VL;
    result[VapourX] = xV;
    result[VapourVolume] = VV;
    result[HaliteVolume] = VH;
    result[HostQuartzPhase] = quartz[QuartzSlot::Phase];

    // Per unit volume of inclusion, with r = x/(1 - x) moles of NaCl per mole of H2O:
    //   volume   phiL + phiV + phiH = 1
    //   moles    phiL/VL + phiV/VV + phiH/VH = 1/Vb
    //   NaCl     xL phiL/VL + xV phiV/VV + phiH/VH = r ((1 - xL) phiL/VL + (1 - xV) phiV/VV)
    // solved by eliminating phiH. The fractions are returned as they come: a bulk outside the
    // triangle of the three phases gives a negative one.
    if (!(VL > 0.0 && VV > 0.0 && VH > 0.0) || VL == VH) return result;
    const double r = x / (1.0 - x);
    const double C = 1.0 / VH;
    const double E = 1.0 / VL - C;
    const double G = 1.0 / VV - C;
    const double D = xL / VL - C - r * (1.0 - xL) / VL;
    const double F = xV / VV - C - r * (1.0 - xV) / VV;
    const double den = F - D * G / E;
    if (den == 0.0) return result;
    const double phiV = (D * (C / E - (1.0 / Vb) / E) - C) / den;
    const double phiL = (1.0 / Vb - C - phiV * G) / E;
    result[LiquidFraction] = phiL;
    result[VapourFraction] = phiV;
    result[HaliteFraction] = 1.0 - phiL - phiV;
    return result;
}

IsochorePoint SlvStepState(double T, double V, double x, QuartzReferenceVolume Vq_ref)
{
    using namespace IsochoreSlot;
    using namespace IsochoreAssemblage;
    const IsochorePoint slv = SLV_Isochore(T, V, x, Vq_ref);
    // The phase that would need a negative amount, and the state of the two others: vapour + halite
    // below the SLV pressure, liquid + halite or liquid + vapour above it.
    IsochorePoint withoutIt{};
    double missing = 0.0;
    if (slv[LiquidFraction] < 0.0) {
        missing = slv[LiquidFraction];
        withoutIt = Isochore_Correction(VapourHalite, T, x, V, kLowestVapourHalitePressure, Vq_ref);
    } else if (slv[VapourFraction] < 0.0) {
        missing = slv[VapourFraction];
        withoutIt = Isochore_Correction(LiquidHalite, T, x, V, slv[Pressure], Vq_ref);
    } else if (slv[HaliteFraction] < 0.0) {
        missing = slv[HaliteFraction];
        withoutIt = Isochore_Correction(LiquidVapour, T, x, V, slv[Pressure], Vq_ref);
    } else {
        return slv;
    }
    // A fraction within the resolution of the two-phase searches of [0, 1]: so close to a crossing of
    // the SLV curve the two-phase state lies so near the SLV pressure that its search may not find
    // it, and the three-phase point stands for it.
    if (!(withoutIt[Pressure] > 0.0) && missing >= -isochore_detail::kFractionResolution) return slv;
    return withoutIt;
}
