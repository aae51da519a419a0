/*
 * Fills in a request through chained builder calls and looks up its extras and test devices by
 * linear search.
 */
#include "platform/ads/AdRequest.h"

namespace engine::ads {

AdRequest::Builder& AdRequest::Builder::addTestDevice(std::string deviceId) {
  request_.testDevices_.push_back(std::move(deviceId));
  return *this;
}

AdRequest::Builder& AdRequest::Builder::addKeyword(std::string keyword) {
  request_.keywords_.push_back(std::move(keyword));
  return *this;
}

AdRequest::Builder& AdRequest::Builder::tagForChildDirectedTreatment(bool childDirected) {
  request_.childDirected_ = childDirected;
  return *this;
}

AdRequest::Builder& AdRequest::Builder::addExtra(std::string key, std::string value) {
  // Replacing the value in place keeps the key at its first position, so extras() stays in the
  // order in which keys were first added.
  for (auto& [k, v] : request_.extras_)
    if (k == key) {
      v = std::move(value);
      return *this;
    }
  request_.extras_.emplace_back(std::move(key), std::move(value));
  return *this;
}

// The pointer refers to the request's own storage: it lasts no longer than the request. A missing
// key gives null.
const std::string* AdRequest::extra(std::string_view key) const {
  for (const auto& [k, v] : extras_)
    if (k == key) return &v;
  return nullptr;
}

bool AdRequest::hasTestDevice(std::string_view deviceId) const {
  for (const auto& device : testDevices_)
    if (device == deviceId) return true;
  return false;
}

}  // namespace engine::ads
