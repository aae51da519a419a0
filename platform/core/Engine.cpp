#include "platform/core/Engine.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/store/KeyValueStore.h"

namespace engine {

// The one thread runs one engine's code at a time; these say which, and which engines live.
Engine* Engine::current_ = nullptr;
Engine* Engine::newest_ = nullptr;

namespace {
std::uint32_t nextSerial() {
  static std::uint32_t made = 0;
  return ++made;
}
}  // namespace

Engine::Engine(EngineSettings settings)
    : serial_(nextSerial()),
      older_(newest_),
      settings_(std::move(settings)),
      screen_(ScreenShape::whole(settings_.screenSize)),
      random_(settings_.seed),
      routines_({&clock_.time, &clock_.unscaledTime, &clock_.frameCount}, serial_),
      scenes_(*this) {
  newest_ = current_ = this;
  clock_.maximumDeltaTime = settings_.maximumDeltaTime;
  store_ = std::make_unique<KeyValueStore>(settings_.storeFile ? KeyValueStore::open(*settings_.storeFile)
                                                               : KeyValueStore::inMemory());
}

Engine::~Engine() {
  {
    // The scene's components are torn down in this engine, whichever engine is current.
    CurrentEngine scope(*this);
    scenes_.unload();
    context_.clear();  // after the scene, whose components use the systems to the end
    store_->flush();
  }
  Engine** link = &newest_;
  while (*link != this) link = &(*link)->older_;
  *link = older_;
  if (current_ == this) current_ = newest_;
}

void Engine::restoreCurrent(Engine* previous) {
  Engine* e = newest_;
  while (e && e != previous) e = e->older_;
  current_ = e ? e : newest_;
}

Engine* Engine::withSerial(std::uint32_t serial) {
  for (Engine* e = newest_; e; e = e->older_)
    if (e->serial_ == serial) return e;
  return nullptr;
}

void Engine::addPhaseHandler(FramePhase phase, std::function<void()> handler) {
  phases_[static_cast<int>(phase)].push_back(std::move(handler));
}

void Engine::runPhase(FramePhase phase) {
  for (auto& handler : phases_[static_cast<int>(phase)]) handler();
}

void Engine::step(double unscaledDeltaTime) {
  CurrentEngine scope(*this);
  Clock& c = clock_;
  // Real time is never capped: the cap keeps a stall from making the game leap, but a fade on the
  // real clock should end when its seconds have really passed.
  c.unscaledDeltaTime = std::max(unscaledDeltaTime, 0.0);
  c.deltaTime = std::min(c.unscaledDeltaTime, c.maximumDeltaTime) * c.timeScale;
  c.time += c.deltaTime;
  c.unscaledTime += c.unscaledDeltaTime;
  ++c.frameCount;

  input_.beginFrame();
  if (!scenes_.hasActive()) return;
  Scene& s = scenes_.active();
  s.startPending();
  runPhase(FramePhase::Physics);
  runPhase(FramePhase::Events);
  s.update();
  routines_.resumeNextFrame();
  routines_.resumeTimed();
  runDueCalls();
  runPhase(FramePhase::Animation);
  s.lateUpdate();
  runPhase(FramePhase::Layout);
  runPhase(FramePhase::Render);
  routines_.resumeEndOfFrame();
  s.flushDestroyed();
  scenes_.performPending();
  store_->saveNewChanges();
}

void Engine::quit() {
  CurrentEngine scope(*this);
  if (scenes_.hasActive()) scenes_.active().quit();
  store_->flush();
}

namespace {
struct LaterDue {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    return a.due > b.due || (a.due == b.due && a.sequence > b.sequence);
  }
};
}  // namespace

void Engine::callAfter(Component& owner, float seconds, std::function<void()> action) {
  delayed_.push_back({clock_.time + seconds, delayedSequence_++, Ref<Component>(&owner), std::move(action)});
  std::push_heap(delayed_.begin(), delayed_.end(), LaterDue{});
}

void Engine::runDueCalls() {
  // Delays are given in float seconds; the tolerance absorbs their rounding against the clock.
  while (!delayed_.empty() && delayed_.front().due <= clock_.time + 1e-5) {
    std::pop_heap(delayed_.begin(), delayed_.end(), LaterDue{});
    DelayedCall call = std::move(delayed_.back());
    delayed_.pop_back();
    if (!call.owner) continue;
    try {
      call.action();
    } catch (const std::exception& e) {
      log(std::string("Delayed call failed: ") + e.what());
    }
  }
}

KeyValueStore& persistentStore() { return Engine::current().store(); }

}  // namespace engine
