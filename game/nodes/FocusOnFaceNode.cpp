#include "game/nodes/FocusOnFaceNode.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimits.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"

namespace cindral {
namespace {

// Shared by every copy of a camera waiter: when the last copy goes without the waiter having
// been called (a later move replaced it), the move will never finish for it.
class WaiterDrop {
 public:
  explicit WaiterDrop(std::function<void()> dropped) : dropped_(std::move(dropped)) {}
  WaiterDrop(const WaiterDrop&) = delete;
  WaiterDrop& operator=(const WaiterDrop&) = delete;
  ~WaiterDrop() {
    if (!called_ && dropped_) dropped_();
  }
  void MarkCalled() { called_ = true; }
  bool Called() const { return called_; }

 private:
  std::function<void()> dropped_;
  bool called_ = false;
};

}  // namespace

FocusOnFaceNode::FocusOnFaceNode() = default;

FocusOnFaceNode::~FocusOnFaceNode() = default;

void FocusOnFaceNode::In(engine::GameObject* face, float speed_factor,
                         engine::GameObject* transition_transform, bool calculate_radius,
                         bool block_input, bool play_zoom_audio) {
  if (!engine::IsAlive(face)) return;
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) {
    engine::Log::Error("Focus On Face: there is no game controller");
    return;
  }
  Face* target = face->GetComponent<Face>();
  // The controller does nothing for an object without a face: nothing would end a block.
  if (target == nullptr) {
    engine::Log::Error(engine::Str(Placement(), " (Focus On Face): '", face->Name(),
                                   "' has no Face; the camera stays"),
                       face);
    block_.Release();
    return;
  }
  if (block_input) {
    block_.Want();
  } else {
    block_.Release();
  }
  if (calculate_radius) {
    if (CameraLimits* limits = target->FocusSettings()) limits->CalculateRadius();
  }
  int focus = ++focuses_;
  auto alive = std::weak_ptr<int>(alive_token_);
  // A waiter dropped uncalled (its queued cutscene went with its scene) lets the block go too,
  // unless a newer focus of the node holds it.
  auto waiter = std::make_shared<WaiterDrop>([this, alive, focus] {
    if (alive.lock() && focus == focuses_) block_.Release();
  });
  engine::Transform* point =
      engine::IsAlive(transition_transform) ? transition_transform->GetTransform() : nullptr;
  bool moved = controller->FocusOnFace(
      face,
      [this, alive, focus, waiter] {
        waiter->MarkCalled();
        if (alive.lock()) OnFocusFinished(focus);
      },
      false, point, play_zoom_audio);
  // Refused without a callback: the block would never be let go.
  if (!moved && !waiter->Called() && focus == focuses_) block_.Release();
  if (CameraController* driver = controller->GetCameraController())
    driver->SetSpeedFactor(speed_factor);
}

void FocusOnFaceNode::OnFocusFinished(int focus) {
  if (focus == focuses_) block_.Release();
  if (Finished.HasHandlers()) Finished.Invoke(this);
}

void FocusOnFaceNode::OnEnable() { block_.SetOwnerActive(true); }

void FocusOnFaceNode::OnDisable() { block_.SetOwnerActive(false); }

void FocusOnFaceNode::OnDestroy() { block_.Release(); }

void FocusOnFaceNode::RegisterType(engine::TypeBuilder<FocusOnFaceNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void FocusOnFaceNode::DescribeSockets(engine::NodeAdapter<FocusOnFaceNode>& a) {
  int face = a.Socket("Face");
  int speed = a.Socket("Speed Factor", 1.0f);
  int transition = a.Socket("Transition Transform");
  int radius = a.Socket("Calculate cam radius", false);
  int block = a.Socket("Block Physical Input", true);
  int zoom_audio = a.Socket("Play zoom audio", false);
  a.NeedsReportedByNode(face, "Face");
  a.Input("In",
          [=](FocusOnFaceNode& n, const engine::SocketValues& s) {
            n.In(s.Object(face), s.Float(speed), s.Object(transition), s.Bool(radius),
                 s.Bool(block), s.Bool(zoom_audio));
          })
      .Output("Out", &FocusOnFaceNode::Out)
      .Raises("Finished", &FocusOnFaceNode::Finished);
}

}  // namespace cindral
