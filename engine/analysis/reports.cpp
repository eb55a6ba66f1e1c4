// The listings of the worm and dragon tables on the error stream: every
// worm, cave and dragon after an analysis (printed by the move
// generator's analysis under -w and by the terminal mode's
// "listdragons"), and every field of one worm or dragon record.
#include "analysis.h"

namespace {

// ---------------------------------------------------------------------------
// Names of the codes; every code has one, an unexpected one says so.
// ---------------------------------------------------------------------------

const char *status_name(int status)
{
  // The position of a name is its code, so the order must follow the values of the status
  // constants; code 2 gives "critical".
  static const char *const names[] = {"dead", "alive", "critical", "unknown", "unchecked"};
  if (status >= 0 && status < 5)
    return names[status];
  return "invalid status";
}

const char *safety_name(int safety)
{
  static const char *const names[] = {"dead",         "alive",         "critical",
                                      "inessential",  "tactically dead", "weak",
                                      "weakly_alive", "alive_in_seki", "strongly_alive",
                                      "invincible"};
  // -1 lies outside the table but is an expected value, so it is printed as it stands and not
  // reported as invalid.
  if (safety == -1)
    return "-1";
  // The bound must grow with the table: ten names serve codes 0 to 9.
  if (safety >= 0 && safety < 10)
    return names[safety];
  return "invalid safety";
}

const char *cave_border_name(int color)
{
  switch (color) {
  case GRAY: return "gray-bordered cave";
  case WHITE_BORDER: return "white-bordered cave";
  case BLACK_BORDER: return "black-bordered cave";
  default: return "cave of no border colour";
  }
}

// ---------------------------------------------------------------------------
// Worms
// ---------------------------------------------------------------------------

void show_string_worm(int m, int n)
{
  const worm_data &w = worm[m][n];
  // Each %m takes two arguments, a row and a column. The line is left open here, and exactly one
  // branch of the cutstone test below ends it.
  gprintf("%m : (dragon %m) %s string of size %d (%f), genus %d: (%d,%d,%d,%d)", m, n,
          dragon[m][n].origini, dragon[m][n].originj, color_to_string(w.color), w.size,
          w.effective_size, w.genus, w.liberties, w.liberties2, w.liberties3, w.liberties4);
  if (w.cutstone == 1)
    gprintf("%o - is a potential cutting stone\n");
  else if (w.cutstone == 2)
    gprintf("%o - is a cutting stone\n");
  else
    gprintf("%o\n");
  if (w.cutstone2 > 0)
    gprintf("- cutstone2 = %d\n", w.cutstone2);
  // The attack point is printed only with a nonzero code, and the defence point below follows the
  // same rule.
  if (w.attack_code != 0)
    gprintf("- attackable at %m, attack code = %d\n", w.attacki, w.attackj, w.attack_code);
  if (w.defend_code != 0)
    gprintf("- defendable at %m, defend code = %d\n", w.defendi, w.defendj, w.defend_code);
  // A row of -1 means that there is no lunch.
  if (w.lunchi != -1)
    gprintf("... adjacent worm %m is lunch\n", w.lunchi, w.lunchj);
  if (w.inessential)
    gprintf("- is inessential\n");
  if (w.invincible)
    gprintf("- is invincible\n");
  if (w.ko == 1)
    gprintf("- is a ko stone\n");
}

void show_worms()
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      // Every point has a worm entry, but only the origin passes, so each worm or cavity is listed
      // once, in row order of the origins.
      if (!is_worm_origin(m, n, m, n))
        continue;
      if (p[m][n] == EMPTY)
        gprintf("%m : cavity of size %d\n", m, n, worm[m][n].size);
      else
        show_string_worm(m, n);
    }
}

// ---------------------------------------------------------------------------
// Caves and dragons
// ---------------------------------------------------------------------------

// The dragons of the stones next to the cave with origin (m, n): how many,
// and the first one's origin.
int dragons_around_cave(int m, int n, int *di, int *dj)
{
  int count = 0;
  // Each point of the board has at most four neighbours, so even without the search for duplicates
  // the entries could not outgrow these arrays.
  int seen_i[4 * MAX_BOARD * MAX_BOARD];
  int seen_j[4 * MAX_BOARD * MAX_BOARD];
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      // The cave's points are found by their origin in a scan of the whole board, so (m, n) must
      // be the origin itself and not just a point of the cave.
      if (p[i][j] != EMPTY || dragon[i][j].origini != m || dragon[i][j].originj != n)
        continue;
      FOR_EACH_NEIGHBOR(i, j, ai, aj) {
        if (p[ai][aj] == EMPTY)
          continue;
        int oi = dragon[ai][aj].origini;
        int oj = dragon[ai][aj].originj;
        // One dragon usually touches the cave at several points; comparing origins counts it once.
        bool known = false;
        for (int k = 0; k < count; k++)
          known = known || (seen_i[k] == oi && seen_j[k] == oj);
        if (!known) {
          seen_i[count] = oi;
          seen_j[count] = oj;
          count++;
        }
      }
    }
  // The outputs stay untouched when no stone borders the cave, so the caller sets them beforehand.
  if (count > 0) {
    *di = seen_i[0];
    *dj = seen_j[0];
  }
  return count;
}

void show_cave(int m, int n)
{
  const dragon_data &d = dragon[m][n];
  gprintf("%m : cave of size %d and border color %s\n", m, n, d.size, cave_border_name(d.color));
  // Only a cave with a border of one colour goes on to the ko and dragon lines; a gray one ends
  // with its size.
  if (d.color != WHITE_BORDER && d.color != BLACK_BORDER)
    return;
  // A ko point is reported as such and its surrounding dragons are not counted.
  if (worm[m][n].ko) {
    gprintf("... is a ko\n");
    return;
  }
  int di = -1, dj = -1;
  int around = dragons_around_cave(m, n, &di, &dj);
  // The origin is named only for a single dragon; other counts, zero included, print just the
  // number.
  if (around == 1)
    gprintf("... surrounded by dragon at %m\n", di, dj);
  else
    gprintf("... surrounded by %d dragons\n", around);
}

void show_stone_dragon(int m, int n)
{
  const dragon_data &d = dragon[m][n];
  // The result may be null, so each use of d2 below is guarded and the rest of the listing still
  // appears.
  const dragon_data2 *d2 = dragon2_of(m, n);
  // The "weak" mark comes from old_safety, not from the safety in the second record, so the two
  // can appear side by side. The line stays open until the owl status ends it.
  gprintf("%m : %s dragon size %d (%f), genus %d, half eyes %d, escape factor %d, status %s%s, "
          "matcher status %s, ",
          m, n, d.color == WHITE ? "W" : "B", d.size, d.effective_size, d.genus, d.heyes,
          d.escape_route, status_name(d.status), d.old_safety == CRITICAL ? ", weak" : "",
          status_name(d.matcher_status));
  if (d2)
    gprintf("%omoyo size %d safety %s", d2->moyo, safety_name(d2->safety));
  else
    gprintf("%ono dragon record");
  gprintf("%o, owl status %s\n", status_name(d.owl_status));
  // The owl points are listed only for a critical dragon; report_dragon prints them whatever the
  // status.
  if (d.owl_status == CRITICAL) {
    gprintf("... owl attackable at %m\n", d.owl_attacki, d.owl_attackj);
    gprintf("... owl defendable at %m\n", d.owl_defendi, d.owl_defendj);
  }
  gprintf("... neighbors");
  if (d2)
    for (int k = 0; k < d2->neighbors; k++) {
      // The adjacent entries are indices into dragon2, not board points, so the neighbour's origin
      // has to be fetched from its record there.
      const dragon_data2 &nb = dragon2[d2->adjacent[k]];
      gprintf("%o %m", nb.origini, nb.originj);
    }
  // This ends the neighbours line even when the dragon has no neighbours or no second record.
  gprintf("%o\n");
  if (d.lunchi != -1)
    gprintf("... adjacent worm %m is lunch\n", d.lunchi, d.lunchj);
}

void show_dragon_lines()
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      // Caves have entries in the dragon table too; the content of the origin point decides which
      // of the two listings is used.
      if (dragon[m][n].origini != m || dragon[m][n].originj != n)
        continue;
      if (p[m][n] == EMPTY)
        show_cave(m, n);
      else
        show_stone_dragon(m, n);
    }
}

}  // namespace

// Worms come first, then an empty line, then caves and dragons. The tables are only read, so they
// must have been filled by an analysis before.
void show_dragons()
{
  show_worms();
  gprintf("%o\n");
  show_dragon_lines();
}

// ---------------------------------------------------------------------------
// One record
// ---------------------------------------------------------------------------

void report_worm(int m, int n)
{
  // Cavities have worm entries as well, but this report is for stones only.
  if (p[m][n] == EMPTY) {
    gprintf("There is no worm at %m\n", m, n);
    return;
  }
  const worm_data &w = worm[m][n];
  gprintf("*** worm at %m:\n", m, n);
  gprintf("color: %s; origin: %m; size: %d; effective size: %f\n", color_to_string(w.color),
          w.origini, w.originj, w.size, w.effective_size);
  gprintf("liberties: %d; liberties2: %d; liberties3: %d; liberties4: %d\n", w.liberties,
          w.liberties2, w.liberties3, w.liberties4);
  // Points and codes are printed unconditionally here, unlike in show_string_worm, so a point
  // should be read together with its code.
  gprintf("attack point: %m; attack code: %d; defense point: %m; defend code: %d\n", w.attacki,
          w.attackj, w.attack_code, w.defendi, w.defendj, w.defend_code);
  gprintf("lunch: %m; cutstone: %d; cutstone2: %d; genus: %d\n", w.lunchi, w.lunchj,
          w.cutstone, w.cutstone2, w.genus);
  gprintf("ko: %d; inessential: %d; invincible: %d; unconditional status: %s\n", w.ko,
          w.inessential, w.invincible, status_to_string(w.unconditional_status));
}

void report_dragon(int m, int n)
{
  if (p[m][n] == EMPTY) {
    gprintf("There is no dragon at %m\n", m, n);
    return;
  }
  const dragon_data &d = dragon[m][n];
  gprintf("*** dragon at %m:\n", m, n);
  gprintf("color: %s; id: %d; origin: %m; border: %m\n", color_to_string(d.color), d.id,
          d.origini, d.originj, d.borderi, d.borderj);
  gprintf("size: %d; effective size: %f; genus: %d; half eyes: %d; half eye: %m\n", d.size,
          d.effective_size, d.genus, d.heyes, d.heyei, d.heyej);
  // old_safety holds a status code and goes through status_name; the safety in the second record
  // has its own, longer table in safety_name.
  gprintf("escape route: %d; lunch: %m; status: %s; old safety: %s\n", d.escape_route, d.lunchi,
          d.lunchj, status_name(d.status), status_name(d.old_safety));
  gprintf("owl status: %s; owl threat status: %s; matcher status: %s\n",
          status_name(d.owl_status), status_to_string(d.owl_threat_status),
          status_name(d.matcher_status));
  // Six conversions take ten arguments here, because each of the four %m uses up a row and a
  // column; a changed format must keep the pairs in step.
  gprintf("owl attack: %m (certain %d), second %m; owl defense: %m (certain %d), second %m\n",
          d.owl_attacki, d.owl_attackj, d.owl_attack_certain, d.owl_second_attacki,
          d.owl_second_attackj, d.owl_defendi, d.owl_defendj, d.owl_defend_certain,
          d.owl_second_defendi, d.owl_second_defendj);
  gprintf("semeai: %d; semeai margin of safety: %d\n", d.semeai, d.semeai_margin_of_safety);
  // The second record is looked up last, so a dragon without one still gets all the fields above.
  const dragon_data2 *d2 = dragon2_of(m, n);
  if (d2)
    gprintf("moyo: %d; safety: %s; neighbors: %d\n", d2->moyo, safety_name(d2->safety),
            d2->neighbors);
  else
    gprintf("no dragon record\n");
}

void ascii_report_worm(const char *string)
{
  int m, n;
  // m and n start without values and are used only when the text was read as a point on a board of
  // the current size.
  if (string_to_location(board_size, string, &m, &n))
    report_worm(m, n);
  else
    gprintf("There is no point %s on the board\n", string);
}

void ascii_report_dragon(const char *string)
{
  int m, n;
  // On failure the text is echoed as given, and no table is looked at.
  if (string_to_location(board_size, string, &m, &n))
    report_dragon(m, n);
  else
    gprintf("There is no point %s on the board\n", string);
}
