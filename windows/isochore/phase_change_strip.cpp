// The phase-change strip of each path code.
#include "windows/isochore/phase_change_strip.h"

#include <array>

#include "model/isochore/slv_intersection.h"

namespace {

// The eight pictures the rows are built from. A row holds copies of them, so one picture can
// appear more than once in a strip, as LV1 does in the LiquidVapourToVapourHaliteToLiquidVapour
// row.
constexpr StripPicture L{"L0a", Pictures::L0a};
constexpr StripPicture LV0{"LV0a", Pictures::LV0a};
constexpr StripPicture LV1{"LV1a", Pictures::LV1a};
constexpr StripPicture SL{"SL0a", Pictures::SL0a};
constexpr StripPicture SLV0{"SLV0a", Pictures::SLV0a};
constexpr StripPicture SLV1{"SLV1a", Pictures::SLV1a};
constexpr StripPicture SV{"SV1a", Pictures::SV1a};
constexpr StripPicture V{"V1a", Pictures::V1a};

// The strip of one path code. Only the first `count` pictures are used; the unused slots are
// value-initialized with null name and accessor and are never handed out.
struct Row {
    std::int64_t code;
    int count;
    std::array<StripPicture, 4> pictures;
};

// One row per path code that has a strip. A code that is missing here gets no strip.
constexpr Row kRows[] = {
    {IsochorePathCode::LiquidVapourToLiquid, 2, {LV0, L}},
    {IsochorePathCode::LiquidHaliteToLiquid, 2, {SL, L}},
    {IsochorePathCode::LiquidVapourToVapour, 2, {LV1, V}},
    {IsochorePathCode::VapourHaliteToVapour, 2, {SV, V}},
    {IsochorePathCode::SlvToLiquidHalite, 2, {SLV0, SL}},
    {IsochorePathCode::SlvToLiquidHaliteToLiquid, 3, {SLV0, SL, L}},
    {IsochorePathCode::SlvToVapourDominatedLiquidVapour, 2, {SLV1, LV1}},
    {IsochorePathCode::SlvToLiquidVapourToVapour, 3, {SLV1, LV1, V}},
    {IsochorePathCode::SlvToLiquidDominatedLiquidVapour, 2, {SLV0, LV0}},
    {IsochorePathCode::SlvToLiquidVapourToLiquid, 3, {SLV0, LV0, L}},
    {IsochorePathCode::LiquidVapourToVapourHaliteToLiquidVapour, 3, {LV1, SV, LV1}},
    {IsochorePathCode::SlvToLiquidVapourToVapourHaliteToLiquidVapour, 4, {SLV1, LV1, SV, LV1}},
    {IsochorePathCode::LiquidVapourToVapourHaliteToVapour, 3, {LV1, SV, V}},
    {IsochorePathCode::LiquidVapourToVapourHaliteToLiquidVapourToVapour, 4, {LV1, SV, LV1, V}},
    {IsochorePathCode::SlvToVapourHaliteToSlvToLiquidVapour, 4, {SLV1, SV, SLV1, LV1}},
    {IsochorePathCode::SlvToLiquidVapourToSlvToLiquidVapour, 4, {SLV1, LV1, SLV1, LV1}},
    {IsochorePathCode::LiquidVapourToSlvToLiquidVapour, 3, {LV1, SLV1, LV1}},
    {IsochorePathCode::LiquidVapourToSlvToLiquidVapourToVapour, 4, {LV1, SLV1, LV1, V}},
    {IsochorePathCode::LiquidVapourToSlvToVapourHaliteToVapour, 4, {LV1, SLV1, SV, V}},
};
}  // namespace

// Searches the rows in order and takes the first whose code matches. The span points into the
// static table, so it stays valid after the call. For example, SlvToLiquidHaliteToLiquid has count
// 3 and gives SLV0, SL, L.
std::span<const StripPicture> PhaseChangeStrip(std::int64_t pathCode)
{
    for (const Row& row : kRows)
        if (row.code == pathCode) return std::span(row.pictures).first(row.count);
    // A code with no row gives an empty span.
    return {};
}
