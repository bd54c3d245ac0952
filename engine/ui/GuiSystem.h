#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/GuiEvent.h"
#include "engine/ui/GuiSkin.h"

namespace engine {

class GuiClient;

// One thing the immediate-mode GUI drew in a repaint, as a renderer would get it.
struct GuiCommand {
  enum class Kind { kBox, kLabel, kButton, kTexture, kScrollView, kToggle, kTextField };
  Kind kind = Kind::kBox;
  Rect rect;         // GUI space (pixels from the top left), before the matrix
  Matrix4x4 matrix;  // the GUI matrix when drawn
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  int depth = 0;
  std::string text;
  Ref<Texture> texture;  // the image, or a box's background
  int font_size = 0;
  bool word_wrap = false;
  TextClipping clipping = TextClipping::kClip;
  Vector2 scroll_position;
  float scrollbar_width = 0.0f;
  bool on = false;  // a toggle's state; a text field's keyboard focus
};

// The immediate-mode GUI of a World. After the frame's render step the GUI phase sends each
// client a layout event, the frame's mouse (or first finger) press and release, a key-down
// event with the frame's typed text (when there is any), and a repaint; the repaint's drawing
// is recorded, back to front (higher depth first).
class GuiSystem : public WorldModule {
 public:
  ~GuiSystem() override;

  // The current World's, or null.
  static GuiSystem* Current();

  void AddClient(GuiClient* client);
  void RemoveClient(GuiClient* client);

  // The phase: every event for every client.
  void RunGui();
  void Gui() override { RunGui(); }

  // What the last repaint drew, back to front.
  const std::vector<GuiCommand>& Commands() const { return commands_; }
  // The last recorded control of the kind with that text, or null.
  const GuiCommand* FindCommand(GuiCommand::Kind kind, const std::string& text) const;
  // The screen point (pixels from the bottom left) at the middle of a recorded control, where
  // a test puts a finger to press it.
  Vector2 ScreenPointOf(const GuiCommand& command) const;

  GuiSkin& Skin() { return skin_; }

  // ---- state of the running pass, used by Gui and GuiLayout ----
  bool InPass() const { return client_ != nullptr; }
  // False, with an error logged once a frame, outside a pass.
  bool CheckInPass(const char* what);
  const GuiEvent& Event() const { return event_; }
  bool IsRepaint() const { return event_.type_ == GuiEventType::kRepaint; }
  int Depth() const;
  void SetDepth(int depth);
  Matrix4x4 matrix = Matrix4x4::Identity();
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  void Record(GuiCommand command);
  // Press handling of a control at the rect: true when released over it after a press on it.
  bool HandleButton(const Rect& rect);
  // A text field at the rect: a press on it takes the keyboard focus (a press elsewhere drops
  // it), and with the focus the typed text edits the returned text. `focused` tells whether it
  // has the focus.
  std::string HandleTextField(const Rect& rect, const std::string& text, bool& focused);

  // Layout of the running pass.
  Rect LayoutNext(float width, float height);
  void BeginGroup(bool horizontal, float min_width);
  Rect EndGroup();
  Rect LastRect() const;
  // Scroll views open in the running pass, innermost last.
  struct OpenScrollView {
    Vector2 position;
    float scrollbar_width = 0.0f;
  };
  std::vector<OpenScrollView> scroll_views;

 private:
  struct Group {
    bool horizontal = false;
    Vector2 origin;
    float cursor = 0.0f;
    float extent = 0.0f;  // across the flow: the tallest (horizontal) or widest (vertical)
    float min_width = 0.0f;
  };
  void RunEvent(GuiEventType type, Vector2 mouse, const std::string& characters = {});
  void RunClient(GuiClient* client);
  bool MouseIn(const Rect& rect) const;

  std::vector<GuiClient*> clients_;
  GuiSkin skin_;
  std::vector<GuiCommand> commands_;
  std::vector<GuiCommand> recording_;

  GuiEvent event_;
  GuiClient* client_ = nullptr;
  int control_id_ = 0;
  int hot_control_ = 0;
  GuiClient* hot_client_ = nullptr;
  int keyboard_control_ = 0;
  GuiClient* keyboard_client_ = nullptr;
  std::vector<Group> groups_;
  Rect last_rect_;
  int reported_frame_ = -1;
};

}  // namespace engine
