#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// A fixed node of a connector network with two contact ends. Lit nodes glow: the glow moves a
// fixed fraction of the way to its target each frame while the component runs, and the
// component stops once there. A source is always lit unless frozen; a frozen node only goes
// dark. A chained node takes this node's lit state whenever it changes.
class ConnectorNode : public SaveableBehaviour {
 public:
  void Start() override;
  void Update() override;
  void LoadState(const SavedState& state, int version) override;

  void SetLit(bool lit);
  bool IsLit() const { return is_lit_; }
  // endB when true, else endA.
  engine::Transform* GetEnd(bool b) const { return b ? end_b_.Get() : end_a_.Get(); }
  void Freeze() { frozen_ = true; }
  bool IsFrozen() const { return frozen_; }
  bool IsSource() const { return is_source_; }
  void SetIsSource(bool source) { is_source_ = source; }
  float Level() const { return level_; }

  void SetEnds(engine::Transform* a, engine::Transform* b) {
    end_a_ = a;
    end_b_ = b;
  }
  ConnectorNode* Next() const { return next_.Get(); }
  void SetNext(ConnectorNode* next) { next_ = next; }
  void SetLevels(float off, float on) {
    off_level_ = off;
    on_level_ = on;
  }
  void SetFadeFactor(float factor) { fade_factor_ = factor; }

  static void RegisterType(engine::TypeBuilder<ConnectorNode>& t);

 private:
  void WriteGlow();

  engine::Ref<engine::Transform> end_a_;
  engine::Ref<engine::Transform> end_b_;
  bool is_source_ = false;
  engine::Ref<ConnectorNode> next_;
  float off_level_ = 0.2f;
  float on_level_ = 1.0f;
  float level_ = 0.1f;
  float fade_factor_ = 0.2f;
  bool frozen_ = false;

  bool is_lit_ = false;
  engine::Ref<engine::Material> material_;
  int property_id_ = -1;
};

}  // namespace cindral
