/*
 * Checks which environment variable decides the data directory and how the store file is named
 * inside it. Each case sets or unsets three variables through scoped overrides, asks for the
 * directory, and restores the environment before the next case.
 */
#include "platform/core/store/DataDirectory.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

// Sets or unsets one environment variable for a scope, then puts back what was there.
class EnvironmentOverride {
 public:
  EnvironmentOverride(const char* name, const char* value) : name_(name) {
    // The value is copied because setenv or unsetenv may invalidate the pointer from getenv. No
    // value means the variable was unset, which differs from an empty one.
    if (const char* old = std::getenv(name)) previous_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvironmentOverride() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }
  EnvironmentOverride(const EnvironmentOverride&) = delete;
  EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the override; string literals do.
  const char* name_;
  std::optional<std::string> previous_;
};

TEST(DataDirectory, ComesFromTheFirstUsableSetting) {
  struct Case {
    const char* dataDir;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
  };
  // An empty variable counts as unset, and a relative XDG path is passed over in favour of the
  // home directory. With nothing set, the result is relative to the working directory.
  const Case cases[] = {
      {"/games/rebound", "/xdg", "/home/ada", "/games/rebound"},
      {nullptr, "/xdg", "/home/ada", "/xdg/rebound"},
      {"", "/xdg", "/home/ada", "/xdg/rebound"},
      {nullptr, "relative/xdg", "/home/ada", "/home/ada/.local/share/rebound"},
      {nullptr, "", "/home/ada", "/home/ada/.local/share/rebound"},
      {nullptr, nullptr, "/home/ada", "/home/ada/.local/share/rebound"},
      {nullptr, nullptr, nullptr, ".local/share/rebound"},
  };
  for (const Case& c : cases) {
    EnvironmentOverride dataDir("REBOUND_DATA_DIR", c.dataDir);
    EnvironmentOverride xdgDataHome("XDG_DATA_HOME", c.xdgDataHome);
    EnvironmentOverride home("HOME", c.home);
    EXPECT_EQ(engine::defaultDataDirectory(), c.expected) << "for " << c.expected;
  }
}

TEST(DataDirectory, HoldsTheStoreFile) {
  EXPECT_EQ(engine::storeFileIn("/games/rebound"), "/games/rebound/store.db");
}

}  // namespace
