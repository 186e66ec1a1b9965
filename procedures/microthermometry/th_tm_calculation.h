// Microthermometry of H2O-NaCl fluid inclusions without Qt: the bulk composition, molar volume and
// homogenization pressure of an inclusion from its dissolution temperature and its homogenization
// temperature or liquid volume fraction, and the limits of the homogenization temperature as a
// function of that volume fraction. The microthermometry window only reads its controls into these
// and formats what they return.
#pragma once

#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"

namespace ThTm {

// The phase change seen at the dissolution temperature: the last ice, hydrohalite or halite
// dissolves beside liquid and vapour, or the vapour or the liquid disappears beside halite.
enum class DissolutionMode { IceLVToLV, HydrohaliteLVToLV, HaliteLVToLV, HaliteLVToSL, HaliteLVToSV };
// The phase change seen at the homogenization temperature, or none chosen.
enum class HomogenizationMode { None, LVToL, LVToV, SLToL, SVToV };
// The second observation: the homogenization temperature or the liquid volume fraction.
enum class ParameterMode { HomogenizationTemperatureInput, VolumeFractionInput };

// Room temperature, at which the liquid volume fraction is seen after ice or hydrohalite melting (K).
using ::kRoomTemperature;

// One phase: mole fraction NaCl and molar volume (cm3/mol); 0 where a model search failed.
struct Phase {
    double x = 0.0, V = 0.0;
};

// The state at which the liquid volume fraction of an inclusion is defined: liquid and vapour on
// the liquid-vapour surface at room temperature after ice or hydrohalite melting; the point of the
// halite-liquid-vapour curve at the dissolution temperature after halite dissolution.
struct ObservationState {
    double T = 0.0, P = 0.0;  // K, MPa
    Phase liquid, vapour;
    Phase halite{1.0, 0.0};  // pure NaCl; its volume only after halite dissolution
};

// The observation state of an inclusion whose last crystal of the mode dissolved at Tm (K). Model
// searches that fail leave 0 in their places; nothing is checked.
ObservationState observationState(DissolutionMode mode, double Tm);

// The phase that the mode mixes with the liquid: vapour, halite, or none (HaliteLVToSV).
const Phase* secondPhase(DissolutionMode mode, const ObservationState& state);

// The bulk of a liquid of volume fraction phi and a second phase of volume fraction 1 - phi, a
// balance of the amounts per unit volume, phi / VL and (1 - phi) / V2:
// V = 1 / (phi / VL + (1 - phi) / V2), x = V (phi xL / VL + (1 - phi) x2 / V2).
Phase mixture(const Phase& liquid, const Phase& second, double phi);

// What the user observed, temperatures in kelvin and the volume fraction in percent.
struct Observations {
    DissolutionMode dissolution = DissolutionMode::IceLVToLV;
    HomogenizationMode homogenization = HomogenizationMode::LVToL;
    ParameterMode parameter = ParameterMode::HomogenizationTemperatureInput;
    double Tm = 0.0, Th = 0.0, volumePercent = 0.0;
    bool quartz = false;  // correct for the expansion and compression of the quartz host
};

// Why a calculation gives no results, in the order in which the checks are made.
enum class Message {
    None,
    DissolutionTemperatureOutOfRange,
    HomogenizationTemperatureOutOfRange,
    HomogenizationNotAboveDissolution,  // Th at or below Tm
    NoHomogenizationMode,
    VolumeFractionOutOfRange,
    HaliteDissolutionWithoutSlvPoint,  // above the triple point of NaCl the SLV curve has ended
    PhaseVolumeNotPositive,    // a phase to be mixed has no molar volume: no bulk exists
    AboveCriticalTemperature,  // LVToL above the critical temperature of the phi = 0.01 bulk
    BelowCriticalTemperature,  // LVToV below the critical temperature of the phi = 0.99 bulk
    LiquidBelowCriticalComposition,
    LiquidAboveCriticalComposition,
    NoCalculationForHaliteSV,
    NoSolution,  // the search found no bulk of physical composition and volume
    PressureAbove600MPa,
};

// Into the liquid below room temperature after ice or hydrohalite melting, where no liquid of the
// melt's salinity at its bubble point beside Th first homogenizes near it: why the liquid at its bubble
// point at Th, the inclusion that homogenizes there if any does, is no solution. It first turns one fluid on heating elsewhere (ThReached); it is one liquid at and below Th
// (where it first turns one fluid above Th, ThReached, 0 where not up to kBubbleLiquidCeiling); it
// turns one fluid nowhere up to kBubbleLiquidCeiling.
enum class LiquidAtTh { None, FirstHomogenizesElsewhere, OneLiquidAtAndBelowTh, NoHomogenizationAbove };
// How far the first homogenization of that liquid is sought on heating (K): past room temperature,
// where the liquid of every salinity expands with the temperature again.
inline constexpr double kBubbleLiquidCeiling = kRoomTemperature + 20.0;

// The result of one calculation. Values are 0 where the message leaves them unused.
struct Outcome {
    Message message = Message::None;
    // For the messages: K, critical temperatures of the phi = 0.01 and 0.99 bulks; critical
    // composition at Th, 0 where Th lies below the critical point of water and the system has none.
    double Tc01 = 0.0, Tc99 = 0.0;
    double xc = 0.0;
    // x, V, phi and, from a homogenization temperature, P are results: the bulk mole fraction NaCl,
    // molar volume (cm3/mol), liquid volume fraction at the observation state and homogenization
    // pressure (MPa).
    bool hasResults = false, hasPressure = false;
    double x = 0.0, V = 0.0, phi = 0.0, P = 0.0;
    // The bulk's density (g/cm3) and mass percent NaCl are results.
    bool hasDensity = false;
    double density = 0.0, massPercent = 0.0;
    // Ice or hydrohalite that melts below the eutectic of H2O-NaCl (kEutecticTemperature): the
    // salinity of the liquid extrapolates the melting equation.
    bool belowEutectic = false;
    // From a homogenization temperature: where no bulk of the observed phases homogenizes at Th to
    // its shown digits, why (ThTmReach), and the homogenization temperature of the bulk shown, the
    // nearest found (K).
    ThTmReach reach = ThTmReach::Closed;
    double ThReached = 0.0;
    // With NoSolution in a quartz host: why the bulk found on its boundary at Th is not the one that
    // homogenizes there on heating (ThTmFold), and in ThReached where it homogenized first (K, 0
    // where that was not found).
    ThTmFold fold = ThTmFold::None;
    // With NoSolution into the liquid below room temperature: why the liquid at its bubble point at Th
    // is none, where it first turns one fluid in ThReached (K, 0 where not found).
    LiquidAtTh liquidAtTh = LiquidAtTh::None;
    // With results from a homogenization temperature: the model holds no one fluid of the bulk just
    // above Th (NoOneFluidAboveTh).
    bool noOneFluidAboveTh = false;
    // With results closed to a homogenization temperature just below a step of the model's boundaries
    // (365 or 600 °C): the note of the step where the bulk holds liquid + vapour again just above it
    // (TwoPhasesAgainAtBoundaryStep); nullptr elsewhere, and where the bulk comes with the note of the
    // nearest homogenization (reach), which says where the model is discontinuous.
    const char* twoPhasesAgainAtStep = nullptr;
};

// The checks of the dissolution temperature Tm (K) alone: within the range of its mode
// (DissolutionTemperatureOutOfRange), then, after halite dissolution, at or below the triple point of
// NaCl, where the SLV curve gives the observation state (HaliteDissolutionWithoutSlvPoint). None
// where Tm passes both.
Message dissolutionTemperatureCheck(DissolutionMode mode, double Tm);

// The checks of a limits table of the dissolution temperature Tm (K): those of Tm alone
// (dissolutionTemperatureCheck), then PhaseVolumeNotPositive where a phase to be mixed at the
// observation state has no molar volume, so that no row has a bulk (ice or hydrohalite melting far
// below the eutectic gives a salinity that no liquid has). None where the rows can be drawn.
Message limitsCheck(DissolutionMode mode, double Tm);

// Checks the observations and, where they pass, mixes the phases of the observation state by the
// given volume fraction or searches the fraction whose bulk homogenizes at Th (Th_Tm_calculationSLV).
Outcome calculate(const Observations& observed);

// One row of the limits table: the liquid volume fraction at the observation state, the bulk
// composition and the temperature that bounds the homogenization temperature (K): the critical
// temperature of the bulk (0 where none was found) or, after HaliteLVToSL, the bulk's homogenization
// temperature on the halite liquidus, where its halite dissolves at 600 MPa or below (0 where the
// search found no such state). A bulk denser than the halite-saturated liquid of its composition at
// 600 MPa keeps halite up to that pressure: above600MPa is true and T is 0. Without a bulk (a phase
// with no molar volume, or a mixture whose composition is no mole fraction) hasBulk is false and x
// and T are 0.
struct ThLimitRow {
    double phi = 0.0, x = 0.0, T = 0.0;
    bool hasBulk = false;
    bool above600MPa = false;
};
// What the temperature cell of a limits row shows: the temperature in degrees Celsius; after the
// dissolutions beside liquid and vapour "liquid*" above 1200 °C, where homogenization can only occur
// into the liquid, and "> 1200" where no critical temperature was found (the bulk lies beyond the
// critical curve's range); after HaliteLVToSL "> 600 MPa" where the bulk dissolves its halite only
// above 600 MPa; "---" without a bulk or a homogenization temperature; nothing for a critical
// temperature that is not a number.
enum class LimitCell { Temperature, LiquidOnly, NoCriticalTemperature, Above600MPa, NoValue, Undefined };
LimitCell limitCell(DissolutionMode mode, const ThLimitRow& row);

// 99 rows for phi = 0.99, 0.98, ... 0.01 (as running subtraction from 1 gives them), none for
// HaliteLVToSV. No input is checked: the caller takes only a Tm that limitsCheck passes.
std::vector<ThLimitRow> homogenizationLimits(DissolutionMode mode, double Tm);

}  // namespace ThTm
