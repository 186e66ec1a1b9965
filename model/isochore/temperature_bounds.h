// Temperatures (K) that bound the searches and ranges of the isochore window.
#pragma once

// 0 degrees C: the offset between kelvin and degrees Celsius.
inline constexpr double kCelsiusZero = 273.15;
// The triple point of water: the lowest end of the SLV searches and of the correlations.
inline constexpr double kWaterTriplePoint = 273.16;
// The triple point of NaCl: the upper end of the SLV curve.
inline constexpr double kNaClTriplePoint = 1073.85;
// 1200 degrees C: the temperature of the bubble and dew points that bound the calculable volumes.
inline constexpr double k1200C = 1473.15;
