// Standard output into a pipe of the process's own (the classic layer's
// text screen reads it): the system's form.
#include "os/stdout_pipe.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string>
#include <unistd.h>

namespace {

TEST(StdoutPipe, StdioAndWritesOnDescriptorOneComeOutOfThePipeInOrder) {
    fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    // Node's own descriptors, under emscripten's NODERAWFS, cannot be copied.
    if (saved < 0) GTEST_SKIP() << "standard output cannot be copied here";
    const int read_end = tw::os::stdout_to_pipe();
    ASSERT_GE(read_end, 0);
    EXPECT_TRUE(tw::os::stdout_is_pipe());
    printf("hello %d\n", 42);
    fflush(stdout);
    EXPECT_EQ(write(STDOUT_FILENO, "raw", 3), 3);
    std::string got;
    char bytes[64];
    for (int i = 0; i < 200 && got.size() < 12; i++) {
        ASSERT_TRUE(tw::os::wait_for_pipe(read_end));
        const ssize_t n = read(read_end, bytes, sizeof bytes);
        if (n > 0) got.append(bytes, static_cast<size_t>(n));
    }
    // Nothing more to read: the read end answers at once.
    const ssize_t more = read(read_end, bytes, sizeof bytes);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    EXPECT_FALSE(tw::os::stdout_is_pipe());
    EXPECT_EQ(got, "hello 42\nraw");
    EXPECT_LE(more, 0);
    close(read_end);
}

} // namespace
