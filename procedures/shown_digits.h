// The resolution at which the windows show a pressure, which the model searches that accept a
// pressure once it shows the digits of a root are given by the calculation steps. Plain C++ without
// Qt.
#pragma once

// The windows show a pressure to 8 significant digits (kit::formatNumber).
inline constexpr int kShownPressureDigits = 8;
// A composition is shown, and typed back, to as many digits.
inline constexpr int kShownCompositionDigits = 8;
