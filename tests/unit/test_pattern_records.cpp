// Compiled pattern records: the CC3 record, the transformations, the
// prefilter masks and the invariants every record keeps, and the generated
// constraint of CC3.
#include <set>

#include "pattern_support.h"

namespace {

class PatternRecords : public ::testing::Test {
protected:
  void SetUp() override { reset_pattern_test(9); }
};

TEST_F(PatternRecords, CC3CompilesToItsRecord)
{
  struct pattern *cc3 = find_pattern(testpat, "CC3");
  ASSERT_NE(cc3, nullptr);
  const int want[5][3] = {{1, -1, ATT_OPPONENT}, {1, 1, ATT_OPPONENT}, {2, 0, ATT_OWN},
                          {0, 0, ATT_OWN}, {1, 0, ATT_EMPTY}};
  ASSERT_EQ(cc3->patlen, 5);
  for (int k = 0; k < 5; k++) {
    EXPECT_EQ(cc3->patn[k].x, want[k][0]) << "element " << k;
    EXPECT_EQ(cc3->patn[k].y, want[k][1]) << "element " << k;
    EXPECT_EQ(cc3->patn[k].att, want[k][2]) << "element " << k;
  }
  EXPECT_EQ(cc3->trfno, 2);
  EXPECT_EQ(cc3->mini, 0);
  EXPECT_EQ(cc3->minj, -1);
  EXPECT_EQ(cc3->maxi, 2);
  EXPECT_EQ(cc3->maxj, 1);
  EXPECT_EQ(cc3->height, 2);
  EXPECT_EQ(cc3->width, 2);
  EXPECT_EQ(cc3->edge_constraints, 0);
  EXPECT_EQ(cc3->movei, 1);
  EXPECT_EQ(cc3->movej, 0);
  EXPECT_EQ(cc3->and_mask[0], 0x30FC30u);
  EXPECT_EQ(cc3->val_mask[0], 0x108810u);
  EXPECT_EQ(cc3->class_, CLASS_OWN_NOT_DEAD | CLASS_CUT);
  EXPECT_EQ(cc3->class_, 0x201);
  EXPECT_EQ(cc3->value, 0.0f);
  EXPECT_EQ(cc3->shape, 0.0f);
  EXPECT_EQ(cc3->autohelper_flag, 1);
  EXPECT_EQ(cc3->helper, nullptr);
  EXPECT_NE(cc3->autohelper, nullptr);
  EXPECT_EQ(cc3->anchored_at_X, 0);
}

TEST_F(PatternRecords, TransformationsMapOffsetsAsTheTableSays)
{
  // Image of (x, y) under each transformation.
  const int x = 2, y = 3;
  const int want[8][2] = {{x, y}, {y, -x}, {-x, -y}, {-y, x}, {-y, -x}, {-x, y}, {y, x}, {x, -y}};
  for (int ll = 0; ll < 8; ll++) {
    int ti, tj;
    transform(x, y, &ti, &tj, ll);
    EXPECT_EQ(ti, want[ll][0]) << "transformation " << ll;
    EXPECT_EQ(tj, want[ll][1]) << "transformation " << ll;
    offset(x, y, 5, 7, &ti, &tj, ll);
    EXPECT_EQ(ti, 5 + want[ll][0]) << "transformation " << ll;
    EXPECT_EQ(tj, 7 + want[ll][1]) << "transformation " << ll;
  }
}

TEST_F(PatternRecords, PrefilterDemandOfEachAttribute)
{
  // and / val of a window point (0 empty, 1 own, 2 opponent, 3 off the board).
  const uint32_t want[NUM_ATTRIBUTES][2] = {{3, 0}, {3, 2}, {3, 1}, {1, 0},
                                            {2, 0}, {3, 0}, {3, 0}, {1, 0}};
  for (int att = 0; att < NUM_ATTRIBUTES; att++) {
    EXPECT_EQ(prefilter_and[att], want[att][0]) << attribute_names[att].name;
    EXPECT_EQ(prefilter_val[att], want[att][1]) << attribute_names[att].name;
  }
  // The window's top left point takes the highest bits, the anchor is at
  // row and column 1 of it, the bottom right point the lowest bits.
  EXPECT_EQ(window_shift(-1, -1), 30);
  EXPECT_EQ(window_shift(0, 0), 20);
  EXPECT_EQ(window_shift(2, 2), 0);
  uint32_t a = 0, v = 0;
  add_to_prefilter(ATT_OWN, 3, 0, &a, &v);
  add_to_prefilter(ATT_OWN, 0, -2, &a, &v);
  EXPECT_EQ(a, 0u) << "elements outside the window add nothing";
}

// The field count that ties a generated initialiser to its struct counts
// an array field once and every pointer and scalar field.
struct CountedRecord {
  const struct patval *patn;
  int a, b;
  uint32_t masks[8];
  float value;
  pattern_helper_fn_ptr helper;
  char type;
};
static_assert(aggregate_field_count<CountedRecord>() == 7);
static_assert(aggregate_field_count<struct patval>() == 3);

// The prefilter masks the elements give under transformation ll, by the
// rule of pattern_codes.h (CC3's masks above pin that rule to numbers).
void expected_masks(const struct pattern &p, int ll, uint32_t *and_mask, uint32_t *val_mask)
{
  *and_mask = *val_mask = 0;
  for (int k = 0; k < p.patlen; k++) {
    int x, y;
    transform(p.patn[k].x, p.patn[k].y, &x, &y, ll);
    add_to_prefilter(p.patn[k].att, x, y, and_mask, val_mask);
  }
}

void check_record(const struct pattern &p)
{
  SCOPED_TRACE(p.name);
  ASSERT_GE(p.patlen, 1);
  EXPECT_TRUE(p.trfno == 1 || p.trfno == 2 || p.trfno == 4 || p.trfno == 5 || p.trfno == 8);

  // The anchor is an element of the kind anchored_at_X says.
  bool anchor = false, move = false;
  std::set<std::pair<int, int>> seen;
  for (int k = 0; k < p.patlen; k++) {
    const struct patval &e = p.patn[k];
    EXPECT_TRUE(seen.insert({e.x, e.y}).second) << "element " << k << " repeats a point";
    if (e.x == 0 && e.y == 0) {
      anchor = true;
      EXPECT_EQ(e.att, p.anchored_at_X == ANCHOR_OPPONENT ? ATT_OPPONENT : ATT_OWN);
    }
    if (e.x == p.movei && e.y == p.movej) {
      move = true;
      EXPECT_EQ(e.att, ATT_EMPTY);
    }
    if (k > 0) {
      EXPECT_LE(att_group_rank(p.patn[k - 1].att), att_group_rank(e.att)) << "element " << k;
    }
    EXPECT_TRUE(e.x >= p.mini && e.x <= p.maxi && e.y >= p.minj && e.y <= p.maxj)
        << "element " << k << " outside the extent";
  }
  EXPECT_TRUE(anchor);
  EXPECT_TRUE(move);
  EXPECT_TRUE(p.anchored_at_X == ANCHOR_OWN || p.anchored_at_X == ANCHOR_OPPONENT);
  EXPECT_EQ(p.height, p.maxi - p.mini);
  EXPECT_EQ(p.width, p.maxj - p.minj);

  // Value fields are set exactly with their class bits.
  EXPECT_EQ(p.value != 0, (p.class_ & CLASS_VALUE) != 0);
  EXPECT_EQ(p.maxvalue != 0, (p.class_ & CLASS_MAX_VALUE) != 0);
  EXPECT_EQ(p.minterritory != 0, (p.class_ & CLASS_MIN_TERRITORY) != 0);
  EXPECT_EQ(p.maxterritory != 0, (p.class_ & CLASS_MAX_TERRITORY) != 0);
  EXPECT_EQ(p.shape != 0, (p.class_ & CLASS_SHAPE) != 0);
  EXPECT_EQ(p.followup != 0, (p.class_ & CLASS_FOLLOWUP) != 0);
  EXPECT_EQ(p.reverse_followup != 0, (p.class_ & CLASS_REVERSE_FOLLOWUP) != 0);
  EXPECT_EQ(p.autohelper != nullptr, p.autohelper_flag != 0);
  EXPECT_TRUE(p.autohelper_flag >= 0 && p.autohelper_flag <= 3);

  for (int ll = 0; ll < 8; ll++) {
    uint32_t a, v;
    expected_masks(p, ll, &a, &v);
    EXPECT_EQ(p.and_mask[ll], a) << "transformation " << ll;
    EXPECT_EQ(p.val_mask[ll], v) << "transformation " << ll;
  }
}

TEST_F(PatternRecords, EveryRecordKeepsTheInvariants)
{
  for (struct pattern *table : {testpat, attpat, defpat}) {
    int count = 0;
    for (struct pattern *p = table; p->patn; p++, count++)
      check_record(*p);
    EXPECT_GT(count, 0);
  }
}

TEST_F(PatternRecords, CC3ConstraintReadsBothDragonsUnderTheTransformation)
{
  struct pattern *cc3 = find_pattern(testpat, "CC3");
  ASSERT_NE(cc3, nullptr);
  // Under transformation 1 the labels (-1, 0) and (1, 0) from the move map
  // to (0, 1) and (0, -1): the points right and left of the move.
  const int ti = 4, tj = 4;
  struct Case { int left, right, want; } cases[] = {
    {UNKNOWN, UNKNOWN, 0}, {ALIVE, UNKNOWN, 1}, {UNKNOWN, ALIVE, 1}, {DEAD, CRITICAL, 0},
  };
  for (const Case &c : cases) {
    dragon[ti][tj - 1].matcher_status = c.left;
    dragon[ti][tj + 1].matcher_status = c.right;
    EXPECT_EQ(cc3->autohelper(cc3, 1, ti, tj, WHITE, 0) != 0, c.want != 0)
        << "left " << c.left << " right " << c.right;
  }
}

}  // namespace
