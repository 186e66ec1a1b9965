// The results a thread keeps of its homogenization searches: a kept result is given only for the
// very arguments it was searched with, and a thread that asks in any order gets what a fresh
// thread gets.

#include <array>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "model/isochore/isochore.h"
#include "model/isochore/search_memo.h"

namespace {

// Runs f on a thread of its own, whose kept results start empty.
template <class F>
void onFreshThread(F&& f)
{
    std::thread thread(f);
    thread.join();
}

bool sameBits(const HomogenizationPoint& a, const HomogenizationPoint& b)
{
    return std::memcmp(a.data(), b.data(), sizeof(double) * a.size()) == 0;
}

}  // namespace

// Arguments that differ in any bit (0 and -0, the next double) are searched again; in a memo of
// one slot each new set of arguments takes the slot, and the one before is searched again.
TEST(SearchMemo, KeepsAResultForItsExactArgumentsOnly)
{
    int searches = 0;
    const auto search = [&searches](double value) {
        return [&searches, value] {
            ++searches;
            return 2.0 * value + 1.0;
        };
    };
    using Memo = isochore_detail::PerThreadSearchMemo<struct TwoArguments, 2, double>;
    EXPECT_EQ(Memo::kept({1.5, 0.0}, search(1.5)), 4.0);
    EXPECT_EQ(Memo::kept({1.5, 0.0}, search(99.0)), 4.0);  // kept: not searched
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(Memo::kept({1.5, -0.0}, search(2.0)), 5.0);
    EXPECT_EQ(Memo::kept({std::nextafter(1.5, 2.0), 0.0}, search(3.0)), 7.0);
    EXPECT_EQ(searches, 3);

    using OneSlot = isochore_detail::PerThreadSearchMemo<struct OneSlotSearch, 1, double, 0>;
    EXPECT_EQ(OneSlot::kept({1.0}, search(1.0)), 3.0);
    EXPECT_EQ(OneSlot::kept({2.0}, search(2.0)), 5.0);
    EXPECT_EQ(OneSlot::kept({1.0}, search(1.0)), 3.0);
    EXPECT_EQ(searches, 6);
}

// Each thread keeps its own results, and each search its own: a thread does not see what another
// kept, nor a search what another search of the same arguments kept.
TEST(SearchMemo, KeepsResultsApartByThreadAndBySearch)
{
    using First = isochore_detail::PerThreadSearchMemo<struct FirstSearch, 1, double>;
    using Second = isochore_detail::PerThreadSearchMemo<struct SecondSearch, 1, double>;
    EXPECT_EQ(First::kept({1.0}, [] { return 10.0; }), 10.0);
    EXPECT_EQ(Second::kept({1.0}, [] { return 20.0; }), 20.0);
    double onOtherThread = 0.0;
    onFreshThread([&] { onOtherThread = First::kept({1.0}, [] { return 30.0; }); });
    EXPECT_EQ(onOtherThread, 30.0);
    EXPECT_EQ(First::kept({1.0}, [] { return 40.0; }), 10.0);
}

// The first dissolution in quartz of two inclusions of one composition, with different volumes and
// hosts, and their liquidus homogenizations, asked one after the other and again in reverse order on
// one thread, are those of fresh threads to the last bit: the isopleth kept for the composition
// carries neither the volume nor the host.
TEST(SearchMemo, KeptSearchesAnswerAsFreshOnes)
{
    struct Inclusion {
        double x, V, Vq;
    };
    const Inclusion inclusions[] = {
        {0.55, 28.3026, QuartzVolume(849.393581517, 38.717204884)[QuartzSlot::Volume]},
        {0.55, 28.51564, QuartzVolume(860.663864896, 38.969471286)[QuartzSlot::Volume]},
        {0.55, 28.3026, QuartzVolume(293.15, 0.1)[QuartzSlot::Volume]},
    };
    const auto answers = [](const Inclusion& c) {
        const HomogenizationPoint p = Homogenization_Liquidus_Correction(c.x, c.V, c.Vq, 0);
        return std::array<HomogenizationPoint, 2>{p, FirstLiquidusCrossing(c.x, c.V, c.Vq, p, 8)};
    };
    std::vector<std::array<HomogenizationPoint, 2>> fresh;
    for (const Inclusion& c : inclusions) onFreshThread([&] { fresh.push_back(answers(c)); });
    onFreshThread([&] {
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t k = 0; k < std::size(inclusions); ++k) {
                const std::size_t i = pass == 0 ? k : std::size(inclusions) - 1 - k;
                SCOPED_TRACE(testing::Message() << "pass " << pass << ", inclusion " << i);
                const auto kept = answers(inclusions[i]);
                EXPECT_TRUE(sameBits(kept[0], fresh[i][0]));
                EXPECT_TRUE(sameBits(kept[1], fresh[i][1]));
            }
        }
    });
}
