// The results a thread keeps of its homogenization searches: a thread that asks in any order gets
// what a fresh thread gets.

#include <array>
#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "model/isochore/homogenization.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"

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
        {0.55, 28.3026, QuartzVolume(kRoomTemperature, 0.1)[QuartzSlot::Volume]},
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
