/*
 * Runs the immediate-mode GUI: once a frame RunGui turns the input into events and sends each one
 * through all eligible clients' OnGui. Every event calls the same code again, so controls are
 * matched between events by a number counted up per client and kept together with the client
 * pointer. Layout groups, matrix, colour and the control counter belong to one OnGui call and
 * start afresh in RunClient, while the pressed control, the keyboard focus and the depth outlive
 * it. Only the repaint records commands, which replace the published list when the frame's events
 * are done.
 */
#include "engine/ui/GuiSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/GuiClient.h"

namespace engine {
namespace {

constexpr float kSpacing = 4.0f;

// Orders by execution order, then by creation. Clients that are not Behaviours go last and count
// as equal to one another, which keeps this a valid ordering for the sort.
bool ComesFirst(GuiClient* a, GuiClient* b) {
  auto* ba = dynamic_cast<Behaviour*>(a);
  auto* bb = dynamic_cast<Behaviour*>(b);
  if (ba == nullptr || bb == nullptr) return ba != nullptr;
  int oa = ba->Type() != nullptr ? ba->Type()->ExecutionOrder() : 0;
  int ob = bb->Type() != nullptr ? bb->Type()->ExecutionOrder() : 0;
  if (oa != ob) return oa < ob;
  return ba->CreationSequence() < bb->CreationSequence();
}

}  // namespace

// Outside a pass callers get a default event instead of whatever the last pass left behind.
const GuiEvent& GuiEvent::Current() {
  static const GuiEvent kOutside;
  GuiSystem* gui = GuiSystem::Current();
  return gui != nullptr && gui->InPass() ? gui->Event() : kOutside;
}

GuiSystem::~GuiSystem() {
  // A client that outlives the system is left with null, not a dangling pointer.
  for (GuiClient* c : clients_) c->system_ = nullptr;
}

GuiSystem* GuiSystem::Current() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<GuiSystem>() : nullptr;
}

void GuiSystem::AddClient(GuiClient* client) {
  client->system_ = this;
  clients_.push_back(client);
}

// May run in the middle of a pass. Every pointer to the client is dropped here, because the press,
// the focus and the running client are all kept as raw pointers.
void GuiSystem::RemoveClient(GuiClient* client) {
  std::erase(clients_, client);
  client->system_ = nullptr;
  if (hot_client_ == client) {
    hot_client_ = nullptr;
    hot_control_ = 0;
  }
  if (keyboard_client_ == client) {
    keyboard_client_ = nullptr;
    keyboard_control_ = 0;
  }
  // Ends the pass for the rest of this OnGui: InPass is false from here on, and RunClient sees the
  // null and leaves the behaviour alone.
  if (client_ == client) client_ = nullptr;
}

void GuiSystem::RunGui() {
  World* world = World::Current();
  if (world == nullptr || clients_.empty()) {
    // Without clients no repaint follows, so the last frame's commands would otherwise stay
    // published.
    commands_.clear();
    return;
  }
  // The first finger acts as the mouse, as on the device.
  const InputState& input = world->GetInput();
  Vector2 point;
  bool pressed = false;
  bool released = false;
  if (!input.Touches().empty()) {
    const Touch& touch = input.Touches().front();
    point = touch.Position();
    pressed = touch.Phase() == TouchPhase::kBegan;
    released = touch.Phase() == TouchPhase::kEnded || touch.Phase() == TouchPhase::kCanceled;
  } else {
    Vector3 mouse = input.MousePosition();
    point = Vector2(mouse.x, mouse.y);
    pressed = input.GetMouseButtonDown(0);
    released = input.GetMouseButtonUp(0);
  }
  // Input counts y from the bottom of the screen, the GUI from the top: on a screen 600 high, y
  // 590 becomes 10.
  Vector2 gui_point(point.x, static_cast<float>(Screen::Height()) - point.y);

  std::stable_sort(clients_.begin(), clients_.end(), ComesFirst);
  // The frame is built apart from commands_, so FindCommand called from OnGui still sees the
  // previous repaint.
  recording_.clear();
  RunEvent(GuiEventType::kLayout, gui_point);
  // Press goes before release, so a click that starts and ends within one frame still finds its
  // button pressed. Both go before the typed text, so a field pressed in this frame already
  // receives it.
  if (pressed) RunEvent(GuiEventType::kMouseDown, gui_point);
  if (released) RunEvent(GuiEventType::kMouseUp, gui_point);
  const std::string& typed = input.Keys().InputString();
  if (!typed.empty() && keyboard_client_ != nullptr)
    RunEvent(GuiEventType::kKeyDown, gui_point, typed);
  RunEvent(GuiEventType::kRepaint, gui_point);
  // Back to front: lower depths draw last, on top.
  std::stable_sort(recording_.begin(), recording_.end(),
                   [](const GuiCommand& a, const GuiCommand& b) { return a.depth > b.depth; });
  // The old list lands in recording_ and is cleared by the next run that has clients; pointers
  // from FindCommand should not be kept beyond that.
  commands_.swap(recording_);
}

void GuiSystem::RunEvent(GuiEventType type, Vector2 mouse, const std::string& characters) {
  event_.type_ = type;
  event_.mouse_position_ = mouse;
  event_.characters_ = characters;
  // A copy: OnGui may create or destroy clients; each is checked before its call.
  std::vector<GuiClient*> clients = clients_;
  for (GuiClient* client : clients) {
    // Only the pointer value is compared, so a client removed earlier in this event is never
    // dereferenced.
    if (std::find(clients_.begin(), clients_.end(), client) == clients_.end()) continue;
    auto* behaviour = dynamic_cast<Behaviour*>(client);
    if (behaviour == nullptr || behaviour->IsDestroyed() || !behaviour->HasStarted() ||
        !behaviour->IsActiveAndEnabled())
      continue;
    // Opting out of layout skips this one event; input and repaint still arrive.
    if (type == GuiEventType::kLayout && !client->UseGuiLayout()) continue;
    RunClient(client);
  }
  // Back to a neutral event, so IsRepaint is false between events and Record ignores stray calls.
  event_.type_ = GuiEventType::kLayout;
  event_.characters_.clear();
}

void GuiSystem::RunClient(GuiClient* client) {
  client_ = client;
  // Numbering restarts for each client and event. A control keeps its number only while OnGui
  // issues the same controls in the same order for every event.
  control_id_ = 0;
  groups_.clear();
  scroll_views.clear();
  matrix = Matrix4x4::Identity();
  color = Color(1.0f, 1.0f, 1.0f, 1.0f);
  last_rect_ = Rect(0.0f, 0.0f, 1.0f, 1.0f);
  auto* behaviour = dynamic_cast<Behaviour*>(client);
  World::Current()->Invoke(behaviour, "OnGUI", [client] { client->OnGui(); });
  // Index 0 is the implicit root group, so more than one entry means a begin without its end.
  if (client_ != nullptr && groups_.size() > 1) {
    Log::Error(Str("GUI: ", groups_.size() - 1, " layout groups were begun and not ended in OnGUI"),
               behaviour);
  }
  groups_.clear();
  client_ = nullptr;
}

bool GuiSystem::CheckInPass(const char* what) {
  if (InPass()) return true;
  World* world = World::Current();
  int frame = world != nullptr ? world->Clock().frame_count : 0;
  // Starts at -1, so an error in frame 0 is logged too.
  if (reported_frame_ != frame) {
    Log::Error(Str("GUI: ", what, " can only be called from OnGUI"));
    reported_frame_ = frame;
  }
  return false;
}

int GuiSystem::Depth() const { return client_ != nullptr ? client_->depth_ : 0; }

// Stored in the client, so the depth holds over later events and frames until it is set again.
// Commands recorded before a change keep the old depth.
void GuiSystem::SetDepth(int depth) {
  if (client_ != nullptr) client_->depth_ = depth;
}

void GuiSystem::Record(GuiCommand command) {
  if (!IsRepaint()) return;
  command.matrix = matrix;
  command.color = color;
  command.depth = Depth();
  recording_.push_back(std::move(command));
}

// The rect is given before the matrix, so the mouse is taken back through the inverse instead of
// transforming the rect. A rotated button is thus hit where it is drawn.
bool GuiSystem::MouseIn(const Rect& rect) const {
  Vector3 local = matrix.Inverse().MultiplyPoint(
      Vector3(event_.mouse_position_.x, event_.mouse_position_.y, 0.0f));
  return rect.Contains(Vector2(local.x, local.y));
}

bool GuiSystem::HandleButton(const Rect& rect) {
  // Counted for every event, even those ignored below, or the numbers would differ between press
  // and release.
  int id = ++control_id_;
  if (event_.type_ == GuiEventType::kMouseDown) {
    if (MouseIn(rect)) {
      // Where controls overlap, the one handled last takes the press, as it overwrites the earlier
      // one.
      hot_control_ = id;
      hot_client_ = client_;
    }
    return false;
  }
  if (event_.type_ == GuiEventType::kMouseUp && hot_control_ == id && hot_client_ == client_) {
    // The release ends the press wherever it happens; only over the rect does it count as a click.
    hot_control_ = 0;
    hot_client_ = nullptr;
    return MouseIn(rect);
  }
  return false;
}

std::string GuiSystem::HandleTextField(const Rect& rect, const std::string& text, bool& focused) {
  int id = ++control_id_;
  focused = keyboard_control_ == id && keyboard_client_ == client_;
  if (event_.type_ == GuiEventType::kMouseDown) {
    if (MouseIn(rect)) {
      keyboard_control_ = id;
      keyboard_client_ = client_;
      focused = true;
    } else if (focused) {
      // Reached only while this field still holds the focus. If an earlier field took it in the
      // same event, focused is already false here and the new owner is kept.
      keyboard_control_ = 0;
      keyboard_client_ = nullptr;
      focused = false;
    }
    return text;
  }
  if (event_.type_ != GuiEventType::kKeyDown || !focused) return text;
  std::string edited = text;
  for (char c : event_.characters_) {
    if (c == '\b') {
      // Whole UTF-8 characters: continuation bytes go with the lead byte.
      while (!edited.empty() && (static_cast<unsigned char>(edited.back()) & 0xC0) == 0x80)
        edited.pop_back();
      // Takes the lead byte, or a plain ASCII character. For C3 A9 the loop drops A9 and this line
      // C3.
      if (!edited.empty()) edited.pop_back();
    } else if (c != '\n' && c != '\r') {
      edited.push_back(c);
    }
  }
  return edited;
}

// Places a rect at the innermost group's cursor and moves the cursor past it. In a vertical group
// a control 27.5 high at 0 puts the next one at 31.5.
Rect GuiSystem::LayoutNext(float width, float height) {
  if (groups_.empty()) groups_.push_back(Group{});
  Group& g = groups_.back();
  Rect r;
  if (g.horizontal) {
    r = Rect(g.origin.x + g.cursor, g.origin.y, width, height);
    g.cursor += width + kSpacing;
    g.extent = std::max(g.extent, height);
  } else {
    r = Rect(g.origin.x, g.origin.y + g.cursor, width, height);
    g.cursor += height + kSpacing;
    g.extent = std::max(g.extent, width);
  }
  last_rect_ = r;
  return r;
}

void GuiSystem::BeginGroup(bool horizontal, float min_width) {
  if (groups_.empty()) groups_.push_back(Group{});
  // The reference is only good until the push_back below, which may move the groups. The parent's
  // cursor stays put until EndGroup knows the size.
  const Group& parent = groups_.back();
  Group g;
  g.horizontal = horizontal;
  g.origin = parent.horizontal ? Vector2(parent.origin.x + parent.cursor, parent.origin.y)
                               : Vector2(parent.origin.x, parent.origin.y + parent.cursor);
  g.min_width = min_width;
  groups_.push_back(g);
}

Rect GuiSystem::EndGroup() {
  if (groups_.size() <= 1) {
    Log::Error("GUI: a layout group was ended that was never begun");
    return Rect();
  }
  Group g = groups_.back();
  groups_.pop_back();
  // Takes off the spacing after the last control; an empty group would come to -4, hence the floor
  // at 0. Three controls 27.5 high leave the cursor at 94.5 and the group 90.5 high.
  float along = std::max(0.0f, g.cursor - kSpacing);
  float width = g.horizontal ? along : g.extent;
  float height = g.horizontal ? g.extent : along;
  // With the group popped, this places it as one item in its parent, at the same origin its
  // contents used.
  return LayoutNext(std::max(width, g.min_width), height);
}

Rect GuiSystem::LastRect() const {
  // As in the engine, layout events know no sizes yet.
  if (event_.type_ == GuiEventType::kLayout) return Rect(0.0f, 0.0f, 1.0f, 1.0f);
  return last_rect_;
}

const GuiCommand* GuiSystem::FindCommand(GuiCommand::Kind kind, const std::string& text) const {
  // Searches from the front-most command, so of several with the same text the one drawn on top
  // wins.
  for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
    if (it->kind == kind && it->text == text) return &*it;
  }
  return nullptr;
}

// Applies the command's own matrix, then undoes the y flip of RunGui, so the result can be fed
// back as a touch position.
Vector2 GuiSystem::ScreenPointOf(const GuiCommand& command) const {
  Vector2 centre = command.rect.Center();
  Vector3 gui = command.matrix.MultiplyPoint(Vector3(centre.x, centre.y, 0.0f));
  return Vector2(gui.x, static_cast<float>(Screen::Height()) - gui.y);
}

}  // namespace engine
