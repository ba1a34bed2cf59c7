/*
 * Checks how the host turns queued pointer events into frames, how it limits and scales time, and
 * which addresses it opens. Events are queued on the input without a frame between them, and each
 * step of the host then takes only as many as one frame may show.
 */
#include "platform/host/application.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

using HostTest = EngineTest;

TEST_F(HostTest, APressAndItsReleaseNeverShareAFrame) {
  Input& input = Input::Get();
  input.Press({1, 2});
  input.Move({3, 4});
  input.Release();
  input.Press({5, 6});
  input.LoseFocus();
  input.Release();

  std::string seen;
  for (int frame = 0; frame < 5; ++frame) {
    // The six calls spread over the frames as follows: press at 1; move to 3 with the release;
    // press at 5; the lost focus, seen as a release that is cancelled; then nothing, as the last
    // release finds no press to end.
    host->Step();
    seen += fmt::format("{}{}{}{}{} ", Input::PointerPosition().x, Input::PointerPressed() ? "p" : "",
                        Input::PointerHeld() ? "h" : "", Input::PointerReleased() ? "r" : "",
                        Input::PointerCancelled() ? "c" : "");
  }
  EXPECT_EQ(seen, "1ph 3r 5ph 5rc 5 ");
}

TEST_F(HostTest, ALongFrameCountsAsAThirdOfASecond) {
  Time::SetScale(0.5f);
  // Ten seconds are cut to 1/3 first and scaled by 0.5 afterwards, which gives 1/6 of scaled time.
  host->engine.Step(10);
  EXPECT_FLOAT_EQ(Time::RealDelta(), 1.0f / 3);
  EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 6);
}

TEST_F(HostTest, OnlyWebAddressesAreOpened) {
  Application::OpenUrl("https://example.com/terms");
  Application::OpenUrl("file:///etc/passwd");
  EXPECT_EQ(host->device.lastUrl, "https://example.com/terms");
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace tresses
