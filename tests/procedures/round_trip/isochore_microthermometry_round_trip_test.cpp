// The isochore window and the microthermometry window give back each other's numbers: an inclusion of
// bulk x and V homogenizes in the isochore window ("hom. cond.") at Th; typed into the
// microthermometry window as shown there, with the dissolution temperature Tm whose liquid at the
// observation state makes up that bulk, Th gives back x and V to what the shown digits of Th and Tm
// and the resolution of the fraction search allow. Where the microthermometry window refuses the
// observation, the table names its message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/last_digit.h"
#include "model/salinity/salinity.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/isochore/quartz_reference.h"
#include "procedures/isochore/slv_intersection_step.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "procedures/shown_digits.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;
using ThTm::Message;

// A temperature (K) as the windows show it in degrees Celsius, to 8 significant digits, typed back
// as the windows read a temperature typed in degrees Celsius.
double shownTemperature(double T) { return decimalKelvin(nearestShown(T - kCelsiusZero)); }
// One unit of the last of those 8 digits (K).
double shownTemperatureUnit(double T)
{
    return numerics::unitOfLastDigit(T - kCelsiusZero, kShownDigits);
}

// The isochore window's homogenization of (x, V), the correction from its own point or none.
HomogenizationConditions isochoreHomogenization(double x, double V, bool quartz)
{
    const QuartzCorrection correction = quartz ? QuartzCorrection::FromHomogenization : QuartzCorrection::None;
    const LimitTable limits = Volume_Limits(x);
    const QuartzReference reference =
        CorrectionQuartzReference(correction, HomogenizationStepQuartzReferenceStates(correction, x, V, limits));
    return HomogenizationStep(x, V, limits, reference.Vq);
}

// The dissolution a microthermometrist sees in an inclusion that homogenizes as `type`: halite
// dissolution last for homogenization on the liquidus, halite beside the vapour on the vapourus;
// otherwise the last ice, hydrohalite or halite to dissolve beside liquid and vapour, by whichever
// range of Tm holds a liquid that makes up x.
struct Dissolution {
    DissolutionMode mode;
    double lowest, highest;  // K, the range of Tm of the mode
};
const Dissolution kDissolutionModes[] = {
    {DissolutionMode::IceLVToLV, kEutecticTemperature, kCelsiusZero},
    {DissolutionMode::HydrohaliteLVToLV, kEutecticTemperature, kSlvLowestTemperature},
    {DissolutionMode::HaliteLVToLV, kSlvLowestTemperature, kNaClTriplePoint},
};

// The inclusion seen at the observation state of a dissolution temperature: its bulk as the
// liquid and the second phase there make it up by the lever rule at the inclusion's molar volume at
// that state (V at Th carried there by the quartz host).
struct Seen {
    ThTm::ObservationState state;
    ThTm::Phase liquid, second;
    double Vobserved = 0.0, phi = 0.0;
    ThTm::Phase bulk;
};
struct Inclusion {
    double x, V;
    bool quartz;
    double Th, Ph;  // of the isochore window
};
Seen seenAt(DissolutionMode mode, double Tm, const Inclusion& inclusion)
{
    Seen seen;
    seen.state = ThTm::observationState(mode, Tm);
    seen.liquid = seen.state.liquid;
    seen.second = *ThTm::secondPhase(mode, seen.state);
    seen.Vobserved = inclusion.V;
    if (inclusion.quartz)
        seen.Vobserved *= QuartzVolume(seen.state.T, seen.state.P)[QuartzSlot::Volume] /
                          QuartzVolume(inclusion.Th, inclusion.Ph)[QuartzSlot::Volume];
    seen.phi = (1.0 / seen.Vobserved - 1.0 / seen.second.V) / (1.0 / seen.liquid.V - 1.0 / seen.second.V);
    seen.bulk = ThTm::mixture(seen.liquid, seen.second, seen.phi);
    return seen;
}

// The Tm of the mode whose observation state makes up x: the lowest on a grid of the mode's range
// up to Th, closed by Brent's method.
std::optional<double> dissolutionTemperature(DissolutionMode mode, double lowest, double highest,
                                             const Inclusion& inclusion)
{
    const auto residual = [&](double Tm) { return seenAt(mode, Tm, inclusion).bulk.x - inclusion.x; };
    highest = std::min(highest, inclusion.Th);
    constexpr int kSteps = 200;
    double a = lowest, ra = residual(a);
    for (int k = 1; k <= kSteps; ++k) {
        const double b = lowest + (highest - lowest) * k / kSteps, rb = residual(b);
        if ((ra <= 0.0) != (rb <= 0.0)) {
            const RootSearchResult r = Root_Brent(residual, a, b, kBrentFinest, SignChange::Required);
            if (r.found) return r.root;
        }
        a = b;
        ra = rb;
    }
    return std::nullopt;
}

struct Observation {
    ThTm::Observations observed;
    double Tm = 0.0;  // K, before it is shown
};
std::optional<Observation> observationOf(const HomogenizationConditions& h, const Inclusion& inclusion)
{
    Observation o;
    o.observed.Th = shownTemperature(inclusion.Th);
    o.observed.quartz = inclusion.quartz;
    if (h.type == HomogenizationType::VapourusCurve) {
        o.observed.dissolution = DissolutionMode::HaliteLVToSV;
        o.observed.homogenization = HomogenizationMode::SVToV;
        o.observed.Tm = kSlvLowestTemperature;  // refused whatever the temperature
        return o;
    }
    std::vector<Dissolution> modes(std::begin(kDissolutionModes), std::end(kDissolutionModes));
    if (h.type == HomogenizationType::LiquidusAboveZero) {
        modes = {{DissolutionMode::HaliteLVToSL, kSlvLowestTemperature, kNaClTriplePoint}};
        o.observed.homogenization = HomogenizationMode::SLToL;
    } else {
        o.observed.homogenization =
            h.type == HomogenizationType::BubblePoint ? HomogenizationMode::LVToL : HomogenizationMode::LVToV;
    }
    for (const Dissolution& d : modes) {
        if (const auto Tm = dissolutionTemperature(d.mode, d.lowest, d.highest, inclusion)) {
            o.observed.dissolution = d.mode;
            o.Tm = *Tm;
            o.observed.Tm = shownTemperature(*Tm);
            return o;
        }
    }
    return std::nullopt;
}

// How far the microthermometry window's x and V may lie from the inclusion's: the shown digits of Th
// (one unit of the last: half from the display, half from the searches that close to it), half a unit
// of the last shown digit of Tm, and the search of the liquid fraction, which ends within 2 tol1 of
// its root (tol1 = 2 3e-9 phi + 5e-11), each times the slope of the result. At a fixed Tm the bulk
// moves along the mixing line of the observation state with phi, and its Th with it (dTh/dphi); a
// change of Tm at a fixed Th moves the bulk with the observation state and phi back to Th.
struct Tolerance {
    double x, V;
};
Tolerance toleranceOf(const Observation& o, const Inclusion& inclusion)
{
    const auto thOf = [&](const ThTm::Phase& bulk, const Seen& seen) {
        const double Vh = bulk.V * inclusion.V / seen.Vobserved;
        return isochoreHomogenization(bulk.x, Vh, false).point[HomogenizationSlot::Temperature];
    };
    const Seen seen = seenAt(o.observed.dissolution, o.Tm, inclusion);
    const double dphi = 1e-4 * seen.phi;
    const ThTm::Phase moved = ThTm::mixture(seen.liquid, seen.second, seen.phi + dphi);
    const double dThdphi = (thOf(moved, seen) - inclusion.Th) / dphi;
    const double dxdphi = (moved.x - seen.bulk.x) / dphi, dVdphi = (moved.V - seen.bulk.V) / dphi;

    const double dTm = 1e-2;
    const Seen warmer = seenAt(o.observed.dissolution, o.Tm + dTm, inclusion);
    const ThTm::Phase atPhi = ThTm::mixture(warmer.liquid, warmer.second, seen.phi);
    const double dThdTm = (thOf(atPhi, warmer) - inclusion.Th) / dTm;
    // At a fixed Th: the bulk of phi moved by the observation state, and phi back to Th.
    const double dxdTm = (atPhi.x - seen.bulk.x) / dTm - dxdphi * dThdTm / dThdphi;
    const double dVdTm = (atPhi.V - seen.bulk.V) / dTm - dVdphi * dThdTm / dThdphi;

    const double dTh = shownTemperatureUnit(inclusion.Th);
    const double dTmShown = 0.5 * shownTemperatureUnit(o.Tm);
    const double dphiSearch = 2.0 * (2.0 * 3e-9 * seen.phi + 0.5 * 1e-10);
    return {std::fabs(dxdphi / dThdphi) * dTh + std::fabs(dxdTm) * dTmShown + std::fabs(dxdphi) * dphiSearch,
            std::fabs(dVdphi / dThdphi) * dTh + std::fabs(dVdTm) * dTmShown + std::fabs(dVdphi) * dphiSearch};
}

struct Case {
    const char* what;
    double x, V;
    bool quartz;
    Message refused = Message::None;  // the microthermometry window's message, None: it gives results
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class IsochoreMicrothermometryRoundTrip : public testing::TestWithParam<Case> {};

TEST_P(IsochoreMicrothermometryRoundTrip, GivesBackTheBulk)
{
    const Case& c = GetParam();
    const HomogenizationConditions h = isochoreHomogenization(c.x, c.V, c.quartz);
    ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
    const Inclusion inclusion{c.x, c.V, c.quartz, h.point[HomogenizationSlot::Temperature],
                              h.point[HomogenizationSlot::Pressure]};
    const auto o = observationOf(h, inclusion);
    ASSERT_TRUE(o) << "no dissolution temperature makes up x " << c.x;
    const ThTm::Outcome out = ThTm::calculate(o->observed);
    SCOPED_TRACE(testing::Message() << "Th " << inclusion.Th << " K, Tm " << o->Tm << " K, dissolution "
                                    << static_cast<int>(o->observed.dissolution));
    ASSERT_EQ(out.message, c.refused);
    if (c.refused != Message::None) {
        EXPECT_FALSE(out.hasResults);
        return;
    }
    ASSERT_TRUE(out.hasResults);
    const Seen seen = seenAt(o->observed.dissolution, o->Tm, inclusion);
    const Tolerance tolerance = toleranceOf(*o, inclusion);
    EXPECT_NEAR(out.x, c.x, tolerance.x);
    EXPECT_NEAR(out.V, seen.Vobserved, tolerance.V);
    EXPECT_NEAR(out.P, inclusion.Ph, 1e-6 * inclusion.Ph);
    // The bulk given back homogenizes at Th on the boundary of its path, the quartz host taking the
    // observation state as its reference.
    const int boundary = o->observed.homogenization == HomogenizationMode::LVToL   ? HomogenizationBoundary::Bubble
                         : o->observed.homogenization == HomogenizationMode::LVToV ? HomogenizationBoundary::Dew
                                                                                    : HomogenizationBoundary::Liquidus;
    const inclusion_state::Inclusion given{
        out.x, out.V, c.quartz ? QuartzVolume(seen.state.T, seen.state.P)[QuartzSlot::Volume] : 0.0};
    const HomogenizationPoint point{o->observed.Th, out.P,
                                    inclusion_state::CorrectedVolume(given, o->observed.Th, out.P)};
    EXPECT_EQ(inclusion_state::JudgeHomogenization(given, boundary, point, inclusion_state::kHeatingStageResolution).fault, "");
}

const Case kCases[] = {
    // Ice melts last; the inclusion homogenizes into the liquid.
    {"x 0.001, liquid-rich", 0.001, 20.0, false},
    {"x 0.01, liquid-rich", 0.01, 25.0, false},
    {"x 0.01, liquid-rich, quartz", 0.01, 25.0, true},
    {"x 0.05, bubble point at 427.85086 degrees C", 0.05, 30.0, false},
    // Hydrohalite melts last.
    {"x 0.09, hydrohalite", 0.09, 22.0, false},
    {"x 0.09, hydrohalite, quartz", 0.09, 22.0, true},
    // Halite dissolves, then liquid and vapour homogenize into the liquid.
    {"x 0.15, halite then bubble point", 0.15, 24.0, false},
    {"x 0.2, halite then bubble point, quartz", 0.2, 25.0, true},
    {"x 0.5, halite then bubble point", 0.5, 30.0, false},
    // The vapour disappears beside halite, which dissolves last.
    {"x 0.2, halite dissolution", 0.2, 22.0, false},
    {"x 0.3, halite dissolution", 0.3, 24.0, false},
    {"x 0.3, halite dissolution, quartz", 0.3, 24.0, true},
    // Dew points.
    {"x 0.001, dew point", 0.001, 60.0, false},
    {"x 0.001, dew point, quartz", 0.001, 60.0, true},
    {"x 0.001, dew point of a vapour-rich inclusion", 0.001, 150.0, false},
    {"x 0.01, dew point at 1141.9740 degrees C", 0.01, 100.0, false},
    // Dilute vapour-rich inclusions whose lighter neighbours homogenize on the vapourus, with no dew
    // point, and the still lighter ones far above Th; the denser neighbours of the first homogenize
    // below their critical temperature, some ending their dew-point search on points that are no state.
    {"x 1e-4, dew point at 378.05739 degrees C", 1e-4, 135.0, false},
    {"x 1e-4, dew point at 384.75408 degrees C", 1e-4, 140.0, false},
    {"x 1e-4, dew point at 395.46692 degrees C", 1e-4, 150.0, false},
    {"x 1e-4, dew point at 408.87671 degrees C", 1e-4, 160.0, false},
    {"x 3e-5, dew point at 375.69714 degrees C", 3e-5, 204.0, false},
    // Very dilute vapour-rich inclusions reach their dew point below the critical temperature of
    // their bulk: the microthermometry window refuses "LV to V" there.
    {"x 1.097e-4, dew point at 369.433 degrees C", 1.097e-4, 120.30, false, Message::BelowCriticalTemperature},
    {"x 1e-12, dew point at 340.09556 degrees C", 1e-12, 194.0, false, Message::BelowCriticalTemperature},
    // Halite beside the vapour to the end: no calculation homogenizes into the vapour beside halite.
    {"x 1e-4, vapourus", 1e-4, 200.0, false, Message::NoCalculationForHaliteSV},
};

// The case's description with every character that is no letter or digit as an underscore.
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.what;
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}
INSTANTIATE_TEST_SUITE_P(Bulks, IsochoreMicrothermometryRoundTrip, testing::ValuesIn(kCases), caseName);

// Observations in a quartz host whose bulks reach their boundary near the alpha-beta transition of
// the host, or where the boundary's volume hardly changes with the temperature while the host expands:
// a bulk's boundary can meet the inclusion at several temperatures there (its path folds), and the
// inclusion can turn one fluid, regain its second phase and turn one fluid again. A heating stage
// shows the first homogenization: each result first homogenizes at the typed Th in its host, the host
// taking the observation state as its reference, and its molar volume carried by the host to (Th, P)
// and typed into the isochore window ("hom. cond." from the homogenization point) homogenizes at Th.
// No bulk homogenizes first at Th where the bulk on its boundary there meets it only in the sense in
// which the second phase comes back on heating (x 0.0107 at 590 degrees C, the halite of Tm 400
// degrees C at 582 degrees C), or where it turned one fluid below Th (x 0.0107 at 595 and 600 degrees
// C: its liquid vanishes at 568.83 and 580.22 degrees C, comes back from about 592 degrees C and
// vanishes again at Th; the halite of Tm 400 degrees C at 590 and 596 degrees C, dissolved first at
// 573.95 and 569.48 degrees C); the result says which, and where it homogenized first. Between
// neighbouring bulks the first homogenization jumps across those Th where the fold opens (Tm -2: from
// 601.21 to 586.85 degrees C). At the kink of the host's volume at its transition the liquid's volume
// can reach the bulk's and fall below it again a little higher: a stretch of one fluid that lasts
// 0.05 K is the first homogenization, though the vapour comes back and the inclusion homogenizes again
// near 598.8 degrees C (hydrohalite of Tm -12.2 degrees C at 594.13 to 594.43 degrees C); a shorter one
// is a touch. Where the bulk on its boundary at Th only touches it, the bulk beside it at the edge of
// the jump of the first homogenization is shown where it first homogenizes within the tolerance of Th
// (a note names the jump); at 594.53 degrees C no bulk of Tm -12.2 degrees C does: those whose stretch
// lasts first homogenize no higher than about 594.46 degrees C, and the bulk on its boundary at Th,
// one fluid from 594.44 degrees C, regains its vapour there.
TEST(IsochoreMicrothermometryRoundTrip, GivesTheBulkThatHomogenizesAtThAcrossTheFoldsOfAQuartzHost)
{
    const struct {
        DissolutionMode dissolution;
        HomogenizationMode homogenization;
        double Tm, Th;  // degrees C
        Message message;
        ThTmFold fold = ThTmFold::None;
        double first = 0.0;  // degrees C, where the refused bulk homogenized first
    } cases[] = {
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -2.0, 595.0, Message::NoSolution,
         ThTmFold::HomogenizedBelow, 568.825},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -2.0, 600.0, Message::NoSolution,
         ThTmFold::HomogenizedBelow, 580.22089},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -2.0, 587.0, Message::NoSolution,
         ThTmFold::SecondPhaseReturns},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -2.0, 590.0, Message::NoSolution,
         ThTmFold::SecondPhaseReturns},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -2.0, 593.0, Message::NoSolution,
         ThTmFold::SecondPhaseReturns},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -2.0, 602.0, Message::None},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -13.65, 598.04, Message::NoSolution,
         ThTmFold::HomogenizedBelow, 592.999},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -1.0, 595.0, Message::NoSolution,
         ThTmFold::HomogenizedBelow, 576.056},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -1.0, 598.0, Message::None},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -1.0, 485.0, Message::None},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -1.0, 495.0, Message::NoSolution,
         ThTmFold::SecondPhaseReturns},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -0.5, 470.0, Message::None},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToL, -10.0, 505.0, Message::None},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToL, -5.0, 445.0, Message::None},
        // The bubble-point search of this bulk closes on its later bubble point, at 598.10 degrees C.
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToL, -20.0, 592.0, Message::None},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToL, -20.0, 598.0, Message::NoSolution,
         ThTmFold::HomogenizedBelow, 591.737},
        {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, 300.0, 595.0, Message::NoSolution,
         ThTmFold::HomogenizedBelow, 584.516},
        {DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 400.0, 582.0, Message::NoSolution,
         ThTmFold::SecondPhaseReturns},
        {DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 400.0, 590.0, Message::NoSolution,
         ThTmFold::HomogenizedBelow, 573.953},
        {DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 400.0, 596.0, Message::NoSolution,
         ThTmFold::HomogenizedBelow, 569.481},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, -12.2, 594.0, Message::None},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, -12.2, 594.13, Message::None},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, -12.2, 594.33, Message::None},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, -12.2, 594.43, Message::None},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, -12.2, 594.53, Message::NoSolution,
         ThTmFold::SecondPhaseReturns},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, -12.2, 598.87, Message::None},
        {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, 138.51, 593.30, Message::None},
        // The bulks beside the jump at the kink touch their boundary at 590.06 degrees C, one fluid for
        // less than 0.01 K before their vapour comes back: none homogenizes at 590.10.
        {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, 351.21, 590.10, Message::NoSolution,
         ThTmFold::SecondPhaseReturns},
        // The first homogenization rises steadily with the liquid fraction up to 593.41 degrees C
        // (x 0.1130759, V 30.056713 one fluid from 593.37 to 593.63), and jumps up to the kink above.
        {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, 138.51, 593.37, Message::None},
        // The bulk on its boundary at Th touches it: one fluid 593.480 to 593.520 degrees C only (x
        // 0.1130758764, V 30.05674797), then liquid + vapour up to 598.81. The bulk a little denser at
        // the edge of the jump of the first homogenization stays one fluid for 0.05 K from 593.475
        // degrees C: shown, with a note.
        {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, 138.51, 593.48, Message::None},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, -20.19, 594.50, Message::None},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, -20.19, 594.60, Message::None},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, -15.02, 594.28, Message::None},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, -15.02, 594.48, Message::None},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, -16.34, 594.37, Message::None},
        // One fluid 594.570 to 594.606 degrees C only (x 0.08884258703, V 31.39861651), then liquid +
        // vapour up to 598.845; the bulk at the edge of the jump first homogenizes at 594.563.
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, -16.35, 594.57, Message::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dissolution " << static_cast<int>(c.dissolution) << ", Tm " << c.Tm
                                        << ", Th " << c.Th);
        ThTm::Observations observed;
        observed.dissolution = c.dissolution;
        observed.homogenization = c.homogenization;
        observed.Tm = c.Tm + kCelsiusZero;
        observed.Th = c.Th + kCelsiusZero;
        observed.quartz = true;
        const ThTm::Outcome out = ThTm::calculate(observed);
        ASSERT_EQ(out.message, c.message);
        EXPECT_EQ(out.fold, c.fold);
        if (c.fold == ThTmFold::HomogenizedBelow) {
            EXPECT_NEAR(out.ThReached - kCelsiusZero, c.first, 2e-3);
        }
        if (c.message != Message::None) continue;
        ASSERT_TRUE(out.hasResults);
        const ThTm::ObservationState state = ThTm::observationState(c.dissolution, observed.Tm);
        const QuartzReferenceVolume Vq = QuartzVolume(state.T, state.P)[QuartzSlot::Volume];
        const inclusion_state::Inclusion given{out.x, out.V, Vq};
        // Beside a jump of the first homogenization (a note names it) the bulk homogenizes at the
        // temperature the note names, within the tolerance of Th.
        const double Th = out.reach == ThTmReach::Closed ? observed.Th : out.ThReached;
        EXPECT_NEAR(Th, observed.Th, kThTmHomogenizationTolerance);
        const double Vh = inclusion_state::CorrectedVolume(given, Th, out.P);
        const int path = c.homogenization == HomogenizationMode::LVToL   ? ThTmMode::Bubble
                         : c.homogenization == HomogenizationMode::LVToV ? ThTmMode::Dew
                                                                          : ThTmMode::Liquidus;
        // The bulk lies on its boundary at the typed Th to a unit of its last shown digit, and
        // homogenizes there first on heating in its host.
        EXPECT_EQ(inclusion_state::JudgeHomogenization(given, ThTm_Boundary(path), {Th, out.P, Vh},
                                                       shownTemperatureUnit(Th))
                      .fault,
                  "");
        // The bubble-point search finds no point of some such bulks (Tm -10 and -5 here): the checker's
        // scan of the bubble-point curve upward from the critical temperature of water holds them to
        // their first bubble point.
        const double first =
            ThTm_Homogenization(path, out.x, out.V, Vq, kShownPressureDigits)[HomogenizationSlot::Temperature];
        if (first > 0.0 || path != ThTmMode::Bubble) {
            EXPECT_NEAR(first, Th, shownTemperatureUnit(Th));
        }
        if (path == ThTmMode::Bubble) {
            // At the kink the liquid's volume nears the bulk's flatly where a stretch of one liquid
            // begins: the checker's bisection and the model's cross there up to 2e-3 K apart.
            EXPECT_NEAR(inclusion_state::FirstBubblePoint(given, kHaarCriticalTemperature, Th + 1.0), Th, 2e-3);
        }
        // The isochore window's homogenization gives it back to twice the reach within which that
        // closes on its boundary: where the boundary's volume hardly changes with the temperature
        // (x 0.0054 near 485 degrees C) it lies 1.15e-3 K off.
        EXPECT_NEAR(isochoreHomogenization(out.x, Vh, true).point[HomogenizationSlot::Temperature], Th,
                    2.0 * kHomogenizationBoundaryReach);
    }
}

// Above about 1087 degrees C the dew-point curve of x 0.052 to 0.072 folds: the vapour's volume along
// it falls, rises and falls again with the temperature. A bulk on its high-pressure branch at Th (x
// 0.0636 at 272.555 MPa for Tm -43 degrees C, Th 1200 degrees C) turns one fluid near 1049 degrees C,
// regains its liquid from about 1137 degrees C and turns one fluid again at Th; the bulk whose first
// homogenization lies at Th is the vapour-rich one on the low-pressure branch. The one shown never
// holds one fluid below Th (the state scan of the inclusion, 5 K apart down to 300 K below), with and
// without a host, and homogenizes first at Th by the model's own homogenization. In quartz at 1150
// degrees C the walk down the low-pressure branch passed below the pressure of liquid + vapour +
// halite, where the inclusion holds vapour and halite, and met a false first homogenization at 279
// degrees C there.
TEST(IsochoreMicrothermometryRoundTrip, GivesTheBulkThatHomogenizesFirstAtThWhereTheDewPointCurveFolds)
{
    const struct {
        DissolutionMode dissolution;
        double Tm, Th;  // degrees C
        bool quartz;
        double P;  // MPa, shown
    } cases[] = {
        {DissolutionMode::HydrohaliteLVToLV, -43.0, 1200.0, true, 0.37637},
        {DissolutionMode::HydrohaliteLVToLV, -43.0, 1200.0, false, 0.37669},
        {DissolutionMode::HydrohaliteLVToLV, -43.0, 1190.0, false, 0.33235},
        {DissolutionMode::HydrohaliteLVToLV, -43.0, 1150.0, true, 0.20113},
        {DissolutionMode::IceLVToLV, -14.0, 1175.0, false, 0.28046},
        {DissolutionMode::IceLVToLV, -14.0, 1200.0, true, 0.38324},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dissolution " << static_cast<int>(c.dissolution) << ", Tm " << c.Tm
                                        << ", Th " << c.Th << (c.quartz ? ", quartz" : ""));
        ThTm::Observations observed;
        observed.dissolution = c.dissolution;
        observed.homogenization = HomogenizationMode::LVToV;
        observed.Tm = c.Tm + kCelsiusZero;
        observed.Th = c.Th + kCelsiusZero;
        observed.quartz = c.quartz;
        const ThTm::Outcome out = ThTm::calculate(observed);
        ASSERT_EQ(out.message, Message::None);
        ASSERT_TRUE(out.hasResults && out.hasPressure);
        EXPECT_NEAR(out.P, c.P, 1e-5);
        const ThTm::ObservationState state = ThTm::observationState(c.dissolution, observed.Tm);
        const QuartzReferenceVolume Vq = c.quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
        const inclusion_state::Inclusion given{out.x, out.V, Vq};
        double oneFluidAt = 0.0;  // K
        for (double T = observed.Th - 1.0; T > observed.Th - 300.0 && oneFluidAt == 0.0; T -= 5.0)
            if (inclusion_state::HoldsOneFluidOnly(given, T)) oneFluidAt = T;
        EXPECT_EQ(oneFluidAt, 0.0) << "one fluid at " << oneFluidAt - kCelsiusZero << " C";
        EXPECT_NEAR(ThTm_Homogenization(ThTmMode::Dew, out.x, out.V, Vq, kShownPressureDigits)[HomogenizationSlot::Temperature],
                    observed.Th, shownTemperatureUnit(observed.Th));
    }
}

// A number as the windows show it, to 8 significant digits, typed back.
double shownNumber(double v) { return nearestShown(v); }

// Into the vapour at the model's upper temperature, 1200 degrees C: the bulk shown, its molar volume
// carried by its host to the shown homogenization pressure at Th and typed into the isochore window
// without a correction, homogenizes on the dew-point curve at or just below 1200 degrees C within what
// its shown digits allow, and the result carries no note. The bulks a unit of their last digits denser
// or less dense homogenize a few 1e-4 K either side of 1200 degrees C; those above count there as
// homogenizing above the model's range ("exceeding 1200 degrees C"), and in a quartz host the
// dew-point searches of those bulks end on 1200 degrees C itself.
TEST(IsochoreMicrothermometryRoundTrip, GivesABulkHomogenizingWithinTheModelAtItsUpperTemperature)
{
    const struct {
        DissolutionMode dissolution;
        double Tm;  // degrees C
        bool quartz;
    } cases[] = {
        {DissolutionMode::HydrohaliteLVToLV, -4.72, true}, {DissolutionMode::HydrohaliteLVToLV, 0.0, true},
        {DissolutionMode::IceLVToLV, -20.0, true},         {DissolutionMode::IceLVToLV, -5.0, true},
        {DissolutionMode::HaliteLVToLV, 100.0, true},      {DissolutionMode::IceLVToLV, -5.0, false},
        {DissolutionMode::HaliteLVToLV, 200.0, false},     {DissolutionMode::HydrohaliteLVToLV, -10.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dissolution " << static_cast<int>(c.dissolution) << ", Tm " << c.Tm
                                        << ", quartz " << c.quartz);
        ThTm::Observations observed;
        observed.dissolution = c.dissolution;
        observed.homogenization = HomogenizationMode::LVToV;
        observed.Tm = c.Tm + kCelsiusZero;
        observed.Th = kHighestIsochoreTemperature;
        observed.quartz = c.quartz;
        const ThTm::Outcome out = ThTm::calculate(observed);
        ASSERT_EQ(out.message, Message::None);
        ASSERT_TRUE(out.hasResults);
        EXPECT_EQ(out.reach, ThTmReach::Closed);
        const ThTm::ObservationState state = ThTm::observationState(c.dissolution, observed.Tm);
        const QuartzReferenceVolume Vq = c.quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
        const double x = shownNumber(out.x), V = shownNumber(out.V), P = shownNumber(out.P);
        const double Vh = shownNumber(V * (c.quartz ? quartzFactor(observed.Th, P, Vq) : 1.0));
        const HomogenizationConditions h = isochoreHomogenization(x, Vh, false);
        ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
        EXPECT_EQ(h.type, HomogenizationType::DewPoint);
        const double Th = h.point[HomogenizationSlot::Temperature];
        EXPECT_LE(Th, observed.Th);
        EXPECT_GE(Th, observed.Th - 2.0 * shownTemperatureUnit(observed.Th));
    }
}

}  // namespace
