// The molar volume at homogenization of an inclusion in a quartz host: the volume V_h at which the
// inclusion, of molar volume V_ref at its reference state, has followed its host to the
// homogenization point of V_h itself, V_h = q(Th, Ph) V_ref with q the host's expansion there. The
// bubble-point, dew-point, vapourus and halite-liquidus homogenizations share this search and differ
// in the inner search that gives a trial volume its homogenization temperature and pressure.
#pragma once

#include "model/isochore/homogenization_support.h"
#include "model/isochore/isochore.h"

namespace isochore_detail {

// Brent's search of V_ref - V / q(Th(V), Ph(V)) = 0 from the end Va (evaluated first) to Vb, each
// trial volume's Th and Ph slots 0 and 1 of `innerSearch`(V), taken without a test (0 where that
// search fails). The point [Th, Ph, V_h] of the last trial evaluated, the root in its volume slot;
// zeros where the outer search finds none.
//
// Without a host (Vq_ref not above 0) q is 1 whatever the trial's Th and Ph, and the residual
// V_ref - V is known without an inner search: the outer search runs on it alone, and only the
// inner search of its last trial volume, whose Th and Ph the point reports, is made.
template <class InnerSearch>
HomogenizationPoint volumeAtHomogenization(InnerSearch&& innerSearch, double Va, double Vb, double V_ref,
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
        const ThSearchResult th = innerSearch(r.passes == 1 ? r.root : Vlast);
        return {th[ThSearchSlot::Temperature], th[ThSearchSlot::Pressure], r.root};
    }
    double Vlast = 0.0, Th = 0.0, Ph = 0.0;  // of the last inner search
    const auto homogenizeAt = [&](double Vtrial) {
        const ThSearchResult th = innerSearch(Vtrial);
        Vlast = Vtrial;
        Th = th[ThSearchSlot::Temperature];
        Ph = th[ThSearchSlot::Pressure];
    };
    const auto residual = [&](double Vtrial) {
        homogenizeAt(Vtrial);
        return V_ref - Vtrial / quartzFactor(Th, Ph, Vq_ref);
    };
    const auto r = Root_Brent(residual, Va, Vb, kBrentFine, signChangeFor(strict));
    if (!r.found) return {};
    // A search that stops at once on the end evaluated first reports that end's own homogenization.
    if (r.passes == 1 && Vlast != r.root) homogenizeAt(r.root);
    return {Th, Ph, r.root};
}

}  // namespace isochore_detail
