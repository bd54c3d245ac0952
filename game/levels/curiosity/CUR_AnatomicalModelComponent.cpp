/*
 * Passes ownership of a new graph to the base component, then forwards flag reads and writes to it
 * by name.
 */
#include "game/levels/curiosity/CUR_AnatomicalModelComponent.h"

#include <memory>

namespace cindral::levels {

CUR_AnatomicalModelComponent::CUR_AnatomicalModelComponent()
    : engine::GraphComponent(std::make_unique<CUR_AnatomicalModel>()) {}

bool CUR_AnatomicalModelComponent::GetFlag(const std::string& name) const {
  CUR_AnatomicalModel* graph = Graph();
  // False can also mean an unknown name.
  return graph != nullptr && graph->Flag(name);
}

void CUR_AnatomicalModelComponent::SetFlag(const std::string& name, bool value) {
  // Without a graph the write is dropped unlogged, unlike an unknown name.
  if (CUR_AnatomicalModel* graph = Graph()) graph->SetFlag(name, value);
}

}  // namespace cindral::levels
