// The link against the scripted peer of tests/gmp_peer.py, in real time:
// the peer checks every byte the link sends, the test checks what the link
// reports.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "gmp.h"

namespace {

std::string test_data(const char *name)
{
  const char *dir = std::getenv("QV_TEST_DATA");
  return std::string(dir ? dir : QV_TEST_DATA) + "/" + name;
}

// Starts the peer with `script` on the far end of a socketpair; returns the
// near end.
int start_peer(const std::string &script, pid_t *pid)
{
  int fds[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
    return -1;
  *pid = fork();
  if (*pid == 0) {
    dup2(fds[1], 0);
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    std::string peer = test_data("gmp_peer.py");
    execlp("python3", "python3", peer.c_str(), script.c_str(), (char *)nullptr);
    _exit(127);
  }
  close(fds[1]);
  return fds[0];
}

struct Expected {
  GmpResult result;
  int out1, out2;
};

TEST(GmpPeerTest, GameAgainstTheScriptedPeerFollowsItsScript)
{
  std::signal(SIGPIPE, SIG_IGN);
  pid_t pid;
  int fd = start_peer(test_data("gmp/link.peer"), &pid);
  ASSERT_GE(fd, 0);
  Gmp *ge = gmp_create(fd, fd);
  int x, y;
  const char *error = nullptr;
  alarm(60);

  gmp_startGame(ge, -1, -1, 5.5, 0, -1);
  ASSERT_EQ(gmp_check(ge, 1, &x, &y, &error), gmp_newGame);
  EXPECT_EQ(gmp_size(ge), 9);
  EXPECT_EQ(gmp_iAmWhite(ge), 1);

  EXPECT_EQ(gmp_check(ge, 1, &x, &y, &error), gmp_move);      // C3
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 6);
  gmp_sendMove(ge, 6, 2);                                      // G7

  const Expected next[] = {
    {gmp_move, 3, 5},           // D4, once
    {gmp_undo, 2, -1},
    {gmp_pass, -1, -1},
  };
  for (const Expected &e : next) {
    x = y = -1;
    EXPECT_EQ(gmp_check(ge, 1, &x, &y, &error), e.result) << (error ? error : "");
    EXPECT_EQ(x, e.out1);
    if (e.result == gmp_move) {
      EXPECT_EQ(y, e.out2);
    }
  }
  gmp_sendPass(ge);

  // The peer acknowledges the pass and ends its script, closing the link.
  EXPECT_EQ(gmp_check(ge, 1, &x, &y, &error), gmp_err);
  EXPECT_STREQ(error, "System error.");
  alarm(0);
  gmp_destroy(ge);
  close(fd);

  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the peer's checks failed";
}

}  // namespace
