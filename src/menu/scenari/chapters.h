// The backdrop of each chapter.
#pragma once

#include "menu/scenari/backdrop.h"
#include "platform/core/hook.h"

namespace mirefall::backdrop {

/// A dark room with two windows and a door.
class Scenario1 : public Layered {
public:
    Scenario1();

protected:
    void build() override;
};

/// A burning street at night in the rain, with a hand crawling along the kerb.
class Scenario2 : public Layered {
public:
    Scenario2();

protected:
    void build() override;

private:
    void crawl();

    Ref<SmartSprite> hand_;
    Ref<Picture> bush_;
    int step_ = 0;  ///< Units a step; 0 until the hand has picked a way.
    double stainOffset_ = 0;
};

/// A hospital corridor under neon light, with service trolleys.
class Scenario3 : public Layered {
public:
    Scenario3();

    /// The picture of the light, drawn at the end of `init` and again whenever the app resumes.
    Ref<Snapshot> light;

protected:
    void build() override;
    void teardown() override;

private:
    ListenerId onResume_ = 0;
};

/// How chapters 4 and 6 tell their garden apart.
struct Garden {
    bool empty = false;  ///< A still sky, and none of the story's figures.
    double tomatoX = 0;  ///< Where the tomato bed lies.
};
/// Fills the seven layers of the garden by the aqueduct.
void buildGarden(const std::vector<Ref<Group>>& layers, const Garden& garden);

/// A garden by an aqueduct under a changing sky.
class Scenario4 : public Layered {
public:
    Scenario4();

protected:
    void build() override;
};

/// The same garden under a still sky, as the story has left it.
class Scenario6 : public Layered {
public:
    Scenario6();

protected:
    void build() override;
};

/// A mould-covered Christmas-tree farm with a small church far away.
class Scenario5 : public Layered {
public:
    Scenario5();

protected:
    void build() override;
};

}  // namespace mirefall::backdrop
