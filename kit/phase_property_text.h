// The texts of a phase's property column, as every window that shows the column writes them, so
// that a value that cannot be given reads the same everywhere.
#pragma once

#include <QString>

#include <initializer_list>

#include "model/h2o_nacl/phase_properties.h"

namespace kit {

// The cells of a liquid or vapour column, each in the unit of its row.
struct PhasePropertyTexts {
    QString x;         // mole fraction
    QString w;         // %; empty where there is no mass percent (x or M not positive)
    QString Tv;        // °C; kNoValue at or below 0 K (isAboveAbsoluteZero)
    QString V;         // cm3/mol; empty where none was found, kNoValue where it is none of the
                       // phase (hasPhaseVolume: found at no scaled temperature)
    QString density;   // g/cm3; as V
    QString equation;  // "Eq. 7-16", "Eq. 17" or "Eq. 18", whatever the volume
    QString Th;        // °C; kNoValue at or below 0 K (isAboveAbsoluteZero)
    QString Hm;        // J/mol
    QString hs;        // J/g
    QString Cpm;       // J/(mol K)
    QString cps;       // J/(g K)
};

// The cells of the halite column.
struct HalitePropertyTexts {
    QString x;        // "1"
    QString w;        // "100"
    QString Vs;       // cm3/mol; kNoValue where Vs is not positive: a volume of 0 is none
    QString density;  // g/cm3; empty where Vs is not positive
    QString Hm;       // J/mol
    QString hs;       // J/g
    QString Cpm;      // J/(mol K)
    QString cps;      // J/(g K)
};

// Where a phase has no enthalpy (its enthalpy-scaled temperature, or the water volume there, not
// positive) its enthalpy and heat-capacity cells read kNoValue: the row's zero-based numbers would
// show the reference offset alone as if it were the phase's enthalpy. Where it has an enthalpy and
// no heat capacity (lacksHeatCapacity) its heat-capacity cells read kNoValue. A scaled temperature
// at or below 0 K is no temperature and reads kNoValue, and so do a molar volume taken from water at
// T in its place and its density: the same cells in every window. Below kLowestResolvedPressure the
// volume, density, enthalpy and heat-capacity cells read kNoValue; so does the density beside any
// volume that reads kNoValue.
PhasePropertyTexts phasePropertyTexts(const PhasePropertyRow& row);
HalitePropertyTexts halitePropertyTexts(const HalitePropertyRow& row);

// The warning of a property table whose shown fluid columns have a scaled temperature at or below
// 0 K: "Conditions outside the model: scaled temperature Tmod. (Vm) at or below 0 K", the same of
// Tmod. (H), or "scaled temperatures Tmod. (Vm) and Tmod. (H)" where both kinds are; empty where
// none is. Every window with property columns shows these words.
QString scaledTemperatureWarning(bool volumeScaledNone, bool enthalpyScaledNone);
// The same of the rows of the shown columns; a null row is a column not shown.
QString scaledTemperatureWarning(std::initializer_list<const PhasePropertyRow*> shownRows);
// Whether a text is one of those warnings.
bool isScaledTemperatureWarning(const QString& text);

// The warning of a property table at a pressure below kLowestResolvedPressure, where no fluid column
// shows a volume, density, enthalpy or heat capacity: "Conditions outside the model: pressure below
// 1e-147 MPa".
QString unresolvedPressureWarning();
// The warning of a property table whose shown fluid columns lie outside the model: that of the
// pressure where a row's pressure is not resolved, else scaledTemperatureWarning; empty where none
// is. A null row is a column not shown.
QString outsideModelWarning(std::initializer_list<const PhasePropertyRow*> shownRows);
// Whether a text is one of the warnings of outsideModelWarning.
bool isOutsideModelWarning(const QString& text);

// A phase with an enthalpy whose isobaric heat capacity is at or below 0 (or no number): no stable
// phase has one. At high pressure the enthalpy-scaled temperature can fall as T rises, and the
// water's heat capacity scaled by that slope turns negative.
bool lacksHeatCapacity(const PhasePropertyRow& row);

// The warning of a property table whose shown fluid columns include one that lacks its heat
// capacity: "Conditions outside the model: no heat capacity of the phase"; empty where none does.
// A null row is a column not shown.
QString heatCapacityWarning(std::initializer_list<const PhasePropertyRow*> shownRows);
// A window's message with that warning of the shown rows on a line of its own after it, and the
// message as it was before the warning was added (a text without it stays as it is).
QString withHeatCapacityWarning(const QString& message, std::initializer_list<const PhasePropertyRow*> shownRows);
QString withoutHeatCapacityWarning(const QString& text);

// "w(NaCl) = <mass percent> %" of a mole fraction x of NaCl, shown under a typed composition;
// empty where x is no mole fraction (outside [0, 1], or no number).
QString massPercentText(double x);

// The name of a DensityEquation in Driesner (2007).
QString densityEquationText(int equation);

}  // namespace kit
