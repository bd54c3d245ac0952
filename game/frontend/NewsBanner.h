#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RawImage.h"

namespace engine {
class WWW;
}

namespace cindral {

// A small front-end news panel: a picture for the current language, a shared picture and a
// link, all three fetched as signed downloads. It stays hidden until all three have arrived,
// then fades in over a second; a tap opens the link. A language change clears the parts and
// fetches them again.
class NewsBanner : public engine::Behaviour {
 public:
  static constexpr const char* kSharedPictureName = "shared";
  static constexpr const char* kPictureExtension = ".png";
  static constexpr const char* kDefaultImageBaseA = "https://news.cindral.example/banner/title_";
  static constexpr const char* kDefaultImageBaseB = "https://news.cindral.example/banner/art_";
  static constexpr const char* kDefaultLinkUrl = "https://news.cindral.example/banner/link.txt";
  static constexpr const char* kDefaultLinkCompanionUrl =
      "https://news.cindral.example/banner/link.txt.sig";

  // Clears the parts and starts the three downloads; nothing for an empty code or name.
  void Request(std::string language_code, std::string shared_name);
  // The tap handler: opens the link when it is an absolute http or https address.
  void OpenLink();

  // An absolute http or https address with a host and nothing blank or unprintable in it.
  static bool IsOpenableLink(const std::string& link);

  bool IsComplete() const;
  const std::string& RequestedLanguage() const { return requested_language_; }
  const std::string& LinkText() const { return link_text_; }
  engine::Texture2D* TextureA() const { return texture_a_.get(); }
  engine::Texture2D* TextureB() const { return texture_b_.get(); }

  void SetAddresses(std::string image_base_a, std::string image_base_b, std::string link_url,
                    std::string link_companion_url);
  void SetImages(engine::RawImage* image_a, engine::RawImage* image_b) {
    image_a_ = image_a;
    image_b_ = image_b;
  }
  void SetTapTarget(engine::Behaviour* tap_target) { tap_target_ = tap_target; }

  void Start() override;
  void Update() override;

  static void RegisterType(engine::TypeBuilder<NewsBanner>& t);

 private:
  enum class Part { kPictureA, kPictureB, kLink };
  // Starts one signed download whose answer counts only for the request it belongs to.
  void Fetch(const std::string& data_url, const std::string& signature_url, Part part);
  void OnDownload(Part part, const engine::WWW* download);
  void OnPicture(const engine::WWW* download, engine::RawImage* image,
                 std::unique_ptr<engine::Texture2D>& slot);
  void OnLinkText(const engine::WWW* download);

  std::string image_base_a_ = kDefaultImageBaseA;
  std::string image_base_b_ = kDefaultImageBaseB;
  std::string link_url_ = kDefaultLinkUrl;
  std::string link_companion_url_ = kDefaultLinkCompanionUrl;
  engine::Ref<engine::RawImage> image_a_;
  engine::Ref<engine::RawImage> image_b_;
  engine::Ref<engine::Behaviour> tap_target_;
  std::string requested_language_;
  std::string link_text_;
  std::unique_ptr<engine::Texture2D> texture_a_;
  std::unique_ptr<engine::Texture2D> texture_b_;
  // Raised by every request, so that answers to an earlier one are dropped.
  int request_serial_ = 0;
};

}  // namespace cindral
