// The calculation steps run as fast inside the program as in the benchmarks. Toolkit code can return
// with the upper halves of the vector registers in use (Qt's string hashing, behind every lookup of
// a control by its name, runs 256-bit AES rounds and does not clear them). On processors that then
// make every legacy SSE instruction wait on those halves, a calculation compiled to SSE ran some
// seven times slower after any such call; compiled to VEX-encoded instructions it does not wait.
#include "procedures/liquid_vapour/liquid_vapour_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

#if defined(__x86_64__)

// Fills the upper half of one vector register, as a 256-bit instruction of the toolkit leaves it.
void leaveUpperHalvesInUse()
{
    asm volatile(
        "vpcmpeqd %%xmm15, %%xmm15, %%xmm15\n\t"
        "vinsertf128 $1, %%xmm15, %%ymm15, %%ymm15" ::
            : "xmm15");
}

void clearUpperHalves()
{
    asm volatile("vzeroupper");
}

// The wall time (ms) of one bubble-point search of a brine of x 0.1 at 10 MPa.
double bubbleTemperatureMs()
{
    const auto start = std::chrono::steady_clock::now();
    const BubbleSolution solution = bubbleTemperature(10.0, 0.1);
    const auto end = std::chrono::steady_clock::now();
    EXPECT_TRUE(solution.found());
    return std::chrono::duration<double, std::milli>(end - start).count();
}

TEST(CalculationSpeed, DoesNotDependOnTheUpperHalvesOfTheVectorRegisters)
{
    __builtin_cpu_init();
    if (!__builtin_cpu_supports("avx")) GTEST_SKIP() << "no AVX: the registers have no upper halves";
    // The best of interleaved runs in each state, so that the load of the machine falls on both.
    double clear = 1e300, inUse = 1e300;
    for (int run = 0; run < 15; ++run) {
        clearUpperHalves();
        clear = std::min(clear, bubbleTemperatureMs());
        leaveUpperHalvesInUse();
        inUse = std::min(inUse, bubbleTemperatureMs());
    }
    clearUpperHalves();
    // Equal but for noise; waiting on the upper halves made it seven times slower.
    EXPECT_LT(inUse, 2.0 * clear) << "clear " << clear << " ms, in use " << inUse << " ms";
}

#endif

}  // namespace
