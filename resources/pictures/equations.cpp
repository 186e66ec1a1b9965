// The equations of the notes and the molar volume window, each the formula that the model computes:
// the scaled temperatures and volume corrections of Driesner (2007), the liquid and vapour branches
// of the liquid-vapour surface after Driesner and Heinrich (2007) with their boundary conditions,
// and the molar enthalpy of a mixture from the specific enthalpy of water.
#include "resources/pictures/pictures.h"

#include "resources/pictures/formula.h"

namespace pictures {
namespace {

using namespace formula;

const QString kMinus = QStringLiteral("\u2212");

Formula eq() { return op(QStringLiteral("=")); }
Formula plus() { return op(QStringLiteral("+")); }
Formula minus() { return op(kMinus); }
Formula num(const char* digits) { return text(QString::fromLatin1(digits)); }
// A symbol with an upright subscript: p_crit, x_SLV, V_H2O.
Formula var(const char* symbol, const QString& index) { return sub(sym(QString::fromUtf8(symbol)), text(index)); }
Formula var(const char* symbol, const char* index) { return var(symbol, QString::fromUtf8(index)); }
// A symbol with a numeric subscript: n1, g0, o4.
Formula indexed(const char* symbol, const char* index) { return sub(sym(QString::fromLatin1(symbol)), num(index)); }
Formula squared(Formula f) { return sup(std::move(f), num("2")); }
Formula cubed(Formula f) { return sup(std::move(f), num("3")); }
// A symbol with an upright subscript and a power: t_sat², p_SLV².
Formula varPower(const char* symbol, const char* index, const char* power)
{
    return subsup(sym(QString::fromLatin1(symbol)), text(QString::fromLatin1(index)), num(power));
}
Formula comma() { return row({text(QStringLiteral(",")), space(0.2)}); }
Formula call(Formula name, std::vector<Formula> arguments)
{
    std::vector<Formula> inside;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        if (k > 0) inside.push_back(comma());
        inside.push_back(arguments[k]);
    }
    return row({std::move(name), paren(row(std::move(inside)))});
}
Formula thin() { return space(0.12); }

const QString kH2O = QStringLiteral("H\u2082O");

Formula p() { return sym(QStringLiteral("p")); }
Formula T() { return sym(QStringLiteral("T")); }
Formula x() { return sym(QStringLiteral("x")); }
Formula pCrit() { return var("p", "crit"); }
Formula pSat() { return var("p", "sat"); }
Formula pSlv() { return var("p", "SLV"); }
Formula pNaCl() { return var("p", "NaCl"); }
Formula xCrit() { return var("x", "crit"); }
Formula xSlv() { return var("x", "SLV"); }
Formula xLiq() { return var("x", "liq"); }
Formula g(const char* k) { return indexed("g", k); }
// (a − b), the pressure differences of the branch equations
Formula difference(Formula a, Formula b) { return paren(row({std::move(a), minus(), std::move(b)})); }

}  // namespace

// ---- Molar volume and enthalpy of mixtures, Driesner (2007) ----

// The mixture has the molar volume of water at the scaled temperature Tv and the same pressure.
Formula molarVolume()
{
    return row({call(var("V", "m"), {T(), sym("P"), x()}), eq(), call(var("V", kH2O), {var("T", "V"), sym("P")})});
}

// Tv = n1 + n2 T + D, temperature in °C (Eq. 7-16).
Formula scaledVolumeTemperature()
{
    return row({var("T", "V"), eq(), indexed("n", "1"), plus(), indexed("n", "2"), thin(), T(), plus(), sym("D")});
}

// Th* = q1 + q2 T, temperature in °C.
Formula scaledEnthalpyTemperature()
{
    return row(
        {subsup(sym("T"), text("h"), text("*")), eq(), indexed("q", "1"), plus(), indexed("q", "2"), thin(), T()});
}

// Hm = h(Th*, P) [x M_NaCl + (1 − x) M_H2O]: the specific enthalpy of water at Th*, per kilogram,
// times the molar mass of the mixture.
Formula molarEnthalpy()
{
    const Formula h = call(var("h", kH2O), {subsup(sym("T"), text("h"), text("*")), sym("P")});
    const Formula mass =
        bracket(row({x(), thin(), var("M", "NaCl"), plus(), difference(num("1"), x()), thin(), var("M", kH2O)}));
    const Formula units =
        row({sym("h"), text(QStringLiteral(" in J/kg,  ")), var("M", "NaCl"), eq(), text(QStringLiteral("0.058443,  ")),
             var("M", kH2O), eq(), text(QStringLiteral("0.018015 kg/mol"))});
    return column({row({var("H", "m"), eq(), h, thin(), mass}), units});
}

// ---- Eq. 17: o0 and o1 join V = o0 + o1 t + o2 t³ to the liquid of water at its boiling point ----
// (t_b, V_b), with the slope of the liquid there.

// o1 = (∂V_liq/∂t)_b − 3 o2 t_b²
Formula eq17Slope()
{
    const Formula slope = sub(paren(frac(row({text(QStringLiteral("\u2202")), var("V", "liq")}),
                                         row({text(QStringLiteral("\u2202")), sym("t")}))),
                              text("b"));
    return row({indexed("o", "1"), eq(), slope, minus(), num("3"), thin(), indexed("o", "2"), thin(),
                varPower("t", "b", "2")});
}

// o0 = V_b − o1 t_b − o2 t_b³
Formula eq17Intercept()
{
    return row({indexed("o", "0"), eq(), var("V", "b"), minus(), indexed("o", "1"), thin(), var("t", "b"), minus(),
                indexed("o", "2"), thin(), varPower("t", "b", "3")});
}

// ---- Eq. 18: V = o3 + o4 ln(p + 1000) + o5 p through the Eq. 7-16 volumes at p1 and p2 ----

namespace {
Formula volumeAt(Formula pressure) { return call(sym("V"), {std::move(pressure)}); }
Formula slopeAt(Formula pressure) { return call(sym(QStringLiteral("V\u2032")), {std::move(pressure)}); }
Formula shifted(Formula pressure) { return paren(row({std::move(pressure), plus(), num("1000")})); }
Formula p1() { return indexed("p", "1"); }
Formula p2() { return indexed("p", "2"); }
}  // namespace

Formula eq18LogTerm()
{
    const Formula numerator =
        row({volumeAt(p1()), minus(), volumeAt(p2()), minus(), slopeAt(p2()), thin(), difference(p1(), p2())});
    const Formula denominator =
        row({text("ln"), thin(), paren(frac(row({p1(), plus(), num("1000")}), row({p2(), plus(), num("1000")}))),
             minus(), frac(row({p1(), minus(), p2()}), row({p2(), plus(), num("1000")}))});
    const Formula anchors = row({p1(), eq(), text(QStringLiteral("1000,")), space(0.6), p2(), eq(),
                                 text(QStringLiteral("390.1474,")), space(0.6), sym(QStringLiteral("V\u2032")), eq(),
                                 text(QStringLiteral("\u2202")), sym("V"), text(QStringLiteral("/\u2202")), p()});
    return column({row({indexed("o", "4"), eq(), frac(numerator, denominator)}), anchors});
}

// o5 = V'(p2) − o4 / (p2 + 1000)
Formula eq18LinearTerm()
{
    return row(
        {indexed("o", "5"), eq(), slopeAt(p2()), minus(), frac(indexed("o", "4"), row({p2(), plus(), num("1000")}))});
}

// o3 = V(p1) − o4 ln(p1 + 1000) − o5 p1
Formula eq18Constant()
{
    return row({indexed("o", "3"), eq(), volumeAt(p1()), minus(), indexed("o", "4"), thin(), text("ln"), thin(),
                shifted(p1()), minus(), indexed("o", "5"), thin(), p1()});
}

// ---- Liquid branch of the liquid-vapour surface, pressures in bar ----

// Eq. 1: x = x_crit + g0 √(p_crit − p) + g1 (p_crit − p) + g2 (p_crit − p)²
Formula liquidBranch()
{
    return row({xLiq(), eq(), xCrit(), plus(), g("0"), thin(), root(row({pCrit(), minus(), p()})), plus(), g("1"),
                thin(), difference(pCrit(), p()), plus(), g("2"), thin(), squared(difference(pCrit(), p()))});
}

// Below the critical temperature of water, x_crit eliminated by x = 0 at p_sat.
Formula liquidBranchBelowWaterCritical()
{
    return row({xLiq(), eq(), g("0"), thin(),
                bracket(row({root(row({pCrit(), minus(), p()})), minus(), root(row({pCrit(), minus(), pSat()}))})),
                plus(), g("1"), thin(), difference(pSat(), p()), plus(), g("2"), thin(),
                bracket(row({paren(row({squared(p()), minus(), varPower("p", "sat", "2")})), minus(), num("2"), thin(),
                             pCrit(), thin(), difference(p(), pSat())}))});
}

// g0 from the liquid of the SLV curve, below the critical temperature of water.
Formula g0BelowWaterCritical()
{
    const Formula numerator =
        row({g("2"), thin(),
             paren(row({paren(row({varPower("p", "sat", "2"), minus(), varPower("p", "SLV", "2")})), plus(), num("2"),
                        thin(), pCrit(), thin(), difference(pSlv(), pSat())})),
             plus(), g("1"), thin(), difference(pSlv(), pSat()), plus(), xSlv()});
    const Formula denominator =
        row({root(row({pCrit(), minus(), pSlv()})), minus(), root(row({pCrit(), minus(), pSat()}))});
    return row({g("0"), eq(), frac(numerator, denominator)});
}

namespace {
// g0 = (x_anchor − x_crit − g1 (p_crit − p_anchor) − g2 (p_crit − p_anchor)²) / √(p_crit − p_anchor)
Formula g0Through(Formula xAnchor, Formula pAnchor)
{
    const Formula numerator =
        row({std::move(xAnchor), minus(), xCrit(), minus(), g("1"), thin(), difference(pCrit(), pAnchor), minus(),
             g("2"), thin(), squared(difference(pCrit(), pAnchor))});
    return row({g("0"), eq(), frac(numerator, root(row({pCrit(), minus(), pAnchor})))});
}
}  // namespace

// Between the critical temperature of water and the triple point of NaCl: through the SLV liquid.
Formula g0BelowNaClTriple() { return g0Through(xSlv(), pSlv()); }

// Above the triple point of NaCl: through x = 1 on the boiling curve of liquid NaCl.
Formula g0AboveNaClTriple() { return g0Through(num("1"), pNaCl()); }

// ---- Vapour branch ----

// x_vap = x_liq / K
Formula vapourBranch() { return row({var("x", "vap"), eq(), frac(xLiq(), sym("K"))}); }

namespace {
Formula xHalite() { return var("x", "h"); }
Formula log() { return row({text("log"), thin()}); }
// The halite liquidus composition at T and a pressure.
Formula liquidus(Formula pressure)
{
    return call(subsup(sym("x"), text("liq"), text("SL")), {T(), std::move(pressure)});
}
}  // namespace

// log K = log K' log(p_NaCl / (x_h p_crit)) + log(x_h p / p_NaCl), decimal logarithms.
Formula distributionCoefficient()
{
    return row({log(), sym("K"), eq(), log(), sym(QStringLiteral("K\u2032")), thin(), log(),
                paren(frac(pNaCl(), row({xHalite(), thin(), pCrit()}))), plus(), log(),
                paren(frac(row({xHalite(), thin(), p()}), pNaCl()))});
}

// x_h: the halite liquidus at the vapour pressure of pure NaCl.
Formula haliteLiquidusAtNaClPressure() { return row({xHalite(), eq(), liquidus(pNaCl())}); }

// log K' = 1 + j0 s^j1 + j2 s + j3 s² − (1 + j0 + j2 + j3) s³, s = 1 − p_r
Formula normalizedCoefficient()
{
    const Formula s = sym("s");
    const Formula first =
        row({log(),
             sym(QStringLiteral("K\u2032")),
             eq(),
             num("1"),
             plus(),
             indexed("j", "0"),
             thin(),
             sup(s, indexed("j", "1")),
             plus(),
             indexed("j", "2"),
             thin(),
             s,
             plus(),
             indexed("j", "3"),
             thin(),
             squared(s),
             minus(),
             paren(row({num("1"), plus(), indexed("j", "0"), plus(), indexed("j", "2"), plus(), indexed("j", "3")})),
             thin(),
             cubed(s)});
    return column({first, row({s, eq(), num("1"), minus(), var("p", "r")})});
}

// p_r = (p − p_NaCl) / (p_crit − p_NaCl)
Formula reducedPressure()
{
    return row({var("p", "r"), eq(), frac(row({p(), minus(), pNaCl()}), row({pCrit(), minus(), pNaCl()}))});
}

// Below the SLV pressure the liquid of the ratio is the halite-saturated one.
Formula liquidBelowSlv() { return row({xLiq(), eq(), liquidus(p())}); }

}  // namespace pictures
