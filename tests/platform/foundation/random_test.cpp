#include "platform/foundation/Random.h"

#include <array>
#include <gtest/gtest.h>

// Each of the 32 bits is as often set as clear: a generator narrower than 32 bits,
// a constant or a biased one fails. With 20000 draws all 32 shares of a fair
// generator lie between 0.48 and 0.52 but for a chance of about one in two million.
TEST(Arc4random, SetsEachOfItsThirtyTwoBitsHalfTheTime)
{
    constexpr int draws = 20000;
    std::array<int, 32> setCount {};
    for (int i = 0; i < draws; ++i) {
        const std::uint32_t value = foundation::arc4random();
        for (int bit = 0; bit < 32; ++bit)
            setCount[bit] += (value >> bit) & 1U;
    }
    for (int bit = 0; bit < 32; ++bit) {
        const double share = static_cast<double>(setCount[bit]) / draws;
        EXPECT_GT(share, 0.48) << "bit " << bit;
        EXPECT_LT(share, 0.52) << "bit " << bit;
    }
}
