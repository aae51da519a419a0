/*
 * Builds the list of states a gallery scene can be put into, and brings a scene into one of them.
 * statesOf only describes: each entry pairs a name with a function that drives a Player, and
 * nothing runs until reach has set the window, loaded the scene and called that function. Every
 * function therefore starts from a freshly loaded scene and repeats the whole way to its state,
 * leaning on no entry before it.
 */
#include "tests/gallery/GalleryStates.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/ScrollRect.h"

namespace gallery_testing {

using engine::Vec2;
using engine::screenCenterOf;
namespace ui = engine::ui;

std::vector<SceneState> statesOf(const std::string& scene) {
  // Typed and revealed texts have played out by then, and the mock loader has not yet left.
  std::vector<SceneState> states = {{"at rest", [](Player& p) { p.seconds(5); }, true}};
  // Holds `states` by reference, which is fine because it runs only inside this call. The
  // functions it stores run after statesOf has returned, so they must capture their values by
  // copy.
  auto add = [&](std::string name, std::function<void(Player&)> act, bool controls = false) {
    states.push_back({std::move(name), std::move(act), controls});
  };
  // Position 1 is the top of the view and 0 its end, so quests 5 to 8 are reached with 0 and
  // quests 1 to 4 with 1.
  auto scrollTo = [](Player& p, const std::string& view, float position) {
    p.at(view).getComponent<ui::ScrollRect>()->setVerticalNormalizedPosition(position);
    p.seconds(0.2);
  };
  if (scene == "MainMenue") add("scrolled to the end", [=](Player& p) { scrollTo(p, "Canvas/Levels", 0); }, true);
  if (scene == "Menus") {
    add("Settings open", [](Player& p) { p.tap("Canvas/Menus/Home/Next"), p.seconds(1.5); }, true);
    add("Account open", [](Player& p) {
      p.tap("Canvas/Menus/Home/Next"), p.seconds(1.5), p.tap("Canvas/Menus/Settings/Next"), p.seconds(1.5);
    }, true);
  }
  if (scene == "Pager")
    for (int page = 2; page <= 4; ++page)
      add("page " + std::to_string(page), [page](Player& p) {
        // The scene starts on page 1, so page 4 takes three taps, each followed by a second for
        // the page to arrive.
        for (int i = 1; i < page; ++i) p.tap("Canvas/Next"), p.seconds(1);
      });
  if (scene == "SwipeCards")
    for (int gone = 1; gone <= 5; ++gone)
      add(gone == 5 ? "every card swiped" : "card " + std::to_string(5 - gone) + " on top", [gone](Player& p) {
        // Cards leave from the highest number down: with `gone` at 2, Card5 and Card4 are swiped
        // and the state is named "card 3 on top".
        for (int card = 5; card > 5 - gone; --card) {
          // Past the threshold, a fraction of the screen's width, on either shape.
          const Vec2 middle = screenCenterOf(p.at("Canvas/Deck/Card" + std::to_string(card)));
          // From the middle of a 1080 wide screen this ends at about 961, still on the screen.
          p.drag(middle, middle + Vec2{0.39f * p.screenSize().x, 0});
          p.seconds(1);
        }
      }, gone == 5);
  if (scene == "Lists") {
    for (int quest = 1; quest <= 8; ++quest)
      add("quest " + std::to_string(quest) + " selected", [=](Player& p) {
        scrollTo(p, "Canvas/Quests", quest > 4 ? 0 : 1);
        p.tap("Canvas/Quests/Viewport/Content/Quest" + std::to_string(quest));
        p.seconds(1.5);
      });
    add("saved with every field marked", [](Player& p) { p.tap("Canvas/Save"), p.seconds(1); });
  }
  if (scene == "Tooltips") {
    for (const char* item : {"Apple", "Orange", "Gem", "Heart", "Shield", "Potion"})
      add(std::string(item) + "'s card shown", [item](Player& p) { p.hover(p.at(std::string("Canvas/") + item)); });
    for (int tool = 1; tool <= 5; ++tool)
      add("the hint of tool " + std::to_string(tool), [tool](Player& p) {
        p.hover(p.at("Canvas/Toolbar/Tool" + std::to_string(tool)));
      });
  }
  // The press is never lifted, so the state is looked at with the slider still held.
  if (scene == "Dials")
    add("the slider's value popped up", [](Player& p) { p.press(screenCenterOf(p.at("Canvas/Charge/Slider"))); });
  if (scene == "AnimationExample")
    for (int presses = 1; presses <= 4; ++presses)
      add("after " + std::to_string(presses) + " presses", [presses](Player& p) {
        for (int i = 0; i < presses; ++i) p.tap("Canvas/Next"), p.seconds(1.5);
      });
  if (scene == "Map")
    for (int mission = 1; mission <= 4; ++mission)
      add("mission " + std::to_string(mission) + " open", [mission](Player& p) {
        p.tap("Canvas/Missions/List/Mission" + std::to_string(mission));
        p.seconds(2);
      });
  // Each step is looked at half a second after a multiple of two seconds: step 2 at 2.5 s, step 3
  // at 4.5 s.
  if (scene == "Loading")
    for (int step = 2; step <= 3; ++step)
      add("step " + std::to_string(step), [step](Player& p) { p.seconds(2.0 * (step - 1) + 0.5); });
  if (scene == "Modals") add("the dialog open", [](Player& p) { p.tap("Canvas/Open"), p.seconds(1); }, true);
  if (scene == "Toasts") add("a notification shown", [](Player& p) { p.tap("Canvas/Form/Show"), p.seconds(1); });
  if (scene == "Validation") {
    auto typeBoth = [](Player& p, const char* year, const char* email) {
      p.tap("Canvas/Form/Year"), p.type(year), p.tap("Canvas/Form/Email"), p.type(email), p.seconds(1);
    };
    add("both fields failing", [=](Player& p) { typeBoth(p, "18", "Someone@"); });
    add("both fields passing", [=](Player& p) { typeBoth(p, "1999", "someone@example.com"); });
  }
  return states;
}

void reach(engine::Harness& h, Player& p, const Shape& shape, const std::string& scene, const SceneState& state) {
  takeShape(h, shape);
  // A failed load returns from here, so `act` never runs on the wrong scene; the calling test
  // itself goes on.
  ASSERT_TRUE(h.load(scene));
  p.seconds(2 * Player::kFrame);
  state.act(p);
}

}  // namespace gallery_testing
