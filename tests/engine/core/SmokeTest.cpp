/*
 * Passes if the app loads an empty scene and steps without failing.
 */
#include "tests/support/TestApp.h"
#include <gtest/gtest.h>
TEST(Smoke, Boots) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    app.Step(3);
}
