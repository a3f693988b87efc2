/*
 * Starts small programs as children and checks their output and how they ended. Output is read
 * until read returns false, and only then is finish asked, which is true for exit status 0 and
 * false for 3.
 */
#include "os/spawn.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::string output_of(tw::os::Child& c) {
    std::string out;
    while (c.read(out, 1000)) {
    }
    return out;
}

TEST(Spawn, ReadsTheChildsOutputAndItsStatus) {
    std::unique_ptr<tw::os::Child> c =
        tw::os::Child::start({"sh", "-c", "printf 'a b\\n'; echo x >&2"});
    ASSERT_TRUE(c);
    EXPECT_EQ(output_of(*c), "a b\n");
    EXPECT_TRUE(c->finish());
    EXPECT_TRUE(c->finish()); // asked again, the same answer

    // With empty input the shell's read meets end of file at once, so the child reaches exit 3
    // instead of hanging.
    c = tw::os::Child::start({"sh", "-c", "read line; exit 3"});
    ASSERT_TRUE(c);
    EXPECT_EQ(output_of(*c), ""); // standard input is empty
    EXPECT_FALSE(c->finish());
}

TEST(Spawn, AProgramThatIsNotThereDoesNotStart) {
    EXPECT_FALSE(tw::os::Child::start({"tarnwick-no-such-program"}));
    EXPECT_FALSE(tw::os::Child::start({}));
    EXPECT_TRUE(tw::os::on_path("sh"));
    EXPECT_FALSE(tw::os::on_path("tarnwick-no-such-program"));
}

TEST(Spawn, AChildLeftRunningIsWaitedFor) {
    // Closing its output ends a writer that never stops.
    std::unique_ptr<tw::os::Child> c = tw::os::Child::start({"yes"});
    ASSERT_TRUE(c);
    std::string out;
    ASSERT_TRUE(c->read(out, 1000));
    EXPECT_EQ(out.substr(0, 2), "y\n");
    c.reset();
}

} // namespace
