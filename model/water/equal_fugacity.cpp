// Saturation of pure water consistent with the equation of state of L. Haar, J. S. Gallagher and
// G. S. Kell (1984), NBS/NRC Steam Tables, Hemisphere, Washington: the temperature or pressure at which
// liquid and vapour of equal temperature and pressure have equal fugacity. Close to the critical point,
// where the two volumes merge, the auxiliary equations of W. Wagner and A. Pruss (1993), J. Phys. Chem.
// Ref. Data 22, 783, give the point instead.
#include <algorithm>
#include <array>
#include <cmath>

#include "model/numerics/search_memo.h"
#include "model/water/water.h"

namespace {

// Above this pressure, as above kAuxiliarySaturationTemperature, the fugacity search is replaced by
// the auxiliary equations: SaturationP(638.15 K) is about 19.8 MPa, so both switches sit at nearly the
// same point of the curve.
constexpr double kAuxiliaryAbovePressure = 19.81;  // MPa

// Fugacity difference of liquid and vapour at (T, P). It keeps the volumes of the last state it
// evaluated and the fugacities of the last state where both volumes exist and differ; elsewhere the
// difference is 0, which ends the search at that state.
struct FugacityDifference {
    double VL = 0.0, VV = 0.0, fL = 0.0, fV = 0.0;

    double at(double T, double P)
    {
        VL = Haar_Volume_Phase(T, P, FluidPhase::Liquid);
        VV = Haar_Volume_Phase(T, P, FluidPhase::Vapour);
        if (!(VL > 0.0 && VV > 0.0 && std::fabs(VL - VV) > 1e-6)) return 0.0;
        fL = Haar_Fugacity(T, P, VL);
        fV = Haar_Fugacity(T, P, VV);
        return fL - fV;
    }

    SaturationPoint pointAt(const RootSearchResult& result) const
    {
        if (!result.found) return {};
        return {result.root, VL, VV, fL, fV, static_cast<double>(result.passes)};
    }
};

// Saturation point of the auxiliary equations at T and P, with the fugacities of the equation of
// state at their saturated volumes.
SaturationPoint auxiliaryPoint(double value, double T, double P)
{
    const double VL = SaturationV(FluidPhase::Liquid, T);
    const double VV = SaturationV(FluidPhase::Vapour, T);
    return {value, VL, VV, Haar_Fugacity(T, P, VL), Haar_Fugacity(T, P, VV), -1.0};
}

}  // namespace

SaturationPoint Equal_Fugacity_Th(double P, double T_lo, double T_hi, int strict)
{
    if (P > kAuxiliaryAbovePressure) {
        const double T = SaturationT(SaturationInput::Pressure, P)[0];
        return auxiliaryPoint(T, T, P);
    }
    FugacityDifference difference;
    const RootSearchResult result =
        Root_Brent([&difference, P](double T) { return difference.at(T, P); }, T_lo, T_hi, kBrentFine,
                   signChangeFor(strict));
    return difference.pointAt(result);
}

SaturationPoint Equal_Fugacity_Ph(double T, double P_lo, double P_hi, int strict)
{
    if (T > kAuxiliarySaturationTemperature) {
        const double P = SaturationP(T);
        return auxiliaryPoint(P, T, P);
    }
    FugacityDifference difference;
    const RootSearchResult result =
        Root_Brent([&difference, T](double P) { return difference.at(T, P); }, P_lo, P_hi, kBrentFine,
                   signChangeFor(strict));
    return difference.pointAt(result);
}

// The boiling point is a function of T alone, and the searches of one press ask for it again at
// the same temperatures: the bubble-pressure interval and the liquid limb of a trial temperature
// each need it, and the trials of the homogenization searches of neighbouring bulks meet at the
// same temperatures. Each thread keeps the points it found; a kept point is the one the fugacity
// search gives.
SaturationPoint WaterBoilingPoint(double T)
{
    struct BoilingPoints;
    return model_detail::PerThreadSearchMemo<BoilingPoints, 1, SaturationPoint, 10>::kept({T}, [T] {
        const double Ps = SaturationP(T);
        return Equal_Fugacity_Ph(T, 0.99 * Ps, std::min(1.01 * Ps, kHaarCriticalPressure), 0);
    });
}
