// The closing of an accepted microthermometric bulk to the observed Th: steps and Brent's search
// along the liquid fraction of the observed phases, each trial homogenized as a heating stage shows
// it, and the judgement of the bulk shown by the digits it is shown to.
#include "model/isochore/closing_to_th.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "model/isochore/boundary_phase.h"
#include "model/isochore/bulk_search.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/bracket_search.h"
#include "model/numerics/last_digit.h"
#include "model/numerics/root_search.h"
#include "model/numerics/search_memo.h"

namespace isochore_detail {
namespace {

// The trials of a closing to Th, and whether its steps from the accepted bulk crossed it
// (closingTrials); Brent's search between two trials across Th (ClosingSearch::across) leaves that
// unset.
struct Closing {
    std::vector<Trial> trials;
    bool crossed = false;
};

// The step of the liquid fraction, relative to it (to 1e-3 at least), over which a closing takes the
// slope of the homogenization temperature.
constexpr double kSlopeStep = 1e-7;
constexpr double kSlopeStepFloor = 1e-3;
double slopeStep(double phi) { return kSlopeStep * std::max(phi, kSlopeStepFloor); }

// The first step of a closing goes this much beyond where the slope puts Th, so that it crosses Th
// where the homogenization temperature bends away; the steps after it double, this many at most.
constexpr double kFirstStepReach = 1.25;
constexpr int kDoublingSteps = 16;

// The fractions a closing steps to from its start (numerics::firstCrossing's step rule): the start
// plus the first step, doubled each time, kDoublingSteps of them.
struct DoublingSteps {
    double from, step;
    int left = kDoublingSteps;
    std::optional<double> operator()()
    {
        if (left-- <= 0) return std::nullopt;
        const double at = from + step;
        step *= 2.0;
        return at;
    }
};

// Brent's search stops once half its bracket lies within 2 eps |b| + tol / 2 of its best point: two
// trials within 4 eps |b| + tol of each other lie within its last bracket.
constexpr double kBrentLastBracketEps = 4.0;

// Fractions 1e-11 of themselves apart give bulks whose 8 shown digits of x and V are the same.
constexpr BrentTolerance kBeyondShownDigits{5e-12, 1e-14};

// A bulk beyond the model's range (beyondModelRange), judged as shown to `digits` in the host Vq_ref.
using BeyondModel = std::function<bool(const Trial&)>;
BeyondModel beyondModelOf(double Vq_ref, int digits);

// The trial of each liquid fraction that a closing makes.
using TrialAt = std::function<Trial(double)>;

// The trials of the fractions of the observed phases o, homogenized by h.
TrialAt trialsOf(const TrialHomogenization& h, const Observation& o)
{
    return [&h, &o](double phi) { return h.trial(o, phi); };
}

// The trials of one closing and how they count: which are kept, which lie beyond the model's range,
// which homogenize below Th.
class ClosingSearch {
public:
    ClosingSearch(TrialAt trialAt, double Th, double resolution, BeyondModel beyondModel, bool atTop,
                  Closing& closing)
        : trialAt_(std::move(trialAt)), Th_(Th), resolution_(resolution), beyondModel_(std::move(beyondModel)),
          atTop_(atTop), closing_(closing)
    {
    }
    ClosingSearch(const TrialHomogenization& h, const Observation& o, double Th, double resolution,
                  BeyondModel beyondModel, bool atTop, Closing& closing)
        : ClosingSearch(trialsOf(h, o), Th, resolution, std::move(beyondModel), atTop, closing)
    {
    }

    bool reachedTemperature(const Trial& t) const
    {
        const std::optional<HomogenizationPoint> reached = atTop_ ? t.found() : t.reached();
        return reached && (*reached)[HomogenizationSlot::Temperature] > 0.0;
    }
    bool beyond(const Trial& t) const { return (atTop_ && !reachedTemperature(t)) || beyondModel_(t); }
    bool below(const Trial& t) const { return !beyond(t) && t.reachedTh() < Th_; }

    // The trial of fraction phi, kept; none where the fraction leaves 0 to 1, its bulk is none, or its
    // search reached no temperature.
    std::optional<Trial> at(double phi)
    {
        if (!(phi >= 0.0 && phi <= 1.0)) return std::nullopt;
        const Trial t = trialAt_(phi);
        if (!(t.x >= 0.0 && t.x <= 1.0 && t.V > 0.0 && std::isfinite(t.V))) return std::nullopt;
        const std::optional<HomogenizationPoint> reached = t.reached();
        if (!(reached && (*reached)[HomogenizationSlot::Temperature] > 0.0 &&
              std::isfinite((*reached)[HomogenizationSlot::Temperature]) &&
              std::isfinite((*reached)[HomogenizationSlot::Pressure])) &&
            !(atTop_ && !reachedTemperature(t)))
            return std::nullopt;
        closing_.trials.push_back(t);
        return t;
    }

    // Brent's search of the fraction between the trials near and far, which lie on either side of Th.
    void across(const Trial& near, const Trial& far)
    {
        struct Reached {
            double phi, T;
        };
        std::array<std::optional<Reached>, 2> within;  // the latter the latest
        const auto keepWithin = [&](const Trial& t) {
            if (atTop_) within = {within[1], Reached{t.phi, t.reachedTh()}};
        };
        const auto beyondResidual = [&](const Trial& t) {
            double extended = NAN;
            if (within[0]) {
                const Reached &a = *within[0], &b = *within[1];
                extended = Th_ - (b.T + (t.phi - b.phi) * (b.T - a.T) / (b.phi - a.phi));
            }
            if (std::isfinite(extended)) return std::min(extended, -resolution_);
            return -((reachedTemperature(t) ? std::fabs(Th_ - t.reachedTh()) : 0.0) + resolution_);
        };
        const auto endResidual = [&](const Trial& t) {
            return atTop_ && beyond(t) ? beyondResidual(t) : Th_ - t.reachedTh();
        };
        if (!beyond(far)) keepWithin(far);
        // The two ends are trials made already: they count by their own residual, not by a trial made
        // again. A trial whose search reached no temperature counts as lying beyond the crossing.
        const auto residual = [&](double phi) {
            if (phi == near.phi) return endResidual(near);
            if (phi == far.phi) return endResidual(far);
            const std::optional<Trial> t = at(phi);
            if (!t) return endResidual(far);
            if (beyond(*t)) return beyondResidual(*t);
            keepWithin(*t);
            const double T = t->reachedTh();
            return std::fabs(Th_ - T) <= resolution_ ? 0.0 : Th_ - T;
        };
        Root_Brent(residual, near.phi, far.phi, kBeyondShownDigits, SignChange::Required);
    }

private:
    TrialAt trialAt_;
    double Th_, resolution_;
    BeyondModel beyondModel_;
    bool atTop_;
    Closing& closing_;
};

// The closing of an accepted bulk to the observed Th along the liquid fraction, each trial made by
// trialAt (homogenized as a heating stage shows it, or at its first homogenization on heating): from
// the slope of the homogenization temperature at the
// bulk, steps towards Th, doubled until the homogenization temperature crosses Th, and Brent's search
// between the last two until a trial homogenizes within `resolution` of Th or the two meet within
// 1e-11 of the fraction. The steps and the search take the temperature each trial's homogenization
// search reached (Trial::reached: where it missed, where it ended); they stop where a trial's search
// reached no temperature, the fraction leaves 0 to 1, or the homogenization moves away from Th by
// more than a heating stage's 0.1 K. A trial beyond the model's range (beyondModel) counts as
// homogenizing above Th. Returns every trial made, the accepted bulk first, and whether Th was
// crossed; a trial whose search missed is never taken for a bulk (closedToTh). A first step shorter
// than the slope step is widened to it, save `withinFractions` where that leaves 0 to 1: a bulk next
// to the liquid alone (within a slope step of fraction 1, over which the homogenization temperature
// moves by some 1e-4 K) is then closed from where the slope puts Th.
//
// At the model's upper temperature (`atTop`) the searches of bulks beyond it find no point or end
// alike on that temperature, which tells neither how far beyond it they lie nor in which direction
// Th lies: there a trial whose search found no point counts as beyond the model's range,
// the steps from a start beyond it go both ways (the direction of the slope first), the ends of
// Brent's search count by their side of Th as its trials do, and the residual of a trial beyond the
// range extends the line through the two latest trials within it (the homogenization temperature
// being smooth across the fractions), so that the search closes in a few trials.
Closing closingTrials(const TrialAt& trialAt, double Th, const Trial& start, double resolution,
                      const BeyondModel& beyondModel, bool atTop, bool withinFractions = false)
{
    Closing closing{{start}};
    ClosingSearch search(trialAt, Th, resolution, beyondModel, atTop, closing);

    double step = slopeStep(start.phi);
    std::optional<Trial> beside = search.at(start.phi + step);
    if (!beside) {
        step = -step;
        beside = search.at(start.phi + step);
    }
    if (!beside) return closing;
    const bool fromBeyond = atTop && search.beyond(start);
    const bool level = (fromBeyond && search.beyond(*beside)) || !search.reachedTemperature(*beside) ||
                       beside->reachedTh() == start.reachedTh();
    if (level && !fromBeyond) return closing;
    const double toward =
        level ? step : (Th - start.reachedTh()) * step / (beside->reachedTh() - start.reachedTh());
    if (!std::isfinite(toward)) return closing;

    constexpr double kAwayFromTh = 2.0 * kThTmHomogenizationTolerance;
    Trial near = start, far = start;
    // From a bulk at Th itself that lies beyond the model's range, the smallest step downward in Th.
    const double rise = level ? 0.0 : (beside->reachedTh() - start.reachedTh()) / step;
    double first = kFirstStepReach * toward;
    if (std::fabs(first) < std::fabs(step)) {
        const double widened = (search.below(start) == (rise > 0.0) ? 1.0 : -1.0) * std::fabs(step);
        const bool leaves = !(start.phi + widened >= 0.0 && start.phi + widened <= 1.0);
        if (!(withinFractions && leaves && first != 0.0)) first = widened;
    }
    // A trial across Th from the start crosses it; one that reached no temperature or moved away from
    // Th ends the steps; else it is the nearest trial before the crossing.
    const auto crossesTh = [&](double phi) -> std::optional<bool> {
        const std::optional<Trial> t = search.at(phi);
        if (!t) return std::nullopt;
        if (search.below(*t) != search.below(start)) {
            far = *t;
            return true;
        }
        if (!search.reachedTemperature(*t) || std::fabs(Th - t->reachedTh()) > kAwayFromTh) return std::nullopt;
        near = *t;
        return false;
    };
    for (const double direction : {1.0, -1.0}) {
        if (closing.crossed || (direction < 0.0 && !fromBeyond)) break;
        near = start;
        closing.crossed =
            numerics::firstCrossing(crossesTh, DoublingSteps{start.phi, direction * first}, start.phi).has_value();
    }
    if (!closing.crossed) return closing;
    search.across(near, far);
    return closing;
}

// Near Th the homogenization searches close to about 1e-6 K: two bulks side by side whose
// homogenization temperatures lie farther apart than ten times that lie across a jump of the model.
constexpr double kHomogenizationSearchCloseness = 1e-5;  // K

// Two trials adjacent in the liquid fraction that homogenize on either side of Th, each at the
// fraction of its bulk, the lower fraction first.
struct Crossing {
    Trial lower, upper;

    // Whether the two lie closer in the fraction than the closing resolves: within the last bracket
    // of its Brent's search.
    bool resolved() const
    {
        const double scale = std::max(std::fabs(lower.phi), std::fabs(upper.phi));
        return upper.phi - lower.phi <= kBrentLastBracketEps * kBeyondShownDigits.eps * scale + kBeyondShownDigits.tol;
    }
    // Whether the two, resolved and both homogenizing (their searches found a point of them), lie
    // across a jump of the model: farther apart than the searches close.
    bool jumps() const { return measured() && apart() > kHomogenizationSearchCloseness; }
    // Whether the two, resolved and both homogenizing, lie within what the searches close of each
    // other: Th is crossed steadily there.
    bool steady() const { return measured() && apart() <= kHomogenizationSearchCloseness; }

private:
    bool measured() const { return resolved() && lower.found() && upper.found(); }
    double apart() const { return std::fabs(upper.reachedTh() - lower.reachedTh()); }
};

// How far from `target` the settled bulk b homogenizes (K).
double offTarget(double target, const Settled& b)
{
    return std::fabs(target - (*b.point)[HomogenizationSlot::Temperature]);
}

// Of the trials that reached a temperature within the model's range, the two adjacent in the liquid
// fraction that homogenize on either side of Th nearest each other; none where they stay on one side.
std::optional<Crossing> nearestCrossing(std::vector<Trial> trials, double Th, const BeyondModel& beyondModel)
{
    std::erase_if(trials, [&](const Trial& t) {
        const std::optional<HomogenizationPoint> reached = t.reached();
        return !(reached && (*reached)[HomogenizationSlot::Temperature] > 0.0) || beyondModel(t);
    });
    std::ranges::sort(trials, {}, &Trial::phi);
    std::optional<Crossing> nearest;
    for (std::size_t i = 1; i < trials.size(); ++i) {
        const Trial &a = trials[i - 1], &b = trials[i];
        if ((a.reachedTh() < Th) == (b.reachedTh() < Th)) continue;
        if (!nearest || b.phi - a.phi < nearest->upper.phi - nearest->lower.phi) nearest = Crossing{a, b};
    }
    return nearest;
}

// Whether the bulk of trial t, shown to `digits` significant digits of its composition and molar
// volume, homogenizes at Th within what those digits allow. The bulks of the fractions beside t that
// show the same digits (within half a unit of the last shown digit of x and of V, by the slopes of
// the lever rule) cannot be told from it; the two at the ends of that span, homogenized as a heating
// stage shows it, must hold Th between them (to the resolution of Th) with the homogenization
// temperature changing steadily across the span: by the same sense and, within a factor of two, the
// same amount on either side of t. A step across a jump of the model's homogenization temperature, or
// an extremum, fails that test. Near Th the homogenization searches close only to about 1e-6 K, which
// can keep the closing of the fraction from reaching the resolution of Th where the shown digits of
// the bulk span a thousand times that.
bool homogenizesAtThToShownDigits(const TrialHomogenization& h, const Observation& o, double Th, const Trial& t,
                                  double resolution, int digits)
{
    const double T = t.reachedTh();
    // The slopes of the bulk's molar volume and composition in the liquid fraction (lever rule).
    const double dV = -t.V * t.V * (1.0 / o.VL - 1.0 / o.V2);
    const double dx = t.V * ((o.xL - t.x) / o.VL - (o.x2 - t.x) / o.V2);
    double span = INFINITY;
    if (dV != 0.0) span = numerics::halfUnitOfLastDigit(t.V, digits) / std::fabs(dV);
    if (t.x > 0.0 && dx != 0.0) span = std::min(span, numerics::halfUnitOfLastDigit(t.x, digits) / std::fabs(dx));
    if (!(span > 0.0 && std::isfinite(span) && t.phi - span >= 0.0 && t.phi + span <= 1.0)) return false;
    std::array<double, 2> ends{};
    for (int side = 0; side < 2; ++side) {
        const std::optional<HomogenizationPoint> p = h.trial(o, t.phi + (side == 0 ? -span : span)).found();
        if (!(p && (*p)[HomogenizationSlot::Temperature] > 0.0 &&
              (*p)[HomogenizationSlot::Temperature] < kHighestIsochoreTemperature))
            return false;
        ends[side] = (*p)[HomogenizationSlot::Temperature];
    }
    const double below = T - ends[0], above = ends[1] - T;
    const bool steady = below * above > 0.0 && std::max(std::fabs(below), std::fabs(above)) <=
                                                   2.0 * std::min(std::fabs(below), std::fabs(above));
    return steady && Th >= std::min(ends[0], ends[1]) - resolution && Th <= std::max(ends[0], ends[1]) + resolution;
}

// A bulk beyond the model's range: one that homogenizes above its upper temperature, or, without a
// host, one whose molar volume the limits of its composition place among those that still hold
// liquid and vapour there (HomogenizationColumn), which the isochores count as homogenizing above it.
// The bulk as shown is judged as well as the bulk itself.
bool beyondModelRange(const Trial& t, double Vq_ref, int digits)
{
    const auto shown = [digits](double v) { return numerics::shownToDigits(v, digits); };
    const auto aboveByLimits = [](double x, double V) {
        return HomogenizationTypeOfColumn(HomogenizationColumn(Volume_Limits(x), V), x) ==
               HomogenizationType::Above1200C;
    };
    const double T = t.reachedTh();
    if (T > kHighestIsochoreTemperature) return true;
    if (T < kHighestIsochoreTemperature - kThTmHomogenizationTolerance || !(t.x > 0.0)) return false;
    // In a host the isochore window takes the bulk's volume carried by the host to its
    // homogenization point, the shown bulk's as shown there.
    const HomogenizationPoint p = *t.reached();
    const double carried =
        Vq_ref > 0.0 ? quartzFactor(p[HomogenizationSlot::Temperature], p[HomogenizationSlot::Pressure], Vq_ref) : 1.0;
    return aboveByLimits(t.x, carried * t.V) || aboveByLimits(shown(t.x), shown(carried * shown(t.V)));
}

BeyondModel beyondModelOf(double Vq_ref, int digits)
{
    return [Vq_ref, digits](const Trial& t) { return beyondModelRange(t, Vq_ref, digits); };
}

// Whether the settled bulk b first homogenizes on heating from the observation at Th
// (homogenizesAt, its touches of the boundary passed over).
bool bulkFirstHomogenizesAtTh(int mode, double Th, double Vq_ref, int digits, const Settled& b)
{
    const double x = b.solution[ThTmSlot::Composition], V = b.solution[ThTmSlot::MolarVolume];
    return homogenizesAt(Th, ThTm_Homogenization(mode, x, V, Vq_ref, digits)[HomogenizationSlot::Temperature]);
}

// The steps of the closing of the accepted bulk s to Th (closedToTh).
class ClosingToTh {
public:
    using Closed = std::pair<Settled, ThTmReach>;

    ClosingToTh(int mode, const Observation& o, double Th, double Vq_ref, int digits, const Settled& s)
        : mode_(mode), o_(o), Th_(Th), Vq_ref_(Vq_ref), digits_(digits), s_(s),
          resolution_(ThTm_ShownTemperatureResolution(Th, digits)),
          // The closing steps from the fraction where the search of the fraction closed.
          start_{s.searchClosedOn.value_or(s.solution[ThTmSlot::LiquidFraction]), s.solution[ThTmSlot::Composition],
                 s.solution[ThTmSlot::MolarVolume], HomogenizationFound{*s.point}},
          observed_(observedHomogenization(mode, Vq_ref, digits)),
          atTop_(Th + resolution_ >= kHighestIsochoreTemperature), aim_(atTop_ ? Th - resolution_ : Th),
          beyondModel_(beyondModelOf(Vq_ref, digits))
    {
    }

    // A bulk next to fraction 1 that only its shown digits close, off the resolution of Th (its
    // closing's widened first step left the fractions and found no crossing): the closing is made
    // again with its steps inside them, and its bulk shown where that reaches the resolution of Th.
    Closed closed()
    {
        const Trial start = start_;
        const Closed closed = closedEither();
        const double phi = closed.first.solution[ThTmSlot::LiquidFraction];
        if (closed.second != ThTmReach::Closed || offTarget(aim_, closed.first) <= resolution_ ||
            !(phi + slopeStep(phi) > 1.0))
            return closed;
        start_ = start;
        withinFractions_ = true;
        const Closed inside = closedEither();
        return offTarget(aim_, inside.first) <= resolution_ ? inside : closed;
    }

private:
    // The closing steps from the fraction where the search of the fraction closed, with the bulk and
    // homogenization of the trial beside it (Settled::searchClosedOn): where the homogenization
    // temperature changes fast along the fraction the two lie apart by more than the resolution of
    // Th, and Brent's search, taking the start for a trial of its fraction, can close on a bracket
    // that holds no crossing. Where that closing ends off the resolution of Th, the closing from the
    // accepted bulk at its own trial's fraction, whose fraction and homogenization are one
    // evaluation, gives the bulk shown where it reaches the resolution of Th or is nearer Th and
    // closed to the shown digits.
    Closed closedEither()
    {
        const Closed fromSearch = closedFrom();
        if (!s_.searchClosedOn || offTarget(aim_, fromSearch.first) <= resolution_) return fromSearch;
        start_.phi = s_.solution[ThTmSlot::LiquidFraction];
        const Closed fromOwn = closedFrom();
        const double ownOff = offTarget(aim_, fromOwn.first);
        if (ownOff <= resolution_ ||
            (fromOwn.second == ThTmReach::Closed && ownOff < offTarget(aim_, fromSearch.first)))
            return fromOwn;
        return fromSearch;
    }

    Closed closedFrom()
    {
        if (std::fabs(Th_ - start_.reachedTh()) <= resolution_ && !beyondModel_(start_))
            return {s_, ThTmReach::Closed};
        closing_ = closingTrials(trialsOf(observed_, o_), Th_, start_, resolution_, beyondModel_, false,
                                 withinFractions_);
        const std::optional<Closed> first = nearestOf(closing_, Th_, steppedReach(closing_));
        // A bulk beyond the model's range that no trial replaced lies at its upper temperature, at Th or not.
        const bool closedBeyond = !first && beyondModel_(start_);
        const Closed closed = first ? *first
                                    : Closed{s_, closedBeyond ? ThTmReach::AtUpperLimit
                                                              : reachOf(start_, steppedReach(closing_))};
        if (closed.second == ThTmReach::AcrossBreak) return acrossOrOnToTh(closed);
        if (!atTop_ || closed.second == ThTmReach::Closed) return closed;
        return fromTop(closed, closedBeyond);
    }

    // How near Th a trial t of a closing comes: closed to Th, at the model's upper temperature, or, off
    // Th, for the reason `off` that the closing gives.
    ThTmReach reachOf(const Trial& t, ThTmReach off) const
    {
        if (std::fabs(aim_ - t.reachedTh()) <= resolution_) return ThTmReach::Closed;
        if (Th_ + kThTmHomogenizationTolerance >= kHighestIsochoreTemperature) return ThTmReach::AtUpperLimit;
        if (homogenizesAtThToShownDigits(observed_, o_, Th_, t, resolution_, digits_)) return ThTmReach::Closed;
        return off;
    }

    // The steps of a closing that crossed Th lie beside a jump of the model until the crossing is
    // measured (acrossOrOnToTh); steps that did not cross it end on one side of Th.
    static ThTmReach steppedReach(const Closing& c)
    {
        return c.crossed ? ThTmReach::AcrossBreak : ThTmReach::NoneNearer;
    }

    // Of the trials of a closing to `target`, the nearest one that homogenizes at Th in a state of its
    // bulk, where one is nearer than the start, and how near Th it comes (reachOf, off Th for the reason
    // `off`).
    std::optional<Closed> nearestOf(Closing& closing, double target, ThTmReach off) const
    {
        std::erase_if(closing.trials, [](const Trial& t) {
            const std::optional<HomogenizationPoint> reached = t.reached();
            return !(reached && (*reached)[HomogenizationSlot::Temperature] > 0.0);
        });
        std::stable_sort(closing.trials.begin(), closing.trials.end(), [target](const Trial& a, const Trial& b) {
            return std::fabs(target - a.reachedTh()) < std::fabs(target - b.reachedTh());
        });
        for (const Trial& t : closing.trials) {
            if (beyondModel_(t)) continue;
            if (t.phi == start_.phi) break;
            Settled candidate = settledOn(observed_, t, true);
            if (homogenizesInStateAt(mode_, Th_, Vq_ref_, digits_, candidate))
                return Closed{candidate, reachOf(t, off)};
        }
        return std::nullopt;
    }

    // The trials crossed Th beside a jump of the model only where two bulks closer in the fraction
    // than the closing resolves homogenize on either side of it farther apart than the searches
    // close; there the bulk closed stands. Elsewhere Th lies between two trials that the closing left
    // apart (the accepted bulk, at the fraction of its bulk, and the trial beside the fraction it was
    // accepted with, from which the closing stepped), and the closing goes on between the two. The
    // bulk nearest Th is shown: closed to Th where it lies within the resolution of Th or homogenizes
    // at Th to its shown digits, or where the two trials that the search leaves across Th cross it
    // steadily. Otherwise the nearest this closing reaches, its reason that of the crossing as
    // measured: neither a jump nor steady where the search leaves it unresolved or one of its sides
    // without a point (NoneNearer); the closing's steps that crossed Th are no measure of it.
    Closed acrossOrOnToTh(const Closed& closed) const
    {
        // The closing stepped from the fraction where the search of the fraction closed
        // (Settled::searchClosedOn); the accepted bulk itself stands at the fraction of its own trial.
        Trial accepted = start_;
        accepted.phi = s_.solution[ThTmSlot::LiquidFraction];
        std::vector<Trial> trials = closing_.trials;
        std::ranges::replace_if(trials, [&](const Trial& t) { return t.phi == start_.phi; }, accepted);
        const std::optional<Crossing> crossing = nearestCrossing(std::move(trials), Th_, beyondModel_);
        if (!crossing || crossing->jumps()) return closed;
        Closing onward;
        ClosingSearch(observed_, o_, Th_, resolution_, beyondModel_, false, onward)
            .across(crossing->lower, crossing->upper);
        std::vector<Trial> besideTh{crossing->lower, crossing->upper};
        besideTh.insert(besideTh.end(), onward.trials.begin(), onward.trials.end());
        const std::optional<Crossing> left = nearestCrossing(std::move(besideTh), Th_, beyondModel_);
        if (left && left->jumps()) return closed;
        Closed nearest{closed.first, ThTmReach::NoneNearer};
        const std::optional<Closed> nearer = nearestOf(onward, Th_, ThTmReach::NoneNearer);
        if (nearer && offTarget(Th_, nearer->first) < offTarget(Th_, closed.first)) nearest = *nearer;
        if (left && left->steady()) nearest.second = ThTmReach::Closed;
        return nearest;
    }

    // At the model's upper temperature: a closing aimed a resolution of Th below it from the top gives
    // the bulk nearer it, where the closing to Th left the bulk beyond the model's range or short of it.
    Closed fromTop(const Closed& closed, bool closedBeyond) const
    {
        Closing top = closingTrials(trialsOf(observed_, o_), aim_, start_, resolution_, beyondModel_, true);
        const std::optional<Closed> nearer = nearestOf(top, aim_, steppedReach(top));
        if (nearer && (closedBeyond || offTarget(aim_, nearer->first) < offTarget(aim_, closed.first))) return *nearer;
        return closed;
    }

    int mode_;
    const Observation& o_;
    double Th_, Vq_ref_;
    int digits_;
    const Settled& s_;
    double resolution_;
    Trial start_;
    TrialHomogenization observed_;
    bool atTop_;
    double aim_;
    BeyondModel beyondModel_;
    Closing closing_;
    bool withinFractions_ = false;
};

}  // namespace

std::optional<std::pair<Settled, ThTmReach>> closedBesideJump(int mode, const Observation& o, double Th, double Vq_ref,
                                                              int digits, const Trial& beyond, const Settled& s)
{
    const auto firstAtTh = [&](const Settled& b) { return bulkFirstHomogenizesAtTh(mode, Th, Vq_ref, digits, b); };
    // Where no jump is measured, s closed to Th as any accepted bulk.
    const auto closedAsAccepted = [&]() -> std::optional<std::pair<Settled, ThTmReach>> {
        if (!firstAtTh(s)) return std::nullopt;
        return closedToTh(mode, o, Th, Vq_ref, digits, s);
    };
    const double resolution = ThTm_ShownTemperatureResolution(Th, digits);
    const Trial near{s.solution[ThTmSlot::LiquidFraction], s.solution[ThTmSlot::Composition],
                     s.solution[ThTmSlot::MolarVolume], HomogenizationFound{*s.point}};
    if (std::fabs(Th - near.reachedTh()) <= resolution) {
        if (!firstAtTh(s)) return std::nullopt;
        return std::pair{s, ThTmReach::Closed};
    }
    const BeyondModel beyondModel = beyondModelOf(Vq_ref, digits);
    const TrialHomogenization observed = observedHomogenization(mode, Vq_ref, digits);
    // A trial whose search reached no temperature measures no jump.
    const std::optional<HomogenizationPoint> beyondReached = beyond.reached();
    if (!(beyondReached && (*beyondReached)[HomogenizationSlot::Temperature] > 0.0)) return closedAsAccepted();
    Closing across;
    ClosingSearch(observed, o, Th, resolution, beyondModel, false, across).across(near, beyond);
    std::vector<Trial> besideTh{near, beyond};
    besideTh.insert(besideTh.end(), across.trials.begin(), across.trials.end());
    const std::optional<Crossing> crossing = nearestCrossing(std::move(besideTh), Th, beyondModel);
    if (!(crossing && crossing->jumps())) return closedAsAccepted();
    // The trial on the near side of the measured jump, where it comes nearer Th than s and homogenizes
    // there in a state of its bulk.
    const bool nearBelow = near.reachedTh() < Th;
    const Trial& side = (crossing->lower.reachedTh() < Th) == nearBelow ? crossing->lower : crossing->upper;
    if (std::fabs(Th - side.reachedTh()) < std::fabs(Th - near.reachedTh())) {
        Settled nearer = settledOn(observed, side, true);
        if (homogenizesInStateAt(mode, Th, Vq_ref, digits, nearer) && firstAtTh(nearer))
            return std::pair{nearer, ThTmReach::AcrossBreak};
    }
    if (!firstAtTh(s)) return std::nullopt;
    return std::pair{s, ThTmReach::AcrossBreak};
}

// How far below Th the walk down the boundary of a trial bulk seeks its first homogenization on
// heating in the closing on it: the fold of the host's kink turns the bulks one fluid a few kelvin
// below the search's point of them.
constexpr double kFoldDepth = 10.0;  // K

// A heating stage's step of temperature (K).
constexpr double kHeatingStep = 1e-2;

// Where the bulk of a fraction first homogenizes off Th though its search's point lies at Th, the
// bulks beside it whose search's points lie these shares of the tolerance of Th away are tried.
constexpr std::array<double, 2> kStartShares{0.5, 0.95};

// Where the bulk on its boundary at Th regains its second phase past it, the bulks beside it are tried
// at this many distances, doubling.
constexpr int kStartDoublings = 10;

// Of the bulks either side of the fraction phi at the distances given, nearer first, the one that
// first homogenizes nearer Th (trials by `first`) among the first pair holding one within the
// tolerance of Th; none where no pair does.
std::optional<Trial> nearestWithinTolerance(const TrialAt& first, double Th, double phi,
                                            const std::vector<double>& distances)
{
    const auto off = [Th](const Trial& t) { return std::fabs(Th - t.reachedTh()); };
    std::optional<Trial> nearest;
    for (const double d : distances) {
        for (const double side : {phi - d, phi + d}) {
            if (!(side >= 0.0 && side <= 1.0)) continue;
            const Trial t = first(side);
            if (t.found() && homogenizesAt(Th, t.reachedTh()) && (!nearest || off(t) < off(*nearest)))
                nearest = t;
        }
        if (nearest) break;
    }
    return nearest;
}

// Each bulk of the observed phases at its first homogenization on heating (firstObservedHomogenization),
// sought down to kFoldDepth below Th; a trial without a point where the walk closed on none. The walk
// of each bulk is kept on the thread: a refusal at the host's kink closes on the first homogenization
// and then on the edge of its jump from the same fraction, whose searches try the same bulks at the
// distances they share.
TrialAt firstHomogenizationTrials(int mode, const Observation& o, double Th, double Vq_ref, int digits)
{
    return [mode, &o, Th, Vq_ref, digits](double f) {
        Trial t{f, o.composition(f), o.volume(f)};
        struct FirstHomogenizationTrials;
        const HomogenizationPoint p =
            model_detail::PerThreadSearchMemo<FirstHomogenizationTrials, 6, HomogenizationPoint, 10>::kept(
                {double(mode), t.x, t.V, Vq_ref, Th - kFoldDepth, double(digits)},
                [&] { return firstObservedHomogenization(mode, t.x, t.V, Vq_ref, Th - kFoldDepth, digits); });
        if (p[HomogenizationSlot::Temperature] > 0.0) t.homogenization = HomogenizationFound{p};
        return t;
    };
}

// The bulk of the trial `shown`, at its first homogenization on heating, as the closing on the first
// homogenization shows it (`reach`): the walk from the observation state closes on the same first
// homogenization; closed to Th, the bulk is one fluid a heating stage's step past it; beside a jump,
// it first homogenizes within the tolerance of Th; and it homogenizes at Th in a state of it. None
// where one of these fails.
std::optional<std::pair<Settled, ThTmReach>> shownAtFirstHomogenization(int mode, double Th, double Vq_ref, int digits,
                                                                        const Trial& shown, ThTmReach reach)
{
    if (ThTm_Homogenization(mode, shown.x, shown.V, Vq_ref, digits)[HomogenizationSlot::Temperature] !=
        shown.reachedTh())
        return std::nullopt;
    const double T = shown.reachedTh();
    const bool oneFluidPast =
        reach == ThTmReach::Closed
            ? !(IsochoreAssemblageState(IsochoreAssemblage::LiquidVapour, T + kHeatingStep, shown.x, shown.V, Vq_ref,
                                        digits)[IsochoreSlot::Pressure] > 0.0)
            : homogenizesAt(Th, T);
    Settled b = settledOn(observedHomogenization(mode, Vq_ref, digits), shown, true);
    if (!(oneFluidPast && homogenizesInStateAt(mode, Th, Vq_ref, digits, b))) return std::nullopt;
    return std::pair{b, reach};
}

std::optional<std::pair<Settled, ThTmReach>> closedOnFirstHomogenization(int mode, const Observation& o, double Th,
                                                                         double Vq_ref, int digits, double phi)
{
    const double resolution = ThTm_ShownTemperatureResolution(Th, digits);
    const TrialHomogenization observed = observedHomogenization(mode, Vq_ref, digits);
    const BeyondModel beyondModel = beyondModelOf(Vq_ref, digits);
    const TrialAt first = firstHomogenizationTrials(mode, o, Th, Vq_ref, digits);
    const auto off = [Th](const Trial& t) { return std::fabs(Th - t.reachedTh()); };
    std::optional<Trial> start = first(phi);
    if (!start->found()) return std::nullopt;
    if (!homogenizesAt(Th, start->reachedTh())) {
        const double step = slopeStep(phi);
        const Trial own = observed.trial(o, phi), beside = observed.trial(o, phi + step);
        if (!own.found()) return std::nullopt;
        std::vector<double> distances;
        if (homogenizesAt(Th, own.reachedTh())) {
            // The search's point of the bulk lies at Th where its first homogenization jumped below
            // it: the bulks either side whose search's points lie within half the tolerance of Th,
            // then within nearly all of it.
            if (!beside.found()) return std::nullopt;
            const double perKelvin = step / std::fabs(beside.reachedTh() - own.reachedTh());
            if (!std::isfinite(perKelvin)) return std::nullopt;
            for (const double share : kStartShares)
                distances.push_back(share * kThTmHomogenizationTolerance * perKelvin);
        } else {
            // The bulk on its boundary at Th regains its second phase past it, and its search's point
            // lies at its later homogenization: the bulks either side at distances doubling from the
            // closing's step of the slope, where the stretch of one fluid beside Th comes to last.
            for (int k = 0; k < kStartDoublings; ++k) distances.push_back(std::ldexp(step, k));
        }
        start = nearestWithinTolerance(first, Th, phi, distances);
        if (!start) return std::nullopt;
    }
    std::vector<Trial> trials = closingTrials(first, Th, *start, resolution, beyondModel, false).trials;
    std::erase_if(trials, [&](const Trial& t) { return !t.found() || beyondModel(t); });
    if (trials.empty()) return std::nullopt;
    Trial shown = *std::ranges::min_element(trials, {}, off);
    ThTmReach reach = ThTmReach::Closed;
    if (!(off(shown) <= resolution)) {
        const std::optional<Crossing> crossing = nearestCrossing(trials, Th, beyondModel);
        if (!(crossing && crossing->jumps())) return std::nullopt;
        shown = off(crossing->lower) < off(crossing->upper) ? crossing->lower : crossing->upper;
        reach = ThTmReach::AcrossBreak;
    }
    return shownAtFirstHomogenization(mode, Th, Vq_ref, digits, shown, reach);
}

// The first distance (a share of the closing's step of the slope) and how many doublings of it the
// search of the edge of a jump of the first homogenization tries either side of its start: from
// about 1e-9 to 3e-5 of the fraction, where the jumps at the host's kink lie beside the bulks whose
// search's point lies at Th (after hydrohalite melting at -16 degrees C, Th 598.80, 2.2e-5 from the
// bulk on its boundary at Th, which first homogenizes near 593.9 degrees C).
constexpr double kEdgeFirstShare = 1.0 / 64.0;
constexpr int kEdgeDoublings = 16;

// Once the bracket of an edge lies within this share of the closing's step of the slope (up to 2.5e-8
// of the fraction), the first homogenizations of the bulks either side of it change by 0.05 K at most
// as it is closed further (sweeps of the kink, 250 edges, largest 0.043 K): an edge whose trials there
// first homogenize farther than kEdgeReachMargin beyond the tolerance of Th is out of reach of Th, and
// is not closed further.
constexpr double kEdgeReachShare = 0.25;
constexpr double kEdgeReachMargin = 0.1;  // K

namespace {

// The search of the edges of a jump of the first homogenization beside the fraction phi
// (closedOnEdgeOfJump): the walk outward from phi, the closing of each edge it brackets, and the
// edge's trial nearest Th with the trial beside it across the edge.
class JumpEdgeSearch {
public:
    JumpEdgeSearch(TrialAt first, double Th, double phi)
        : first_(std::move(first)), Th_(Th), phi_(phi), start_(first_(phi)), startBelow_(belowTh(start_)),
          halving_{kBrentLastBracketEps * kBeyondShownDigits.eps * phi + kBeyondShownDigits.tol}
    {
    }

    // The trials either side of phi, at distances doubling from kEdgeFirstShare of the closing's step
    // of the slope, walked until one lies on the other side of Th from the bulk of phi; each edge
    // bracketed there that is not out of reach of Th closed in on, until one has a trial beside it
    // that first homogenizes within the tolerance of Th. That trial nearest Th, and the other beside
    // its edge; none where no edge has one.
    std::optional<std::pair<Trial, Trial>> nearestEdge()
    {
        const double d0 = kEdgeFirstShare * slopeStep(phi_);
        std::array<std::optional<Trial>, 2> walked{start_, start_};  // the last trial on the start's side
        for (int k = 0; k < kEdgeDoublings && !nearest_ && (walked[0] || walked[1]); ++k) {
            for (int side = 0; side < 2; ++side) {
                if (!walked[side]) continue;
                const double at = phi_ + (side == 0 ? -1.0 : 1.0) * std::ldexp(d0, k);
                if (!(at >= 0.0 && at <= 1.0)) {
                    walked[side].reset();
                    continue;
                }
                const Trial inside = *walked[side], outside = first_(at);
                if (belowTh(outside) == startBelow_) {
                    walked[side] = outside;
                    continue;
                }
                walked[side].reset();
                if (!edgeOutOfReach(inside, outside)) closeEdge(inside, outside);
            }
        }
        return nearest_;
    }

private:
    double off(const Trial& t) const { return std::fabs(Th_ - t.reachedTh()); }
    // A bulk whose walk closed on no first homogenization holds two phases on past Th or only
    // touches its boundary there: it counts with those that first homogenize above Th.
    bool belowTh(const Trial& t) const { return t.found() && t.reachedTh() < Th_; }
    bool farFromTh(const Trial& t) const
    {
        return t.found() && off(t) > kThTmHomogenizationTolerance + kEdgeReachMargin;
    }

    // The edge between the trials a (where `holds`) and b closed to within kEdgeReachShare of the
    // closing's step: the trials either side of it there. The closing to the closing's resolution
    // after it halves the same bracket again, its first trials kept (firstHomogenizationTrials).
    template <class Holds>
    std::pair<Trial, Trial> closedForReach(const Holds& holds, Trial a, Trial b) const
    {
        numerics::closeOnEdge(
            [&](double f) {
                const Trial t = first_(f);
                const bool inside = holds(t);
                (inside ? a : b) = t;
                return std::optional<bool>(inside);
            },
            a.phi, b.phi, numerics::Halving{kEdgeReachShare * slopeStep(phi_)});
        return std::pair{a, b};
    }

    // Whether the edge of bulks without a first homogenization between the trial `end`, which has one,
    // and `none` lies out of reach of Th: the trial with one beside it first homogenizes farther.
    bool noneEdgeOutOfReach(const Trial& end, const Trial& none) const
    {
        const auto hasFirst = [](const Trial& t) { return t.found().has_value(); };
        return farFromTh(closedForReach(hasFirst, end, none).first);
    }

    // Whether the edge between the walk's trials inside and outside lies out of reach of Th: closed to
    // within kEdgeReachShare of the closing's step, each trial beside it first homogenizes farther
    // from Th, or, where it has none and the walk's trial on its side has one, the edge of the bulks
    // without one between the two lies out of reach.
    bool edgeOutOfReach(const Trial& inside, const Trial& outside) const
    {
        const auto [in, out] =
            closedForReach([&](const Trial& t) { return belowTh(t) == startBelow_; }, inside, outside);
        for (const auto& [beside, end] : {std::pair{in, inside}, std::pair{out, outside}}) {
            if (beside.found() ? !farFromTh(beside) : end.found() && !noneEdgeOutOfReach(end, beside)) return false;
        }
        return true;
    }

    // The edge's trial kept where it first homogenizes within the tolerance of Th, nearer than the
    // one kept before.
    void keepNearer(const Trial& edge, const Trial& other)
    {
        if (edge.found() && homogenizesAt(Th_, edge.reachedTh()) && (!nearest_ || off(edge) < off(nearest_->first)))
            nearest_ = std::pair{edge, other};
    }

    // The edge across Th between the walk's trials inside and outside closed to the closing's
    // resolution of the fraction, the trials either side of it judged.
    void closeEdge(Trial inside, Trial outside)
    {
        const std::array<Trial, 2> ends{inside, outside};
        // The check keeps the trials at the two ends of the bracket it leaves.
        numerics::closeBracket(
            [&](double f) {
                const Trial t = first_(f);
                const bool same = belowTh(t) == startBelow_;
                (same ? inside : outside) = t;
                return std::optional<bool>(same);
            },
            inside.phi, outside.phi, halving_);
        keepNearer(inside, outside);
        keepNearer(outside, inside);
        if (!nearest_) closeEdgesWithoutFirst(inside, outside, ends);
    }

    // Between the two ends of the jump can lie bulks whose walk closes on no first homogenization
    // (their stretch of one fluid at the kink is a touch): where the edge's trial on one side is such
    // a bulk and the walk's trial on that side (`ends`) has a first homogenization, the edge between
    // the two is closed in on as well, and the bulk beside it that has one is judged.
    void closeEdgesWithoutFirst(const Trial& inside, const Trial& outside, const std::array<Trial, 2>& ends)
    {
        for (const auto& [none, end] : {std::pair{inside, ends[0]}, std::pair{outside, ends[1]}}) {
            if (none.found() || !end.found()) continue;
            if (noneEdgeOutOfReach(end, none)) continue;
            Trial withFirst = end, without = none;
            numerics::closeBracket(
                [&](double f) {
                    const Trial t = first_(f);
                    (t.found() ? withFirst : without) = t;
                    return std::optional<bool>(t.found());
                },
                withFirst.phi, without.phi, halving_);
            keepNearer(withFirst, without);
        }
    }

    TrialAt first_;
    double Th_, phi_;
    Trial start_;
    bool startBelow_;
    numerics::Halving halving_;
    std::optional<std::pair<Trial, Trial>> nearest_;
};

}  // namespace

std::optional<std::pair<Settled, ThTmReach>> closedOnEdgeOfJump(int mode, const Observation& o, double Th,
                                                                double Vq_ref, int digits, double phi)
{
    const std::optional<std::pair<Trial, Trial>> nearest =
        JumpEdgeSearch(firstHomogenizationTrials(mode, o, Th, Vq_ref, digits), Th, phi).nearestEdge();
    if (!nearest) return std::nullopt;
    const auto& [shown, other] = *nearest;
    const double off = std::fabs(Th - shown.reachedTh());
    if (off <= ThTm_ShownTemperatureResolution(Th, digits))
        return shownAtFirstHomogenization(mode, Th, Vq_ref, digits, shown, ThTmReach::Closed);
    // Off the resolution of Th, the two trials either side of the edge lie across a jump: the other
    // holds two phases past Th or first homogenizes farther than the searches close.
    if (other.found() && std::fabs(other.reachedTh() - shown.reachedTh()) <= kHomogenizationSearchCloseness)
        return std::nullopt;
    return shownAtFirstHomogenization(mode, Th, Vq_ref, digits, shown, ThTmReach::AcrossBreak);
}

std::pair<Settled, ThTmReach> closedToTh(int mode, const Observation& o, double Th, double Vq_ref, int digits,
                                         const Settled& s)
{
    return ClosingToTh(mode, o, Th, Vq_ref, digits, s).closed();
}

}  // namespace isochore_detail
