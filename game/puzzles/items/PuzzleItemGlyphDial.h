#pragma once

#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// A glyph around the dial: the pointer angle at which it sits and the renderer that lights.
struct DialGlyph {
  float angle = 0.0f;
  engine::Ref<engine::Renderer> glyph_renderer;
  // Run time.
  float brightness = 0.0f;

  static void RegisterStruct(engine::StructBuilder<DialGlyph>& b);
};

// Turns the dial's total angle into the pointer's: total x |ratio| - offset.
struct PointerGearing {
  float gear_ratio = 1.0f;
  float angle_offset = 0.0f;

  static void RegisterStruct(engine::StructBuilder<PointerGearing>& b);
};

// A code entered with a turning dial: a glyph the pointer rests on for a moment (slower than
// MaxDwellSpeed for DwellTime) is selected and lights. The code's glyphs selected in order
// solve the item; a wrong glyph starts the entry again. Entered glyphs stay lit, and once
// solved exactly the code's glyphs do. Runs from the first change to the active state.
class PuzzleItemGlyphDial : public PuzzleItem {
 public:
  // The float of each glyph renderer's own material that shows its brightness.
  static constexpr const char* kBrightnessProperty = "_Brightness";

  void Start() override;
  void Update() override;
  void OnStateChanged(int state) override;

  // The glyph under the pointer (first within PointTolerance), or -1.
  int PointedGlyph() const;
  int Progress() const { return progress_; }
  int SelectedGlyph() const { return selected_; }
  float Brightness(int glyph) const;

  void SetDial(PuzzleItemRotatable* dial) { dial_ = dial; }
  void SetGlyphs(std::vector<DialGlyph> glyphs) { glyphs_ = std::move(glyphs); }
  void SetCodeSequence(std::vector<int> code) { code_sequence_ = std::move(code); }
  void SetPointTolerance(float degrees) { point_tolerance_ = degrees; }
  void SetGlowDamping(float damping) { glow_damping_ = damping; }
  void SetDwellTime(float seconds) { dwell_time_setting_ = seconds; }
  void SetMaxDwellSpeed(float speed) { max_dwell_speed_ = speed; }
  void SetPointerGearing(const PointerGearing& gearing) { pointer_gearing_ = gearing; }
  void SetLitValue(float value) { lit_value_ = value; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemGlyphDial>& t);

 private:
  bool InCode(int glyph, int count) const;
  void Apply(DialGlyph& glyph);

  engine::Ref<PuzzleItemRotatable> dial_;
  std::vector<DialGlyph> glyphs_;
  std::vector<int> code_sequence_;
  float point_tolerance_ = 10.0f;
  float glow_damping_ = 0.2f;
  float dwell_time_setting_ = 0.5f;
  float max_dwell_speed_ = 1.0f;
  PointerGearing pointer_gearing_;
  float lit_value_ = 5.0f;

  int property_id_ = -1;
  int progress_ = 0;
  int selected_ = -1;
  int pointed_ = -1;
  float dwell_time_ = -1.0f;
  bool missing_renderer_logged_ = false;
};

}  // namespace cindral
