#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/isochore/limit_points.h"

namespace {

// Ordered values (flag 0) and input positions (any other flag) of the selection sort; equal values
// come out in the order its exchanges leave them, which the limit-table lookup relies on.
TEST(Sorting, OrdersValuesAndReportsTheirInputPositions)
{
    struct Case { std::vector<double> in, values, positions; };
    const Case kCases[] = {
        {{4.5}, {4.5}, {0}},
        {{3, 1, 2}, {1, 2, 3}, {1, 2, 0}},
        {{5, 3, 5, 3}, {3, 3, 5, 5}, {1, 3, 2, 0}},  // the two 5s leave in reverse input order
        {{0, 0, 0, 7, 0}, {0, 0, 0, 0, 7}, {0, 1, 2, 4, 3}},
        {{9, 8, 7, 6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "list of " << c.in.size() << " starting " << c.in.front());
        EXPECT_EQ(Sorting(0, c.in), c.values);
        EXPECT_EQ(Sorting(1, c.in), c.positions);
        EXPECT_EQ(Sorting(-3, c.in), c.positions);
    }
}

TEST(Sorting, LeavesItsInputUnchangedAndPairsValuesWithPositions)
{
    const std::vector<double> in{120.5, 0.0, 55.9, 3000.0, 0.0, 18.1, 0.0, 87.2, 41.0};
    const std::vector<double> copy = in;
    const std::vector<double> values = Sorting(0, in);
    const std::vector<double> positions = Sorting(1, in);
    EXPECT_EQ(in, copy);
    for (std::size_t i = 0; i < in.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "place " << i);
        EXPECT_EQ(values[i], in[static_cast<std::size_t>(positions[i])]);
        if (i > 0) {
            EXPECT_LE(values[i - 1], values[i]);
        }
    }
}

// A NaN is never taken as a smaller value; it is placed only where it stands at the current place.
TEST(Sorting, PlacesANotANumberOnlyWhereItStands)
{
    const double nan = std::nan("");
    const std::vector<double> values = Sorting(0, std::vector<double>{2.0, nan, 1.0});
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], 1.0);
    EXPECT_TRUE(std::isnan(values[1]));
    EXPECT_EQ(values[2], 2.0);
    EXPECT_EQ(Sorting(1, std::vector<double>{2.0, nan, 1.0}), (std::vector<double>{2, 1, 0}));
}

TEST(Sorting, ReturnsAnEmptyListForAnEmptyList)
{
    EXPECT_TRUE(Sorting(0, std::vector<double>{}).empty());
    EXPECT_TRUE(Sorting(1, std::vector<double>{}).empty());
}

}  // namespace
