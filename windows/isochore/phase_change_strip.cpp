// The phase-change strip of each path code.
#include "windows/isochore/phase_change_strip.h"

#include <array>

namespace {

constexpr StripPicture L{"L0a", Pictures::L0a};
constexpr StripPicture LV0{"LV0a", Pictures::LV0a};
constexpr StripPicture LV1{"LV1a", Pictures::LV1a};
constexpr StripPicture SL{"SL0a", Pictures::SL0a};
constexpr StripPicture SLV0{"SLV0a", Pictures::SLV0a};
constexpr StripPicture SLV1{"SLV1a", Pictures::SLV1a};
constexpr StripPicture SV{"SV1a", Pictures::SV1a};
constexpr StripPicture V{"V1a", Pictures::V1a};

struct Row {
    std::int64_t code;
    int count;
    std::array<StripPicture, 4> pictures;
};

constexpr Row kRows[] = {
    {1, 2, {LV0, L}},           {2, 2, {SL, L}},           {3, 2, {LV1, V}},
    {4, 2, {SV, V}},            {5, 2, {SLV0, SL}},        {6, 3, {SLV0, SL, L}},
    {7, 2, {SLV1, LV1}},        {8, 3, {SLV1, LV1, V}},    {9, 2, {SLV0, LV0}},
    {10, 3, {SLV0, LV0, L}},    {12, 3, {LV1, SV, LV1}},   {13, 4, {SLV1, LV1, SV, LV1}},
    {14, 3, {LV1, SV, V}},      {15, 4, {LV1, SV, LV1, V}}, {19, 4, {SLV1, SV, SLV1, LV1}},
    {20, 4, {SLV1, LV1, SLV1, LV1}}, {21, 3, {LV1, SLV1, LV1}}, {22, 4, {LV1, SLV1, LV1, V}},
    {23, 4, {LV1, SLV1, SV, V}},
};

}  // namespace

std::span<const StripPicture> PhaseChangeStrip(std::int64_t pathCode)
{
    for (const Row& row : kRows)
        if (row.code == pathCode) return std::span(row.pictures).first(row.count);
    return {};
}
