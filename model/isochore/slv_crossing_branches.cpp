// Intersections of the isochore of an H2O-NaCl inclusion with the SLV curve.
#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "model/water/water.h"

#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/phase_volumes.h"
#include "model/numerics/bracket_search.h"
#include "model/numerics/grid_maximum.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

using namespace HomogenizationType;
using namespace SlvPhasePair;
namespace Path = IsochorePathCode;

// An inclusion that crosses no SLV curve takes the path code of its homogenization type.
static_assert(Path::LiquidVapourToLiquid == BubblePoint && Path::LiquidHaliteToLiquid == LiquidusAboveZero &&
              Path::LiquidVapourToVapour == DewPoint && Path::VapourHaliteToVapour == VapourusCurve);

// The SLV boundaries of the loop of the high-salinity branch meet at this composition.
constexpr double kSlvLoopTop = 0.1524;
// The table of the vapour-halite boundary ends here.
constexpr double kVapourHaliteTableEnd = 0.93;

const char* const kMultiple2 = "Multiple (2) intersections with SLV curve";
const char* const kMultiple3 = "Multiple (3) intersections with SLV curve";
const char* const kMultiple4 = "Multiple (4) intersections with SLV curve";
const char* const kMultiple5 = "Multiple (5) intersections with SLV curve";

const char* const kSlAtRoomTemperature = "At room temperature: fluid in SL field at high pressures";

// Whether a dense inclusion without a crossing of the SLV curve holds halite at room temperature on
// its isochore without the host, which its room-temperature text says. One of the type that
// homogenizes on the liquidus below 0 °C holds none from 0.11 °C up to 1000 MPa.
bool holdsHaliteAtRoomTemperature(const SlvIntersectionInput& in)
{
    return in.type != LiquidusBelowZero && HoldsHaliteAt(in.x, in.V, 0.0, kRoomTemperature);
}

// The crossings of one press, row by row.
class Crossings {
public:
    Crossings(SlvIntersectionResult& result, const SlvSearch& search) : result_(result), search_(search) {}

    // Searches the bracket and writes the result into the row, zeros where the bracket holds none.
    void into(int row, int pair, double lo, double hi) { write(row, find(pair, lo, hi)); }
    SlvIntersectionPoint find(int pair, double lo, double hi) const
    {
        if (lo <= 0.0 || hi <= 0.0 || !(lo < hi)) return {};
        return search_(pair, lo, hi);
    }
    // Intersection 1, the crossing of row 0: the known one where there is one (its temperature
    // above 0), else the search's.
    SlvIntersectionPoint first(const SlvIntersectionPoint& known, int pair, double lo, double hi) const
    {
        return known[0] > 0.0 ? known : find(pair, lo, hi);
    }
    void intoFirst(const SlvIntersectionPoint& known, int pair, double lo, double hi)
    {
        write(0, first(known, pair, lo, hi));
    }
    void write(int row, const SlvIntersectionPoint& s) { result_.rows[row] = {s[0], s[1], s[2]}; }
    double T(int row) const { return result_.rows[row][0]; }

private:
    SlvIntersectionResult& result_;
    const SlvSearch& search_;
};

}  // namespace

SlvIntersectionInput SlvIntersectionInputOf(double x, double V, std::int64_t type, const LimitTable& limits)
{
    SlvIntersectionInput in;
    in.x = x;
    in.V = V;
    in.type = type;
    const auto T = [&limits](int column) { return limits[LimitRow::Temperature][column]; };
    const auto vol = [&limits](int column) { return limits[LimitRow::Volume][column]; };
    in.Vc1 = vol(LimitColumn::Critical);
    in.Tc6 = T(LimitColumn::SlvVapour2);
    in.Vc6 = vol(LimitColumn::SlvVapour2);
    in.Tc5 = T(LimitColumn::SlvVapour1);
    in.Vc5 = vol(LimitColumn::SlvVapour1);
    in.Tc4 = T(LimitColumn::SlvVapour0);
    in.Vc4 = vol(LimitColumn::SlvVapour0);
    if (x >= kSlvLowestLiquidComposition) {
        in.T4 = T(LimitColumn::LowestLiquid);
        in.Vc3 = vol(LimitColumn::LowestLiquid);
    }
    in.Vsv = SV_midvalues(SlvCurveQuantity::MolarVolume, x);
    in.Tsv = SV_midvalues(SlvCurveQuantity::Temperature, x);
    in.Vtop = SLV_top(SlvCurveQuantity::MolarVolume, x);
    in.Ttop = SLV_top(SlvCurveQuantity::Temperature, x);
    in.Vbot = SLV_bottom(SlvCurveQuantity::MolarVolume, x);
    in.Tbot = SLV_bottom(SlvCurveQuantity::Temperature, x);
    return in;
}

namespace {

// The molar volume of the first phase of the pair minus that of the second, both on the SLV curve
// at T: where it passes 0 the lever rule of the pair has its pole.
double pairVolumeDifference(int pair, double T)
{
    using namespace isochore_detail;
    const double P = SLV_Pressure(T);
    const auto liquid = [&] { return slvLiquidVolume(T, P, SLV_Comp(FluidPhase::Liquid, T)); };
    const auto vapour = [&] { return vapourVolume(T, P, SLV_Comp(FluidPhase::Vapour, T)); };
    const auto halite = [&] { return Volume_pureNaCl(NaClPhase::Halite, T, P); };
    switch (pair) {
    case LiquidHalite: return liquid() - halite();
    case LiquidVapour: return liquid() - vapour();
    case HaliteVapour: return halite() - vapour();
    default: return 0.0;
    }
}

// The temperatures in (T_lo, T_hi) at which the two phases of the pair have equal molar volumes, on
// a grid of at most 1 K closed by bisection to kPoleResolution.
constexpr double kPoleGridStep = 1.0;        // K
constexpr double kPoleResolution = 1e-9;     // K
constexpr int kMaxPoleGridSteps = 1000;
std::vector<double> pairVolumePoles(int pair, double T_lo, double T_hi)
{
    std::vector<double> poles;
    const int n = static_cast<int>(std::min<double>(kMaxPoleGridSteps, std::ceil((T_hi - T_lo) / kPoleGridStep)));
    double a = T_lo, ga = pairVolumeDifference(pair, a);
    for (int i = 1; i <= n; ++i) {
        const double b = i == n ? T_hi : T_lo + (T_hi - T_lo) * i / n;
        const double gb = pairVolumeDifference(pair, b);
        if ((ga < 0.0 && gb > 0.0) || (ga > 0.0 && gb < 0.0)) {
            const bool negativeBelow = ga < 0.0;
            const auto onSideOfA = [&](double T) { return (pairVolumeDifference(pair, T) < 0.0) == negativeBelow; };
            const std::optional<numerics::Bracket> pole = numerics::closeBracket(onSideOfA, a, b, {kPoleResolution});
            if (pole) poles.push_back(0.5 * (pole->inside + pole->outside));
        }
        a = b;
        ga = gb;
    }
    return poles;
}

// The molar volume of the mixture of vapour and halite of the SLV curve at T that holds x.
double vapourHaliteVolume(double x, double T)
{
    const double P = SLV_Pressure(T);
    const double xV = SLV_Comp(FluidPhase::Vapour, T);
    const double halite = (x - xV) / (1.0 - xV);  // mole fraction of halite
    return (1.0 - halite) * isochore_detail::vapourVolume(T, P, xV) +
           halite * Volume_pureNaCl(NaClPhase::Halite, T, P);
}

// The vapour-halite boundary of x: the temperature and molar volume at which the mixture of vapour
// and halite of the SLV curve that holds x is densest. An isochore of larger volume passes through
// vapour + halite between its two crossings with the SLV curve, one on either side of that
// temperature; the model's table of the boundary ends at x 0.93, from where it is found from the
// same volumes, on a grid of 1 K closed by golden-section search.
struct VapourHaliteBoundary {
    double T = 0.0, V = 0.0;
};
VapourHaliteBoundary vapourHaliteBoundaryOf(double x)
{
    constexpr double kGridStep = 1.0;     // K
    constexpr double kResolution = 1e-6;  // K
    const double T_lo = kWaterTriplePoint, T_hi = kNaClTriplePoint;
    const int n = static_cast<int>(std::ceil((T_hi - T_lo) / kGridStep));
    const auto negativeVolume = [x](double T) { return -vapourHaliteVolume(x, T); };
    const numerics::GridMaximum node = numerics::largestGridNode(negativeVolume, T_lo, T_hi, n);
    const double T = numerics::refineGridMaximum(negativeVolume, T_lo, T_hi, n, node, {kResolution, 0.0},
                                                 numerics::KeptMaximum::Refined)
                         .at;
    return {T, vapourHaliteVolume(x, T)};
}

}  // namespace

SlvIntersectionPoint SlvIntersectionSearch(int pair, double x, double V, double T_lo, double T_hi,
                                           QuartzReferenceVolume Vq)
{
    const SlvIntersectionPoint s = SlvCrossing(pair, x, V, T_lo, T_hi, Vq);
    if (s[SlvIntersectionSlot::Temperature] > 0.0 || !(T_lo > 0.0 && T_lo < T_hi && std::isfinite(T_hi))) return s;
    // Where the two phases of the pair take equal molar volumes the residual of the lever rule runs
    // to infinity and back, changing its sign: a crossing a fraction of a kelvin beside it shows no
    // change of sign over the grid of the search. The bracket is searched again in the pieces between
    // those temperatures, the lowest crossing first.
    double lo = T_lo;
    std::vector<double> ends = pairVolumePoles(pair, T_lo, T_hi);
    ends.push_back(T_hi);
    for (const double end : ends) {
        const double hi = end == T_hi ? T_hi : end - kPoleResolution;
        if (lo < hi) {
            const SlvIntersectionPoint r = SlvCrossing(pair, x, V, lo, hi, Vq);
            if (r[SlvIntersectionSlot::Temperature] > 0.0) return r;
        }
        lo = end + kPoleResolution;
    }
    return {};
}

SlvIntersectionResult SlvIntersections(const SlvIntersectionInput& in, const SlvSearch& search)
{
    // The path code of an inclusion without crossings: its homogenization alone.
    const std::int64_t code =
        (in.type == BubblePoint || in.type == LiquidusAboveZero || in.type == DewPoint || in.type == VapourusCurve)
            ? in.type
            : 0;
    if (in.T4 > 0.0) return HighSalinityIntersections(in, code, search);
    if (in.x >= kSlvVapourThreePointsTop) return IntermediateSalinityIntersections(in, code, search);
    return LowSalinityIntersections(in, code, search);
}

namespace {

// The isochore leaves the SLV curve into vapour + halite at T_sv below intersection 1 and comes back
// onto it between `lowest` and T_sv: the two crossings go into rows 1 and 2.
void vapourHaliteLoop(Crossings& c, double T_sv, double lowest)
{
    c.into(1, HaliteVapour, T_sv, c.T(0));
    c.into(2, HaliteVapour, lowest, T_sv);
}

// The isochore of an inclusion denser than the SLV liquid of x reaches the SLV curve from the liquid +
// halite field: intersection 1, or the path of its homogenization type without a crossing.
void fromLiquidHalite(SlvIntersectionResult& r, Crossings& c, const SlvIntersectionInput& in)
{
    r.message = "Partial homogenization in to SL field";
    const SlvIntersectionPoint s = c.first(in.first, LiquidHalite, kWaterTriplePoint, in.T4);
    if (s[0] > kWaterTriplePoint) {
        c.write(0, s);
        r.code = in.type == LiquidusAboveZero ? Path::SlvToLiquidHaliteToLiquid : Path::SlvToLiquidHalite;
        // Beyond the table of the vapour-halite boundary the isochore of a salt-rich inclusion
        // larger than the boundary's volume leaves the SLV curve into vapour + halite below
        // intersection 1 and comes back onto it, as on the liquid + vapour side.
        if (in.x >= kVapourHaliteTableEnd) {
            const VapourHaliteBoundary sv = vapourHaliteBoundaryOf(in.x);
            if (in.V > sv.V && sv.V > 0.0 && sv.T < c.T(0)) {
                vapourHaliteLoop(c, sv.T, kWaterTriplePoint);
                if (c.T(1) > 0.0 && c.T(2) > 0.0) r.message = kMultiple3;
            }
        }
    } else if (in.type == LiquidusAboveZero) {
        r.code = Path::LiquidHaliteToLiquid;
    } else {
        r.message = holdsHaliteAtRoomTemperature(in) ? kSlAtRoomTemperature
                                                     : "At room temperature: fluid in L field at high pressures";
        r.code = 0;
    }
}

// The loop of the SLV boundaries of the high-salinity branch, below the composition at which they
// meet (all zeros above it): the volumes and temperatures of its bottom and top.
struct SlvLoop {
    double Vbot = 0.0, Vtop = 0.0, Tbot = 0.0, Ttop = 0.0;
};
SlvLoop slvLoopOf(const SlvIntersectionInput& in)
{
    if (!(in.x > kSlvLowestLiquidComposition && in.x < kSlvLoopTop)) return {};
    return {in.Vbot, in.Vtop, in.Tbot, in.Ttop};
}

// The temperatures between which intersection 1 is sought on the liquid + vapour side. From x 0.93
// on the vapour-halite boundary has no temperature (Tsv 0): the first crossing is sought from the
// lowest temperature of the searches, the triple point of water.
struct TemperatureRange {
    double lo = 0.0, hi = 0.0;
};
TemperatureRange firstLiquidVapourRange(const SlvIntersectionInput& in, const SlvLoop& loop)
{
    const double V = in.V;
    TemperatureRange t{in.Tsv > 0.0 ? in.Tsv : kWaterTriplePoint, in.Tc6};
    if (!(V > in.Vsv)) {
        t.lo = in.T4;
        if (loop.Vtop >= V && loop.Vtop > 0.0) t.hi = loop.Tbot;
        if (V >= loop.Vbot && loop.Vbot > 0.0) t.lo = loop.Ttop;
        if (V > loop.Vtop && loop.Vbot > V && loop.Vtop > 0.0) t.lo = loop.Ttop;
    }
    return t;
}

// The crossings below intersection 1 on the liquid + vapour side, where the tabulated boundaries
// single out the volumes with three or five crossings (cases A to D), and their path codes.
void furtherLiquidVapourCrossings(SlvIntersectionResult& r, Crossings& c, const SlvIntersectionInput& in,
                                  const SlvLoop& loop)
{
    const double V = in.V, Vsv = in.Vsv, Tsv = in.Tsv;
    // Beyond the table of the vapour-halite boundary (x from 0.93) an isochore of larger volume
    // leaves the SLV curve into vapour + halite where the SLV state would need a negative amount of
    // liquid and comes back onto it below intersection 1: the two crossings go into rows 1 and 2 as
    // they do below x 0.93. The path keeps its code: below intersection 1 it follows the SLV curve,
    // whose steps there are states of vapour + halite, and it still ends at the homogenization point.
    if (!(Vsv > 0.0) && in.x >= kVapourHaliteTableEnd) {
        const VapourHaliteBoundary sv = vapourHaliteBoundaryOf(in.x);
        if (V > sv.V && sv.V > 0.0) {
            vapourHaliteLoop(c, sv.T, kWaterTriplePoint);
            r.message = kMultiple3;
        }
    }
    if (V > Vsv && Vsv > 0.0) {  // A
        vapourHaliteLoop(c, Tsv, kWaterTriplePoint);
        r.message = kMultiple3;
        r.code = Path::SlvToVapourHaliteToSlvToLiquidVapour;
    }
    if (V > Vsv && V > loop.Vbot && loop.Vbot > 0.0) {  // B
        vapourHaliteLoop(c, Tsv, in.T4);
        r.message = kMultiple3;
        r.code = Path::SlvToVapourHaliteToSlvToLiquidVapour;
    }
    // Where the lower SLV boundary has no table (x below 0.09899561) the liquid of x holds less salt
    // than the SLV liquid at low temperature: liquid + vapour comes onto the SLV curve below the
    // vapour + halite of case A, the first crossing on heating, kept in row 3 (the path follows the
    // SLV curve there, whose steps are states of liquid + vapour where halite would be negative).
    if (V > Vsv && Vsv > 0.0 && in.x < kSlvLoopTop && !(in.Vbot > 0.0) && c.T(2) > 0.0)
        c.into(3, LiquidVapour, in.T4, c.T(2));
    if (Vsv >= V && V > loop.Vtop && loop.Vbot > V && loop.Vtop > 0.0) {  // C
        c.into(1, LiquidVapour, loop.Tbot, loop.Ttop);
        c.into(2, LiquidVapour, in.T4, loop.Tbot);
        r.message = kMultiple3;
        r.code = Path::SlvToLiquidVapourToSlvToLiquidVapour;
    }
    if (V > Vsv && V > loop.Vtop && loop.Vbot > V && loop.Vtop > 0.0) {  // D
        vapourHaliteLoop(c, Tsv, loop.Tbot);
        c.into(3, LiquidVapour, loop.Tbot, loop.Ttop);
        c.into(4, LiquidVapour, in.T4, loop.Tbot);
        r.message = kMultiple5;
        r.code = Path::SlvToLiquidVapourToVapourHaliteToLiquidVapour;
    }
}

}  // namespace

// The isochore reaches the SLV curve from the liquid + halite field (V below the lowest liquid
// volume) or from the liquid + vapour field, where the tabulated boundaries single out the volumes
// with three or five crossings.
SlvIntersectionResult HighSalinityIntersections(const SlvIntersectionInput& in, std::int64_t code,
                                                const SlvSearch& search)
{
    SlvIntersectionResult r;
    r.code = code;
    Crossings c(r, search);
    if (in.Vc3 <= 0.0) return r;
    if (in.Vc3 > in.V) {
        fromLiquidHalite(r, c, in);
        return r;
    }

    r.message = "Partial homogenization in to LV field";
    const SlvLoop loop = slvLoopOf(in);
    const TemperatureRange first = firstLiquidVapourRange(in, loop);
    c.intoFirst(in.first, LiquidVapour, first.lo, first.hi);
    if (in.V > in.Vc1 && in.Vc1 > 0.0)
        r.code = in.type == DewPoint ? Path::SlvToLiquidVapourToVapour : Path::SlvToVapourDominatedLiquidVapour;
    else
        r.code = in.type == BubblePoint ? Path::SlvToLiquidVapourToLiquid : Path::SlvToLiquidDominatedLiquidVapour;
    furtherLiquidVapourCrossings(r, c, in, loop);
    return r;
}

// Between the vapour-halite boundary and the upper SLV boundary the isochore crosses the SLV curve
// twice; at and above the vapour-halite boundary four times.
SlvIntersectionResult IntermediateSalinityIntersections(const SlvIntersectionInput& in, std::int64_t code,
                                                        const SlvSearch& search)
{
    SlvIntersectionResult r;
    r.code = code;
    Crossings c(r, search);
    const double V = in.V, Vsv = in.Vsv, Tsv = in.Tsv, Vtop = in.Vtop, Ttop = in.Ttop;
    r.message = "Within the LV field at room temperature";
    // An inclusion that homogenizes into the liquid below room temperature holds one liquid there.
    const bool liquidAtRoomTemperature =
        in.type == BubblePoint && HoldsOneLiquidOnBubbleCurveAt(in.x, in.V, 0.0, kRoomTemperature);
    if (in.type == LiquidusBelowZero || in.type == AboveMaxPressure || liquidAtRoomTemperature)
        r.message = holdsHaliteAtRoomTemperature(in) ? kSlAtRoomTemperature
                                                     : "Within the liquid field at room temperature";
    if (V < Vsv && V > Vtop && Vsv > 0.0 && Vtop > 0.0) {
        c.intoFirst(in.first, LiquidVapour, Tsv, in.Tc6);
        c.into(1, LiquidVapour, kWaterTriplePoint, Ttop);
        r.message = kMultiple2;
        r.code = in.type == DewPoint ? Path::LiquidVapourToSlvToLiquidVapourToVapour
                                     : Path::LiquidVapourToSlvToLiquidVapour;
    }
    if (V >= Vsv && V > Vtop && Vsv > 0.0 && Vtop > 0.0) {
        c.intoFirst(in.first, LiquidVapour, Tsv, in.Tc6);
        c.into(1, HaliteVapour, Tsv, c.T(0));
        c.into(2, HaliteVapour, kWaterTriplePoint, Tsv);
        c.into(3, LiquidVapour, kWaterTriplePoint, Ttop);
        r.message = kMultiple4;
        r.code = in.type == DewPoint ? Path::LiquidVapourToVapourHaliteToLiquidVapourToVapour
                                     : Path::LiquidVapourToVapourHaliteToLiquidVapour;
    }
    return r;
}

// The SLV vapour points of x bound the cases: onto the SLV curve and off it into vapour + halite
// below the first, and back between the second and the third.
SlvIntersectionResult LowSalinityIntersections(const SlvIntersectionInput& in, std::int64_t code,
                                               const SlvSearch& search)
{
    SlvIntersectionResult r;
    r.code = code;
    Crossings c(r, search);
    const double V = in.V;
    const auto twoCrossings = [&](std::int64_t pathCode) {
        c.intoFirst(in.first, LiquidVapour, kWaterTriplePoint, in.Tc4);
        c.into(1, HaliteVapour, kWaterTriplePoint, in.Tc4);
        r.message = kMultiple2;
        r.code = pathCode;
    };
    if (in.x <= kSlvVapourLowBand) {
        if (V < in.Vc4)
            r.message = "";
        else
            twoCrossings(Path::LiquidVapourToVapourHaliteToVapour);
        return r;
    }
    if (V < in.Vc4 && in.Vc4 > 0.0) r.message = "";  // U1
    if (V >= in.Vc4 && V <= in.Vc5 && in.Vc4 > 0.0 && in.Vc5 > 0.0)  // U2
        twoCrossings(Path::LiquidVapourToSlvToVapourHaliteToVapour);
    if (V > in.Vc5 && V < in.Vc6 && in.Vc5 > 0.0 && in.Vc6 > 0.0) {  // U3
        c.into(3, LiquidVapour, kWaterTriplePoint, in.Tc4);
        c.into(2, HaliteVapour, c.T(3), in.Tc4);
        c.into(1, HaliteVapour, in.Tc5, in.Tc6);
        c.intoFirst(in.first, LiquidVapour, in.Tc5, in.Tc6);
        r.message = kMultiple4;
        r.code = in.type == DewPoint ? Path::LiquidVapourToVapourHaliteToLiquidVapourToVapour
                                     : Path::LiquidVapourToVapourHaliteToLiquidVapour;
    }
    if (V > in.Vc6 && in.Vc6 > 0.0) r.message = "";  // U4
    return r;
}

namespace {

// The three volume fractions of the liquid + vapour + halite state of the corrected isochore at T,
// none where the SLV curve has no three phases there.
struct SlvFractions {
    bool exist = false;
    IsochorePoint point{};
    bool inside() const
    {
        using namespace IsochoreSlot;
        for (const int slot : {LiquidFraction, VapourFraction, HaliteFraction})
            if (!(point[slot] >= 0.0 && point[slot] <= 1.0)) return false;
        return true;
    }
};
SlvFractions slvFractionsAt(double T, double x, double V, QuartzReferenceVolume Vq)
{
    SlvFractions f;
    f.point = SLV_Isochore(T, V, x, Vq);
    using namespace IsochoreSlot;
    f.exist = f.point[Pressure] > 0.0 && f.point[LiquidVolume] > 0.0 && f.point[VapourVolume] > 0.0 &&
              f.point[HaliteVolume] > 0.0 && std::isfinite(f.point[LiquidFraction]) &&
              std::isfinite(f.point[VapourFraction]);
    return f;
}

// The crossing between a temperature on the curve's side (`in`) and one off it (`out`), closed by
// bisection; its pair is that of the two phases beside the one whose fraction is negative off the
// curve.
SlvCurveCrossing closedCrossing(double in, double out, double x, double V, QuartzReferenceVolume Vq)
{
    SlvFractions inside = slvFractionsAt(in, x, V, Vq), outside = slvFractionsAt(out, x, V, Vq);
    // Each end keeps its fractions; a temperature without them ends the halving.
    const auto onCurveSide = [&](double T) -> std::optional<bool> {
        const SlvFractions m = slvFractionsAt(T, x, V, Vq);
        if (!m.exist) return std::nullopt;
        (m.inside() ? inside : outside) = m;
        return m.inside();
    };
    if (const std::optional<numerics::Bracket> closed =
            numerics::closeBracket(onCurveSide, in, out, {kSlvCurveScanResolution}))
        in = closed->inside;
    using namespace IsochoreSlot;
    const IsochorePoint& p = inside.point;
    const IsochorePoint& off = outside.point;
    SlvCurveCrossing c;
    // The phase that vanishes: the one most negative off the curve.
    const double l = off[LiquidFraction], v = off[VapourFraction], h = off[HaliteFraction];
    double first = p[LiquidFraction];
    if (v <= l && v <= h) {
        c.pair = LiquidHalite;
    } else if (h <= l && h <= v) {
        c.pair = LiquidVapour;
    } else {
        c.pair = HaliteVapour;
        first = p[HaliteFraction];
    }
    c.point[SlvIntersectionSlot::Temperature] = in;
    c.point[SlvIntersectionSlot::Pressure] = p[Pressure];
    c.point[SlvIntersectionSlot::FirstFraction] = first;
    return c;
}

}  // namespace

std::vector<SlvCurveCrossing> SlvCurveCrossings(double x, double V, QuartzReferenceVolume Vq)
{
    std::vector<SlvCurveCrossing> crossings;
    if (!(x > 0.0 && x < 1.0 && V > 0.0)) return crossings;
    const double lo = kSlvLowestTemperature, hi = kNaClTriplePoint;
    const int steps = static_cast<int>(std::ceil((hi - lo) / kSlvCurveScanStep));
    bool havePrevious = false, previousInside = false;
    double previousT = lo;
    for (int i = 1; i < steps; ++i) {
        const double T = lo + (hi - lo) * i / steps;
        const SlvFractions f = slvFractionsAt(T, x, V, Vq);
        if (!f.exist) continue;
        const bool inside = f.inside();
        if (havePrevious && inside != previousInside)
            crossings.push_back(inside ? closedCrossing(T, previousT, x, V, Vq) : closedCrossing(previousT, T, x, V, Vq));
        havePrevious = true;
        previousInside = inside;
        previousT = T;
    }
    return crossings;
}
