// The local board: reading a problem, finding its local area, moves and
// captures, and Benson's test of unconditional life.
#include "local_board.h"

#include <algorithm>
#include <cctype>

namespace lds {

namespace {

// Column letters as GTP writes them: I is skipped.
const char kColumns[] = "ABCDEFGHJKLMNOPQRST";

}  // namespace

std::string vertex_name(int size, int point) {
  if (point < 0)
    return "PASS";
  int row = point / kStride - 1;
  int col = point % kStride - 1;
  return std::string(1, kColumns[col]) + std::to_string(size - row);
}

int parse_vertex(int size, const std::string &text) {
  if (text.size() < 2)
    return -1;
  char letter = (char)std::toupper((unsigned char)text[0]);
  const char *at = std::find(kColumns, kColumns + size, letter);
  if (at == kColumns + size)
    return -1;
  int number = 0;
  for (size_t k = 1; k < text.size(); k++) {
    if (!std::isdigit((unsigned char)text[k]))
      return -1;
    number = number * 10 + (text[k] - '0');
  }
  if (number < 1 || number > size)
    return -1;
  return point_at(size - number, (int)(at - kColumns));
}

Problem::Problem(const std::vector<std::string> &rows, const std::vector<int> &group_points,
                 std::string *error) {
  target_index_.fill(-1);
  if (!read_rows(rows, error) || !every_string_has_a_liberty(error)
      || !mark_group(group_points, error))
    return;
  find_area();
}

bool Problem::every_string_has_a_liberty(std::string *error) const {
  for (int row = 0; row < size_; row++)
    for (int col = 0; col < size_; col++) {
      int p = point_at(row, col);
      if (start_.board[p] != kEmpty && string_at(start_, p).liberties == 0) {
        *error = "the string at " + vertex_name(size_, p) + " has no liberty";
        return false;
      }
    }
  return true;
}

int Problem::empty_points() const {
  return (int)std::count_if(area_.begin(), area_.end(),
                            [&](int p) { return start_.board[p] == kEmpty; });
}

bool Problem::read_rows(const std::vector<std::string> &rows, std::string *error) {
  size_ = (int)rows.size();
  if (size_ < 2 || size_ > kMaxSize) {
    *error = "board size out of range";
    return false;
  }
  start_.board.fill(kBorder);
  for (int row = 0; row < size_; row++) {
    if ((int)rows[row].size() != size_) {
      *error = "row " + std::to_string(row + 1) + " has not " + std::to_string(size_) + " points";
      return false;
    }
    for (int col = 0; col < size_; col++) {
      char c = rows[row][col];
      start_.board[point_at(row, col)] = c == 'X' ? kBlack : c == 'O' ? kWhite : kEmpty;
    }
  }
  return true;
}

bool Problem::mark_group(const std::vector<int> &group_points, std::string *error) {
  for (int p : group_points) {
    int colour = start_.board[p];
    if (colour != kBlack && colour != kWhite) {
      *error = "the group is asked at an empty point";
      return false;
    }
    if (defender_ != kEmpty && colour != defender_) {
      *error = "the group's strings are not of one colour";
      return false;
    }
    defender_ = colour;
    StringInfo s = string_at(start_, p);
    for (int k = 0; k < s.size; k++) {
      int stone = s.stones[k];
      if (target_index_[stone] >= 0)
        continue;
      if (targets_ == kMaxTargets) {
        *error = "the group has too many stones";
        return false;
      }
      target_index_[stone] = (int8_t)targets_;
      start_.targets_left |= uint64_t{1} << targets_++;
    }
  }
  if (defender_ == kEmpty)
    *error = "no group";
  return defender_ != kEmpty;
}

// The area grows from the group through empty points and the defender's
// stones.  An attacker's string joins it, with the eyes it encloses, when
// it is shut in: each of its neighbours is in the area or in an empty
// region that only the area and the string border (its own eye), and it
// has fewer than two such eyes of at most kMaxShutInEye points in all (a
// string with two eyes or a large one lives).  Joining may shut in others.
void Problem::find_area() {
  constexpr int kMaxShutInEye = 6;
  std::vector<int> queue;
  auto grow = [&](int from) {
    queue.push_back(from);
    in_area_[from] = true;
    while (!queue.empty()) {
      int q = queue.back();
      queue.pop_back();
      for (int step : kSteps) {
        int r = q + step;
        int c = start_.board[r];
        if (!in_area_[r] && (c == kEmpty || c == defender_)) {
          in_area_[r] = true;
          queue.push_back(r);
        }
      }
    }
  };
  for (int p = 0; p < kPoints; p++)
    if (target_index_[p] >= 0 && !in_area_[p])
      grow(p);
  for (bool grown = true; grown;) {
    grown = false;
    for (int p = 0; p < kPoints; p++) {
      if (in_area_[p] || start_.board[p] != attacker())
        continue;
      StringInfo s = string_at(start_, p);
      std::vector<int> stones(s.stones, s.stones + s.size);
      std::vector<int> eyes;
      if (shut_in(stones, &eyes) && (int)eyes.size() <= kMaxShutInEye) {
        for (int q : stones)
          in_area_[q] = true;
        for (int q : eyes)
          in_area_[q] = true;
        grown = true;
      }
    }
  }
  area_index_.fill(-1);
  for (int p = 0; p < kPoints; p++) {
    if (in_area_[p]) {
      area_index_[p] = (int16_t)area_.size();
      area_.push_back(p);
    } else if (start_.board[p] == kBlack || start_.board[p] == kWhite) {
      immortal_[p] = true;
    }
  }
}

// Whether the attacker's string `stones` touches the area and is shut in
// there, with at most one eye of its own; `eyes` receives the eye's points.
bool Problem::shut_in(const std::vector<int> &stones, std::vector<int> *eyes) const {
  std::array<bool, kPoints> own{};
  for (int q : stones)
    own[q] = true;
  bool touches = false;
  int eye_regions = 0;
  for (int q : stones)
    for (int step : kSteps) {
      int r = q + step;
      int c = start_.board[r];
      if (c == kBorder || own[r])
        continue;
      if (in_area_[r]) {
        touches = true;
        continue;
      }
      if (c != kEmpty)
        return false;
      // An empty region outside the area: it must be this string's eye.
      std::vector<int> region{r};
      own[r] = true;
      for (size_t k = 0; k < region.size(); k++)
        for (int next : kSteps) {
          int t = region[k] + next;
          if (own[t] || in_area_[t] || start_.board[t] == kBorder)
            continue;
          if (start_.board[t] != kEmpty)
            return false;
          own[t] = true;
          region.push_back(t);
        }
      eyes->insert(eyes->end(), region.begin(), region.end());
      if (++eye_regions > 1)
        return false;
    }
  return touches;
}

Problem::StringInfo Problem::string_at(const Position &pos, int point) const {
  StringInfo s{stones_.data(), 0, 0, false};
  if (++mark_ == 0) {
    seen_.fill(0);
    mark_ = 1;
  }
  int colour = pos.board[point];
  seen_[point] = mark_;
  stones_[s.size++] = (int16_t)point;
  for (int k = 0; k < s.size; k++) {
    int q = stones_[k];
    s.immortal |= immortal_[q];
    for (int step : kSteps) {
      int r = q + step;
      if (seen_[r] == mark_)
        continue;
      if (pos.board[r] == colour) {
        seen_[r] = mark_;
        stones_[s.size++] = (int16_t)r;
      } else if (pos.board[r] == kEmpty) {
        seen_[r] = mark_;
        s.liberties++;
      }
    }
  }
  return s;
}

void Problem::remove_string(Position *pos, const StringInfo &s) const {
  for (int k = 0; k < s.size; k++) {
    int stone = s.stones[k];
    pos->board[stone] = kEmpty;
    int t = target_index_[stone];
    if (t >= 0)
      pos->targets_left &= ~(uint64_t{1} << t);
  }
}

bool Problem::play(Position *pos, int point, bool ignore_ko) const {
  if (!in_area_[point] || pos->board[point] != kEmpty || (point == pos->ko && !ignore_ko))
    return false;
  int colour = pos->to_move;
  pos->board[point] = (int8_t)colour;
  int captured = 0;
  int captured_at = -1;
  for (int step : kSteps) {
    int r = point + step;
    if (pos->board[r] != other(colour))
      continue;
    StringInfo s = string_at(*pos, r);
    if (s.liberties == 0 && !s.immortal) {
      captured += s.size;
      captured_at = r;
      remove_string(pos, s);
    }
  }
  StringInfo own = string_at(*pos, point);
  if (own.liberties == 0 && !own.immortal)
    return false;
  bool ko = captured == 1 && own.size == 1 && own.liberties == 1;
  pos->ko = ko ? captured_at : -1;
  pos->to_move = other(colour);
  pos->after_pass = false;
  return true;
}

void Problem::pass(Position *pos) const {
  pos->ko = -1;
  pos->to_move = other(pos->to_move);
  pos->after_pass = true;
}

bool Problem::captures(const Position &pos, int point) const {
  for (int step : kSteps) {
    int r = point + step;
    if (pos.board[r] == other(pos.to_move)) {
      StringInfo s = string_at(pos, r);
      if (s.liberties == 1 && !s.immortal)
        return true;
    }
  }
  return false;
}

bool Problem::touches_group(const Position &pos, int point) const {
  for (int step : kSteps) {
    int r = point + step;
    if (target_index_[r] >= 0 && (pos.targets_left >> target_index_[r] & 1))
      return true;
  }
  return false;
}

// Benson's test.  The chains are the defender's strings in the area; the
// regions are the connected sets of the area's other points that no
// outside stone touches (a region at the rim opens to the outside and gives
// no eye).  A region is vital to a chain when each of its empty points is a
// liberty of the chain.  Chains with fewer than two vital regions among the
// healthy ones drop out, and a region next to a dropped chain is no longer
// healthy, until nothing changes.
bool Problem::group_unconditionally_alive(const Position &pos) const {
  std::array<int8_t, kPoints> chain_of;
  chain_of.fill(-1);
  uint64_t target_chains = 0;
  int chains = 0;
  for (int p : area_) {
    if (pos.board[p] != defender_ || chain_of[p] >= 0 || chains == 64)
      continue;
    StringInfo s = string_at(pos, p);
    for (int k = 0; k < s.size; k++) {
      int t = target_index_[s.stones[k]];
      chain_of[s.stones[k]] = (int8_t)chains;
      if (t >= 0 && (pos.targets_left >> t & 1))
        target_chains |= uint64_t{1} << chains;
    }
    chains++;
  }
  std::vector<uint64_t> borders, vital;
  std::array<bool, kPoints> seen{};
  std::array<int16_t, kPoints> points;
  for (int p : area_) {
    if (seen[p] || pos.board[p] == defender_)
      continue;
    int count = 0;
    points[count++] = (int16_t)p;
    seen[p] = true;
    bool open = false;
    uint64_t border = 0, vital_to = ~uint64_t{0};
    for (int k = 0; k < count; k++) {
      int q = points[k];
      uint64_t next_to = 0;
      for (int step : kSteps) {
        int r = q + step;
        if (chain_of[r] >= 0)
          next_to |= uint64_t{1} << chain_of[r];
        if (pos.board[r] == kBorder || pos.board[r] == defender_ || seen[r])
          continue;
        if (!in_area_[r]) {
          open = true;
          continue;
        }
        seen[r] = true;
        points[count++] = (int16_t)r;
      }
      border |= next_to;
      if (pos.board[q] == kEmpty)
        vital_to &= next_to;
    }
    if (!open) {
      borders.push_back(border);
      vital.push_back(vital_to & border);
    }
  }
  uint64_t alive = chains == 64 ? ~uint64_t{0} : (uint64_t{1} << chains) - 1;
  for (bool changed = true; changed;) {
    changed = false;
    for (int c = 0; c < chains; c++) {
      if (!(alive >> c & 1))
        continue;
      int vital_regions = 0;
      for (size_t r = 0; r < borders.size(); r++)
        vital_regions += (borders[r] & ~alive) == 0 && (vital[r] >> c & 1);
      if (vital_regions < 2) {
        alive &= ~(uint64_t{1} << c);
        changed = true;
      }
    }
  }
  return (alive & target_chains) != 0;
}

}  // namespace lds
