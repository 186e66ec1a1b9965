// Halite vapourus points: the vapour limb of the liquid-vapour surface of Driesner and Heinrich
// (2007), Geochim. Cosmochim. Acta 71, 4880-4901, below the SLV pressure, where the vapour
// coexists with halite.
#include "procedures/halite_vapourus/vapourus_solutions.h"

#include <array>

#include "model/h2o_nacl/h2o_nacl.h"
#include "procedures/shown_digits.h"

double vapourusMaximumTemperature(double x)
{
    if (x <= VapourusBounds::TabulatedMaximumComposition) return Sub_MAX(MaxCurveLookup::CompositionToTemperature, x);
    return SLV_TemperatureX(FluidPhase::Vapour, x)[2];
}

VapourusPressureSolutions vapourusPressures(double T, double x)
{
    const std::array<double, 3> s = SLV_TemperatureX(FluidPhase::Vapour, x);
    const VapourusBrackets brackets = Vapourus_Brackets(T, x, s[0], s[1], s[2]);
    VapourusPressureSolutions P;
    P.count = brackets.count;
    if (brackets.count == 1) {
        P.first = Pressure_Floor_Retry(T, x, brackets.lastUpper, kShownPressureDigits);
    } else if (brackets.count == 2) {
        P.first = Vapourus_LowerPressure(T, x, brackets.firstUpper, kShownPressureDigits);
        P.second = Vapourus_Pressure(T, x, brackets.firstUpper, brackets.lastUpper, kShownPressureDigits);
    }
    return P;
}
