// The results a thread keeps of a search: a kept result is given only for the very arguments it was
// searched with, apart for each thread and each search.

#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "model/numerics/search_memo.h"

namespace {

// Runs f on a thread of its own, whose kept results start empty.
template <class F>
void onFreshThread(F&& f)
{
    std::thread thread(f);
    thread.join();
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
    using Memo = model_detail::PerThreadSearchMemo<struct TwoArguments, 2, double>;
    EXPECT_EQ(Memo::kept({1.5, 0.0}, search(1.5)), 4.0);
    EXPECT_EQ(Memo::kept({1.5, 0.0}, search(99.0)), 4.0);  // kept: not searched
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(Memo::kept({1.5, -0.0}, search(2.0)), 5.0);
    EXPECT_EQ(Memo::kept({std::nextafter(1.5, 2.0), 0.0}, search(3.0)), 7.0);
    EXPECT_EQ(searches, 3);

    using OneSlot = model_detail::PerThreadSearchMemo<struct OneSlotSearch, 1, double, 0>;
    EXPECT_EQ(OneSlot::kept({1.0}, search(1.0)), 3.0);
    EXPECT_EQ(OneSlot::kept({2.0}, search(2.0)), 5.0);
    EXPECT_EQ(OneSlot::kept({1.0}, search(1.0)), 3.0);
    EXPECT_EQ(searches, 6);
}

// Each thread keeps its own results, and each search its own: a thread does not see what another
// kept, nor a search what another search of the same arguments kept.
TEST(SearchMemo, KeepsResultsApartByThreadAndBySearch)
{
    using First = model_detail::PerThreadSearchMemo<struct FirstSearch, 1, double>;
    using Second = model_detail::PerThreadSearchMemo<struct SecondSearch, 1, double>;
    EXPECT_EQ(First::kept({1.0}, [] { return 10.0; }), 10.0);
    EXPECT_EQ(Second::kept({1.0}, [] { return 20.0; }), 20.0);
    double onOtherThread = 0.0;
    onFreshThread([&] { onOtherThread = First::kept({1.0}, [] { return 30.0; }); });
    EXPECT_EQ(onOtherThread, 30.0);
    EXPECT_EQ(First::kept({1.0}, [] { return 40.0; }), 10.0);
}
