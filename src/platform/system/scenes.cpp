/*
 * Swaps the scene on the stage and fades the new one in. Both `gotoScene` and `removeCurrent` end
 * in `Scenes::change`, which loops instead of recursing, so a scene may ask for another from
 * inside its own methods. `endFrame` moves the fade on and frees the scenes that were left.
 */
#include "platform/system/scenes.h"

#include <map>

#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/core/runState.h"
#include "platform/time/clock.h"

namespace mirefall {
namespace {

/// An empty name leaves the stage without a scene.
struct Change {
    std::string name;
    Millis fade{};
};

/// Not a transition, since a scene that cancels them all would stay half shown.
struct Fade {
    Millis start, time;
};

struct Scenes {
    std::map<std::string, Hook<std::unique_ptr<Scene>()>, std::less<>> makers;
    std::string name;
    std::unique_ptr<Scene> scene;
    Ref<Group> view;
    std::optional<Fade> fade;
    std::optional<Change> next;
    bool isChanging = false;
    std::vector<std::unique_ptr<Scene>> left;  ///< Kept until the end of the frame.

    void change(Change to) {
        next = std::move(to);
        // A nested call only stores its wish for the outer loop. If the `create` of one scene asks
        // for B and then for C, C overwrites B, and B is never made.
        if (std::exchange(isChanging, true)) return;
        while (next) {
            const Change now = *std::exchange(next, std::nullopt);
            leave();
            // A wish made during `leave` wins over the scene that was due.
            if (!now.name.empty() && !next) guarded("the creation of a scene", [&] { enter(now); });
        }
        isChanging = false;
    }

    void leave() {
        if (scene) guarded("the destruction of a scene", [this] { scene->destroy(); });
        guarded("the removal of a scene", [this] { discard(view); });
        // The object is kept because this change may have been called from one of its own methods.
        if (scene) left.push_back(std::move(scene));
        name.clear();
        fade.reset();
    }

    void enter(const Change& to) {
        scene = makers.at(to.name)();
        name = to.name;
        view = makeRef<Group>();
        stage()->insert(0, view);
        scene->create(view);
        // `create` asked for another scene, so this one is neither faded in nor shown.
        if (next) return;
        if (to.fade <= 0ms) return scene->shown();
        view->alpha = 0;
        fade = Fade{now(), to.fade};
    }

    void stepFade() {
        if (!fade) return;
        // 100 ms into a fade of 400 ms the alpha is 0.25.
        view->alpha = std::min(1.0, (now() - fade->start) / fade->time);
        if (view->alpha < 1) return;
        // Cleared first, since `shown` may change the scene and start a new fade.
        fade.reset();
        scene->shown();
    }
};

Scenes& state() {
    return runState<Scenes>();
}

}  // namespace

void scenes::define(std::string name, Hook<std::unique_ptr<Scene>()> make) {
    state().makers[std::move(name)] = std::move(make);
}

bool scenes::isDefined(std::string_view name) {
    return state().makers.contains(name);
}

void scenes::gotoScene(std::string_view name, Millis fade) {
    if (!isDefined(name)) return print("WARNING: there is no scene \"", name, "\"");
    state().change({std::string(name), fade});
}

void scenes::removeCurrent() {
    state().change({});
}

const std::string& scenes::currentName() {
    return state().name;
}

Scene* scenes::current() {
    return state().scene.get();
}

void scenes::endFrame() {
    guarded("the showing of a scene", [] { state().stepFade(); });
    // The list is emptied before the scenes are destroyed, so a destructor that changes the scene
    // adds to a fresh one.
    std::exchange(state().left, {});
}

}  // namespace mirefall
