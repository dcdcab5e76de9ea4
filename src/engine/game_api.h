#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

// What game classes use of the running engine, without holding it.
namespace volley::platform {

struct Time {
    static float DeltaTime() { return Engine::Current().Clock().DeltaTime(); }
    static float UnscaledDeltaTime() { return Engine::Current().Clock().UnscaledDeltaTime(); }
    static float FixedDeltaTime() { return Engine::Current().Clock().FixedDeltaTime(); }
    static float TimeScale() { return Engine::Current().Clock().TimeScale(); }
    // Freezing play: see GameClock. There is no setter for the scale itself.
    static void Hold(std::string_view holder) { Engine::Current().Clock().Hold(holder); }
    static void Release(std::string_view holder) { Engine::Current().Clock().Release(holder); }
    static bool IsHeldBy(std::string_view holder) { return Engine::Current().Clock().IsHeldBy(holder); }
    static double GameTime() { return Engine::Current().Clock().GameTime(); }
    static double RealTime() { return Engine::Current().Clock().RealTime(); }
    static int TargetFrameRate() { return Engine::Current().Clock().TargetFrameRate(); }
    static void SetTargetFrameRate(int rate) { Engine::Current().Clock().SetTargetFrameRate(rate); }
    static int64_t FrameCount() { return Engine::Current().Clock().FrameCount(); }
};

struct Scenes {
    static void LoadNow(std::string_view name, std::function<void()> once = {}) {
        Engine::Current().Scenes().LoadNow(name, std::move(once));
    }
    static std::shared_ptr<const SceneLoadProgress> LoadInBackground(std::string_view name) {
        return Engine::Current().Scenes().LoadInBackground(name);
    }
    static const std::string& Active() { return Engine::Current().Scenes().ActiveScene(); }
};

inline ObjectRef CreateObject(std::string name, ObjectRef parent = {}) {
    return Engine::Current().GetWorld().CreateObject(std::move(name), parent);
}
inline ObjectRef Instantiate(ObjectRef original, ObjectRef parent = {}) {
    return Engine::Current().GetWorld().Clone(original, parent);
}
// The object alone, without its children: a large tree cloned a part at a time.
inline ObjectRef InstantiateWithoutChildren(ObjectRef original, ObjectRef parent = {}) {
    return Engine::Current().GetWorld().CloneWithoutChildren(original, parent);
}
template <class T>
Ref<T> Instantiate(const Ref<T>& original, ObjectRef parent = {}) {
    return Engine::Current().GetWorld().Clone(original, parent);
}
inline void Destroy(ObjectRef object) { Engine::Current().GetWorld().Destroy(object); }
// A copy of `original` from its free list, or a fresh clone (see World::Spawn).
inline ObjectRef Spawn(ObjectRef original, ObjectRef parent = {}, const SpawnPose& pose = {}) {
    return Engine::Current().GetWorld().Spawn(original, parent, pose);
}
// Back to its template's free list at the frame's end (see World::Despawn).
inline void Despawn(ObjectRef object) { Engine::Current().GetWorld().Despawn(object); }
template <class T>
std::vector<Ref<T>> FindObjectsOf(bool includeInactive = false) {
    return Engine::Current().GetWorld().FindAll<T>(includeInactive);
}

}  // namespace volley::platform
