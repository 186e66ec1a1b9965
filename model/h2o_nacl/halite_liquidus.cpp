// Halite liquidus of H2O-NaCl: T. Driesner and C. A. Heinrich (2007), The system H2O-NaCl. Part I:
// Correlation formulae for phase relations in temperature-pressure-composition space from 0 to
// 1000 °C, 0 to 5000 bar, and 0 to 1 X_NaCl, Geochim. Cosmochim. Acta 71, 4880-4901.
//
// The composition of the halite-saturated liquid at (T, P), its inversions for the temperature and
// the pressure, and the temperature minimum of the liquidus isopleths between x = 0.1669 and 0.2251.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/h2o_nacl/halite_liquidus_table.h"
#include "model/numerics/bracket_search.h"

namespace {

// Liquidus temperature search: a half-step secant in °C from a fitted start temperature.
constexpr int kLiquidusTemperaturePassLimit = 1000;
constexpr double kLiquidusTemperatureCap = 1000.0;   // °C
constexpr double kLiquidusTemperatureStop = 1e-12;  // °C, on the full secant step
constexpr double kLiquidusStartFloor = 0.1;         // °C
// A root of the search this close (°C) to the highest crossing of the liquidus is that crossing.
constexpr double kLiquidusCrossingResolution = 1e-6;

// Start temperature (°C) of the search: a fit of the liquidus temperature against x at low pressure.
double liquidusStartTemperature(double x)
{
    const double t = 1075.08 - 849.03 * std::exp(-1.3438 * x) - 1525.89 * std::exp(-17.7639 * x);
    return t < kLiquidusStartFloor ? kLiquidusStartFloor : t;
}

// Member of the half-step secant search for the liquidus temperature: new points above 1000 °C are
// held at 1000 °C; the search stops when the full secant step falls below 1e-12 °C or the residual
// is exactly 0. An undefined step never stops it.
struct LiquidusTemperatureMember {
    double step(double halfSecant, const SecantState&) const { return halfSecant; }
    double guard(double candidate, double) const
    {
        return candidate > kLiquidusTemperatureCap ? kLiquidusTemperatureCap : candidate;
    }
    SecantVerdict verdict(double, double secant, double, double r) const
    {
        return (std::fabs(secant) < kLiquidusTemperatureStop || r == 0.0) ? SecantVerdict::Converged
                                                                             : SecantVerdict::Continue;
    }
};

}  // namespace

namespace {

// Driesner and Heinrich (2007): x = sum e_i r^i, r = t / t_hm (°C), e_i quadratic in P (bar). The
// coefficients and the melting temperature of halite belong to the pressure alone: a search along
// an isobar takes them once.
class LiquidusIsobar {
public:
    explicit LiquidusIsobar(double P)
    {
        using HaliteLiquidusTable::kLiquidusComposition;
        for (std::size_t i = 0; i < kLiquidusComposition.size(); ++i) {
            const auto& k = kLiquidusComposition[i];
            e_[i] = k.a + (k.b * P) * 10.0 + ((k.c * P) * P) * 100.0;
        }
        e_[5] = 1.0 - e_[0] - e_[1] - e_[2] - e_[3] - e_[4];  // the sum is 1 at the melting temperature
        meltingTemperature_ = TemperatureP_pureNaCl(NaClCurve::Melting, P);
    }

    // Melting temperature of halite at the pressure (K); 0 where it is not above 273.15 K.
    double meltingTemperature() const { return meltingTemperature_; }
    // Coefficients e_0 .. e_5 of the composition in powers of r.
    const std::array<double, 6>& coefficients() const { return e_; }

    double composition(double T) const
    {
        if (!(meltingTemperature_ > kCelsiusZero)) return 0.0;  // no liquidus at this pressure
        const double r = (T - kCelsiusZero) / (meltingTemperature_ - kCelsiusZero);
        // r^0 is 1 and r^1 is r exactly; the higher powers as pow gives them.
        double x = e_[0] + e_[1] * r;
        for (std::size_t i = 2; i < e_.size(); ++i) x += e_[i] * std::pow(r, static_cast<double>(i));
        return x;
    }

private:
    std::array<double, 6> e_{};
    double meltingTemperature_ = 0.0;
};

// A polynomial c_0 + c_1 r + ... + c_degree r^degree, evaluated by Horner's rule.
struct Polynomial {
    std::array<double, 6> c{};
    int degree = 0;

    double at(double r) const
    {
        double sum = c[static_cast<std::size_t>(degree)];
        for (int i = degree - 1; i >= 0; --i) sum = sum * r + c[static_cast<std::size_t>(i)];
        return sum;
    }
    Polynomial derivative() const
    {
        Polynomial d;
        d.degree = degree - 1;
        for (int i = 1; i <= degree; ++i) d.c[static_cast<std::size_t>(i - 1)] = i * c[static_cast<std::size_t>(i)];
        return d;
    }
};

using Roots = std::array<double, 5>;  // at most the degree of the liquidus polynomial

// True where f crosses 0 from a to b: a zero at a belongs to the piece that leaves it, one at b to
// the piece that reaches it only if the residual moves away from zero there.
bool changesSign(double fa, double fb) { return (fa <= 0.0 && fb > 0.0) || (fa >= 0.0 && fb < 0.0); }

// The bracket of a sign change of f from `a` (where f is fa, not 0) towards `b`, halved as `halving`
// says: the check of each midpoint is whether f keeps the sign it has at a there. A midpoint where f
// is 0 is the root: the halving ends on it (`endedAt`). None where an end is no number.
template <class F>
std::optional<numerics::Bracket> closeSignChange(F&& f, double a, double fa, double b,
                                                 const numerics::Halving& halving = {})
{
    const auto sideOfA = [&](double m) -> std::optional<bool> {
        const double fm = f(m);
        if (fm == 0.0) return std::nullopt;
        return (fm < 0.0) == (fa < 0.0);
    };
    return numerics::closeBracket(sideOfA, a, b, halving);
}

// Bisection of [a, b], on which f changes sign, down to neighbouring doubles: the end on a's side.
// None where an end is no number.
template <class F>
std::optional<double> bisectToAdjacent(F&& f, double a, double b)
{
    const double fa = f(a);
    if (fa == 0.0) return a;
    const std::optional<numerics::Bracket> closed = closeSignChange(f, a, fa, b);
    if (!closed) return std::nullopt;
    return closed->endedAt.value_or(closed->inside);
}

// Whether p keeps one sign over [a, b], judged by its Bernstein coefficients there: a polynomial
// lies within the hull of its Bernstein coefficients, so where all of them have one sign, clear of
// zero by more than the rounding of their sums, p has no root on [a, b]. A cheap test that spares
// the search for the roots of most isobars, whose liquidus rises steadily; false says nothing.
bool keepsSign(const Polynomial& p, double a, double b)
{
    const int n = p.degree;
    const auto at = [](const std::array<double, 6>& c, int i) { return c[static_cast<std::size_t>(i)]; };
    // The coefficients of p(a + (b - a) t) in powers of t: a Taylor shift by a, then a scaling.
    std::array<double, 6> c = p.c;
    for (int i = 0; i < n; ++i)
        for (int j = n - 1; j >= i; --j) c[static_cast<std::size_t>(j)] += a * at(c, j + 1);
    double scale = 1.0;
    for (int i = 0; i <= n; ++i) {
        c[static_cast<std::size_t>(i)] *= scale;
        scale *= b - a;
    }
    constexpr double kRoundingMargin = 1e-12;  // relative to the sum of the magnitudes of the terms
    bool positive = true, negative = true;
    for (int k = 0; k <= n; ++k) {
        // b_k = sum over i <= k of C(k, i) / C(n, i) c_i
        double bk = 0.0, magnitude = 0.0, ratio = 1.0;
        for (int i = 0; i <= k; ++i) {
            bk += ratio * at(c, i);
            magnitude += ratio * std::fabs(at(c, i));
            ratio *= static_cast<double>(k - i) / static_cast<double>(n - i);
        }
        const double margin = kRoundingMargin * magnitude;
        positive = positive && bk > margin;
        negative = negative && bk < -margin;
    }
    return positive || negative;
}

// Roots of p inside [a, b], ascending: p is monotonic between consecutive roots of its derivative,
// so each such piece holds at most one root, closed by bisection. Returns their count.
int polynomialRoots(const Polynomial& p, double a, double b, Roots& roots)
{
    if (p.degree < 1 || keepsSign(p, a, b)) return 0;
    Roots turns{};
    const int turnCount = p.degree >= 2 ? polynomialRoots(p.derivative(), a, b, turns) : 0;
    const auto value = [&p](double r) { return p.at(r); };
    int count = 0;
    double lo = a;
    for (int i = 0; i <= turnCount; ++i) {
        const double hi = i < turnCount ? turns[static_cast<std::size_t>(i)] : b;
        if (changesSign(p.at(lo), p.at(hi)))
            if (const std::optional<double> root = bisectToAdjacent(value, lo, hi))
                roots[static_cast<std::size_t>(count++)] = *root;
        lo = hi;
    }
    return count;
}

// Width (°C) to which bisection narrows a crossing before the liquidus secant search closes it.
constexpr double kCrossingSecantWidth = 1e-3;

// The crossing of the residual on [lo, hi] (°C), where the residual is monotonic and changes sign:
// bisection to 1e-3 °C, then the liquidus temperature search from the two ends. Should that search
// leave the bracket, bisection closes it. None where an end is no number.
template <class Residual>
std::optional<double> closeLiquidusCrossing(Residual&& residual, double lo, double hi)
{
    const double rLo = residual(lo);
    if (rLo == 0.0) return lo;  // a touch of x at a turning point of the liquidus
    const std::optional<numerics::Bracket> narrowed = closeSignChange(residual, lo, rLo, hi, {kCrossingSecantWidth});
    if (!narrowed) return std::nullopt;
    if (narrowed->endedAt) return *narrowed->endedAt;
    lo = narrowed->inside;
    hi = narrowed->outside;
    const SecantResult closed = Root_Sectant(residual, secantStartFromEnds(residual, lo, hi),
                                             kLiquidusTemperaturePassLimit, LiquidusTemperatureMember{});
    if (closed.outcome == SecantResult::Outcome::Converged && closed.root >= lo && closed.root <= hi)
        return closed.root;
    return bisectToAdjacent(residual, lo, hi);
}

// The liquidus of an isobar against x between 0 °C and the melting temperature of halite (or the
// 1000 °C cap of the search), in pieces between the turning points of the liquidus polynomial, on
// each of which it crosses x at most once. The liquidus of a dense brine near 0 °C can cross x twice,
// and halite dissolves on heating at the upper crossing.
class LiquidusCrossings {
public:
    LiquidusCrossings(const LiquidusIsobar& isobar, double x)
        : isobar_(isobar), x_(x), tMelting_(isobar.meltingTemperature() - kCelsiusZero)
    {
        if (!(tMelting_ > 0.0)) return;
        tTop_ = std::min(tMelting_, kLiquidusTemperatureCap);
        liquidus_ = Polynomial{isobar.coefficients(), 5};
        liquidus_.c[0] -= x;
    }

    // Whether the liquidus crosses x above `from` (°C): a change of sign over the part of a piece
    // that lies above it. Most isobars keep one sign there by their Bernstein coefficients, which
    // spares the search for their turning points.
    bool crossesAbove(double from)
    {
        if (!(tMelting_ > 0.0) || !(from < tTop_)) return false;
        if (keepsSign(liquidus_, std::max(from, 0.0) / tMelting_, tTop_ / tMelting_)) return false;
        findTurns();
        double hi = tTop_;
        for (int i = turnCount_; i >= 0 && hi > from; --i) {
            const double lo = std::max(pieceBottom(i, hi), from);
            if (changesSign(residual(lo), residual(hi))) return true;
            hi = lo;
        }
        return false;
    }

    // The highest crossing (°C), the pieces searched from the top down.
    std::optional<double> highest()
    {
        if (!(tMelting_ > 0.0)) return std::nullopt;
        findTurns();
        const auto residualOf = [this](double tCelsius) { return residual(tCelsius); };
        double hi = tTop_;
        for (int i = turnCount_; i >= 0; --i) {
            const double lo = pieceBottom(i, hi);
            if (changesSign(residual(lo), residual(hi))) return closeLiquidusCrossing(residualOf, lo, hi);
            hi = lo;
        }
        return std::nullopt;
    }

private:
    double residual(double tCelsius) const { return isobar_.composition(tCelsius + kCelsiusZero) - x_; }
    // The turning points of the liquidus between 0 °C and the top, found once.
    void findTurns()
    {
        if (turnsFound_) return;
        turnCount_ = polynomialRoots(liquidus_.derivative(), 0.0, tTop_ / tMelting_, turns_);
        turnsFound_ = true;
    }
    // The lower end (°C) of piece i, whose upper end is hi.
    double pieceBottom(int i, double hi) const
    {
        return i > 0 ? std::min(turns_[static_cast<std::size_t>(i - 1)] * tMelting_, hi) : 0.0;
    }

    const LiquidusIsobar& isobar_;
    double x_;
    double tMelting_;
    double tTop_ = 0.0;
    Polynomial liquidus_;
    bool turnsFound_ = false;
    Roots turns_{};
    int turnCount_ = 0;
};

}  // namespace

double Halite_Liquidus_CompLiq(double T, double P) { return LiquidusIsobar(P).composition(T); }

double Halite_Liquidus_Temperature(double P, double x)
{
    const LiquidusIsobar isobar(P);
    const auto residual = [&](double tCelsius) { return isobar.composition(tCelsius + kCelsiusZero) - x; };
    const double tPrevious = liquidusStartTemperature(x);
    const double rPrevious = residual(tPrevious);
    const double tCurrent = tPrevious + 1.0;
    const double rCurrent = residual(tCurrent);
    const SecantResult result = Root_Sectant(residual, SecantState{tCurrent, rCurrent, tPrevious, rPrevious, 0.0},
                                             kLiquidusTemperaturePassLimit, LiquidusTemperatureMember{});
    // The secant search starts from a fit of the liquidus against x at low pressure. Near 0 °C at
    // 200-221 MPa the liquidus composition of the dense brines has a minimum: there the search can
    // miss a liquidus that exists or close on its lower crossing. Halite dissolves on heating at the
    // highest crossing between 0 °C and its melting temperature; the search's root stands where no
    // crossing lies above it.
    const bool searched = result.outcome == SecantResult::Outcome::Converged;
    LiquidusCrossings crossings(isobar, x);
    if (searched && !crossings.crossesAbove(result.root + kLiquidusCrossingResolution))
        return result.root + kCelsiusZero;
    const std::optional<double> tHighest = crossings.highest();
    if (searched && !(tHighest && *tHighest > result.root + kLiquidusCrossingResolution))
        return result.root + kCelsiusZero;
    if (tHighest) return *tHighest + kCelsiusZero;
    return 0.0;
}

std::array<double, 2> Halite_Liquidus_Pressure(double T, double x, double P_lo, double P_hi, int strict)
{
    const auto residual = [&](double P) { return Halite_Liquidus_CompLiq(T, P) - x; };
    const RootSearchResult r = Root_Brent(residual, P_lo, P_hi, kBrentFine, signChangeFor(strict));
    return r.rootAndPasses();
}

double Liquidus_Minimum(int sel, double x)
{
    using HaliteLiquidusTable::kLiquidusMinimum;
    if (sel != LiquidusMinimumQuantity::Temperature && sel != LiquidusMinimumQuantity::Pressure) return 0.0;
    if (!(x >= kLiquidusMinimum.front().x && x <= kLiquidusMinimum.back().x)) return 0.0;  // NaN too
    const auto value = [sel](const HaliteLiquidusTable::LiquidusMinimumNode& n) {
        return sel == LiquidusMinimumQuantity::Temperature ? n.T : n.P;
    };
    // Interval with x_i <= x < x_i+1; the upper end of the table belongs to the last interval.
    std::size_t i = 0;
    while (i + 2 < kLiquidusMinimum.size() && x >= kLiquidusMinimum[i + 1].x) ++i;
    const auto& lower = kLiquidusMinimum[i];
    const auto& upper = kLiquidusMinimum[i + 1];
    const double slope = (value(upper) - value(lower)) / (upper.x - lower.x);
    return slope * x + (value(lower) - lower.x * slope);
}
