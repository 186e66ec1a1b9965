// The molar volume at homogenization of an inclusion in a quartz host: the volume V_h at which the
// inclusion, of molar volume V_ref at its reference state, has followed its host to the
// homogenization point of V_h itself, V_h = q(Th, Ph) V_ref with q the host's expansion there. The
// bubble-point, dew-point, vapourus and halite-liquidus homogenizations share this search and differ
// in the inner search that gives a trial volume its homogenization temperature and pressure.
#pragma once

#include <optional>

#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_searches.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/root_search.h"

namespace isochore_detail {

// What the search of the volume at homogenization found: the point [Th, Ph, V_h] where the outer
// search closed on V_h and the inner search of its last trial volume found a temperature, or none.
// Where the outer search closed and that inner search found none, the point on which the inner
// search closed all the same is kept apart with V_h: no homogenization.
struct VolumeSearchOutcome {
    std::optional<HomogenizationPoint> found;
    // Where none was found: V_h with the Th and Ph on which the inner search of the last trial closed
    // (ThSearchOutcome::closedWithoutHomogenization, 0 where it met no root); zeros without a root of
    // V_h.
    HomogenizationPoint closedWithoutHomogenization{};

    // The point the search closed on: the homogenization found, else closedWithoutHomogenization.
    const HomogenizationPoint& closedOn() const { return found ? *found : closedWithoutHomogenization; }
};

// The outcome at the root V_h of the outer search, from the inner search of its last trial volume.
inline VolumeSearchOutcome volumeOutcomeAt(const homogenization::ThSearchOutcome& th, double Vh)
{
    const ThSearchResult& at = th.closedOn();
    const HomogenizationPoint point{at[ThSearchSlot::Temperature], at[ThSearchSlot::Pressure], Vh};
    if (th.found) return {point, {}};
    return {std::nullopt, point};
}

// Brent's search of V_ref - V / q(Th(V), Ph(V)) = 0 from the end Va (evaluated first) to Vb, each
// trial volume's Th and Ph from `innerSearch`(V), a ThSearchOutcome, at the point its inner search
// closed on (ThSearchOutcome::closedOn). Where the inner search finds no temperature, that point is no
// homogenization of the trial volume, and the host's expansion there is no expansion at its
// homogenization: it is the factor the residual takes for that trial all the same, at the jump or
// extremum of the inner residual on which its search closed, or at 0 K and 0 MPa where it met no
// root. The outcome of the last trial evaluated, the root in its volume slot; none where the outer
// search finds no root.
//
// Without a host (Vq_ref not above 0) q is 1 whatever the trial's Th and Ph, and the residual
// V_ref - V is known without an inner search: the outer search runs on it alone, and only the
// inner search of its last trial volume, whose outcome it reports, is made.
template <class InnerSearch>
VolumeSearchOutcome volumeAtHomogenization(InnerSearch&& innerSearch, double Va, double Vb, double V_ref,
                                           double Vq_ref, int strict)
{
    if (!(Vq_ref > 0.0)) {
        double Vlast = 0.0;
        const auto residual = [&](double Vtrial) {
            Vlast = Vtrial;
            return V_ref - Vtrial;
        };
        const auto r = Root_Brent(residual, Va, Vb, kBrentFine, signChangeFor(strict));
        if (!r.found) return {};
        return volumeOutcomeAt(innerSearch(r.passes == 1 ? r.root : Vlast), r.root);
    }
    double Vlast = 0.0;
    homogenization::ThSearchOutcome last;  // of the last trial volume
    const auto homogenizeAt = [&](double Vtrial) {
        last = innerSearch(Vtrial);
        Vlast = Vtrial;
    };
    const auto residual = [&](double Vtrial) {
        homogenizeAt(Vtrial);
        const ThSearchResult& at = last.closedOn();
        return V_ref - Vtrial / quartzFactor(at[ThSearchSlot::Temperature], at[ThSearchSlot::Pressure], Vq_ref);
    };
    const auto r = Root_Brent(residual, Va, Vb, kBrentFine, signChangeFor(strict));
    if (!r.found) return {};
    // A search that stops at once on the end evaluated first reports that end's own homogenization.
    if (r.passes == 1 && Vlast != r.root) homogenizeAt(r.root);
    return volumeOutcomeAt(last, r.root);
}

}  // namespace isochore_detail
