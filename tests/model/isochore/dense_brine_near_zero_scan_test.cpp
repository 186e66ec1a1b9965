// Dense brines whose halite dissolves near 0 °C: x 0.1020 to 0.1040 and V 17.36 to 17.76 cm3/mol,
// typed with those digits, without a quartz host. Near 0 °C at 200-221 MPa their halite liquidus
// has a minimum below x, where a search of the liquidus temperature can miss the liquidus. Each
// inclusion either dissolves its halite on heating at a homogenization that the checker accepts, or
// holds one liquid from 0.11 °C and is of the type that homogenizes on the liquidus below 0 °C; its
// SLV intersections and table rows are states of it.
//
// Seeded dense brines near halite saturation, x 0.0985 to 0.1075 and V 16.4 to 18.6 cm3/mol, whose
// halite liquidus folds between 0 and some 80 °C at hundreds of MPa: such an inclusion can be one
// liquid at 0.11 °C, hold halite from a few °C up and lose it again higher. "hom. cond." and the
// room-temperature text of "SLV intersection*" are judged by the inclusion's states on heating.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/water/water.h"
#include "procedures/isochore/isochore_presses.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/model/isochore/isochore_press_scan.h"
#include "tests/support/seeded_draws.h"

namespace {

// The grid as typed: a composition and a molar volume from their decimal digits.
double typed(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return std::strtod(text, nullptr);
}

constexpr double kLowestTableTemperature = 0.11;  // °C, the lowest temperature of the window's table

TEST(DenseBrineNearZeroScan, EveryInclusionHomogenizesOrIsOneLiquidFromTheTableStart)
{
    press_scan::Tally tally;
    int dissolving = 0, oneLiquid = 0;
    std::ostringstream faults;
    for (int i = 0; i <= 20; ++i) {
        const double x = typed("%.4f", 0.1020 + 0.0001 * i);
        for (int j = 0; j <= 40; ++j) {
            const double V = typed("%.2f", 17.36 + 0.01 * j);
            const press_scan::Presses run =
                press_scan::press(x, V, press_scan::Quartz::None, kLowestTableTemperature, 20.11, 5.0, tally);
            if (run.homogenized) {
                ++dissolving;
                continue;
            }
            const bool belowZero = run.h.type == HomogenizationType::LiquidusBelowZero;
            if (belowZero && inclusion_state::HoldsOneFluidOnly({x, V}, kLowestTableTemperature + kCelsiusZero)) {
                ++oneLiquid;
                continue;
            }
            faults << "x " << x << ", V " << V << ": type " << run.h.type << ", outcome " << run.h.outcome << "\n";
        }
    }
    EXPECT_EQ(faults.str(), "");
    EXPECT_TRUE(tally.faults.empty()) << press_scan::summary(tally);
    std::printf("%d dissolve their halite, %d are one liquid from 0.11 C\n", dissolving, oneLiquid);
}

// Named inclusions: where the checker finds liquid + halite and then one liquid on heating, Th lies
// between the two temperatures; an inclusion of one liquid from 0.11 °C is of the type that
// homogenizes below 0 °C, and its SLV press says it is one liquid at room temperature.
TEST(DenseBrineNearZero, HomogenizesBetweenTheCheckersLastHaliteAndFirstLiquid)
{
    struct Case { double x, V, lastHalite, oneLiquid; };  // °C
    constexpr Case kCases[] = {{0.104, 17.4, 4.75, 5.0}, {0.102, 17.75, 1.5, 1.75}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const IsochorePresses presses = IsochorePressesBeforeTheTable(c.x, c.V, QuartzCorrection::None);
        ASSERT_EQ(presses.h.outcome, HomogenizationOutcome::Homogenizes);
        EXPECT_EQ(presses.h.type, HomogenizationType::LiquidusAboveZero);
        const double Th = presses.bounds.Th - kCelsiusZero;
        EXPECT_GT(Th, c.lastHalite);
        EXPECT_LT(Th, c.oneLiquid);
        const inclusion_state::Inclusion inclusion{c.x, c.V};
        EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inclusion, c.lastHalite + kCelsiusZero)),
                  inclusion_state::Kind::LiquidHalite);
        EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(inclusion, c.oneLiquid + kCelsiusZero));
    }
    const IsochorePresses belowZero =
        IsochorePressesBeforeTheTable(0.1036501348356608, 17.378453656218657, QuartzCorrection::None);
    EXPECT_EQ(belowZero.h.type, HomogenizationType::LiquidusBelowZero);
    EXPECT_STREQ(belowZero.slv.message, "At room temperature: fluid in L field at high pressures");
    EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly({0.1036501348356608, 17.378453656218657}, 20.11 + kCelsiusZero));
}

// How an inclusion homogenizes on heating from the lowest temperature of the table, by its states:
// Th is the first temperature at which it passes from more than one phase to one fluid and stays
// one fluid for a heating stage's resolution, a passage from liquid + halite counting at no more
// than the highest pressure of the halite liquidus (600 MPa). Without such a passage, an inclusion
// that holds halite anywhere on its path up to 1000 MPa homogenizes above that pressure; one that
// holds none is of the type whose halite dissolves below 0 °C.
struct HeatingVerdict {
    std::int64_t type = HomogenizationType::NotDetermined;  // NotDetermined: the states tell none
    double Th = 0.0, Ph = 0.0;                                // K, MPa, of a passage into one fluid
    inclusion_state::HeatingPath path;
};

bool holdsHalite(inclusion_state::Kind kind)
{
    using inclusion_state::Kind;
    return kind == Kind::LiquidHalite || kind == Kind::VapourHalite || kind == Kind::LiquidVapourHalite;
}

bool holdsHaliteAnywhere(const inclusion_state::HeatingPath& path)
{
    for (const auto& stretch : path)
        if (holdsHalite(stretch.kind)) return true;
    return false;
}

// The passage into one fluid that counts, the index of its stretch in the path; -1 where none.
int countedPassage(const inclusion_state::HeatingPath& path)
{
    using inclusion_state::Kind;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const inclusion_state::HeatingStretch &before = path[i - 1], &after = path[i];
        if (after.kind != Kind::OneFluid || before.kind == Kind::None) continue;
        if (after.T_to - after.T_from < inclusion_state::kHeatingStageResolution) continue;
        if (before.kind == Kind::LiquidHalite && after.P_from > kHaliteLiquidusTopPressure) continue;
        return static_cast<int>(i);
    }
    return -1;
}

// A path that ends without a state has reached the top of the states' pressures, 1000 MPa, where
// its last state lies this close to it (MPa).
constexpr double kReachedHighestPressure = 999.0;

HeatingVerdict homogenizationOnHeating(const inclusion_state::Inclusion& inclusion)
{
    using inclusion_state::Kind;
    HeatingVerdict verdict;
    // The pressure of these isochores rises on heating: once halite has been held and the pressure
    // has passed 600 MPa, no later passage counts.
    const auto enough = [](const inclusion_state::HeatingPath& path) {
        return countedPassage(path) >= 0 ||
               (holdsHaliteAnywhere(path) && path.back().P_to > kHaliteLiquidusTopPressure);
    };
    verdict.path = inclusion_state::StatesOnHeating(inclusion, kLowestTableTemperature + kCelsiusZero,
                                                    kHighestIsochoreTemperature, enough);
    const inclusion_state::HeatingPath& path = verdict.path;
    if (const int i = countedPassage(path); i >= 0) {
        const Kind before = path[i - 1].kind;
        verdict.type = before == Kind::LiquidHalite   ? HomogenizationType::LiquidusAboveZero
                       : before == Kind::LiquidVapour ? HomogenizationType::BubblePoint
                                                      : HomogenizationType::NotDetermined;
        verdict.Th = path[i].T_from;
        verdict.Ph = path[i].P_from;
        return verdict;
    }
    const bool halite = holdsHaliteAnywhere(path);
    const bool reachedTop = path.size() >= 2 && path.back().kind == Kind::None &&
                            path[path.size() - 2].P_to >= kReachedHighestPressure;
    if (halite && (reachedTop || path.back().P_to > kHaliteLiquidusTopPressure))
        verdict.type = HomogenizationType::AboveMaxPressure;
    else if (!halite && reachedTop)
        verdict.type = HomogenizationType::LiquidusBelowZero;
    return verdict;
}

std::string pathText(const inclusion_state::HeatingPath& path)
{
    std::ostringstream out;
    out.precision(6);
    for (const auto& s : path) {
        out << " " << inclusion_state::KindName(s.kind) << " " << s.T_from - kCelsiusZero;
        if (s.kind != inclusion_state::Kind::None) out << " to " << s.T_to - kCelsiusZero << " (" << s.P_to << " MPa)";
        out << ";";
    }
    return out.str();
}

// What "hom. cond." gave: its type, and Th and Ph where it homogenizes, else the maximum pressure of
// a type-6 message.
std::string shown(const HomogenizationConditions& h)
{
    std::ostringstream out;
    out.precision(9);
    out << "type " << h.type << ", outcome " << h.outcome;
    if (h.outcome == HomogenizationOutcome::Homogenizes)
        out << ", Th " << h.point[HomogenizationSlot::Temperature] - kCelsiusZero << " C at "
            << h.point[HomogenizationSlot::Pressure] << " MPa";
    if (h.outcome == HomogenizationOutcome::AboveMaxPressure) out << ", exceeds " << h.Pmax << " MPa";
    return out.str();
}

// Whether a type-6 message names 600 MPa, to the eight digits shown.
bool namesTheHighestPressure(const HomogenizationConditions& h)
{
    return std::fabs(h.Pmax - kHaliteLiquidusTopPressure) <= 1e-8 * kHaliteLiquidusTopPressure;
}

// What is wrong with "hom. cond." by the inclusion's states (empty: nothing).
std::string homogenizationFault(const inclusion_state::Inclusion& inclusion, const HomogenizationConditions& h,
                                const HeatingVerdict& truth)
{
    using namespace HomogenizationType;
    std::ostringstream out;
    out.precision(9);
    if (truth.type == NotDetermined) return "the states tell no homogenization:" + pathText(truth.path);
    const bool homogenizes = h.outcome == HomogenizationOutcome::Homogenizes;
    if (truth.type == LiquidusAboveZero || truth.type == BubblePoint) {
        if (!homogenizes || h.type != truth.type) {
            out << shown(h) << "; Th " << truth.Th - kCelsiusZero << " C";
        } else if (const double Th = h.point[HomogenizationSlot::Temperature];
                   !(std::fabs(Th - truth.Th) <= inclusion_state::kHeatingStageResolution)) {
            out << "Th " << Th - kCelsiusZero << " C; the states' " << truth.Th - kCelsiusZero << " C";
        } else if (const auto judged = inclusion_state::JudgeHomogenization(
                       inclusion, HomogenizationBoundaryOfType(h.type), h.point);
                   !judged.isState()) {
            out << "Th " << Th - kCelsiusZero << " C: " << judged.fault;
        }
    } else if (truth.type == AboveMaxPressure) {
        if (h.type != AboveMaxPressure || h.outcome != HomogenizationOutcome::AboveMaxPressure ||
            !namesTheHighestPressure(h))
            out << shown(h) << "; exceeds 600 MPa";
    } else if (h.type != LiquidusBelowZero || h.outcome != HomogenizationOutcome::NotCalculated) {
        out << shown(h) << "; no halite up to 1000 MPa";
    }
    if (out.str().empty()) return {};
    return out.str() + ";" + pathText(truth.path);
}

// What is wrong with the room-temperature text of "SLV intersection*" (empty where it says nothing of
// room temperature, or says what the inclusion holds at 20 °C): atRoomTemperature is the state of the
// inclusion corrected from the table's reference (Vq, 0 for none) there. Corrected from its Th, the
// inclusion at 20 °C differs from the uncorrected one by the quartz volume between the two states,
// which may tell halite apart from one liquid where halite appears near 20 °C: either one's text.
std::string roomTemperatureFault(const char* message, double x, double V, QuartzReferenceVolume Vq,
                                 const IsochorePoint& atRoomTemperature)
{
    constexpr std::string_view kOneLiquid = "At room temperature: fluid in L field at high pressures";
    constexpr std::string_view kWithHalite = "At room temperature: fluid in SL field at high pressures";
    if (!message || (message != kOneLiquid && message != kWithHalite)) return {};
    const auto textOf = [&](inclusion_state::Kind kind) {
        return kind == inclusion_state::Kind::OneFluid ? kOneLiquid
               : holdsHalite(kind)                     ? kWithHalite
                                                       : std::string_view{};
    };
    const inclusion_state::Kind kind = inclusion_state::KindOf(atRoomTemperature);
    if (message == textOf(kind)) return {};
    if (Vq > 0.0 && message == textOf(inclusion_state::KindOf(inclusion_state::StateAt({x, V}, kRoomTemperature))))
        return {};
    return "\"" + std::string(message) + "\", where at 20 C it holds " + inclusion_state::KindName(kind) + " at " +
           std::to_string(atRoomTemperature[IsochoreSlot::Pressure]) + " MPa";
}

// The draws: DENSE_BRINE_SCAN_SEED names the seed (96 unless it names another), and a count in
// each quartz mode, from the variable `variable` unless it is unset.
std::uint64_t denseBrineSeed()
{
    const char* seed = std::getenv("DENSE_BRINE_SCAN_SEED");
    return seed && *seed ? std::strtoull(seed, nullptr, 10) : 96u;
}

int drawsPerMode(const char* variable, int otherwise)
{
    const char* count = std::getenv(variable);
    return count && *count ? std::atoi(count) : otherwise;
}

// Without quartz and corrected from the homogenization point, whose "hom. cond." runs without the
// host (the inclusion has its volume V at the point it seeks); the room-temperature text speaks of
// the inclusion corrected from the table's reference, where it has one. The correction from the SLV
// intersection has no reference where the isochore does not cross the SLV curve, as in most of the
// band, and says so instead.
constexpr press_scan::Quartz kModes[] = {press_scan::Quartz::None, press_scan::Quartz::FromHomogenization};

struct Drawn {
    double x, V;
    press_scan::Quartz quartz;
    std::string where;
};

// The inclusions of a scan, named by the seed and the scan that draws them: the whole paths draw from
// the seed, the presses from its complement.
enum class Scan { Paths, Presses };
std::vector<Drawn> drawInclusions(std::uint64_t seed, Scan scan, int perMode)
{
    SeededDraws random{scan == Scan::Paths ? seed : ~seed};
    std::vector<Drawn> drawn;
    for (const press_scan::Quartz quartz : kModes) {
        for (int i = 0; i < perMode; ++i) {
            const double x = random.uniform(0.0985, 0.1075), V = random.uniform(16.4, 18.6);
            char where[180];
            std::snprintf(where, sizeof where, "seed %llu (%s), x %.17g, V %.17g, %s: ",
                          static_cast<unsigned long long>(seed), scan == Scan::Paths ? "paths" : "presses", x, V,
                          press_scan::quartzName(quartz));
            drawn.push_back({x, V, quartz, where});
        }
    }
    return drawn;
}

// Each inclusion's whole heating path (some 0.5 s each): its type, Th, and the room-temperature
// text. DENSE_BRINE_SCAN_PATHS inclusions in each mode.
TEST(DenseBrineNearSaturationScan, HomogenizesWhereItsStatesPassIntoOneFluid)
{
    const std::uint64_t seed = denseBrineSeed();
    const int perMode = drawsPerMode("DENSE_BRINE_SCAN_PATHS", 24);
    std::map<std::int64_t, int> types;
    int roomTexts = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const Drawn& d : drawInclusions(seed, Scan::Paths, perMode)) {
        const IsochorePresses presses = IsochorePressesBeforeTheTable(d.x, d.V, d.quartz);
        const HeatingVerdict truth = homogenizationOnHeating({d.x, d.V});
        ++types[truth.type];
        if (const std::string fault = homogenizationFault({d.x, d.V}, presses.h, truth); !fault.empty())
            ADD_FAILURE() << d.where << "hom. cond.: " << fault;
        const QuartzReferenceVolume Vq = presses.table.reference.Vq;
        const IsochorePoint atRoomTemperature = inclusion_state::StateAt({d.x, d.V, Vq}, kRoomTemperature);
        if (const std::string fault = roomTemperatureFault(presses.slv.message, d.x, d.V, Vq, atRoomTemperature);
            !fault.empty())
            ADD_FAILURE() << d.where << "SLV intersection*: " << fault;
        roomTexts += presses.slv.message && std::string_view(presses.slv.message).starts_with("At room");
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("seed %llu: %d inclusions in each mode, %d room-temperature texts, %.1f s; by the states:",
                static_cast<unsigned long long>(seed), perMode, roomTexts, seconds);
    for (const auto& [type, n] : types) std::printf(" type %lld %d;", static_cast<long long>(type), n);
    std::printf("\n");
}

// Many more inclusions, each judged at what "hom. cond." shows (a few states each): a homogenization
// point is a passage into one fluid by the checker's verdict, which judges a liquidus Th by the
// states beside it, and lies on the liquidus at no more than 600 MPa; a type-6 message names
// 600 MPa; type 0 is one fluid at 0.11 °C and at 20 °C; the solver does not fail (every inclusion
// of the band has Th, type 6 or type 0); and the room-temperature text is judged as above. Wrong
// liquidus Th have been seen on thin curves of the band (some 1.4 % of its liquidus
// homogenizations on a grid by 0.0005 and 0.02), which a few dozen whole paths seldom meet.
// DENSE_BRINE_SCAN_PRESSES inclusions in each mode.
TEST(DenseBrineNearSaturationScan, EveryShownResultHoldsAtTheStatesBesideIt)
{
    const std::uint64_t seed = denseBrineSeed();
    const int perMode = drawsPerMode("DENSE_BRINE_SCAN_PRESSES", 400);
    std::map<std::int64_t, int> types;
    const auto start = std::chrono::steady_clock::now();
    for (const Drawn& d : drawInclusions(seed, Scan::Presses, perMode)) {
        const IsochorePresses presses = IsochorePressesBeforeTheTable(d.x, d.V, d.quartz);
        const HomogenizationConditions& h = presses.h;
        const inclusion_state::Inclusion inclusion{d.x, d.V};
        ++types[h.type];
        std::string fault;
        if (h.outcome == HomogenizationOutcome::Homogenizes)
            fault = inclusion_state::JudgeHomogenization(inclusion, HomogenizationBoundaryOfType(h.type), h.point).fault;
        if (h.outcome == HomogenizationOutcome::Homogenizes && h.type == HomogenizationType::LiquidusAboveZero &&
            h.point[HomogenizationSlot::Pressure] > kHaliteLiquidusTopPressure * (1.0 + 1e-9))
            fault = "a liquidus homogenization above 600 MPa";
        if (h.outcome == HomogenizationOutcome::AboveMaxPressure && !namesTheHighestPressure(h))
            fault = "the message names " + std::to_string(h.Pmax) + " MPa";
        if (h.outcome == HomogenizationOutcome::SolverFailed) fault = "no result";
        const QuartzReferenceVolume Vq = presses.table.reference.Vq;
        const IsochorePoint atRoomTemperature = inclusion_state::StateAt({d.x, d.V, Vq}, kRoomTemperature);
        // Type 0 has no homogenization point, so no reference for the table either: the state at
        // 20 °C is the uncorrected inclusion's.
        if (h.type == HomogenizationType::LiquidusBelowZero) {
            const IsochorePoint atLowest = inclusion_state::StateAt(inclusion, kLowestTableTemperature + kCelsiusZero);
            for (const IsochorePoint& state : {atLowest, atRoomTemperature}) {
                if (const inclusion_state::Kind kind = inclusion_state::KindOf(state);
                    kind != inclusion_state::Kind::OneFluid)
                    fault = "type 0, where it holds " + std::string(inclusion_state::KindName(kind)) + " at " +
                            std::to_string(state[IsochoreSlot::Pressure]) + " MPa";
            }
        }
        if (!fault.empty()) ADD_FAILURE() << d.where << "hom. cond.: " << shown(h) << ": " << fault;
        if (const std::string text = roomTemperatureFault(presses.slv.message, d.x, d.V, Vq, atRoomTemperature);
            !text.empty())
            ADD_FAILURE() << d.where << "SLV intersection*: " << text;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("seed %llu: %d inclusions in each mode, %.1f s; shown:", static_cast<unsigned long long>(seed),
                perMode, seconds);
    for (const auto& [type, n] : types) std::printf(" type %lld %d;", static_cast<long long>(type), n);
    std::printf("\n");
}

}  // namespace
