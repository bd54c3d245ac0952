#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

class SwitchIndicatorGroup;

// A node of a switch network shown in the scene: on or off by the colour of one material slot,
// linked to neighbouring nodes. The group whose source it is connected to switches it.
class SwitchIndicator : public SaveableBehaviour {
 public:
  static constexpr const char* kDefaultColourProperty = "_Color";

  void Start() override;

  virtual void SetOn(bool on);
  bool IsOn() const { return is_on_; }

  SwitchIndicatorGroup* Group() const { return group_.Get(); }
  void SetGroup(SwitchIndicatorGroup* group);
  const std::vector<engine::Ref<SwitchIndicator>>& Links() const { return links_; }
  void SetLinks(std::vector<engine::Ref<SwitchIndicator>> links) { links_ = std::move(links); }
  void SetRenderer(engine::Renderer* renderer) { renderer_ = renderer; }
  void SetMaterialIndex(int index) { material_index_ = index; }
  const engine::Color& OffColour() const { return off_colour_; }
  // The colour it shows now.
  engine::Color CurrentColour() const;

  void OnDrawGizmos();

  static void RegisterType(engine::TypeBuilder<SwitchIndicator>& t);

 private:
  // The coloured material instance, or null (logged once when the slot is missing).
  engine::Material* ColouredMaterial();
  void TakeOffColour();

  engine::Ref<SwitchIndicatorGroup> group_;
  engine::Ref<engine::Renderer> renderer_;
  int material_index_ = 1;
  std::string colour_property_ = kDefaultColourProperty;
  bool is_on_ = false;
  std::vector<engine::Ref<SwitchIndicator>> links_;
  engine::Color off_colour_{1, 0, 0, 1};
  bool slot_logged_ = false;
  bool off_colour_taken_ = false;
};

}  // namespace cindral
