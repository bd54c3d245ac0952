#include "game/frontend/NewsBanner.h"

#include <algorithm>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/io/WWW.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/core/GameUtils.h"
#include "game/frontend/Localization.h"
#include "game/frontend/RemoteTextLoader.h"
#include "game/frontend/XmlDataStoreBase.h"

namespace cindral {

void NewsBanner::SetAddresses(std::string image_base_a, std::string image_base_b,
                              std::string link_url, std::string link_companion_url) {
  image_base_a_ = std::move(image_base_a);
  image_base_b_ = std::move(image_base_b);
  link_url_ = std::move(link_url);
  link_companion_url_ = std::move(link_companion_url);
}

void NewsBanner::Start() { Request(Localization::CurrentLanguage(), kSharedPictureName); }

void NewsBanner::Request(std::string language_code, std::string shared_name) {
  if (language_code.empty() || shared_name.empty()) return;
  ++request_serial_;
  texture_a_.reset();
  texture_b_.reset();
  link_text_.clear();
  const char* signature = XmlDataStoreBase::kSignatureExtension;
  Fetch(image_base_a_ + language_code + kPictureExtension,
        image_base_a_ + language_code + signature, Part::kPictureA);
  Fetch(image_base_b_ + shared_name + kPictureExtension, image_base_b_ + shared_name + signature,
        Part::kPictureB);
  Fetch(link_url_, link_companion_url_, Part::kLink);
  requested_language_ = language_code;
}

void NewsBanner::Fetch(const std::string& data_url, const std::string& signature_url, Part part) {
  // The download outlives a scene change of the banner; it holds only a weak handle.
  engine::Ref<NewsBanner> self(this);
  int serial = request_serial_;
  RemoteTextLoader::StartSignedDownload(
      data_url, signature_url, [self, serial, part](const engine::WWW* download) {
        NewsBanner* banner = self.Get();
        if (banner == nullptr || banner->request_serial_ != serial) return;
        banner->OnDownload(part, download);
      });
}

void NewsBanner::OnDownload(Part part, const engine::WWW* download) {
  switch (part) {
    case Part::kPictureA:
      OnPicture(download, image_a_.Get(), texture_a_);
      break;
    case Part::kPictureB:
      OnPicture(download, image_b_.Get(), texture_b_);
      break;
    case Part::kLink:
      OnLinkText(download);
      break;
  }
}

void NewsBanner::OnPicture(const engine::WWW* download, engine::RawImage* image,
                           std::unique_ptr<engine::Texture2D>& slot) {
  if (download == nullptr) return;
  if (image == nullptr) {
    engine::Log::Error(
        engine::Str("NewsBanner: no image to show the picture of ", download->Url(), " on"), this);
    return;
  }
  const std::vector<uint8_t>& bytes = download->Bytes();
  auto texture = std::make_unique<engine::Texture2D>(1, 1, engine::TextureFormat::kRGBA32, false);
  if (!texture->LoadImage(bytes)) {
    engine::Log::Warning(engine::Str("NewsBanner: ", download->Url(), " is not a picture"), this);
    return;
  }
  texture->SetName(download->Url());
  texture->SetWrapMode(engine::TextureWrapMode::kClamp);
  texture->SetFilterMode(engine::FilterMode::kBilinear);
  slot = std::move(texture);
  image->SetTexture(slot.get());
}

void NewsBanner::OnLinkText(const engine::WWW* download) {
  if (download == nullptr) return;
  link_text_ = download->Text();
}

bool NewsBanner::IsComplete() const {
  return !link_text_.empty() && texture_a_ != nullptr && texture_b_ != nullptr;
}

void NewsBanner::Update() {
  std::string language = Localization::CurrentLanguage();
  if (language != requested_language_) Request(language, kSharedPictureName);
  bool complete = IsComplete();
  engine::RawImage* image_a = image_a_.Get();
  engine::RawImage* image_b = image_b_.Get();
  float alpha = 0.0f;
  if (complete && image_a != nullptr) alpha = image_a->Color().a + engine::Time::DeltaTime();
  alpha = engine::Mathf::Clamp01(alpha);
  for (engine::RawImage* image : {image_a, image_b}) {
    if (image == nullptr) continue;
    GameUtils::SetGraphicAlpha(image, alpha);
    image->SetEnabled(complete);
  }
  if (engine::Behaviour* tap = tap_target_.Get()) tap->SetEnabled(complete);
}

bool NewsBanner::IsOpenableLink(const std::string& link) {
  std::string lower = engine::ToLower(link);
  size_t host = 0;
  if (lower.starts_with("https://"))
    host = 8;
  else if (lower.starts_with("http://"))
    host = 7;
  else
    return false;
  if (host >= link.size() || link[host] == '/' || link[host] == '?' || link[host] == '#')
    return false;
  return std::none_of(link.begin(), link.end(),
                      [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 127; });
}

void NewsBanner::OpenLink() {
  if (link_text_.empty()) return;
  // The link comes from the network: only a web address is handed to the system.
  std::string link = engine::Trim(link_text_);
  if (!IsOpenableLink(link)) {
    engine::Log::Warning(engine::Str("NewsBanner: the downloaded link '", link,
                                     "' is not a web address; not opened"),
                         this);
    return;
  }
  engine::Application::OpenURL(link);
}

void NewsBanner::RegisterType(engine::TypeBuilder<NewsBanner>& t) {
  t.Base<engine::Behaviour>()
      .Field("imageBaseA", &NewsBanner::image_base_a_)
      .Field("imageBaseB", &NewsBanner::image_base_b_)
      .Field("linkUrl", &NewsBanner::link_url_)
      .Field("linkCompanionUrl", &NewsBanner::link_companion_url_)
      .Field("imageA", &NewsBanner::image_a_)
      .Field("imageB", &NewsBanner::image_b_)
      .Field("tapTarget", &NewsBanner::tap_target_)
      .Message("OpenLink", &NewsBanner::OpenLink);
}

}  // namespace cindral
