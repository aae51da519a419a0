/*
 * Loads a form written as scene text and checks that its validators react as the scene's fields
 * set them up. The year field is worked through clicks and keys and answers through an animator
 * bool and the log; the code field is set from code and answers through a colour and an event; the
 * name fields are copies of a template. The fixture builds the whole form anew for every test, so
 * positions, paths and colours in the tests must agree with the scene text above them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/AnimationService.h"
#include "platform/anim/Animator.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/support/SceneTextFixture.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

// A year field that grows while its text is a valid year (the Highlight animation), a code
// field checked on every change that colours a badge and echoes what passed, and a template of
// a name field.
constexpr const char* kForm = R"({
 "templates": [
  {"name": "Name", "rect": {"anchors": [0, 0, 0, 0], "pivot": [0, 0], "sizeDelta": [400, 60]}, "components": [
     {"type": "Image"},
     {"type": "InputField"},
     {"type": "RegexValidator", "regexToMatch": {"choice": "^[A-Z][a-z]+$"}},
     {"type": "ColorInputValidation"}]}],
 "objects": [
  {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Year", "rect": {"anchors": [0, 0, 0, 0], "pivot": [0, 0], "anchoredPosition": [100, 1000], "sizeDelta": [400, 60]},
     "components": [
       {"type": "Image", "color": "#F4F1E8FF"},
       {"type": "InputField", "textComponent": "/Canvas/Year/Label", "characterLimit": 4},
       {"type": "LengthValidator", "failurmessage": "Type a year", "max": 5},
       {"type": "RegexValidator", "failurmessage": "A year from 1900 to 2099"},
       {"type": "Animator", "controller": "animations/Highlight.json"},
       {"type": "AnimatorInputValidation", "anim": "/Canvas/Year:Animator", "AnimatorBoolAlias": "highlight"}],
     "children": [{"name": "Label", "rect": {"anchors": [0, 0, 1, 1], "sizeDelta": [0, 0]},
                   "components": [{"type": "Text", "fontSize": 32, "color": "#202020FF"}]}]},
    {"name": "Code", "rect": {"anchors": [0, 0, 0, 0], "pivot": [0, 0], "anchoredPosition": [100, 900], "sizeDelta": [400, 60]},
     "components": [
       {"type": "Image"},
       {"type": "InputField"},
       {"type": "RegexValidator", "failurmessage": "Three capitals, a hyphen, two digits",
        "regexToMatch": {"choice": "^[A-Z]{3}-[0-9]{2}$"}},
       {"type": "ColorInputValidation", "onlyCheckOnEndEdit": false, "imageToColor": "/Canvas/Code/Badge",
        "failureColor": [1, 0.5, 0, 1], "validatedColor": [0, 0.5, 1, 1],
        "onInputValidated": [{"target": "/Canvas/Echo:Text", "method": "setText"}]}],
     "children": [{"name": "Badge", "rect": {"anchors": [1, 0, 1, 1], "sizeDelta": [40, 0]}, "components": [{"type": "Image"}]}]},
    {"name": "Echo", "rect": {}, "components": [{"type": "Text"}]}]}]})";

class Form : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installed before the scene is loaded, since the year field carries an Animator.
    engine::installAnimation(ui.f.engine());
    const engine::Fault fault = testing_support::loadText(ui.f, kForm, "form.json");
    ASSERT_FALSE(fault) << fault.message();
    ui.frame();
  }
  SceneObject& object(const std::string& path) { return *ui.f.scene().find(path); }

  UiFixture ui;
};

TEST_F(Form, TheAnimatorVariantSetsItsBoolAfterTheLogLine) {
  SceneObject& year = object("Canvas/Year");
  auto& anim = *year.getComponent<Animator>();
  // The year field covers x 100 to 500 and y 1000 to 1060, so this point lies inside it.
  ui.click({150, 1020});
  ui.type("2024");
  ui.tap(KeyCode::Return);
  EXPECT_TRUE(anim.getBool("highlight"));
  // 30 frames give the highlight animation time to reach its final scale.
  ui.frames(30);
  EXPECT_FLOAT_EQ(year.transform().localScale().x, 1.2f);

  ui.click({900, 300});  // away, so that the next click edits again
  ui.click({150, 1020});
  // One Backspace for each character of "2024". The field's limit of 4 characters would otherwise
  // leave no room for the next year.
  for (int i = 0; i < 4; ++i) ui.tap(KeyCode::Backspace);
  // As long as "2024", which passed, so it is the pattern and not the length check that turns it
  // down.
  ui.type("1899");
  ui.tap(KeyCode::Return);
  EXPECT_FALSE(anim.getBool("highlight"));
  ui.frames(30);
  EXPECT_FLOAT_EQ(year.transform().localScale().x, 1);
  // One line for each Return: typing and deleting in between logged nothing, so this field is
  // checked when editing ends.
  EXPECT_EQ(ui.f.log().lines(), (std::vector<std::string>{"Valid", "Invalid"}));
}

TEST_F(Form, TheColourVariantChecksEveryChangeAndTintsItsOwnImage) {
  auto& field = *object("Canvas/Code").getComponent<InputField>();
  auto& badge = *object("Canvas/Code/Badge").getComponent<Image>();
  auto& echo = *object("Canvas/Echo").getComponent<Text>();
  // Setting the text is enough to trigger the check, without focus or Return, because the scene
  // turns onlyCheckOnEndEdit off for this field.
  field.setText("ABC-12");
  EXPECT_EQ(badge.color(), Color(0, 0.5f, 1, 1));
  EXPECT_EQ(echo.text(), "ABC-12");
  // One digit short of the pattern's two, so the badge takes the failure colour.
  field.setText("ABC-1");
  EXPECT_EQ(badge.color(), Color(1, 0.5f, 0, 1));
  // The event fires for valid text, so the echo keeps the last text that passed.
  EXPECT_EQ(echo.text(), "ABC-12");
  // The scene names the badge as the image to colour, so the image on the field itself stays
  // white.
  EXPECT_EQ(object("Canvas/Code").getComponent<Image>()->color(), Color::white());
  EXPECT_TRUE(ui.f.log().lines().empty());
}

TEST_F(Form, CopiesOfATemplateValidateTheirOwnFields) {
  Scene& s = ui.f.scene();
  SceneObject& first = s.instantiate(*s.find("$Name"), &object("Canvas"));
  SceneObject& second = s.instantiate(*s.find("$Name"), &object("Canvas"));
  // The two copies lie on the same spot, where a click could not tell them apart, so they are
  // edited through calls. The template leaves the end-of-edit setting alone, hence the activate
  // and deactivate around the text. "Ada" fits the capital-then-small-letters pattern, "ada" does
  // not.
  for (auto [copy, text] : {std::pair{&first, "Ada"}, std::pair{&second, "ada"}}) {
    auto& field = *copy->getComponent<InputField>();
    field.activateInputField();
    field.setText(text);
    field.deactivateInputField();
  }
  // The template sets neither colours nor an image to colour: the defaults are green and red, put
  // on the copy's own image.
  EXPECT_EQ(first.getComponent<Image>()->color(), Color(0, 1, 0, 1));
  EXPECT_EQ(second.getComponent<Image>()->color(), Color(1, 0, 0, 1));
  // Neither copy may write through to the template it came from.
  EXPECT_EQ(s.find("$Name")->getComponent<Image>()->color(), Color::white());
}

}  // namespace
