/*
 * Drives the cog through frames of a sixtieth of a second and compares its pose with the angles
 * worked out from the default speed and teeth. Make builds a centre and a cog and counts the
 * Arrived events; Orbit and Spin read the result back from the transform instead of trusting the
 * cog's own angle.
 */
#include "game/mechanisms/scene/PlanetaryCog.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/DrivenTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// A cog 2 units right of a centre at the origin, facing +z.
class PlanetaryCogTest : public testing::DrivenTest {
 protected:
  PlanetaryCog* Make() {
    centre_ = MakeDriven("Centre");
    engine::GameObject* object = MakeDriven("Planet");
    object->GetTransform()->SetPosition({2, 0, 0});
    auto* cog = object->AddComponent<PlanetaryCog>();
    cog->SetCentre(centre_->GetTransform());
    cog->Arrived.Add([this](engine::Object*, const engine::EventArgs&) { ++arrivals_; });
    return cog;
  }
  // Where it stands round the centre, degrees about +z from +x.
  static float Orbit(const PlanetaryCog* cog) {
    Vector3 p = cog->GetTransform()->Position();
    // A signed angle can't show whole turns, so an orbit of 390 degrees would read as 30.
    return engine::Vector3::SignedAngle(Vector3::Right(), p, Vector3::Forward());
  }
  static float Spin(const PlanetaryCog* cog) { return AngleOfPose(cog, {0, 0, 1}); }

  engine::GameObject* centre_ = nullptr;
  int arrivals_ = 0;
};

// Eight teeth per second at 5 degrees each make 40 degrees per second, so half a second gives 20.
// The spin is 20 x 72 / 15 = 96.
TEST_F(PlanetaryCogTest, ItRollsFortyDegreesRoundAndSpinsOneNinetyTwoASecond) {
  PlanetaryCog* cog = Make();
  cog->AddAngle(100.0f);
  EXPECT_TRUE(cog->IsMoving());
  Step(30);  // half a second
  EXPECT_NEAR(cog->CurrentAngle(), 20.0f, 1e-3f);
  EXPECT_NEAR(Orbit(cog), 20.0f, 1e-2f);
  EXPECT_NEAR(Spin(cog), 96.0f, 1e-2f);
  EXPECT_EQ(arrivals_, 0);
}

// Ten degrees at 40 per second take 15 frames: after 14 the cog is at about -9.33, and the last
// frame closes the gap.
TEST_F(PlanetaryCogTest, ATargetTenDegreesAwayArrivesInAQuarterSecondOnce) {
  PlanetaryCog* cog = Make();
  cog->AddAngle(-10.0f);
  Step(14);
  EXPECT_TRUE(cog->IsMoving());
  Step(1);
  EXPECT_FALSE(cog->IsMoving());
  EXPECT_EQ(arrivals_, 1);
  EXPECT_FLOAT_EQ(cog->CurrentAngle(), -10.0f);
  EXPECT_NEAR(Orbit(cog), -10.0f, 1e-2f);
  EXPECT_NEAR(Spin(cog), -48.0f, 1e-2f);  // exactly as far as the orbit allows
  // Further frames at the target must not raise Arrived again.
  Step(10);
  EXPECT_EQ(arrivals_, 1);
}

TEST_F(PlanetaryCogTest, SetAngleJumpsFromWhereItStandsAndSpinsOnlyWhenAsked) {
  PlanetaryCog* cog = Make();
  cog->SetAngle(30.0f, false);
  EXPECT_NEAR(Orbit(cog), 30.0f, 1e-2f);
  EXPECT_NEAR(Spin(cog), 0.0f, 1e-2f);
  EXPECT_FALSE(cog->IsMoving());
  cog->SetAngle(-390.0f, true);  // relative: 30 - 390 is -360, back where it began
  EXPECT_NEAR(Orbit(cog), 0.0f, 1e-2f);
  EXPECT_NEAR(Spin(cog), -144.0f, 1e-2f);  // -(390 mod 360) x 72 / 15
  EXPECT_FLOAT_EQ(cog->TargetAngle(), -390.0f);
}

TEST_F(PlanetaryCogTest, TeethBelowOneTakeNoTurn) {
  // Either count would be a divisor when 0: the ring's in the degrees per tooth, the cog's own in
  // the spin.
  for (auto [own, ring] : {std::pair{0, 72}, std::pair{15, 0}}) {
    PlanetaryCog* cog = Make();
    cog->SetTeeth(own, ring);
    cog->AddAngle(10.0f);
    Step(30);
    EXPECT_FLOAT_EQ(cog->CurrentAngle(), 0.0f);
    EXPECT_EQ(cog->GetTransform()->Position(), Vector3(2, 0, 0));
    cog->GetGameObject()->SetActive(false);
  }
  // Thirty frames of trying give one error per cog, hence two for the two cogs.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 2) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
