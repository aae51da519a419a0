/*
 * Draws the network's open full-screen advertisement and its banner as scene objects, each under a
 * canvas of its own. present() compares what it is given with the records it last built for,
 * rebuilds a canvas only when the record differs or its root is gone, and removes it when there is
 * nothing to show. Taps go to the network and not to the overlay: the network changes its state,
 * and the next present() makes the screen follow.
 */
#include "platform/ads/detail/AdOverlay.h"

#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/detail/AdArtwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace engine::ads {
namespace {

// Banners are sized in points; a phone screen is about 360 points wide.
constexpr float kScreenPoints = 360;
const Color kBadgeColour{1, 0.85f, 0.2f};
const Color kCardColour{0.14f, 0.14f, 0.2f, 1};

// Compares ownership and not addresses. The weak reference keeps its control block even after the
// record has died, so a new record that happens to reuse the old address still counts as
// different.
template <class T>
bool sameRecord(const std::weak_ptr<T>& seen, const std::shared_ptr<T>& now) {
  return now && !seen.owner_before(now) && !now.owner_before(seen);
}

SceneObject& place(Scene& scene, const char* name, SceneObject* parent, Vec2 anchorMin, Vec2 anchorMax) {
  SceneObject& o = scene.createObject(name, parent);
  RectTransform& r = o.makeRect();
  r.setAnchors(anchorMin, anchorMax);
  // With no size added and no offset, the rectangle covers exactly the part of the parent between
  // its anchors: 0.04 to 0.96 is 92% of the width. Callers that need a fixed size set the size
  // delta afterwards.
  r.setSizeDelta({0, 0});
  r.setAnchoredPosition({0, 0});
  return o;
}

ui::Text& label(Scene& scene, const char* name, SceneObject& parent, Vec2 anchorMin, Vec2 anchorMax,
                std::string text, int size, Color colour, ui::TextAnchor alignment) {
  auto& t = place(scene, name, &parent, anchorMin, anchorMax).addComponent<ui::Text>();
  t.setText(std::move(text));
  t.setFontSize(size);
  t.setColor(colour);
  t.setAlignment(alignment);
  // Text does not take taps, so a tap on a label reaches the button or backdrop beneath it.
  t.setRaycastTarget(false);
  return t;
}

SceneObject& canvas(Scene& scene, const char* name, int sortingOrder) {
  SceneObject& root = scene.createObject(name);
  root.makeRect();
  root.addComponent<ui::Canvas>().setSortingOrder(sortingOrder);
  return root;
}

// The picture, which clicks through when tapped.
SceneObject& picture(Scene& scene, SceneObject& parent, Vec2 anchorMin, Vec2 anchorMax, const Creative& creative) {
  SceneObject& o = place(scene, "Picture", &parent, anchorMin, anchorMax);
  o.addComponent<AdArtwork>().setCreative(creative);
  return o;
}

}  // namespace

AdOverlay::~AdOverlay() {
  remove(fullScreenRoot_);
  remove(bannerRoot_);
}

void AdOverlay::remove(Ref<SceneObject>& root) {
  if (root) root->scene().destroy(*root);
  root.reset();
}

void AdOverlay::present(const FullScreenAd* fullScreen, const std::shared_ptr<SimulatedAd>& banner) {
  // Without an active scene there is nowhere to create objects, so the call leaves everything as
  // it is.
  if (!network_.engine().scenes().hasActive()) return;
  if (!fullScreen) remove(fullScreenRoot_);
  else if (!fullScreenRoot_ || !sameRecord(fullScreenAd_, fullScreen->record())) openFullScreen(*fullScreen);
  // Runs straight after a rebuild as well, so a new close button, which starts out active, gets
  // its proper state within the same call.
  if (fullScreen) refreshCountdown(*fullScreen);

  if (!banner) remove(bannerRoot_);
  else if (!bannerRoot_ || !sameRecord(bannerAd_, banner)) openBanner(banner);
}

void AdOverlay::openFullScreen(const FullScreenAd& ad) {
  remove(fullScreenRoot_);
  Scene& scene = network_.engine().scene();
  const Creative& creative = ad.ad().creative;
  SceneObject& root = canvas(scene, "Advertisement", kFullScreenSortingOrder);
  // The backdrop takes every tap meant for the game below.
  place(scene, "Backdrop", &root, {0, 0}, {1, 1}).addComponent<ui::Image>().setColor({0.05f, 0.05f, 0.08f, 0.95f});
  // An opaque card holds the title, the picture and the countdown, so that nothing of the game
  // shows through around the picture.
  auto& card = place(scene, "Card", &root, {0.04f, 0.13f}, {0.96f, 0.88f}).addComponent<ui::Image>();
  card.setColor(kCardColour);
  card.setRaycastTarget(false);
  SceneObject& art = picture(scene, root, {0.08f, 0.28f}, {0.92f, 0.74f}, creative);
  // The listener captures the network and not this overlay, so it holds no pointer to the
  // presenter, which can be replaced on its own.
  art.addComponent<ui::Button>().onClick.addListener([network = &network_] { network->clickFullScreen(); });
  label(scene, "Title", root, {0.06f, 0.76f}, {0.94f, 0.86f}, creative.title, 72, Color::white(),
        ui::TextAnchor::MiddleCenter)
      .setFontStyle(ui::FontStyle::Bold);
  label(scene, "Badge", root, {0.06f, 0.89f}, {0.5f, 0.95f}, "Test Ad", 40, kBadgeColour, ui::TextAnchor::MiddleLeft)
      .object()
      .setActive(creative.test);
  countdown_ = &label(scene, "Countdown", root, {0.1f, 0.16f}, {0.9f, 0.24f}, "", 48, {0.8f, 0.8f, 0.85f},
                      ui::TextAnchor::MiddleCenter);
  SceneObject& close = place(scene, "Close", &root, {0.84f, 0.9f}, {0.96f, 0.96f});
  close.addComponent<ui::Image>().setColor({0.25f, 0.25f, 0.3f, 0.9f});
  close.addComponent<ui::Button>().onClick.addListener([network = &network_] { network->closeFullScreen(); });
  label(scene, "Label", close, {0, 0}, {1, 1}, "\u00D7", 72, Color::white(), ui::TextAnchor::MiddleCenter);
  closeButton_ = &close;
  fullScreenRoot_ = &root;
  fullScreenAd_ = ad.record();
  // No countdown text has been written yet; -1 differs from a count of zero or more, so the first
  // refresh fills the label in.
  shownCountdown_ = -1;
}

void AdOverlay::refreshCountdown(const FullScreenAd& ad) {
  if (closeButton_ && closeButton_->activeSelf() != ad.closeOffered()) closeButton_->setActive(ad.closeOffered());
  int seconds = ad.countdown();
  // The text is set again only when the whole number of seconds changes, not every frame.
  if (seconds == shownCountdown_ || !countdown_) return;
  shownCountdown_ = seconds;
  bool rewarded = ad.ad().rewarded();
  // At 3 seconds left this reads "Reward in 3" or "Close in 3"; at 0 a rewarded advertisement says
  // "Reward earned" and any other shows nothing.
  if (seconds > 0) countdown_->setText((rewarded ? "Reward in " : "Close in ") + std::to_string(seconds));
  else countdown_->setText(rewarded ? "Reward earned" : "");
}

void AdOverlay::openBanner(const std::shared_ptr<SimulatedAd>& banner) {
  remove(bannerRoot_);
  Scene& scene = network_.engine().scene();
  const Creative& creative = banner->creative;
  // On a screen 1080 pixels wide the scale is 3, so a banner of 320 by 50 points becomes 960 by
  // 150 pixels.
  float scale = network_.engine().screenSize().x / kScreenPoints;
  Vec2 size = Vec2{static_cast<float>(banner->size.width), static_cast<float>(banner->size.height)} * scale;
  float edge = banner->position == AdPosition::Top ? 1.0f : 0.0f;

  SceneObject& root = canvas(scene, "Banner", kBannerSortingOrder);
  SceneObject& strip = place(scene, "Strip", &root, {0.5f, edge}, {0.5f, edge});
  // Anchors and pivot share the same edge, so the strip lies against the top or bottom of the
  // screen and its height extends inwards.
  strip.rectTransform()->setPivot({0.5f, edge});
  strip.rectTransform()->setSizeDelta(size);
  strip.addComponent<ui::Image>().setColor(creative.background);
  strip.addComponent<ui::Button>().onClick.addListener([network = &network_] { network->clickBanner(); });

  SceneObject& art = picture(scene, strip, {0, 0}, {0, 1}, creative);
  art.rectTransform()->setPivot({0, 0.5f});
  // The anchors give the picture the strip's full height and no width; adding the height as width
  // makes it a square at the left end.
  art.rectTransform()->setSizeDelta({size.y, 0});
  // The picture lies over the strip, so it must let taps through to the strip's button.
  art.getComponent<AdArtwork>()->setRaycastTarget(false);
  ui::Text& title = label(scene, "Title", strip, {0, 0}, {1, 1}, creative.title, static_cast<int>(size.y * 0.36f),
                          Color::white(), ui::TextAnchor::MiddleLeft);
  // For a strip of 960 by 150 the title is 780 wide and moves right by 90. About a centred pivot
  // it then runs from 180 to 960, which leaves 30 clear beside the 150 wide picture.
  title.rectTransform()->setSizeDelta({-size.y * 1.2f, 0});
  title.rectTransform()->setAnchoredPosition({size.y * 0.6f, 0});
  label(scene, "Badge", strip, {0.7f, 0.6f}, {0.98f, 0.98f}, "Test Ad", static_cast<int>(size.y * 0.22f), kBadgeColour,
        ui::TextAnchor::MiddleRight)
      .object()
      .setActive(creative.test);
  bannerRoot_ = &root;
  bannerAd_ = banner;
}

}  // namespace engine::ads
