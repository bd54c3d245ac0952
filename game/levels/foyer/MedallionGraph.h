#pragma once

#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The form both medallion graphs share: the medallion puzzle solved gives the medallion item
// its fitted state, activates a foyer socket through the cross-scene registry (so it is active
// whenever the foyer loads), moves a disc onto its marker in local space and saves. The graph
// keeps no flag: every solve repeats all four steps.
class MedallionGraph : public engine::ScriptGraph {
 public:
  struct Names {
    const char* puzzle;  // the medallion puzzle item
    const char* moved;   // the object moved into place
    const char* place;   // where it goes
    const char* item;    // the medallion inventory item
    const char* socket;  // the foyer object made active
    const char* checkpoint;
  };

 protected:
  explicit MedallionGraph(const Names& names);
};

}  // namespace cindral::levels
