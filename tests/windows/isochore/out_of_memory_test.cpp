// "calculate isochore" when the memory runs out: the press says so and leaves the window as it was.
// The allocations of this test program go through the operator new below, which can be told to fail
// every request from a given size on, as a system under a memory limit does for the table's storage.
// Every form of new and delete that takes no alignment is replaced, so that each block is freed by
// the allocator that gave it (the library's nothrow new serves std::stable_sort's buffer); the
// replacement is this program's alone.
#include "tests/windows/isochore/isochore_window_test.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> failingFrom{0};  // bytes; 0: no request fails

// Requests from `bytes` on fail for the life of the object.
class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t bytes) { failingFrom = bytes; }
    ~FailingAllocations() { failingFrom = 0; }
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
};

// The block of a request, or nullptr where it fails.
void* allocate(std::size_t size) noexcept
{
    const std::size_t limit = failingFrom.load(std::memory_order_relaxed);
    if (limit != 0 && size >= limit) return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateOrThrow(std::size_t size)
{
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

class IsochoreOutOfMemory : public IsochoreWindowTest {
public:
    QStringList rows() const
    {
        QStringList cells;
        for (int r = 0; r < list().rowCount(); ++r) cells << list().cell(r, 0) + " " + list().cell(r, 1);
        return cells;
    }
};

// The table of 1181 steps needs some 100 kB in one piece; requests from 64 kB on fail.
constexpr std::size_t kFailingFrom = 64 * 1024;

TEST_F(IsochoreOutOfMemory, SaysSoAndLeavesTheWindowAsItWas)
{
    inclusion("0.1", "22");
    press("homogenization");
    press("SLV_Inter");
    type("lowerT", "20");
    type("upperT", "1200");
    type("interval", "1");
    press("calculate");
    const QStringList earlier = rows();
    const QString note = shown("warning");
    const std::vector<IsochoreTableRow> stored = Globals::Exports;
    ASSERT_EQ(earlier.size(), 1181);
    {
        const FailingAllocations failing(kFailingFrom);
        press("calculate");
    }
    EXPECT_EQ(shown("warning"), "Error: not enough memory to calculate the isochore.");
    EXPECT_EQ(rows(), earlier);
    EXPECT_EQ(Globals::Exports, stored);

    // The window goes on: the same press with the memory it needs gives the same table.
    press("calculate");
    EXPECT_EQ(shown("warning"), note);
    EXPECT_EQ(rows(), earlier);
}

}  // namespace
