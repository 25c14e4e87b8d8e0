/*
 * Checks that ToWhole rounds down towards minus infinity instead of towards zero, so -0.4 gives -1
 * and -17.5 gives -18.
 */
#include "platform/ToWhole.h"
#include <gtest/gtest.h>

TEST(ToWhole, DropsTheFractionDownwardsOnBothSidesOfZero) {
  const std::pair<double, int> cases[] = {{0.0, 0},   {2.5, 2},     {56.8, 56}, {33.2, 33},
                                          {-8.0, -8}, {-17.5, -18}, {-0.4, -1}, {225.0, 225},
                                          {-2.5, -3}, {102.5, 102}};
  for (auto [value, whole] : cases)
    EXPECT_EQ(ToWhole(value), whole) << value;
}
