/*
 * Builds a real dialog panel on a canvas and drives it by showing it and clicking its buttons.
 * Showing stops game time; a press plays a sound, runs the handlers of its own event, then drops
 * the registered handlers, so callers must add them again before the next showing. The tests
 * follow that cycle for each kind of dialog, then check the picture and text modes, the opening
 * animation and the backdrop. Time scale is shared static state, which is why some tests check it
 * or put it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/asset_catalogue.hpp"
#include "content/dialog_panel_builder.hpp"
#include "foundation/dialog_panel.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/button.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/core/time.hpp"

namespace {

struct DialogTest : ::testing::Test {
  platform::Engine engine;
  DialogPanel* panel = nullptr;
  // Each handler appends its letter, so the string records which events ran, how often and in what
  // order.
  std::string ran;
  DialogTest() {
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    // Installed before the panel is built, and the camera and canvas are made first too, since the
    // builder takes the canvas as its parent.
    content::AssetCatalogue::install();
    auto& cam = engine.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.add_component<platform::Camera>();
    auto& canvas = engine.create_object("Canvas");
    canvas.add_component<platform::Canvas>();
    panel = &content::DialogPanelBuilder::build(engine, canvas, {"DialogPanel", true, true});
  }
  void add_all_handlers() {
    panel->onDialogYesBtnClickEvent.add_listener([this] { ran += "Y"; });
    panel->onDialogNoBtnClickEvent.add_listener([this] { ran += "N"; });
    panel->onDialogSellBtnClickEvent.add_listener([this] { ran += "S"; });
    panel->onDialogClickForResultBtnClickEvent.add_listener([this] { ran += "R"; });
  }
  // Looks at the whole chain of parents, so a button under a closed panel is not shown. A path
  // that finds nothing also counts as not shown.
  bool shown(const char* path) const {
    auto* go = panel->game_object().find(path);
    return go && go->active_in_hierarchy();
  }
  platform::Button& button(const char* path) { return *panel->game_object().find(path)->get_component<platform::Button>(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0 / 60);
  }
  // Walks every object and keeps the clip of the last live "Sound" one, or returns "" if there is
  // none. Objects already being destroyed are passed over, so a finished sound is not taken for
  // the new one.
  std::string last_sound() const {
    std::string clip;
    for (auto* go : engine.all_objects())
      if (go->name() == "Sound" && !go->destroying()) clip = go->get_component<platform::AudioSource>()->clip()->name();
    return clip;
  }
};

struct PressCase {
  DialogBtnType type;
  const char* path;
  // Copied into the panel before the showing. It decides whether pressing No restarts game time.
  bool no_sets_time_back;
  bool panel_after;
  // Letters of the events the press should raise, or "" for a button that only closes the dialog.
  const char* raised;
  float time_scale_after;
};

TEST_F(DialogTest, EachPressRaisesItsOwnEventThenForgetsEveryHandler) {
  // BtnNo appears twice because its flag decides the clock: with it off, time stays at 0 after the
  // panel closes. The for-result button is the one press here that leaves the panel open.
  const PressCase cases[] = {
      {DialogBtnType::YesNo, "bg/BtnYes", true, false, "Y", 1},
      {DialogBtnType::YesNo, "bg/BtnNo", true, false, "N", 1},
      {DialogBtnType::YesNo, "bg/BtnNo", false, false, "N", 0},
      {DialogBtnType::Ok, "bg/BtnOK", true, false, "", 1},
      {DialogBtnType::ForResult, "bg/BtnForResult", true, true, "R", 1},
      {DialogBtnType::SellCancel, "bg/BtnSell", true, false, "S", 1},
      {DialogBtnType::SellCancel, "bg/BtnCancel", true, false, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    panel->isAfterNoBtnClickSetTimeScaleToNormal = c.no_sets_time_back;
    // All four events get a handler, so a press that raised a wrong one would add a foreign
    // letter. It also exposes leftovers: if the first row's press on Yes kept the No handler, the
    // second row would read "NN" instead of "N".
    add_all_handlers();
    ran.clear();
    panel->Show(c.type);
    EXPECT_EQ(platform::Time::time_scale(), 0);
    ASSERT_TRUE(shown(c.path));
    button(c.path).perform_click();
    EXPECT_EQ(ran, c.raised);
    EXPECT_EQ(panel->game_object().active_self(), c.panel_after);
    EXPECT_EQ(platform::Time::time_scale(), c.time_scale_after);
    EXPECT_EQ(last_sound(), "BtnClickAfter");

    // Shown again without new handlers, the same press runs nothing.
    ran.clear();
    panel->Show(c.type);
    button(c.path).perform_click();
    EXPECT_EQ(ran, "");
    // The third row ends with time still stopped. Starting the next from 1 makes sure that the 0
    // checked after Show comes from Show itself.
    platform::Time::set_time_scale(1);
  }
}

TEST_F(DialogTest, HandlersAddedByAHandlerAreLostAndTimeRestarts) {
  // The handler works against the panel on purpose. Time still ends at 1 and the handler it adds
  // never runs, so the panel restarts time and clears its events after running the handlers, not
  // before. Code that opens a follow-up dialog from a handler depends on this order.
  panel->onDialogYesBtnClickEvent.add_listener([this] {
    panel->onDialogYesBtnClickEvent.add_listener([this] { ran += "second"; });
    platform::Time::set_time_scale(0);
  });
  panel->Show(DialogBtnType::YesNo);
  button("bg/BtnYes").perform_click();
  EXPECT_EQ(platform::Time::time_scale(), 1);
  panel->Show(DialogBtnType::YesNo);
  button("bg/BtnYes").perform_click();
  EXPECT_EQ(ran, "");
}

TEST_F(DialogTest, ButtonSetsOfEachShowing) {
  panel->Show(DialogBtnType::YesNo);
  EXPECT_TRUE(shown("bg/BtnYes") && shown("bg/BtnNo"));
  EXPECT_FALSE(shown("bg/BtnOK"));
  // Shown again without a press in between, so whatever the earlier showing switched on is still
  // on unless the new type turns it off.
  panel->Show(DialogBtnType::ForResult);
  panel->Show(DialogBtnType::Ok);
  EXPECT_TRUE(shown("bg/BtnOK"));
  EXPECT_FALSE(shown("bg/BtnYes") || shown("bg/BtnNo"));
  EXPECT_TRUE(shown("bg/BtnForResult"));  // stays as an earlier showing left it
}

TEST_F(DialogTest, PictureOrTextModeIsAppliedAtEveryShowing) {
  panel->titleString = "eltiT";
  panel->detailString = "liateD";
  panel->Show(DialogBtnType::Ok);
  frames(1);  // the panel starts
  EXPECT_TRUE(shown("bg/TxtTitle") && shown("bg/TxtDetail"));
  EXPECT_FALSE(shown("bg/ImgTitle") || shown("bg/ImgDetail"));
  // The text is shown exactly as given: the panel does not turn a backwards string round, so the
  // caller must do it first.
  EXPECT_EQ(panel->detailText->text(), "liateD");
  button("bg/BtnOK").perform_click();

  // A picture dialog after a text one shows its pictures, not a blank body.
  auto pic = std::make_shared<platform::Sprite>();
  pic->size = {3, 1};
  panel->titleImage->sprite = pic;
  panel->detailImage->sprite = pic;
  panel->isDisplayByImage = true;
  // No frame is stepped after this call, so the switch of mode has to happen inside Show and not
  // only when the panel starts.
  panel->Show(DialogBtnType::YesNo);
  EXPECT_TRUE(shown("bg/ImgTitle") && shown("bg/ImgDetail"));
  EXPECT_FALSE(shown("bg/TxtTitle") || shown("bg/TxtDetail"));
  // A sprite of 3 by 1 units becomes 300 by 100, that is 100 canvas units for each sprite unit.
  EXPECT_EQ(panel->titleImage->rect_transform().size(), (platform::Vec2{300, 100}));  // native size
  button("bg/BtnNo").perform_click();

  // And back: the old pictures do not linger under a text dialog.
  panel->isDisplayByImage = false;
  panel->Show(DialogBtnType::Ok);
  EXPECT_TRUE(shown("bg/TxtTitle"));
  EXPECT_FALSE(shown("bg/ImgTitle") || shown("bg/ImgDetail"));
}

TEST_F(DialogTest, PopsInOnRealTimeWhileGameTimeIsStopped) {
  panel->Show(DialogBtnType::Ok);
  platform::Transform& body = panel->dialog->transform();
  EXPECT_FLOAT_EQ(body.local_scale().x, 0.5f);
  // Ten frames are about 0.17 s, part way through the animation, and fifteen more reach about 0.42
  // s. Game time stands at 0 throughout, so an animation on scaled time would stay at half size.
  frames(10);
  EXPECT_NE(body.local_scale().x, 0.5f);
  frames(15);  // past 0.35 s
  EXPECT_FLOAT_EQ(body.local_scale().x, 1);
  EXPECT_FLOAT_EQ(body.local_scale().y, 1);
  EXPECT_EQ(platform::Time::time_scale(), 0);
}

TEST_F(DialogTest, AFullScreenBackdropTaggedButtonLiesUnderTheBody) {
  panel->Show(DialogBtnType::Ok);
  frames(1);
  auto* backdrop = panel->game_object().find("Backdrop");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->tag(), "Button");
  // A lower sibling index places it beneath the body, so the dialog's own buttons are not covered.
  EXPECT_LT(backdrop->transform().sibling_index(), panel->dialog->transform().sibling_index());
  EXPECT_TRUE(backdrop->get_component<platform::Image>()->raycast_target);
  // It covers the whole screen: the corners of the screen hit it.
  auto* cam = platform::Camera::main();
  // One pixel in from two opposite corners of a 1280 by 720 screen. Screen points are turned into
  // world points first, since that is what the hit test takes.
  for (platform::Vec2 corner : {platform::Vec2{1, 1}, platform::Vec2{1279, 719}})
    EXPECT_TRUE(backdrop->get_component<platform::Image>()->hit(cam->screen_to_world_point(corner)));
}

}  // namespace
