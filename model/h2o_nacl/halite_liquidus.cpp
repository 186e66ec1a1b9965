// Halite liquidus of H2O-NaCl: T. Driesner and C. A. Heinrich (2007), The system H2O-NaCl. Part I:
// Correlation formulae for phase relations in temperature-pressure-composition space from 0 to
// 1000 °C, 0 to 5000 bar, and 0 to 1 X_NaCl, Geochim. Cosmochim. Acta 71, 4880-4901.
//
// The composition of the halite-saturated liquid at (T, P), its inversions for the temperature and
// the pressure, and the temperature minimum of the liquidus isopleths between x = 0.1669 and 0.2251.
#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/h2o_nacl/halite_liquidus_table.h"

namespace {

// Liquidus temperature search: a half-step secant in °C from a fitted start temperature.
constexpr int kLiquidusTemperaturePassLimit = 1000;
constexpr double kLiquidusTemperatureCap = 1000.0;   // °C
constexpr double kLiquidusTemperatureStop = 1e-12;  // °C, on the full secant step
constexpr double kLiquidusStartFloor = 0.1;         // °C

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
    if (result.outcome != SecantResult::Outcome::Converged) return 0.0;
    return result.root + kCelsiusZero;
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
