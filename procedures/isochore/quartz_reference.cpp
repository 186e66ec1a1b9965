// The quartz reference of an inclusion's isochore, shared by the presses of the isochore window.
#include "procedures/isochore/quartz_reference.h"

namespace {

// The standard state (25 degrees C, 0.1 MPa), the reference where the window shows a
// homogenization temperature without a pressure; not the 20 degrees C at which inclusions are
// observed in the microthermometry window.
constexpr double kStandardStateTemperature = 298.15;  // K
constexpr double kStandardStatePressure = 0.1;        // MPa

QuartzReferenceVolume quartzVolumeAt(double T, double P)
{
    return QuartzVolume(T, P)[QuartzSlot::Volume];
}

QuartzReference homogenizationPointReference(const QuartzReferenceStates& at)
{
    switch (at.homogenizationPoint) {
    case HomogenizationPointAs::Sought: return {true, 0.0};
    case HomogenizationPointAs::Shown:
        return {true, at.Ph > 0.0 ? quartzVolumeAt(at.Th, at.Ph)
                                  : quartzVolumeAt(kStandardStateTemperature, kStandardStatePressure)};
    case HomogenizationPointAs::Kept: break;
    }
    if (!(at.Th > kWaterTriplePoint && at.Th < kCriticalCurveEndTemperature)) return {};
    return {true, quartzVolumeAt(at.Th, at.Ph)};
}

QuartzReference slvIntersectionReference(const SlvIntersectionPoint& first)
{
    const double T = first[SlvIntersectionSlot::Temperature];
    if (!(T > kSlvLowestTemperature && T < kNaClTriplePoint)) return {};
    return {true, quartzVolumeAt(T, first[SlvIntersectionSlot::Pressure])};
}

}  // namespace

QuartzReference CorrectionQuartzReference(QuartzCorrection correction, const QuartzReferenceStates& at)
{
    switch (correction) {
    case QuartzCorrection::FromHomogenization: return homogenizationPointReference(at);
    case QuartzCorrection::FromSlvIntersection: return slvIntersectionReference(at.first);
    default: return {true, 0.0};
    }
}

QuartzReferenceStates KeptQuartzReferenceStates(const IsochorePathBounds& bounds)
{
    QuartzReferenceStates at;
    at.Th = bounds.Th;
    at.Ph = bounds.Ph;
    at.first[SlvIntersectionSlot::Temperature] = bounds.T[0];
    at.first[SlvIntersectionSlot::Pressure] = bounds.P[0];
    return at;
}
