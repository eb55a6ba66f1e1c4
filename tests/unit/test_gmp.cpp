// The GMP packet layer over a socketpair: the test plays the peer, writing
// its packets into one end and reading what the link writes at the other.
// The link runs on an invented clock and never sleeps.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "gmp.h"
#include "liberty.h"
#include "test_support.h"

namespace {

using Bytes = std::vector<unsigned char>;

enum { ACK = 0, DENY = 1, RESET = 2, QUERY = 3, RESPOND = 4, MOVE = 5, UNDO = 6 };
enum { Q_GAME = 0, Q_BUFSIZE = 1, Q_RULES = 7, Q_HANDICAP = 8, Q_SIZE = 9, Q_COLOR = 11 };

Bytes packet(int seq, int ack, int cmd, int val)
{
  Bytes p(4);
  p[0] = (unsigned char)(ack * 2 + seq);
  p[2] = (unsigned char)(0x80 | cmd << 4 | ((val >> 7) & 7));
  p[3] = (unsigned char)(0x80 | (val & 0x7f));
  p[1] = (unsigned char)(((p[0] + p[2] + p[3]) & 0x7f) | 0x80);
  return p;
}

int command_of(const Bytes &p)
{
  return (p[2] >> 4) & 7;
}

int value_of(const Bytes &p)
{
  return ((p[2] & 7) << 7) | (p[3] & 0x7f);
}

Bytes cat(std::initializer_list<Bytes> parts)
{
  Bytes all;
  for (const Bytes &b : parts)
    all.insert(all.end(), b.begin(), b.end());
  return all;
}

long fake_seconds = 0;

long fake_now()
{
  return fake_seconds;
}

// The other side of the link: its own sequence bits, kept from what it sends
// and from the commands it hears.
struct Peer {
  int my_seq = 0;
  int his_seq = 0;

  Bytes command(int cmd, int val)
  {
    if (cmd != ACK)
      my_seq ^= 1;
    return packet(my_seq, his_seq, cmd, val);
  }

  void heard(const Bytes &bytes)
  {
    for (size_t k = 0; k + 4 <= bytes.size(); k += 4)
      if (((bytes[k + 2] >> 4) & 7) != ACK)
        his_seq = bytes[k] & 1;
  }
};

class GmpTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    reset_engine_state(19);
    gmp_debug = 0;
    peer = Peer();
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
    ge = gmp_create(fds[0], fds[0]);
    fake_seconds = 1000;
    gmp_setTiming(ge, fake_now, 0);
  }

  void TearDown() override
  {
    gmp_destroy(ge);
    close(fds[0]);
    if (fds[1] >= 0)
      close(fds[1]);
  }

  void send(const Bytes &b)
  {
    ASSERT_EQ(write(fds[1], b.data(), b.size()), (ssize_t)b.size());
  }

  // Everything the link has written so far.
  Bytes received()
  {
    Bytes all;
    unsigned char buf[256];
    ssize_t n;
    while ((n = read(fds[1], buf, sizeof buf)) > 0)
      all.insert(all.end(), buf, buf + n);
    return all;
  }

  GmpResult check()
  {
    x = y = -99;
    error = nullptr;
    return gmp_check(ge, 0, &x, &y, &error);
  }

  // The peer sends `b`; the link's answer to the poll must be `result`.
  // Returns what the link wrote, which the peer hears.
  Bytes exchange(const Bytes &b, GmpResult result)
  {
    send(b);
    EXPECT_EQ(check(), result) << (error ? error : "");
    Bytes out = received();
    peer.heard(out);
    return out;
  }

  // Answers the link's queries with `answers` (indexed by query) until the
  // negotiation ends, starting from the link's last packet (or what it has
  // written since); returns the last result.
  GmpResult answer_queries(const int answers[16], Bytes out = {})
  {
    if (out.empty()) {
      out = received();
      peer.heard(out);
    }
    for (int rounds = 0; rounds < 10; rounds++) {
      if (out.size() < 4)
        return gmp_nothing;
      out.erase(out.begin(), out.end() - 4);
      Bytes reply = command_of(out) == QUERY ? peer.command(RESPOND, answers[value_of(out)])
                                             : peer.command(ACK, 0);
      send(reply);
      GmpResult r = check();
      out = received();
      peer.heard(out);
      if (r != gmp_nothing)
        return r;
    }
    return gmp_nothing;
  }

  // The program's negotiation against a peer that wants `size`, no
  // handicap, Japanese rules and Black: the link becomes White.
  void negotiate(int size)
  {
    gmp_startGame(ge, -1, -1, 5.5, 0, -1);
    int answers[16] = {};
    answers[Q_RULES] = 1;
    answers[Q_SIZE] = size;
    answers[Q_HANDICAP] = 1;
    answers[Q_COLOR] = 2;
    ASSERT_EQ(answer_queries(answers), gmp_newGame);
    ASSERT_EQ(gmp_iAmWhite(ge), 1);
  }

  int fds[2] = {-1, -1};
  Gmp *ge = nullptr;
  Peer peer;
  int x = 0, y = 0;
  const char *error = nullptr;
};

TEST_F(GmpTest, NegotiationExchangesTheExpectedBytes)
{
  gmp_startGame(ge, -1, -1, 5.5, 0, -1);
  EXPECT_EQ(received(), (Bytes{0x01, 0xa1, 0xa0, 0x80}));   // RESET
  struct Step {
    Bytes peer;
    GmpResult result;
    Bytes link;
  };
  const Step steps[] = {
    {{0x02, 0x82, 0x80, 0x80}, gmp_nothing, {0x00, 0xb7, 0xb0, 0x87}},   // ACK; QUERY RULES
    {{0x01, 0xc2, 0xc0, 0x81}, gmp_nothing, {0x03, 0xbc, 0xb0, 0x89}},   // Japanese; QUERY BOARD SIZE
    {{0x02, 0xcb, 0xc0, 0x89}, gmp_nothing, {0x00, 0xb8, 0xb0, 0x88}},   // 9; QUERY HANDICAP
    {{0x01, 0xc2, 0xc0, 0x81}, gmp_nothing, {0x03, 0xbe, 0xb0, 0x8b}},   // none; QUERY COLOR
    {{0x02, 0xc4, 0xc0, 0x82}, gmp_newGame, {0x01, 0x87, 0x87, 0xff}},   // Black; ACK
  };
  for (const Step &s : steps) {
    send(s.peer);
    EXPECT_EQ(check(), s.result);
    EXPECT_EQ(received(), s.link);
  }
  EXPECT_EQ(gmp_size(ge), 9);
  EXPECT_EQ(gmp_handicap(ge), 0);
  EXPECT_EQ(gmp_chineseRules(ge), 0);
  EXPECT_EQ(gmp_iAmWhite(ge), 1);
  EXPECT_FLOAT_EQ(gmp_komi(ge), 5.5);
}

// A peer that knows its colour opens with a reset of its own, which crosses
// ours; it ignores ours while it waits for the acknowledgement of its own.
// The link takes the peer's reset and withdraws its own: its first query
// carries the sequence bit the peer has not seen yet and acknowledges the
// peer's reset.
TEST_F(GmpTest, ResetsThatCrossStartThePeersNegotiation)
{
  gmp_startGame(ge, -1, -1, 5.5, 0, -1);
  EXPECT_EQ(received(), (Bytes{0x01, 0xa1, 0xa0, 0x80}));   // our RESET
  send({0x01, 0xa1, 0xa0, 0x80});                           // the peer's RESET
  EXPECT_EQ(check(), gmp_reset);
  EXPECT_EQ(received(), (Bytes{0x03, 0xba, 0xb0, 0x87}));   // QUERY RULES, seq 1 ack 1
  send({0x02, 0xc2, 0xc0, 0x80});                           // RESPOND 0 (the peer has no
  EXPECT_EQ(check(), gmp_nothing);                          // preference), seq 0 ack 1
  EXPECT_EQ(received(), (Bytes{0x00, 0xb9, 0xb0, 0x89}));   // QUERY BOARD SIZE
}

TEST_F(GmpTest, CornerMovesOn19x19AreReadAndSentAsTheirValues)
{
  negotiate(19);
  struct Case {
    int value;
    const char *vertex;
  };
  for (const Case c : {Case{1, "A1"}, Case{361, "T19"}, Case{19, "T1"}, Case{343, "A19"}}) {
    Bytes ack = exchange(peer.command(MOVE, c.value), gmp_move);
    EXPECT_EQ(location_to_string(y, x), std::string(c.vertex));
    EXPECT_EQ(ack, packet(peer.his_seq, peer.my_seq, ACK, -1));
  }
  // Our own moves: White adds 0x200.
  gmp_sendMove(ge, 0, 18);
  Bytes out = received();
  peer.heard(out);
  EXPECT_EQ(value_of(out), 0x200 + 1);
  exchange(peer.command(ACK, 0), gmp_nothing);
  gmp_sendMove(ge, 18, 0);
  EXPECT_EQ(value_of(received()), 0x200 + 361);
}

TEST_F(GmpTest, WrongChecksumIsIgnoredAndTheResendTaken)
{
  negotiate(9);
  Bytes move = peer.command(MOVE, 21);   // C3
  Bytes bad = move;
  bad[1] ^= 0x01;
  send(bad);
  EXPECT_EQ(check(), gmp_nothing);
  EXPECT_TRUE(received().empty());
  send(move);
  EXPECT_EQ(check(), gmp_move);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 6);
  EXPECT_EQ(received().size(), 4u);
}

TEST_F(GmpTest, DuplicateCommandIsAcknowledgedButNotActedOnTwice)
{
  negotiate(9);
  Bytes move = peer.command(MOVE, 21);
  Bytes first = exchange(move, gmp_move);
  Bytes again = exchange(move, gmp_nothing);
  EXPECT_EQ(first, again);
  EXPECT_EQ(command_of(again), ACK);
  Bytes undo = peer.command(UNDO, 2);
  exchange(undo, gmp_undo);
  EXPECT_EQ(x, 2);
  exchange(undo, gmp_nothing);
}

TEST_F(GmpTest, PassIsReportedOddCommandsIgnoredUnknownOnesDenied)
{
  negotiate(9);
  exchange(peer.command(MOVE, 0), gmp_pass);
  // A command byte with bit 3 set is ignored without an answer.
  Bytes odd = peer.command(MOVE, 5);
  odd[2] |= 0x08;
  odd[1] = (unsigned char)(((odd[0] + odd[2] + odd[3]) & 0x7f) | 0x80);
  EXPECT_TRUE(exchange(odd, gmp_nothing).empty());
  peer.my_seq ^= 1;               // it was never taken
  // Command 7 is denied.
  Bytes out = exchange(peer.command(7, 0), gmp_nothing);
  EXPECT_EQ(out, packet(0, peer.my_seq, DENY, 0));
}

TEST_F(GmpTest, InvalidBytesAreDropped)
{
  negotiate(9);
  Bytes move = peer.command(MOVE, 21);
  // A stray byte, then a packet cut short by the start of a new one.
  send(cat({{0x55}, {move[0], move[1]}, move}));
  EXPECT_EQ(check(), gmp_move);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(received().size(), 4u);
}

TEST_F(GmpTest, EarlyMoveWaitsForTheNegotiation)
{
  gmp_startGame(ge, -1, -1, 5.5, 0, -1);
  peer.heard(received());
  exchange(peer.command(ACK, 0), gmp_nothing);          // QUERY RULES follows
  // Two moves arrive before the board size is known; the first one stays.
  exchange(peer.command(MOVE, 21), gmp_nothing);
  Bytes out = exchange(peer.command(MOVE, 22), gmp_nothing);   // ACK, QUERY RULES
  int answers[16] = {};
  answers[Q_RULES] = 1;
  answers[Q_SIZE] = 9;
  answers[Q_HANDICAP] = 1;
  answers[Q_COLOR] = 2;
  ASSERT_EQ(answer_queries(answers, out), gmp_newGame);
  EXPECT_EQ(check(), gmp_move);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 6);
  EXPECT_EQ(check(), gmp_nothing);
}

TEST_F(GmpTest, UnansweredCommandIsResentOnceASecondThenTimesOut)
{
  gmp_startGame(ge, -1, -1, 5.5, 0, -1);
  const Bytes reset = received();
  for (int k = 1; k <= 60; k++) {
    fake_seconds++;
    EXPECT_EQ(check(), gmp_nothing);
    EXPECT_EQ(check(), gmp_nothing);
    ASSERT_EQ(received(), reset) << "second " << k;
  }
  fake_seconds++;
  EXPECT_EQ(check(), gmp_err);
  EXPECT_STREQ(error, "GMP Timeout");
  EXPECT_TRUE(received().empty());
}

long racing_seconds = 0;

long racing_now()
{
  return ++racing_seconds;
}

// Sleeping on a silent peer, the link keeps resending instead of blocking in
// a read, and gives up after 60 resends.
TEST_F(GmpTest, SleepingOnASilentPeerStillResends)
{
  gmp_setTiming(ge, racing_now, 1000);
  gmp_startGame(ge, -1, -1, 5.5, 0, -1);
  alarm(30);
  EXPECT_EQ(gmp_check(ge, 1, &x, &y, &error), gmp_err);
  alarm(0);
  EXPECT_STREQ(error, "GMP Timeout");
  Bytes out = received();
  ASSERT_EQ(out.size(), 61u * 4);
  for (size_t k = 0; k < out.size(); k += 4)
    EXPECT_EQ(Bytes(out.begin() + k, out.begin() + k + 4), (Bytes{0x01, 0xa1, 0xa0, 0x80}));
}

TEST_F(GmpTest, QueuedCommandGoesOutWithTheAcknowledgement)
{
  negotiate(9);
  gmp_sendMove(ge, 2, 6);
  gmp_sendUndo(ge, 1);
  Bytes out = received();
  peer.heard(out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(command_of(out), MOVE);
  out = exchange(peer.command(ACK, 0), gmp_nothing);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(command_of(out), UNDO);
  EXPECT_EQ(value_of(out), 1);
}

// Both sides send at once.  The peer's command is not taken until it comes
// again; ours is not lost either way.
TEST_F(GmpTest, SendingConflictKeepsOurCommand)
{
  for (bool peer_resends : {true, false}) {
    SCOPED_TRACE(peer_resends ? "peer resends" : "peer gives way");
    TearDown();
    SetUp();
    negotiate(9);
    gmp_sendMove(ge, 6, 2);                 // G7
    const Bytes ours = received();
    Peer before = peer;
    Bytes undo = peer.command(UNDO, 1);     // crosses our move
    send(undo);
    EXPECT_EQ(check(), gmp_nothing);
    EXPECT_TRUE(received().empty());
    if (peer_resends) {
      send(undo);
      EXPECT_EQ(check(), gmp_undo);
      EXPECT_EQ(x, 1);
      // Our move follows, acknowledging the undo.
      Bytes out = received();
      EXPECT_EQ(out, packet(ours[0] & 1, peer.my_seq, MOVE, value_of(ours)));
    }
    else {
      peer = before;                        // it withdrew the undo
      fake_seconds++;
      EXPECT_EQ(check(), gmp_nothing);
      EXPECT_EQ(received(), ours);
    }
  }
}

TEST_F(GmpTest, SequenceErrorIsReportedAndIgnored)
{
  gmp_startGame(ge, -1, -1, 5.5, 0, -1);
  peer.heard(received());
  testing::internal::CaptureStderr();
  send(packet(0, 0, ACK, 0));               // acknowledges the wrong bit
  EXPECT_EQ(check(), gmp_nothing);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Sequence error.\n");
  EXPECT_TRUE(received().empty());
  exchange(peer.command(ACK, 0), gmp_nothing);   // now QUERY RULES
}

TEST_F(GmpTest, AnswersThePeersQueries)
{
  gmp_startGame(ge, 19, 0, 6.5, 0, 0);      // everything known, this side Black
  peer.heard(received());
  struct Case {
    int query;
    int answer;
    GmpResult result;
  };
  const Case cases[] = {
    {Q_GAME, 1, gmp_nothing},
    {Q_BUFSIZE, 0, gmp_nothing},
    {0x200 | Q_SIZE, 0, gmp_nothing},
    {Q_RULES, 1, gmp_nothing},
    {Q_HANDICAP, 1, gmp_nothing},
    {Q_SIZE, 19, gmp_nothing},
    {Q_COLOR, 2, gmp_newGame},
  };
  for (const Case &c : cases) {
    // Each query also acknowledges our last packet.
    Bytes out = exchange(peer.command(QUERY, c.query), c.result);
    ASSERT_EQ(out.size(), 4u) << c.query;
    EXPECT_EQ(command_of(out), RESPOND);
    EXPECT_EQ(value_of(out), c.answer) << c.query;
  }
}

TEST_F(GmpTest, NegotiationDisagreementsAreReportedInWords)
{
  struct Case {
    int size, handicap, rules, white;   // what this side wants
    int query, answer;                  // the peer's one different answer
    const char *text;
  };
  const Case cases[] = {
    {-1, -1, 0, -1, Q_RULES, 2, "Rule sets do not agree; I want Japanese, he wants Chinese."},
    {-1, -1, -1, -1, Q_RULES, 0, "Neither player knows what rule set to use."},
    {-1, -1, 0, -1, Q_SIZE, 0, "Neither player knows what the board size should be."},
    {19, -1, 0, -1, Q_SIZE, 9, "Board sizes do not agree; I want 19, he wants 9."},
    {-1, -1, 0, -1, Q_HANDICAP, 0, "Neither player knows what the handicap should be."},
    {-1, 2, 0, -1, Q_HANDICAP, 3, "Handicaps do not agree; I want 2, he wants 3."},
    {-1, -1, 0, -1, Q_COLOR, 0, "Neither player knows who is which color."},
    {-1, -1, 0, 0, Q_COLOR, 2, "Colors do not agree; we both want to be Black."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    TearDown();
    SetUp();
    gmp_startGame(ge, c.size, c.handicap, 5.5, c.rules, c.white);
    int answers[16] = {};
    answers[Q_RULES] = 1;
    answers[Q_SIZE] = 9;
    answers[Q_HANDICAP] = 1;
    answers[Q_COLOR] = 2;
    answers[c.query] = c.answer;
    EXPECT_EQ(answer_queries(answers), gmp_err);
    EXPECT_STREQ(error, c.text);
  }
}

TEST_F(GmpTest, ResetAfterTheNegotiationStartsItAgain)
{
  negotiate(9);
  Bytes out = exchange(peer.command(RESET, 0), gmp_reset);
  EXPECT_EQ(command_of(out), QUERY);
  EXPECT_EQ(value_of(out), Q_RULES);
}

TEST_F(GmpTest, ClosedLinkIsASystemError)
{
  negotiate(9);
  close(fds[1]);
  fds[1] = -1;
  EXPECT_EQ(check(), gmp_err);
  EXPECT_STREQ(error, "System error.");
}

TEST_F(GmpTest, ResultsHaveTheirNames)
{
  EXPECT_STREQ(gmp_resultString(gmp_nothing), "Nothing");
  EXPECT_STREQ(gmp_resultString(gmp_newGame), "New game");
  EXPECT_STREQ(gmp_resultString(gmp_err), "Error");
}

}  // namespace
