/*
 * Keeps a set of named video placements, each owning one ad record and listening to its events.
 * Initialisation creates the placements and requests their first loads; a show passes the record
 * to the network, whose events come back to the placement. A close or a failed show ends in
 * finish(), which requests the next load and reports the result.
 */
#include "platform/ads/RewardedVideoService.h"

#include "platform/ads/AdNetwork.h"
#include "platform/core/Log.h"

namespace engine::ads {

RewardedVideoService::Placement::Placement(RewardedVideoService& service, std::string name)
    : service_(service), ad_(std::make_shared<SimulatedAd>(AdFormat::RewardedVideo, std::move(name), this)) {
  ad_->testMode = service.testMode_;
}

RewardedVideoService::Placement::~Placement() { ad_->destroy(); }

void RewardedVideoService::Placement::show(const ShowOptions& options) {
  pending_ = options;
  // A reward from the previous show must not turn a skipped one into Finished.
  earned_ = false;
  service_.network_.show(ad_);
}

// The options are moved out and the reload requested before the callback runs, so a callback that
// starts another show can store new options without having them cleared here.
void RewardedVideoService::Placement::finish(ShowResult result) {
  ShowOptions finished = std::move(pending_);
  pending_ = {};
  service_.load(*this);
  if (finished.resultCallback) finished.resultCallback(result);
}

// The service keeps its placements filled: a failed load is asked for again.
void RewardedVideoService::Placement::adFailedToLoad(const std::string&) { service_.load(*this); }
void RewardedVideoService::Placement::adFailedToShow(const std::string&) { finish(ShowResult::Failed); }
void RewardedVideoService::Placement::adClosed() { finish(earned_ ? ShowResult::Finished : ShowResult::Skipped); }
void RewardedVideoService::Placement::userEarnedReward(const Reward&) { earned_ = true; }

void RewardedVideoService::initialize(const std::string& gameId, bool testMode) {
  if (gameId.empty()) {
    log("The video service needs a game identifier");
    return;
  }
  if (initialized()) return;
  // Must be set before the loop, since each placement copies it into its record when constructed.
  testMode_ = testMode;
  for (const std::string& name : network_.settings().videoPlacements) {
    placements_.push_back(std::make_unique<Placement>(*this, name));
    load(*placements_.back());
  }
}

void RewardedVideoService::load(Placement& placement) {
  // A record already waiting for its outcome is left alone, so a show that fails during loading
  // does not restart that load.
  if (placement.ad()->state != AdState::Loading) network_.load(placement.ad(), AdRequest::Builder().build());
}

RewardedVideoService::Placement* RewardedVideoService::find(std::string_view name) const {
  if (name.empty()) name = network_.settings().defaultPlacement;
  for (const auto& placement : placements_)
    if (placement->name() == name) return placement.get();
  return nullptr;
}

bool RewardedVideoService::isReady(std::string_view placement) const {
  Placement* found = find(placement);
  return found && found->ad()->loaded();
}

void RewardedVideoService::show(std::string_view placement, const ShowOptions& options) {
  Placement* found = find(placement);
  if (!found) {
    log(initialized() ? "No video placement named '" + std::string(placement) + "'"
                      : std::string("The video service is not initialised"));
    if (options.resultCallback) options.resultCallback(ShowResult::Failed);
    return;
  }
  found->show(options);
}

}  // namespace engine::ads
