// The form of systems that cannot start other programs.
#include "os/spawn.h"

#include <gtest/gtest.h>

namespace {

TEST(NoneSpawn, NoChildStarts) {
    EXPECT_FALSE(tw::os::Child::start({"sh", "-c", "true"}));
    EXPECT_FALSE(tw::os::on_path("sh"));
}

} // namespace
