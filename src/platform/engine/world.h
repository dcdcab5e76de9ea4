#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/game_object.h"

namespace volley::platform {

class RoutineScheduler;

// Owns every object of the running game and walks their components in the
// order of frame_order.h. Structure changes (destroying) are deferred to the
// end of the frame; objects made mid-frame start before their first frame step.
class World {
public:
    explicit World(RoutineScheduler& routines);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    ObjectRef CreateObject(std::string name, ObjectRef parent = {});
    // Clones the tree under `original` (active or not) with its components;
    // handles inside the tree point at the copies, handles outside are kept.
    ObjectRef Clone(ObjectRef original, ObjectRef parent = {});
    template <class T>
    Ref<T> Clone(const Ref<T>& templateComponent, ObjectRef parent = {}) {
        ObjectRef copy = Clone(templateComponent->ObjectHandle(), parent);
        return copy->template GetComponent<T>();
    }
    // Deferred to the end of the frame; takes the children along.
    void Destroy(ObjectRef object);
    void MarkSurvivesSceneChange(ObjectRef object);

    // An inactive holder for scene templates: cloned, never run.
    ObjectRef TemplateRoot();

    // While building a scene, creation moments wait until EndBuild, so every
    // field the builder sets is in place before any object wakes up.
    void BeginBuild();
    void EndBuild();

    template <class T>
    std::vector<Ref<T>> FindAll(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (const auto& object : objects_) {
            if (object->pendingDestroy_ || (!includeInactive && !object->ActiveInHierarchy())) continue;
            for (const auto& component : object->components_) {
                if (auto* typed = ComponentAs<T>(component.get())) found.push_back(typed->template Self<T>());
            }
        }
        return found;
    }
    template <class T>
    Ref<T> FindFirst(bool includeInactive = false) const {
        auto found = FindAll<T>(includeInactive);
        return found.empty() ? Ref<T>{} : found.front();
    }
    // Every component of a listed kind (a type naming `ListedAs`), active or
    // not, in order of attaching; destroyed ones may linger until the end of
    // the frame and test empty.
    template <class T>
    const std::vector<SlotId>& Listed() const {
        return ListedOf(typeid(T));
    }
    // Changes whenever the tree may have changed shape (objects made, destroyed
    // or moved to another parent, switched on or off, components added or
    // switched) and at each frame's end; unique across worlds, so what is
    // worked out from one tree can tell when to work it out again.
    uint64_t TreeVersion() const { return treeVersion_; }
    void MarkTreeChanged();
    ObjectRef FindByName(std::string_view name) const;
    std::vector<ObjectRef> Roots() const;
    size_t ObjectCount() const { return objects_.size(); }
    RoutineScheduler& Routines() const { return routines_; }

    // Frame phases, called by Engine.
    void RunStarts();
    void RunPhysicsSteps();
    void RunFrameSteps();
    void RunLateSteps();
    void FlushDestroyed();
    // Destroys everything not marked to survive, at once.
    void ClearScene();
    void ClearAll();

    // Lifecycle hooks used by GameObject and Component.
    void ComponentAttached(Component& component);
    void ActivationChanged(GameObject& root, bool nowActive);
    void EnabledChanged(Component& component);

private:
    template <class Moment>
    void Walk(std::vector<SlotId>& order, Moment moment);
    const std::vector<SlotId>& ListedOf(const std::type_info& kind) const;
    void DropDeadFromLists();
    void Wake(Component& component);
    void SwitchOff(Component& component);
    void QueueStart(Component& component);
    void DestroyNow(GameObject& object);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    std::vector<GameObject*> BorrowList();
    void ReturnList(std::vector<GameObject*>& list);
    void CopyTree(const std::vector<GameObject*>& sources, std::vector<GameObject*>& copies);
    GameObject& MakeObject(std::string_view name, size_t components = 0, size_t children = 0);
    void WakeBuilt();
    void Release(GameObject& object);

    RoutineScheduler& routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // The components with each per-frame moment, in order of attaching.
    std::vector<SlotId> physicsStepOrder_;
    std::vector<SlotId> frameOrder_;
    std::vector<SlotId> lateFrameOrder_;
    struct KindList {
        const std::type_info* kind;
        std::vector<SlotId> components;
    };
    std::vector<KindList> listed_;
    std::vector<SlotId> pendingStarts_;
    std::vector<ObjectRef> pendingDestroys_;
    // Storage kept between frames, so a steady frame allocates nothing.
    std::vector<SlotId> spareStarts_;
    std::vector<ObjectRef> spareDestroys_;
    std::vector<std::vector<GameObject*>> spareLists_;
    std::vector<SlotId> builtComponents_;
    std::vector<SlotId> spareBuilt_;
    std::vector<SlotId> spareIds_;
    // Shells of destroyed objects, for the next objects made.
    std::vector<std::unique_ptr<GameObject>> spareObjects_;
    ObjectRef templateRoot_;
    uint64_t treeVersion_ = 0;
    bool building_ = false;
    bool walkHasDead_ = false;
};

}  // namespace volley::platform
