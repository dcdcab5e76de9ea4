#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_api.h"

namespace volley::platform::testing {

// Writes "name:moment" for every moment it receives.
class Recorder : public Behaviour<Recorder> {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* moment) {
        if (journal) journal->push_back(label + ":" + moment);
    }
};

// One engine per test, frames of exactly one physics step.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    std::vector<std::string> journal;  // outlives the engine, which reports its last moments
    Engine engine;

    World& world() { return engine.GetWorld(); }
    void Frames(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) engine.RunFrame(seconds);
    }
    Ref<Recorder> AddRecorder(ObjectRef object, std::string label) {
        Ref<Recorder> recorder = object->AddComponent<Recorder>();
        recorder->journal = &journal;
        recorder->label = std::move(label);
        return recorder;
    }
    // Builds like a scene does: fields are set before anything wakes up.
    ObjectRef BuildRecorded(std::string label, ObjectRef parent = {}) {
        world().BeginBuild();
        ObjectRef object = world().CreateObject(label, parent);
        AddRecorder(object, label);
        world().EndBuild();
        return object;
    }
    std::vector<std::string> TakeJournal() {
        std::vector<std::string> taken;
        taken.swap(journal);
        return taken;
    }
};

}  // namespace volley::platform::testing
