/*
 * Nests the three puzzle graphs under the labels that key their saved variables, and gives each
 * component its own graph.
 */
#include "game/levels/japan/JPN_Main.h"

#include <memory>

namespace cindral::levels {

JPN_Main::JPN_Main() {
  Nest(kShelvesLabel, shelves_);
  Nest(kPagodaBoxLabel, pagoda_box_);
  Nest(kDragonLabel, dragon_);
}

JPN_Main_Component::JPN_Main_Component() : engine::GraphComponent(std::make_unique<JPN_Main>()) {}

}  // namespace cindral::levels
