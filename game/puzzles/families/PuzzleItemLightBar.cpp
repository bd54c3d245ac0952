/*
 * Fades the alpha of each mesh vertex toward a target byte and lets a finger raise those targets.
 * Paint sets nearby targets to the lit byte, Evaluate counts them and either fills the bar or
 * clears it, and Update carries the difference into the mesh colours frame by frame. Start has to
 * come first, as it sizes the arrays that the rest index by vertex. Update switches the component
 * off once colours and targets agree, so the methods that change targets switch it on again.
 */
#include "game/puzzles/families/PuzzleItemLightBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Color32;
using engine::Mathf;
using engine::Vector3;

namespace {
const PuzzleItemLightBar::Settings& DefaultSettings() {
  static const PuzzleItemLightBar::Settings kDefault;
  return kDefault;
}
}  // namespace

void PuzzleItemLightBar::Start() {
  engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
  engine::Mesh* mesh = filter != nullptr ? filter->GetMesh() : nullptr;
  if (mesh == nullptr) {
    engine::Log::Error(engine::Str("The light bar ", GetGameObject()->Name(),
                                   " has no mesh to light; it stays dark"),
                       this);
    mesh_.Reset();
    targets_.clear();
    colours_.clear();
    SetEnabled(false);
    return;
  }
  mesh_ = mesh;
  size_t n = mesh->Vertices().size();
  targets_.assign(n, UnlitAlpha());
  colours_.assign(n, Color32(255, 255, 255, 0));
  painted_indices_.reserve(n);
  mesh->SetColors32(colours_);
}

const PuzzleItemLightBar::Settings& PuzzleItemLightBar::Current() const {
  return settings_ != nullptr ? *settings_ : DefaultSettings();
}

// The bar's own offset is added before scaling, so bars that share one record can differ in
// brightness: level 1 with offset -0.2 gives 0.8 * 255 = 204.
uint8_t PuzzleItemLightBar::AlphaOf(float level) const {
  // Out-of-range levels stop at the ends of the byte rather than wrapping round.
  int a = Mathf::RoundToInt((level + level_offset_) * 255.0f);
  return static_cast<uint8_t>(std::clamp(a, 0, 255));
}

uint8_t PuzzleItemLightBar::LitAlpha() const { return AlphaOf(Current().lit_level); }
uint8_t PuzzleItemLightBar::UnlitAlpha() const { return AlphaOf(Current().unlit_level); }

int PuzzleItemLightBar::Chain(PuzzleItemLightBar* (&chain)[kMaxChain]) {
  int n = 0;
  for (PuzzleItemLightBar* bar = this; bar != nullptr; bar = bar->twin_.Get()) {
    // Both tests come before the write below, so the array cannot overrun. With A and B as each
    // other's twins, the walk from A stores both, meets A again and returns 2. A chain of exactly
    // 32 ends without the error; a 33rd bar brings it.
    if (std::find(chain, chain + n, bar) != chain + n || n == kMaxChain) {
      if (!loop_logged_) {
        loop_logged_ = true;
        engine::Log::Error(engine::Str("The twins of the light bar ", GetGameObject()->Name(),
                                       " loop back or run on too long; each is used once"),
                           this);
      }
      break;
    }
    chain[n++] = bar;
  }
  return n;
}

void PuzzleItemLightBar::SetOwner(std::shared_ptr<const Settings> settings) {
  PuzzleItemLightBar* chain[kMaxChain];
  int n = Chain(chain);
  for (int i = 0; i < n; ++i) chain[i]->settings_ = settings;
}

void PuzzleItemLightBar::Paint(const Vector3& world_point) {
  painted_ = false;
  engine::Mesh* mesh = mesh_.Get();
  if (mesh == nullptr) return;
  const std::vector<Vector3>& vertices = mesh->Vertices();
  size_t n = std::min(vertices.size(), targets_.size());
  engine::Matrix4x4 to_world = GetTransform()->LocalToWorldMatrix();
  float radius = Current().paint_radius;
  float radius_squared = radius * radius;
  uint8_t lit = LitAlpha();
  painted_indices_.clear();
  for (size_t i = 0; i < n; ++i) {
    // Squared lengths spare a square root per vertex. A vertex exactly at the radius is not
    // painted, so a radius of 0 paints nothing.
    if ((to_world.MultiplyPoint3x4(vertices[i]) - world_point).SqrMagnitude() >= radius_squared)
      continue;
    targets_[i] = lit;
    painted_indices_.push_back(static_cast<int>(i));
  }
  if (painted_indices_.empty()) return;
  painted_ = true;
  SetEnabled(true);
  PuzzleItemLightBar* chain[kMaxChain];
  int links = Chain(chain);
  // Entry 0 is this bar, already painted. Twins are matched by vertex index, not by position, and
  // each gets the lit byte of its own offset, which its EvaluateSelf will count.
  for (int k = 1; k < links; ++k) {
    PuzzleItemLightBar* twin = chain[k];
    uint8_t twin_lit = twin->LitAlpha();
    // A twin with fewer vertices has nothing at the higher indices.
    int count = static_cast<int>(twin->targets_.size());
    for (int i : painted_indices_)
      if (i < count) twin->targets_[i] = twin_lit;
    twin->SetEnabled(true);
  }
}

void PuzzleItemLightBar::ClearSelf() {
  // Only the targets drop here; the shown alpha follows in Update, so a cleared bar fades out
  // instead of going dark at once.
  std::fill(targets_.begin(), targets_.end(), UnlitAlpha());
  lit_ = false;
  SetEnabled(true);
}

void PuzzleItemLightBar::Clear() {
  PuzzleItemLightBar* chain[kMaxChain];
  int n = Chain(chain);
  for (int i = 0; i < n; ++i) chain[i]->ClearSelf();
}

bool PuzzleItemLightBar::EvaluateSelf() {
  uint8_t lit = LitAlpha();
  // A vertex counts as painted when its target equals the lit byte. With 10 vertices and a
  // fraction of 0.8, 7 fail and 8 pass; with no vertices, 0 is not below 0 and the bar lights.
  size_t painted = static_cast<size_t>(std::count(targets_.begin(), targets_.end(), lit));
  if (static_cast<float>(painted) < Current().lit_fraction * static_cast<float>(targets_.size())) {
    // Clear, not ClearSelf: Evaluate has already been through the twins after this bar, and those
    // found lit must go dark with it.
    Clear();
    return false;
  }
  std::fill(targets_.begin(), targets_.end(), lit);
  lit_ = true;
  SetEnabled(true);
  return true;
}

bool PuzzleItemLightBar::Evaluate() {
  PuzzleItemLightBar* chain[kMaxChain];
  int n = Chain(chain);
  // The last twin first, as each bar evaluates its twin before itself.
  for (int i = n - 1; i > 0; --i) chain[i]->EvaluateSelf();
  return EvaluateSelf();
}

void PuzzleItemLightBar::ShareSettings(const List& bars,
                                       const std::shared_ptr<const Settings>& settings) {
  for (const auto& ref : bars)
    if (PuzzleItemLightBar* bar = ref.Get()) bar->SetOwner(settings);
}

PuzzleItemLightBar* PuzzleItemLightBar::Nearest(const List& bars, const Vector3& world_point) {
  PuzzleItemLightBar* best = nullptr;
  float best_distance = std::numeric_limits<float>::max();
  for (const auto& ref : bars) {
    PuzzleItemLightBar* bar = ref.Get();
    if (bar == nullptr) continue;
    float d = bar->DistanceTo(world_point);
    if (d < best_distance) {
      best = bar;
      best_distance = d;
    }
  }
  return best;
}

bool PuzzleItemLightBar::LitExactly(const List& bars, const List& symbol_bars) {
  // Only bars in this list are looked at: a symbol bar absent from it does not affect the result,
  // and an empty list gives true.
  for (const auto& ref : bars) {
    PuzzleItemLightBar* bar = ref.Get();
    if (bar == nullptr) continue;
    bool belongs = std::any_of(symbol_bars.begin(), symbol_bars.end(),
                               [bar](const auto& b) { return b.Get() == bar; });
    if (bar->IsLit() != belongs) return false;
  }
  return true;
}

float PuzzleItemLightBar::DistanceTo(const Vector3& world_point) const {
  const engine::Mesh* mesh = mesh_.Get();
  if (mesh == nullptr) return std::numeric_limits<float>::max();
  return mesh->NearestVertexDistance(GetTransform()->LocalToWorldMatrix(), world_point);
}

void PuzzleItemLightBar::Update() {
  engine::Mesh* mesh = mesh_.Get();
  if (mesh == nullptr) {
    SetEnabled(false);
    return;
  }
  const Settings& s = Current();
  float up = MathUtil::Damp(s.fade_up_rate);
  float down = MathUtil::Damp(s.fade_down_rate);
  bool changed = false;
  // Plain pointers: the byte writes could alias the vectors' own fields for the compiler.
  Color32* colours = colours_.data();
  const uint8_t* targets = targets_.data();
  const size_t n = std::min(colours_.size(), targets_.size());
  for (size_t i = 0; i < n; ++i) {
    int alpha = colours[i].a;
    int target = targets[i];
    if (alpha == target) continue;
    float t = alpha < target ? up : down;
    // From 0 toward 255 with t = 0.2 the steps are 51, then 92. From 253 the result is 253.4,
    // which rounds back to 253 and needs the nudge below.
    int next =
        Mathf::RoundToInt(Mathf::Lerp(static_cast<float>(alpha), static_cast<float>(target), t));
    // Near the target a step rounds to nothing: move on by one so the fade arrives.
    if (next == alpha) next += alpha < target ? 1 : -1;
    colours[i].a = static_cast<uint8_t>(std::clamp(next, 0, 255));
    changed = true;
  }
  mesh->SetColors32(colours_);
  // Switches off only in a frame that found nothing to change, so the last step has already
  // reached the mesh.
  if (!changed) SetEnabled(false);
}

void PuzzleItemLightBar::RegisterType(engine::TypeBuilder<PuzzleItemLightBar>& t) {
  t.Base<engine::Behaviour>()
      .Description(
          "A lightable part of a symbol that can be 'painted' by moving your finger over it.")
      .Field("Twin", &PuzzleItemLightBar::twin_)
      .Field("LevelOffset", &PuzzleItemLightBar::level_offset_);
}

}  // namespace cindral
