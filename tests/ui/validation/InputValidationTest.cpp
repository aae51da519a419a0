/*
 * Drives a text field and its validation through a simulated user interface and checks the outcome
 * by its traces: recorded messages, events, log lines and image colours. Ending an edit makes the
 * validation ask the validators it collected at load, in component order, until one refuses.
 * YearField holds that chain for several tests, while the later tests build their own small scenes
 * for the cases without validators, field, image or animator. Components are added inside the load
 * callback, so that they are all present when the scene wakes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "tests/support/UiFixture.h"
#include "ui/validation/AnimatorInputValidation.h"
#include "ui/validation/ColorInputValidation.h"
#include "ui/validation/InputValidation.h"
#include "ui/validation/LengthValidator.h"
#include "ui/validation/RegexValidator.h"

using namespace ui_test;
using namespace DeziDUzadu;

namespace {

// Keeps the messages that reach the failure handler.
class RecordingValidation : public InputValidation {
 public:
  std::vector<std::string> failureMessages;

 protected:
  // The base handler still runs after the message is kept, so recording does not replace the
  // normal failure handling that other expectations here rely on.
  void handleInputFailure(const std::string& failuremessage) override {
    failureMessages.push_back(failuremessage);
    InputValidation::handleInputFailure(failuremessage);
  }
};

// Accepts everything and counts how often it was asked.
class CountingValidator : public AbstractInputValidator {
 public:
  // Accepting everything keeps this validator from changing an outcome, so the count alone shows
  // whether the chain got as far as it.
  bool validateInput(const std::string&) override {
    ++asked;
    return true;
  }
  int asked = 0;
};

// An input field with its validation: length (0, 16), the year preset and a counter, in that order.
class YearField : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.load([&](Scene&) {
      SceneObject& o = ui.image("Year", nullptr, {100, 100, 400, 40}).object();
      field = &o.addComponent<InputField>();
      // Added before its validators: they are collected when the scene wakes, in their order.
      validation = &o.addComponent<RecordingValidation>();
      // The bounds stay at their defaults, 0 and 16, and both are exclusive, hence the 1 to 15 in
      // the message. The regex validator likewise keeps its default choice, the year pattern.
      o.addComponent<LengthValidator>().failurmessage = "Between 1 and 15 characters";
      o.addComponent<RegexValidator>().failurmessage = "A year from 1900 to 2099";
      counter = &o.addComponent<CountingValidator>();
    });
    validation->onInputValidated.addListener([this](std::string text) { validated.push_back(text); });
    validation->onValidationFailure.addListener([this] { ++failures; });
  }
  // All three steps are needed in this order: setting the text does not validate by itself, the
  // deactivation at the end does.
  void endEdit(const std::string& text) {
    field->activateInputField();
    field->setText(text);
    field->deactivateInputField();
  }

  UiFixture ui;
  InputField* field = nullptr;
  RecordingValidation* validation = nullptr;
  CountingValidator* counter = nullptr;
  std::vector<std::string> validated;
  int failures = 0;
};

TEST_F(YearField, ValidatesWhenEditingEndsAndStopsAtTheFirstFailure) {
  field->activateInputField();
  field->setText("2024");
  EXPECT_EQ(counter->asked, 0) << "a change alone is not validated";
  field->deactivateInputField();
  EXPECT_EQ(validation->ValidatedInput(), "2024");
  EXPECT_TRUE(validation->IsValidInput());
  EXPECT_EQ(validated, std::vector<std::string>{"2024"});
  EXPECT_EQ(counter->asked, 1);

  // "1899" has four characters and passes the length check, then fails the year pattern, which
  // wants 19 or 20 in front. The counter stands third and is not reached.
  endEdit("1899");
  EXPECT_EQ(validation->failureMessages, std::vector<std::string>{"A year from 1900 to 2099"});
  EXPECT_EQ(failures, 1);
  // A refused text replaces nothing: both getters still answer for "2024", so they do not tell how
  // the latest edit ended.
  EXPECT_EQ(validation->ValidatedInput(), "2024");
  EXPECT_TRUE(validation->IsValidInput());
  EXPECT_EQ(counter->asked, 1) << "validators after the failing one are not asked";

  // Length 0 is not above the exclusive minimum 0, so the length validator refuses first and its
  // message is the one recorded, not that of the regex.
  endEdit("");
  EXPECT_EQ(validation->failureMessages.back(), "Between 1 and 15 characters");
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(validated.size(), 1u);
  EXPECT_EQ(ui.f.log().lines(), (std::vector<std::string>{"Valid", "Invalid", "Invalid"}));
}

TEST_F(YearField, KeepsTheValidatorsItFoundAtCreation) {
  // With a maximum of 2 this validator would refuse the four characters of "1999", so the text
  // passing proves that it was not picked up.
  field->object().addComponent<LengthValidator>().max = 2;
  ui.scene->destroy(*counter);
  // The frame lies between the destruction and the edit, so the edit meets a scene from which the
  // counter is gone.
  ui.frame();
  endEdit("1999");
  EXPECT_EQ(validation->ValidatedInput(), "1999") << "the later validator is not used, the destroyed one not asked";
}

TEST_F(YearField, ValidatesWhatIsTypedWhenReturnIsPressed) {
  // The point lies inside the field, which spans 100 to 500 across and 100 to 140 in the other
  // direction.
  ui.click({150, 120});
  ui.type("2O24");  // a letter O
  ui.tap(KeyCode::Return);
  EXPECT_EQ(failures, 1);
  ui.click({900, 900});  // away, so that the next click edits again
  ui.click({150, 120});
  // Three backspaces take "2O24" back to "2", and typing "024" then completes "2024".
  ui.tap(KeyCode::Backspace);
  ui.tap(KeyCode::Backspace);
  ui.tap(KeyCode::Backspace);
  ui.type("024");
  ui.tap(KeyCode::Return);
  EXPECT_EQ(validated, std::vector<std::string>{"2024"});
}

TEST_F(YearField, AValidationDestroyedBeforeItsFieldNoLongerListens) {
  ui.scene->destroy(*validation);
  ui.frame();
  // The field itself still lives and ends its edit as usual. An empty log means that neither
  // outcome was reported.
  endEdit("2024");
  EXPECT_TRUE(ui.f.log().lines().empty());
}

TEST(InputValidation, PassesEveryTextWithoutValidators) {
  UiFixture ui;
  InputField* field = nullptr;
  InputValidation* validation = nullptr;
  ui.load([&](Scene&) {
    SceneObject& o = ui.image("Free", nullptr, {100, 100, 400, 40}).object();
    field = &o.addComponent<InputField>();
    validation = &o.addComponent<InputValidation>();
  });
  // The empty text passes as well, because refusing it is the work of a length validator and there
  // is none here.
  for (const char* text : {"anything", ""}) {
    field->activateInputField();
    field->setText(text);
    field->deactivateInputField();
    EXPECT_EQ(validation->ValidatedInput(), text);
  }
  EXPECT_TRUE(validation->IsValidInput());
  EXPECT_EQ(ui.f.log().lines(), (std::vector<std::string>{"Valid", "Valid"}));
}

TEST(InputValidation, WithoutAnInputFieldSaysSoAndValidatesNothing) {
  UiFixture ui;
  ui.load([&](Scene& s) { s.createObject("Lonely").addComponent<InputValidation>(); });
  ui.frame();
  EXPECT_EQ(ui.f.log().lines(),
            std::vector<std::string>{"InputValidation on 'Lonely': no InputField on the object, so nothing is validated"});
}

// Tells which image it tints.
class TintingValidation : public ColorInputValidation {
 public:
  engine::ui::Image* tinted() const { return imageToColor.get(); }
};

TEST(ColorInputValidation, TintsTheFieldsTargetImageSilently) {
  // The first round leaves the field's target at the image on its own object, the second points it
  // to a different image.
  for (bool elsewhere : {false, true}) {
    UiFixture ui;
    Image *own = nullptr, *other = nullptr;
    InputField* field = nullptr;
    TintingValidation* validation = nullptr;
    ui.load([&](Scene&) {
      own = &ui.image("Name", nullptr, {100, 100, 400, 40});
      other = &ui.image("Frame", nullptr, {90, 90, 420, 60});
      field = &own->object().addComponent<InputField>();
      // The target is set before the load ends, so it is in place when the validation looks for
      // the image to tint.
      if (elsewhere) field->setTargetGraphic(other);
      own->object().addComponent<LengthValidator>();
      validation = &own->object().addComponent<TintingValidation>();
    });
    Image* target = elsewhere ? other : own;
    Image* untouched = elsewhere ? own : other;
    EXPECT_EQ(validation->tinted(), target);
    field->activateInputField();
    field->deactivateInputField();  // empty: too short
    EXPECT_EQ(target->color(), Color(1, 0, 0, 1));
    field->activateInputField();
    field->setText("Ada");
    field->deactivateInputField();
    EXPECT_EQ(target->color(), Color(0, 1, 0, 1));
    // White is the colour the images start with, so this shows that the tint went to the target
    // alone.
    EXPECT_EQ(untouched->color(), Color::white());
    // Unlike the plain validation, this variant writes no "Valid" or "Invalid" line.
    EXPECT_TRUE(ui.f.log().lines().empty());
  }
}

TEST(ColorInputValidation, WithoutAnImageToTintSaysSo) {
  UiFixture ui;
  ui.load([&](Scene&) {
    SceneObject& o = ui.box("Label", nullptr, {100, 100, 400, 40});
    // The object shows a Text and has no Image, which leaves nothing to tint.
    o.addComponent<Text>();
    o.addComponent<InputField>();
    o.addComponent<ColorInputValidation>();
  });
  EXPECT_EQ(ui.f.log().lines(), std::vector<std::string>{
                                    "ColorInputValidation on 'Label': the input field has no target image, so nothing is tinted"});
}

TEST(AnimatorInputValidation, WithoutAnAnimatorSaysSoAndStillLogs) {
  UiFixture ui;
  InputField* field = nullptr;
  ui.load([&](Scene&) {
    SceneObject& o = ui.image("Plain", nullptr, {100, 100, 400, 40}).object();
    field = &o.addComponent<InputField>();
    o.addComponent<AnimatorInputValidation>();
  });
  // There are no validators, so the untouched empty text passes and yields the "Valid" line after
  // the complaint from loading.
  field->activateInputField();
  field->deactivateInputField();
  EXPECT_EQ(ui.f.log().lines(),
            (std::vector<std::string>{"AnimatorInputValidation on 'Plain': no animator set, so no outcome is shown", "Valid"}));
}

}  // namespace
