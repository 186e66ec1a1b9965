/*
 * Computes the mixture properties at T, P and x once, then derives two results from it: the first
 * check that leaves a fluid column without a value of its own, and the bulk molar volume with each
 * phase's share. Both derivations only read the stored mixture, so they must follow
 * MixtureProperties but not each other.
 */
#include "procedures/molar_volume/volume_calculation.h"

#include "procedures/shown_digits.h"

namespace {

OutsideModel outsideModel(const MixturePropertiesResult& m)
{
    // Whether a fluid column fails a test of its row.
    const auto lacks = [&m](auto has) { return (m.vapour && !has(*m.vapour)) || (m.liquid && !has(*m.liquid)); };
    // Pressure is checked first, so a column with an unresolved pressure is reported as such even
    // when its scaled temperatures also fail.
    if (lacks([](const PhasePropertyRow& row) { return row.pressureResolved; })) return OutsideModel::UnresolvedPressure;
    const bool noTv = lacks([](const PhasePropertyRow& row) { return isAboveAbsoluteZero(row.Tv); });
    const bool noTh = lacks([](const PhasePropertyRow& row) { return isAboveAbsoluteZero(row.Th); });
    if (noTv && noTh) return OutsideModel::BothScaledTemperatures;
    if (noTv) return OutsideModel::VolumeScaledTemperature;
    if (noTh) return OutsideModel::EnthalpyScaledTemperature;
    if (lacks(hasPhaseVolume) || (m.halite && !m.halite->volumeValid)) return OutsideModel::NoPhaseVolume;
    return OutsideModel::None;
}

BulkVolume bulkVolume(const MixturePropertiesResult& m)
{
    if (!m.splitValid || !m.volumesFound) return {};
    BulkVolume bulk{.answered = true, .S = m.S};
    const double S = m.S;
    const auto share = [S](double contribution) {
        // A contribution or S that is not positive gives share 0. For example, S 20 and cV 5 give
        // 0.25, and cV -1 gives 0.
        return (S > 0.0 && contribution / S > 0.0) ? contribution / S : 0.0;
    };
    bulk.vapour = share(m.cV);
    bulk.liquid = share(m.cL);
    bulk.halite = share(m.cS);
    bulk.fromTwoPhases = m.field != PhaseField::VapourField && m.field != PhaseField::LiquidField;
    return bulk;
}

}  // namespace

VolumeCalculation MolarVolumeCalculation(double T, double P, double x)
{
    VolumeCalculation c;
    c.mixture = MixtureProperties(T, P, x, kShownPressureDigits);
    c.outside = outsideModel(c.mixture);
    c.bulk = bulkVolume(c.mixture);
    return c;
}
