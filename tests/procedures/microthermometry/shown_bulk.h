// The bulk that microthermometry shows, typed back to its shown digits: whether it homogenizes at the
// typed Th within what those digits allow.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

#include "model/isochore/homogenization.h"
#include "model/isochore/microthermometry.h"
#include "model/numerics/last_digit.h"
#include "model/water/water.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "procedures/shown_digits.h"

namespace shown_bulk {

// A press of the microthermometry window as typed: its two modes, the quartz host and Tm and Th in
// degrees Celsius.
struct TypedPress {
    ThTm::DissolutionMode dissolution;
    ThTm::HomogenizationMode homogenization;
    bool quartz;
    double TmC, ThC;

    ThTm::Observations observations() const
    {
        ThTm::Observations o;
        o.dissolution = dissolution;
        o.homogenization = homogenization;
        o.quartz = quartz;
        o.Tm = TmC + kCelsiusZero;
        o.Th = ThC + kCelsiusZero;
        return o;
    }
    friend std::ostream& operator<<(std::ostream& out, const TypedPress& p)
    {
        return out << "dissolution " << int(p.dissolution) << ", homogenization " << int(p.homogenization)
                   << (p.quartz ? ", quartz" : "") << ", Tm " << p.TmC << ", Th " << p.ThC;
    }
};

// A change of the homogenization temperature that no steady change makes between bulks within half a
// unit of the last shown digit of x or V: the continuous families of the tests change by 1e-4 K at
// most there.
inline constexpr double kJump = 1e-3;  // K

// Half a unit of the last shown digit of a value, and the value as shown.
inline double halfUnit(double v)
{
    return numerics::halfUnitOfLastDigit(v, kShownPressureDigits);
}
inline double shown(double v) { return numerics::shownToDigits(v, kShownPressureDigits); }

// Whether the bulk (x, V) as shown, and beside it with its composition or its molar volume half a
// unit of the last shown digit either side, homogenized along the path (ThTmMode) as a heating stage
// shows it in the host Vq, hold Th (K) among their homogenization temperatures to the resolution of
// Th, changing steadily: by less than `jump` (kJump unless said) from the bulk as shown.
inline bool HomogenizesAtThToShownDigits(int path, double x, double V, double Vq, double Th, double jump = kJump)
{
    const auto homogenization = [&](double bx, double bV) {
        return ThTm_Homogenization(path, bx, bV, Vq, kShownPressureDigits)[HomogenizationSlot::Temperature];
    };
    const double xs = shown(x), Vs = shown(V), hx = halfUnit(x), hV = halfUnit(V);
    const std::array<double, 5> T{homogenization(xs, Vs), homogenization(xs, Vs - hV), homogenization(xs, Vs + hV),
                                  homogenization(xs - hx, Vs), homogenization(xs + hx, Vs)};
    const auto [lowest, highest] = std::minmax_element(T.begin(), T.end());
    const double resolution = ThTm_ShownTemperatureResolution(Th, kShownPressureDigits);
    return *lowest <= Th + resolution && *highest >= Th - resolution &&
           std::all_of(T.begin(), T.end(), [&](double t) { return std::fabs(t - T[0]) < jump; });
}

}  // namespace shown_bulk
