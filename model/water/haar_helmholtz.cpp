// Helmholtz function of water: L. Haar, J. S. Gallagher and G. S. Kell (1984), NBS/NRC Steam Tables,
// Hemisphere, Washington. A(T, rho) = A_base + A_residual + A_ideal, with the base part a hard-sphere-
// like term in the volume parameters b(T) and B(T), the residual part 36 power terms in (1 - exp(-rho))
// and 4 Gaussian terms of the critical region, and the ideal-gas part of Woolley as fitted there.
// Each part returns its contribution to the quantity chosen by HaarQuantity; the pressure, which the
// volume searches evaluate at every step, is also given whole, the parts taken together.
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "model/water/water.h"

namespace {

constexpr double kT0 = 647.073;          // reference temperature of the base and residual parts, K
constexpr double kR = 8.31441;           // gas constant, J/(mol K)
constexpr double kTwoR = 16.62882;       // 2R as written in the second temperature derivatives
constexpr double kRb = 4.615270607826811;  // 10 R / 18.015, bar cm3/(g K)
constexpr double kP0 = 1.01325;          // reference pressure of the base part, bar

// Base-part constants alpha, beta, gamma and the volume parameters b(tau), B(tau) in cm3/g.
constexpr double kAlpha = 11.0;
constexpr double kBeta = 44.333333333333336;
constexpr double kGamma = 3.5;
constexpr double kb0 = 0.7478629, kb1 = -0.3540782, kb3 = 0.007159876, kb5 = -0.003528426;
constexpr double kB0 = 1.1278334, kB1 = -0.5944001, kB2 = -5.010996, kB4 = 0.63684256;

// Residual power terms g_i/k_i (T0/T)^l_i (1 - exp(-rho))^k_i, g_i in J/g.
struct PowerTerm {
    double g;
    int k, l;
};
constexpr std::array<PowerTerm, 36> kPowerTerms{{
    {-530.62968529023, 1, 1},  {2274.4901424408, 1, 2},   {787.79333020687, 1, 4},   {-69.830527374994, 1, 6},
    {17863.832875422, 2, 1},   {-39514.731563338, 2, 2},  {33803.884280753, 2, 4},   {-13855.050202703, 2, 6},
    {-256374.3661326, 3, 1},   {482125.75981415, 3, 2},   {-341830.1696966, 3, 4},   {122231.56417448, 3, 6},
    {1179743.3655832, 4, 1},   {-2173481.0110373, 4, 2},  {1082995.216862, 4, 4},    {-254419.98064049, 4, 6},
    {-3137777.4947767, 5, 1},  {5291191.0757704, 5, 2},   {-1380257.7177877, 5, 4},  {-251099.14369001, 5, 6},
    {4656182.6115608, 6, 1},   {-7275277.3275387, 6, 2},  {417742.46148294, 6, 4},   {1401635.8244614, 6, 6},
    {-3155523.1392127, 7, 1},  {4792966.6384584, 7, 2},   {409126.64781209, 7, 4},   {-1362636.9388386, 7, 6},
    {696252.20862664, 9, 1},   {-1083490.0096447, 9, 2},  {-227228.27401688, 9, 4},  {383654.8600066, 9, 6},
    {6883.3257944332, 3, 0},   {21757.245522644, 3, 3},   {-2662.794482977, 1, 3},   {-70730.418082074, 5, 3},
}};
constexpr int kMaxK = 9, kMaxL = 6;

// An exponent below which exp gives 0 in double precision (e^-745.14 is half the smallest
// subnormal number, which rounds to 0).
constexpr double kExpUnderflow = -746.0;

// Residual Gaussian terms g delta^l exp(-alpha delta^k - beta theta^2), delta = (rho - rho_j)/rho_j,
// theta = (T - T_j)/T_j.
struct GaussianTerm {
    double g;
    int k, l;
    double rho, T, alpha, beta;
};
constexpr std::array<GaussianTerm, 4> kGaussianTerms{{
    {-0.225, 2, 0, 0.319, 640.0, 34.0, 20000.0},
    {-1.68, 2, 2, 0.319, 640.0, 40.0, 20000.0},
    {0.055, 2, 0, 0.319, 641.6, 30.0, 40000.0},
    {-93.0, 4, 0, 1.55, 270.0, 1050.0, 25.0},
}};

// Ideal-gas coefficients C_1 ... C_18 (index 0 holds C_1).
constexpr std::array<double, 18> kIdeal{
    19.730271018,       20.9662681977,      -0.483429455355,    6.05743189245,       22.56023885,
    -9.87532442,        -4.3135538513,      0.458155781,        -0.047754901883,     0.0041238460633,
    -0.00027929052852,  1.4481695261e-05,   -5.6473658748e-07,  1.6200446e-08,       -3.303822796e-10,
    4.51916067368e-12,  -3.70734122708e-14, 1.37546068238e-16};

// x^n for a whole exponent n >= 0 by repeated multiplication (x^0 = 1, zero included).
inline double wholePower(double x, int n)
{
    double result = 1.0;
    for (int i = 0; i < n; ++i) result *= x;
    return result;
}

inline double densityOf(double V) { return V > 0.0 ? MolarMassH2O / V : 0.0; }

// ---- Base part ----

struct BaseCore {
    double rho, T, tau;
    double inv1, inv2, inv3, inv4, inv5;  // tau^-1 ... tau^-5
    double b, B, y, w, c;
};

// The parts of the base that depend on T alone.
inline BaseCore baseTemperatureCore(double T)
{
    BaseCore s{};
    s.T = T;
    s.tau = T / kT0;
    s.inv1 = 1.0 / s.tau;
    s.inv2 = s.inv1 * s.inv1;
    s.inv3 = s.inv2 * s.inv1;
    s.inv4 = s.inv2 * s.inv2;
    s.inv5 = s.inv4 * s.inv1;
    s.b = kb0 + kb1 * std::log(s.tau) + kb3 * s.inv3 + kb5 * s.inv5;
    s.B = kB0 + kB1 * s.inv1 + kB2 * s.inv2 + kB4 * s.inv4;
    s.c = s.b / 4.0;
    return s;
}

BaseCore keptBaseTemperatureCore(double T);

inline BaseCore baseCore(double T, double rho)
{
    BaseCore s = keptBaseTemperatureCore(T);
    s.rho = rho;
    s.y = s.b * rho / 4.0;
    s.w = 1.0 - s.y;
    return s;
}

// f = A_base/(RT)
inline double baseF(const BaseCore& s)
{
    const double w = s.w;
    return -std::log(w) - (kBeta - 1.0) / w + (kAlpha + kBeta + 1.0) / (2.0 * w * w) +
           4.0 * s.y * (s.B / s.b - kGamma) - (kAlpha - kBeta + 3.0) / 2.0 + std::log(s.rho * kRb * s.T / kP0);
}

inline double baseFRho(const BaseCore& s)
{
    const double w = s.w, w2 = w * w, c = s.c;
    return c / w - (kBeta - 1.0) * c / w2 + (kAlpha + kBeta + 1.0) * c / (w2 * w) + 4.0 * c * (s.B / s.b - kGamma) +
           1.0 / s.rho;
}

inline double baseFRhoRho(const BaseCore& s)
{
    const double w = s.w, w2 = w * w, c2 = s.c * s.c;
    return c2 / w2 - 2.0 * (kBeta - 1.0) * c2 / (w2 * w) + 3.0 * (kAlpha + kBeta + 1.0) * c2 / (w2 * w2) -
           1.0 / (s.rho * s.rho);
}

// Temperature derivatives of the volume parameters and of f.
struct BaseTemperatureDerivatives {
    double bT, BT, bTT, BTT, yT, yTT, cT;
};

inline BaseTemperatureDerivatives baseTemperatureDerivatives(const BaseCore& s)
{
    BaseTemperatureDerivatives d{};
    const double T = s.T;
    d.bT = (kb1 - 3.0 * kb3 * s.inv3 - 5.0 * kb5 * s.inv5) / T;
    d.BT = (-kB1 * s.inv1 - 2.0 * kB2 * s.inv2 - 4.0 * kB4 * s.inv4) / T;
    d.bTT = (-kb1 + 12.0 * kb3 * s.inv3 + 30.0 * kb5 * s.inv5) / (T * T);
    d.BTT = (2.0 * kB1 * s.inv1 + 6.0 * kB2 * s.inv2 + 20.0 * kB4 * s.inv4) / (T * T);
    d.yT = d.bT * s.rho / 4.0;
    d.yTT = d.bTT * s.rho / 4.0;
    d.cT = d.bT / 4.0;
    return d;
}

inline double baseFT(const BaseCore& s, const BaseTemperatureDerivatives& d)
{
    const double w = s.w, w2 = w * w, yT = d.yT;
    return yT / w - (kBeta - 1.0) * yT / w2 + (kAlpha + kBeta + 1.0) * yT / (w2 * w) + s.rho * d.BT -
           4.0 * kGamma * yT + 1.0 / s.T;
}

inline double baseFTT(const BaseCore& s, const BaseTemperatureDerivatives& d)
{
    const double w = s.w, w2 = w * w, w3 = w2 * w, w4 = w2 * w2;
    const double yT = d.yT, yT2 = yT * yT, yTT = d.yTT;
    return yTT / w + yT2 / w2 - (kBeta - 1.0) * (yTT / w2 + 2.0 * yT2 / w3) +
           (kAlpha + kBeta + 1.0) * (yTT / w3 + 3.0 * yT2 / w4) + s.rho * d.BTT - 4.0 * kGamma * yTT -
           1.0 / (s.T * s.T);
}

inline double baseFRhoT(const BaseCore& s, const BaseTemperatureDerivatives& d)
{
    const double w = s.w, w2 = w * w, w3 = w2 * w, w4 = w2 * w2;
    const double c = s.c, cT = d.cT, yT = d.yT;
    return cT / w + c * yT / w2 - (kBeta - 1.0) * (cT / w2 + 2.0 * c * yT / w3) +
           (kAlpha + kBeta + 1.0) * (cT / w3 + 3.0 * c * yT / w4) + 4.0 * cT * (s.B / s.b - kGamma) +
           4.0 * c * (d.BT / s.b - s.B * d.bT / (s.b * s.b));
}

// ---- Residual part ----

// Specific sums: S0 = A_residual (J/g) and its derivatives S1 = d/drho, S2 = d2/drho2, S3 = d/dT,
// S4 = d2/dT2, S5 = d2/drho dT (rho in g/cm3, T in K).
struct ResidualSums {
    double S0 = 0.0, S1 = 0.0, S2 = 0.0, S3 = 0.0, S4 = 0.0, S5 = 0.0;
};

// The sums a quantity needs: the pressure S1 alone (the volume searches evaluate nothing else, and
// most of the time of a search goes into these sums), the density sums S0-S2, or all six. Each sum
// is accumulated term by term in the same order whichever others are taken, so it has the same value.
enum class ResidualSet { Pressure, Density, All };

// ---- Terms of one temperature ----

// The parts of the base and the residual that depend on T alone: the base's volume parameters, and of
// each power term g/k, (T0/T)^l and their product, and of each Gaussian term theta and beta theta^2.
// A volume search evaluates the pressure at one temperature many times: the terms of the latest
// temperature are kept on each thread, computed as the sums would compute them, so the sums have the
// same value.
struct TemperatureTerms {
    BaseCore base;
    std::array<double, kPowerTerms.size()> u{}, h{}, uh{};
    std::array<double, kGaussianTerms.size()> theta{}, betaTheta2{};
};

TemperatureTerms temperatureTermsOf(double T)
{
    TemperatureTerms t;
    t.base = baseTemperatureCore(T);
    std::array<double, kMaxL + 1> hPow{};  // (T0/T)^0 ... (T0/T)^6
    const double ratio = kT0 / T;
    hPow[0] = 1.0;
    for (int l = 1; l <= kMaxL; ++l) hPow[l] = hPow[l - 1] * ratio;
    for (std::size_t i = 0; i < kPowerTerms.size(); ++i) {
        const PowerTerm& term = kPowerTerms[i];
        t.u[i] = term.g / term.k;
        t.h[i] = hPow[term.l];
        t.uh[i] = t.u[i] * t.h[i];
    }
    for (std::size_t j = 0; j < kGaussianTerms.size(); ++j) {
        const GaussianTerm& term = kGaussianTerms[j];
        t.theta[j] = (T - term.T) / term.T;
        t.betaTheta2[j] = term.beta * t.theta[j] * t.theta[j];
    }
    return t;
}

// The terms kept on this thread for the latest temperature, by reference: they are too many to copy
// at every evaluation of the sums, and the next call on the same thread overwrites them with the
// terms of its own temperature. Read them before the next call.
struct TermsUntilNextCall {
    const TemperatureTerms& terms;
};

TermsUntilNextCall keptTemperatureTerms(double T)
{
    thread_local bool taken = false;
    thread_local std::uint64_t bits = 0;
    thread_local TemperatureTerms kept;
    const auto Tbits = std::bit_cast<std::uint64_t>(T);
    if (!taken || Tbits != bits) {
        kept = temperatureTermsOf(T);
        bits = Tbits;
        taken = true;
    }
    return {kept};
}

BaseCore keptBaseTemperatureCore(double T) { return keptTemperatureTerms(T).terms.base; }

// Gaussian term j of the residual sums, its constants known where it is compiled: each sum takes the
// same operations in the same order as in a loop over the terms.
template <ResidualSet set, std::size_t j>
inline void addGaussianTerm(ResidualSums& s, const TemperatureTerms& t, double rho)
{
    constexpr bool density = set != ResidualSet::Pressure, temperature = set == ResidualSet::All;
    constexpr GaussianTerm term = kGaussianTerms[j];
    constexpr int k = term.k, l = term.l;
    const double delta = (rho - term.rho) / term.rho;
    // Away from the critical region the exponent of the first three terms lies far below the
    // point where exp underflows to 0: it is taken as that 0 without evaluating it.
    const double exponent = -term.alpha * wholePower(delta, k) - t.betaTheta2[j];
    const double E = exponent < kExpUnderflow ? 0.0 : std::exp(exponent);
    const double D = wholePower(delta, l);
    const double DRho = l > 0 ? l * wholePower(delta, l - 1) / term.rho : 0.0;
    const double XRho = -k * term.alpha * wholePower(delta, k - 1) / term.rho;
    s.S1 += term.g * (DRho * E + D * E * XRho);
    if constexpr (density) {
        const double DRhoRho = l > 0 ? (l - 1) * l * wholePower(delta, l - 2) / (term.rho * term.rho) : 0.0;
        const double XRhoRho = -(k - 1) * k * term.alpha * wholePower(delta, k - 2) / (term.rho * term.rho);
        s.S0 += term.g * D * E;
        s.S2 += term.g * (DRhoRho * E + 2.0 * DRho * E * XRho + D * E * (XRhoRho + XRho * XRho));
        if constexpr (temperature) {
            const double theta = t.theta[j];
            const double XT = -2.0 * term.beta * theta / term.T;
            const double XTT = -2.0 * term.beta / (term.T * term.T);
            s.S3 += term.g * D * E * XT;
            s.S4 += term.g * D * E * (XTT + XT * XT);
            s.S5 += term.g * E * XT * (D * XRho + DRho);
        }
    }
}

// The Gaussian terms in their order.
template <ResidualSet set, std::size_t... j>
inline void addGaussianTerms(ResidualSums& s, const TemperatureTerms& t, double rho, std::index_sequence<j...>)
{
    (addGaussianTerm<set, j>(s, t, rho), ...);
}

// The sum S1 of the power terms, term by term in their order, each term's power known where it is
// compiled: the pressure's part of the power terms, as the loop over them in the sums below adds it.
template <std::size_t... i>
inline double pressureOfPowerTerms(const TemperatureTerms& t, const std::array<double, kMaxK + 1>& qPowRho,
                                   std::index_sequence<i...>)
{
    double S1 = 0.0;
    ((S1 += t.uh[i] * qPowRho[kPowerTerms[i].k]), ...);
    return S1;
}

template <ResidualSet set>
ResidualSums residualSums(double T, double rho)
{
    constexpr bool density = set != ResidualSet::Pressure, temperature = set == ResidualSet::All;
    const TemperatureTerms& t = keptTemperatureTerms(T).terms;
    ResidualSums s;
    const double e = std::exp(-rho);
    const double q = 1.0 - e;

    std::array<double, kMaxK + 1> qPow{};  // q^0 ... q^9
    qPow[0] = 1.0;
    for (int k = 1; k <= kMaxK; ++k) qPow[k] = qPow[k - 1] * q;
    // d/drho q^k = k e q^(k-1), once for each power k that the terms share.
    std::array<double, kMaxK + 1> qPowRho{};
    for (int k = 1; k <= kMaxK; ++k) qPowRho[k] = k * e * qPow[k - 1];

    if constexpr (!density) {
        s.S1 = pressureOfPowerTerms(t, qPowRho, std::make_index_sequence<kPowerTerms.size()>{});
    } else {
        for (std::size_t i = 0; i < kPowerTerms.size(); ++i) {
            const int k = kPowerTerms[i].k, l = kPowerTerms[i].l;
            const double uh = t.uh[i];
            const double QRho = qPowRho[k];
            const double Q = qPow[k];
            const double QRhoRho = k == 1 ? -e : k * (k - 1) * e * e * qPow[k - 2] - k * e * qPow[k - 1];
            s.S1 += uh * QRho;
            s.S0 += uh * Q;
            s.S2 += uh * QRhoRho;
            if constexpr (temperature) {
                // d/dT (T0/T)^l = -l (T0/T)^l / T and d2/dT2 = l (l + 1) (T0/T)^l / T^2.
                const double u = t.u[i], h = t.h[i];
                const double hT = l > 0 ? -l * h / T : 0.0;
                const double hTT = l > 0 ? l * (l + 1) * h / (T * T) : 0.0;
                s.S3 += u * Q * hT;
                s.S4 += u * Q * hTT;
                s.S5 += u * hT * QRho;
            }
        }
    }

    addGaussianTerms<set>(s, t, rho, std::make_index_sequence<kGaussianTerms.size()>{});
    return s;
}

}  // namespace

// The base and residual parts of the pressure, added: what Haar_Base and Haar_Residual give for it,
// with the density and the terms of the temperature taken once for both, as the volume searches
// evaluate nothing else.
double Haar_Pressure(double T, double V)
{
    if (!(T > 0.0 && V > 0.0)) return 0.0;
    const double rho = densityOf(V);
    const double tau = T / kT0;
    double base = 0.0;
    if (rho > 0.0 && tau > 0.31 && tau < 8.26) {
        const BaseCore s = baseCore(T, rho);
        base = rho * rho * kRb * T * baseFRho(s) / 10.0;
    }
    const double residual = rho > 0.0 ? rho * rho * residualSums<ResidualSet::Pressure>(T, rho).S1 : 0.0;
    return base + residual;
}

double Haar_Base(int quantity, double T, double V)
{
    const double rho = densityOf(V);
    const double tau = T / kT0;
    if (!(rho > 0.0 && tau > 0.31 && tau < 8.26)) return 0.0;
    const BaseCore s = baseCore(T, rho);

    switch (quantity) {
    case HaarQuantity::Pressure: return rho * rho * kRb * T * baseFRho(s) / 10.0;
    case HaarQuantity::ReducedHelmholtz: return baseF(s) - std::log(rho * kRb * T / kP0);
    case HaarQuantity::Helmholtz: return kR * T * baseF(s);
    case HaarQuantity::PressureDensitySlope:
        return (2.0 * rho * kRb * T * baseFRho(s) + rho * rho * kRb * T * baseFRhoRho(s)) * MolarMassH2O / 10.0;
    case HaarQuantity::PressureTemperatureSlope: {
        const BaseTemperatureDerivatives d = baseTemperatureDerivatives(s);
        return rho * rho * (kRb * baseFRho(s) + kRb * T * baseFRhoT(s, d)) / 10.0;
    }
    default: break;
    }

    if (quantity < HaarQuantity::Entropy || quantity > HaarQuantity::Cv) return 0.0;
    const BaseTemperatureDerivatives d = baseTemperatureDerivatives(s);
    const double f = baseF(s);
    const double fT = baseFT(s, d);
    const double AT = kR * f + kR * T * fT;
    const double pvb = rho * kRb * T * baseFRho(s) * MolarMassH2O / 10.0;  // base pressure times volume, J/mol
    switch (quantity) {
    case HaarQuantity::Entropy: return -AT;
    case HaarQuantity::InternalEnergy: return kR * T * f - T * AT;
    case HaarQuantity::Enthalpy: return kR * T * f - T * AT + pvb;
    case HaarQuantity::Gibbs: return kR * T * f + pvb;
    case HaarQuantity::Cv: return -T * (kTwoR * fT + kR * T * baseFTT(s, d));
    default: return 0.0;
    }
}

double Haar_Residual(int quantity, double T, double V)
{
    const double rho = densityOf(V);
    if (!(rho > 0.0 && T > 0.0)) return 0.0;

    switch (quantity) {
    case HaarQuantity::Pressure: return rho * rho * residualSums<ResidualSet::Pressure>(T, rho).S1;
    case HaarQuantity::ReducedHelmholtz: return MolarMassH2O * residualSums<ResidualSet::Density>(T, rho).S0 / (kR * T);
    case HaarQuantity::Helmholtz: return MolarMassH2O * residualSums<ResidualSet::Density>(T, rho).S0;
    case HaarQuantity::PressureDensitySlope: {
        const ResidualSums s = residualSums<ResidualSet::Density>(T, rho);
        return MolarMassH2O * (2.0 * rho * s.S1 + rho * rho * s.S2);
    }
    default: break;
    }

    if (!(quantity == HaarQuantity::PressureTemperatureSlope ||
          (quantity >= HaarQuantity::Entropy && quantity <= HaarQuantity::Cv)))
        return 0.0;
    const ResidualSums s = residualSums<ResidualSet::All>(T, rho);
    switch (quantity) {
    case HaarQuantity::Entropy: return -MolarMassH2O * s.S3;
    case HaarQuantity::InternalEnergy: return MolarMassH2O * (s.S0 - T * s.S3);
    case HaarQuantity::Enthalpy: return MolarMassH2O * (s.S0 - T * s.S3 + rho * s.S1);
    case HaarQuantity::Gibbs: return MolarMassH2O * (s.S0 + rho * s.S1);
    case HaarQuantity::Cv: return -MolarMassH2O * T * s.S4;
    case HaarQuantity::PressureTemperatureSlope: return rho * rho * s.S5;
    default: return 0.0;
    }
}

double Haar_Ideal(int quantity, double T)
{
    const double t = T / 100.0;
    if (!(t > 0.0)) return 0.0;
    if (quantity < HaarQuantity::Helmholtz || quantity > HaarQuantity::Cv) return 0.0;

    const double lnT = std::log(t);
    const double C1 = kIdeal[0], C2 = kIdeal[1];
    // Sums over C_i t^(i-6), i = 3 ... 18, and their first and second derivatives in t.
    double sum = 0.0, sumT = 0.0, sumTT = 0.0;
    const double invT = 1.0 / t;
    double power = invT * invT * invT * invT * invT;  // t^(i-8) for i = 3
    for (int i = 3; i <= 18; ++i) {
        const int n = i - 6;
        const double Ci = kIdeal[i - 1];
        sumTT += n * (n - 1) * Ci * power;
        sumT += n * Ci * power * t;
        sum += Ci * power * t * t;
        power *= t;
    }
    const double phi = 1.0 + (C1 / t + C2) * lnT + sum;
    const double phiT = ((C2 + C1 / t) / t - C1 * lnT / (t * t) + sumT) / 100.0;
    const double phiTT = (-2.0 * C1 * (1.0 - lnT) / (t * t * t) - C1 / (t * t * t) - C2 / (t * t) + sumTT) / 10000.0;

    const double A = -kR * T * phi;
    const double AT = -kR * phi - kR * T * phiT;
    const double ATT = -kTwoR * phiT - kR * T * phiTT;
    switch (quantity) {
    case HaarQuantity::Helmholtz:
    case HaarQuantity::Gibbs: return A;
    case HaarQuantity::Entropy: return -AT;
    case HaarQuantity::InternalEnergy:
    case HaarQuantity::Enthalpy: return A - T * AT;
    case HaarQuantity::Cv: return -T * ATT;
    default: return 0.0;
    }
}
