/*
 * Runs the life of a scene's objects and components: creation, first activation, copying, lookup,
 * routines and deferred destruction. A component enters through attach_component, gets on_create
 * at once or waits in pending_create_ while a hold is set; update_live_state then turns changes of
 * its active state into on_enable and on_disable. objects_ owns the objects and the component
 * lists hold raw pointers, so entries leave those before memory is freed. destroy marks and
 * queues; flush_destroyed later runs the callbacks and frees. Callbacks may call back into the
 * scene, so queues are swapped out before they are walked.
 */
#include "engine/core/scene.hpp"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/type_info.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

Scene::Scene(std::string name, std::string file, bool held)
    : name_(std::move(name)), file_(std::move(file)), creation_hold_(held ? 1 : 0) {}

Scene::~Scene() {
    // Every live component hears on_destroy; then objects go, then systems' per-scene state.
    for (Component* c : components_)
        if (c && c->created()) c->on_destroy();
    // Routines and the lists of raw pointers are emptied before objects_ frees what they point to.
    routines_.clear();
    components_.clear();
    behaviours_.clear();
    for (auto& list : stage_behaviours_) list.clear();
    roots_.clear();
    objects_.clear();
    extensions_.clear();
}

SceneObject& Scene::create_object(std::string name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& o = *objects_.back();
    o.scene_order_ = next_object_order_++;
    if (parent) {
        o.transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&o.transform_);
        // Copied here because notify_hierarchy_changed, which otherwise works this flag out, does
        // not run for a new object.
        o.active_in_hierarchy_ = parent->active_in_hierarchy_;
    } else {
        roots_.push_back(&o);
    }
    return o;
}

void Scene::attach_component(Component& c) {
    // Shared by all scenes, and atomic because a held scene may be built on another thread.
    // Relaxed order is enough: the counter hands out distinct numbers and guards no other data.
    static std::atomic<std::uint64_t> next_attach_order{0};
    c.set_attach_order(next_attach_order.fetch_add(1, std::memory_order_relaxed));
    components_.push_back(&c);
    if (c.is_behaviour()) list_behaviour(c);
    index_.add(c);
    if (creation_hold_ > 0) {
        pending_create_.push_back(&c);
        return;
    }
    // Marked first, since update_live_state ignores a component that is not created, also when
    // on_create itself leads to such a call.
    c.mark_created();
    c.on_create();
    update_live_state(c);
}

void Scene::list_behaviour(Component& c) {
    behaviours_.push_back(&c);
    for (int stage = 0; stage < kBehaviourStageCount; ++stage)
        if (c.stages() & stage_bit(BehaviourStage(stage)))
            stage_behaviours_[std::size_t(stage)].push_back(&c);
}

void Scene::release_creation() {
    // Holds nest: from a count of 2 the first release leaves 1 and returns, the second reaches 0
    // and runs the queue. A release without a hold does nothing.
    if (creation_hold_ == 0 || --creation_hold_ > 0) return;
    std::vector<Component*> pending;
    pending.swap(pending_create_);
    // The whole queue gets on_create before the second loop enables any of it. A component
    // destroyed by an earlier on_create is skipped and, not being created, gets no on_destroy
    // later either.
    for (Component* c : pending) {
        if (c->destroying()) continue;
        c->mark_created();
        c->on_create();
    }
    for (Component* c : pending)
        if (!c->destroying()) update_live_state(*c);
}

// The predicate may look into the components, as in discard_unborn and move_object_to, so they
// must still exist during this call.
void Scene::forget_components(const std::function<bool(Component*)>& gone) {
    std::erase_if(components_, gone);
    std::erase_if(behaviours_, gone);
    for (auto& list : stage_behaviours_) std::erase_if(list, gone);
    index_.remove_if(gone);
}

void Scene::update_live_state(Component& c) {
    if (!c.created()) return;
    bool live = c.is_active_and_enabled();
    if (live == c.was_live()) return;
    // Stored before the callback: if on_enable leads to a nested call with the component switched
    // off, that call finds was_live true and live false and sends on_disable.
    c.set_was_live(live);
    if (live) {
        c.on_enable();
        // Toggling before the first activation can queue a component twice; run_first_active skips
        // the second entry through first_active_done.
        if (!c.first_active_done()) pending_first_active_.push_back(&c);
    } else {
        c.on_disable();
    }
}

void Scene::notify_hierarchy_changed(SceneObject& object) {
    std::vector<SceneObject*> subtree;
    collect_subtree(object, subtree);
    // Parents come before children in subtree, so a parent's flag is up to date when its child
    // reads it. Callbacks wait for the second loop and see the whole subtree settled.
    for (SceneObject* o : subtree) {
        SceneObject* parent = o->parent();
        o->active_in_hierarchy_ = o->active_ && (!parent || parent->active_in_hierarchy_);
    }
    for (SceneObject* o : subtree)
        for (auto& c : o->components_) update_live_state(*c);
}

void Scene::on_root_changed(SceneObject& object, bool is_root) {
    if (is_root)
        roots_.push_back(&object);
    else
        roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
}

void Scene::collect_subtree(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    // The output doubles as the queue of a breadth-first walk, indexed because it grows during the
    // loop. A root with two children, the first having a child of its own, gives root, both
    // children, grandchild.
    for (std::size_t i = out.size() - 1; i < out.size(); ++i)
        for (Transform* child : out[i]->transform_.children()) out.push_back(&child->object());
}

namespace {

// Maps originals to copies while an object tree is copied.
class CopyContext : public FieldContext {
  public:
    std::unordered_map<const SceneObject*, SceneObject*> map;
    void defer_reference(const std::string&, std::function<void(SceneObject&)>) override {}
    // A reference to an object outside the copied tree is not in the map and keeps its original
    // target.
    SceneObject* map_object(SceneObject* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

// First pass of a copy: makes the objects and components and fills the map. Fields wait for
// copy_fields, since one may refer to an object that is copied later.
SceneObject& copy_tree(Scene& scene, const SceneObject& original, SceneObject* parent, CopyContext& ctx) {
    SceneObject& copy = scene.create_object(original.name(), parent);
    ctx.map[&original] = &copy;
    copy.set_tag(original.tag());
    copy.set_layer(original.layer());
    copy.transform().set_local_position(original.transform().local_position());
    copy.transform().set_local_rotation(original.transform().local_rotation());
    copy.transform().set_local_scale(original.transform().local_scale());
    for (const auto& c : original.components()) {
        // copy_fields repeats this test and must keep it the same, as it matches components by
        // position.
        if (c->destroying() || !c->type().create) continue;
        auto fresh = c->type().create();
        fresh->set_enabled(c->enabled());
        copy.add_component(std::move(fresh), c->type());
    }
    for (Transform* child : original.transform().children())
        if (!child->object().destroying()) copy_tree(scene, child->object(), &copy, ctx);
    copy.set_active(original.active_self());
    return copy;
}

void copy_fields(const SceneObject& original, CopyContext& ctx) {
    SceneObject* copy = ctx.map.at(&original);
    std::size_t j = 0;
    for (const auto& c : original.components()) {
        if (c->destroying() || !c->type().create) continue;
        // The index counts copied components alone. If the second of three originals is being
        // destroyed, the third has j = 1 and lands on the copy's second component.
        Component& target = *copy->components()[j++];
        for (const FieldInfo& f : c->type().fields) f.copy(*c, target, ctx);
    }
    for (Transform* child : original.transform().children())
        if (!child->object().destroying()) copy_fields(child->object(), ctx);
}

}  // namespace

SceneObject& Scene::instantiate(const SceneObject& original, SceneObject* parent) {
    // Keeps on_create back until copy_fields has filled the components. Inside an outer hold,
    // release_creation just lowers the count and the copy waits with the rest.
    hold_creation();
    CopyContext ctx;
    SceneObject& copy = copy_tree(*this, original, parent, ctx);
    copy_fields(original, ctx);
    release_creation();
    return copy;
}

void Scene::destroy(SceneObject& object) {
    if (object.destroying_) return;
    std::vector<SceneObject*> subtree;
    collect_subtree(object, subtree);
    // The whole subtree is marked now, so lookups skip it at once. Queueing the top object is
    // enough because flush_destroyed collects the subtree again.
    for (SceneObject* o : subtree) {
        o->destroying_ = true;
        for (auto& c : o->components_) c->mark_destroying();
    }
    destroy_queue_.push_back(&object);
}

void Scene::destroy(Component& component) {
    if (component.destroying()) return;
    component.mark_destroying();
    component_destroy_queue_.push_back(&component);
}

bool Scene::flush_destroyed() {
    bool any = false;
    // on_disable and on_destroy may destroy more; those land in the emptied queues and take
    // another round.
    while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
        any = true;
        std::vector<SceneObject*> roots;
        roots.swap(destroy_queue_);
        std::vector<Component*> lone;
        lone.swap(component_destroy_queue_);

        std::unordered_set<const Component*> dead_components;
        std::unordered_set<const SceneObject*> dead_objects;
        for (Component* c : lone) {
            if (c->object().destroying()) continue;  // goes with its object
            if (c->created()) {
                if (c->was_live()) c->on_disable();
                c->on_destroy();
            }
            dead_components.insert(c);
        }
        for (SceneObject* root : roots) {
            std::vector<SceneObject*> subtree;
            collect_subtree(*root, subtree);
            for (SceneObject* o : subtree) {
                for (auto& c : o->components_) {
                    if (c->created()) {
                        if (c->was_live()) c->on_disable();
                        c->on_destroy();
                    }
                    dead_components.insert(c.get());
                }
                dead_objects.insert(o);
            }
            // Detaching also prevents double callbacks: when a child and then its parent were
            // destroyed, the child is handled first and is no longer in the subtree collected for
            // the parent.
            root->transform_.detach_from_parent();
            roots_.erase(std::remove(roots_.begin(), roots_.end(), root), roots_.end());
        }
        auto is_dead = [&](Component* c) { return c == nullptr || dead_components.count(c) > 0; };
        // The pointers leave the lists before the components are freed below.
        forget_components(is_dead);
        pending_first_active_.erase(
            std::remove_if(pending_first_active_.begin(), pending_first_active_.end(), is_dead),
            pending_first_active_.end());
        for (Component* c : lone) {
            // A component passed over above because a callback of this round destroyed its object
            // is not dead yet; it goes with that object in the next round.
            if (!dead_components.count(c)) continue;
            auto& list = c->object().components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                      [&](const auto& o) { return dead_objects.count(o.get()) > 0; }),
                       objects_.end());
    }
    return any;
}

void Scene::discard_unborn(SceneObject& root) {
    std::vector<SceneObject*> subtree;
    collect_subtree(root, subtree);
    std::unordered_set<const SceneObject*> dead(subtree.begin(), subtree.end());
    auto on_dead_object = [&](Component* c) { return dead.count(&c->object()) > 0; };
    forget_components(on_dead_object);
    // Without this, release_creation would call on_create on freed components.
    pending_create_.erase(std::remove_if(pending_create_.begin(), pending_create_.end(), on_dead_object),
                          pending_create_.end());
    root.transform_.detach_from_parent();
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &root), roots_.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](const auto& o) { return dead.count(o.get()) > 0; }),
                   objects_.end());
}

SceneObject* Scene::find(std::string_view name, bool include_inactive) const {
    for (const auto& o : objects_)
        if (o->name() == name && !o->destroying() && (include_inactive || o->active_in_hierarchy()))
            return o.get();
    return nullptr;
}

SceneObject* Scene::find_path(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "Canvas/gramec" splits at index 6 into the root name "Canvas" and the rest "gramec".
    std::size_t slash = path.find('/');
    std::string_view root_name = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (SceneObject* root : roots_) {
        if (root->name() != root_name || root->destroying()) continue;
        // Roots may share a name, so a failed search below one goes on to the next.
        if (SceneObject* found = root->find(rest)) return found;
    }
    return nullptr;
}

SceneObject* Scene::find_with_tag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->tag() == tag && !o->destroying() && o->active_in_hierarchy()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::find_all_with_tag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o->tag() == tag && !o->destroying() && o->active_in_hierarchy()) out.push_back(o.get());
    return out;
}

void Scene::run_first_active() {
    while (!pending_first_active_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pending_first_active_);
        for (Component* c : batch) {
            // A component that is inactive now is dropped here; update_live_state queues it again
            // when it next goes live.
            if (c->first_active_done() || !c->is_active_and_enabled()) continue;
            c->mark_first_active_done();
            c->on_first_active();
        }
    }
}

std::uint64_t Scene::add_routine(Behaviour& owner, Routine routine) {
    std::uint64_t id = next_routine_id_++;
    routines_.push_back({id, Ref<Behaviour>(&owner), std::move(routine)});
    return id;
}

void Scene::stop_routine(std::uint64_t id) {
    // Clearing the owner is enough: tick_routines skips the slot and removes it at its end, so a
    // running routine can call this without shifting the list.
    for (auto& slot : routines_)
        if (slot.id == id) slot.owner.reset();
}

void Scene::stop_routines_of(const Behaviour& owner) {
    for (auto& slot : routines_)
        if (slot.owner.get() == &owner) slot.owner.reset();
}

void Scene::tick_routines(double scaled_dt, double unscaled_dt) {
    // Routines started during this stage begin in the next one.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        Behaviour* owner = routines_[i].owner.get();
        // The routine of an inactive owner pauses and keeps its slot.
        if (!owner || owner->destroying() || !owner->is_active_and_enabled()) continue;
        // Resuming may start new routines and reallocate the list: move the routine out first.
        Routine r = std::move(routines_[i].routine);
        r.tick(scaled_dt, unscaled_dt);
        routines_[i].routine = std::move(r);
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const RoutineSlot& s) { return !s.owner || s.routine.done(); }),
                    routines_.end());
}

void Scene::move_object_to(SceneObject& root, Scene& target) {
    std::vector<SceneObject*> subtree;
    collect_subtree(root, subtree);
    std::unordered_set<const SceneObject*> moving(subtree.begin(), subtree.end());
    for (auto it = objects_.begin(); it != objects_.end();) {
        // Moved objects take fresh order numbers from the target, so they sort after what it
        // already holds and keep their order among themselves.
        if (moving.count(it->get())) {
            (*it)->scene_ = &target;
            (*it)->scene_order_ = target.next_object_order_++;
            target.objects_.push_back(std::move(*it));
            it = objects_.erase(it);
        } else {
            ++it;
        }
    }
    auto moved_component = [&](Component* c) { return moving.count(&c->object()) > 0; };
    for (Component* c : components_) {
        if (!moved_component(c)) continue;
        // No callbacks run for the move, so the created and live states carry over as they are.
        target.components_.push_back(c);
        if (c->is_behaviour()) target.list_behaviour(*c);
        target.index_.add(*c);
    }
    forget_components(moved_component);
    for (auto& slot : routines_)
        if (slot.owner && moving.count(&slot.owner->object())) target.routines_.push_back(std::move(slot));
    // Moved-from slots read as ownerless.
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(), [](const RoutineSlot& s) { return !s.owner; }),
        routines_.end());
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &root), roots_.end());
    target.roots_.push_back(&root);
}

}  // namespace engine
