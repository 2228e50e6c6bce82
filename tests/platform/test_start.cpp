// The program itself starts offscreen and ends cleanly when asked to.

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

TEST(Program, StartujeIKonczySieCzysto) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        execl(FISKANO_PROGRAM, FISKANO_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended on its own";
    kill(pid, SIGTERM);
    pid_t konczy = 0;
    for (int i = 0; i < 100 && (konczy = waitpid(pid, &status, WNOHANG)) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (konczy == 0) {
        // Never leave it running: it would hold the test's output open.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "the program did not end on SIGTERM";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the program did not end on SIGTERM";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
