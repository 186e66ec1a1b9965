/*
 * Turns a calculated ThTm::Outcome and a limits row into the texts the microthermometry window
 * shows. The message, the below-eutectic note, the reach note and the limits cell are each chosen
 * by a switch on an enum of the outcome or row. An enum value with nothing to say gives an empty
 * string. Critical temperatures are always printed in degrees Celsius to hundredths. Every other
 * temperature follows the unit flag, with its suffix. criticalLimitTypedBack lets the window
 * replace a typed temperature that matches a printed critical limit with that exact limit and
 * recalculate.
 */
#include "windows/microthermometry/th_tm_text.h"

#include "kit/number_text.h"
#include "kit/phase_property_text.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/salinity/salinity.h"

namespace ThTm {
namespace {

// A critical temperature (K) in a message: degrees Celsius with two decimals, whatever the unit.
QString criticalTemperatureText(double T)
{
    // A value of zero or below means no critical temperature was found, so kit::kNoValue is
    // printed in place of a number.
    return T > 0.0 ? kit::formatHundredths(T - kCelsiusZero) : kit::kNoValue;
}

// A temperature (K) in a note, in the chosen unit.
QString temperatureText(double T, bool celsius)
{
    // The Celsius value is T minus kCelsiusZero. The Kelvin value is T unchanged. Each carries its
    // own unit suffix.
    return celsius ? kit::formatNumber(T - kCelsiusZero) + QStringLiteral(" \u00B0C")
                   : kit::formatNumber(T) + QStringLiteral(" K");
}

// Why the bulk that a quartz host holds on its boundary at Th is no solution.
QString foldText(const Outcome& outcome, bool celsius)
{
    // ThTmFold::None adds no clause, so a NoSolution message may end with no reason at all.
    switch (outcome.fold) {
    case ThTmFold::None: break;
    case ThTmFold::SecondPhaseReturns:
        return QStringLiteral(": the bulk on its boundary at Th regains its second phase there on heating");
    case ThTmFold::HomogenizedBelow:
        // A positive ThReached names the temperature where the bulk homogenized. Otherwise the
        // clause says only "below Th".
        return QStringLiteral(": the bulk on its boundary at Th homogenizes first ") +
               (outcome.ThReached > 0.0 ? QStringLiteral("at ") + temperatureText(outcome.ThReached, celsius)
                                        : QStringLiteral("below Th")) +
               QStringLiteral(", and its second phase comes back before Th");
    }
    return {};
}

// Why the liquid of the melt's salinity at its bubble point at Th, below room temperature, is no
// solution.
QString liquidAtThText(const Outcome& outcome, bool celsius)
{
    // Both texts are built once because two cases below share the opening phrase.
    const QString liquid = QStringLiteral(": the liquid of this salinity at its bubble point at Th ");
    const QString firstAt = QStringLiteral("first turns one fluid on heating at ");
    switch (outcome.liquidAtTh) {
    case LiquidAtTh::None: break;
    case LiquidAtTh::FirstHomogenizesElsewhere:
        return liquid + firstAt + temperatureText(outcome.ThReached, celsius);
    // The heating temperature is appended only when ThReached is positive. Without it, the clause
    // ends after "below Th".
    case LiquidAtTh::OneLiquidAtAndBelowTh:
        return liquid + QStringLiteral("is one liquid at and below Th") +
               (outcome.ThReached > 0.0
                    ? QStringLiteral(", and ") + firstAt + temperatureText(outcome.ThReached, celsius)
                    : QString());
    case LiquidAtTh::NoHomogenizationAbove:
        return liquid + QStringLiteral("does not turn one fluid on heating up to ") +
               temperatureText(kBubbleLiquidCeiling, celsius);
    }
    return {};
}

}  // namespace

// Only the halite message and the two NoSolution clauses depend on the unit flag. Every other
// message is fixed or always in degrees Celsius.
QString messageText(const Outcome& outcome, bool celsius)
{
    switch (outcome.message) {
    case Message::None: break;
    case Message::DissolutionTemperatureOutOfRange:
        return QStringLiteral("Error: dissolution temperature exceeds limits of model");
    case Message::HaliteDissolutionWithoutSlvPoint:
        return celsius ? QStringLiteral("Error: halite dissolution above 800.7 \u00B0C has no SLV point")
                       : QStringLiteral("Error: halite dissolution above 1073.85 K has no SLV point");
    case Message::HomogenizationTemperatureOutOfRange:
        return QStringLiteral("Error: homogenization temperature exceeds limits of model");
    case Message::HomogenizationNotAboveDissolution:
        return QStringLiteral("Error: homogenization temperature must exceed dissolution temperature");
    case Message::NoHomogenizationMode: return QStringLiteral("Error: select a homogenization mode");
    case Message::VolumeFractionOutOfRange:
        return QStringLiteral("Error: put a valid number for the volume fraction (a number between 0 and 100)");
    case Message::AboveCriticalTemperature:
        // Shows the whole range Tc01 to Tc99 in degrees Celsius with the ring-above sign.
        // criticalLimitTypedBack takes Tc01 as this message's limit.
        return QStringLiteral("Error: temperature must be lower than critical temperature: ") +
               criticalTemperatureText(outcome.Tc01) + QStringLiteral(" to ") + criticalTemperatureText(outcome.Tc99) +
               QStringLiteral(" \u02DAC");
    // The same range, joined by " - ". For this message criticalLimitTypedBack takes Tc99.
    case Message::BelowCriticalTemperature:
        return QStringLiteral("Error: temperature must be higher than critical temperature ") +
               criticalTemperatureText(outcome.Tc01) + QStringLiteral(" - ") + criticalTemperatureText(outcome.Tc99) +
               QStringLiteral(" \u02DAC");
    case Message::LiquidBelowCriticalComposition:
        return QStringLiteral(
                   "Error: composition of liquid phase is too low, critical composition at Th is x(NaCl) = ") +
               kit::formatNumber(outcome.xc) + QStringLiteral(". Reduce homogenization temperature");
    case Message::LiquidAboveCriticalComposition:
        // Below the critical point of water the system has no critical point at Th to name.
        return QStringLiteral("Error: composition of liquid phase is too high, ") +
               (outcome.xc > 0.0 ? QStringLiteral("critical composition at Th is x(NaCl) = ") + kit::formatNumber(outcome.xc)
                                 : QStringLiteral("no critical point at Th")) +
               QStringLiteral(".Increase homogenization temperature");
    // Same words as NoSolution, but with no fold or liquid clause after them.
    case Message::PhaseVolumeNotPositive: return QStringLiteral("Error: no solution found");
    case Message::NoSolution:
        // The fold clause comes first, then the liquid clause. Either or both may be empty.
        return QStringLiteral("Error: no solution found") + foldText(outcome, celsius) +
               liquidAtThText(outcome, celsius);
    case Message::NoCalculationForHaliteSV: return QStringLiteral("Error: no calculation for Halite-LV to SV");
    case Message::PressureAbove600MPa: return QStringLiteral("Error: pressure exceeds 600 MPa");
    }
    return {};
}

// For example, if the message prints 400.12 and the user types 400.12 °C, T prints as Tc01. The
// exact Tc01 is then returned for a rerun, so typing the shown limit is not refused again on
// rounding.
double criticalLimitTypedBack(const Outcome& outcome, double T)
{
    double limit = 0.0;
    if (outcome.message == Message::AboveCriticalTemperature) limit = outcome.Tc01;
    if (outcome.message == Message::BelowCriticalTemperature) limit = outcome.Tc99;
    // A limit of zero, meaning none was found or the message is another one, always returns 0.
    return limit > 0.0 && kit::printsAs(T, limit, kit::Printed::CelsiusHundredths) ? limit : 0.0;
}

QString belowEutecticText(bool celsius)
{
    // The eutectic goes through formatNumber, not the hundredths format used for critical
    // temperatures.
    const QString eutectic = celsius ? kit::formatNumber(kEutecticTemperature - kCelsiusZero) + QStringLiteral(" \u00B0C")
                                     : kit::formatNumber(kEutecticTemperature) + QStringLiteral(" K");
    return QStringLiteral("Tm below the eutectic (") + eutectic + QStringLiteral("): salinity extrapolated");
}

QString reachText(const Outcome& outcome, bool celsius)
{
    QString why;
    switch (outcome.reach) {
    // A bulk that homogenizes at the typed Th gets no note at all.
    case ThTmReach::Closed: return QString();
    case ThTmReach::AcrossBreak: why = QStringLiteral("the model is discontinuous there"); break;
    case ThTmReach::NoneNearer: why = QStringLiteral("no bulk of these phases homogenizes nearer"); break;
    case ThTmReach::AtUpperLimit: why = QStringLiteral("the upper limit of the model"); break;
    }
    // Every case except Closed sets why before reaching here.
    return QStringLiteral("Nearest bulk homogenizes at ") + temperatureText(outcome.ThReached, celsius) +
           QStringLiteral(": ") + why;
}

QString limitCellText(DissolutionMode mode, const ThLimitRow& row)
{
    // limitCell decides what the cell shows. A Temperature cell is always converted to degrees
    // Celsius, matching the table's "Temp. °C" heading, whatever unit the window uses.
    switch (limitCell(mode, row)) {
    case LimitCell::Temperature: return kit::formatNumber(row.T - kCelsiusZero);
    case LimitCell::LiquidOnly: return QStringLiteral("liquid*");
    case LimitCell::NoCriticalTemperature: return QStringLiteral("> 1200");
    case LimitCell::Above600MPa: return QStringLiteral("> 600 MPa");
    case LimitCell::NoValue: return kit::kNoValue;
    // An Undefined cell is left empty, unlike NoValue, which shows kit::kNoValue.
    case LimitCell::Undefined: break;
    }
    return {};
}

}  // namespace ThTm
