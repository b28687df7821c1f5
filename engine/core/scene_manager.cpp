/*
 * Keeps one scene active and replaces it either at once or at the end of a frame. Scenes read here
 * are built without running their creation callbacks; each replacement goes through swap_in, which
 * carries kept objects over, destroys the old scene and only then releases creation. A background
 * worker leaves its result in its own AsyncLoad, and end_of_frame collects it on the main thread
 * once prepared() is true, with at most one swap per call.
 */
#include "engine/core/scene_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

AsyncLoad::~AsyncLoad() {
    allow_activation_.store(true);
    // The worker writes into this object through a raw pointer, so it must finish before the
    // fields go; destroying a joinable std::thread would also end the process.
    if (worker_.joinable()) worker_.join();
}

float AsyncLoad::progress() const {
    if (done_.load()) return 1.0f;
    if (repeatable_) return settled_ ? progress_.load() : 0.0f;
    return progress_.load();
}

SceneManager::SceneManager() : active_(std::make_unique<Scene>("empty")) {}

SceneManager::~SceneManager() {
    shutdown();
}

void SceneManager::shutdown() {
    for (auto& load : loads_)
        if (load->worker_.joinable()) load->worker_.join();
    loads_.clear();
    pending_.reset();
    active_.reset();
}

void SceneManager::load_now(const std::string& name_or_file) {
    SceneLoader loader(TypeRegistry::global());
    auto scene = loader.load_file(SceneLoader::resolve_scene_file(name_or_file), false);
    swap_in(std::move(scene));
}

void SceneManager::set_active(std::unique_ptr<Scene> scene) {
    swap_in(std::move(scene));
}

void SceneManager::load(const std::string& name_or_file) {
    SceneLoader loader(TypeRegistry::global());
    // A second call before the frame ends replaces the first scene; if it throws, the earlier one
    // stays pending.
    pending_ = loader.load_file(SceneLoader::resolve_scene_file(name_or_file), false);
}

void SceneManager::build(AsyncLoad& load) {
    try {
        load.progress_.store(0.1f);
        Json doc = read_json_file(load.file_);
        load.progress_.store(0.5f);
        SceneLoader loader(TypeRegistry::global());
        load.scene_ = loader.load_json(doc, load.file_, false);
    } catch (const std::exception& e) {
        load.error_ = e.what();
        load.failed_.store(true);
    }
    // Reached after a failure too, or end_of_frame would never collect the load. scene_ is a plain
    // field, so it is written before this store and taken only after prepared() is true.
    load.progress_.store(0.9f);
    load.prepared_.store(true);
}

std::shared_ptr<AsyncLoad> SceneManager::load_async(const std::string& name_or_file, bool allow_activation) {
    auto load = std::make_shared<AsyncLoad>();
    load->file_ = SceneLoader::resolve_scene_file(name_or_file);
    load->name_ = name_or_file;
    load->allow_activation_.store(allow_activation);
    load->repeatable_ = repeatable_;
    if (threaded_) load->worker_ = std::thread([this, raw = load.get()] { build(*raw); });
    loads_.push_back(load);
    return load;
}

bool SceneManager::end_of_frame() {
    std::unique_ptr<Scene> next = std::move(pending_);
    for (auto it = loads_.begin(); it != loads_.end();) {
        AsyncLoad& load = **it;
        if (!threaded_ && !load.prepared_.load()) build(load);
        if (load.repeatable_ && !load.settled_) {
            if (load.worker_.joinable()) load.worker_.join();
            load.settled_ = true;
        }
        bool waiting = !load.allow_activation_.load() && !load.failed_.load() && !load.abandoned_;
        // Two ready loads never swap in one frame: the first fills next and the second stays
        // queued for a later call. A pending_ scene holds back both.
        if (!load.prepared() || waiting || (next && !load.abandoned_)) {
            ++it;
            continue;
        }
        if (load.worker_.joinable()) load.worker_.join();
        if (load.abandoned_) {
            load.scene_.reset();
        } else if (load.failed_.load()) {
            log::error("scene load failed: " + load.error_);
        } else {
            next = std::move(load.scene_);
        }
        load.done_.store(true);
        it = loads_.erase(it);
    }
    if (!next) return false;
    // Loads still held belonged to the scene going away.
    for (auto& load : loads_)
        if (!load->allow_activation_.load() && !load->abandoned_) {
            load->abandoned_ = true;
            load->failed_.store(true);
            load->error_ = "abandoned: the scene that held it was replaced";
        }
    swap_in(std::move(next));
    return true;
}

void SceneManager::swap_in(std::unique_ptr<Scene> scene) {
    // Objects that keep themselves alive move first, so they never see a scene without them.
    if (!active_) active_ = std::make_unique<Scene>("empty");
    // Collected first, because moving an object out can change the roots being walked.
    std::vector<SceneObject*> keep;
    for (SceneObject* root : active_->roots())
        if (root->keep_alive() && !root->destroying()) keep.push_back(root);
    for (SceneObject* root : keep) active_->move_object_to(*root, *scene);
    std::unique_ptr<Scene> old = std::move(active_);
    active_ = std::move(scene);
    // active_ already holds the new scene, so code calling active() during this destruction does
    // not reach the old one.
    old.reset();
    active_->release_creation();
    if (on_activated_) on_activated_(*active_);
}

}  // namespace engine
