// The Go Modem Protocol link.  A packet is four bytes: a header with the
// sender's own sequence bit (bit 0) and its copy of the other side's (bit 1,
// the acknowledgement), a checksum, and a command with a 10-bit value.  Every
// command but ACK flips the sender's sequence bit and waits for an
// acknowledgement, which is an ACK or any new command that carries the
// flipped bit back; what cannot be sent while waiting is queued.  Traces go
// to the error stream only: the output descriptor carries nothing but
// packets.
#include "gmp.h"

#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "liberty.h"
#include "qv_utils.h"

int gmp_debug = 0;

namespace {

constexpr int GMP_TIMEOUTRETRIES = 60;  // resends without an answer before giving up
constexpr int GMP_SENDSBUFSIZE = 16;    // commands that may wait for their turn
constexpr int GMP_ERRORSIZE = 200;      // bytes of an error text

enum Command {
  cmd_ack = 0,
  cmd_deny = 1,
  cmd_reset = 2,
  cmd_query = 3,
  cmd_respond = 4,
  cmd_move = 5,
  cmd_undo = 6,
};

enum Query {
  query_game = 0,
  query_bufSize = 1,
  query_protocol = 2,
  query_stones = 3,
  query_bTime = 4,
  query_wTime = 5,
  query_charSet = 6,
  query_rules = 7,
  query_handicap = 8,
  query_boardSize = 9,
  query_timeLimit = 10,
  query_color = 11,
  query_who = 12,
};

const char *const commandNames[] = {
  "ACK", "DENY", "RESET", "QUERY", "RESPOND", "MOVE", "UNDO",
};

const char *const queryNames[] = {
  "GAME", "BUFFER SIZE", "PROTOCOL", "STONES", "BLACK TIME", "WHITE TIME",
  "CHAR SET", "RULES", "HANDICAP", "BOARD SIZE", "TIME LIMIT", "COLOR", "WHO",
};

const char *const resultNames[] = {
  "Nothing", "Move", "Pass", "Reset", "New game", "Undo", "Error",
};

struct PendingSend {
  int cmd;                      // a Command
  int val;
};

long wallSeconds()
{
  return (long)qv_gettimeofday();
}

}  // namespace

// One link.  Created once per run of the GMP mode.
struct Gmp_struct {
  int inFile, outFile;          // descriptors read and written
  int boardSize;                // -1 unknown
  int sizeVerified;             // both sides agree on it
  int handicap;                 // -1 unknown
  int handicapVerified;
  float komi;
  int komiVerified;
  int chineseRules;             // -1 unknown, 0 Japanese, 1 Chinese
  int rulesVerified;
  int iAmWhite;                 // -1 unknown, 0 black, 1 white
  int colorVerified;
  Query lastQuerySent;          // the query whose answer is expected
  int recvSoFar;                // bytes of the packet being received
  int sendsQueued;              // entries in sendsPending
  int sendFailures;             // resends without an answer
  int waitingHighAck;           // a command is sent and not yet acknowledged
  long lastSendTime;            // second of the last send or resend
  int myLastSeq, hisLastSeq;    // the sequence bits, one bit each
  unsigned char recvData[4];    // the packet being received
  unsigned char sendData[4];    // the last packet sent
  PendingSend sendsPending[GMP_SENDSBUFSIZE]; // commands waiting for their turn
  int earlyMovePresent;         // a move arrived before the negotiation finished
  int earlyMoveX, earlyMoveY;   // that move, decoded when it is handed on
  int earlyMoveValue;           // its value as received (the size may come later)
  long (*now)();                // whole seconds of the wall clock
  int waitMicroseconds;         // longest wait for input per pass when sleeping
  char errorText[GMP_ERRORSIZE];
};

namespace {

const char *commandName(int cmd)
{
  return cmd >= 0 && cmd <= cmd_undo ? commandNames[cmd] : "unknown";
}

bool isQueryName(int val)
{
  return val >= 0 && val <= query_who;
}

int negotiationComplete(const Gmp *ge)
{
  return ge->sizeVerified && ge->handicapVerified && ge->rulesVerified && ge->colorVerified;
}

unsigned char checksum(const unsigned char *packet)
{
  return (unsigned char)(((packet[0] + packet[2] + packet[3]) & 0x7f) | 0x80);
}

void traceSend(int cmd, int val, const char *retry)
{
  if (!gmp_debug)
    return;
  if (cmd == cmd_query && isQueryName(val))
    std::fprintf(stderr, "GMP: Sending command: %s %s%s\n", commandName(cmd), queryNames[val], retry);
  else
    std::fprintf(stderr, "GMP: Sending command: %s%s\n", commandName(cmd), retry);
}

void traceReceive(int cmd, int val)
{
  if (!gmp_debug)
    return;
  if (cmd != cmd_query)
    std::fprintf(stderr, "GMP: Read in command: %s\n", commandName(cmd));
  else if (isQueryName(val))
    std::fprintf(stderr, "GMP: Read in command: %s %s\n", commandName(cmd), queryNames[val]);
  else
    std::fprintf(stderr, "GMP: Read in command: %s unkown value %d\n", commandName(cmd), val);
}

// Writes the last packet built.  A failed write is not reported here: the
// missing answer shows as resends and then a timeout.
void writePacket(Gmp *ge)
{
  ge->lastSendTime = ge->now();
  size_t done = 0;
  while (done < 4) {
    ssize_t n = write(ge->outFile, ge->sendData + done, 4 - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return;
    done += (size_t)n;
  }
}

// The command and value of the last packet sent.
PendingSend lastSent(const Gmp *ge)
{
  return {(ge->sendData[2] >> 4) & 7, ((ge->sendData[2] & 7) << 7) | (ge->sendData[3] & 0x7f)};
}

void queueCommand(Gmp *ge, int cmd, int val, bool atFront)
{
  if (ge->sendsQueued == GMP_SENDSBUFSIZE) {
    if (gmp_debug)
      std::fprintf(stderr, "GMP: Send buffer full.  Catastrophic error.");
    std::exit(EXIT_FAILURE);
  }
  if (atFront) {
    std::memmove(ge->sendsPending + 1, ge->sendsPending,
                 ge->sendsQueued * sizeof ge->sendsPending[0]);
    ge->sendsPending[0] = {cmd, val};
  }
  else
    ge->sendsPending[ge->sendsQueued] = {cmd, val};
  ge->sendsQueued++;
}

void processQ(Gmp *ge);

void putCommand(Gmp *ge, int cmd, int val)
{
  if (ge->waitingHighAck && cmd != cmd_ack && cmd != cmd_deny && cmd != cmd_respond) {
    queueCommand(ge, cmd, val, false);
    return;
  }
  // A queued command carries the acknowledgement in place of the ACK.
  if (cmd == cmd_ack && ge->sendsQueued > 0) {
    ge->waitingHighAck = 0;
    processQ(ge);
    return;
  }
  if (cmd != cmd_ack)
    ge->myLastSeq ^= 1;
  ge->sendData[0] = (unsigned char)(ge->hisLastSeq * 2 + ge->myLastSeq);
  ge->sendData[2] = (unsigned char)(0x80 | cmd << 4 | ((val >> 7) & 7));
  ge->sendData[3] = (unsigned char)(0x80 | (val & 0x7f));
  ge->sendData[1] = checksum(ge->sendData);
  traceSend(cmd, val, "");
  writePacket(ge);
  if (cmd != cmd_ack)
    ge->waitingHighAck = 1;
}

void processQ(Gmp *ge)
{
  if (ge->waitingHighAck || ge->sendsQueued == 0)
    return;
  PendingSend next = ge->sendsPending[0];
  ge->sendsQueued--;
  std::memmove(ge->sendsPending, ge->sendsPending + 1,
               ge->sendsQueued * sizeof ge->sendsPending[0]);
  putCommand(ge, next.cmd, next.val);
}

// Once a second: resend the unacknowledged packet unchanged (the timer then
// starts again), or send a command that a sending conflict put back in the
// queue.  Returns false once too many resends went unanswered.
bool heartbeat(Gmp *ge)
{
  if (!ge->waitingHighAck) {
    processQ(ge);
    return true;
  }
  if (++ge->sendFailures > GMP_TIMEOUTRETRIES)
    return false;
  PendingSend sent = lastSent(ge);
  traceSend(sent.cmd, sent.val, " (retry)");
  writePacket(ge);
  return true;
}

void askQuery(Gmp *ge)
{
  Query query;
  if (!ge->rulesVerified)
    query = query_rules;
  else if (!ge->sizeVerified)
    query = query_boardSize;
  else if (!ge->handicapVerified)
    query = query_handicap;
  else {
    ASSERT1(!ge->colorVerified, -1, -1);
    query = query_color;
  }
  ge->lastQuerySent = query;
  putCommand(ge, cmd_query, query);
}

GmpResult respond(Gmp *ge, int query)
{
  int wasComplete = negotiationComplete(ge);
  int answer = 0;
  if (!(query & 0x200)) {
    switch (query) {
    case query_game:
      answer = 1;
      break;
    case query_rules:
      if (ge->chineseRules != -1) {
        ge->rulesVerified = 1;
        answer = ge->chineseRules ? 2 : 1;
      }
      break;
    case query_handicap:
      if (ge->handicap != -1) {
        ge->handicapVerified = 1;
        answer = ge->handicap == 0 ? 1 : ge->handicap;
      }
      break;
    case query_boardSize:
      if (ge->boardSize != -1) {
        ge->sizeVerified = 1;
        answer = ge->boardSize;
      }
      break;
    case query_color:
      if (ge->iAmWhite != -1) {
        ge->colorVerified = 1;
        answer = ge->iAmWhite ? 1 : 2;
      }
      break;
    default:
      break;
    }
  }
  putCommand(ge, cmd_respond, answer);
  if (!wasComplete && negotiationComplete(ge)) {
    if (gmp_debug)
      std::fprintf(stderr, "GMP: New game ready.\n");
    return gmp_newGame;
  }
  return gmp_nothing;
}

const char *rulesName(int chinese)
{
  return chinese ? "Chinese" : "Japanese";
}

// Takes the peer's answer to the last query; returns false with the error
// text filled in when the two sides cannot agree.
bool takeAnswer(Gmp *ge, int val)
{
  char *err = ge->errorText;
  switch (ge->lastQuerySent) {
  case query_rules: {
    int his = val == 0 ? -1 : (val == 1 ? 0 : 1);
    ge->rulesVerified = 1;
    if (ge->chineseRules == -1) {
      if (his == -1) {
        qv_snprintf(err, GMP_ERRORSIZE, "Neither player knows what rule set to use.");
        return false;
      }
      ge->chineseRules = his;
    }
    else if (his != -1 && his != ge->chineseRules) {
      qv_snprintf(err, GMP_ERRORSIZE, "Rule sets do not agree; I want %s, he wants %s.",
                  rulesName(ge->chineseRules), rulesName(his));
      return false;
    }
    return true;
  }
  case query_boardSize:
    ge->sizeVerified = 1;
    if (ge->boardSize == -1) {
      if (val == 0) {
        qv_snprintf(err, GMP_ERRORSIZE, "Neither player knows what the board size should be.");
        return false;
      }
      ge->boardSize = val;
    }
    else if (val != 0 && val != ge->boardSize) {
      qv_snprintf(err, GMP_ERRORSIZE, "Board sizes do not agree; I want %d, he wants %d.",
                  ge->boardSize, val);
      return false;
    }
    return true;
  case query_handicap: {
    int his = val == 0 ? -1 : (val == 1 ? 0 : val);
    ge->handicapVerified = 1;
    if (ge->handicap == -1) {
      if (his == -1) {
        qv_snprintf(err, GMP_ERRORSIZE, "Neither player knows what the handicap should be.");
        return false;
      }
      ge->handicap = his;
    }
    else if (his != -1 && his != ge->handicap) {
      qv_snprintf(err, GMP_ERRORSIZE, "Handicaps do not agree; I want %d, he wants %d.",
                  ge->handicap, his);
      return false;
    }
    return true;
  }
  case query_color:
    // The answer is the peer's own colour: 1 White, 2 Black.
    ge->colorVerified = 1;
    if (ge->iAmWhite == -1) {
      if (val == 0) {
        qv_snprintf(err, GMP_ERRORSIZE, "Neither player knows who is which color.");
        return false;
      }
      ge->iAmWhite = val == 1 ? 0 : 1;
    }
    else if ((val == 1 && ge->iAmWhite == 1) || (val == 2 && ge->iAmWhite == 0)) {
      qv_snprintf(err, GMP_ERRORSIZE, "Colors do not agree; we both want to be %s.",
                  ge->iAmWhite ? "White" : "Black");
      return false;
    }
    return true;
  default:
    return true;
  }
}

GmpResult gotQueryResponse(Gmp *ge, int val, const char **error)
{
  // An answer nobody waits for any more is only acknowledged.
  if (negotiationComplete(ge)) {
    putCommand(ge, cmd_ack, -1);
    return gmp_nothing;
  }
  if (!takeAnswer(ge, val)) {
    *error = ge->errorText;
    return gmp_err;
  }
  if (negotiationComplete(ge)) {
    putCommand(ge, cmd_ack, -1);
    if (gmp_debug)
      std::fprintf(stderr, "GMP: New game ready.\n");
    return gmp_newGame;
  }
  askQuery(ge);
  return gmp_nothing;
}

// A move value: 1 + column + size * row, the row counted from the bottom.
void decodeMove(const Gmp *ge, int val, int *x, int *y)
{
  *x = (val - 1) % ge->boardSize;
  *y = ge->boardSize - 1 - (val - 1) / ge->boardSize;
}

GmpResult processMove(Gmp *ge, int val, int *out1, int *out2)
{
  val &= 0x1ff;
  putCommand(ge, cmd_ack, -1);
  if (val == 0)
    return gmp_pass;
  if (negotiationComplete(ge)) {
    decodeMove(ge, val, out1, out2);
    return gmp_move;
  }
  // Before the board size is known the move waits, decoded later.  Only one
  // may wait; a second one does not replace it.
  if (!ge->earlyMovePresent) {
    ge->earlyMovePresent = 1;
    ge->earlyMoveValue = val;
  }
  else if (gmp_debug)
    std::fprintf(stderr, "GMP: Second early move ignored.\n");
  askQuery(ge);
  return gmp_nothing;
}

GmpResult processCommand(Gmp *ge, int cmd, int val, int *out1, int *out2, const char **error)
{
  switch (cmd) {
  case cmd_deny:
    putCommand(ge, cmd_ack, -1);
    return gmp_nothing;
  case cmd_reset:
    if (gmp_debug)
      std::fprintf(stderr, "GMP: Resetted.  New game.\n");
    // A reset after a finished negotiation starts it again.
    if (negotiationComplete(ge)) {
      ge->sizeVerified = 0;
      ge->handicapVerified = 0;
      ge->rulesVerified = 0;
      ge->colorVerified = 0;
    }
    askQuery(ge);
    return gmp_reset;
  case cmd_query:
    return respond(ge, val);
  case cmd_respond:
    return gotQueryResponse(ge, val, error);
  case cmd_move:
    return processMove(ge, val, out1, out2);
  case cmd_undo:
    putCommand(ge, cmd_ack, -1);
    *out1 = val;
    return gmp_undo;
  default:
    putCommand(ge, cmd_deny, 0);
    return gmp_nothing;
  }
}

// Both sides sent a command at once.  The peer's command is not taken (its
// sender resends it); ours goes back to the head of the queue, so it leaves
// with the acknowledgement of the peer's resend, or on its own once the
// next second begins.
void sendingConflict(Gmp *ge)
{
  if (gmp_debug)
    std::fprintf(stderr, "Sending conflict.\n");
  PendingSend sent = lastSent(ge);
  ge->myLastSeq ^= 1;
  ge->waitingHighAck = 0;
  queueCommand(ge, sent.cmd, sent.val, true);
}

GmpResult parsePacket(Gmp *ge, int *out1, int *out2, const char **error)
{
  int seq = ge->recvData[0] & 1;
  int ack = (ge->recvData[0] & 2) >> 1;
  if (ge->recvData[2] & 0x08) {
    if (gmp_debug)
      std::fprintf(stderr, "GMP: Unknown command byte 0x%x received.\n", ge->recvData[2]);
    return gmp_nothing;
  }
  int cmd = (ge->recvData[2] >> 4) & 7;
  int val = ((ge->recvData[2] & 7) << 7) | (ge->recvData[3] & 0x7f);
  traceReceive(cmd, val);

  if (ge->waitingHighAck) {
    if (cmd == cmd_ack) {
      if (ack != ge->myLastSeq || seq != ge->hisLastSeq) {
        std::fprintf(stderr, "Sequence error.\n");
        return gmp_nothing;
      }
      ge->sendFailures = 0;
      ge->waitingHighAck = 0;
      if (!negotiationComplete(ge))
        askQuery(ge);
      processQ(ge);
      return gmp_nothing;
    }
    if (cmd == cmd_reset && ge->iAmWhite == -1) {
      // When the peer's reset crosses our own, the peer's starts the
      // negotiation and ours is withdrawn: a peer that knows its colour
      // ignores our reset while it waits for the acknowledgement of its
      // own, so our next command must carry the sequence bit of the reset
      // that never arrived.
      if (lastSent(ge).cmd == cmd_reset)
        ge->myLastSeq ^= 1;
      ge->hisLastSeq = seq;
      if (gmp_debug)
        std::fprintf(stderr, "gmp/his last seq = %d\n", seq);
      ge->waitingHighAck = 0;
      return processCommand(ge, cmd, val, out1, out2, error);
    }
    if (seq == ge->hisLastSeq)
      return gmp_nothing;
    if (ack == ge->myLastSeq) {
      ge->hisLastSeq = seq;
      ge->sendFailures = 0;
      ge->waitingHighAck = 0;
      GmpResult result = processCommand(ge, cmd, val, out1, out2, error);
      processQ(ge);
      return result;
    }
    sendingConflict(ge);
    return gmp_nothing;
  }

  if (cmd != cmd_ack && ack == ge->myLastSeq) {
    if (seq != ge->hisLastSeq) {
      ge->hisLastSeq = seq;
      ge->sendFailures = 0;
      return processCommand(ge, cmd, val, out1, out2, error);
    }
    if (gmp_debug)
      std::fprintf(stderr, "GMP: Received repeated message.\n");
    putCommand(ge, cmd_ack, -1);
    return gmp_nothing;
  }
  if (gmp_debug)
    std::fprintf(stderr, "GMP: Unexpected ACK.\n");
  return gmp_nothing;
}

void dropInvalid()
{
  if (gmp_debug)
    std::fprintf(stderr, "GMP: Received invalid packet.\n");
}

// Reads the bytes still missing from the current packet and handles a packet
// once it is whole.  Called only when input is ready, so it does not block.
GmpResult getPacket(Gmp *ge, int *out1, int *out2, const char **error)
{
  unsigned char bytes[4];
  ssize_t count = read(ge->inFile, bytes, (size_t)(4 - ge->recvSoFar));
  if (count < 0 && errno == EINTR)
    return gmp_nothing;
  if (count <= 0) {
    *error = "System error.";
    return gmp_err;
  }
  for (ssize_t k = 0; k < count; k++) {
    unsigned char byte = bytes[k];
    if (ge->recvSoFar == 0) {
      if (byte < 4)
        ge->recvData[ge->recvSoFar++] = byte;
      else
        dropInvalid();
      continue;
    }
    if (!(byte & 0x80)) {
      dropInvalid();
      ge->recvSoFar = 0;
      if (byte < 4)
        ge->recvData[ge->recvSoFar++] = byte;
      continue;
    }
    ge->recvData[ge->recvSoFar++] = byte;
    if (ge->recvSoFar == 4) {
      // At most the missing bytes were read, so a packet is only ever
      // completed by the last byte of the read.
      ge->recvSoFar = 0;
      if (checksum(ge->recvData) == ge->recvData[1])
        return parsePacket(ge, out1, out2, error);
    }
  }
  return gmp_nothing;
}

// 1 when input is ready, 0 when the wait ended without it, -1 on failure.
int waitForInput(const Gmp *ge, int microseconds)
{
  if (ge->inFile < 0 || ge->inFile >= FD_SETSIZE)
    return -1;
  fd_set readers;
  FD_ZERO(&readers);
  FD_SET(ge->inFile, &readers);
  timeval timeout;
  timeout.tv_sec = microseconds / 1000000;
  timeout.tv_usec = microseconds % 1000000;
  int ready = select(ge->inFile + 1, &readers, nullptr, nullptr, &timeout);
  if (ready < 0)
    return errno == EINTR ? 0 : -1;
  return ready > 0 ? 1 : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// The link's interface
// ---------------------------------------------------------------------------

Gmp *gmp_create(int inFile, int outFile)
{
  Gmp *ge = new Gmp_struct();
  ge->inFile = inFile;
  ge->outFile = outFile;
  ge->boardSize = -1;
  ge->handicap = -1;
  ge->chineseRules = -1;
  ge->iAmWhite = -1;
  ge->lastQuerySent = query_game;
  ge->now = wallSeconds;
  ge->waitMicroseconds = 1000000;
  return ge;
}

void gmp_destroy(Gmp *ge)
{
  delete ge;
}

void gmp_setTiming(Gmp *ge, long (*now)(), int waitMicroseconds)
{
  ge->now = now ? now : wallSeconds;
  ge->waitMicroseconds = waitMicroseconds;
}

void gmp_startGame(Gmp *ge, int size, int handicap, float komi, int chineseRules,
                   int iAmWhite)
{
  ASSERT1((size == -1) || ((size > 1) && (size <= 22)), -1, -1);
  ASSERT1((handicap >= -1) && (handicap <= 27), -1, -1);
  ASSERT1((chineseRules >= -1) && (chineseRules <= 1), -1, -1);
  ASSERT1((iAmWhite >= -1) && (iAmWhite <= 1), -1, -1);
  ge->boardSize = size;
  ge->sizeVerified = 0;
  ge->handicap = handicap;
  ge->handicapVerified = 0;
  ge->komi = komi;
  ge->chineseRules = chineseRules;
  ge->rulesVerified = 0;
  ge->iAmWhite = iAmWhite;
  ge->colorVerified = 0;
  ge->earlyMovePresent = 0;
  if (iAmWhite != 1)
    putCommand(ge, cmd_reset, 0);
}

GmpResult gmp_check(Gmp *ge, int gsleep, int *out1, int *out2, const char **error)
{
  int unused1, unused2;
  const char *unusedError;
  if (!out1)
    out1 = &unused1;
  if (!out2)
    out2 = &unused2;
  if (!error)
    error = &unusedError;

  if (negotiationComplete(ge) && ge->earlyMovePresent) {
    decodeMove(ge, ge->earlyMoveValue, &ge->earlyMoveX, &ge->earlyMoveY);
    *out1 = ge->earlyMoveX;
    *out2 = ge->earlyMoveY;
    ge->earlyMovePresent = 0;
    if (gmp_debug)
      std::fprintf(stderr, "GMP: Returning early move.\n");
    return gmp_move;
  }

  for (;;) {
    if (ge->now() != ge->lastSendTime && !heartbeat(ge)) {
      *error = "GMP Timeout";
      return gmp_err;
    }
    // Read only what is there: a silent peer leaves the loop free to resend.
    int ready = waitForInput(ge, gsleep ? ge->waitMicroseconds : 0);
    if (ready < 0) {
      *error = "System error.";
      return gmp_err;
    }
    if (ready == 0) {
      if (!gsleep)
        return gmp_nothing;
      continue;
    }
    GmpResult result = getPacket(ge, out1, out2, error);
    if (result != gmp_nothing)
      return result;
  }
}

void gmp_sendPass(Gmp *ge)
{
  putCommand(ge, cmd_move, ge->iAmWhite == 1 ? 0x200 : 0);
}

void gmp_sendMove(Gmp *ge, int x, int y)
{
  int val = 1 + x + ge->boardSize * (ge->boardSize - 1 - y);
  if (ge->iAmWhite == 1)
    val += 0x200;
  putCommand(ge, cmd_move, val);
}

void gmp_sendUndo(Gmp *ge, int numUndos)
{
  putCommand(ge, cmd_undo, numUndos);
}

const char *gmp_resultString(GmpResult result)
{
  int k = (int)result;
  return k >= 0 && k <= gmp_err ? resultNames[k] : "Unknown";
}

int gmp_size(Gmp *ge)
{
  return ge->boardSize;
}

int gmp_handicap(Gmp *ge)
{
  return ge->handicap;
}

float gmp_komi(Gmp *ge)
{
  return ge->komi;
}

int gmp_chineseRules(Gmp *ge)
{
  return ge->chineseRules;
}

int gmp_iAmWhite(Gmp *ge)
{
  return ge->iAmWhite;
}
