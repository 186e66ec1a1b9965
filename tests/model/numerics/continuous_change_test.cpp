// A change of sign across a bracket told from a jump by how halving the bracket shrinks it.
#include <cmath>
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

}  // namespace
