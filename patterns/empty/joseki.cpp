// The joseki table while its source patterns/joseki.pat is not written:
// the end marker alone.  The move generator matches no table that holds
// no record, so the joseki scan finds nothing.  Built only while the
// source is absent (patterns/CMakeLists.txt).
#include "patterns.h"

struct pattern joseki[] = {{}};
struct pattern_db joseki_db = {-1, joseki};
