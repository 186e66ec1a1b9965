// The last results of a search on one thread, by the bits of its arguments. The searches of one
// press ask for the same results again: a search of the liquid fraction run a second time
// homogenizes the same trial bulks, each attempt of a boundary's homogenization runs the same inner
// temperature searches at the same trial volumes, and the state searches of the temperatures of one
// table evaluate the mixture volume at the same grid pressures. A search whose arguments are kept
// gives its kept result; the searches are plain functions of their arguments, so the result is the
// one the search would give. Internal to the model.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace model_detail {

// Kept results of one search in 2^SlotBits slots, each set of arguments in the slot its bits hash
// to, where it replaces the one before. Site is a type that names the search, one for each search,
// so that searches of the same arguments and result keep apart. Every thread has slots of its own,
// held in thread-local storage of the type: no thread reads the results another is writing.
template <class Site, std::size_t Arguments, class Result, unsigned SlotBits = 13>
class PerThreadSearchMemo {
public:
    PerThreadSearchMemo() = delete;

    // The result this thread keeps for the search of these arguments, or search() kept.
    template <class Search>
    static Result kept(const std::array<double, Arguments>& arguments, Search&& search)
    {
        Key key;
        std::uint64_t hash = 0x9e3779b97f4a7c15u;
        for (std::size_t i = 0; i < Arguments; ++i) {
            key[i] = std::bit_cast<std::uint64_t>(arguments[i]);
            hash = (hash ^ key[i]) * 0xff51afd7ed558ccdu;
            hash ^= hash >> 32;
        }
        Slot& slot = slots()[hash & (kSlots - 1)];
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
    // This thread's slots, made at its first search: the same slots whatever function searches.
    static std::array<Slot, kSlots>& slots()
    {
        thread_local const std::unique_ptr<std::array<Slot, kSlots>> held = std::make_unique<std::array<Slot, kSlots>>();
        return *held;
    }
};

}  // namespace model_detail
