#include "tests/gallery/GalleryScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/SceneObject.h"
#include "platform/scene/SceneLoader.h"

namespace gallery_testing {
namespace {

constexpr std::array kFaultWords = {"fail", "cannot", "can't", "no object", "not ", "missing", "error", "unknown",
                                    "invalid", "refused", "needs ", "no such", "already", "there are two"};
// What the advertising controller and the simulated network write when an advertisement is not
// there to show, or was closed before its reward.
constexpr std::array kAdvertisingNews = {"Interstitial ad is not ready yet", "Reward based video ad is not ready yet",
                                         "Interstitial not shown: ", "player failed to see the ad",
                                         "player did not see the ad"};

}  // namespace

std::string pathOf(const engine::SceneObject& o) {
  return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
}

std::vector<Shape> shapes() { return {{"Upright", std::nullopt}, {"Landscape", engine::Vec2{960, 540}}}; }

std::vector<Shape> phoneShapesToo() {
  std::vector<Shape> all = shapes();
  all.push_back({"Phone", engine::Vec2{390, 844}});
  all.push_back({"PhoneOnItsSide", engine::Vec2{844, 390}});
  return all;
}

void takeShape(engine::Harness& h, const Shape& shape) {
  if (shape.window) h.setWindow(*shape.window);
}

// The game shows a column of its own; the easing scene's puck flies to a world position of the
// upright screen.
bool staysUpright(std::string_view scene) { return scene == "Game" || scene == "EasingTween"; }

std::string sceneAndShapeName(const std::tuple<std::string, Shape>& param) {
  return std::get<0>(param) + "_" + std::get<1>(param).name;
}

std::vector<std::string> buildListNames() {
  engine::Result<std::vector<engine::BuildEntry>> entries = engine::scene::readBuildList();
  std::vector<std::string> names;
  if (!entries) ADD_FAILURE() << entries.fault().message();
  else
    for (const auto& e : *entries) names.push_back(e.name);
  return names;
}

bool reportsFault(std::string_view line) {
  for (std::string_view news : kAdvertisingNews)
    if (line.starts_with(news)) return false;
  // The plain input validation's outcome of a check, by design.
  if (line == "Invalid" || line == "Valid") return false;
  std::string lower(line);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::any_of(kFaultWords.begin(), kFaultWords.end(),
                     [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

}  // namespace gallery_testing
