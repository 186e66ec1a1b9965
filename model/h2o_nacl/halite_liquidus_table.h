// Coefficients of the halite liquidus of Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71,
// 4880, and the temperature minima of its isopleths, as used by halite_liquidus.cpp. Internal to
// the model.
#pragma once

#include <array>

namespace HaliteLiquidusTable {

// Liquidus composition x = sum e_i r^i (i = 0 to 5), r the ratio of the temperature to the halite
// melting temperature in °C; e_i = a_i + b_i P + c_i P^2 with P in bar for i = 0 to 4, and e_5
// closes the sum to 1 at the melting temperature.
struct LiquidusCoefficient {
    double a, b, c;  // 1, per bar, per bar^2
};
inline constexpr std::array<LiquidusCoefficient, 5> kLiquidusComposition{{
    {0.0989944, 3.30796e-06, -4.71759e-10},  // i = 0
    {0.00947257, -8.6646e-06, 1.69417e-09},  // i = 1
    {0.610863, -1.51716e-05, 1.1929e-08},  // i = 2
    {-1.64994, 2.03441e-04, -6.46015e-08},  // i = 3
    {3.36474, -1.54023e-04, 8.17048e-08},  // i = 4
}};

// Minimum of the liquidus isopleth of composition x: its temperature and pressure, on the liquidus
// of Driesner and Heinrich (2007). x strictly increasing.
struct LiquidusMinimumNode {
    double x, T, P;  // mole fraction NaCl, K, MPa
};
inline constexpr std::array<LiquidusMinimumNode, 21> kLiquidusMinimum{{
    {0.1669, 589.748654631, 513.9987313623},  // node 0
    {0.167, 589.9967594717, 493.9478445104},  // node 1
    {0.1675, 591.21073581, 443.1732970171},  // node 2
    {0.168, 592.3964811222, 413.5662890098},  // node 3
    {0.169, 594.7095472735, 373.3492640213},  // node 4
    {0.17, 596.9617698541, 344.5507158952},  // node 5
    {0.172, 601.3219612763, 302.9548450638},  // node 6
    {0.175, 607.5715288311, 259.5961807357},  // node 7
    {0.178, 613.533862119, 228.1736586192},  // node 8
    {0.18, 617.3704930933, 210.8283382747},  // node 9
    {0.185, 626.5397322439, 175.9699368569},  // node 10
    {0.19, 635.1806561864, 148.6120862602},  // node 11
    {0.195, 643.3630687014, 125.6182768004},  // node 12
    {0.2, 651.1396093394, 104.7853476585},  // node 13
    {0.205, 658.5520907065, 86.5976492521},  // node 14
    {0.21, 665.6346394572, 68.9357217736},  // node 15
    {0.215, 672.4157761373, 52.5192324931},  // node 16
    {0.22, 678.9195743888, 36.5024240383},  // node 17
    {0.222, 681.4481422816, 30.2039363717},  // node 18
    {0.225, 685.1665657234, 20.8037716352},  // node 19
    {0.2251, 685.2890113776, 20.4910057479},  // node 20
}};

}  // namespace HaliteLiquidusTable
