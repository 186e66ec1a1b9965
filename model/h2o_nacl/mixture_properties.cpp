// Phase assemblage of an H2O-NaCl mixture: the phase field and the compositions of coexisting
// phases after Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880-4901, halite being
// pure NaCl; molar fractions by the lever rule; phase properties after Driesner (2007).
#include "model/h2o_nacl/mixture_properties.h"

namespace {

// The share of the amount of substance in the first phase of a pair of compositions, the rest
// being in the second; no answer where the two compositions coincide.
struct Lever {
    bool defined = false;
    double first = 0.0, second = 0.0;
};

Lever amountsOfPhases(double x, double xFirst, double xSecond)
{
    if (xFirst == xSecond) return {};
    const double first = (x - xSecond) / (xFirst - xSecond);
    return {true, first, 1.0 - first};
}

}  // namespace

bool isFraction(double value)
{
    return value >= 0.0 && value <= 1.0;
}

MixturePropertiesResult MixtureProperties(double T, double P, double x, int digits)
{
    MixturePropertiesResult r;
    r.field = Field_Definition(T, P, x, digits);
    Lever lever{true};
    switch (r.field) {
    case PhaseField::VapourField:
        r.xV = x;
        r.fV = 1.0;
        break;
    case PhaseField::LiquidField:
        r.xL = x;
        r.fL = 1.0;
        break;
    case PhaseField::LiquidVapourField:
        r.xV = LV_VapourBrancheX(T, P);
        r.xL = LV_LiquidBrancheX(T, P);
        lever = amountsOfPhases(x, r.xL, r.xV);
        r.fL = lever.first;
        r.fV = lever.second;
        break;
    case PhaseField::VapourSolidField:
        r.xV = LV_VapourBrancheX(T, P);
        if (r.xV > x) {
            r.field = PhaseField::VapourField;
            r.haliteUnsaturatedVapour = true;
            r.xV = x;
            r.fV = 1.0;
            break;
        }
        r.xS = 1.0;
        lever = amountsOfPhases(x, r.xS, r.xV);
        r.fS = lever.first;
        r.fV = lever.second;
        break;
    case PhaseField::SolidLiquidField:
        r.xL = Halite_Liquidus_CompLiq(T, P);
        r.xS = 1.0;
        lever = amountsOfPhases(x, r.xS, r.xL);
        r.fS = lever.first;
        r.fL = lever.second;
        break;
    }
    r.fractionsDefined = lever.defined;
    r.splitValid = isFraction(r.xV) && isFraction(r.xL) && isFraction(r.fV) && isFraction(r.fL) && isFraction(r.fS);

    // Each column from its own composition; a phase without a composition has no column.
    if (r.xV > 0.0 && isFraction(r.xV)) {
        r.vapour = PhaseProperties(T, P, r.xV, FluidPhase::Vapour, Eq17Test::PressureTest, LiquidCorrections::On);
        if (r.splitValid && r.fV > 0.0) {
            r.cV = r.fV * r.vapour->V;
            r.volumesFound = r.volumesFound && hasPhaseVolume(*r.vapour);
        }
    }
    if (r.xL > 0.0 && isFraction(r.xL)) {
        r.liquid = PhaseProperties(T, P, r.xL, FluidPhase::Liquid, Eq17Test::PressureTest, LiquidCorrections::On);
        if (r.splitValid && r.fL > 0.0) {
            r.cL = r.fL * r.liquid->V;
            r.volumesFound = r.volumesFound && hasPhaseVolume(*r.liquid);
        }
    }
    if (r.xS > 0.0) {
        r.halite = HaliteProperties(T, P);
        if (r.splitValid && r.fS > 0.0) {
            r.cS = r.fS * r.halite->Vs;
            r.volumesFound = r.volumesFound && r.halite->volumeValid;
        }
    }
    r.S = r.cV + r.cL + r.cS;
    return r;
}
