// A handler's arithmetic never waits on the upper halves of the vector registers. Toolkit code can
// return with them in use (Qt's string hashing, behind every lookup of a control by its name, runs
// 256-bit AES rounds and does not clear them); on some processors every legacy SSE instruction then
// waits on those halves. The kit's lookup leaves them clear, which the processor's own record of
// the state components in use (XINUSE, read by XGETBV with ECX = 1) shows.
#include "kit/kit.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <cstdint>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {

#if defined(__x86_64__)

// Bit 2 of XINUSE: the AVX state, the upper halves of the sixteen vector registers.
constexpr std::uint64_t kUpperHalvesInUse = std::uint64_t{1} << 2;

// Whether the processor has the upper halves and offers its record of the state in use: AVX
// enabled by the system, and XGETBV with ECX = 1 (CPUID.(EAX=0DH,ECX=1):EAX bit 2).
bool recordsUpperHalvesInUse()
{
    __builtin_cpu_init();
    if (!__builtin_cpu_supports("avx")) return false;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid_count(0x0D, 1, &eax, &ebx, &ecx, &edx)) return false;
    return (eax & (1u << 2)) != 0;
}

std::uint64_t stateInUse()
{
    std::uint32_t low = 0, high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (std::uint64_t{high} << 32) | low;
}

// Fills the upper half of one vector register, as a 256-bit instruction of the toolkit leaves it.
void leaveUpperHalvesInUse()
{
    asm volatile(
        "vpcmpeqd %%xmm15, %%xmm15, %%xmm15\n\t"
        "vinsertf128 $1, %%xmm15, %%ymm15, %%ymm15" ::
            : "xmm15");
}

// Whether this processor's record shows the halves clear after a VZEROUPPER of our own. The
// architecture promises only that a clear bit means the halves are in their initial state, not that
// VZEROUPPER clears the bit: an emulated processor may keep it set, and there the record cannot tell
// whether the kit's lookup cleared them.
bool vzeroupperClearsTheRecord()
{
    leaveUpperHalvesInUse();
    asm volatile("vzeroupper" ::: "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9",
                 "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
    return (stateInUse() & kUpperHalvesInUse) == 0;
}

using kit::Kind;

constexpr kit::Control kControls[] = {
    {"dataEntry", Kind::LineEdit, 20, 20, 120, 25, "373.15"},
    {"Calculate", Kind::PushButton, 20, 60, 120, 25, "calculate", 12, kit::flags::Default},
};

// A press whose handler finds the upper halves in use, as toolkit code leaves them, looks a control
// up by its name, and records the state in use before and after the lookup.
class LookupWindow : public kit::Window {
public:
    LookupWindow() : kit::Window(QStringLiteral("Lookup"), {200, 100}, kControls)
    {
        onAction("Calculate", &LookupWindow::Calculate_Action);
    }
    std::uint64_t beforeLookup = 0, afterLookup = 0;
    QString looked;

    void Calculate_Action()
    {
        leaveUpperHalvesInUse();
        beforeLookup = stateInUse();
        const QString typed = text("dataEntry");
        afterLookup = stateInUse();
        looked = typed;
    }
};

TEST(VectorRegisterState, UpperHalvesAreClearAfterALookupOfAControl)
{
    if (!recordsUpperHalvesInUse())
        GTEST_SKIP() << "the processor has no upper halves or keeps no record of their use";
    if (!vzeroupperClearsTheRecord())
        GTEST_SKIP() << "the processor's record keeps the upper halves in use after VZEROUPPER, so it cannot "
                        "show whether the lookup cleared them";
    LookupWindow window;
    QTest::mouseClick(&window.control<QPushButton>("Calculate"), Qt::LeftButton);
    ASSERT_EQ(window.looked, "373.15");
    ASSERT_NE(window.beforeLookup & kUpperHalvesInUse, 0u) << "the processor does not record the halves in use";
    EXPECT_EQ(window.afterLookup & kUpperHalvesInUse, 0u);
}

#endif

}  // namespace
