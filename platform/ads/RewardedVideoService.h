// The second advertising service, inside the simulated network: initialised with a game
// identifier, it keeps one rewarded video loaded for each placement of the settings (loading
// again after every show and every failure) and reports how each show ended.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ShowOptions.h"
#include "platform/ads/SimulatedAd.h"

namespace engine::ads {

class AdNetwork;

class RewardedVideoService {
 public:
  explicit RewardedVideoService(AdNetwork& network) : network_(network) {}
  RewardedVideoService(const RewardedVideoService&) = delete;
  RewardedVideoService& operator=(const RewardedVideoService&) = delete;

  void initialize(const std::string& gameId, bool testMode);
  bool initialized() const { return !placements_.empty(); }
  // An empty name asks about the default placement.
  [[nodiscard]] bool isReady(std::string_view placement) const;
  // Calls the callback (if any) with Failed at once when the placement is unknown or not ready.
  void show(std::string_view placement, const ShowOptions& options);

 private:
  class Placement final : public AdListener {
   public:
    Placement(RewardedVideoService& service, std::string name);
    ~Placement();
    const std::string& name() const { return ad_->adUnitId; }
    const std::shared_ptr<SimulatedAd>& ad() const { return ad_; }
    void show(const ShowOptions& options);

    void adFailedToLoad(const std::string& reason) override;
    void adFailedToShow(const std::string& reason) override;
    void adClosed() override;
    void userEarnedReward(const Reward& reward) override;

   private:
    void finish(ShowResult result);

    RewardedVideoService& service_;
    std::shared_ptr<SimulatedAd> ad_;
    ShowOptions pending_;
    bool earned_ = false;
  };

  [[nodiscard]] Placement* find(std::string_view name) const;
  void load(Placement& placement);

  AdNetwork& network_;
  bool testMode_ = false;
  std::vector<std::unique_ptr<Placement>> placements_;
};

}  // namespace engine::ads
