// An ad request: the test devices that must receive test advertisements, targeting keywords,
// the child-directed tag and extra key-value parameters, made with AdRequest::Builder:
//
//   AdRequest request = AdRequest::Builder().addTestDevice(deviceId).addKeyword(keyword).build();
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ads {

class AdRequest {
 public:
  // The test device that stands for every simulator (the simulated network runs on one).
  static constexpr std::string_view kTestDeviceSimulator = "SIMULATOR";

  class Builder;

  const std::vector<std::string>& testDevices() const { return testDevices_; }
  const std::vector<std::string>& keywords() const { return keywords_; }
  // Nothing when the request does not say.
  std::optional<bool> childDirectedTreatment() const { return childDirected_; }
  // In the order added.
  const std::vector<std::pair<std::string, std::string>>& extras() const { return extras_; }
  const std::string* extra(std::string_view key) const;
  [[nodiscard]] bool hasTestDevice(std::string_view deviceId) const;

 private:
  std::vector<std::string> testDevices_;
  std::vector<std::string> keywords_;
  std::optional<bool> childDirected_;
  std::vector<std::pair<std::string, std::string>> extras_;
};

class AdRequest::Builder {
 public:
  Builder& addTestDevice(std::string deviceId);
  Builder& addKeyword(std::string keyword);
  Builder& tagForChildDirectedTreatment(bool childDirected);
  // A second value for the same key replaces the first.
  Builder& addExtra(std::string key, std::string value);
  AdRequest build() const { return request_; }

 private:
  AdRequest request_;
};

}  // namespace engine::ads
