/*
 * Switches the world between registered scenes, and does so only inside EndOfFrame. LoadNow and
 * LoadInBackground just check the name and record a request. An immediate load then runs all its
 * preparation steps and the switch in one call, while a background load spends one call on each
 * step and a further one on the switch. Both end in Replace.
 */
#include "engine/scene_director.h"

#include "engine/handle.h"
#include "engine/world.h"
#include "platform/log.h"

namespace volley::platform {

// Registering a name again replaces its earlier builder and preparation.
void SceneDirector::Register(std::string name, SceneBuilder builder, ScenePreparation preparation) {
    scenes_[std::move(name)] = {std::move(builder), std::move(preparation)};
}

bool SceneDirector::Has(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

std::vector<std::string> SceneDirector::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : scenes_) names.push_back(name);
    return names;
}

const SceneDirector::Entry& SceneDirector::Find(std::string_view name) const {
    auto found = scenes_.find(name);
    if (found == scenes_.end()) throw StructureError("no scene named '" + std::string(name) + "' is registered");
    return found->second;
}

void SceneDirector::LoadNow(std::string_view name, std::function<void()> once) {
    Find(name);
    pendingNow_ = std::string(name);
    pendingOnce_ = std::move(once);
}

std::shared_ptr<const SceneLoadProgress> SceneDirector::LoadInBackground(std::string_view name) {
    Find(name);
    if (background_) background_->progress->done = true;  // superseded: nothing waits for it
    background_ = BackgroundLoad{std::string(name), 0, std::make_shared<SceneLoadProgress>()};
    return background_->progress;
}

void SceneDirector::EndOfFrame(World& world) {
    if (pendingNow_) {
        // The request is moved out and cleared before anything runs, so a LoadNow made by a step
        // or the builder survives for the next EndOfFrame.
        std::string name = std::move(*pendingNow_);
        std::function<void()> once = std::move(pendingOnce_);
        pendingNow_.reset();
        pendingOnce_ = {};
        for (const auto& step : Find(name).preparation) step();
        Replace(world, name, once);
        // A background load doesn't advance in this call; it resumes at the next one and later
        // replaces the scene built here.
        return;
    }
    if (background_) AdvanceBackground(world);
}

void SceneDirector::AdvanceBackground(World& world) {
    BackgroundLoad& load = *background_;
    const Entry& entry = Find(load.name);
    size_t total = entry.preparation.size();
    if (load.nextStep < total) {
        try {
            // The index moves on before the step runs, so the progress below counts it as
            // finished: the second of four steps gives 0.9 * 2 / 4 = 0.45.
            entry.preparation[load.nextStep++]();
        } catch (const std::exception& failure) {
            Fail(failure.what());
            return;
        }
        // The last tenth is the switch itself.
        load.progress->progress = 0.9f * static_cast<float>(load.nextStep) / static_cast<float>(total);
        return;
    }
    // Both are copied because the reset destroys what load refers to. Resetting before Replace
    // keeps a background load that the builder starts from being wiped afterwards.
    std::shared_ptr<SceneLoadProgress> progress = load.progress;
    std::string name = load.name;
    background_.reset();
    Replace(world, name);
    progress->progress = 1;
    progress->done = true;
}

void SceneDirector::Fail(const std::string& why) {
    // This share keeps the progress alive past the reset, for the log line below.
    std::shared_ptr<SceneLoadProgress> progress = background_->progress;
    progress->error = "cannot load " + background_->name + ": " + why;
    progress->failed = true;
    progress->done = true;
    background_.reset();
    Log::Error(progress->error);
}

void SceneDirector::Replace(World& world, const std::string& name, const std::function<void()>& once) {
    const Entry& entry = Find(name);
    world.ClearScene();
    if (once) once();
    // Set before the callback and the builder run, so both already see the new scene's name.
    active_ = name;
    if (onSceneStart_) onSceneStart_();
    world.BeginBuild();
    entry.builder(world);
    world.EndBuild();
    ++built_;
}

}  // namespace volley::platform
