#pragma once
// Holds the active scene and swaps scenes at the end of a frame.
// Plain load: the scene is read at once and replaces the active one at the end of the frame.
// Background load with held activation: a worker thread reads and builds the scene (progress 0 to 0.9)
// and then waits; once released, the swap happens at the end of the frame (progress 1, done).
// Objects marked keep-alive move into the new scene; class-wide state is untouched.
// A held load belongs to the scene that started it: when another load replaces that scene, the held
// one is abandoned (its prepared scene is discarded without any callback, and it reports failed).
// Where threads are unavailable (web build), the build runs on the main thread in the next frame.
// Repeatable timing (headless runs, replays): the worker still builds, but the frame that starts a
// load waits for it at its end, and the load's progress reads 0 until then; so the frame of every
// swap follows from the game alone, never from the worker's speed.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/scene.hpp"

namespace engine {

class TypeRegistry;

class AsyncLoad {
  public:
    ~AsyncLoad();
    const std::string& scene_name() const { return name_; }
    float progress() const;
    bool is_done() const { return done_.load(); }
    bool failed() const { return failed_.load(); }
    const std::string& error() const { return error_; }
    // False: the load holds at 0.9 once prepared.
    void set_allow_activation(bool allow) { allow_activation_.store(allow); }
    bool allow_activation() const { return allow_activation_.load(); }
    bool prepared() const { return repeatable_ ? settled_ : prepared_.load(); }

  private:
    friend class SceneManager;
    std::string name_;
    std::string file_;
    std::atomic<float> progress_{0};
    std::atomic<bool> prepared_{false};
    std::atomic<bool> allow_activation_{true};
    std::atomic<bool> done_{false};
    std::atomic<bool> failed_{false};
    bool abandoned_ = false;   // main thread only
    bool repeatable_ = false;  // main thread only: progress shows only what settled at a frame's end
    bool settled_ = false;     // main thread only
    std::string error_;
    std::unique_ptr<Scene> scene_;
    std::thread worker_;
};

class SceneManager {
  public:
    SceneManager();
    ~SceneManager();

    Scene& active() { return *active_; }
    const std::string& active_name() const { return active_->name(); }

    // Replaces the active scene now (start-up and tests). Throws LoadError; nothing changes then.
    void load_now(const std::string& name_or_file);
    // Makes a built scene active now.
    void set_active(std::unique_ptr<Scene> scene);
    // Reads the scene now and swaps at the end of the frame. Throws LoadError.
    void load(const std::string& name_or_file);
    // Starts a background load. Failures are logged and reported by failed()/error().
    std::shared_ptr<AsyncLoad> load_async(const std::string& name_or_file, bool allow_activation = true);

    // Destroys the active scene and waits for loads (engine shutdown; nothing may follow).
    void shutdown();
    // End of frame: finishes released background loads and pending swaps. Returns true on a swap.
    bool end_of_frame();
    // Called with every newly active scene (systems, time since load).
    void set_on_activated(std::function<void(Scene&)> fn) { on_activated_ = std::move(fn); }
    // Threads off: background loads build on the main thread at the next end of frame.
    void set_threaded(bool threaded) { threaded_ = threaded; }
    // Background loads settle at the end of the frame that started them (see above).
    void set_repeatable_timing(bool repeatable) { repeatable_ = repeatable; }

  private:
    void swap_in(std::unique_ptr<Scene> scene);
    void build(AsyncLoad& load);

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> pending_;
    std::vector<std::shared_ptr<AsyncLoad>> loads_;
    std::function<void(Scene&)> on_activated_;
    bool threaded_ = true;
    bool repeatable_ = false;
};

}  // namespace engine
