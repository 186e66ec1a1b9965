// The results grid of the low-temperature salinity window, without its texts: one row per
// published equation (FreezingEquation order), two cells per row. From a dissolution temperature
// a row gives the salinity as mass percent (cell a) and amount percent (cell b) NaCl; from a
// salinity it gives the dissolution temperature (cell a).
#pragma once

#include <array>

#include "model/salinity/salinity.h"

// What a cell of the grid shows.
struct SalinityCell {
    enum class Kind {
        Value,    // a number: value
        NoValue,  // the equation has no result for this phase or input
        Idem,     // the same equation as another row for this phase
        Empty,    // nothing
    };
    Kind kind = Kind::Empty;
    double value = 0.0;
};

struct SalinityRow {
    SalinityCell a, b;
};

using SalinityGrid = std::array<SalinityRow, FreezingEquation::Count>;

// The salinity of each row at the dissolution temperature T (K) of the DissolvingPhase; for ice
// the caller keeps T at or below 273.15 K. Rows whose equation has no form for the phase, and rows
// whose equation gives no mass percent in [0, 100] at T, show no value; the ice rows of Sterner et
// al., Steele-MacInnes et al. and Quellmar repeat other rows.
SalinityGrid salinitiesAt(int phase, double T);

// Whether any row of the grid gives a number: far from the temperatures the equations were fitted
// for, every equation of a phase gives a salinity that no liquid has.
bool hasValue(const SalinityGrid& grid);

// The dissolution temperature (K) of each row for a liquid of w mass percent NaCl; b stays empty.
SalinityGrid dissolutionTemperatures(int phase, double w);

// Whether a dissolution temperature that the grid takes or gives lies below the eutectic of
// H2O-NaCl (kEutecticTemperature): the typed temperature T (K), or a temperature of a grid of
// dissolution temperatures. The equations give such values by extrapolation.
bool belowEutectic(double T);
bool belowEutectic(const SalinityGrid& dissolutionTemperatures);

// Mass percent NaCl of an amount (mole) percent x.
double massPercentOfAmount(double x);
// Amount (mole) percent NaCl of a mass percent w.
double amountPercentOfMass(double w);
