// The validation scene: the year and e-mail validations drive ValidatorExample's report.
#include "examples/ValidatorExample.h"

#include <gtest/gtest.h>

#include "tests/examples/ExampleHarness.h"

namespace examples_test {
namespace {

// Builds the complete expected text, so one comparison covers both inputs. The last valid value
// and the present state are separate arguments because they can disagree, as with a kept address
// beside a red Invalid.
std::string report(const std::string& year, bool yearValid, const std::string& email, bool emailValid) {
  auto now = [](bool valid) {
    return std::string("Currently ") + (valid ? "<color='green'>Valid</color>" : "<color='red'>Invalid</color>");
  };
  return "Last valid Year: " + year + "\n" + now(yearValid) + "\nLast valid E-mail: " + email + "\n" + now(emailValid);
}

TEST(ValidatorExample, ReportsTheLastValidValuesAndWhetherTheInputsPassNow) {
  Harness h;
  ASSERT_TRUE(h.load("assets/scenes/Validation.json"));
  h.step();
  const std::string output = "Canvas/Report/Output";
  EXPECT_EQ(textOf(h, output), report("", false, "", false)) << "the scene's first text";

  typeInto(h, part(h, "Canvas/Form/Year"), "19");
  EXPECT_EQ(textOf(h, output), report("", false, "", false));
  // Typing adds to what the field holds: "19" fails and leaves the last valid year empty, then
  // "99" completes "1999", which passes.
  typeInto(h, part(h, "Canvas/Form/Year"), "99");
  EXPECT_EQ(textOf(h, output), report("1999", true, "", false));

  typeInto(h, part(h, "Canvas/Form/Email"), "ann@mail.com");
  EXPECT_EQ(textOf(h, output), report("1999", true, "ann@mail.com", true));
  typeInto(h, part(h, "Canvas/Form/Email"), "!");
  EXPECT_EQ(textOf(h, output), report("1999", true, "ann@mail.com", false));
  EXPECT_TRUE(h.logLines().empty());
}

}  // namespace
}  // namespace examples_test
