// Runs the game: the score, the level and whether a run is in progress; the three spawn
// routines; the score, best-score and level labels; the persisted best score; the screens and
// the two music objects; and the main camera's slow turn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ads/ShowOptions.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace rebound {

class GameController : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<GameController>& t);
  // The key of the best score in the persistent store.
  static constexpr const char* Bestscore = "Best";

  std::vector<engine::Ref<engine::SceneObject>> enemiesspawners;
  std::vector<engine::Ref<engine::SceneObject>> enemies;
  engine::Ref<engine::SceneObject> MainScreen;
  std::int32_t score = 0;
  bool GameStarted = false;
  engine::Ref<engine::SceneObject> gameoverScreen;
  engine::Ref<engine::ui::Text> bestScore_text;
  engine::Ref<engine::ui::Text> ScoreText;
  engine::Ref<engine::ui::Text> _GameScreenBestScoreText;
  engine::Ref<engine::ui::Toggle> toggleMusic;
  engine::Ref<engine::SceneObject> audioGO_1;
  engine::Ref<engine::SceneObject> audioGO_2;
  std::int32_t level = 0;
  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::ui::Slider> levelSlider;
  engine::Ref<engine::SceneObject> scorepoint;
  engine::Ref<engine::SceneObject> power;
  engine::Ref<engine::AudioSource> levelUPAudio;

  void StartGame();
  void GameOver();
  void ResumeGame();
  void RestartGame();
  void IncreaseScore();
  void OnToggleValueChange();
  // Shows an interstitial advertisement through the advertising controller.
  void ShowAd();
  // Shows the second service's rewarded video; watching it to the end resumes the run.
  void showAdRewarded();

  void onStart() override;
  void onUpdate() override;

 private:
  void IncreaseLevel();
  void handleAdResult(engine::ads::ShowResult result);
  engine::Routine SpawnEnemy();
  engine::Routine SpawnScore();
  engine::Routine SpawnPower();
  engine::Routine EnableAudio();

  // Spawning needs at least one spawn point and something to copy; false (logged) otherwise.
  bool canSpawn(bool haveModels);
  [[nodiscard]] static std::size_t draw(std::size_t count);
  // A copy of `model` as a child of `point`, anchored at its centre; false (logged) when either
  // is missing.
  bool placeCopy(const engine::Ref<engine::SceneObject>& point, const engine::Ref<engine::SceneObject>& model);
  static void pulse(engine::SceneObject& label);
  static void setActive(const engine::Ref<engine::SceneObject>& object, bool active);
};

}  // namespace rebound
