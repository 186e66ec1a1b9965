// Points of the halite-liquid-vapour (SLV) curve of H2O-NaCl above 0.1 °C that the SLV window
// lists, and the properties of the three coexisting phases at a listed point: plain computations
// without Qt on the SLV correlations of Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71,
// 4880-4901, and the property columns of Driesner (2007), ibid. 4902-4919.
#pragma once

#include "model/h2o_nacl/phase_properties.h"

#include <array>

// The quantity that the user gives, chosen by the window's four mode radio buttons.
enum class SlvParameterMode { TemperatureInput, PressureInput, LiquidCompositionInput, VapourCompositionInput };

// Bounds of the input, the same that the window's limits texts state: those below and the lower end
// of the SLV curve (kSlvLowestTemperature and the compositions there, exclusive).
inline constexpr double kSlvHighestTemperature = kNaClTriplePoint;  // K, 800.7 °C
inline constexpr double kSlvLowestPressure = kNaClTriplePointPressure;  // MPa, at the triple point of NaCl
inline constexpr double kSlvHighestPressure = kSlvMaximumPressure;  // MPa, the maximum near 867.7825 K
// The vapour of the curve falls from its composition at the lower end (1.43867e-25) to a least
// composition of 3.45231048e-26 near 276.92 K before it rises: a vapour composition must lie above
// that least composition rounded down to 8 digits.
inline constexpr double kSlvLowestVapourInput = 3.4523104e-26;

// The least vapour composition of the curve and its temperature (K).
struct SlvVapourLeastComposition {
    double T = 0.0, x = 0.0;
};
const SlvVapourLeastComposition& slvVapourLeastComposition();

// The points of one accepted input. A listed point has its temperature in `T` (K); a slot of 0 is
// shown "---". In the temperature mode solution 1 is the SLV pressure `P` (MPa) at the given
// temperature, kept in `T[0]`. `returned` holds the temperatures as the searches returned them
// (all 0 in the temperature mode): the vapour slots unfiltered, the others as listed.
struct SlvSolutions {
    std::array<double, 3> T{};
    double P = 0.0;
    std::array<double, 3> returned{};
};

// The solutions of a temperature T (K), a pressure P (MPa) or a liquid or vapour mole fraction x
// of NaCl that lies inside the bounds above (the liquid composition above its bound, x <= 1).
//  - TemperatureInput: P = SLV_Pressure(T), listed where positive.
//  - PressureInput: below 0.000464 MPa, the curve's pressure at 273.15 K, the one point lies
//    between 1073.848 and 1073.85 K; from there up one point on each side of the pressure maximum,
//    in [273.25, 867.7825] and [867.7825, 1073.85] K. The stated bounds, which round the curve's
//    pressures at its ends, give the end points: 1073.85 K and, once, 867.7825 K.
//  - LiquidCompositionInput: the one SLV temperature of the liquid; 1073.85 K for x = 1.
//  - VapourCompositionInput: up to three SLV temperatures of the vapour; a temperature at or below
//    273.25 K (0.1 °C, where the curve ends at the peritectic) is not listed. A vapour not richer
//    than the curve's at 273.25 K has two, one on each side of the least composition, or the one of
//    the least composition where it is that to its shown digits.
SlvSolutions slvSolutions(SlvParameterMode mode, double given);

// The point of the property table of a listed solution: temperature (K), pressure (MPa) and the
// compositions of the coexisting liquid and vapour; `valid` is false where a composition or the
// pressure is out of reach (the liquid not above 0.0989956, the vapour not above 1e-200, the
// pressure not positive, a molar mass not positive).
struct SlvPoint {
    double T = 0.0, P = 0.0, xL = 0.0, xV = 0.0;
    bool valid = false;
};

// The point at T (K) on the SLV curve where `known` is one of its coordinates as the mode gives
// it: the pressure (MPa) in the temperature and pressure modes, the liquid or vapour composition
// in the composition modes. The other coordinates come from the curve at T.
SlvPoint slvPoint(SlvParameterMode mode, double T, double known);

// The columns of the property table at a point: liquid (with the Eq. 17 correction below
// 573.15 K, as on the SLV curve), vapour and halite.
struct SlvPhaseTable {
    PhasePropertyRow liquid, vapour;
    HalitePropertyRow halite;
};
SlvPhaseTable slvPhaseTable(const SlvPoint& point);
