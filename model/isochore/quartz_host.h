// The quartz host of an inclusion: the molar volume of alpha and beta quartz, the pressure of its
// alpha-beta transition, and the factor by which the host carries the molar volume of the inclusion
// from its reference state. Conventions as in model/water/water.h.
#pragma once

#include <array>

// Molar volume of quartz at the reference state of an inclusion, slot 0 of QuartzVolume there
// (cm3/mol); a value not above 0 means that no quartz-host correction is applied.
using QuartzReferenceVolume = double;

// Phase of the quartz host, carried as 0.0 or 1.0 in result arrays.
namespace QuartzPhase {
inline constexpr int Alpha = 0;  // alpha quartz, including the 60 K transition zone below T_ab
inline constexpr int Beta = 1;
}  // namespace QuartzPhase

// Molar volume of quartz and its phase: [0] cm3/mol, [1] QuartzPhase as a double.
using QuartzState = std::array<double, 2>;
namespace QuartzSlot {
inline constexpr int Volume = 0;
inline constexpr int Phase = 1;
}  // namespace QuartzSlot

// The alpha-beta transition temperature of quartz (K) at P (MPa), and the width (K) of the zone below
// it in which the volume of alpha quartz bends towards that of beta quartz as the square root of the
// distance to the transition. At the lower edge of that zone the volume jumps (by some 4e-4 of itself
// at 200 MPa); at the transition it is continuous and its slope jumps.
constexpr double QuartzAlphaBetaTemperature(double P)
{
    return 846.0 + 0.265 * P - 1.130229e-5 * P * P - 2.4632558e-9 * P * P * P;
}
inline constexpr double kQuartzBendZone = 60.0;  // K

// Molar volume of alpha and beta quartz at T (K) and P (MPa), Hosieni, Howald and Scanlon (1985).
QuartzState QuartzVolume(double T, double P);

// Where the phase of quartz at T differs at the pressures lo and hi (MPa), the pressure between them at
// which it passes its alpha-beta transition: the highest pressure of the phase at lo, closed to the
// roundoff of the pressure. The volume is continuous there and its slope jumps. (The transition
// temperature rises with the pressure, so that the phase changes once between any two pressures.)
double QuartzTransitionPressure(double T, double lo, double hi);

// Ratio of the molar volume of the quartz host in the state `quartz`, or at (T, P), to its volume at
// the reference state of the inclusion: the factor by which the host carries the molar volume of the
// inclusion from its reference state. 1 without a host (Vq_ref not above 0).
inline double quartzFactor(const QuartzState& quartz, QuartzReferenceVolume Vq_ref)
{
    return Vq_ref > 0.0 ? quartz[QuartzSlot::Volume] / Vq_ref : 1.0;
}
inline double quartzFactor(double T, double P, QuartzReferenceVolume Vq_ref)
{
    return Vq_ref > 0.0 ? quartzFactor(QuartzVolume(T, P), Vq_ref) : 1.0;
}
// The molar volume V_ref of the inclusion carried by its host to (T, P) as the judgement of isochore
// states computes it, V_ref Q(T, P) / Vq_ref: in the last bit it can differ from
// quartzFactor(T, P, Vq_ref) * V_ref, and the states that the windows show were judged with it. V_ref
// without a host.
inline double hostCarriedVolume(double T, double P, double V_ref, QuartzReferenceVolume Vq_ref)
{
    return Vq_ref > 0.0 ? V_ref * QuartzVolume(T, P)[QuartzSlot::Volume] / Vq_ref : V_ref;
}
