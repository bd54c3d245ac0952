#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Coroutine.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// A watched item and the two lamps that show its place in the sequence.
struct PulseEntry {
  engine::Ref<PuzzleItem> item;
  std::vector<engine::Ref<engine::Renderer>> renderers;

  static void RegisterStruct(engine::StructBuilder<PulseEntry>& b);
};

// Watches items that must be solved in list order. Each one solved in turn fades its lamps to
// the lit colour; one solved ahead of its turn flashes every lamp in the warning colour and
// fades them out, and the sequence starts again. The last one in order disables them all,
// plays the completion animation and solves this item. While a fade or flash runs the watched
// items are disabled, and enabled again at its end unless the sequence is already complete.
class PuzzleItemMaterialPulse : public PuzzleItem {
 public:
  static constexpr const char* kDefaultColourProperty = "_EmissionColor";
  static constexpr const char* kLampKeyword = "_EMISSION";

  void Start() override;
  void OnDestroy() override;

  void SetAllItemsState(int state);
  // Index of the last entry lit in order, -1 for none.
  int LastLit() const { return last_lit_; }

  void SetEntries(std::vector<PulseEntry> entries) { entries_ = std::move(entries); }
  void SetCompletionAnimation(engine::Animation* animation) { completion_animation_ = animation; }
  void SetColours(const engine::Color& unlit, const engine::Color& lit,
                  const engine::Color& warning);
  void SetFlash(float frequency, float duration);
  void SetFadeRate(float rate) { fade_rate_ = rate; }
  void SetMaterialIndex(int index) { material_index_ = index; }
  // The lamp colour of an entry's first lamp with a material; unlit when it has none.
  engine::Color LampColour(int entry);

  static void RegisterType(engine::TypeBuilder<PuzzleItemMaterialPulse>& t);

 private:
  void OnItemSolved(engine::Object* sender, const engine::EventArgs& args);
  // The lamp material of a renderer; null (logged once) when it has none at MaterialIndex.
  engine::Material* LampMaterial(engine::Renderer* renderer);
  // The material of the entry's first lamp that has one, or null.
  engine::Material* FirstLampMaterial(int entry);
  void SetLampColour(int entry, const engine::Color& colour);
  // The watched items follow the fades only while the sequence is open.
  void SetItemsStateWhileOpen(int state);
  engine::Coroutine Fade(int entry, engine::Color colour);
  engine::Coroutine Flash(int entry);

  std::vector<PulseEntry> entries_;
  std::string colour_property_ = kDefaultColourProperty;
  int material_index_ = 1;
  engine::Ref<engine::Animation> completion_animation_;
  engine::Color unlit_colour_{0, 0, 0, 1};
  engine::Color lit_colour_{0, 0, 1, 1};
  engine::Color warning_colour_{1, 0, 0, 1};
  float flash_frequency_ = 1.0f;
  float flash_duration_ = 3.0f;
  float fade_rate_ = 6.0f;

  int last_lit_ = -1;
  bool material_logged_ = false;
};

}  // namespace cindral
