// The bulk of a microthermometric inclusion that the strategies of its search settle on, and what
// the search found: a bulk a strategy's acceptance took, or a miss that carries the bulk the first
// strategy settled on. Shared by the searches of the liquid fraction (microthermometry.cpp).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <variant>

#include "model/isochore/homogenization.h"
#include "model/isochore/microthermometry.h"

namespace isochore_detail {

// A bulk that a strategy settled on: the solution it gives (its pressure that of the point its
// homogenization search reached: where that search found no point of the bulk, where it ended, 0
// where it closed on none), the homogenization point of its bulk as the strategy's trials homogenized
// it (none where their search found none), whether that is the homogenization a heating stage shows
// (ThTm_Homogenization), and whether the strategy found the bulk homogenizing at Th in a state of it.
struct Settled {
    ThTmSolution solution{};
    std::optional<HomogenizationPoint> point;
    bool asObserved = false;
    bool isSolution = false;
};

// One way of finding the bulk: a search of the liquid fraction with the homogenizations it takes.
using Strategy = std::function<std::optional<Settled>()>;

// What the strategies, tried in order, found. AcceptedBulk: the bulk of the first that the search's
// acceptance takes. BulkMiss: none was taken; the bulk the first strategy settled on, which is no
// solution by that acceptance, none where it settled on none. The strict search gives that bulk back
// as the one where its bracketed search closed, and ThTm_Search holds it to its own verdict.
struct AcceptedBulk {
    Settled bulk;
};
struct BulkMiss {
    std::optional<Settled> firstSettled;
};
using BulkSearch = std::variant<AcceptedBulk, BulkMiss>;

template <class Accepts>
BulkSearch firstAccepted(std::span<const Strategy> strategies, const Accepts& accepts)
{
    BulkMiss miss;
    for (std::size_t i = 0; i < strategies.size(); ++i) {
        std::optional<Settled> s = strategies[i]();
        if (s && accepts(*s)) return AcceptedBulk{*s};
        if (i == 0) miss.firstSettled = s;
    }
    return miss;
}

// The bulk for a caller that judges it itself: the accepted bulk, or the one the first strategy of
// a miss settled on; none where there is neither. Judging it in place keeps the homogenization it
// makes (Settled::point) for the next caller.
inline Settled* bulkToJudge(BulkSearch& search)
{
    if (auto* accepted = std::get_if<AcceptedBulk>(&search)) return &accepted->bulk;
    std::optional<Settled>& first = std::get<BulkMiss>(search).firstSettled;
    return first ? &*first : nullptr;
}

}  // namespace isochore_detail
