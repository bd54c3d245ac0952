#include "game/frontend/NewsBanner.h"

#include <gtest/gtest.h>

#include "engine/io/Application.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/frontend/DownloadTestSupport.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

// A 2x1 picture whose left texel is the colour, for telling pictures apart.
std::string Picture(const engine::Color32& color) {
  engine::Texture2D texture(2, 1, engine::TextureFormat::kRGBA32, false);
  texture.SetPixels32({color, engine::Color32(0, 0, 0, 255)});
  std::vector<uint8_t> png = texture.EncodeToPNG();
  return std::string(png.begin(), png.end());
}

const engine::Color32 kEnglish(200, 0, 0, 255), kFrench(0, 0, 200, 255), kShared(0, 200, 0, 255);

class NewsBannerTest : public testing::DownloadTest {
 protected:
  void SetUp() override {
    DownloadTest::SetUp();
    testing::UseStringTable("fr", {{"title", "titre"}});
    testing::UseStringTable("en", {{"title", "title"}});
    PublishAll("");
  }

  // The three documents (both languages' picture A) under the prefix.
  void PublishAll(const std::string& prefix) {
    PublishPicture(prefix + "/a_en", Picture(kEnglish));
    PublishPicture(prefix + "/a_fr", Picture(kFrench));
    PublishPicture(prefix + "/b_shared", Picture(kShared));
    Publish(prefix + "/link.txt", "https://news.example/today\n");
  }
  // A picture's signature sits beside it under the signature extension, not after its own.
  void PublishPicture(const std::string& stem, const std::string& data,
                      const KeyPair& signer = KeyPair::Publisher()) {
    server_.Set(stem + ".png", Answer{200, data});
    server_.Set(stem + ".sig", Answer{200, signer.SignDocument(data)});
  }

  // The banner reading the documents under the prefix, inactive so that it starts on
  // activation.
  NewsBanner* MakeBanner(const std::string& prefix = "") {
    object_ = engine::GameObject::Create("News");
    object_->SetActive(false);
    image_a_ =
        engine::GameObject::Create("A", object_->GetTransform())->AddComponent<engine::RawImage>();
    image_b_ =
        engine::GameObject::Create("B", object_->GetTransform())->AddComponent<engine::RawImage>();
    button_ = object_->AddComponent<engine::Button>();
    auto* banner = object_->AddComponent<NewsBanner>();
    banner->SetAddresses(server_.Url(prefix + "/a_"), server_.Url(prefix + "/b_"),
                         server_.Url(prefix + "/link.txt"), server_.Url(prefix + "/link.txt.sig"));
    banner->SetImages(image_a_, image_b_);
    banner->SetTapTarget(button_);
    return banner;
  }
  NewsBanner* StartBanner(const std::string& prefix = "") {
    NewsBanner* banner = MakeBanner(prefix);
    object_->SetActive(true);
    Step();  // Start asks
    EXPECT_TRUE(Settle());
    Step();
    return banner;
  }
  bool Shown() const { return image_a_->Enabled() && image_b_->Enabled() && button_->Enabled(); }
  bool Hidden() const {
    return !image_a_->Enabled() && !image_b_->Enabled() && !button_->Enabled() &&
           image_a_->Color().a == 0.0f && image_b_->Color().a == 0.0f;
  }
  static engine::Color32 LeftTexel(const engine::RawImage* image) {
    auto* texture = dynamic_cast<engine::Texture2D*>(image->Texture());
    return texture != nullptr ? texture->GetPixels32()[0] : engine::Color32(1, 2, 3, 4);
  }

  engine::GameObject* object_ = nullptr;
  engine::RawImage* image_a_ = nullptr;
  engine::RawImage* image_b_ = nullptr;
  engine::Button* button_ = nullptr;
};

TEST_F(NewsBannerTest, ShownOnlyWhenBothPicturesAndTheLinkArrivedSigned) {
  struct Case {
    const char* name;
    const char* path;  // the document to spoil; null for none
    Answer answer;
    bool signed_by_stranger;
    bool shown;
  };
  const Case cases[] = {
      {"all three", nullptr, {}, false, true},
      {"no link", "/link.txt", {404, ""}, false, false},
      {"empty link", "/link.txt", {200, ""}, false, false},
      {"picture A missing", "/a_en", {404, ""}, false, false},
      {"picture B by a stranger", "/b_shared", {200, Picture(kShared)}, true, false},
      {"picture A not a picture", "/a_en", {200, "<html>"}, false, false},
  };
  for (const Case& c : cases) {
    std::string prefix = std::string("/") + std::to_string(&c - cases);
    PublishAll(prefix);
    if (c.path != nullptr) {
      const KeyPair& signer = c.signed_by_stranger ? KeyPair::Stranger() : KeyPair::Publisher();
      std::string path = prefix + c.path;
      bool picture = path.find("/link") == std::string::npos;
      if (picture)
        PublishPicture(path, c.answer.body, signer);
      else
        Publish(path, c.answer.body, signer);
      if (c.answer.status != 200) server_.Set(picture ? path + ".png" : path, c.answer);
    }
    size_t opened = engine::Application::OpenedUrls().size();
    NewsBanner* banner = StartBanner(prefix);
    EXPECT_EQ(banner->IsComplete(), c.shown) << c.name;
    EXPECT_EQ(Shown(), c.shown) << c.name;
    if (!c.shown) {
      EXPECT_TRUE(Hidden()) << c.name << ": the button is off too";
      if (banner->LinkText().empty()) {
        banner->OpenLink();
        EXPECT_EQ(engine::Application::OpenedUrls().size(), opened) << c.name;
      }
    } else {
      EXPECT_EQ(LeftTexel(image_a_), kEnglish);
      EXPECT_EQ(LeftTexel(image_b_), kShared);
      EXPECT_EQ(banner->TextureA()->WrapMode(), engine::TextureWrapMode::kClamp);
      EXPECT_EQ(banner->TextureB()->FilterMode(), engine::FilterMode::kBilinear);
    }
    engine::DestroyImmediate(object_);
  }
}

TEST_F(NewsBannerTest, FadesInOverOneSecondOfFrameTime) {
  StartBanner();
  float after_first = image_a_->Color().a;
  EXPECT_GT(after_first, 0.0f);
  EXPECT_LT(after_first, 0.1f);
  Step(2, 0.25f);
  EXPECT_NEAR(image_a_->Color().a, after_first + 0.5f, 1e-5f);
  EXPECT_EQ(image_b_->Color().a, image_a_->Color().a);
  Step(2, 0.25f);
  EXPECT_EQ(image_a_->Color().a, 1.0f);
}

TEST_F(NewsBannerTest, ALanguageSwitchHidesAtOnceAndFetchesThePicturesAgain) {
  NewsBanner* banner = StartBanner();
  ASSERT_TRUE(Shown());
  int requests = server_.RequestCount();
  Localization::SetLanguage("fr");
  Step();
  EXPECT_TRUE(Hidden());
  EXPECT_EQ(banner->RequestedLanguage(), "fr");
  ASSERT_TRUE(Settle());
  Step();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(LeftTexel(image_a_), kFrench);
  EXPECT_EQ(LeftTexel(image_b_), kShared);
  EXPECT_EQ(server_.RequestCount() - requests, 6) << "three documents, each with its signature";
}

TEST_F(NewsBannerTest, AnswersToAnEarlierLanguageAreDropped) {
  // The English picture arrives only after the switch to French was answered.
  server_.Set("/a_en.png", Answer{200, Picture(kEnglish), 1.5});
  NewsBanner* banner = MakeBanner();
  object_->SetActive(true);
  Step();
  Localization::SetLanguage("fr");
  Step();
  ASSERT_TRUE(Settle());
  Step();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(LeftTexel(image_a_), kFrench);
  EXPECT_EQ(banner->RequestedLanguage(), "fr");
}

TEST_F(NewsBannerTest, OnlyAnAbsoluteWebAddressIsOpened) {
  struct Case {
    std::string link;
    std::string opened;  // empty: nothing opened
  };
  const Case cases[] = {
      {"https://news.example/today\n", "https://news.example/today"},
      {"  HTTP://news.example/a?b=c  ", "HTTP://news.example/a?b=c"},
      {"javascript:alert(1)", ""},
      {"file:///etc/passwd", ""},
      {"mailto:someone@news.example", ""},
      {"news.example/today", ""},
      {"https://", ""},
      {"https:///path", ""},
      {"https://news.example/two words", ""},
      {"\n\t ", ""},
  };
  for (const Case& c : cases) {
    std::string prefix = std::string("/") + std::to_string(&c - cases);
    PublishAll(prefix);
    Publish(prefix + "/link.txt", c.link);
    NewsBanner* banner = StartBanner(prefix);
    ASSERT_TRUE(banner->IsComplete()) << c.link;
    Logged().Clear();
    std::vector<std::string> expected = engine::Application::OpenedUrls();
    if (!c.opened.empty()) expected.push_back(c.opened);
    banner->OpenLink();
    EXPECT_EQ(engine::Application::OpenedUrls(), expected) << c.link;
    EXPECT_EQ(Logged().Contains(LogLevel::kWarning, "not a web address"), c.opened.empty())
        << c.link;
    engine::DestroyImmediate(object_);
  }
}

TEST_F(NewsBannerTest, DestroyedWhileDownloadingIsNoTrouble) {
  MakeBanner();
  object_->SetActive(true);
  Step();
  engine::Destroy(object_);
  Step();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(NewsBannerTest, EmptyLanguageOrNameRequestsNothing) {
  NewsBanner* banner = MakeBanner();
  int requests = server_.RequestCount();
  banner->Request("", NewsBanner::kSharedPictureName);
  banner->Request("en", "");
  EXPECT_TRUE(Settle());
  EXPECT_EQ(server_.RequestCount(), requests);
  EXPECT_EQ(banner->RequestedLanguage(), "");
}

}  // namespace
}  // namespace cindral
