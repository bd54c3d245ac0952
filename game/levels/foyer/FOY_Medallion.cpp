/*
 * Hands the shared MedallionGraph the foyer's names for the puzzle, disc, place, item, socket and
 * checkpoint, and gives the component a graph of its own.
 */
#include "game/levels/foyer/FOY_Medallion.h"

#include <memory>

#include "game/levels/foyer/FoyerData.h"

namespace cindral::levels {

FOY_Medallion::FOY_Medallion()
    : MedallionGraph(
          {kPuzzle, kDisc, kDiscPlace, kFoyerMedallionItem, kFoyerMedallionSocket, kCheckpoint}) {}

FOY_MedallionComponent::FOY_MedallionComponent()
    : engine::GraphComponent(std::make_unique<FOY_Medallion>()) {}

}  // namespace cindral::levels
