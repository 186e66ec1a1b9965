// Homogenization conditions of an H2O-NaCl fluid inclusion.
#include "model/isochore/homogenization_type.h"
#include "model/isochore/homogenization_support.h"

#include "model/isochore/isochore.h"

#include <array>

namespace {

constexpr int kClassifyingColumns = 9;  // limit columns 0 to 8
constexpr double kLiquidusCheckPressure = 600.0, kLiquidusSearchTop = 500.0;  // MPa
constexpr double kLowestVapourusTemperature = 274.2;  // K

}  // namespace

int HomogenizationColumn(const LimitTable& limits, double V)
{
    const std::array<double, kClassifyingColumns> volumes = [&limits] {
        std::array<double, kClassifyingColumns> v{};
        for (int c = 0; c < kClassifyingColumns; ++c) v[c] = limits[LimitRow::Volume][c];
        return v;
    }();
    const std::vector<double> sorted = Sorting(0, volumes);
    const std::vector<double> columns = Sorting(1, volumes);
    int j = 0;
    for (int i = 0; i < kClassifyingColumns; ++i)
        if (V > sorted[i]) j = i;
    return sorted[j] == 0.0 ? 0 : static_cast<int>(columns[j]);
}

std::int64_t HomogenizationTypeOfColumn(int column, double x)
{
    using namespace HomogenizationType;
    switch (column) {
    case LimitColumn::None: return x < kSlvLowestLiquidComposition ? LiquidusBelowZero : LiquidusAboveZero;
    case LimitColumn::Critical: return DewPoint;
    case LimitColumn::BubbleAt1473: return Above1200C;
    case LimitColumn::LowestLiquid: return BubblePoint;
    case LimitColumn::SlvVapour0: return VapourusCurve;
    case LimitColumn::SlvVapour1: return DewPoint;
    case LimitColumn::SlvVapour2: return VapourusCurve;
    case LimitColumn::UpperDewAt1473: return Above1200C;
    case LimitColumn::LowerDewAt1473: return DewPoint;
    }
    return NotDetermined;
}

// The liquid volume is that of water at the scaled temperature, without the corrections of
// Driesner (2007), Eqs. 17 and 18.
LiquidusPressureCheck CheckLiquidusPressure(double x, double V, double Pc3)
{
    LiquidusPressureCheck check;
    check.Pmax = kLiquidusCheckPressure;
    double Tm = Halite_Liquidus_Temperature(check.Pmax, x);
    if (Tm <= 0.0) {
        Tm = kWaterTriplePoint;
        check.Pmax = Halite_Liquidus_Pressure(Tm, x, Pc3, kLiquidusSearchTop, 0)[0];
    }
    check.T = Tm;
    check.VL = Haar_Volume_Phase(Temperature_Modified(Tm, check.Pmax, x), check.Pmax, FluidPhase::Liquid);
    check.exceeded = check.VL > V;
    return check;
}

HomogenizationConditions Homogenize(double x, double V, const LimitTable& limits, QuartzReferenceVolume Vq)
{
    using namespace HomogenizationType;
    namespace Outcome = HomogenizationOutcome;
    HomogenizationConditions h;
    const int column = HomogenizationColumn(limits, V);
    h.type = HomogenizationTypeOfColumn(column, x);
    const auto solvedIf = [&h](const HomogenizationPoint& p, bool found) {
        h.outcome = found ? Outcome::Solved : Outcome::SolverFailed;
        if (found) h.point = p;
    };
    // A point counts only where the inclusion has it: the searches run without a sign test and close
    // on the edge of their bracket where there is no root.
    const auto state = [x, V, Vq](int boundary, const HomogenizationPoint& p) {
        return IsHomogenizationState(boundary, x, V, Vq, p);
    };
    // A volume above the bubble point at 1473.15 K need not homogenize above it: where the liquid of
    // the bubble-point curve expands to a largest volume below 1473.15 K and shrinks again (about
    // x 0.43 to 0.54), an inclusion between the two volumes homogenizes on the rising limb. It is
    // taken as a bubble-point homogenization where the search finds that point.
    if (column == LimitColumn::BubbleAt1473) {
        const HomogenizationPoint p = Homogenization_Bubble_Correction(x, V, limits, Vq, 0);
        if (state(HomogenizationBoundary::Bubble, p)) {
            h.type = BubblePoint;
            solvedIf(p, true);
            return h;
        }
    }
    switch (h.type) {
    case BubblePoint: {
        const HomogenizationPoint p = Homogenization_Bubble_Correction(x, V, limits, Vq, 0);
        solvedIf(p, state(HomogenizationBoundary::Bubble, p));
        break;
    }
    case LiquidusAboveZero: {
        const LiquidusPressureCheck check =
            CheckLiquidusPressure(x, V, limits[LimitRow::Pressure][LimitColumn::LowestLiquid]);
        const auto aboveMaxPressure = [&h, &check] {
            h.type = AboveMaxPressure;
            h.outcome = Outcome::AboveMaxPressure;
            h.Pmax = check.Pmax;
        };
        if (check.exceeded) {
            aboveMaxPressure();
            break;
        }
        HomogenizationPoint p = Homogenization_Liquidus_Correction(x, V, Vq, 0);
        // In a quartz host whose alpha-beta transition the liquidus isopleth passes, the halite can
        // dissolve, come back and dissolve again: where the search closes on no state, the first
        // dissolution on heating is sought; where there is none, an inclusion whose host keeps it
        // denser than the liquid at the highest pressure of the liquidus homogenizes above it.
        if (!state(HomogenizationBoundary::Liquidus, p) && Vq > 0.0) {
            p = FirstLiquidusCrossing(x, V, Vq, p);
            const bool denserInHost = check.VL > homogenization::quartzFactor(check.T, check.Pmax, Vq) * V;
            if (!state(HomogenizationBoundary::Liquidus, p) && denserInHost) {
                aboveMaxPressure();
                break;
            }
        }
        solvedIf(p, state(HomogenizationBoundary::Liquidus, p));
        break;
    }
    case DewPoint: {
        const HomogenizationPoint p = Homogenization_Dew_Correction(x, V, limits, Vq, 0);
        solvedIf(p, state(HomogenizationBoundary::Dew, p));
        break;
    }
    case VapourusCurve: {
        // A failed search (all zeros) ends in the pressure message.
        const HomogenizationPoint p = Homogenization_Vapourus_Correction(x, V, limits, Vq, 0);
        if (p[1] <= kLowestVapourusPressure)
            h.outcome = Outcome::PressureTooLow;
        else
            solvedIf(p, p[0] > kLowestVapourusTemperature && state(HomogenizationBoundary::Vapourus, p));
        break;
    }
    default: h.outcome = Outcome::NotCalculated; break;
    }
    return h;
}
