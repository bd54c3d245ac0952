#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace cindral {

// What the object's level data lacks for a player to solve it at all, read from the data alone
// (woken or not): its puzzle item's own lack (a dial with no zones or no solution order, a
// slider with no track), or a selector, its own or the one whose lever it is, with no slots.
// Empty when nothing is lacking.
std::string NoWayToSolve(const engine::GameObject& object);

}  // namespace cindral
