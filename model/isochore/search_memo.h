// The last results of a homogenization search on one thread, by the bits of its arguments. The
// searches of one press ask for the same homogenization again: a search of the liquid fraction run a
// second time homogenizes the same trial bulks, and each attempt of a boundary's homogenization runs
// the same inner temperature searches at the same trial volumes. A search whose arguments are kept
// gives its kept result; the searches are plain functions of their arguments, so the result is the
// one the search would give. Internal to the model.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace isochore_detail {

// Kept results in 2^SlotBits slots, each set of arguments in the slot its bits hash to, where it
// replaces the one before.
template <std::size_t Arguments, class Result, unsigned SlotBits = 13>
class SearchMemo {
public:
    // The kept result of the search of these arguments, or search() kept.
    template <class Search>
    Result operator()(const std::array<double, Arguments>& arguments, Search&& search)
    {
        if (!slots_) slots_ = std::make_unique<std::array<Slot, kSlots>>();
        Key key;
        std::uint64_t hash = 0x9e3779b97f4a7c15u;
        for (std::size_t i = 0; i < Arguments; ++i) {
            key[i] = std::bit_cast<std::uint64_t>(arguments[i]);
            hash = (hash ^ key[i]) * 0xff51afd7ed558ccdu;
            hash ^= hash >> 32;
        }
        Slot& slot = (*slots_)[hash & (kSlots - 1)];
        if (slot.kept && slot.key == key) return slot.result;
        slot = {true, key, search()};
        return slot.result;
    }

private:
    static constexpr std::size_t kSlots = std::size_t{1} << SlotBits;
    using Key = std::array<std::uint64_t, Arguments>;
    struct Slot {
        bool kept = false;
        Key key{};
        Result result{};
    };
    std::unique_ptr<std::array<Slot, kSlots>> slots_;
};

}  // namespace isochore_detail
