// Constraints and actions: parsing the expression language of the pattern
// sources and emitting the C++ of the generated functions.
//
// The emitted code is sequenced: every call is a statement of its own that
// stores its result in a temporary, the operands of a call or an operator
// are evaluated left to right before it, and "&&" and "||" evaluate their
// right operand inside an if, so a reading that is not needed never runs and
// no result depends on the C++ compiler's choice of evaluation order.
#include <cctype>
#include <cstdio>
#include <functional>
#include <set>

#include "patcompile.h"

namespace patc {

namespace {

// ---------------------------------------------------------------------------
// Tokens
// ---------------------------------------------------------------------------

enum class Tok { End, Ident, Number, Star, LParen, RParen, Comma, Semi, LBrace, RBrace, Op };

// The line travels with the token into the syntax tree, so errors found long after tokenizing,
// even during code generation, can still name the right source line.
struct Token {
  Tok kind;
  std::string text;
  int line;
};

std::vector<Token> tokenize(const std::string &text, int first_line, const std::string &file)
{
  std::vector<Token> out;
  int line = first_line;
  size_t k = 0;
  while (k < text.size()) {
    char c = text[k];
    // This test must come before the isspace test, which also accepts a newline and would skip it
    // without counting the line.
    if (c == '\n') {
      line++;
      k++;
      continue;
    }
    if (std::isspace((unsigned char)c)) {
      k++;
      continue;
    }
    if (std::isalpha((unsigned char)c) || c == '_') {
      size_t b = k;
      while (k < text.size() && (std::isalnum((unsigned char)text[k]) || text[k] == '_'))
        k++;
      out.push_back({Tok::Ident, text.substr(b, k - b), line});
      continue;
    }
    // A number must start with a digit, so ".5" is rejected at the dot. Dots are collected freely
    // here; whether the whole text is a number is decided later by parse_int or parse_float.
    if (std::isdigit((unsigned char)c)) {
      size_t b = k;
      while (k < text.size() && (std::isdigit((unsigned char)text[k]) || text[k] == '.'))
        k++;
      out.push_back({Tok::Number, text.substr(b, k - b), line});
      continue;
    }
    // The two-character operators are tried before the single characters. Otherwise "<=" would be
    // cut into "<" and a "=" that the switch below rejects.
    static const char *two[] = {"&&", "||", "==", "!=", "<=", ">="};
    bool matched = false;
    for (const char *op : two)
      if (text.compare(k, 2, op) == 0) {
        out.push_back({Tok::Op, op, line});
        k += 2;
        matched = true;
        break;
      }
    if (matched)
      continue;
    Tok kind;
    switch (c) {
    case '*': kind = Tok::Star; break;
    case '(': kind = Tok::LParen; break;
    case ')': kind = Tok::RParen; break;
    case ',': kind = Tok::Comma; break;
    case ';': kind = Tok::Semi; break;
    case '{': kind = Tok::LBrace; break;
    case '}': kind = Tok::RBrace; break;
    case '!': case '<': case '>': case '+': case '-': kind = Tok::Op; break;
    default:
      throw SourceError(file, line, std::string("unexpected character '") + c + "'");
    }
    out.push_back({kind, std::string(1, c), line});
    k++;
  }
  // The closing End token lets the parser peek without a bounds check. It carries the last line
  // reached, so a message about a missing part points at the end of the text.
  out.push_back({Tok::End, "", line});
  return out;
}

// ---------------------------------------------------------------------------
// Syntax tree
// ---------------------------------------------------------------------------

enum class NodeKind { Number, Name, Label, Move, Pass, Call, Unary, Binary };

// A node owns its operands by value, so copying or moving one takes its whole subtree along. The
// field label is nonzero just for Label nodes; kids stays empty for numbers, names and points.
struct Node {
  NodeKind kind;
  std::string text;             // number text, name, call name or operator
  char label = 0;
  int line = 0;
  std::vector<Node> kids;       // call arguments or operands
};

enum class StmtKind { Call, If, Block };

// expr stays default-constructed for a block, and else_part is empty when an if has no else. A
// braced branch is held as one Block statement inside then_part or else_part.
struct Stmt {
  StmtKind kind;
  Node expr;                    // the call, or the condition of an if
  std::vector<Stmt> then_part;  // if: the then branch; block: the statements
  std::vector<Stmt> else_part;
};

// Recursive descent with one method per precedence level, each calling the next tighter one. From
// loosest to tightest: "||", "&&", "!", comparisons, "+" and "-", unary minus, primaries. The
// parser checks form alone; whether a name, label or argument list makes sense is left to the
// Generator.
class Parser {
public:
  Parser(std::vector<Token> toks, const std::string &file) : t_(std::move(toks)), file_(file) {}

  // Parses a constraint. The end check matters because or_expr stops quietly at the first token it
  // cannot use, so "countlib(A) 3" would otherwise pass with the 3 ignored.
  Node expression()
  {
    Node n = or_expr();
    expect_end();
    return n;
  }

  // Parses an action up to the End token. An action without any statement gives an empty vector
  // here, which compile_functions turns into an error.
  std::vector<Stmt> statements()
  {
    std::vector<Stmt> out;
    while (peek().kind != Tok::End)
      out.push_back(statement(true));
    return out;
  }

private:
  // Stays in range because pos_ never moves past End: each caller that advances has first seen
  // some other kind of token. New grammar code must keep to that.
  const Token &peek() const { return t_[pos_]; }
  const Token &next() { return t_[pos_++]; }
  bool is_op(const char *op) const { return peek().kind == Tok::Op && peek().text == op; }
  [[noreturn]] void fail(const std::string &msg) const
  {
    throw SourceError(file_, peek().line, msg);
  }
  void expect(Tok kind, const std::string &what)
  {
    if (peek().kind != kind)
      fail("expected " + what + (peek().kind == Tok::End ? std::string(" at the end") : " before '" + peek().text + "'"));
    pos_++;
  }
  void expect_end()
  {
    if (peek().kind != Tok::End)
      fail("unexpected '" + peek().text + "'");
  }

  // Takes over both operands and gives the new node the line of its left one, so an error in an
  // expression spread over several lines is reported where that expression starts.
  Node binary(Node l, const std::string &op, Node r)
  {
    Node n{NodeKind::Binary, op, 0, l.line, {}};
    n.kids.push_back(std::move(l));
    n.kids.push_back(std::move(r));
    return n;
  }

  // Looping while folding into the left operand makes the operator left-associative: "a || b || c"
  // becomes "(a || b) || c". and_expr and sum work the same way.
  Node or_expr()
  {
    Node n = and_expr();
    while (is_op("||")) {
      next();
      n = binary(std::move(n), "||", and_expr());
    }
    return n;
  }

  Node and_expr()
  {
    Node n = not_expr();
    while (is_op("&&")) {
      next();
      n = binary(std::move(n), "&&", not_expr());
    }
    return n;
  }

  // "!" binds more loosely than a comparison, unlike in C++: "!countlib(A) == 1" means
  // "!(countlib(A) == 1)". It also cannot follow an arithmetic or comparison operator directly,
  // since sum and unary do not accept it; parentheses are needed there.
  Node not_expr()
  {
    if (is_op("!")) {
      int line = next().line;
      Node n{NodeKind::Unary, "!", 0, line, {}};
      n.kids.push_back(not_expr());
      return n;
    }
    return comparison();
  }

  // Takes at most one comparison, so comparisons do not chain. In "1 < 2 < 3" the second "<" is
  // left over and the caller reports it as unexpected. The order of the operator list is free,
  // because tokens are compared whole.
  Node comparison()
  {
    Node n = sum();
    for (const char *op : {"==", "!=", "<=", ">=", "<", ">"})
      if (is_op(op)) {
        next();
        return binary(std::move(n), op, sum());
      }
    return n;
  }

  // Left association matters for subtraction: "5 - 2 - 1" is built as "(5 - 2) - 1", which gives 2
  // and not 4.
  Node sum()
  {
    Node n = unary();
    while (is_op("+") || is_op("-")) {
      std::string op = next().text;
      n = binary(std::move(n), op, unary());
    }
    return n;
  }

  Node unary()
  {
    if (is_op("-")) {
      int line = next().line;
      Node n{NodeKind::Unary, "-", 0, line, {}};
      n.kids.push_back(unary());
      return n;
    }
    return primary();
  }

  Node primary()
  {
    const Token &tok = peek();
    int line = tok.line;
    switch (tok.kind) {
    case Tok::Number:
      next();
      return Node{NodeKind::Number, tok.text, 0, line, {}};
    case Tok::Star:
      next();
      return Node{NodeKind::Move, "*", 0, line, {}};
    // Parentheses leave no node of their own; the tree shape alone records the grouping. For this
    // reason a point in parentheses, such as "(A)", still counts as a point when used as an
    // argument.
    case Tok::LParen: {
      next();
      Node n = or_expr();
      expect(Tok::RParen, "')'");
      return n;
    }
    case Tok::Ident: {
      std::string name = next().text;
      // The call test comes before the one-letter test, so a single letter followed by "(" is read
      // as an operation name and not as a label.
      if (peek().kind == Tok::LParen) {
        next();
        Node call{NodeKind::Call, name, 0, line, {}};
        if (peek().kind != Tok::RParen) {
          call.kids.push_back(or_expr());
          while (peek().kind == Tok::Comma) {
            next();
            call.kids.push_back(or_expr());
          }
        }
        expect(Tok::RParen, "')' after the arguments of " + name);
        return call;
      }
      // Each one-letter identifier outside a call is taken for a label. Whether the pattern has
      // such a label is checked in Generator::point.
      if (name.size() == 1)
        return Node{NodeKind::Label, name, name[0], line, {}};
      if (name == "pass")
        return Node{NodeKind::Pass, name, 0, line, {}};
      return Node{NodeKind::Name, name, 0, line, {}};
    }
    default:
      fail(tok.kind == Tok::End ? "the expression ends too early"
                                : "unexpected '" + tok.text + "'");
    }
  }

  // Parses a block, an if or a call. "if" and "else" are not tokens of their own but identifiers
  // compared by text, and this is the one place that gives them a meaning.
  Stmt statement(bool top)
  {
    (void)top;
    if (peek().kind == Tok::LBrace) {
      next();
      Stmt block{StmtKind::Block, {}, {}, {}};
      while (peek().kind != Tok::RBrace) {
        // Without this test an unclosed block would hand the End token to statement, and the
        // message would speak of an expression instead of the missing brace.
        if (peek().kind == Tok::End)
          fail("missing '}'");
        block.then_part.push_back(statement(false));
      }
      next();
      return block;
    }
    if (peek().kind == Tok::Ident && peek().text == "if") {
      next();
      expect(Tok::LParen, "'(' after if");
      Stmt s{StmtKind::If, or_expr(), {}, {}};
      expect(Tok::RParen, "')' after the condition");
      s.then_part.push_back(statement(false));
      // The else is taken by the innermost if still being parsed, as in C++.
      if (peek().kind == Tok::Ident && peek().text == "else") {
        next();
        s.else_part.push_back(statement(false));
      }
      return s;
    }
    // A whole expression is parsed first and then required to be a call, so "countlib(A) + 1;"
    // gets the clearer message about action statements instead of one about the "+".
    Node call = or_expr();
    if (call.kind != NodeKind::Call)
      throw SourceError(file_, call.line, "an action statement must be a call");
    // The semicolon may be left out after the last call of a block or of the action, but not
    // between two calls.
    if (peek().kind == Tok::Semi)
      next();
    else if (peek().kind != Tok::End && peek().kind != Tok::RBrace)
      fail("expected ';' after the call of " + call.text);
    return Stmt{StmtKind::Call, std::move(call), {}, {}};
  }

  std::vector<Token> t_;
  size_t pos_ = 0;
  // A reference, so the file name passed in must outlive the parser. compile_functions passes the
  // name held in its context.
  const std::string &file_;
};

// ---------------------------------------------------------------------------
// Vocabulary
// ---------------------------------------------------------------------------

enum class Type { Int, Float, Point, Void };

// An evaluated argument: a point (its two coordinates) or a value.
struct Arg {
  // Selects which fields are filled: i and j for a point, value otherwise. A braced point list
  // from the kinds n and k also travels as a value.
  bool is_point = false;
  std::string i, j;             // coordinates of a point
  std::string value;            // C++ text of a value
  std::string pair() const { return i + ", " + j; }
};

// Argument kinds of an operation, one letter each:
//   p  a point (a label or "*")
//   v  a value (a colour, a mode, a number)
//   n  a literal count n followed by n points of a move sequence ("pass" allowed)
//   k  a literal k followed by k + 1 points
// The points of n and k reach the operation as one braced list.
struct Op {
  // Read from left to right by Generator::call. Each letter consumes source arguments and adds
  // exactly one Arg, so emit can index its vector by the position of the letter.
  std::string args;
  Type result;
  // Set for operations that a constraint must not use; Generator::call refuses them outside an
  // action.
  bool action_only;
  std::function<std::string(const std::vector<Arg> &)> emit;
};

// Joins the arguments in their given order, writing a point as two C++ arguments. The extra text
// goes in just before the closing parenthesis and must bring its own leading comma.
std::string call_text(const std::string &name, const std::vector<Arg> &args,
                      const std::string &extra = "")
{
  std::string s = name + "(";
  for (size_t k = 0; k < args.size(); k++) {
    if (k)
      s += ", ";
    s += args[k].is_point ? args[k].pair() : args[k].value;
  }
  return s + extra + ")";
}

// For operations whose C++ function has the same argument order as the source. The lambda copies
// the name because it is stored in the static table and outlives this call.
Op plain(const std::string &name, const std::string &args, Type result = Type::Int,
         bool action_only = false)
{
  return Op{args, result, action_only,
            [name](const std::vector<Arg> &a) { return call_text(name, a); }};
}

// Builds a read of a two-dimensional table at one point. With table "dragon" and field ".size",
// label A gives "dragon[Ai][Aj].size"; an empty field gives the bare table element.
Op table_read(const std::string &table, const std::string &field, Type result = Type::Int)
{
  return Op{"p", result, false, [table, field](const std::vector<Arg> &a) {
              return table + "[" + a[0].i + "][" + a[0].j + "]" + field;
            }};
}

// Maps each operation to its argument pattern, result type and emitter. It is built once on first
// use and stays in place, so Generator::call can hold a reference to an entry while it evaluates
// nested calls. A new operation needs just one entry here.
const std::map<std::string, Op> &vocabulary()
{
  static const std::map<std::string, Op> ops = {
    // Board and tactical reading.
    {"countlib", plain("countlib", "p")},
    {"countstones", plain("countstones", "p")},
    {"accurate_approxlib",
     Op{"pv", Type::Int, false,
        [](const std::vector<Arg> &a) { return call_text("accurate_approxlib", a, ", MAXLIBS, NULL, NULL"); }}},
    {"attack_code",
     Op{"p", Type::Int, false, [](const std::vector<Arg> &a) {
          // The generated code tests stackp at run time: at 0 it takes the value stored in the
          // worm table, otherwise it calls attack for the current position. defend_code does the
          // same with find_defense.
          return "(stackp == 0 ? worm[" + a[0].i + "][" + a[0].j + "].attack_code : attack(" +
                 a[0].pair() + ", NULL, NULL))";
        }}},
    {"defend_code",
     Op{"p", Type::Int, false, [](const std::vector<Arg> &a) {
          return "(stackp == 0 ? worm[" + a[0].i + "][" + a[0].j + "].defend_code : find_defense(" +
                 a[0].pair() + ", NULL, NULL))";
        }}},
    {"safe_move", plain("safe_move", "pv")},
    {"is_legal", plain("is_legal", "pv")},
    {"atari_atari_try_combination", plain("atari_atari_try_combination", "vpp")},
    // Analysis helpers.
    {"play_attack_defend_n", plain("play_attack_defend_n", "vvnp")},
    {"play_attack_defend2_n", plain("play_attack_defend2_n", "vvnpp")},
    {"play_break_through_n", plain("play_break_through_n", "vnppp")},
    {"does_attack", plain("does_attack", "pp")},
    {"does_defend", plain("does_defend", "pp")},
    {"defend_against", plain("defend_against", "pvp")},
    {"cut_possible", plain("cut_possible", "pv")},
    {"somewhere", plain("somewhere", "vk")},
    {"same_dragon", plain("same_dragon", "pp")},
    // Influence.
    {"influence_moyo_color", plain("influence_moyo_color", "p")},
    {"influence_area_color", plain("influence_area_color", "p")},
    {"influence_territory_color", plain("influence_territory_color", "p")},
    // Eye spaces.
    {"eye_space", plain("eye_space", "p")},
    {"proper_eye_space", plain("proper_eye_space", "p")},
    {"marginal_eye_space", plain("marginal_eye_space", "p")},
    {"max_eye_value", plain("max_eye_value", "p")},
    {"halfeye",
     Op{"p", Type::Int, false,
        [](const std::vector<Arg> &a) { return "halfeye(half_eye, " + a[0].pair() + ")"; }}},
    // Owl reading in progress.
    {"owl_escape_value", plain("owl_escape_value", "p")},
    {"owl_goal_dragon", plain("owl_goal_dragon", "p")},
    {"owl_topological_eye", plain("owl_topological_eye", "pv")},
    {"obvious_false_eye", plain("obvious_false_eye", "pv")},
    {"owl_eyespace", plain("owl_eyespace", "pp")},
    {"owl_big_eyespace", plain("owl_big_eyespace", "pp")},
    {"vital_chain", plain("vital_chain", "p")},
    // Hand-written helpers called from generated functions.
    {"seki_helper", plain("seki_helper", "p")},
    {"finish_ko_helper", plain("finish_ko_helper", "p")},
    {"squeeze_ko_helper", plain("squeeze_ko_helper", "p")},
    {"owl_threatens_attack", plain("owl_threatens_attack", "pp")},
    {"backfill_helper", plain("backfill_helper", "ppp")},
    {"threaten_to_save_helper", plain("threaten_to_save_helper", "pp", Type::Void, true)},
    {"threaten_to_capture_helper", plain("threaten_to_capture_helper", "pp", Type::Void, true)},
    {"defend_against_atari_helper", plain("defend_against_atari_helper", "pp", Type::Void, true)},
    {"not_lunch_helper", plain("not_lunch_helper", "pp", Type::Int, true)},
    {"amalgamate_most_valuable_helper",
     plain("amalgamate_most_valuable_helper", "ppp", Type::Void, true)},
    // Changes to the analysis and move reasons.
    {"join_dragons", plain("join_dragons", "pp", Type::Void, true)},
    {"add_antisuji_move", plain("add_antisuji_move", "p", Type::Void, true)},
    {"add_connection_move", plain("add_connection_move", "ppp", Type::Void, true)},
    {"add_cut_move", plain("add_cut_move", "ppp", Type::Void, true)},
    {"add_attack_either_move", plain("add_attack_either_move", "ppp", Type::Void, true)},
    {"add_defend_both_move", plain("add_defend_both_move", "ppp", Type::Void, true)},
    {"remove_attack_move", plain("remove_attack_move", "pp", Type::Void, true)},
    // Reads of the analysis tables.
    {"matcher_status", table_read("dragon", ".matcher_status")},
    {"dragon_size", table_read("dragon", ".size")},
    {"effective_size", table_read("dragon", ".effective_size", Type::Float)},
    {"owl_threat_status", table_read("dragon", ".owl_threat_status")},
    {"ko", table_read("worm", ".ko")},
    {"liberties2", table_read("worm", ".liberties2")},
    {"cutstone2", table_read("worm", ".cutstone2")},
    {"color_of", table_read("p", "")},
    {"lives",
     Op{"p", Type::Int, false, [](const std::vector<Arg> &a) {
          return "dragon_lives(" + a[0].pair() + ")";
        }}},
  };
  return ops;
}

// Names allowed as values, with the C++ text each becomes. "color" and "other" rely on a variable
// called color being in scope in the generated function. Names not listed are rejected, and all
// listed ones are typed as Int.
const std::map<std::string, std::string> &constants()
{
  static const std::map<std::string, std::string> names = {
    {"color", "color"}, {"other", "OTHER_COLOR(color)"},
    {"EMPTY", "EMPTY"}, {"WHITE", "WHITE"}, {"BLACK", "BLACK"},
    {"WIN", "WIN"}, {"KO_A", "KO_A"}, {"KO_B", "KO_B"},
    {"DEAD", "DEAD"}, {"ALIVE", "ALIVE"}, {"CRITICAL", "CRITICAL"}, {"UNKNOWN", "UNKNOWN"},
    {"STRONGLY_ALIVE", "STRONGLY_ALIVE"}, {"INVINCIBLE", "INVINCIBLE"},
    {"CAN_THREATEN_ATTACK", "CAN_THREATEN_ATTACK"},
    {"CAN_THREATEN_DEFENSE", "CAN_THREATEN_DEFENSE"},
  };
  return names;
}

// ---------------------------------------------------------------------------
// Code generation
// ---------------------------------------------------------------------------

struct Value {
  // C++ text that can be used in place without running a call again: calls have already been
  // stored in temporaries by the time their text is returned.
  std::string text;
  Type type;
};

// Walks the tree and appends statements to out_, while the value of each expression is returned as
// text. One generator serves both the constraint and the action of a pattern, so labels and the
// use of "*" add up over the two.
class Generator {
public:
  Generator(const ExprContext &ctx) : ctx_(ctx) {}

  std::string constraint(const Node &n)
  {
    // Clears just the text. temps_, used_ and uses_move_ carry on, so numbering in an action
    // continues after that of the constraint.
    out_.clear();
    indent_ = 1;
    Value v = expr(n, false);
    // A bare "effective_size(A)" is a Float and is refused, while "effective_size(A) > 3.5" passes
    // because a comparison gives an Int.
    if (v.type != Type::Int)
      fail(n.line, "a constraint must give a number or a truth value");
    line("return " + v.text + ";");
    return out_;
  }

  std::string action(const std::vector<Stmt> &stmts)
  {
    out_.clear();
    indent_ = 1;
    for (const Stmt &s : stmts)
      statement(s);
    return out_;
  }

  // The set yields each label once, in character order, however often and in whatever order the
  // source names them.
  std::vector<char> used_labels() const { return {used_.begin(), used_.end()}; }
  bool uses_move() const { return uses_move_; }

private:
  [[noreturn]] void fail(int line, const std::string &msg) const
  {
    throw SourceError(ctx_.file, line, msg);
  }
  void line(const std::string &s) { out_ += std::string(2 * indent_, ' ') + s + "\n"; }
  std::string temp() { return "t" + std::to_string(temps_++); }
  static const char *c_type(Type t) { return t == Type::Float ? "double" : "int"; }

  // Turns a node into two coordinate expressions: label A becomes "Ai" and "Aj", "*" becomes "ti"
  // and "tj", and "pass" becomes -1, -1 where it is allowed. The generated function must define
  // the variables, which is why each use is recorded here.
  Arg point(const Node &n, bool allow_pass)
  {
    Arg a;
    a.is_point = true;
    if (n.kind == NodeKind::Move) {
      uses_move_ = true;
      a.i = "ti";
      a.j = "tj";
    } else if (n.kind == NodeKind::Label) {
      if (!ctx_.labels.count(n.label))
        fail(n.line, std::string("'") + n.label + "' is not a label of the pattern");
      used_.insert(n.label);
      a.i = std::string(1, n.label) + "i";
      a.j = std::string(1, n.label) + "j";
    } else if (n.kind == NodeKind::Pass && allow_pass) {
      a.i = "-1";
      a.j = "-1";
    } else {
      fail(n.line, allow_pass ? "expected a point, a label, '*' or 'pass'"
                              : "expected a point (a label or '*')");
    }
    return a;
  }

  // The count must be known while compiling, because it decides how many of the following
  // arguments belong to the list. A name, a sum or a number above 100 is therefore refused.
  int literal_count(const Node &n)
  {
    int v;
    if (n.kind != NodeKind::Number || !parse_int(n.text, &v) || v < 0 || v > 100)
      fail(n.line, "expected a literal count");
    return v;
  }

  // Evaluates the arguments in order and emits the call into a temporary
  // (or as a statement when its value is not wanted).
  Value call(const Node &n, bool in_action, bool as_statement)
  {
    auto it = vocabulary().find(n.text);
    if (it == vocabulary().end())
      fail(n.line, "unknown operation '" + n.text + "'");
    // Stays valid through the recursive calls below, since the vocabulary is static and not
    // changed after it is built.
    const Op &op = it->second;
    if (op.action_only && !in_action)
      fail(n.line, "'" + n.text + "' may only be used in an action");

    std::vector<Arg> args;
    size_t k = 0;
    // Must run before k moves on, as it guards the indexing of n.kids. The test is against the
    // arguments still left, not the total.
    auto need = [&](size_t count) {
      if (k + count > n.kids.size())
        fail(n.line, "too few arguments for " + n.text);
    };
    for (char kind : op.args) {
      if (kind == 'p') {
        need(1);
        args.push_back(point(n.kids[k++], false));
      } else if (kind == 'v') {
        need(1);
        Value v = expr(n.kids[k++], in_action);
        // Float values are refused as arguments. k has already moved past the argument, so it
        // gives the position counted from 1.
        if (v.type != Type::Int)
          fail(n.line, "argument " + std::to_string(k) + " of " + n.text + " must be a number");
        Arg a;
        a.value = v.text;
        args.push_back(a);
      } else {
        need(1);
        int count = literal_count(n.kids[k++]);
        // For kind n the count is the number of moves; for kind k it is one less than the number
        // of points. So "somewhere(color, 1, A, B)" reads two points and becomes "somewhere(color,
        // {{Ai, Aj}, {Bi, Bj}})".
        int points = kind == 'n' ? count : count + 1;
        if (kind == 'n' && count == 0)
          fail(n.line, n.text + " needs at least one move");
        // The points go to the operation as one braced list of
        // {row, column} pairs; the list carries its own length.
        need((size_t)points);
        Arg a;
        a.value = "{";
        for (int q = 0; q < points; q++) {
          // "pass" is accepted in a move sequence only: "play_attack_defend_n(color, 1, 2, A,
          // pass, B)" becomes "play_attack_defend_n(color, 1, {{Ai, Aj}, {-1, -1}}, Bi, Bj)".
          Arg pt = point(n.kids[k++], kind == 'n');
          a.value += (q ? ", {" : "{") + pt.pair() + "}";
        }
        a.value += "}";
        args.push_back(a);
      }
    }
    if (k != n.kids.size())
      fail(n.line, "too many arguments for " + n.text);

    std::string code = op.emit(args);
    if (as_statement) {
      line(code + ";");
      return {"", Type::Void};
    }
    // Operations without a value can stand alone as statements but not inside a condition, an
    // argument or another expression.
    if (op.result == Type::Void)
      fail(n.line, "'" + n.text + "' gives no value");
    std::string t = temp();
    line(std::string(c_type(op.result)) + " " + t + " = " + code + ";");
    return {t, op.result};
  }

  // Emits the statements the expression needs and returns text that refers to them. The caller
  // must place that text after those statements and within the same block or a nested one, where
  // the temporaries are still in scope.
  Value expr(const Node &n, bool in_action)
  {
    switch (n.kind) {
    case NodeKind::Number: {
      // Written out again in decimal, so that "08" is not read as octal.
      double d;
      if (!parse_float(n.text, &d))
        fail(n.line, "bad number '" + n.text + "'");
      if (n.text.find('.') != std::string::npos) {
        char buf[64];
        // Seventeen significant digits are enough for a double to be read back unchanged. The
        // format drops a zero fraction, so "2.0" comes out as "2" and gets ".0" added below to
        // stay a floating literal in C++.
        std::snprintf(buf, sizeof buf, "%.17g", d);
        std::string f = buf;
        if (f.find_first_of(".e") == std::string::npos)
          f += ".0";
        return {f, Type::Float};
      }
      // Keeps the literal within a 32-bit int and makes the cast to long below well defined.
      if (d > 1000000000.0)
        fail(n.line, "number '" + n.text + "' is too large");
      return {std::to_string((long)d), Type::Int};
    }
    case NodeKind::Name: {
      auto it = constants().find(n.text);
      if (it == constants().end())
        fail(n.line, "unknown name '" + n.text + "'");
      return {it->second, Type::Int};
    }
    case NodeKind::Label:
    case NodeKind::Move:
    case NodeKind::Pass:
      fail(n.line, "a point can only be the argument of an operation");
    case NodeKind::Call:
      return call(n, in_action, false);
    case NodeKind::Unary: {
      Value v = expr(n.kids[0], in_action);
      // The parentheses keep the grouping of the tree in C++, whose precedence for "!" differs
      // from the source language, and stop a double minus from merging into "--".
      return {"(" + n.text + v.text + ")", n.text == "!" ? Type::Int : v.type};
    }
    case NodeKind::Binary:
      // Must be handled before the general case, which would emit the calls of the right operand
      // unconditionally.
      if (n.text == "&&" || n.text == "||")
        return logical(n, in_action);
      {
        // Evaluated in two separate statements so that the calls of the left operand are written
        // out first.
        Value l = expr(n.kids[0], in_action);
        Value r = expr(n.kids[1], in_action);
        bool arithmetic = n.text == "+" || n.text == "-";
        // A sum is Float when either side is; a comparison gives an Int even between Floats.
        Type t = arithmetic && (l.type == Type::Float || r.type == Type::Float) ? Type::Float
                                                                               : Type::Int;
        return {"(" + l.text + " " + n.text + " " + r.text + ")", t};
      }
    }
    fail(n.line, "bad expression");
  }

  // "countlib(A) > 1 && countlib(B) > 2" first stores countlib(A) in t0 and sets t1 to whether t0
  // > 1. Inside "if (t1)" it stores countlib(B) in t2 and sets t1 again from t2 > 2. The result is
  // t1. For "||" the test is "if (!t1)".
  Value logical(const Node &n, bool in_action)
  {
    bool is_and = n.text == "&&";
    Value l = expr(n.kids[0], in_action);
    std::string t = temp();
    // Declared before the if, so that the result can still be used after the block closes. The
    // comparison with 0 reduces any number to 0 or 1.
    line("int " + t + " = (" + l.text + ") != 0;");
    line(std::string("if (") + (is_and ? "" : "!") + t + ") {");
    indent_++;
    Value r = expr(n.kids[1], in_action);
    line(t + " = (" + r.text + ") != 0;");
    indent_--;
    line("}");
    return {t, Type::Int};
  }

  void statement(const Stmt &s)
  {
    switch (s.kind) {
    case StmtKind::Call:
      call(s.expr, true, true);
      break;
    // No braces are written for a block; its statements join the surrounding C++ scope. This works
    // because temporaries have unique numbers.
    case StmtKind::Block:
      for (const Stmt &k : s.then_part)
        statement(k);
      break;
    case StmtKind::If: {
      // The calls of the condition are emitted ahead of the if line and run each time, while those
      // of a branch stay inside its braces.
      Value c = expr(s.expr, true);
      line("if (" + c.text + ") {");
      indent_++;
      for (const Stmt &k : s.then_part)
        statement(k);
      indent_--;
      if (!s.else_part.empty()) {
        line("} else {");
        indent_++;
        for (const Stmt &k : s.else_part)
          statement(k);
        indent_--;
      }
      line("}");
      break;
    }
    }
  }

  const ExprContext &ctx_;
  std::string out_;
  int indent_ = 1;
  // Never reset, so two temporaries of one generator cannot share a name.
  int temps_ = 0;
  std::set<char> used_;
  bool uses_move_ = false;
};

}  // namespace

// An exact, case-sensitive lookup, separate from the operation vocabulary: "seki_helper" can be
// called in an expression but is not accepted here.
bool is_known_helper(const std::string &name)
{
  static const std::set<std::string> helpers = {
    "basic_cut_helper", "jump_out_helper", "jump_out_far_helper", "high_handicap_helper",
    "reinforce_helper", "throw_in_atari_helper", "edge_double_sente_helper",
    "indirect_helper", "ugly_cutstone_helper", "cutstone2_helper"};
  return helpers.count(name) > 0;
}

// Runs tokenizer, parser and generator on each text. An empty text is skipped and leaves its body
// empty; a text of nothing but blanks is an error in either place.
FunctionCode compile_functions(const ExprContext &ctx, const std::string &constraint,
                               int constraint_line, const std::string &action,
                               int action_line)
{
  FunctionCode code;
  Generator gen(ctx);
  if (!constraint.empty()) {
    Node n = Parser(tokenize(constraint, constraint_line, ctx.file), ctx.file).expression();
    code.constraint_body = gen.constraint(n);
  }
  if (!action.empty()) {
    std::vector<Stmt> stmts =
        Parser(tokenize(action, action_line, ctx.file), ctx.file).statements();
    if (stmts.empty())
      throw SourceError(ctx.file, action_line, "empty action");
    code.action_body = gen.action(stmts);
  }
  // Read after both bodies are generated, because the action can add labels or a use of "*" that
  // the constraint does not have.
  code.used_labels = gen.used_labels();
  code.uses_move_point = gen.uses_move();
  return code;
}

}  // namespace patc
