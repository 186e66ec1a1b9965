// Bulk compositions (mole fraction NaCl) at which the behaviour of an H2O-NaCl inclusion changes:
// which homogenization, which SLV intersections and which invariant points it has.
#pragma once

// The liquid of the SLV curve at 0.1 degrees C: from it on, halite dissolves above 0 degrees C and
// the lowest liquid point lies on the SLV curve.
inline constexpr double kSlvLiquidAt01C = 0.0989956;
// The upper end of the compositions whose SLV vapour points lie in three temperature windows.
inline constexpr double kSlvVapourThreePointsTop = 0.00028189269;
// The top of the lowest compositions, whose SLV intersections use the first SLV vapour point only.
inline constexpr double kSlvVapourLowBand = 1.87e-5;
// The SLV vapour at 0 degrees C: below it the vapour of the SLV curve never has composition x.
inline constexpr double kLowestSlvVapour = 1.43867e-25;
// The critical curve: fitted up to 1000 degrees C, and reaching 2000 degrees C at this composition.
inline constexpr double kCriticalFitLimit = 0.1345;
inline constexpr double kCriticalCompositionLimit = 0.3325705;
