#include "engine/world.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <typeinfo>

#include "engine/detail/moment_guard.h"
#include "engine/detail/routine_scheduler.h"
#include "engine/detail/scene_reservations.h"

namespace volley::platform {
namespace {

// A queue's entries go to be worked through while the queue takes the
// spare's storage for what comes in meanwhile: the storage goes round, so a
// steady frame allocates nothing.
template <class T>
std::vector<T> TakeQueued(std::vector<T>& queue, std::vector<T>& spare) {
    std::vector<T> taken;
    taken.swap(queue);
    queue.swap(spare);
    return taken;
}

// A list worked through leaves its storage as the spare if it has more room.
template <class T>
void KeepAsSpare(std::vector<T>& done, std::vector<T>& spare) {
    done.clear();
    if (done.capacity() > spare.capacity()) spare.swap(done);
}

}  // namespace

World::World(RoutineScheduler& routines) : handles_(Registry::NewWorldNumber()), routines_(routines) {
    Registry::Open(handles_);
    MarkTreeChanged();
    // The lists that go round each frame start with room for a busy one.
    constexpr size_t kBusyFrame = 256;
    for (std::vector<SlotId>* list : {&pendingStarts_, &spareStarts_, &builtComponents_, &spareBuilt_, &spareIds_}) {
        list->reserve(kBusyFrame);
    }
    pendingDestroys_.reserve(kBusyFrame);
    spareDestroys_.reserve(kBusyFrame);
    // A switch-on that switches more on, a destruction inside a clone, a spawn
    // or a despawn looking at its tree and its template's.
    constexpr size_t kNestedWalks = 6;
    for (size_t i = 0; i < kNestedWalks; ++i) {
        std::vector<GameObject*> list;
        list.reserve(kBusyFrame);
        spareLists_.push_back(std::move(list));
    }
}

void World::MarkTreeChanged() {
    // One count for every world, so a new world never repeats an old one's version.
    static std::atomic<uint64_t> versions{0};
    treeVersion_ = ++versions;
}

World::~World() {
    ClearAll();
    Registry::Close(handles_);
}

ObjectRef World::CreateObject(std::string name, ObjectRef parent) {
    GameObject& created = MakeObject(name);
    if (parent) created.SetParent(parent);
    return created.Handle();
}

// A shell left by a destroyed object serves first: its name, child and
// component lists keep their storage.
GameObject& World::MakeObject(std::string_view name, size_t components, size_t children, uint64_t source) {
    MarkTreeChanged();
    SlotId id = handles_.objects.Add(nullptr);
    std::unique_ptr<GameObject> object = spareShells_.Take(source, components, children);
    if (object == nullptr) {
        object = std::make_unique<GameObject>(*this, id, std::string(name));
        object->components_.reserve(components);
        object->children_.reserve(children);
        spareShells_.CountMade(*object, source);
    } else {
        object->Reuse(id, name);
    }
    object->copiedFrom_ = source;
    GameObject& created = *object;
    handles_.objects.Set(id, &created);
    created.worldIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return created;
}

ObjectRef World::TemplateRoot() {
    if (!templateRoot_) {
        templateRoot_ = CreateObject("Templates");
        templateRoot_->SetActive(false);
    }
    return templateRoot_;
}

void World::RegisterTemplate(std::string name, ObjectRef original) { namedTemplates_[std::move(name)] = original; }

ObjectRef World::NamedTemplate(std::string_view name) const {
    auto found = namedTemplates_.find(name);
    return found == namedTemplates_.end() ? ObjectRef{} : found->second;
}

void World::Reserve(ObjectRef original, size_t copies, ObjectRef parent) {
    std::vector<GameObject*> sources = BorrowList();
    CollectSubtree(*original, sources);
    std::vector<std::unique_ptr<GameObject>> shells;
    for (GameObject* source : sources) {
        const size_t components = source->components_.size(), children = source->children_.size();
        for (size_t n = 0; n < copies; ++n) {
            // A kept shell that fits serves first: a scene that comes again makes none.
            std::unique_ptr<GameObject> shell = spareShells_.Take(0, components, children);
            if (shell == nullptr) {
                shell = std::make_unique<GameObject>(*this, SlotId{}, source->name_);
                shell->components_.reserve(components);
                shell->children_.reserve(children);
                spareShells_.CountMade(*shell, 0);
            }
            shells.push_back(std::move(shell));
        }
        spareShells_.SetAside(source->id_.Packed(), shells);
        for (const auto& component : source->components_) {
            component->ReserveCopies(copies);
            const uint8_t moments = component->StepMoments();
            headroom_.physicsSteps += (moments & kPhysicsStepMoment) ? copies : 0;
            headroom_.frames += (moments & kFrameMoment) ? copies : 0;
            headroom_.lateFrames += (moments & kLateFrameMoment) ? copies : 0;
            headroom_.listed += component->ListedKind() != nullptr ? copies : 0;
        }
        headroom_.components += source->components_.size() * copies;
    }
    headroom_.objects += sources.size() * copies;
    if (GameObject* holder = parent.Get()) holder->children_.reserve(holder->children_.size() + copies);
    MakeFreeListRoom(original->id_, sources.size(), copies);
    ReturnList(sources);
    MakeHeadroom();
}

// Room on the template's free list for `copies` more trees, and to stage as
// many going at once, so giving them back never asks the heap. Staged lists
// and kept ones trade storage, so each has room for the largest tree.
void World::MakeFreeListRoom(SlotId original, size_t objects, size_t copies) {
    FreeList& list = FreeListFor(original);
    list.room += copies;
    while (list.trees.size() < list.room) list.trees.emplace_back();
    while (keptStage_.size() < list.room) keptStage_.emplace_back();
    if (keptTrees_.capacity() < keptStage_.size()) keptTrees_.reserve(keptStage_.size());
    largestTree_ = std::max(largestTree_, objects);
    for (auto& tree : keptStage_) tree.reserve(largestTree_);
    for (FreeList& each : freeLists_) {
        for (auto& tree : each.trees) tree.reserve(largestTree_);
    }
}

// The lists copies join get room for every copy reserved beyond what they
// hold now; again once the scene is built, since building fills them.
void World::MakeHeadroom() {
    auto room = [](auto& list, size_t more) {
        if (list.capacity() < list.size() + more) list.reserve(list.size() + more);
    };
    room(objects_, headroom_.objects);
    room(physicsStepOrder_, headroom_.physicsSteps);
    room(frameOrder_, headroom_.frames);
    room(lateFrameOrder_, headroom_.lateFrames);
    for (KindList& list : listed_) room(list.components, headroom_.listed);
    handles_.objects.Reserve(headroom_.objects);
    handles_.components.Reserve(headroom_.components);
}

void World::BeginBuild() { building_ = true; }

void World::EndBuild() {
    building_ = false;
    WakeBuilt();
    MakeHeadroom();
}

// Wakes what was built; a wake that builds more wakes that at once.
void World::WakeBuilt() {
    std::vector<SlotId> built = TakeQueued(builtComponents_, spareBuilt_);
    for (SlotId id : built) {
        Component* component = handles_.components.Find(id);
        if (component != nullptr && component->owner_->ActiveInHierarchy()) Wake(*component);
    }
    KeepAsSpare(built, spareBuilt_);
}

ObjectRef World::Clone(ObjectRef original, ObjectRef parent) { return CloneTree(original, parent, true); }

ObjectRef World::CloneWithoutChildren(ObjectRef original, ObjectRef parent) { return CloneTree(original, parent, false); }

ObjectRef World::CloneTree(ObjectRef original, ObjectRef parent, bool withChildren) {
    MarkTreeChanged();
    ++cloneCount_;
    std::vector<GameObject*> sources = BorrowList();
    if (withChildren) {
        CollectSubtree(*original, sources);
    } else {
        sources.push_back(original.Get());
    }
    bool wasBuilding = building_;
    building_ = true;
    std::vector<GameObject*> copies = BorrowList();
    CopyTree(sources, copies);
    building_ = wasBuilding;

    GameObject& root = *copies.front();
    ReturnList(copies);
    ReturnList(sources);
    Attach(root, parent);
    if (!building_) WakeBuilt();
    return root.Handle();
}

void World::Attach(GameObject& root, ObjectRef parent) {
    if (!parent) return;
    root.parent_ = parent;
    parent->children_.push_back(root.Handle());
}

// With `kept` (a spawned tree given back, of the sources' shape) the copies
// are its objects, their components made over, instead of new ones.
void World::CopyTree(const std::vector<GameObject*>& sources, std::vector<GameObject*>& copies,
                     std::vector<std::unique_ptr<GameObject>>* kept) {
    // Make the objects and reserve the component ids first, so that every
    // handle inside the tree has a copy to point at once components copy.
    // No game code runs during a copy, so one map serves every clone.
    cloneMap_.Clear();
    std::vector<SlotId> reserved;  // in order of the sources' components
    reserved.swap(spareIds_);
    for (size_t i = 0; i < sources.size(); ++i) {
        const GameObject* source = sources[i];
        GameObject& object = kept != nullptr ? Adopt(std::move((*kept)[i]), *source) : CopyObject(*source);
        cloneMap_.MapObject(source->id_, object.id_);
        copies.push_back(&object);
        for (const auto& component : source->components_) {
            SlotId id = handles_.components.Add(nullptr);
            cloneMap_.MapComponent(component->id_, id);
            reserved.push_back(id);
        }
    }
    cloneMap_.Seal();
    // Sources are in depth-first order, so a parent always comes before its children.
    for (size_t i = 1; i < sources.size(); ++i) {
        GameObject& parent = *handles_.objects.Find(cloneMap_.Object(sources[i]->parent_.Id()));
        copies[i]->parent_ = parent.Handle();
        parent.children_.push_back(copies[i]->Handle());
    }
    size_t next = 0;
    for (size_t i = 0; i < sources.size(); ++i) {
        const auto& originals = sources[i]->components_;
        for (size_t j = 0; j < originals.size(); ++j) {
            if (kept == nullptr) {
                std::unique_ptr<Component> copy = originals[j]->CloneComponent();
                copy->MapHandles(cloneMap_);
                CheckHandlesListed(*copy);
                copies[i]->AttachComponent(std::move(copy), reserved[next++]);
                continue;
            }
            Component& reused = *copies[i]->components_[j];
            reused.ResetFrom(*originals[j]);
            reused.MapHandles(cloneMap_);
            CheckHandlesListed(reused);
            copies[i]->Register(reused, reserved[next++]);
        }
    }
    cloneMap_.Clear();
    KeepAsSpare(reserved, spareIds_);
}

GameObject& World::CopyObject(const GameObject& source) {
    GameObject& object =
        MakeObject(source.name_, source.components_.size(), source.children_.size(), source.id_.Packed());
    object.tag_ = source.tag_;
    object.activeSelf_ = source.activeSelf_;
    object.localPosition_ = source.localPosition_;
    object.localRotation_ = source.localRotation_;
    object.localScale_ = source.localScale_;
    return object;
}

// A kept object joins the world again as MakeObject would make it.
GameObject& World::Adopt(std::unique_ptr<GameObject> object, const GameObject& source) {
    MarkTreeChanged();
    SlotId id = handles_.objects.Add(nullptr);
    object->Revive(id, source);
    GameObject& adopted = *object;
    handles_.objects.Set(id, &adopted);
    adopted.worldIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return adopted;
}

// A copy still holding a handle into the tree it was cloned from has a handle
// field its type does not list: it would act on the original. The check reads
// the copy's own bytes, so it finds plain fields, arrays and optionals, not
// what vectors or functions keep elsewhere.
void World::CheckHandlesListed([[maybe_unused]] const Component& copy) const {
#ifndef NDEBUG
    const auto* bytes = reinterpret_cast<const unsigned char*>(&copy);
    for (size_t at = 0; at + sizeof(SlotId) <= copy.SizeInBytes(); at += alignof(SlotId)) {
        SlotId id;
        std::memcpy(&id, bytes + at, sizeof id);
        if (WorldOfStamp(id.world) != handles_.number || !cloneMap_.Inside(id)) continue;
        throw StructureError(std::string("a copy of ") + typeid(copy).name() + " holds a handle into its cloned tree " +
                             "that its MapHandles does not list (at byte " + std::to_string(at) + ")");
    }
#endif
}

void World::Destroy(ObjectRef object) {
    MarkTreeChanged();
    GameObject* target = object.Get();
    if (target == nullptr || target->pendingDestroy_) return;
    target->pendingDestroy_ = true;
    pendingDestroys_.push_back(object);
}

void World::Despawn(ObjectRef object) {
    GameObject* target = object.Get();
    if (target == nullptr || target->pendingDestroy_) return;
    target->despawn_ = true;
    Destroy(object);
}

ObjectRef World::Spawn(ObjectRef original, ObjectRef parent, const SpawnPose& pose) {
    GameObject& source = *original;
    const bool wasBuilding = building_;
    building_ = true;
    GameObject* root = nullptr;
    if (FreeList* list = FreeListOf(source.id_)) root = Revive(*list, source);
    if (root == nullptr) root = CloneTree(original, {}, true).Get();
    building_ = wasBuilding;
    root->spawnedFrom_ = source.id_;
    root->localPosition_ = pose.position;
    root->localScale_ = pose.scale;
    Attach(*root, parent);
    if (!building_) WakeBuilt();
    return root->Handle();
}

World::FreeList* World::FreeListOf(SlotId original) {
    for (FreeList& list : freeLists_) {
        if (list.original == original) return &list;
    }
    return nullptr;
}

size_t World::FreeCount(ObjectRef original) const {
    for (const FreeList& list : freeLists_) {
        if (list.original == original.Id()) return list.ready;
    }
    return 0;
}

bool World::SameShape(const std::vector<GameObject*>& tree, const std::vector<GameObject*>& sources) {
    if (tree.size() != sources.size()) return false;
    for (size_t i = 0; i < tree.size(); ++i) {
        if (!tree[i]->SameShapeAs(*sources[i])) return false;
    }
    return true;
}

// The tree given back last comes first. One that no longer has its
// template's shape (the template changed meanwhile) is dropped.
GameObject* World::Revive(FreeList& list, GameObject& source) {
    if (list.ready == 0) return nullptr;
    std::vector<std::unique_ptr<GameObject>>& tree = list.trees[--list.ready];
    std::vector<GameObject*> sources = BorrowList();
    CollectSubtree(source, sources);
    std::vector<GameObject*> copies = BorrowList();
    for (const auto& object : tree) copies.push_back(object.get());
    GameObject* root = nullptr;
    if (SameShape(copies, sources)) {
        MarkTreeChanged();
        copies.clear();
        CopyTree(sources, copies, &tree);
        root = copies.front();
    }
    tree.clear();
    ReturnList(copies);
    ReturnList(sources);
    return root;
}

void World::MarkSurvivesSceneChange(ObjectRef object) {
    GameObject* target = object.Get();
    if (target == nullptr) return;
    if (target->parent_) throw StructureError("only a top-level object can survive a scene change: '" + target->name_ + "'");
    target->survivesSceneChange_ = true;
}

ObjectRef World::FindByName(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->name_ == name && !object->pendingDestroy_) return object->Handle();
    }
    return {};
}

std::vector<ObjectRef> World::Roots() const {
    std::vector<ObjectRef> roots;
    for (const auto& object : objects_) {
        if (!object->parent_) roots.push_back(object->Handle());
    }
    return roots;
}

const std::vector<SlotId>& World::ListedOf(const std::type_info& kind) const {
    static const std::vector<SlotId> none;
    for (const KindList& list : listed_) {
        if (*list.kind == kind) return list.components;
    }
    return none;
}

std::vector<SlotId>& World::KeptListOf(const std::type_info& kind) {
    for (KindList& list : kept_) {
        if (*list.kind == kind) return list.components;
    }
    return kept_.emplace_back(KindList{&kind, {}}).components;
}

void World::ComponentAttached(Component& component) {
    MarkTreeChanged();
    const uint8_t moments = component.StepMoments();
    if (moments & kPhysicsStepMoment) physicsStepOrder_.push_back(component.id_);
    if (moments & kFrameMoment) frameOrder_.push_back(component.id_);
    if (moments & kLateFrameMoment) lateFrameOrder_.push_back(component.id_);
    if (const std::type_info* kind = component.ListedKind()) {
        auto list = std::find_if(listed_.begin(), listed_.end(), [&](const KindList& l) { return *l.kind == *kind; });
        if (list == listed_.end()) list = listed_.insert(listed_.end(), KindList{kind, {}});
        list->components.push_back(component.id_);
    }
    if (building_) {
        builtComponents_.push_back(component.id_);
    } else if (component.owner_->ActiveInHierarchy()) {
        Wake(component);
    }
}

// Creation runs the first time the object is active; switch-on every time it
// becomes active and enabled; start is queued once.
void World::Wake(Component& component) {
    if (!component.created_) {
        component.created_ = true;
        RunMoment(component, [](Component& c) { c.OnCreate(); });
    }
    if (component.enabled_ && !component.enableCalled_ && component.owner_->ActiveInHierarchy()) {
        component.enableCalled_ = true;
        RunMoment(component, [](Component& c) { c.OnEnable(); });
        QueueStart(component);
    }
}

void World::SwitchOff(Component& component) {
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    routines_.StopAll(component.id_);
    RunMoment(component, [](Component& c) { c.OnDisable(); });
}

void World::QueueStart(Component& component) {
    if (component.started_ || component.startQueued_) return;
    component.startQueued_ = true;
    pendingStarts_.push_back(component.id_);
}

std::vector<GameObject*> World::BorrowList() {
    if (spareLists_.empty()) return {};
    std::vector<GameObject*> list;
    list.swap(spareLists_.back());
    spareLists_.pop_back();
    return list;
}

void World::ReturnList(std::vector<GameObject*>& list) {
    list.clear();
    spareLists_.push_back(std::move(list));
}

void World::ActivationChanged(GameObject& root, bool nowActive) {
    MarkTreeChanged();
    if (building_) return;
    // Switch-on moments may switch more objects: each call borrows its own list.
    std::vector<GameObject*> subtree = BorrowList();
    CollectSubtree(root, subtree);
    for (GameObject* object : subtree) {
        if (object->ActiveInHierarchy() != nowActive) continue;  // a switched-off child stays off
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            if (nowActive) {
                Wake(component);
            } else {
                SwitchOff(component);
            }
        }
    }
    ReturnList(subtree);
}

void World::EnabledChanged(Component& component) {
    MarkTreeChanged();
    if (building_ || !component.owner_->ActiveInHierarchy()) return;
    if (component.enabled_) {
        Wake(component);
    } else {
        SwitchOff(component);
    }
}

void World::RunStarts() {
    // Objects made inside a start also start before the frame steps.
    while (!pendingStarts_.empty()) {
        std::vector<SlotId> starting = TakeQueued(pendingStarts_, spareStarts_);
        for (SlotId id : starting) {
            Component* component = handles_.components.Find(id);
            if (component == nullptr) continue;
            component->startQueued_ = false;
            if (component->started_) continue;
            if (!component->IsActiveAndEnabled()) continue;  // queued again when switched on
            component->started_ = true;
            RunMoment(*component, [](Component& c) { c.OnStart(); });
        }
        KeepAsSpare(starting, spareStarts_);
    }
}

template <class Moment>
void World::Walk(std::vector<SlotId>& order, Moment moment) {
    // Components attached during the walk wait for the next frame.
    size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = handles_.components.Find(order[i]);
        if (component == nullptr) {
            walkHasDead_ = true;
            continue;
        }
        if (!component->started_ || !component->enableCalled_) continue;
        RunMoment(*component, moment);
    }
}

void World::RunPhysicsSteps() {
    Walk(physicsStepOrder_, [](Component& c) { c.OnPhysicsStep(); });
}

void World::RunFrameSteps() {
    Walk(frameOrder_, [](Component& c) { c.OnFrame(); });
}

void World::RunLateSteps() {
    Walk(lateFrameOrder_, [](Component& c) { c.OnLateFrame(); });
}

void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (const ObjectRef& child : object.children_) {
        if (GameObject* childObject = child.Get()) CollectSubtree(*childObject, out);
    }
}

void World::FlushDestroyed() {
    // A destruction moment may destroy more: keep going until none is left.
    while (!pendingDestroys_.empty()) {
        std::vector<ObjectRef> destroying = TakeQueued(pendingDestroys_, spareDestroys_);
        for (const ObjectRef& object : destroying) {
            if (GameObject* target = object.Get()) DestroyNow(*target, target->despawn_);
        }
        KeepAsSpare(destroying, spareDestroys_);
    }
    if (walkHasDead_) {
        DropDeadFromLists();
        walkHasDead_ = false;
    }
}

void World::DropDeadFromLists() {
    auto dead = [this](SlotId id) { return handles_.components.Find(id) == nullptr; };
    std::erase_if(physicsStepOrder_, dead);
    std::erase_if(frameOrder_, dead);
    std::erase_if(lateFrameOrder_, dead);
    for (KindList& list : listed_) std::erase_if(list.components, dead);
}

void World::DestroyNow(GameObject& object, bool despawn) {
    MarkTreeChanged();
    std::vector<GameObject*> subtree = BorrowList();
    CollectSubtree(object, subtree);
    ChooseKept(object, despawn, subtree);
    for (GameObject* doomed : subtree) {
        for (size_t i = 0; i < doomed->components_.size(); ++i) SwitchOff(*doomed->components_[i]);
    }
    for (GameObject* doomed : subtree) {
        for (size_t i = 0; i < doomed->components_.size(); ++i) {
            Component& component = *doomed->components_[i];
            routines_.DropInvokes(component.id_);
            if (component.created_) RunMoment(component, [](Component& c) { c.OnDestroy(); });
        }
    }
    if (GameObject* parent = object.parent_.Get()) parent->RemoveChild(object.id_);
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject& doomed = **it;
        if (doomed.keptIn_ == 0) {
            Release(doomed);
            continue;
        }
        Retire(doomed, keptStage_[doomed.keptIn_ - 1][doomed.bagIndex_]);
    }
    CommitKept();
    ReturnList(subtree);
}

// The spawned trees in a tree that goes and go back to their free lists:
// every one under it, and the tree itself if it was despawned. A spawned
// tree is its object and the descendants not spawned on their own; it is
// kept only while its template lives and it still has that template's shape.
void World::ChooseKept(GameObject& top, bool despawn, const std::vector<GameObject*>& subtree) {
    keptTrees_.clear();
    for (GameObject* object : subtree) object->keptIn_ = 0;
    for (GameObject* object : subtree) {
        if (object->spawnedFrom_.generation == 0 || (object == &top && !despawn)) continue;
        GameObject* original = handles_.objects.Find(object->spawnedFrom_);
        if (original == nullptr) continue;
        std::vector<GameObject*> tree = BorrowList();
        CollectSpawnedTree(*object, tree);
        std::vector<GameObject*> sources = BorrowList();
        CollectSubtree(*original, sources);
        if (SameShape(tree, sources)) KeepTree(object->spawnedFrom_, tree);
        ReturnList(sources);
        ReturnList(tree);
    }
}

void World::CollectSpawnedTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (const ObjectRef& child : object.children_) {
        GameObject* childObject = child.Get();
        if (childObject != nullptr && childObject->spawnedFrom_.generation == 0) CollectSpawnedTree(*childObject, out);
    }
}

// The tree's objects gather in a staged list as they go, in depth-first order.
void World::KeepTree(SlotId original, const std::vector<GameObject*>& tree) {
    const size_t stage = keptTrees_.size();
    if (stage == keptStage_.size()) keptStage_.emplace_back();
    keptStage_[stage].resize(tree.size());
    keptTrees_.push_back({original, stage});
    for (size_t i = 0; i < tree.size(); ++i) {
        tree[i]->keptIn_ = stage + 1;
        tree[i]->bagIndex_ = i;
    }
}

// The staged trees join their free lists; the lists' spare storage goes back to the stage.
void World::CommitKept() {
    for (const KeptTree& kept : keptTrees_) {
        FreeList& list = FreeListFor(kept.original);
        if (list.ready == list.trees.size()) list.trees.emplace_back();
        list.trees[list.ready++].swap(keptStage_[kept.stage]);
    }
    keptTrees_.clear();
}

// Leaves the world as Release does, but the object and its components stay
// in `kept`, emptied of their ids, for the next Spawn of its template.
void World::Retire(GameObject& object, std::unique_ptr<GameObject>& kept) {
    std::unique_ptr<GameObject> leaving = Leave(object);
    if (leaving == nullptr) return;
    kept = std::move(leaving);
    for (auto& component : object.components_) {
        handles_.components.Remove(component->id_);
        component->id_ = {};
    }
    object.id_ = {};
    object.children_.clear();
    object.parent_ = {};
    object.keptIn_ = 0;
}

void World::Release(GameObject& object) {
    std::unique_ptr<GameObject> doomed = Leave(object);
    if (doomed == nullptr) return;
    doomed->Vacate();
    spareShells_.Keep(std::move(doomed));
}

// Takes the object out of the world's tables and list; null if the list no
// longer holds it.
std::unique_ptr<GameObject> World::Leave(GameObject& object) {
    for (auto& component : object.components_) routines_.StopAll(component->id_);
    handles_.objects.Remove(object.id_);
    walkHasDead_ = walkHasDead_ || !object.components_.empty();
    const size_t index = object.worldIndex_;
    if (index >= objects_.size() || objects_[index].get() != &object) return nullptr;
    std::unique_ptr<GameObject> leaving = std::move(objects_[index]);
    if (index + 1 < objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->worldIndex_ = index;
    }
    objects_.pop_back();
    return leaving;
}

void World::ClearScene() {
    for (const ObjectRef& root : Roots()) {
        if (!root->survivesSceneChange_) Destroy(root);
    }
    templateRoot_ = {};
    FlushDestroyed();
    // After the old scene's last moments, which may still ask for its parts.
    parts_.DropGone();
    // The next scene makes its own room for its own templates.
    headroom_ = {};
    EmptyFreeLists();
    spareShells_.ReleaseSetAside();
    SceneReservations::SceneGone();
}

// Kept trees leave their shells to the next objects made, as destroyed ones
// do; the lists keep their storage for the next scene's templates.
void World::EmptyFreeLists() {
    for (FreeList& list : freeLists_) {
        for (size_t i = 0; i < list.ready; ++i) {
            for (auto& object : list.trees[i]) {
                object->Vacate();
                spareShells_.Keep(std::move(object));
            }
            list.trees[i].clear();
        }
        list.original = {};
        list.ready = 0;
        list.room = 0;
    }
}

// The template's free list, taking an unused one if it has none yet.
World::FreeList& World::FreeListFor(SlotId original) {
    if (FreeList* found = FreeListOf(original)) return *found;
    for (FreeList& list : freeLists_) {
        if (list.original.generation != 0) continue;
        list.original = original;
        return list;
    }
    return freeLists_.emplace_back(FreeList{original, {}, 0, 0});
}

void World::ClearAll() {
    for (const ObjectRef& root : Roots()) Destroy(root);
    FlushDestroyed();
    EmptyFreeLists();
    parts_.Clear();
    pendingStarts_.clear();
    physicsStepOrder_.clear();
    frameOrder_.clear();
    lateFrameOrder_.clear();
    listed_.clear();
}

}  // namespace volley::platform
