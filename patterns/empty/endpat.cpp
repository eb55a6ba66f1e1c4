// The endgame table while its source patterns/endpat.pat is not written:
// the end marker alone.  The move generator matches no table that holds
// no record, so the endgame scan finds nothing.  Built only while the
// source is absent (patterns/CMakeLists.txt).
#include "patterns.h"

struct pattern endpat[] = {{}};
struct pattern_db endpat_db = {-1, endpat};
