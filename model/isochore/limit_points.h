// The limit points of a bulk composition x: the points (critical point, bubble and dew points at
// 1473.15 K, SLV points, ends of the dew isopleth, points of the limit curves) whose molar volumes
// bound the phase behaviour of an inclusion of that composition, and their order.
// Conventions as in model/water/water.h.
#pragma once

#include <array>
#include <span>
#include <vector>

// Limit points of a bulk composition x: a 3 x 13 table indexed (row, column). Row 0 temperature (K),
// row 1 pressure (MPa), row 2 molar volume (cm3/mol); each column is one LimitPoint. A missing point
// has volume 0 (columns 2, 7, 8 always keep 1473.15 K, column 3 keeps 274.15 K for x <= 0.0989956).
inline constexpr int kLimitRows = 3;
inline constexpr int kLimitColumns = 13;
using LimitTable = std::array<std::array<double, kLimitColumns>, kLimitRows>;
namespace LimitRow {
inline constexpr int Temperature = 0;
inline constexpr int Pressure = 1;
inline constexpr int Volume = 2;
}  // namespace LimitRow
namespace LimitColumn {
inline constexpr int None = 0;              // always (0, 0, 0)
inline constexpr int Critical = 1;          // critical point of x, for x < 0.1429614
inline constexpr int BubbleAt1473 = 2;      // bubble point at 1473.15 K
inline constexpr int LowestLiquid = 3;      // SLV liquid point, or the bubble point at 274.15 K
inline constexpr int SlvVapour0 = 4;        // SLV points whose vapour has composition x,
inline constexpr int SlvVapour1 = 5;        //   in the order of SLV_TemperatureX(0, x)
inline constexpr int SlvVapour2 = 6;
inline constexpr int UpperDewAt1473 = 7;    // dew point at 1473.15 K above the Dew_MAX pressure
inline constexpr int LowerDewAt1473 = 8;    // dew point at 1473.15 K below the Dew_MAX pressure
inline constexpr int SubMaxPoint = 9;       // point of the sublimation limit curve with vapour x
inline constexpr int DewIsoplethMaximum = 10;  // high-temperature end of the dew isopleth of x
inline constexpr int DewIsoplethMinimum = 11;  // low-temperature end of the dew isopleth of x
inline constexpr int DewMaxPoint = 12;      // point of the dew-point limit curve with vapour x
}  // namespace LimitColumn
struct LimitPoint {
    double T, P, V;  // K, MPa, cm3/mol
};
inline LimitPoint limitPoint(const LimitTable& table, int column)
{
    return {table[LimitRow::Temperature][column], table[LimitRow::Pressure][column], table[LimitRow::Volume][column]};
}

// Liquid molar volume (cm3/mol) of composition x at 274.15 K, a fit used where water has no volume
// at the scaled temperature of that liquid (ScaledTemperatureHasWaterVolume).
double LiquidVolumeFit(double x);

LimitTable Volume_Limits(double x);

// Ascending order of values (flag 0), or the input positions in that order (any other flag), by
// selection sort; equal values may change their order, and the order of the limit volumes
// (HomogenizationColumn) is read from that order. An empty list gives an empty list.
std::vector<double> Sorting(int flag, std::span<const double> values);

// Molar volumes of the invariant points of a bulk composition x, as the isochore window shows them:
// the points whose volumes bound the phase behaviour of an inclusion of that composition. A volume of
// 0 means that the point has none.

// The critical point of x: temperature (K), pressure (MPa) and molar volume, the water volume at
// the scaled temperature on the liquid branch without the liquid-volume corrections.
struct CriticalPointVolume {
    double T = 0.0, P = 0.0, V = 0.0;
};
CriticalPointVolume CriticalVolume(double x);

// The liquid at the bubble point of x at 1473.15 K (1200 degrees C): pressure (0 when the bracket
// from the boiling curve of NaCl to the critical pressure holds none) and uncorrected volume.
struct BubblePointVolume {
    double P = 0.0, V = 0.0;
};
BubblePointVolume BubbleVolumeAt1200C(double x);

// The lowest liquid point: the liquid at the bubble point of x at 274.15 K (x up to 0.0989956), with
// Eq. 17 of Driesner (2007) at low pressure, or the fit of LiquidVolumeFit where water has no volume
// at the scaled temperature; above it, the liquid of the SLV curve of composition x
// (MixtureMolarVolume), 0 where x has none.
double LowestLiquidVolume(double x);

// The limit table of x with the lowest liquid point of x 0.0989956 (the bubble point at 274.15 K)
// in place of its own where x lies up to 1e-8 above 0.0989956 and its own has no volume: just above
// it, up to about x 0.0989956079, the SLV curve has no liquid of x (SLV_TemperatureX gives 0),
// though the brine is that of x 0.0989956 to within 1e-8. Any other table is given as it stands.
LimitTable WithLowestLiquidBelowSlvComposition(double x, const LimitTable& limits);

// The three SLV points whose vapour has composition x (SLV_TemperatureX order): temperature and
// pressure, 0 where absent, and the vapour volume (MixtureMolarVolume) where both are positive.
struct SlvVapourPoint {
    double T = 0.0, P = 0.0, V = 0.0;
};
std::array<SlvVapourPoint, 3> SlvVapourVolumes(double x);

// The dew points of x at 1473.15 K: the composition of the Dew_MAX curve there (no dew point at or
// below it), the vapour volume on its low-pressure side, and on its high-pressure side, which exists
// where the critical temperature of x lies below 1473.15 K.
struct DewPointVolumes {
    bool exist = false;       // x above the Dew_MAX composition at 1473.15 K
    double lowPressureV = 0.0;
    bool belowCriticalComposition = false;  // x below the critical composition at 1473.15 K
    bool highPressureSide = false;          // the critical temperature of x lies below 1473.15 K
    double highPressureV = 0.0;
};
DewPointVolumes DewVolumesAt1200C(double x);
