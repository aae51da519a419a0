#include "platform/ads/detail/UserActions.h"

namespace engine::ads {

UserAction chooseAction(const SimulatedUser& user, const FullScreenAd& ad) {
  if (user.behaviour == UserBehaviour::None) return UserAction::None;
  double reaction = user.reactionTime;
  if (user.behaviour == UserBehaviour::ClickThrough && !ad.clicked())
    return ad.reached(reaction) ? UserAction::Click : UserAction::None;
  // A watcher waits for the reward of a rewarded advertisement; anyone else leaves at the
  // first close button.
  bool waitsForReward = ad.ad().rewarded() && user.behaviour != UserBehaviour::CloseEarly;
  double chance = waitsForReward ? ad.rewardAt() : ad.closeOfferedAt();
  return ad.closeOffered() && ad.reached(chance + reaction) ? UserAction::Close : UserAction::None;
}

bool tapsBanner(const SimulatedUser& user, double secondsShown) {
  return user.behaviour == UserBehaviour::ClickThrough && secondsShown + 1e-6 >= user.reactionTime;
}

}  // namespace engine::ads
