#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/core/TouchRecord.h"

namespace cindral {

using engine::Vector3;

class TouchInterface;

// The touch input manager: turns platform touches (or the mouse) into touch records, decides
// once per new finger which receiver owns it, and then delivers start, move and end to that
// owner. Concrete back-ends implement PollInput.
class ControlManagerBase : public engine::Behaviour {
 public:
  using Interceptor = std::function<bool(const Vector2& normalised_position)>;
  using PositionFilter = std::function<Vector2(const Vector2& position)>;
  using Filter = std::function<bool(const TouchRecord& touch)>;

  ControlManagerBase();
  ~ControlManagerBase() override;

  // The manager of the current scene (the last one to wake), or null.
  static ControlManagerBase* Instance();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // One interceptor at a time; a false answer drops the new touch.
  void SetTouchInterceptor(Interceptor interceptor);
  void ClearTouchInterceptor();
  bool HasInterceptor() const { return static_cast<bool>(interceptor_); }
  // Changes with every SetTouchInterceptor: an owner that goes away clears the interceptor only
  // while it is still the one it installed.
  int InterceptorGeneration() const { return interceptor_generation_; }

  bool InputDisabled() const { return input_disabled_; }
  void SetInputDisabled(bool disabled);
  void EndAllTouches();

  void CreatePositionFilters(int slot_count);
  // A slot outside the array is refused with an error (nothing is stored).
  void SetPositionFilter(PositionFilter filter, int slot);

  // A true answer drops the new touch (the game controller's over-interface test).
  void SetTouchFilter(Filter filter) { touch_filter_ = std::move(filter); }

  int LayerMask() const { return layer_mask_; }
  void SetLayerMask(int mask) { layer_mask_ = mask; }

  engine::Behaviour* InterceptorBehaviour() const { return interceptor_behaviour_.Get(); }
  void SetInterceptorBehaviour(engine::Behaviour* b) { interceptor_behaviour_ = b; }

  int TouchCount() const { return static_cast<int>(touches_.size()); }
  bool HasTouches() const { return !touches_.empty(); }
  // Null (with an error) outside the list.
  std::shared_ptr<TouchRecord> GetTouch(int index) const;
  // The first live touch with that id that is not cancelled.
  std::shared_ptr<TouchRecord> FindTouch(int finger_id) const;
  void HandOverAllTouches(TouchInterface* receiver);

  // Called by PollInput with screen pixels.
  void TouchBegan(int finger_id, float x, float y);
  void TouchMoved(int finger_id, float x, float y);
  void TouchEnded(int finger_id);

  int LastLandscapeOrientation() const { return last_landscape_orientation_; }
  virtual Vector3 AverageAcceleration() { return Vector3::Zero(); }
  virtual bool UsingMouse() const { return false; }

  static void RegisterType(engine::TypeBuilder<ControlManagerBase>& t);

 protected:
  virtual void PollInput() = 0;

 private:
  // Filters, normalises and converts to camera pixels; false without a main camera.
  bool Convert(float x, float y, Vector2& normalised, Vector2& pixels) const;
  TouchInterface* FindOwner(const Vector2& pixels) const;
  void RemoveTouch(const TouchRecord* touch);
  // While the input is off, the new touches that land on no interface element are reported as
  // refused (TouchRefusal).
  void ReportRefusedWhileDisabled() const;

  int layer_mask_ = 0;
  std::vector<std::shared_ptr<TouchRecord>> touches_;
  int last_landscape_orientation_ = 0;
  bool input_disabled_ = false;
  Ref<engine::Behaviour> interceptor_behaviour_;
  Interceptor interceptor_;
  int interceptor_generation_ = 0;
  std::vector<PositionFilter> position_filters_;
  Filter touch_filter_;
};

}  // namespace cindral
