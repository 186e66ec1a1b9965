// The internals of the state searches of isochore_state.h, shared by the three files in which they
// divide: the search of one phase assemblage of an inclusion at one temperature over the pressures
// at which it can hold, the inclusion as the searches see it, the volume that the assemblage's
// phases fill less the inclusion's at a pressure, each change of sign of that residual closed to the
// roundoff of the pressure with the jumps of a fluid's volume and the other ends of the roots the
// verdict refused (pressure_grid_search.cpp), liquid + vapour in the bands just below the critical
// pressure of a temperature above the critical point of water (critical_pressure_bands.cpp), and
// the searches of the assemblages in turn that use them (state_search.cpp). Internal to the
// isochore layer.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "model/isochore/isochore_state.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/root_search.h"

namespace isochore_detail::state_search {

inline constexpr double kLowestPressure = kLowestVapourHalitePressure;  // MPa
inline constexpr double kHighestPressure = kHighestIsochorePressure;    // MPa, the one-fluid search's upper end
// Brent's method closed to the roundoff of the pressure: a final bracket of a few units in the last
// place.
inline constexpr double kPressureRoundoff = std::numeric_limits<double>::epsilon();
// Around a path's point (whose quartz correction has settled to 1e-6 of the volume, or whose
// pressure was searched to 3e-7 of itself): the step of the first secant through it, relative to its
// pressure, and the secant steps at most; the first half-width of the bracket around the pressure
// the last step gives, the factor by which it widens, and the widest.
inline constexpr double kNearFirst = 1e-7;
inline constexpr int kSecantSteps = 3;
inline constexpr double kNearSecantFirst = 1e-13, kNearGrowth = 32.0, kNearWidest = 0.05;

// The assemblage at P in the amounts that make up x: the volume its phases fill less the inclusion's
// (not a number where it has no phases there), its point, and the volume fraction of its first phase
// before the point shows it within [0, 1] (one fluid: 1).
struct Mixture {
    double residual = std::numeric_limits<double>::quiet_NaN();
    IsochorePoint point{};
    double firstFraction = 1.0;
};

// Brent's method closes a root to a final bracket a few units of roundoff of the pressure wide, whose
// two ends are each the root to that roundoff; the residual's own roundoff decides on which side of
// its zero each falls. Beside a jump of the one fluid's volume the zero of a vapour-like fluid can lie
// within 1e-8 of the pressure of the jump (x 1.364e-4, V 63.276 at 374.08 C: the fluid's volume jumps
// from 63.28 to 55.82 cm3/mol 3e-8 MPa above its zero at 22.0277126 MPa), and the verdict, which
// holds a change of sign across the pressures of the digits shown to be continuous, judges the end
// whose residual has the sign of the continuous side a state, the other none. The other end of each
// root refused (none on a jump far from any state) is kept, up to kRefusedEnds of them, and judged
// where the searches of one call (a row of a table, a state search at one temperature) find no
// state, so that a row and the state searches give the same state at the same temperature. The
// refinements of a step close the same root again: an end within kSameRoot (relative) of one kept
// stands for the same root and is not kept.
inline constexpr std::size_t kRefusedEnds = 16;
inline constexpr double kSameRoot = 1e-12;

struct RefusedEnds {
    struct End {
        double P;
        Mixture m;
    };
    std::array<End, kRefusedEnds> ends{};
    std::size_t count = 0;

    void keep(double P, const Mixture& m)
    {
        for (std::size_t i = 0; i < count; ++i)
            if (std::fabs(ends[i].P - P) <= kSameRoot * P) return;
        if (count < ends.size()) ends[count++] = {P, m};
    }
};

// A change of sign of the residual that Brent's method closed on a jump of the volume far from any
// state (kJumpShare, kRowJumpShare), no state: the final bracket (0 where none was met) and the sign
// of the residual below it. At one temperature every step around the jump, and every part of such a step, changes
// sign at that jump: a step that holds the bracket, and at whose ends the residual has the signs of
// the jump's two sides, is taken to change sign there alone, and is not closed again.
struct Jump {
    double below = 0.0, above = 0.0;
    bool positiveBelow = false;

    bool explains(double a, double fa, double b, double fb) const
    {
        if (a > b) std::swap(a, b), std::swap(fa, fb);
        return above > 0.0 && a <= below && above <= b && (fa > 0.0) == positiveBelow && (fb > 0.0) != positiveBelow;
    }
};

struct Inclusion {
    double T, x, V_ref;
    QuartzReferenceVolume Vq_ref;
    int digits;
    double Vc;  // critical volume of the bulk: a larger one fluid is vapour-like
    // The jump of the one fluid's volume far from any state that the one-fluid searches of this
    // inclusion at T have closed: kept by the one call that searches them (a row of a table, one
    // temperature of a homogenization search), so that what it finds does not depend on what the
    // thread searched before.
    Jump* oneFluidJump;
    // A row of an isochore table: the jump far from any state that the closings of each assemblage
    // (indexed by IsochoreAssemblage) have met at T, kept by the row, the one fluid's among them
    // (oneFluidJump). Each closing of the row keeps the jump it closes on and is not run where its
    // bracket holds the jump kept (Jump); none outside a row.
    std::array<Jump, 4>* rowJumps = nullptr;
    // The other ends of the final brackets of the roots that the searches closed and the verdict
    // refused, kept by the one call that searches them (RefusedEnds).
    RefusedEnds* refusedEnds;

    double correctedVolume(double P) const
    {
        return hostCarriedVolume(T, P, V_ref, Vq_ref);
    }
    bool isState(const IsochorePoint& p) const;
    double hostPhase(double P) const { return Vq_ref > 0.0 ? QuartzVolume(T, P)[QuartzSlot::Phase] : 0.0; }
};

// The mixture of the assemblage `sel` (an IsochoreAssemblage) at P.
Mixture mixtureAt(int sel, const Inclusion& inc, double P);

// The state the searches of one call found, or where they found none, the first of the other ends
// of the roots refused (RefusedEnds) that is a state, in the order the searches closed them; all
// zeros where none is.
IsochorePoint foundOrRefusedEnd(const IsochorePoint& found, const Inclusion& inc);

// The state at the root of the residual between a and b, where its values fa and fb have opposite
// signs, closed to the roundoff of the pressure; all zeros where the root is no state. Brent's method
// first; where it does not close between two pressures with phases (a bracket may hold pressures
// where the assemblage has none, which the method's interpolation steps into), bisection, which at a
// pressure without phases looks for the sign change before that edge from either end.
//
// The mixture is a function of the pressure alone: the root and the end of its bracket are asked for
// once more when the root is judged, and the mixtures the search has computed are kept for that. (The
// residuals given at the ends need only have the sign there: the search computes its own.)
//
// A one fluid whose root closes on a jump of its volume, which is no state, is kept in `jump` where it
// is given; in a row of an isochore table the jump of every assemblage is kept in the row's, and a
// bracket that holds it is not closed. With beyondJump, a root closed on a jump from a side that nearly
// fills the inclusion is followed beyond it (stateBeyondJump).
IsochorePoint closedState(int sel, const Inclusion& inc, double a, double fa, double b, double fb, Jump* jump = nullptr,
                          bool beyondJump = true);

// The pressure range in which the assemblage can hold at T: vapour + halite below the SLV pressure,
// liquid + halite above it, liquid + vapour up to the critical pressure of the temperature (or the
// boiling pressure of water below it) and, where halite can form, above the SLV pressure, below
// which its liquid would hold more salt than halite leaves it; one fluid anywhere. A vapour has a
// compressibility factor PV/RT above 0.1 below the SLV pressure, and holds at least the water of the
// bulk, (1 - x) moles per mole: where it fills no more than the inclusion, P lies above
// 0.1 (1 - x) RT / V, which bounds vapour + halite and a vapour-like fluid from below.
using Range = Interval;
Range rangeOf(int sel, const Inclusion& inc);

// The top of the grid of the liquid + vapour range, as a share of the critical pressure of T below
// it: a dilute brine near its critical point holds liquid + vapour 3e-9 of the pressure below it
// (x 2e-3 at 658.75 K), and up to its homogenization closer still, 1e-12 of it 1e-4 K below. Within
// that share the bulk lies between the two phases only up to its dew or bubble pressure, beyond
// which the residual of a negative amount of one phase changes sign as well, at pressures where no
// state lies (above the temperature at which the boundary holds the bulk): that band is searched
// apart (stateJustBelowCriticalPressure).
inline constexpr double kBelowCritical = 1e-10;

// The steps of the grid over a range: kStateSearchPointsPerDecade per decade.
int gridSteps(const Range& range);
// Whether the assemblage holds no state in the range at T: its phases larger than the inclusion at the
// top of the range, or smaller at the bottom.
bool outOfReach(int sel, const Inclusion& inc, const Range& range);

// Halvings that close in on the edge of the pressures where an assemblage has its phases (the liquid
// limb ends at the boiling pressure of water, for instance), to 1e-11 of a step of the grid.
inline constexpr int kEdgeHalvings = 36;

// Where the bulk composition lies at a pressure against the two phases of an assemblage: a state
// needs it between them (the amount of each phase in [0, 1]). Below, Between, Beyond: less than
// both, between, more than both; NoPhases where the boundaries have no two compositions there. One
// fluid: always Between.
enum class Share { Below, Between, Beyond, NoPhases };

Share shareAt(int sel, const Inclusion& inc, double P);

// Steps of the grid into which a step is cut, and how many times in a row, where its change of sign
// closes on no state, or where the quartz host passes its alpha-beta transition inside it: there a
// few roots may lie within one step, only some of them states, or two of them leave no change of sign
// over it (where the transition folds the corrected isochore); its parts tell them apart.
inline constexpr int kRefinedSteps = 8;
inline constexpr int kRefinements = 2;

// The state of two phases in the band of pressures, within a step, in which the bulk lies between
// their compositions next to the end `end`, where it lies on one side of both (at the other end
// `other` it does not): a state needs the bulk between the two, so the band is closed in on by the
// compositions and the residual closed where it changes sign across it. Near the critical pressure
// of a temperature just above the critical temperature of water the two compositions close in on
// each other and on a dilute bulk (x 9.66e-5 at 648.15 K: between them only within 3e-3 MPa below
// the critical pressure), while below that band the bulk is made up of a negative amount of the
// liquid, whose residual changes sign there as well: the residual over the step has roots that are
// no state, and two roots that leave it with one sign at the ends of their part.
IsochorePoint stateInBandBeside(int sel, const Inclusion& inc, double end, Share endShare, double other);

// The bands below the critical pressure of T in which liquid + vapour is sought apart from the grid
// (stateJustBelowCriticalPressure) reach this share of it below, ten times the reach of the turn of
// the phases of a dilute brine below it: further down the compositions change little and steadily
// over a step of the grid, as its scan takes them to.
inline constexpr double kCriticalBandsReach = 1e-3;

// The liquid + vapour state above the grid of its range, within kBelowCritical of the critical
// pressure of T, where the two phases differ by a few per cent of their salt and volume: the
// pressure up to which the bulk lies between them (its dew or bubble pressure at T) is closed in on
// by their compositions to the roundoff of the pressure, and the residual closed where it changes
// sign below it. Where that finds none, the bands below the top of the grid, down to `lowest`, in
// which the bulk lies between the phases (stateInBandsBelowCriticalPressure).
IsochorePoint stateJustBelowCriticalPressure(const Inclusion& inc, double lowest);

// Above 1200 C, beyond the fit of the correlations, the vapour limb of the liquid-vapour surface turns
// away from the critical composition below the critical pressure of T, and next to that pressure the
// volume of a liquid + vapour grows with the pressure. An isochore that meets the liquid-vapour field
// there holds liquid + vapour where the volume that the two phases fill, in the amounts that make up
// the bulk, falls through the inclusion's with the pressure, below the pressure at which it turns to
// grow: the residual over the grid's top step falls to a least value and rises again, and where that
// least value lies below zero the state and the root above it (a liquid + vapour that grows with the
// pressure, no state) leave the residual with one sign at the ends of the step and of the band in
// which the bulk lies between the phases (x 0.05, V 46 at 1329 C: the state at 291.849 MPa, the
// residual +0.24 cm3/mol at the top of the step, +9.3 at its foot, -0.26 at 299 MPa). The least
// value is sought where the bulk lies between the phases, on kGrowthBandNodes nodes of [lo, hi] and
// by golden section between the neighbours of the least node; where it lies below zero, the falling
// root below it is closed, from the first pressure below, by steps of the grid or at the edge of the
// band, at which the residual is positive. All zeros where that is no state.
inline constexpr int kGrowthBandNodes = 16;
IsochorePoint stateBelowGrowingLiquidVapour(const Inclusion& inc, double lo, double hi);

// The lowest-pressure state of the assemblage at T: the residual on kStateSearchPointsPerDecade
// pressures per decade of its range, each change of sign closed and judged, from the lowest up. Where
// the assemblage has its phases at one end of a step and not at the other, the step ends at the edge
// of its phases. The compositions of the boundaries change little and steadily over a step: a step at
// both ends of which the bulk lies beyond the same one of the two phases holds no state, and its
// volumes are not computed. Where that finds no state of two phases, a step at whose ends the bulk
// lies on different sides of the phases (or between them at one end only) is searched in the band
// next to each end where it lies between them (stateInBandBeside), and then, above the critical
// temperature of water, above 1200 C liquid + vapour below where its volume turns to grow with the
// pressure, in the grid's top step up to kCriticalBandsReach below its top
// (stateBelowGrowingLiquidVapour), then liquid + vapour above the grid, just below the critical
// pressure, and in the bands of the grid's top step in which the bulk lies between the phases
// (stateJustBelowCriticalPressure). Above 1200 C a liquid + vapour state that the grid closed within
// kCriticalBandsReach of the top gives way to such a state below it. The one fluid's jumps met by the
// searches of one search at T (Inclusion::oneFluidJump) are closed once (Jump).
IsochorePoint lowestState(int sel, const Inclusion& inc);

// The assemblage a point shows, or -1 for none and for liquid + vapour + halite.
int assemblageOf(const IsochorePoint& p);

// The state of the point's assemblage whose pressure lies nearest the point's: secant steps from the
// point and a pressure kNearFirst above it, then a bracket around the last, widened by kNearGrowth
// until the residual changes sign across it, closed.
IsochorePoint closedNear(const IsochorePoint& near, const Inclusion& inc);

}  // namespace isochore_detail::state_search
