/*
 * Folds the current values of a row of activators into one number and solves or unsolves the item
 * by comparing that number with the target. Start checks the row and subscribes to its activators,
 * so a later change in one runs OnActivated, then Evaluate, then Result. State changes travel the
 * other way, from this item out to the activators.
 */
#include "game/puzzles/framework/PuzzleItemActivatorCombo.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace cindral {

void PuzzleItemActivatorCombo::Start() {
  PuzzleItem::Start();
  if (activators_.empty()) {
    ReportConfigurationError("Activators", "the list is empty");
    return;
  }
  // The whole row is checked before the first subscription, so one missing entry leaves the item
  // listening to none of them.
  for (size_t i = 0; i < activators_.size(); ++i) {
    if (activators_[i].Get() == nullptr) {
      ReportConfigurationError("Activators", engine::Str("entry ", i, " is missing"));
      return;
    }
  }
  for (const auto& activator : activators_)
    activator->Activated.Add(this, &PuzzleItemActivatorCombo::OnActivated);
}

void PuzzleItemActivatorCombo::OnActivated(engine::Object* sender, const engine::EventArgs& args) {
  Evaluate();
}

int PuzzleItemActivatorCombo::Result() const {
  if (activators_.empty() || activators_.front().Get() == nullptr) {
    engine::Log::Error(engine::Str("The activator combination ", GetGameObject()->Name(),
                                   " has no first activator to start from"),
                       this);
    return 0;
  }
  // The first entry's operation is not applied: 6 with subtract still starts the row at 6.
  int r = activators_.front()->Current().value;
  for (size_t i = 1; i < activators_.size(); ++i) {
    // An activator destroyed since start drops out of the row.
    if (const LinkedActivator* activator = activators_[i].Get()) r = activator->Current().Apply(r);
  }
  return r;
}

void PuzzleItemActivatorCombo::Evaluate() {
  // Result gives 0 for a row it cannot start, which would match a target of 0, so that case never
  // reaches the comparison.
  if (activators_.empty() || activators_.front().Get() == nullptr) {
    Result();  // logs
    Unsolve();
    return;
  }
  if (Result() == target_value_) {
    ItemSolved();
  } else {
    Unsolve();
  }
}

void PuzzleItemActivatorCombo::OnStateChanged(int state) {
  PuzzleItem::OnStateChanged(state);
  for (const auto& activator : activators_)
    if (LinkedActivator* a = activator.Get()) a->SetItemState(state);
}

void PuzzleItemActivatorCombo::RegisterType(engine::TypeBuilder<PuzzleItemActivatorCombo>& t) {
  t.Base<PuzzleItem>()
      .Field("TargetValue", &PuzzleItemActivatorCombo::target_value_)
      .Field("Activators", &PuzzleItemActivatorCombo::activators_);
}

}  // namespace cindral
