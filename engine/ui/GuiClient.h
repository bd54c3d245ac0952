#pragma once

namespace engine {

class GuiSystem;

// A behaviour that draws with the immediate-mode GUI derives from this too: the World's GUI
// phase calls OnGui once for each GUI event of the frame while the behaviour is active,
// enabled and started. Without GUI layout the layout event is skipped.
class GuiClient {
 public:
  GuiClient();
  virtual ~GuiClient();
  GuiClient(const GuiClient&) = delete;
  GuiClient& operator=(const GuiClient&) = delete;

  virtual void OnGui() = 0;

  bool UseGuiLayout() const { return use_gui_layout_; }
  void SetUseGuiLayout(bool use) { use_gui_layout_ = use; }
  // Lower depths draw on top; set through Gui::SetDepth during the pass.
  int GuiDepth() const { return depth_; }

 private:
  friend class GuiSystem;
  GuiSystem* system_ = nullptr;
  bool use_gui_layout_ = true;
  int depth_ = 0;
};

}  // namespace engine
