// Ordering of the limit volumes of a bulk composition: a selection sort that reports either the
// ordered values or, place by place, the position each value had in the input. The order of equal
// values is part of the result (the caller maps positions back to limit points), so the exchange
// scheme below is kept exactly: it is not stable.
#include <cstddef>
#include <vector>

#include "model/isochore/limit_points.h"

std::vector<double> Sorting(int flag, std::span<const double> values)
{
    // An empty list has nothing to order.
    if (values.empty()) return {};

    const std::size_t n = values.size() - 1;
    std::vector<double> work(values.begin(), values.end());
    std::vector<double> position(values.size());
    for (std::size_t i = 0; i <= n; ++i) position[i] = static_cast<double>(i);
    std::vector<double> sorted(values.size());
    std::vector<double> order(values.size());

    for (std::size_t j = 0; j < n; ++j) {
        // Only a strictly smaller value replaces the minimum, so among equal smallest values the
        // one nearest to j wins, and a NaN is chosen only where it stands at place j.
        std::size_t m = j;
        for (std::size_t k = j + 1; k <= n; ++k)
            if (work[m] > work[k]) m = k;
        // The element at place j moves into the place of the chosen minimum.
        sorted[j] = work[m];
        work[m] = work[j];
        order[j] = position[m];
        position[m] = position[j];
    }
    sorted[n] = work[n];
    order[n] = position[n];
    return flag == 0 ? sorted : order;
}
