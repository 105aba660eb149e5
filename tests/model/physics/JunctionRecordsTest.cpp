#include "JunctionRecords.h"

#include <gtest/gtest.h>

TEST(JunctionRecords, ThermalVoltageFollowsFromTheTeachingConstants)
{
    // kT/q with k = 1.381e-23 and q = 1.602e-19, not the SI values.
    EXPECT_NEAR(physics::ThermalVoltage(MaterialConstants{}), 0.025861423, 5e-10);
}
