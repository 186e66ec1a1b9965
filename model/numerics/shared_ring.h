// The last few entries of one kind (the traces of the last few inclusions), shared by the threads
// that compute the rows of a table: an entry is made once, by the first row that needs it, and then
// carried on under the ring's lock, not once per thread.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <mutex>

namespace numerics {

template <class Entry, std::size_t N = 4>
class SharedRing {
public:
    // Held while an entry is found and carried on.
    std::mutex lock;

    // The entry that `isIt` accepts, else the oldest, replaced by `make()`. Call with `lock` held.
    template <class IsIt, class Make>
    Entry& find(IsIt isIt, Make make)
    {
        auto entry = std::find_if(entries_.begin(), entries_.end(), isIt);
        if (entry == entries_.end()) {
            entry = entries_.begin() + static_cast<std::ptrdiff_t>(next_);
            next_ = (next_ + 1) % N;
            *entry = make();
        }
        return *entry;
    }

private:
    std::array<Entry, N> entries_{};
    std::size_t next_ = 0;
};

}  // namespace numerics
