// A level object: anything built from an entry of a level's `ostacoli` list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "objects/hintIcon.h"
#include "world/entity.h"

namespace mirefall {

class Effect;

/// Its kind gives it its picture, and its kind and the flags of its entry `def` give it behaviours, which
/// work through the hooks here and in `Entity`.
class Ostacolo : public Entity {
public:
    explicit Ostacolo(Record entry);

    /// Makes a `T(*this, args...)` that lives as long as the object: the home of a behaviour's own state.
    template <class T, class... Args>
    T& attach(Args&&... args) {
        const auto behaviour = std::make_shared<T>(*this, std::forward<Args>(args)...);
        behaviours_.push_back(behaviour);
        return *behaviour;
    }
    /// Gives it a script method that takes no parameters.
    void defineAction(std::string name, Action action);

    /// Sets its picture, anchored at the middle of its bottom edge.
    void standUp(Node* picture);
    /// Makes its picture an empty group of the world, anchored in that way.
    Group* standUpGroup();
    /// Switches its body at once, and has the level keep it so.
    void switchBody(bool on);
    /// Runs the commands under `key` of its entry, when there are any.
    void runEntryCommands(std::string_view key = "onEnd") const;
    /// Has the action button call `output`. For kinds and flags that come before the action's set-up.
    void offerAction(Action output);

    /// Pops the no-entry icon with the sound of a locked door.
    void mostraDivieto();
    /// Decides `isOstacolo` from its other flags.
    void updateOstacolo();
    void setNonAttraversabile();
    void rimuoviColpibile();

    Shape* getIlluminabile() override;
    bool isMoving() const override { return isAlwaysMoving; }

    bool posizionato = false;  ///< Its kind has placed it.
    /// None of these stops sight or paths. `isInerme` is a working door, and not the same as `inerme`.
    bool isInerme = false, isLaser = false, panni = false, isAssi = false, sfondabile = false;
    bool isAlwaysMoving = false;
    bool svolazzaPaused = false;  ///< A sheet of paper is still flying out of a burst.

    // Breakables.
    int colpiMartelletto = 0;  ///< Glass-breaker blows after which it can still be hit.
    bool frangendo = false;    ///< Such a blow is under way.
    HintIcon serratura;        ///< Says that it breaks.
    Ref<Effect> schegge;

    // Loot.
    Action onAperto;        ///< Releases what a container holds.
    bool inUscita = false;  ///< Still sliding out of a container.

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;

private:
    std::vector<std::shared_ptr<void>> behaviours_;
};

}  // namespace mirefall
