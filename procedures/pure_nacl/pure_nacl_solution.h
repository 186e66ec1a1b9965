// The state of pure NaCl that the pure NaCl window shows: on its boiling, sublimation and melting
// curves and in its liquid and solid fields, from the phase curves of Driesner and Heinrich (2007)
// and the halite and liquid NaCl properties of Driesner (2007). Plain computations without Qt; the
// window only reads its controls into a request and formats the solution.
#pragma once

#include "model/water/water.h"

// The phase assemblage and the given parameters. Curves: boiling (LV) 10-12, sublimation (SV)
// 20-22, melting (SL) 30-32, the last digit naming the given parameter: 0 temperature, 1 pressure,
// 2 molar volume. Fields: liquid 40-42, solid 50-52, with 0 temperature and pressure, 1 temperature
// and molar volume, 2 pressure and molar volume. The vapour field is named but not calculated.
enum class PureNaClMode {
    BoilingFromT = 10,
    BoilingFromP = 11,
    BoilingFromV = 12,
    SublimationFromT = 20,
    SublimationFromP = 21,
    SublimationFromV = 22,
    MeltingFromT = 30,
    MeltingFromP = 31,
    MeltingFromV = 32,
    LiquidFromTP = 40,
    LiquidFromTV = 41,
    LiquidFromPV = 42,
    SolidFromTP = 50,
    SolidFromTV = 51,
    SolidFromPV = 52,
    VapourField = 100,
};

// The ticked phases and parameters.
struct PureNaClSelection {
    bool solid = false, liquid = false, vapour = false;
    bool temperature = false, pressure = false, molarVolume = false;

    int phaseCount() const { return int(solid) + int(liquid) + int(vapour); }
    int parameterCount() const { return int(temperature) + int(pressure) + int(molarVolume); }
    // Two phases lie on a curve and take one parameter; one phase is a field and takes two.
    bool fits() const
    {
        return (phaseCount() == 2 && parameterCount() == 1) || (phaseCount() == 1 && parameterCount() == 2);
    }
};

// What one calculation starts from: K, MPa and cm3/mol, 0 where not given. On the melting curve a
// given molar volume is that of the liquid.
struct PureNaClRequest {
    PureNaClMode mode = PureNaClMode::VapourField;
    double T = 0.0;   // K
    double P = 0.0;   // MPa
    double VL = 0.0;  // cm3/mol, liquid NaCl
    double VS = 0.0;  // cm3/mol, halite
};

// The request of a selection that fits (PureNaClSelection::fits), from the two typed numbers:
// the ticked parameters fill input 1 and then input 2 in the order temperature, pressure, molar
// volume. A temperature typed in degrees Celsius is converted to kelvin. The vapour field carries
// no numbers.
PureNaClRequest MakePureNaClRequest(const PureNaClSelection& selection, double input1, double input2,
                                    bool celsius);

// The state found: given and found quantities, each 0 where it is not available; the enthalpy
// and heat capacity of halite only where halite is one of the phases.
struct PureNaClSolution {
    double T = 0.0;   // K
    double P = 0.0;   // MPa
    double VL = 0.0;  // cm3/mol, liquid NaCl
    double VS = 0.0;  // cm3/mol, halite
    double H = 0.0;   // J/kg, halite, relative to halite at the triple point (1073.85 K)
    double Cp = 0.0;  // J/(kg K), halite
    bool solved = true;  // false: the volume search found no state inside its bounds
};

// Solves a request. A search from a molar volume needs a change of sign over its bracket, and a
// field search counts only where its root lies strictly inside the bracket. On a curve, a volume
// within half a unit of the fifth decimal of the curve's volume at a bracket end (the range texts
// print those volumes to five decimals) gives the point at that end. Without a solution the found
// quantity is 0, and so is everything taken from it.
PureNaClSolution SolvePureNaCl(const PureNaClRequest& request);

// Density (kg/m3) of pure NaCl of molar volume V (cm3/mol): its molar mass over V.
inline double PureNaClDensity(double V)
{
    return 1000.0 * MolarMassNaCl / V;
}

// Molar enthalpy of halite (J/mol) from its specific enthalpy H (J/kg): shifted so that halite at
// 298.15 K and 0.1 MPa has -411120 J/mol, its standard enthalpy of formation.
double HaliteMolarEnthalpy(double H);
// Molar heat capacity of halite (J/(mol K)) from its specific heat capacity (J/(kg K)).
double HaliteMolarHeatCapacity(double Cp);
