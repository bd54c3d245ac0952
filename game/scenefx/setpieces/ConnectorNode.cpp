#include "game/scenefx/setpieces/ConnectorNode.h"

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/core/MathUtil.h"
#include "game/scenefx/materials/SolveGlowFader.h"

namespace cindral {

void ConnectorNode::Start() {
  property_id_ = engine::Shader::PropertyToID(SolveGlowFader::kPropertyA);
  if (auto* renderer = GetComponent<engine::Renderer>()) material_ = renderer->Material();
  if (material_.Get() == nullptr)
    engine::Log::Warning("ConnectorNode: no renderer material; the node does not glow", this);
  if (is_source_ && !frozen_) is_lit_ = true;
  // Runs until the glow has reached the value of its state.
}

void ConnectorNode::SetLit(bool lit) {
  if (frozen_ && !is_lit_) return;
  bool now = frozen_ ? false : (lit || is_source_);
  if (now == is_lit_) return;
  // Set before the chain is told, so a chain that loops back ends here.
  is_lit_ = now;
  if (ConnectorNode* next = next_.Get()) next->SetLit(now);
  SetEnabled(true);
}

void ConnectorNode::WriteGlow() {
  if (engine::Material* material = material_.Get()) material->SetFloat(property_id_, level_);
}

void ConnectorNode::Update() {
  float target = is_lit_ ? on_level_ : off_level_;
  // A fixed fraction per frame, so the fade follows the frame rate.
  level_ = engine::Mathf::Lerp(level_, target, fade_factor_);
  WriteGlow();
  if (MathUtil::ApproxEqualDefault(level_, target)) SetEnabled(false);
}

void ConnectorNode::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  if (frozen_) SetLit(false);
  SetEnabled(true);  // the restored glow is written by the next frame
}

void ConnectorNode::RegisterType(engine::TypeBuilder<ConnectorNode>& t) {
  using C = ConnectorNode;
  t.Base<SaveableBehaviour>()
      .Field("endA", &C::end_a_)
      .Field("endB", &C::end_b_)
      .SaveField("isSource", &C::is_source_)
      .Field("next", &C::next_)
      .Field("offLevel", &C::off_level_)
      .Field("onLevel", &C::on_level_)
      .SaveField("level", &C::level_)
      .Field("fadeFactor", &C::fade_factor_)
      .SaveField("frozen", &C::frozen_)
      .SaveField("isLit", &C::is_lit_)
      .Message("Freeze", &C::Freeze);
}

}  // namespace cindral
