#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/camera/ShowSuperZoomEffect.h"

namespace cindral::levels {

// The anatomical model of the curiosity area. Four receivers take the model's items: the first
// drives the mechanism and wakes the third receiver, the second opens the compartment and wakes
// the key pickup, whose message dismissed closes it again, shows the swap objects and sets the
// third flag; the third starts the zoom cutscene and the zoom effect beside it, and zooming in
// plays a movie after which the lens pickup is revealed; taking the lens ends the effect. The
// viewer-release item raises and switches on the viewer device; the model-release item frees
// the model, switches the viewer off and lowers it. The check button tests the model: solved,
// the model is put away and the ending wakes the material piece, whose two materials set the
// first and second flags; both set, the finale hands a hint and an event to the house.
//
// Nested in the area's graph, which keeps the three flags with its own saver; its external
// output is never raised. The graph saves nothing itself: stages are carried by puzzle states,
// visibility, saved clips, the viewer's record and the inventory.
class CUR_AnatomicalModel : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/CUR_AnatomicalModel";
  // The exposed flags, in the component's order.
  static constexpr const char* kFlags[] = {"firstMaterialApplied", "secondMaterialApplied",
                                           "compartmentDetailSeen"};
  static constexpr int kFlagCount = 3;
  static constexpr const char* kExternalOutput = "External_1";
  // The nested zoom-effect graphs' labels.
  static constexpr const char* kFirstZoomEffect = "G001";
  static constexpr const char* kSecondZoomEffect = "G002";

  CUR_AnatomicalModel();
  ~CUR_AnatomicalModel() override;

  // A flag by name; false for a name that is not one.
  bool Flag(const std::string& name) const;
  // Logged for a name that is not a flag.
  void SetFlag(const std::string& name, bool value);

  ShowSuperZoomEffect& FirstZoomEffect() { return first_zoom_; }
  ShowSuperZoomEffect& SecondZoomEffect() { return second_zoom_; }

  static void RegisterType(engine::TypeBuilder<CUR_AnatomicalModel>& t) {
    t.Base<engine::ScriptGraph>();
  }

 private:
  class Builder;
  ShowSuperZoomEffect first_zoom_;
  ShowSuperZoomEffect second_zoom_;
};

}  // namespace cindral::levels
