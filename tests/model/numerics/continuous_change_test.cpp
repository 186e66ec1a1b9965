// A change of sign across a bracket told from a jump by how halving the bracket shrinks it.
#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "model/numerics/continuous_change.h"

namespace {

// Functions that change sign between -1 and 1, each with the verdict three halvings give: a
// straight line and a cube root about a critical point change continuously, a step, a line with a
// step beside its zero, and one without values near its zero do not; one that is exactly 0 at the
// first midpoint meets 0 there.
TEST(ContinuousChange, ToldFromAJumpByHalvingTheBracket)
{
    const struct {
        const char* name;
        std::optional<double> (*f)(double);
        bool continuous;
    } cases[] = {
        {"line", [](double p) -> std::optional<double> { return p - 0.3; }, true},
        {"cube root", [](double p) -> std::optional<double> { return std::cbrt(p - 0.3); }, true},
        {"step", [](double p) -> std::optional<double> { return p < 0.3 ? -1.0 : 1.0; }, false},
        {"line and step", [](double p) -> std::optional<double> { return p - 0.3 + (p < 0.3 ? -10.0 : 10.0); }, false},
        {"no value", [](double p) -> std::optional<double> {
             if (std::fabs(p - 0.3) < 0.4) return std::nullopt;
             return p - 0.3;
         }, false},
        {"0 at the midpoint", [](double p) -> std::optional<double> { return p < 0.0 ? -1.0 : p > 0.0 ? 1.0 : 0.0; },
         true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numerics::changesContinuously(c.f, -1.0, *c.f(-1.0), 1.0, *c.f(1.0)), c.continuous) << c.name;
    }
}

// A change already within `enough` needs no halving; the halvings stop once it is.
TEST(ContinuousChange, StopsHalvingOnceTheChangeIsWithinEnough)
{
    int asked = 0;
    const auto step = [&asked](double p) -> std::optional<double> {
        ++asked;
        return p < 0.3 ? -1.0 : 1.0;
    };
    EXPECT_TRUE(numerics::changesContinuously(step, -1.0, -1.0, 1.0, 1.0, {}, 2.0));
    EXPECT_EQ(asked, 0);
    const auto line = [&asked](double p) -> std::optional<double> {
        ++asked;
        return p - 0.3;
    };
    EXPECT_TRUE(numerics::changesContinuously(line, -1.0, -1.3, 1.0, 0.7, {.halvings = 10}, 0.5));
    EXPECT_EQ(asked, 2);  // 2, then 1 and 0.5 across the bracket
}

// The verdict holds by itself for the ends it is given: ends of one sign are no change of sign, nor
// is an end or an end value that is not finite, with the function not asked; an end value of exactly
// 0 is a change of sign, judged by the halvings; ends near the largest double are halved without
// overflow.
TEST(ContinuousChange, JudgesOnlyEndsThatChangeSign)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN(), kInf = INFINITY;
    const struct {
        const char* name;
        double a, fa, b, fb;
        bool continuous;
        int asked;
    } cases[] = {
        {"change of sign", -1.0, -1.3, 1.0, 0.7, true, 3},
        {"both above 0", -1.0, 0.2, 1.0, 0.7, false, 0},
        {"both below 0", -1.0, -1.3, 1.0, -0.7, false, 0},
        {"NaN at a", -1.0, kNaN, 1.0, 0.7, false, 0},
        {"NaN at b", -1.0, -1.3, 1.0, kNaN, false, 0},
        {"inf at b", -1.0, -1.3, 1.0, kInf, false, 0},
        {"a NaN", kNaN, -1.3, 1.0, 0.7, false, 0},
        {"b inf", -1.0, -1.3, kInf, 0.7, false, 0},
        {"0 at a", 0.3, 0.0, 1.0, 0.7, true, 3},
        {"0 at b", -1.0, -1.3, 0.3, 0.0, true, 3},
        {"-0 at b", -1.0, -1.3, 0.3, -0.0, true, 3},
        {"0 at both", 0.3, 0.0, 0.3, 0.0, true, 0},
        {"near the largest double", 1.6e308, -0.1e308 + 0.3, 1.7e308, 0.3, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        bool finiteMidpoints = true;
        const auto line = [&](double p) -> std::optional<double> {
            ++asked;
            finiteMidpoints = finiteMidpoints && std::isfinite(p);
            return c.a < 1e300 ? p - 0.3 : (p - 1.7e308) + 0.3;
        };
        EXPECT_EQ(numerics::changesContinuously(line, c.a, c.fa, c.b, c.fb), c.continuous);
        EXPECT_EQ(asked, c.asked);
        EXPECT_TRUE(finiteMidpoints);
    }
}

}  // namespace
