// Limit points of a bulk composition of H2O-NaCl: the critical point, the bubble and dew points at
// 1473.15 K, the lowest liquid point, the halite-liquid-vapour points of the vapour, and the points
// of the dew-point and sublimation limit curves, each with its temperature, pressure and fluid
// molar volume. Phase relations of Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71,
// 4880-4901; molar volumes of Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919. Beside them,
// the molar volumes of the invariant points of the composition as the isochore window shows them.
#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/phase_volumes.h"
#include "model/water/water.h"

namespace {

using isochore_detail::isothermLiquidVolume;
using isochore_detail::vapourVolume;
constexpr double kLowestLiquidTemperature = 274.15;  // K, bubble point of dilute liquids
constexpr double kCriticalCompositionAtUpper = 0.1429614;  // Critical_Composition(1473.15), 7 digits
// Brine within this of x 0.0989956 (mole fraction) is taken as the same brine: just above it, up to
// about x 0.0989956079, the SLV curve has no liquid of x (pure NaCl, x 1, has none either).
constexpr double kSameBrineAsSlvLowest = 1e-8;

void setPoint(LimitTable& table, int column, double T, double P, double V)
{
    table[LimitRow::Temperature][column] = T;
    table[LimitRow::Pressure][column] = P;
    table[LimitRow::Volume][column] = V;
}

// Bubble pressure at 274.15 K of a liquid too dilute to reach the SLV curve there: on the liquid
// limb between the SLV pressure and the boiling pressure of water; with strict == 1 the bracket
// must show a change of sign.
double lowBubblePressure(double x, int strict)
{
    const double T = kLowestLiquidTemperature;
    const double Pw = WaterBoilingPoint(T)[SaturationPointSlot::Value];
    return LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, SLV_Pressure(T), Pw, strict)[0];
}

// Liquid volume at that bubble pressure P: the mixture volume (Eq. 17 at low pressure; Eq. 18 never
// applies at 274.15 K), or the fitted volume where water has no volume at the scaled temperature
// (also where no bubble pressure was found).
double lowBubbleVolume(double P, double x)
{
    const double T = kLowestLiquidTemperature;
    return ScaledTemperatureHasWaterVolume(Temperature_Modified(T, P, x)) ? isothermLiquidVolume(T, P, x)
                                                                          : LiquidVolumeFit(x);
}

// The lowest liquid point of x: on the SLV curve where the liquid reaches it, else at 274.15 K, its
// bubble pressure searched with `strict` as LV_LiquidBranche takes it.
struct PointOfX {
    double T = 0.0, P = 0.0, V = 0.0;
};
PointOfX lowestLiquidPoint(double x, int strict)
{
    if (x > kSlvLowestLiquidComposition) {
        const double T = SLV_TemperatureX(FluidPhase::Liquid, x)[0];
        const double P = T > 0.0 ? SLV_Pressure(T) : 0.0;
        return {T, P, (T > 0.0 && P > 0.0) ? isothermLiquidVolume(T, P, x) : 0.0};
    }
    const double P = lowBubblePressure(x, strict);
    return {kLowestLiquidTemperature, P, lowBubbleVolume(P, x)};
}

// The dew points of x at 1473.15 K on both sides of the pressure of the dew-point limit curve there,
// each bracket showing a change of sign: the low-pressure one where x lies above the limit curve's
// composition, the high-pressure one where the critical temperature of x lies below 1473.15 K too.
struct DewPointsAt1473 {
    DewPointVolumes volumes;
    double lowPressure = 0.0, highPressure = 0.0;
};
DewPointsAt1473 dewPointsAt1473(double x)
{
    DewPointsAt1473 points;
    DewPointVolumes& d = points.volumes;
    const double xD = Dew_MAX(MaxCurveLookup::TemperatureToComposition, kHighestIsochoreTemperature);
    const double PD = Dew_MAX(MaxCurveLookup::TemperatureToPressure, kHighestIsochoreTemperature);
    d.exist = x > xD;
    if (!d.exist) return points;
    points.lowPressure =
        LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x, kHighestIsochoreTemperature,
                         PressureT_pureNaCl(NaClCurve::Boiling, kHighestIsochoreTemperature), PD, 1)[0];
    d.lowPressureV = vapourVolume(kHighestIsochoreTemperature, points.lowPressure, x);
    d.belowCriticalComposition = x < Critical_Composition(kHighestIsochoreTemperature);
    const double Tc = d.belowCriticalComposition ? CriticalTemperatureOfComposition(x) : kHighestIsochoreTemperature;
    d.highPressureSide = Tc < kHighestIsochoreTemperature;
    if (d.highPressureSide) {
        points.highPressure = LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x, kHighestIsochoreTemperature,
                                               PD, Critical_Pressure(kHighestIsochoreTemperature), 1)[0];
        d.highPressureV = vapourVolume(kHighestIsochoreTemperature, points.highPressure, x);
    }
    return points;
}

}  // namespace

double LiquidVolumeFit(double x)
{
    return 18.01790269 + 6.2477 * x - 378.49 * x * x + 7730.7 * x * x * x - 62159 * x * x * x * x
           - 186100 * x * x * x * x * x;
}

LimitTable Volume_Limits(double x)
{
    LimitTable table{};
    const double xcUpper = Critical_Composition(kHighestIsochoreTemperature);

    // Critical point of x, liquid-branch volume without corrections. Nearly pure water has its own
    // critical point a little above 647.126 K: at 647.126 K itself its scaled temperature lies just
    // below that of water, where the liquid branch has no volume at the critical pressure.
    if (x < kCriticalCompositionAtUpper) {
        const CriticalPointVolume c = CriticalVolume(x);
        setPoint(table, LimitColumn::Critical, c.T, c.P, c.V);
    }

    // Bubble point at 1473.15 K, between the boiling curve of liquid NaCl and the critical pressure.
    table[LimitRow::Temperature][LimitColumn::BubbleAt1473] = kHighestIsochoreTemperature;
    if (x > xcUpper) {
        const BubblePointVolume b = BubbleVolumeAt1200C(x);
        setPoint(table, LimitColumn::BubbleAt1473, kHighestIsochoreTemperature, b.P, b.V);
    }

    const PointOfX lowest = lowestLiquidPoint(x, 1);
    setPoint(table, LimitColumn::LowestLiquid, lowest.T, lowest.P, lowest.V);

    // SLV points at which the vapour has composition x.
    if (x >= kSlvLowestVapourComposition) {
        const std::array<SlvVapourPoint, 3> slv = SlvVapourVolumes(x);
        for (int k = 0; k < 3; ++k) setPoint(table, LimitColumn::SlvVapour0 + k, slv[k].T, slv[k].P, slv[k].V);
    }

    // Dew points at 1473.15 K above and below the pressure of the dew-point limit curve.
    table[LimitRow::Temperature][LimitColumn::UpperDewAt1473] = kHighestIsochoreTemperature;
    table[LimitRow::Temperature][LimitColumn::LowerDewAt1473] = kHighestIsochoreTemperature;
    const DewPointsAt1473 dew = dewPointsAt1473(x);
    if (dew.volumes.exist) {
        setPoint(table, LimitColumn::UpperDewAt1473, kHighestIsochoreTemperature, dew.highPressure,
                 dew.volumes.highPressureV);
        setPoint(table, LimitColumn::LowerDewAt1473, kHighestIsochoreTemperature, dew.lowPressure,
                 dew.volumes.lowPressureV);
    }

    // Point of the sublimation limit curve with vapour composition x.
    if (x < kMaxCurvesMeet) {
        const double T = Sub_MAX(MaxCurveLookup::CompositionToTemperature, x);
        const double P = Sub_MAX(MaxCurveLookup::CompositionToPressure, x);
        setPoint(table, LimitColumn::SubMaxPoint, T, P, vapourVolume(T, P, x));
    }

    // Ends of the dew-point isopleth of x.
    if (x <= kDewIsoplethEndsMeet) {
        const auto setIsoplethEnd = [&](int column, double T, double P) {
            setPoint(table, column, T, P, T > 0.0 ? vapourVolume(T, P, x) : 0.0);
        };
        setIsoplethEnd(LimitColumn::DewIsoplethMaximum, Dew_maximumT(x), Dew_maximumP(DewEndArgument::Composition, x));
        setIsoplethEnd(LimitColumn::DewIsoplethMinimum, Dew_minimumT(x), Dew_minimumP(DewEndArgument::Composition, x));
    }

    // Point of the dew-point limit curve with vapour composition x.
    if (x >= kMaxCurvesMeet) {
        const double T = Dew_MAX(MaxCurveLookup::CompositionToTemperature, x);
        double P = 0.0, V = 0.0;
        if (T > 0.0) {
            P = Dew_MAX(MaxCurveLookup::TemperatureToPressure, T);
            V = vapourVolume(T, P, x);
        }
        setPoint(table, LimitColumn::DewMaxPoint, T, P, V);
    }
    return table;
}

CriticalPointVolume CriticalVolume(double x)
{
    CriticalPointVolume c;
    c.T = CriticalTemperatureOfComposition(x);
    c.P = c.T > 0.0 ? Critical_Pressure(c.T) : 0.0;
    c.V = CriticalVolumeAt(c.T, x);
    return c;
}

// The bracket from the boiling curve of liquid NaCl to the critical pressure at 1473.15 K must
// show a sign change.
BubblePointVolume BubbleVolumeAt1200C(double x)
{
    BubblePointVolume b;
    b.P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, kHighestIsochoreTemperature,
                           PressureT_pureNaCl(NaClCurve::Boiling, kHighestIsochoreTemperature), Critical_Pressure(kHighestIsochoreTemperature), 1)[0];
    if (b.P > 0.0) b.V = UncorrectedLiquidVolume(kHighestIsochoreTemperature, b.P, x);
    return b;
}

double LowestLiquidVolume(double x) { return lowestLiquidPoint(x, 0).V; }

LimitTable WithLowestLiquidBelowSlvComposition(double x, const LimitTable& limits)
{
    const bool justAbove = x > kSlvLowestLiquidComposition && x - kSlvLowestLiquidComposition <= kSameBrineAsSlvLowest;
    if (!justAbove || limits[LimitRow::Volume][LimitColumn::LowestLiquid] > 0.0) return limits;
    static const PointOfX below = lowestLiquidPoint(kSlvLowestLiquidComposition, 1);
    LimitTable table = limits;
    setPoint(table, LimitColumn::LowestLiquid, below.T, below.P, below.V);
    return table;
}

std::array<SlvVapourPoint, 3> SlvVapourVolumes(double x)
{
    const std::array<double, 3> T = SLV_TemperatureX(FluidPhase::Vapour, x);
    std::array<SlvVapourPoint, 3> points;
    for (int i = 0; i < 3; ++i) {
        SlvVapourPoint& p = points[i];
        p.T = T[i];
        p.P = p.T > 0.0 ? SLV_Pressure(p.T) : 0.0;
        if (p.T > 0.0 && p.P > 0.0) p.V = vapourVolume(p.T, p.P, x);
    }
    return points;
}

DewPointVolumes DewVolumesAt1200C(double x) { return dewPointsAt1473(x).volumes; }
