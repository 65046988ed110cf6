/*
 * Entries read tag.hook in call order, so several recorders sharing one journal show how their
 * hooks interleave. The per-frame hooks are mainly counted, which keeps the journal short.
 */
#pragma once
// A component that writes every hook it receives into a shared journal, for lifecycle tests.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    // The journal is borrowed, so it must outlive the component, up to and including its OnDestroy
    // entry.
    Recorder(Journal& journal, std::string tag) : _journal(&journal), _tag(std::move(tag)) {}

    int updates = 0;
    int lateUpdates = 0;
    int fixedUpdates = 0;

protected:
    void Inject(engine::Context&) override { Note("Inject"); }
    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Only the first call is journaled: after three frames there is one entry and updates is
        // 3.
        if (updates++ == 0) Note("Update");
    }
    void LateUpdate() override {
        if (lateUpdates++ == 0) Note("LateUpdate");
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { _journal->push_back(_tag + "." + hook); }
    Journal* _journal;
    std::string _tag;
};

} // namespace testing_support
