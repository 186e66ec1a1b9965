// The quartz reference of an inclusion's isochore, shared by the presses of the isochore window.
#include "procedures/isochore/quartz_reference.h"

#include "model/isochore/homogenization_type.h"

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

SlvSearch searchCorrectedFrom(double x, double V, QuartzReferenceVolume Vq)
{
    return [x, V, Vq](int pair, double lo, double hi) { return SlvIntersectionSearch(pair, x, V, lo, hi, Vq); };
}

}  // namespace

QuartzReference HomogenizationQuartzReference(double Th, double Ph)
{
    if (!(Th > kWaterTriplePoint && Th < kCriticalCurveEndTemperature)) return {};
    return {true, quartzVolumeAt(Th, Ph)};
}

QuartzReferenceVolume ShownHomogenizationQuartzVolume(double Th, double Ph)
{
    return Ph > 0.0 ? quartzVolumeAt(Th, Ph) : quartzVolumeAt(kStandardStateTemperature, kStandardStatePressure);
}

QuartzReference SlvQuartzReference(double T, double P)
{
    if (!(T > kSlvLowestTemperature && T < kNaClTriplePoint)) return {};
    return {true, quartzVolumeAt(T, P)};
}

SlvIntersectionPoint FirstSlvIntersection(double x, double V, const LimitTable& limits)
{
    const SlvIntersectionInput in = SlvIntersectionInputOf(x, V, HomogenizationType::NotDetermined, limits);
    const SlvIntersectionResult plain = SlvIntersections(in, searchCorrectedFrom(x, V, 0.0));
    return {plain.rows[0][0], plain.rows[0][1], plain.rows[0][2]};
}

QuartzReference HomogenizationStepQuartzReference(QuartzCorrection correction, double x, double V,
                                                  const LimitTable& limits)
{
    if (correction != QuartzCorrection::FromSlvIntersection) return {true, 0.0};
    const SlvIntersectionPoint s = FirstSlvIntersection(x, V, limits);
    return SlvQuartzReference(s[SlvIntersectionSlot::Temperature], s[SlvIntersectionSlot::Pressure]);
}

QuartzReference TableQuartzReference(QuartzCorrection correction, const IsochorePathBounds& bounds)
{
    switch (correction) {
    case QuartzCorrection::FromHomogenization: return HomogenizationQuartzReference(bounds.Th, bounds.Ph);
    case QuartzCorrection::FromSlvIntersection: return SlvQuartzReference(bounds.T[0], bounds.P[0]);
    default: return {true, 0.0};
    }
}

SlvIntersectionResult SlvIntersectionStep(const SlvIntersectionInput& in, QuartzCorrection correction,
                                          QuartzReferenceVolume VqHomogenization)
{
    if (correction == QuartzCorrection::FromHomogenization)
        return SlvIntersections(in, searchCorrectedFrom(in.x, in.V, VqHomogenization));
    const SlvIntersectionResult plain = SlvIntersections(in, searchCorrectedFrom(in.x, in.V, 0.0));
    if (correction == QuartzCorrection::None) return plain;
    const auto& first = plain.rows[0];
    const QuartzReference reference = SlvQuartzReference(first[0], first[1]);
    if (!reference.defined) return plain;
    SlvIntersectionInput corrected = in;
    corrected.first = {first[0], first[1], first[2]};
    return SlvIntersections(corrected, searchCorrectedFrom(in.x, in.V, reference.Vq));
}
