/*
 * Fills the shared medallion graph with the hub's names and gives its component an instance of
 * that graph.
 */
#include "game/levels/foyer/HUB_Medallion.h"

#include <memory>

#include "game/levels/foyer/FoyerData.h"

namespace cindral::levels {

// The order must follow Names: all six are plain strings, so a swapped pair still compiles.
HUB_Medallion::HUB_Medallion()
    : MedallionGraph(
          {kPuzzle, kDisc, kDiscPlace, kHubMedallionItem, kHubMedallionSocket, kCheckpoint}) {}

HUB_MedallionComponent::HUB_MedallionComponent()
    : engine::GraphComponent(std::make_unique<HUB_Medallion>()) {}

}  // namespace cindral::levels
