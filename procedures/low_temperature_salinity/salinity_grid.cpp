#include "procedures/low_temperature_salinity/salinity_grid.h"

#include "model/water/water.h"

namespace {

using Kind = SalinityCell::Kind;

constexpr SalinityCell kNoValue{Kind::NoValue};
constexpr SalinityCell kIdem{Kind::Idem};
constexpr SalinityCell kEmpty{Kind::Empty};

// The ice rows that the grid shows as "idem": for ice these equations are not separate fits.
bool repeatsForIce(int equation)
{
    return equation == FreezingEquation::Sterner88 || equation == FreezingEquation::Steele2011 ||
           equation == FreezingEquation::Quellmar2012;
}

// The salinity of one equation as mass and amount percent, as the equation returns it where it is
// a mass percent at all. The fits are polynomials without bounds: far from the temperatures they
// were fitted for they run below 0 or past 100 %, which no liquid has.
SalinityRow salinityRow(double w)
{
    if (!(w >= 0.0 && w <= 100.0)) return {kNoValue, kNoValue};
    return {{Kind::Value, w}, {Kind::Value, amountPercentOfMass(w)}};
}

}  // namespace

bool hasValue(const SalinityGrid& grid)
{
    for (const SalinityRow& row : grid)
        if (row.a.kind == Kind::Value || row.b.kind == Kind::Value) return true;
    return false;
}

bool belowEutectic(double T)
{
    return T < kEutecticTemperature;
}

bool belowEutectic(const SalinityGrid& dissolutionTemperatures)
{
    for (const SalinityRow& row : dissolutionTemperatures)
        if (row.a.kind == Kind::Value && belowEutectic(row.a.value)) return true;
    return false;
}

double massPercentOfAmount(double x)
{
    return 100.0 * MolarMassNaCl * x / ((100.0 - x) * MolarMassH2O + MolarMassNaCl * x);
}

double amountPercentOfMass(double w)
{
    return 100.0 * (w / MolarMassNaCl) / (w / MolarMassNaCl + (100.0 - w) / MolarMassH2O);
}

SalinityGrid salinitiesAt(int phase, double T)
{
    using namespace FreezingEquation;
    constexpr double f = 1.0;  // pure H2O-NaCl: NaCl is the only salt
    SalinityGrid grid;
    if (phase == DissolvingPhase::Ice) {
        grid[Potter78] = salinityRow(Mass_Potter78(T));
        grid[Hall87] = salinityRow(Mass_Hall87(T, f));
        grid[Sterner88] = {kIdem, kEmpty};
        grid[Oakes90] = salinityRow(Mass_Oakes90(T, f));
        grid[Bodnar93] = salinityRow(Mass_Bodnar93(T));
        grid[Naden96] = salinityRow(Mass_Naden96(DissolvingPhase::Ice, T, f));
        grid[Steele2011] = {kIdem, kEmpty};
        grid[Quellmar2012] = {kIdem, kEmpty};
    } else {
        for (int equation : {Potter78, Hall87, Oakes90, Bodnar93}) grid[equation] = {kNoValue, kNoValue};
        grid[Sterner88] = salinityRow(Mass_Sterner88(DissolvingPhase::Hydrohalite, T, f));
        grid[Naden96] = salinityRow(Mass_Naden96(DissolvingPhase::Hydrohalite, T, f));
        grid[Steele2011] = salinityRow(Mass_Steele2011(DissolvingPhase::Hydrohalite, T, f));
        grid[Quellmar2012] = salinityRow(Mass_Quellmar2012(DissolvingPhase::Hydrohalite, T, f));
    }
    return grid;
}

SalinityGrid dissolutionTemperatures(int phase, double w)
{
    SalinityGrid grid;
    for (int equation = 0; equation < FreezingEquation::Count; ++equation) {
        const double Tm = Freezing_Point_Depression(equation, phase, w, 0.0, 0);
        if (!(Tm > 0.0))
            grid[equation].a = kNoValue;
        else if (phase == DissolvingPhase::Ice && repeatsForIce(equation))
            grid[equation].a = kIdem;
        else
            grid[equation].a = {Kind::Value, Tm};
    }
    return grid;
}
