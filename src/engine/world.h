#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/clone_map.h"
#include "engine/detail/spare_shells.h"
#include "engine/game_object.h"
#include "engine/scene_parts.h"

namespace volley::platform {

class RoutineScheduler;

// Where a spawned object stands under its parent; it keeps its template's rotation.
struct SpawnPose {
    Vec3 position;
    Vec3 scale{1, 1, 1};
};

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
    // Clones `original` with its components but none of its children, so a
    // large tree can be cloned a part at a time.
    ObjectRef CloneWithoutChildren(ObjectRef original, ObjectRef parent = {});
    template <class T>
    Ref<T> Clone(const Ref<T>& templateComponent, ObjectRef parent = {}) {
        ObjectRef copy = Clone(templateComponent->ObjectHandle(), parent);
        return copy->template GetComponent<T>();
    }
    // Deferred to the end of the frame; takes the children along, except
    // spawned ones, which go back to their templates' free lists.
    void Destroy(ObjectRef object);
    // A copy of `original` placed under `parent` at `pose`: one a Despawn
    // gave back if its template's free list holds one (its components made
    // over as the template's), else a fresh clone. Either way it wakes as a
    // fresh clone does, after it is placed, so a steady game clones nothing.
    ObjectRef Spawn(ObjectRef original, ObjectRef parent, const SpawnPose& pose);
    // Like Destroy, but a spawned object goes, with its components, to its
    // template's free list for the next Spawn; handles to it test empty. One
    // whose template is gone, or that no longer has its template's shape,
    // is destroyed instead; so is an object that was not spawned.
    void Despawn(ObjectRef object);
    // Trees cloned so far (Clone, and Spawn when its free list is empty).
    uint64_t CloneCount() const { return cloneCount_; }
    // Copies of `original` waiting on its free list.
    size_t FreeCount(ObjectRef original) const;
    void MarkSurvivesSceneChange(ObjectRef object);

    // An inactive holder for scene templates: cloned, never run.
    ObjectRef TemplateRoot();
    // Templates the game loads by name at run time. A name registered again
    // points at the newer template; one of a left scene tests empty.
    void RegisterTemplate(std::string name, ObjectRef original);
    // Empty if none is registered under the name or it was destroyed.
    ObjectRef NamedTemplate(std::string_view name) const;
    // Makes room ahead of play for `copies` more copies of a template alive
    // at once (shells, component blocks, handle slots, list places), so the
    // busiest moments of a scene take storage instead of asking the heap.
    // Nothing is made and no game code runs.
    // A parent the copies will go under gets room for them as children.
    void Reserve(ObjectRef original, size_t copies, ObjectRef parent = {});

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
    // A list a kind keeps of its own members in this world, in an order of
    // its choosing (the cameras switched on, in the order they came on).
    template <class T>
    std::vector<SlotId>& KeptList() {
        return KeptListOf(typeid(T));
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
    // Shells kept for objects to come (destroyed ones' and those reserved).
    size_t SpareShellCount() const { return spareShells_.Size(); }
    RoutineScheduler& Routines() const { return routines_; }
    // This world's objects and components by handle; its ids carry Number().
    HandleTables& Handles() { return handles_; }
    uint32_t Number() const { return handles_.number; }

    // Frame phases, called by Engine.
    void RunStarts();
    void RunPhysicsSteps();
    void RunFrameSteps();
    void RunLateSteps();
    void FlushDestroyed();
    // The scene's single-instance components, as its builder provided them.
    SceneParts& Parts() { return parts_; }
    const SceneParts& Parts() const { return parts_; }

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
    std::vector<SlotId>& KeptListOf(const std::type_info& kind);
    void DropDeadFromLists();
    void Wake(Component& component);
    void SwitchOff(Component& component);
    void QueueStart(Component& component);
    void DestroyNow(GameObject& object, bool despawn);
    struct FreeList;
    FreeList* FreeListOf(SlotId original);
    GameObject* Revive(FreeList& list, GameObject& source);
    static bool SameShape(const std::vector<GameObject*>& tree, const std::vector<GameObject*>& sources);
    void ChooseKept(GameObject& top, bool despawn, const std::vector<GameObject*>& subtree);
    void CollectSpawnedTree(GameObject& object, std::vector<GameObject*>& out);
    void KeepTree(SlotId original, const std::vector<GameObject*>& tree);
    void CommitKept();
    void EmptyFreeLists();
    FreeList& FreeListFor(SlotId original);
    void MakeFreeListRoom(SlotId original, size_t objects, size_t copies);
    void Retire(GameObject& object, std::unique_ptr<GameObject>& kept);
    GameObject& CopyObject(const GameObject& source);
    GameObject& Adopt(std::unique_ptr<GameObject> object, const GameObject& source);
    ObjectRef CloneTree(ObjectRef original, ObjectRef parent, bool withChildren);
    void Attach(GameObject& root, ObjectRef parent);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    std::vector<GameObject*> BorrowList();
    void ReturnList(std::vector<GameObject*>& list);
    void CopyTree(const std::vector<GameObject*>& sources, std::vector<GameObject*>& copies,
                  std::vector<std::unique_ptr<GameObject>>* kept = nullptr);
    void CheckHandlesListed(const Component& copy) const;
    GameObject& MakeObject(std::string_view name, size_t components = 0, size_t children = 0, uint64_t source = 0);
    void WakeBuilt();
    void MakeHeadroom();
    void Release(GameObject& object);
    std::unique_ptr<GameObject> Leave(GameObject& object);

    HandleTables handles_;  // first in, last out: every object below leaves its slots here
    RoutineScheduler& routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    SceneParts parts_;
    // The components with each per-frame moment, in order of attaching.
    std::vector<SlotId> physicsStepOrder_;
    std::vector<SlotId> frameOrder_;
    std::vector<SlotId> lateFrameOrder_;
    struct KindList {
        const std::type_info* kind;
        std::vector<SlotId> components;
    };
    std::vector<KindList> listed_;
    std::vector<KindList> kept_;
    std::vector<SlotId> pendingStarts_;
    std::vector<ObjectRef> pendingDestroys_;
    // Storage kept between frames, so a steady frame allocates nothing.
    std::vector<SlotId> spareStarts_;
    std::vector<ObjectRef> spareDestroys_;
    std::vector<std::vector<GameObject*>> spareLists_;
    std::vector<SlotId> builtComponents_;
    std::vector<SlotId> spareBuilt_;
    std::vector<SlotId> spareIds_;
    CloneMap cloneMap_;
    SpareShells spareShells_;
    // Spawned trees given back, per template, each in depth-first order.
    struct FreeList {
        SlotId original;
        std::vector<std::vector<std::unique_ptr<GameObject>>> trees;
        size_t ready = 0;  // trees [0, ready) hold objects; the rest keep their storage
        size_t room = 0;   // trees reserved for
    };
    std::vector<FreeList> freeLists_;
    // The spawned trees of the tree going that go back, staged until it is gone.
    struct KeptTree {
        SlotId original;
        size_t stage;
    };
    std::vector<KeptTree> keptTrees_;
    std::vector<std::vector<std::unique_ptr<GameObject>>> keptStage_;
    size_t largestTree_ = 0;  // objects in the largest tree reserved for
    uint64_t cloneCount_ = 0;
    // Room kept in the lists copies join, for the copies reserved.
    struct Headroom {
        size_t objects = 0;
        size_t components = 0;
        size_t physicsSteps = 0;
        size_t frames = 0;
        size_t lateFrames = 0;
        size_t listed = 0;
    };
    Headroom headroom_;
    ObjectRef templateRoot_;
    std::map<std::string, ObjectRef, std::less<>> namedTemplates_;
    uint64_t treeVersion_ = 0;
    bool building_ = false;
    bool walkHasDead_ = false;
};

}  // namespace volley::platform
