#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace volley::platform {

class World;

// Builds a scene's objects into the world.
using SceneBuilder = std::function<void(World&)>;
// Work a scene needs before it can be built (content files, pictures); a
// background load runs one step a frame and reports its progress.
using ScenePreparation = std::vector<std::function<void()>>;

struct SceneLoadProgress {
    float progress = 0;  // 0..1
    bool done = false;  // the scene switched, or the load failed
    // A step that threw stops the load: the scene stays as it was, and
    // `error` says why (it is logged too).
    bool failed = false;
    std::string error;
};

class SceneDirector {
public:
    void Register(std::string name, SceneBuilder builder, ScenePreparation preparation = {});
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

    // Replaces the scene at the end of this frame. `once` runs between the
    // two, when nothing of the old scene is left to write anything.
    void LoadNow(std::string_view name, std::function<void()> once = {});
    // Prepares over the coming frames, then replaces the scene; poll the progress.
    std::shared_ptr<const SceneLoadProgress> LoadInBackground(std::string_view name);

    const std::string& ActiveScene() const { return active_; }
    // Scenes built so far in this run; 0 while the first one is being built.
    int ScenesBuilt() const { return built_; }

    // Runs as each scene starts, after the old one is gone and before the
    // new one is built.
    void OnSceneStart(std::function<void()> callback) { onSceneStart_ = std::move(callback); }

    // The scene-change phase of the frame.
    void EndOfFrame(World& world);

private:
    struct Entry {
        SceneBuilder builder;
        ScenePreparation preparation;
    };
    struct BackgroundLoad {
        std::string name;
        size_t nextStep = 0;
        std::shared_ptr<SceneLoadProgress> progress;
    };

    const Entry& Find(std::string_view name) const;
    void Replace(World& world, const std::string& name, const std::function<void()>& once = {});
    void AdvanceBackground(World& world);
    void Fail(const std::string& why);

    std::map<std::string, Entry, std::less<>> scenes_;
    std::optional<std::string> pendingNow_;
    std::function<void()> pendingOnce_;
    std::optional<BackgroundLoad> background_;
    std::string active_;
    std::function<void()> onSceneStart_;
    int built_ = 0;
};

}  // namespace volley::platform
