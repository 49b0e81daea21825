/*
 * Test component that turns hook calls into lines of a list owned by the test; probes sharing one
 * list show their order relative to each other.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/object/Component.h"

// Records its lifecycle hooks as "tag:Hook" lines.
class Probe : public platform::Component {
public:
    // The list must outlive the probe, because OnDestroy still writes to it.
    Probe(std::vector<std::string>* log, std::string tag) : log(log), tag(std::move(tag)) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override {
        // Counts even when logUpdates is off.
        ++updates;
        if (logUpdates) Add("Update");
    }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

    int updates = 0;
    bool logUpdates = true;

private:
    void Add(const char* hook) { log->push_back(tag + ":" + hook); }
    std::vector<std::string>* log;
    std::string tag;
};
