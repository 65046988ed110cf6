#include <gtest/gtest.h>

#include <limits>

#include "tests/support/TestApp.h"

// A frame time that is not a usable number would stop the clock and the fixed steps for good; the App
// runs on the default frame time instead.
TEST(AppOptions, UnusableFrameTimesFallBackToTheDefault) {
    for (float dt : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                     -std::numeric_limits<float>::infinity(), 0.0f, -0.5f}) {
        testing_support::TestAppOptions o;
        o.dt = dt;
        testing_support::TestApp app(o);
        EXPECT_FLOAT_EQ(app.App().Options().dt, 1.0f / 60.0f) << dt;
    }
}
