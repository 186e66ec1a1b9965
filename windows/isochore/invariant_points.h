// Molar volumes of the invariant points of a bulk composition x: the points whose volumes bound the
// phase behaviour of an inclusion of that composition. Plain computations without Qt; a volume of 0
// means that the point has none.
#pragma once

#include "model/isochore/isochore.h"

#include <array>

// The critical point of x: temperature (K), pressure (MPa) and molar volume, the water volume at
// the scaled temperature on the liquid branch without the liquid-volume corrections.
struct CriticalPointVolume {
    double T = 0.0, P = 0.0, V = 0.0;
};
CriticalPointVolume CriticalVolume(double x);

// The liquid at the bubble point of x at 1473.15 K (1200 degrees C): pressure (0 when the bracket
// from the boiling curve of NaCl to the critical pressure holds none) and uncorrected volume.
struct BubblePointVolume {
    double P = 0.0, V = 0.0;
};
BubblePointVolume BubbleVolumeAt1200C(double x);

// The lowest liquid point: the liquid at the bubble point of x at 274.15 K (x up to 0.0989956), with
// Eq. 17 of Driesner (2007) at low pressure, or the fit of LiquidVolumeFit where the scaled
// temperature lies below the triple point of water; above it, the liquid of the SLV curve of
// composition x (MixtureMolarVolume), 0 where x has none.
double LowestLiquidVolume(double x);

// The three SLV points whose vapour has composition x (SLV_TemperatureX order): temperature and
// pressure, 0 where absent, and the vapour volume where both are positive. The first takes the water
// volume at the unscaled temperature where the scaled one lies below the triple point of water.
struct SlvVapourPoint {
    double T = 0.0, P = 0.0, V = 0.0;
};
std::array<SlvVapourPoint, 3> SlvVapourVolumes(double x);

// The dew points of x at 1473.15 K: the composition of the Dew_MAX curve there (no dew point at or
// below it), the vapour volume on its low-pressure side, and on its high-pressure side, which exists
// where the critical temperature of x lies below 1473.15 K.
struct DewPointVolumes {
    bool exist = false;       // x above the Dew_MAX composition at 1473.15 K
    double lowPressureV = 0.0;
    bool belowCriticalComposition = false;  // x below the critical composition at 1473.15 K
    bool highPressureSide = false;          // the critical temperature of x lies below 1473.15 K
    double highPressureV = 0.0;
};
DewPointVolumes DewVolumesAt1200C(double x);
