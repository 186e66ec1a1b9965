// A seeded sweep of the liquid-vapour window over the whole range of each of its four modes. At
// inputs drawn from 0.01 to 2000 °C, 1e-4 to 700 MPa (beyond the end of the critical curve near 459
// MPa) and x(NaCl) 1e-24 to 1, with shares near the critical point of water, the SLV curve, the
// triple point of NaCl and above 1290 °C, each draw presses "Limits" and "calculation":
// - every number of both range texts is placed by one reader, which finds from the words around
//   it the input it bounds and the side of it on which the window takes a value, and fails on a
//   number or a sentence it cannot place;
// - each printed end is typed back (a temperature in degrees Celsius and in kelvin) and taken, and
//   the number a unit of its last digit beyond it is refused;
// - a "---" or a text that says there is none holds only where no sampled value is taken, "no
//   limitations" only where every sampled value is, a stretch that the text says values can vary
//   over only where the values inside it are taken, a gap ("except between", "no ... between",
//   "except above" up to the top of the range) only where a value inside it is refused (in each unit
//   of a temperature), and values above the highest end that leaves them open above are taken;
// - the calculation at the drawn inputs, where it has an answer, lies inside both printed ranges,
//   and every pressure or temperature it lists is the root to its shown digits: the model's
//   composition there and a unit of its last digit either side brackets the typed composition, or
//   the answer is a turn or an end of the limb that the typed composition stands for;
// - the liquid and vapour of a "Temperature and Pressure" answer, typed into the three other modes
//   (the liquid from the peritectic point on), are taken and closed the same way;
// - a text that bounds the input it follows from ("x(NaCl) has a maximum value of 1") holds no value
//   of the other input where the drawn one lies beyond that bound.
// The seed is kDefaultSeed unless LIQUID_VAPOUR_SWEEP_SEED names another. The counts by kind are
// printed, with a few examples of each failure.
#include "tests/windows/liquid_vapour/liquid_vapour_fixture.h"

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"
#include "procedures/liquid_vapour/liquid_vapour_points.h"
#include "procedures/shown_digits.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr unsigned kDefaultSeed = 7919;
constexpr int kDrawsPerMode = 250;
// Every this many draws of a mode with a temperature, the temperature is also typed beyond the model.
constexpr int kDrawsPerBeyondModel = 10;
// The share of range texts whose stretches between neighbouring printed ends are sampled.
constexpr double kBetweenEndsShare = 0.5;
// The temperatures of a vapour poorer than this are also tried at seeded points within
// kNearEndReach (°C) either side of each printed end, kNearEndSamples of them, half in each unit.
constexpr double kDiluteVapour = 1e-2;
constexpr double kNearEndReach = 2.0;
constexpr int kNearEndSamples = 16;
// The share of vapours drawn from the dilute ones, spread over their decades down to 1e-300.
constexpr double kDiluteVapourShare = 0.2;
constexpr double kPoorestVapourDrawn = 1e-300;

// The range of the sweep's inputs.
constexpr double kLowestCelsius = 0.01;   // the triple point of water
constexpr double kHighestCelsius = 2000;  // the end of the critical curve, the top of the model
constexpr double kLowestPressure = 1e-4;  // MPa
constexpr double kHighestPressure = 700;  // MPa, beyond the critical pressure at 2000 °C (about 459 MPa)
constexpr double kLowestComposition = 1e-24;
// The range text of a pressure prints a maximum temperature on the boiling curve of liquid NaCl up
// to this temperature (K).
constexpr double kHighestPrintedBoilingTemperature = 1773.15;

// ---- Printed numbers ----

enum class Quantity { Temperature, Pressure, Composition };
// The side of a printed end on which the window takes a value.
enum class Side { Above, Below };

const char* nameOf(Quantity q)
{
    return q == Quantity::Temperature ? "T" : q == Quantity::Pressure ? "P" : "x";
}

// The highest value of the sweep's range of an input, a temperature in degrees Celsius.
double topOf(Quantity q)
{
    return q == Quantity::Temperature ? kHighestCelsius : q == Quantity::Pressure ? kHighestPressure : 1.0;
}

// The number of 8 significant digits a unit of its last digit from `value` toward `side`, as the
// window prints it: 1 less a unit is 0.99999999.
QString step(double value, Side side)
{
    return kit::formatNumber(nextShown(value, side == Side::Above ? SolvingSide::Above : SolvingSide::Below));
}

Side opposite(Side s)
{
    return s == Side::Above ? Side::Below : Side::Above;
}

using window_user::kelvinText;

// ---- The modes ----

struct Mode {
    const char* radio;
    const char* name;
    Quantity first;   // dataEntry1
    Quantity second;  // dataEntry2
    Quantity answer;  // what the calculation lists
};
const Mode kTemperaturePressure{"TPRadioButton", "T and P", Quantity::Temperature, Quantity::Pressure,
                                Quantity::Composition};
const Mode kTemperatureLiquid{"XTliqRadioButton", "T and liquid x", Quantity::Temperature, Quantity::Composition,
                              Quantity::Pressure};
const Mode kTemperatureVapour{"XTvapRadioButton", "T and vapour x", Quantity::Temperature, Quantity::Composition,
                              Quantity::Pressure};
const Mode kPressureLiquid{"PXliqRadioButton", "P and liquid x", Quantity::Pressure, Quantity::Composition,
                           Quantity::Temperature};

// The two inputs of a press, a temperature as its degrees Celsius, and the unit it is typed in.
struct Inputs {
    QString first;
    QString second;
    Unit unit = Unit::Celsius;
};

QString describe(const Mode& mode, const Inputs& in)
{
    const auto input = [&](Quantity q, const QString& text) {
        return QStringLiteral("%1 %2%3").arg(QString::fromUtf8(nameOf(q)), text,
                                             q == Quantity::Temperature ? QStringLiteral(" \u00B0C") : QString());
    };
    return QStringLiteral("[%1, %2] %3, %4")
        .arg(QString::fromUtf8(mode.name), in.unit == Unit::Celsius ? QStringLiteral("\u00B0C") : QStringLiteral("K"),
             input(mode.first, in.first), input(mode.second, in.second));
}

// ---- The reader of the range texts ----

// What a range text claims about the input it bounds, given the other one.
struct PrintedEnd {
    QString text;
    double value = 0.0;
    Side side = Side::Above;
    const char* role = "";
};
struct Stretch {
    double lo = 0.0;
    double hi = 0.0;
    bool toTop = false;  // a gap from lo up to the top of the input's range, hi, which it holds
};

// A point a share f of the way from lo to hi, in the logarithm where they span more than a decade.
double pointBetween(double lo, double hi, double f)
{
    return lo > 0.0 && hi / lo > 10.0 ? lo * std::pow(hi / lo, f) : lo + (hi - lo) * f;
}
struct Reading {
    bool boundsFirst = false;  // the input it bounds: dataEntry1, else dataEntry2
    Quantity quantity = Quantity::Temperature;
    std::vector<PrintedEnd> ends;
    std::vector<Stretch> stretches;  // "can vary between": every value between is taken
    std::vector<Stretch> gaps;       // "except between", "no ... between", "except above": none inside
    std::vector<Stretch> answers;    // the pressures between which the calculation's answers lie
    std::vector<QString> criticalCompositions;
    QStringList noValue;            // the roles printed as "---": nothing is taken
    bool nothing = false;           // a sentence that says there is none: nothing is taken
    bool everything = false;        // "no limitations": everything is taken
    bool modelTop = false;          // the maximum exceeds the model: its highest temperature is taken
    bool belowRange = false;        // the minimum lies below 0 °C: the lowest temperature is taken
    std::optional<double> exceeds;  // "is > N", "is exceeding N": nothing up to N, something above
    // Ends that bound the input the text follows from: where that input lies beyond one, nothing of
    // the other is taken ("x(NaCl) has a maximum value of 1"; "must be below 1" excludes its end).
    struct GivenEnd {
        double value = 0.0;
        Side side = Side::Below;
        bool excluded = false;
    };
    std::vector<GivenEnd> givenEnds;
    QStringList unplaced;
};

// Whether the input a text follows from, `given`, lies beyond an end that the text prints for it.
bool beyondGivenEnd(const Reading& r, double given)
{
    return std::any_of(r.givenEnds.begin(), r.givenEnds.end(), [given](const Reading::GivenEnd& e) {
        const bool outside = e.side == Side::Below ? given > e.value : given < e.value;
        return outside || (e.excluded && given == e.value);
    });
}

// The roles of the numbers of a text, by the words that lead to them.
enum class Role { None, Lower, Upper, Range, Only, Gap, GapAbove, SlvCrossing, Answers, Critical };

// The role of a number from the words since the number before it: "or" or "and" (between) goes on
// with the pair before it; "no ... between", "except" or "window" names a gap, between whose ends no
// value is taken, and "except above" (or "and above" after a gap) one from the number up to the top
// of the input's range; "Intersection" the crossings of the SLV curve, below the lower and above the higher of
// which values are taken; "pressure limits" or "corresponding to pressure" the pressures of the
// answers; "critical point" the critical composition; "only be" the one value taken; "vary" or
// "between" a range, inside whose ends every value is taken; "cannot exceed", "maximum" or "must be
// below" an upper end; "minimum" or "must exceed" a lower end.

Role roleOf(const QString& lead, Role previous)
{
    const QString l = lead.toLower();
    static const QRegularExpression continuation(QStringLiteral("^\\s*(or|and)\\b( between)?\\s*$"));
    static const QRegularExpression no(QStringLiteral("\\bno\\b"));
    static const QRegularExpression gapAbove(QStringLiteral("^\\s*(except|and) above\\s*$"));
    if (continuation.match(l).hasMatch() && (previous == Role::Range || previous == Role::Gap)) return previous;
    if (const QRegularExpressionMatch m = gapAbove.match(l);
        m.hasMatch() && (m.captured(1) == QStringLiteral("except") || previous == Role::Gap))
        return Role::GapAbove;
    if (l.contains(QStringLiteral("window")) || l.contains(QStringLiteral("except")) ||
        (l.contains(no) && l.contains(QStringLiteral("between"))))
        return Role::Gap;
    if (l.contains(QStringLiteral("intersection"))) return Role::SlvCrossing;
    if (l.contains(QStringLiteral("pressure limits")) || l.contains(QStringLiteral("corresponding to pressure")))
        return Role::Answers;
    if (l.contains(QStringLiteral("critical point"))) return Role::Critical;
    if (l.contains(QStringLiteral("only be"))) return Role::Only;
    if (l.contains(QStringLiteral("vary")) || l.contains(QStringLiteral("between"))) return Role::Range;
    if (l.contains(QStringLiteral("cannot exceed")) || l.contains(QStringLiteral("maximum")) ||
        l.contains(QStringLiteral("must be below")))
        return Role::Upper;
    if (l.contains(QStringLiteral("minimum")) || l.contains(QStringLiteral("must exceed"))) return Role::Lower;
    return Role::None;
}

const char* nameOf(Role r)
{
    switch (r) {
    case Role::Lower: return "lower end";
    case Role::Upper: return "upper end";
    case Role::Range: return "range end";
    case Role::Only: return "only value";
    case Role::Gap: return "end of a gap";
    case Role::GapAbove: return "end of a gap to the top";
    case Role::SlvCrossing: return "SLV crossing";
    case Role::Answers: return "answer range";
    case Role::Critical: return "critical composition";
    default: return "unplaced";
    }
}

// Whether the words before a number name a quantity: "temperature", "pressure", or "x(NaCl)" or
// "composition".
bool namesQuantity(const QString& lead, Quantity q)
{
    const QString l = lead.toLower();
    switch (q) {
    case Quantity::Temperature: return l.contains(QStringLiteral("temperature"));
    case Quantity::Pressure: return l.contains(QStringLiteral("pressure"));
    case Quantity::Composition: return l.contains(QStringLiteral("x(nacl)")) || l.contains(QStringLiteral("composition"));
    }
    return false;
}

std::optional<Quantity> quantityOfUnit(const QString& unit)
{
    if (unit.isEmpty()) return Quantity::Composition;
    if (unit == QStringLiteral("\u00B0C") || unit == QStringLiteral("\u02DAC")) return Quantity::Temperature;
    if (unit == QStringLiteral("MPa")) return Quantity::Pressure;
    return std::nullopt;
}

// Reads a range text of `mode`: "At selected T: ", "P: " or "x: " names the input it follows from;
// it bounds the other one. The text is read sentence by sentence (". " and ", " end one); in each,
// every number (or "---") is placed by the words since the number before it, a pair of them by
// "between a and b", "a to b" or "at a and b", and its quantity by the unit after it.
Reading read(const Mode& mode, const QString& text)
{
    Reading r;
    static const QRegularExpression subject(QStringLiteral("^At selected (T|P|x): (.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch s = subject.match(text);
    if (!s.hasMatch()) {
        r.unplaced << QStringLiteral("no \"At selected\"");
        return r;
    }
    const QString from = s.captured(1);
    const Quantity given = from == QStringLiteral("T")   ? Quantity::Temperature
                           : from == QStringLiteral("P") ? Quantity::Pressure
                                                         : Quantity::Composition;
    if (given != mode.first && given != mode.second) {
        r.unplaced << QStringLiteral("the text follows from no input of the mode");
        return r;
    }
    r.boundsFirst = given == mode.second;
    r.quantity = r.boundsFirst ? mode.first : mode.second;

    static const QString kNumber = QStringLiteral("(?:---|-?\\d+(?:\\.\\d+)?(?:e[-+]?\\d+)?)");
    static const QRegularExpression number(QStringLiteral("(?<![\\w.-])(%1)(?![\\w.])").arg(kNumber));
    static const QRegularExpression unitAfter(QStringLiteral("^\\s*(\u00B0C|\u02DAC|MPa)(?![\\w])"));
    static const QRegularExpression pairAfter(
        QStringLiteral(
            "^\\s*(?:(\u00B0C|\u02DAC|MPa)\\s+)?(?:and|to)\\s+(%1)(?![\\w.])\\s*(\u00B0C|\u02DAC|MPa)?(?![\\w])")
            .arg(kNumber));
    static const QRegularExpression sentenceEnd(QStringLiteral("\\s*[.,](?:\\s+|$)"));
    static const QRegularExpression none(QStringLiteral("\\b(no|none|nothing|not|cannot|never)\\b"));

    const auto valueOf = [](const QString& t) { return t == kit::kNoValue ? NAN : kit::readNumber(t); };
    Role previous = Role::None;  // "or between c and d" continues the pair before it
    for (const QString& sentence : s.captured(2).split(sentenceEnd, Qt::SkipEmptyParts)) {
        if (sentence.trimmed().isEmpty()) continue;
        int at = 0;
        bool numbered = false;
        for (QRegularExpressionMatch m = number.match(sentence, at); m.hasMatch(); m = number.match(sentence, at)) {
            numbered = true;
            const QString lead = sentence.mid(at, m.capturedStart() - at);
            const QString rest = sentence.mid(m.capturedEnd());
            const QRegularExpressionMatch pair = pairAfter.match(rest);
            const QRegularExpressionMatch unit = unitAfter.match(rest);
            const Role role = roleOf(lead, previous);
            previous = role;
            const bool isPair = pair.hasMatch() && (role == Role::Range || role == Role::Only || role == Role::Gap ||
                                                    role == Role::SlvCrossing || role == Role::Answers);
            const QString firstText = m.captured(1);
            const QString secondText = isPair ? pair.captured(2) : QString();
            const QString unitText = isPair ? pair.captured(3) : unit.hasMatch() ? unit.captured(1) : QString();
            at = m.capturedEnd() + (isPair ? pair.capturedEnd() : unit.hasMatch() ? unit.capturedEnd() : 0);
            const std::optional<Quantity> quantity = quantityOfUnit(unitText);
            const bool unitsAgree = !isPair || pair.captured(1).isEmpty() || pair.captured(1) == unitText;
            const QString where = QStringLiteral("\"%1\" after \"%2\"").arg(firstText, lead.trimmed());
            const Quantity expected = role == Role::Answers    ? mode.answer
                                      : role == Role::Critical ? Quantity::Composition
                                                               : r.quantity;
            const QString modifier = lead.trimmed().section(QLatin1Char(' '), -1).toLower();
            const double first = valueOf(firstText), second = valueOf(secondText);
            // An end of the input the text follows from, which its words name.
            if ((role == Role::Upper || role == Role::Lower) && quantity && *quantity == given &&
                given != r.quantity && namesQuantity(lead, given) && !std::isnan(first)) {
                r.givenEnds.push_back({first, role == Role::Upper ? Side::Below : Side::Above,
                                       lead.toLower().contains(QStringLiteral("below"))});
                continue;
            }
            const bool pairNeeded = role == Role::Range || role == Role::Gap ||
                                    (role == Role::Answers && lead.toLower().contains(QStringLiteral("limits")));
            if (role == Role::None || !quantity || !unitsAgree || *quantity != expected ||
                (role == Role::Critical && &mode != &kTemperaturePressure) || (pairNeeded && !isPair) ||
                (role == Role::Only && isPair)) {
                r.unplaced << where;
                continue;
            }
            const auto end = [&](const QString& t, double v, Side side, Role rl) {
                if (std::isnan(v))
                    r.noValue << QString::fromUtf8(nameOf(rl));
                else
                    r.ends.push_back({t, v, side, nameOf(rl)});
            };
            switch (role) {
            case Role::Lower:
                if (modifier == QStringLiteral(">") || modifier == QStringLiteral("exceeding")) {
                    if (std::isnan(first))
                        r.noValue << QString::fromUtf8(nameOf(role));
                    else
                        r.exceeds = first;
                } else if (modifier == QStringLiteral("below")) {
                    r.belowRange = true;
                } else {
                    end(firstText, first, Side::Above, role);
                }
                break;
            case Role::Upper: end(firstText, first, Side::Below, role); break;
            case Role::GapAbove:
                // Values are taken up to the number and none above it.
                end(firstText, first, Side::Below, role);
                if (!std::isnan(first)) r.gaps.push_back({first, topOf(r.quantity), true});
                break;
            case Role::Only:
                // The one value taken: a stretch of no width.
                end(firstText, first, Side::Above, role);
                end(firstText, first, Side::Below, role);
                if (!std::isnan(first)) r.stretches.push_back({first, first});
                break;
            case Role::Critical:
                if (std::isnan(first))
                    r.noValue << QString::fromUtf8(nameOf(role));
                else
                    r.criticalCompositions.push_back(firstText);
                break;
            case Role::SlvCrossing:
                if (!isPair) {
                    end(firstText, first, Side::Above, role);
                    break;
                }
                [[fallthrough]];
            case Role::Range:
            case Role::Gap:
            case Role::Answers: {
                // The lower of the two numbers first; a range is taken inside its ends, a gap or the
                // stretch between the two crossings of the SLV curve outside them.
                if (role == Role::Answers && !isPair) {
                    if (std::isnan(first))
                        r.noValue << QString::fromUtf8(nameOf(role));
                    else
                        r.answers.push_back({first, first});
                    break;
                }
                const bool ordered = std::isnan(first) || std::isnan(second) || first <= second;
                const QString loText = ordered ? firstText : secondText, hiText = ordered ? secondText : firstText;
                const double lo = ordered ? first : second, hi = ordered ? second : first;
                if (role == Role::Answers) {
                    if (std::isnan(lo) || std::isnan(hi))
                        r.noValue << QString::fromUtf8(nameOf(role));
                    else
                        r.answers.push_back({lo, hi});
                    break;
                }
                const bool inside = role == Role::Range;
                end(loText, lo, inside ? Side::Above : Side::Below, role);
                end(hiText, hi, inside ? Side::Below : Side::Above, role);
                if (!std::isnan(lo) && !std::isnan(hi)) (inside ? r.stretches : r.gaps).push_back({lo, hi});
                break;
            }
            default: break;
            }
        }
        if (numbered) continue;
        // A sentence without numbers.
        const QString l = sentence.toLower();
        if (l.contains(QStringLiteral("no limitation")))
            r.everything = true;
        else if (l.contains(QStringLiteral("exceeds limits of model")))
            r.modelTop = true;
        else if (l.contains(none))
            r.nothing = true;
        else
            r.unplaced << QStringLiteral("\"%1\"").arg(sentence.trimmed());
    }
    return r;
}

// What the reader placed, in the order of the text: each printed end with the side where values
// are taken (+ above it, - below it), the stretches that values vary over, the answers' pressures,
// the claims without a number and what it could not place.
QString summary(const Reading& r)
{
    QStringList s{QString::fromUtf8(nameOf(r.quantity))};
    for (const PrintedEnd& e : r.ends) s << e.text + (e.side == Side::Above ? "+" : "-");
    for (const Stretch& v : r.stretches)
        s << QStringLiteral("[%1, %2]").arg(kit::formatNumber(v.lo), kit::formatNumber(v.hi));
    for (const Stretch& v : r.gaps)
        s << QStringLiteral("none between %1 and %2").arg(kit::formatNumber(v.lo), kit::formatNumber(v.hi));
    for (const Stretch& v : r.answers)
        s << QStringLiteral("answers [%1, %2]").arg(kit::formatNumber(v.lo), kit::formatNumber(v.hi));
    for (const QString& xc : r.criticalCompositions) s << "critical " + xc;
    for (const QString& role : r.noValue) s << "--- " + role;
    if (r.exceeds) s << "> " + kit::formatNumber(*r.exceeds);
    for (const Reading::GivenEnd& e : r.givenEnds)
        s << QStringLiteral("given %1%2").arg(kit::formatNumber(e.value), e.side == Side::Above ? "+" : "-");
    if (r.nothing) s << QStringLiteral("none");
    if (r.everything) s << QStringLiteral("everything");
    if (r.modelTop) s << QStringLiteral("top of the model");
    if (r.belowRange) s << QStringLiteral("below the range");
    for (const QString& u : r.unplaced) s << "cannot place " + u;
    return s.join(QStringLiteral(" | "));
}

struct ReadCase {
    const Mode& mode;
    const char* text;
    const char* placed;
};

// The texts of the four modes, those a stretch of compositions or a word for "none" gives, and
// texts with a number in a place that says nothing of it.
const ReadCase kReadCases[] = {
    {kTemperaturePressure,
     "At selected T: pressure cannot exceed 25.6 MPa (critical point), minimum pressure is 0.95 MPa (SLV curve). "
     "x(NaCl) critical point is 0.0123",
     "P | 25.6- | 0.95+ | critical 0.0123"},
    {kTemperaturePressure,
     "At selected P: minimum temperature is 311.02997 \u00B0C. Intersection with SLV curve at 770.6937 \u00B0C and "
     "341.07918 \u00B0C. ",
     "T | 311.02997+ | 341.07918- | 770.6937+ | none between 341.07918 and 770.6937"},
    {kTemperaturePressure,
     "At selected P: minimum temperature is --- \u00B0C. Intersection with SLV curve at 800.6993 \u00B0C  Maximum "
     "temperature is 905.2532 \u00B0C (LV curve pure NaCl).",
     "T | 800.6993+ | 905.2532- | --- lower end"},
    {kTemperaturePressure, "At selected P: minimum temperature is > 2000 \u00B0C. ", "T | > 2000"},
    {kTemperaturePressure,
     "At selected P: minimum temperature is 1302.7201 \u00B0C, except above 1689.8164 \u00B0C. ",
     "T | 1302.7201+ | 1689.8164- | none between 1689.8164 and 2000"},
    {kTemperaturePressure,
     "At selected P: minimum temperature is 1300 \u00B0C, except between 1700 and 1710 \u00B0C and above 1800 "
     "\u00B0C. ",
     "T | 1300+ | 1700- | 1710+ | 1800- | none between 1700 and 1710 | none between 1800 and 2000"},
    {kTemperaturePressure,
     "At selected T: pressure cannot exceed 459.04866 MPa (critical point), minimum pressure is 2.1192979 MPa (LV "
     "curve pure NaCl), except between 42.721002 and 453.33722 MPa. Critical point x(NaCl) is 0.33257046",
     "P | 459.04866- | 2.1192979+ | 42.721002- | 453.33722+ | none between 42.721002 and 453.33722 | critical "
     "0.33257046"},
    {kTemperaturePressure,
     "At selected T: pressure cannot exceed 459 MPa (critical point), minimum pressure is 2.1 MPa (LV curve pure "
     "NaCl), except between 40 and 50 MPa and between 60 and 70 MPa. Critical point x(NaCl) is 0.33",
     "P | 459- | 2.1+ | 40- | 50+ | 60- | 70+ | none between 40 and 50 | none between 60 and 70 | critical 0.33"},
    {kTemperatureLiquid,
     "At selected T: composition liquid can vary between 0 and 0.098995009 , corresponding to pressure limits "
     "0.00046400659 to 0.00061355873 MPa",
     "x | 0+ | 0.098995009- | [0, 0.098995009] | answers [0.00046400659, 0.00061355873]"},
    {kTemperatureLiquid,
     "At selected T: composition liquid can vary between 0.6 and 1 , corresponding to pressure limits 200.5 to 0.25 "
     "MPa",
     "x | 0.6+ | 1- | [0.6, 1] | answers [0.25, 200.5]"},
    {kTemperatureLiquid,
     "At selected x: maximum temperature exceeds limits of model. Minimum temperature is defined by the liquidus "
     "(612.3 \u02DAC at SLV)",
     "T | 612.3+ | top of the model"},
    {kTemperatureLiquid,
     "At selected x: maximum temperature is 512.60879 \u00B0C. Minimum temperature is defined by the liquidus (300.5 "
     "\u00B0C at SLV)",
     "T | 512.60879- | 300.5+"},
    {kTemperatureLiquid,
     "At selected T: composition liquid can only be 0.098994534 (SLV liquid), corresponding to pressure "
     "0.00046400026 MPa",
     "x | 0.098994534+ | 0.098994534- | [0.098994534, 0.098994534] | answers [0.00046400026, 0.00046400026]"},
    {kTemperatureLiquid, "At selected x: maximum temperature is 512.60879 \u00B0C. Minimum temperature is 0.1 \u00B0C "
                         "(peritectic point)",
     "T | 512.60879- | 0.1+"},
    {kTemperatureLiquid,
     "At selected x: maximum temperature is 690.65612 \u00B0C. Minimum temperature is defined by the liquidus "
     "(0.049182694 \u00B0C at SLV; no bubble point between 0.049266557 and 0.1 \u00B0C)",
     "T | 690.65612- | 0.049182694+ | 0.049266557- | 0.1+ | none between 0.049266557 and 0.1"},
    {kTemperatureLiquid, "At selected x: x(NaCl) has a maximum value of 1", "T | given 1-"},
    {kTemperatureVapour, "At selected x: composition must be below 1", "T | given 1-"},
    {kTemperatureVapour,
     "At selected x: minimum temperature is 373.97599 \u00B0C (no dew point between 380.1 and 390.2 \u00B0C), maximum "
     "temperature = 1380.8814 \u00B0C (no dew point between 900.5 and 1200.25 \u00B0C) . SV-temperature window between "
     "425.45466 and 699.90848 \u00B0C",
     "T | 373.97599+ | 380.1- | 390.2+ | 1380.8814- | 900.5- | 1200.25+ | 425.45466- | 699.90848+ | none between "
     "380.1 and 390.2 | none between 900.5 and 1200.25 | none between 425.45466 and 699.90848"},
    {kTemperatureVapour, "At selected x: minimum temperature is below 0 \u00B0C, maximum temperature = 100.5 \u00B0C",
     "T | 100.5- | below the range"},
    {kTemperatureVapour, "At selected T: composition vapour can vary between --- and 1 ", "x | 1- | --- range end"},
    {kTemperatureVapour, "At selected T: no vapour has a dew point at this temperature", "x | none"},
    {kPressureLiquid, "At selected x: pressure must vary between the limits 1.5 and 2.5 MPa or 3.5 and 455 MPa",
     "P | 1.5+ | 2.5- | 3.5+ | 455- | [1.5, 2.5] | [3.5, 455]"},
    {kPressureLiquid, "At selected x: pressure must exceed 0.3 MPa", "P | 0.3+"},
    {kPressureLiquid, "At selected P: x(NaCl) must exceed 9.6432683e-6", "x | 9.6432683e-6+"},
    {kPressureLiquid, "At selected P: no limitations on composition", "x | everything"},
    {kPressureLiquid, "At selected P: minimum composition x(NaCl) is exceeding 0.3325705", "x | > 0.3325705"},
    {kPressureLiquid, "At selected P: x(NaCl) can vary between 1e-6 and 0.15 or between 0.9 and 0.99",
     "x | 1e-6+ | 0.15- | 0.9+ | 0.99- | [1e-6, 0.15] | [0.9, 0.99]"},
    // Numbers and sentences that say nothing the reader knows.
    {kTemperaturePressure, "At selected P: minimum temperature is 12 MPa.",
     "T | cannot place \"12\" after \"minimum temperature is\""},
    {kTemperaturePressure, "At selected P: the limb bends at 12 \u00B0C",
     "T | cannot place \"12\" after \"the limb bends at\""},
    {kTemperaturePressure, "At selected P: maximum temperature is 900 \u00B0C, unlike water",
     "T | 900- | cannot place \"unlike water\""},
    {kTemperaturePressure, "At selected P: maximum temperature is 900 \u00B0C and above 950 \u00B0C",
     "T | 900- | cannot place \"950\" after \"and above\""},
    {kTemperatureLiquid, "At selected T: composition liquid can only be 0.1 and 0.2",
     "x | cannot place \"0.1\" after \"composition liquid can only be\""},
    {kTemperatureLiquid, "At selected T: composition liquid can vary between 0 and 0.1 , corresponding to pressure "
                         "limits 5 MPa",
     "x | 0+ | 0.1- | [0, 0.1] | cannot place \"5\" after \"corresponding to pressure limits\""},
    {kPressureLiquid, "At selected T: maximum temperature is 900 \u00B0C",
     "T | cannot place the text follows from no input of the mode"},
    {kTemperaturePressure, "Warning: put a number for temperature and pressure", "T | cannot place no \"At selected\""},
};

TEST(LiquidVapourLimitsReader, PlacesEveryNumberByTheWordsAroundIt)
{
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(summary(read(c.mode, QString::fromUtf8(c.text))).toStdString(), c.placed);
    }
}

// ---- The sweep ----

struct Tally {
    int checked = 0;
    int failed = 0;
    std::vector<std::string> examples;
};

// The examples printed of each kind of failure, unless LIQUID_VAPOUR_SWEEP_EXAMPLES names another
// number.
constexpr int kExamplesPerKind = 4;

class LiquidVapourLimitsSweep : public LiquidVapourWindowTest {
public:
    void SetUp() override
    {
        const char* seed = std::getenv("LIQUID_VAPOUR_SWEEP_SEED");
        seed_ = seed && *seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : kDefaultSeed;
        random_.seed(seed_);
        const char* examples = std::getenv("LIQUID_VAPOUR_SWEEP_EXAMPLES");
        if (examples && *examples) examples_ = std::atoi(examples);
        start_ = std::chrono::steady_clock::now();
        std::printf("seed %u (LIQUID_VAPOUR_SWEEP_SEED draws another)\n", seed_);
    }

    void sweep(const Mode& mode, const std::function<Inputs()>& draw)
    {
        for (int i = 0; i < kDrawsPerMode; ++i) {
            Inputs in = draw();
            in.unit = uniform(0, 1) < 0.25 ? Unit::Kelvin : Unit::Celsius;
            checkDraw(mode, in);
            if (mode.first == Quantity::Temperature && i % kDrawsPerBeyondModel == 0) checkBeyondModel(mode, in);
        }
        report(mode);
    }

    // A temperature beyond either end of the model, typed with the drawn second input, in each unit:
    // the calculation lists nothing. Above the end of the critical curve from its last printed
    // digits on; below the triple point of water as far as a kelvin typed above 0.
    void checkBeyondModel(const Mode& mode, const Inputs& in)
    {
        const double above = uniform(0, 1) < 0.5 ? uniform(kHighestCelsius + 0.01, kHighestCelsius + 0.1)
                                                 : logUniform(kHighestCelsius + 0.1, 1e5);
        const double below = uniform(0, 1) < 0.5 ? uniform(0.0001, kLowestCelsius - 1e-4)
                                                 : uniform(1.0 - kCelsiusZero, -0.0001);
        for (const double celsiusT : {above, below}) {
            for (Unit unit : {Unit::Celsius, Unit::Kelvin}) {
                // A temperature typed in degrees Celsius must be above 0 to be read at all.
                if (unit == Unit::Celsius && !(celsiusT > 0.0)) continue;
                const Inputs beyond{printed(celsiusT), in.second, unit};
                const Answer a = calculateAt(mode, beyond);
                tally(mode, "calculation beyond the temperatures of the model: refused", !a.solved, [&] {
                    return describe(mode, beyond) +
                           QStringLiteral(": lists %1 (%2)").arg(a.listed.join(QLatin1Char(' ')), shown("warning"));
                });
            }
        }
    }

    // ---- Draws ----

    double uniform(double a, double b) { return a + (b - a) * std::uniform_real_distribution<double>(0, 1)(random_); }
    double logUniform(double a, double b) { return std::exp(uniform(std::log(a), std::log(b))); }
    static QString printed(double v) { return kit::formatNumber(v); }

    // Degrees Celsius over the whole range, with shares near the triple point of water and the
    // peritectic point of hydrohalite, the critical point of water, the triple point of NaCl and
    // above 1290 °C.
    double celsius()
    {
        const double r = uniform(0, 1);
        if (r < 0.05) return uniform(kLowestCelsius, 0.2);
        if (r < 0.1) return uniform(0.2, 5.0);
        if (r < 0.2) return uniform(372.0, 377.0);
        if (r < 0.3) return uniform(798.0, 804.0);
        if (r < 0.45) return uniform(1290.0, kHighestCelsius);
        return uniform(kLowestCelsius, kHighestCelsius);
    }
    // Pressures spread over their decades, with shares near the SLV curve at T (where there is
    // one), near the critical pressure of water and above 200 MPa.
    double pressure(double celsiusT)
    {
        const double r = uniform(0, 1);
        const double T = celsiusT + kCelsiusZero;
        const double slv = T <= kNaClTriplePoint ? SLV_Pressure(T) : 0.0;
        if (r < 0.15 && slv > 0.0) return slv * (1.0 + uniform(-1e-3, 1e-3));
        if (r < 0.25) return uniform(21.0, 24.0);
        if (r < 0.45) return uniform(200.0, kHighestPressure);
        return logUniform(kLowestPressure, kHighestPressure);
    }
    // Compositions spread over their decades, with shares near the SLV liquid or vapour at T and
    // over the brines beyond the end of the critical curve.
    double composition(double celsiusT, int phase)
    {
        const double r = uniform(0, 1);
        const double slv = SLV_Comp(phase, celsiusT + kCelsiusZero);
        if (r < 0.15 && slv > 0.0 && slv < 1.0) return std::min(1.0, slv * (1.0 + uniform(-1e-3, 1e-3)));
        if (r < 0.3) return uniform(0.3, 1.0);
        if (phase == FluidPhase::Vapour && r < 0.4) return logUniform(1.7e-5, 2.9e-4);  // the SV-temperature window
        if (phase == FluidPhase::Vapour && r < 0.4 + kDiluteVapourShare) return logUniform(kPoorestVapourDrawn, kDiluteVapour);
        return logUniform(kLowestComposition, 1.0);
    }

    // ---- Presses ----

    QString typed(Quantity q, const QString& text, Unit unit) const
    {
        return q == Quantity::Temperature && unit == Unit::Kelvin ? kelvinText(text) : text;
    }
    void enterInputs(const Mode& mode, const Inputs& in)
    {
        enter(mode.radio, in.unit, typed(mode.first, in.first, in.unit), typed(mode.second, in.second, in.unit));
    }

    // The answers of a calculation: whether it has one, and the numbers it lists.
    struct Answer {
        bool solved = false;
        QStringList listed;
    };
    Answer calculateAt(const Mode& mode, const Inputs& in)
    {
        enterInputs(mode, in);
        press("Calculate");
        Answer a;
        for (const char* row : {"ResultSol1", "ResultSol2", "ResultSol3"}) {
            const QString t = shown(row);
            if (kit::readNumber(t) > 0.0) a.listed << t;
        }
        a.solved = !a.listed.isEmpty() ||
                   (&mode == &kTemperaturePressure &&
                    shown("warning") == QStringLiteral("The liquid is pure water, x(NaCl) 0 (LV curve pure H2O)"));
        if (a.solved) checkClosed(mode, in, a.listed);
        return a;
    }

    static Inputs with(const Inputs& in, bool first, const QString& value, Unit unit)
    {
        Inputs out = in;
        (first ? out.first : out.second) = value;
        out.unit = unit;
        return out;
    }

    void tally(const Mode& mode, const std::string& kind, bool ok, const std::function<QString()>& message)
    {
        Tally& t = tallies_[mode.name][kind];
        ++t.checked;
        if (ok) return;
        ++t.failed;
        if (static_cast<int>(t.examples.size()) < examples_) t.examples.push_back(message().toStdString());
    }

    // ---- One draw ----

    void checkDraw(const Mode& mode, const Inputs& in)
    {
        enterInputs(mode, in);
        press("LimitCalculation");
        const QString texts[2] = {shown("limits"), shown("limits1")};
        Reading readings[2];
        for (int k = 0; k < 2; ++k) {
            readings[k] = read(mode, texts[k]);
            // Where the input the text follows from lies beyond an end it prints for it, nothing of
            // the other input is taken.
            if (beyondGivenEnd(readings[k], kit::readNumber(readings[k].boundsFirst ? in.second : in.first)))
                readings[k].nothing = true;
            const Reading& r = readings[k];
            const auto context = [&] { return describe(mode, in) + QStringLiteral(": \"") + texts[k] + "\""; };
            tally(mode, "texts read", r.unplaced.isEmpty(),
                  [&] { return context() + QStringLiteral(" cannot place ") + r.unplaced.join(QStringLiteral("; ")); });
            checkReading(mode, in, r, context);
        }
        checkCalculation(mode, in, texts, readings);
    }

    // Beside each printed temperature of a dilute vapour, on both sides within kNearEndReach of it
    // (not past a neighbouring end), at seeded temperatures in both units: taken where the printed
    // ends let a value lie, refused elsewhere. Beside the critical pressure, over the last degrees
    // below the top of the vapour limb, a vapour's dew points depend on the round-off of the pressure
    // there, which a single seeded value in a stretch of a thousand kelvin seldom meets.
    void checkNearEnds(const Mode& mode, const Inputs& in, const Reading& r, const std::function<QString()>& context)
    {
        if (!(kit::readNumber(in.second) < kDiluteVapour) || !where(r, 0.0).ordered) return;
        const std::vector<PrintedEnd> ends = sortedEnds(r);
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const double lowest = i > 0 ? ends[i - 1].value : kLowestCelsius;
            const double highest = i + 1 < ends.size() ? ends[i + 1].value : kHighestCelsius;
            for (int k = 0; k < kNearEndSamples; ++k) {
                const double offset = uniform(0, 1) < 0.5 ? uniform(0.0, kNearEndReach) : logUniform(1e-4, kNearEndReach);
                const double v = ends[i].value + (k % 2 == 0 ? offset : -offset);
                const Unit unit = k % 4 < 2 ? Unit::Celsius : Unit::Kelvin;
                const QString t = printed(v);
                const double celsius = kit::readNumber(t);
                if (!(lowest < celsius && celsius < highest) || celsius == ends[i].value) continue;
                const bool inside = where(r, celsius).inside;
                const Inputs typedBack = with(in, r.boundsFirst, t, unit);
                const Answer a = calculateAt(mode, typedBack);
                tally(mode, inside ? "temperature beside a printed end, inside: taken"
                                   : "temperature beside a printed end, outside: refused",
                      a.solved == inside, [&] {
                          return context() + QStringLiteral(" %1 %2 beside %3: %4 (%5)")
                                                 .arg(t, unit == Unit::Celsius ? QStringLiteral("\u00B0C")
                                                                               : QStringLiteral("\u00B0C in K"),
                                                      ends[i].text,
                                                      inside ? QStringLiteral("refused") : QStringLiteral("taken"),
                                                      shown("warning"));
                      });
            }
        }
    }

    // The values of the bounded input at which a text that says there is none, or everything,
    // is held: the range of the input, and the printed ends and the drawn value.
    std::vector<QString> samples(const Reading& r, const QString& drawn)
    {
        std::vector<double> v;
        switch (r.quantity) {
        case Quantity::Temperature:
            v = {kLowestCelsius, 1.0,   50.0,  200.0,  350.0,  374.0,  380.0,  500.0,  700.0,
                 800.0,          801.0, 850.0, 1000.0, 1200.0, 1400.0, 1480.0, 1700.0, kHighestCelsius};
            v.push_back(uniform(kLowestCelsius, kHighestCelsius));
            break;
        case Quantity::Pressure:
            for (double p = kLowestPressure; p < kHighestPressure; p *= 3.0) v.push_back(p);
            for (double p : {22.06, 30.0, 100.0, 300.0, 450.0}) v.push_back(p);
            v.push_back(logUniform(kLowestPressure, kHighestPressure));
            break;
        case Quantity::Composition:
            for (double x = kLowestComposition; x < 1.0; x *= 1e3) v.push_back(x);
            for (double x : {1e-3, 0.01, 0.05, 0.1, 0.2, 0.33, 0.5, 0.7, 0.9, 0.99, 0.999, 1.0}) v.push_back(x);
            v.push_back(logUniform(kLowestComposition, 1.0));
            break;
        }
        std::vector<QString> t;
        for (double x : v) t.push_back(printed(x));
        for (const PrintedEnd& e : r.ends) t.push_back(e.text);
        t.push_back(drawn);
        return t;
    }

    // What the mode takes as this input: a vapour only below 1, so that the end 1 of a vapour's
    // compositions is typed as the composition a unit below it; a printed 0 of a composition is no
    // input at all.
    std::optional<QString> typeable(const Mode& mode, const Reading& r, const QString& text) const
    {
        const double v = kit::readNumber(text);
        if (r.quantity == Quantity::Composition && !(v > 0.0)) return std::nullopt;
        if (&mode == &kTemperatureVapour && r.quantity == Quantity::Composition && v >= 1.0)
            return step(1.0, Side::Below);
        return text;
    }

    void checkReading(const Mode& mode, const Inputs& in, const Reading& r, const std::function<QString()>& context)
    {
        const QString drawn = r.boundsFirst ? in.first : in.second;
        const std::vector<Unit> units = r.quantity == Quantity::Temperature
                                            ? std::vector<Unit>{Unit::Celsius, Unit::Kelvin}
                                            : std::vector<Unit>{in.unit};
        // A calculation at a value of the bounded input; its answers lie inside the pressures that
        // the text gives for the other input.
        const auto takes = [&](const QString& value, Unit unit) {
            const Inputs typedBack = with(in, r.boundsFirst, value, unit);
            const Answer a = calculateAt(mode, typedBack);
            if (a.solved) checkAnswersInside(mode, typedBack, r, a);
            return a.solved;
        };
        const auto unitName = [](Unit u) {
            return u == Unit::Celsius ? QStringLiteral("\u00B0C") : QStringLiteral("K");
        };
        const std::string q = nameOf(r.quantity);
        // Each printed end as printed, and a unit of its last digit beyond.
        for (const PrintedEnd& e : r.ends) {
            const std::string kind = q + " " + e.role;
            for (Unit u : units) {
                if (const std::optional<QString> t = typeable(mode, r, e.text)) {
                    const bool ok = takes(*t, u);
                    tally(mode, kind + ": as printed", ok, [&] {
                        return context() + QStringLiteral(" %1 %2 in %3: refused (%4)")
                                               .arg(QString::fromUtf8(e.role), *t, unitName(u), shown("warning"));
                    });
                }
                const QString beyond = step(e.value, opposite(e.side));
                if (std::optional<QString> t = typeable(mode, r, beyond); t && *t == beyond) {
                    const bool ok = !takes(beyond, u);
                    tally(mode, kind + ": a unit beyond", ok, [&] {
                        return context() + QStringLiteral(" %1 %2: %3 in %4 taken")
                                               .arg(QString::fromUtf8(e.role), e.text, beyond, unitName(u));
                    });
                }
            }
        }
        // Inside a stretch that the text says the values can vary over.
        for (const Stretch& s : r.stretches) {
            const double lo = s.lo > 0.0 ? s.lo : s.hi * 1e-12;
            for (double f : {0.25, 0.75}) {
                const double v = pointBetween(lo, s.hi, f);
                const QString t = printed(v);
                if (!typeable(mode, r, t)) continue;
                tally(mode, q + " inside a range: taken", takes(t, in.unit), [&] {
                    return context() + QStringLiteral(" %1 inside %2 to %3: refused (%4)")
                                           .arg(t, printed(s.lo), printed(s.hi), shown("warning"));
                });
            }
        }
        // Inside a gap, at a seeded point between its ends and at the top of the input's range where
        // it runs there, in each unit of a temperature: refused.
        for (const Stretch& g : r.gaps) {
            const QString t = printed(pointBetween(g.lo, g.hi, uniform(0.05, 0.95)));
            const double typedV = kit::readNumber(t);
            std::vector<QString> inside;
            if (g.lo < typedV && typedV < g.hi && typeable(mode, r, t)) inside.push_back(t);
            if (g.toTop && typeable(mode, r, printed(g.hi))) inside.push_back(printed(g.hi));
            for (const QString& v : inside)
                for (Unit u : units)
                    tally(mode, q + " inside a gap: refused", !takes(v, u), [&] {
                        return context() + QStringLiteral(" %1 in %2 inside the gap from %3%4: taken")
                                               .arg(v, unitName(u), printed(g.lo),
                                                    g.toTop ? QStringLiteral(" up") : " to " + printed(g.hi));
                    });
        }
        // Between each two neighbouring printed ends, at a seeded point, in every other draw: a value
        // there is taken where the ends say that values lie between them, and refused in a gap
        // between them. Above the highest end, where values are taken above it, up to the top of
        // the input's range: taken.
        if (uniform(0, 1) < kBetweenEndsShare && where(r, 0.0).ordered) {
            std::vector<PrintedEnd> ends = sortedEnds(r);
            const double top = openTop(mode, r, in);
            const bool openAbove = !ends.empty() && ends.back().side == Side::Above && ends.back().value < top;
            if (openAbove) ends.push_back({printed(top), top, Side::Below, "the top of the range"});
            for (std::size_t i = 1; i < ends.size(); ++i) {
                const double lo = ends[i - 1].value, hi = ends[i].value;
                const double v = pointBetween(lo, hi, uniform(0.05, 0.95));
                const QString t = printed(v);
                const double typedV = kit::readNumber(t);
                if (!(lo < typedV && typedV < hi) || !typeable(mode, r, t)) continue;
                const bool inside = where(r, typedV).inside;
                const bool aboveHighest = openAbove && i + 1 == ends.size();
                tally(mode,
                      q + (aboveHighest ? " above the highest end: taken"
                           : inside     ? " between two ends: taken"
                                        : " in a gap between two ends: refused"),
                      takes(t, in.unit) == inside, [&] {
                          return context() + QStringLiteral(" %1 between %2 and %3: %4 (%5)")
                                                 .arg(t, ends[i - 1].text, ends[i].text,
                                                      inside ? QStringLiteral("refused") : QStringLiteral("taken"),
                                                      shown("warning"));
                      });
            }
        }
        if (&mode == &kTemperatureVapour && r.quantity == Quantity::Temperature) checkNearEnds(mode, in, r, context);
        // Texts without a number to type back, held at samples over the input's range: each text
        // once, with the samples that contradict it.
        const bool saysNone = r.nothing || !r.noValue.isEmpty();
        if (saysNone || r.everything || r.exceeds) {
            QStringList contradicting;
            for (const QString& t : samples(r, drawn)) {
                const std::optional<QString> value = typeable(mode, r, t);
                if (!value) continue;
                const bool upToLimit = r.exceeds && kit::readNumber(*value) <= *r.exceeds;
                if (!saysNone && !r.everything && !upToLimit) continue;
                if (takes(*value, in.unit) != r.everything && !contradicting.contains(*value)) contradicting << *value;
            }
            const std::string kind = saysNone       ? q + (r.nothing ? " none" : " \"---\"") + ": nothing taken"
                                     : r.everything ? q + " no limitation: everything taken"
                                                    : q + " minimum beyond a number: nothing up to it taken";
            tally(mode, kind, contradicting.isEmpty(), [&] {
                return context() + QStringLiteral(": %1 %2").arg(
                                       contradicting.mid(0, 4).join(QLatin1Char(' ')),
                                       r.everything ? QStringLiteral("refused") : QStringLiteral("taken"));
            });
        }
        if (r.exceeds) {
            const double top = topOf(r.quantity);
            if (*r.exceeds < top) {
                bool any = false;
                for (double f : {0.001, 0.01, 0.1, 0.3, 0.6, 1.0})
                    if (const std::optional<QString> t =
                            typeable(mode, r, printed(*r.exceeds + f * (top - *r.exceeds))))
                        any = any || takes(*t, in.unit);
                tally(mode, q + " minimum beyond a number: something above it taken", any,
                      [&] { return context() + QStringLiteral(": nothing above %1 taken").arg(printed(*r.exceeds)); });
            }
        }
        if (r.modelTop || r.belowRange) {
            const QString t = printed(r.modelTop ? kHighestCelsius : kLowestCelsius);
            for (Unit u : units)
                tally(mode,
                      q + (r.modelTop ? " beyond the model: its top taken" : " below 0 \u00B0C: its lowest taken"),
                      r.quantity == Quantity::Temperature && takes(t, u),
                      [&] { return context() + QStringLiteral(": %1 in %2 refused").arg(t, unitName(u)); });
        }
        for (const QString& xc : r.criticalCompositions) {
            const Inputs liquid{in.first, xc, in.unit};
            tally(mode, "x critical composition: taken as a liquid at T",
                  calculateAt(kTemperatureLiquid, liquid).solved,
                  [&] { return context() + QStringLiteral(": %1 refused by \"T and liquid x\"").arg(xc); });
        }
    }

    // The top of the values of the bounded input that a text leaves open above its highest end:
    // that of the sweep's range, but along an isobar above the boiling pressure of liquid NaCl at
    // 1500 °C, where the text prints no maximum, the limb ends at the boiling temperature of liquid
    // NaCl at that pressure, below the end temperature of the model up to 2.1192979 MPa.
    static double openTop(const Mode& mode, const Reading& r, const Inputs& in)
    {
        const double top = topOf(r.quantity);
        if (&mode != &kTemperaturePressure || !r.boundsFirst) return top;
        const double P = kit::readNumber(in.second);
        if (!(P > PressureT_pureNaCl(NaClCurve::Boiling, kHighestPrintedBoilingTemperature))) return top;
        const double boiling = TemperatureP_pureNaCl(NaClCurve::Boiling, P) - kCelsiusZero;
        return boiling > 0.0 ? std::min(top, boiling) : top;
    }

    // ---- The calculation at the drawn inputs ----

    // The printed ends in rising order, those of the same value in the order of the text (a stretch
    // or a gap of no width). Two texts of one limit (below the triple-point pressure of water the
    // minimum temperature is the high crossing of the SLV curve) bound the same side at the same
    // value: one end.
    static std::vector<PrintedEnd> sortedEnds(const Reading& r)
    {
        std::vector<PrintedEnd> ends = r.ends;
        std::stable_sort(ends.begin(), ends.end(),
                         [](const PrintedEnd& a, const PrintedEnd& b) { return a.value < b.value; });
        ends.erase(std::unique(ends.begin(), ends.end(),
                               [](const PrintedEnd& a, const PrintedEnd& b) {
                                   return a.value == b.value && a.side == b.side;
                               }),
                   ends.end());
        return ends;
    }

    // Where the printed ends of a text let a value lie: in the stretches from an end where values are
    // taken above it to the next, where they are taken below it, both ends included. Ends that do
    // not alternate so contradict each other.
    struct Where {
        bool ordered = true;
        bool inside = true;
    };
    static Where where(const Reading& r, double v)
    {
        const std::vector<PrintedEnd> ends = sortedEnds(r);
        Where w;
        for (std::size_t i = 1; i < ends.size(); ++i)
            if (ends[i].side == ends[i - 1].side) w.ordered = false;
        if (r.nothing || !r.noValue.isEmpty() || (r.exceeds && v <= *r.exceeds)) w.inside = false;
        if (!w.ordered || ends.empty()) return w;
        bool in = ends.front().side == Side::Below;
        for (const PrintedEnd& e : ends) {
            if (e.side == Side::Above ? v < e.value : v <= e.value) break;
            in = e.side == Side::Above;
        }
        w.inside = w.inside && in;
        return w;
    }

    void checkCalculation(const Mode& mode, const Inputs& in, const QString (&texts)[2], const Reading (&readings)[2])
    {
        const Answer a = calculateAt(mode, in);
        const auto context = [&] { return describe(mode, in); };
        for (int k = 0; k < 2; ++k) {
            const Reading& r = readings[k];
            if (!r.unplaced.isEmpty()) continue;
            const Where order = where(r, 0.0);
            tally(mode, std::string(nameOf(r.quantity)) + " printed ends in order", order.ordered, [&] {
                QStringList e;
                for (const PrintedEnd& p : r.ends) e << p.text + (p.side == Side::Above ? "+" : "-");
                return context() + QStringLiteral(": ends ") + e.join(QLatin1Char(' '));
            });
            if (!a.solved) continue;
            const QString value = r.boundsFirst ? in.first : in.second;
            tally(
                mode, std::string("calculation: ") + nameOf(r.quantity) + " inside the printed range",
                where(r, kit::readNumber(value)).inside, [&] {
                    return context() +
                           QStringLiteral(" answers %1 outside \"%2\"").arg(a.listed.join(QLatin1Char(' ')), texts[k]);
                });
            checkAnswersInside(mode, in, r, a);
        }
        if (a.solved && &mode == &kTemperaturePressure) typeBackTemperaturePressure(in, a);
    }

    // The answers of a calculation inside the pressures that a text prints for them.
    void checkAnswersInside(const Mode& mode, const Inputs& in, const Reading& r, const Answer& a)
    {
        for (const Stretch& s : r.answers)
            for (const QString& p : a.listed) {
                const double v = kit::readNumber(p);
                tally(mode, "calculation: answer inside the printed pressures", s.lo <= v && v <= s.hi, [&] {
                    return describe(mode, in) +
                           QStringLiteral(": %1 MPa outside %2 to %3").arg(p, printed(s.lo), printed(s.hi));
                });
            }
    }

    // A listed pressure (or, for "P and liquid x", temperature) S is the root to its shown digits,
    // where the model's limb searches stop within the reach of their coarse Brent tolerance of a root:
    // - the model's composition of the mode's phase over S and a unit of its last digit either side,
    //   sampled at quarters of a unit, reaches the typed composition x (with the composition at the
    //   end of the limb where S prints as that end); or
    // - no root lies beside S within four times the searches' reach, on the limb, and x prints as the
    //   composition nearest to it over that unit: x lies beyond a turn of the limb within the unit,
    //   which the window takes for the turn's; or
    // - S is an end of the limb that x stands for: in the temperature modes S prints as the SLV
    //   pressure or the critical pressure at T and x as the phase's composition there; in "P and
    //   liquid x" S is the SLV or the critical point of x to its digits, whose pressure prints as P
    //   to a unit of its last digit.
    void checkClosed(const Mode& mode, const Inputs& in, const QStringList& listed)
    {
        if (&mode == &kTemperaturePressure) return;
        const double x = kit::readNumber(in.second);
        const bool liquid = &mode != &kTemperatureVapour;
        const bool byPressure = &mode == &kPressureLiquid;
        const double P = kit::readNumber(in.first);
        const double T = kit::readNumber(kelvinText(in.first));
        const auto composition = [&](double value) {
            const double t = byPressure ? value : T, p = byPressure ? P : value;
            return liquid ? LV_LiquidBrancheX(t, p) : LV_VapourBrancheX(t, p);
        };
        // The limb at T spans these pressures; at P it holds the temperatures whose limb reaches P.
        const Interval bounds = byPressure ? Interval{} : liquidLimbBounds(T);
        const auto onLimb = [&](double t) {
            const Interval b = liquidLimbBounds(t);
            return b.lo <= P && P <= b.hi;
        };
        const int phase = liquid ? FluidPhase::Liquid : FluidPhase::Vapour;
        // The ends of the limb at T and the compositions that the range texts print for them.
        struct End {
            double value;
            double x;
        };
        std::vector<End> ends;
        if (!byPressure) {
            if (T <= kNaClTriplePoint) ends.push_back({bounds.lo, SLV_Comp(phase, T)});
            if (T >= kHaarCriticalTemperature) ends.push_back({bounds.hi, Critical_Composition(T)});
        }
        constexpr int kQuarters = 8;
        for (const QString& shownValue : listed) {
            const double v = kit::readNumber(shownValue);
            const double below = kit::readNumber(step(v, Side::Below)), above = kit::readNumber(step(v, Side::Above));
            std::vector<double> c(kQuarters + 1);
            for (int i = 0; i <= kQuarters; ++i)
                c[i] = composition(i < kQuarters / 2 ? below + (v - below) * i / (kQuarters / 2)
                                                     : v + (above - v) * (i - kQuarters / 2) / (kQuarters / 2));
            const double atValue = c[kQuarters / 2];
            bool atPrintedEnd = false;
            for (const End& e : ends) {
                if (printed(e.value) != shownValue) continue;
                c.push_back(composition(e.value));
                atPrintedEnd = atPrintedEnd || printed(e.x) == in.second;
            }
            const auto [lowest, highest] = std::minmax_element(c.begin(), c.end());
            const double nearest = std::fabs(*lowest - x) < std::fabs(*highest - x) ? *lowest : *highest;
            const bool ok = (*lowest <= x && x <= *highest) || atPrintedEnd ||
                            (byPressure && atCurveEnd(v, below, above, x, P, in.second)) ||
                            (printed(nearest) == in.second &&
                             noRootBeside(composition, onLimb, bounds, byPressure, v, above - v, x, atValue));
            tally(mode, "answer closed to its digits", ok, [&] {
                return describe(mode, in) +
                       QStringLiteral(": lists %1, where the model gives %2 (%3 and %4 a unit either side)")
                           .arg(shownValue, QString::number(atValue, 'g', 10), QString::number(c.front(), 'g', 10),
                                QString::number(c[kQuarters], 'g', 10));
            });
        }
    }

    // The SLV point or the critical point of a liquid x at a typed pressure P, listed as the
    // temperature `v` (a unit of its last digit from `below` to `above`): the curve's liquid reaches x
    // over that unit or prints as x at v, and its pressure reaches P over it, to a unit of P's last
    // digit.
    static bool atCurveEnd(double v, double below, double above, double x, double P, const QString& typedX)
    {
        const double unitP = kit::readNumber(step(P, Side::Above)) - P;
        struct Curve {
            double (*x)(double);
            double (*P)(double);
        };
        const Curve curves[] = {{[](double t) { return SLV_Comp(FluidPhase::Liquid, t); }, SLV_Pressure},
                                {Critical_Composition, Critical_Pressure}};
        for (const Curve& curve : curves) {
            const std::array<double, 3> xs{curve.x(below), curve.x(v), curve.x(above)};
            const std::array<double, 3> ps{curve.P(below), curve.P(v), curve.P(above)};
            const auto [xLo, xHi] = std::minmax_element(xs.begin(), xs.end());
            const auto [pLo, pHi] = std::minmax_element(ps.begin(), ps.end());
            const bool reachesX = (*xLo <= x && x <= *xHi) || printed(xs[1]) == typedX;
            if (reachesX && *pLo - unitP <= P && P <= *pHi + unitP) return true;
        }
        return false;
    }

    // Whether no composition of the limb beside `v` passes x within four times the reach of the
    // model's limb searches, going out from v in steps doubled from two units (`unit`) on either side
    // as far as the limb goes.
    template <class Composition, class OnLimb>
    static bool noRootBeside(Composition composition, OnLimb onLimb, Interval bounds, bool byPressure, double v,
                             double unit, double x, double atValue)
    {
        // Brent's method stops once half its bracket is within 2 eps |root| + tol / 2.
        constexpr double kSearchReach = 2.0 * kBrentCoarse.eps, kSearchFloor = 0.5 * kBrentCoarse.tol;
        const double reach = 4.0 * (kSearchReach * v + kSearchFloor);
        if (!(atValue > 0.0)) return false;
        const bool above = atValue > x;
        for (double side : {-1.0, 1.0}) {
            for (double d = 2.0 * unit; d <= reach; d *= 2.0) {
                double at = v + side * d;
                bool last = false;
                if (byPressure) {
                    if (!onLimb(at)) break;
                } else if (at < bounds.lo || at > bounds.hi) {
                    at = std::clamp(at, bounds.lo, bounds.hi);
                    last = true;
                }
                const double c = composition(at);
                if (!(c > 0.0)) break;
                if ((c > x) != above) return false;
                if (last) break;
            }
        }
        return true;
    }

    // The liquid of a "Temperature and Pressure" answer typed into "T and liquid x" and "P and liquid
    // x", its vapour into "T and vapour x": each is taken, and its answers closed to their digits.
    // Below the peritectic temperature, where the bubble-point range of every liquid begins, "T and
    // P" finds liquids that the liquid modes do not take (the README's limits): there only the
    // vapour is typed back.
    void typeBackTemperaturePressure(const Inputs& in, const Answer& a)
    {
        const QString liquid = a.listed.isEmpty() ? QString() : a.listed.front();
        choose("RadioButton1");
        const QString vapour = shown("Result4b");
        struct Back {
            const Mode& mode;
            Inputs inputs;
        };
        std::vector<Back> backs;
        if (kit::readNumber(liquid) > 0.0 && kit::readNumber(kelvinText(in.first)) >= kSlvLowestTemperature) {
            backs.push_back({kTemperatureLiquid, {in.first, liquid, in.unit}});
            backs.push_back({kPressureLiquid, {in.second, liquid, in.unit}});
        }
        const double xv = kit::readNumber(vapour);
        if (xv > 0.0 && xv < 1.0) backs.push_back({kTemperatureVapour, {in.first, vapour, in.unit}});
        for (const Back& b : backs) {
            const Answer back = calculateAt(b.mode, b.inputs);
            tally(kTemperaturePressure, std::string("answer typed into ") + b.mode.name + ": taken", back.solved, [&] {
                return describe(kTemperaturePressure, in) +
                       QStringLiteral(": %1 refused (%2)").arg(describe(b.mode, b.inputs), shown("warning"));
            });
        }
    }

    // ---- The report ----

    void report(const Mode& mode)
    {
        int failed = 0;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        std::printf("%s: %d draws, seed %u, %.1f s; checked / failed by kind\n", mode.name, kDrawsPerMode, seed_,
                    seconds);
        for (const auto& [m, kinds] : tallies_)
            for (const auto& [kind, t] : kinds) {
                std::printf("  %-16s %-66s %6d %5d\n", m.c_str(), kind.c_str(), t.checked, t.failed);
                failed += t.failed;
            }
        for (const auto& [m, kinds] : tallies_)
            for (const auto& [kind, t] : kinds)
                for (const std::string& e : t.examples) std::printf("  FAIL %s: %s\n", kind.c_str(), e.c_str());
        EXPECT_EQ(failed, 0) << "printed limits or answers that the window's own check contradicts, by kind above";
    }

private:
    unsigned seed_ = kDefaultSeed;
    int examples_ = kExamplesPerKind;
    std::mt19937 random_;
    std::chrono::steady_clock::time_point start_;
    std::map<std::string, std::map<std::string, Tally>> tallies_;
};

TEST_F(LiquidVapourLimitsSweep, TemperatureAndPressure)
{
    sweep(kTemperaturePressure, [this] {
        const double T = celsius();
        return Inputs{printed(T), printed(pressure(T))};
    });
}

TEST_F(LiquidVapourLimitsSweep, TemperatureAndLiquidComposition)
{
    sweep(kTemperatureLiquid, [this] {
        const double T = celsius();
        return Inputs{printed(T), printed(composition(T, FluidPhase::Liquid))};
    });
}

TEST_F(LiquidVapourLimitsSweep, TemperatureAndVapourComposition)
{
    sweep(kTemperatureVapour, [this] {
        const double T = celsius();
        return Inputs{printed(T), printed(composition(T, FluidPhase::Vapour))};
    });
}

TEST_F(LiquidVapourLimitsSweep, PressureAndLiquidComposition)
{
    sweep(kPressureLiquid, [this] {
        // A share of the liquids lie near the SLV curve at a temperature up to the triple point of
        // NaCl, at a pressure near that of the curve there.
        const double T = celsius();
        const double TK = T + kCelsiusZero;
        if (uniform(0, 1) < 0.2 && TK <= kNaClTriplePoint)
            return Inputs{printed(SLV_Pressure(TK) * (1.0 + uniform(-1e-3, 1e-3))),
                          printed(SLV_Comp(FluidPhase::Liquid, TK) * (1.0 + uniform(-1e-3, 1e-3)))};
        return Inputs{printed(pressure(T)), printed(composition(T, FluidPhase::Liquid))};
    });
}

}  // namespace
