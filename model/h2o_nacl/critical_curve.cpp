// Critical curve of H2O-NaCl: T. Driesner and C. A. Heinrich (2007), The system H2O-NaCl. Part I:
// Correlation formulae for phase relations in temperature-pressure-composition space from 0 to
// 1000 °C, 0 to 5000 bar, and 0 to 1 X_NaCl, Geochim. Cosmochim. Acta 71, 4880-4901.
//
// The critical pressure is anchored on the critical point of water of the equation of state of
// Haar, Gallagher and Kell (1984), 647.126 K and 220.54915 bar, and has three ranges: a hypothetical
// extension below it, the range up to 500 °C, and a quadratic continuation above 500 °C that joins
// the range below in value and slope. The critical composition has two polynomials joined at 600 °C.
#include <cmath>

#include "model/h2o_nacl/critical_curve_table.h"
#include "model/h2o_nacl/h2o_nacl.h"
#include "model/numerics/search_memo.h"

namespace {

constexpr double kWaterCriticalPressureBar = 220.54915;  // bar
constexpr double kUpperJoin = 773.15;                   // K, 500 °C
constexpr double kUpperJoinWidth = 126.024;             // K, 773.15 - 647.126 as stored
constexpr double kCompositionJoin = 873.15;             // K, 600 °C

template <std::size_t N>
double sumOfTerms(const std::array<CriticalCurveTable::PressureTerm, N>& terms, double dT)
{
    double sum = 0.0;
    for (const auto& term : terms) sum += term.c * std::pow(dT, term.exponent);
    return sum;
}

double criticalPressureOf(double T)
{
    using namespace CriticalCurveTable;
    double pBar = 0.0;  // a NaN temperature fails every range test
    if (T < kHaarCriticalTemperature) {
        pBar = kWaterCriticalPressureBar + sumOfTerms(kPressureBelowWater, kHaarCriticalTemperature - T);
    } else if (T <= kUpperJoin) {
        pBar = kWaterCriticalPressureBar + sumOfTerms(kPressureTo500C, T - kHaarCriticalTemperature);
    } else if (T > kUpperJoin) {
        // Value and slope of the range up to 500 °C at its upper end.
        const double joinPressure = kWaterCriticalPressureBar + sumOfTerms(kPressureTo500C, kUpperJoinWidth);
        double joinSlope = 0.0;
        for (const auto& term : kPressureTo500C)
            joinSlope += term.c * term.exponent * std::pow(kUpperJoinWidth, term.exponent - 1.0);
        const double dT = T - kUpperJoin;
        pBar = joinPressure + joinSlope * dT + kPressureAbove500CQuadratic * dT * dT;
    }
    return pBar / 10.0;
}

}  // namespace

// The liquid and vapour limbs of a temperature and its dew-pressure interval each take the critical
// pressure of that temperature: it is kept on each thread by the bits of T.
double Critical_Pressure(double T)
{
    struct CriticalPressures;
    return model_detail::PerThreadSearchMemo<CriticalPressures, 1, double, 10>::kept(
        {T}, [T] { return criticalPressureOf(T); });
}

double Critical_Composition(double T)
{
    using namespace CriticalCurveTable;
    double x = 0.0;
    if (T > kHaarCriticalTemperature) {
        if (T <= kCompositionJoin) {
            const double dT = T - kHaarCriticalTemperature;
            for (std::size_t i = 0; i < kCompositionTo600C.size(); ++i)
                x += kCompositionTo600C[i] * std::pow(dT, static_cast<double>(i + 1));
        } else {
            const double dT = T - kCompositionJoin;
            for (std::size_t i = 0; i < kCompositionAbove600C.size(); ++i)
                x += kCompositionAbove600C[i] * std::pow(dT, static_cast<double>(i));
        }
    }
    return x < 0.0 ? 0.0 : x;
}

std::array<double, 2> Critical_Temperature(int sel, double value)
{
    // Another selector has an empty bracket and a zero residual: the search stops at once on 0.
    double lo = 0.0, hi = 0.0;
    if (sel == CriticalCurveInput::Pressure) {
        lo = kWaterTriplePoint;
        hi = kCriticalCurveEndTemperature;
    } else if (sel == CriticalCurveInput::Composition) {
        lo = kHaarCriticalTemperature;
        hi = kCriticalCurveEndTemperature;
    }
    const auto residual = [&](double T) {
        if (sel == CriticalCurveInput::Pressure) return Critical_Pressure(T) - value;
        if (sel == CriticalCurveInput::Composition) return Critical_Composition(T) - value;
        return 0.0;
    };
    const RootSearchResult r = Root_Brent(residual, lo, hi, kBrentCoarse, SignChange::Required);
    return r.rootAndPasses();
}

double CriticalTemperatureOfComposition(double x)
{
    const double Tc = Critical_Temperature(CriticalCurveInput::Composition, x)[0];
    if (!(x > 0.0) || Critical_Composition(Tc) > 0.0 || Tc <= 0.0) return Tc;
    // The critical composition rises as 8e-5 (T - 647.126) from the critical point of water; the
    // root lies within 1 K above it and is resolved to the last digit of the temperature.
    const auto residual = [x](double T) { return Critical_Composition(T) - x; };
    constexpr double kDiluteBracket = 1.0;  // K
    const RootSearchResult r = Root_Brent(residual, kHaarCriticalTemperature,
                                          kHaarCriticalTemperature + kDiluteBracket, 1e-16, 1e-14,
                                          SignChange::Required);
    return r.found ? r.root : Tc;
}
