/*
 * Simulates waves on two integer height layers and turns their slopes into a normal texture. Start
 * allocates the texture and layers and launches the random drops; every Update then steps the grid
 * once and uploads the pixels. Drops and touches both go through AddRipple, which adds to the
 * current layer, so the next step spreads them. Until Start has sized the layers, adding, stepping
 * and touching return early.
 */
#include "game/scenefx/liquids/WaterRippleSurface.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/TouchRecord.h"

namespace cindral {

WaterRippleSurface::WaterRippleSurface() = default;
WaterRippleSurface::~WaterRippleSurface() = default;

void WaterRippleSurface::Start() {
  int size = size_;
  // Simulate skips the outermost cells, so 3 is the smallest side that leaves a cell to move.
  if (size < 3) {
    engine::Log::Warning("WaterRippleSurface: a grid smaller than 3 cells is made 3", this);
    size = 3;
  }
  texture_ = std::make_unique<engine::Texture2D>(size, size, engine::TextureFormat::kRGBA32,
                                                 /*mip_chain=*/false);
  texture_->SetName(GetGameObject()->Name() + " ripples");
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr;
  if (material != nullptr) {
    material->SetTexture(kTextureProperty, texture_.get());
  } else {
    engine::Log::Warning("WaterRippleSurface: no renderer material shows the ripples", this);
  }
  width_ = texture_->Width();
  height_ = texture_->Height();
  cells_ = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  heights_.assign(cells_ * 2, 0);
  pixels_.assign(cells_, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  current_ = 0;
  ios_layout_ = engine::Application::Platform() == engine::RuntimePlatform::kIPhonePlayer;
  // Comes last because the drops need the grid size and layers set above.
  StartCoroutine(RandomDrops());
}

int WaterRippleSurface::Height(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return heights_[static_cast<size_t>(current_) * cells_ + Cell(x, y)];
}

// Distances are cut to whole cells before the sine. With radius 2 and strength 300, the centre
// adds 0, its eight neighbours (d = 1) add 300 each and the cells at d = 2 add 0. A radius of 0 is
// turned away because the sine divides by it.
void WaterRippleSurface::AddRipple(int x, int y, int radius, int strength) {
  if (heights_.empty() || radius <= 0) return;
  int32_t* current = Layer(current_);
  for (int i = -radius; i <= radius; ++i) {
    for (int j = -radius; j <= radius; ++j) {
      int cx = x + i;
      int cy = y + j;
      if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) continue;
      int d = static_cast<int>(std::sqrt(static_cast<float>(i * i + j * j)));
      if (d > radius) continue;
      current[Cell(cx, cy)] += static_cast<int32_t>(
          static_cast<float>(strength) *
          std::sin(engine::Mathf::PI / static_cast<float>(radius) * static_cast<float>(d)));
    }
  }
}

// Builds the normal from three neighbouring heights and packs it for the platform: x, y and z in
// red, green and blue on iOS, otherwise z in green and x in alpha. Flat water gives (127, 127,
// 255, 0) in the first layout and 127 in all four channels in the second.
engine::Color WaterRippleSurface::NormalColour(float r, float l, float d) const {
  auto channel = [](float v) { return static_cast<uint8_t>((v * 0.5f + 0.5f) * 255.0f); };
  if (ios_layout_) {
    engine::Vector3 a(1.0f, 0.0f, r);
    engine::Vector3 n = engine::Vector3::Normalize(
        engine::Vector3::Cross(a - engine::Vector3(-1.0f, 0.0f, l), a - engine::Vector3(0, -1, d)));
    return static_cast<engine::Color>(engine::Color32(channel(n.x), channel(n.y), channel(n.z), 0));
  }
  engine::Vector3 a(1.0f, r, 1.0f);
  engine::Vector3 n = engine::Vector3::Normalize(
      engine::Vector3::Cross(a - engine::Vector3(0.0f, d, -1.0f), a - engine::Vector3(-1, l, 0)));
  return static_cast<engine::Color>(engine::Color32(127, channel(n.z), 127, channel(n.x)));
}

void WaterRippleSurface::Simulate() {
  if (heights_.empty()) return;
  previous_ = (current_ + 1) % 2;
  const int32_t* current = Layer(current_);
  int32_t* previous = Layer(previous_);
  const int h = height_;
  // Staying one cell inside the border keeps all eight neighbour indices within the layer. Columns
  // lie height_ apart, so c - h and c + h are the x neighbours and c - 1 and c + 1 the y
  // neighbours.
  for (int x = 1; x <= width_ - 2; ++x) {
    for (int y = 1; y <= h - 2; ++y) {
      size_t c = Cell(x, y);
      int32_t sum = current[c - h - 1] + current[c - h] + current[c - h + 1] + current[c - 1] +
                    current[c + 1] + current[c + h - 1] + current[c + h] + current[c + h + 1];
      // A quarter of the eight neighbours is twice their average; subtracting the cell's height
      // from the step before makes the wave swing. One neighbour at 300 over still water gives 75,
      // and the damping below takes off 75 >> 6 = 1, leaving 74.
      int32_t value = (sum >> 2) - previous[c];
      value -= value >> 6;
      // Overwriting in place is fine, as neighbours are read only from the other layer.
      previous[c] = value;
      float r = static_cast<float>(current[c + h]) * normal_scale_;
      float l = static_cast<float>(current[c - h]) * normal_scale_;
      float d = static_cast<float>(current[c - 1]) * normal_scale_;
      pixels_[c] = NormalColour(r, l, d);
    }
  }
  texture_->SetPixels(pixels_);
  texture_->Apply();
  // The layer just written becomes the current one; the next step overwrites the other.
  current_ = previous_;
}

void WaterRippleSurface::RippleAtTouch(TouchRecord& touch) {
  engine::Camera* camera = touch.Camera();
  engine::Collider* collider = GetComponent<engine::Collider>();
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  if (camera == nullptr || collider == nullptr || renderer == nullptr || heights_.empty()) return;
  engine::Vector2 at = touch.PixelPosition();
  engine::RaycastHit hit;
  if (!collider->Raycast(camera->ScreenPointToRay({at.x, at.y, 0.0f}), hit,
                         std::numeric_limits<float>::infinity()))
    return;
  engine::Bounds bounds = renderer->Bounds();
  engine::Vector3 min = bounds.Min();
  engine::Vector3 max = bounds.Max();
  float span = (max - min).Magnitude();
  // A surface with no height (or no size) has nowhere on the grid to put the touch.
  if (max.y - min.y <= 0.0f || span <= 0.0f) return;
  // Height within the bounds picks the row, while the column falls with the distance from the
  // minimum corner. On a 128 grid, a hit halfway along the bounds' diagonal lands on cell (64,
  // 64). A hit at the minimum corner gives column 128, just outside, and AddRipple clips the ring
  // to the cells that exist.
  float y = (hit.point.y - min.y) / (max.y - min.y);
  float x = 1.0f - (hit.point - min).Magnitude() / span;
  AddRipple(static_cast<int>(x * static_cast<float>(width_)),
            static_cast<int>(y * static_cast<float>(height_)), touch_radius_, kTouchStrength);
}

engine::Coroutine WaterRippleSurface::RandomDrops() {
  while (true) {
    AddRipple(engine::Random::Range(1, width_ - 1), engine::Random::Range(1, height_ - 1), 2, 300);
    // Hands control back between drops; without it the endless loop would never let a frame
    // finish.
    co_await engine::WaitForSeconds{engine::Random::Range(0.1f, 0.5f)};
  }
}

void WaterRippleSurface::RegisterType(engine::TypeBuilder<WaterRippleSurface>& t) {
  t.Base<engine::Behaviour>()
      .Field("size", &WaterRippleSurface::size_)
      .Field("touchRadius", &WaterRippleSurface::touch_radius_)
      .Field("normalScale", &WaterRippleSurface::normal_scale_)
      .Message("OnTouchStart", &WaterRippleSurface::OnTouchStart)
      .Message("OnTouchMove", &WaterRippleSurface::OnTouchMove);
}

}  // namespace cindral
