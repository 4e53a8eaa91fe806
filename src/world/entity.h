// Anything in a level: a figure, a weapon, a wall, a piece of furniture, a puff of smoke.
// The level owns its entities until teardown, so a plain pointer to one is good for the whole level.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/group.h"
#include "world/record.h"
#include "world/script.h"
#include "world/traits.h"

namespace mirefall {

class Enemy;
class Figure;
class SmartSprite;
class Sprite;

/// A wall, roof or tall thing that lets the hero show through while he is behind it.
struct Fading {
    double vanishingPointYMin = 0, vanishingPointYMax = 0;
    std::optional<double> limitL, limitR;  ///< As its entry gives them: it fades only between the two.
    double baseAlpha = 1, shiftMaskera = 0;
    bool sbiadisciNormale = false;
    bool sbiadito = false, sbiadendo = false;

    struct Edges {
        double left, right;
    };
    std::optional<Edges> edges;  ///< Where it stood when it was first near.
};

/// What the passes over every entity read on every frame: its picture and its standing with the pass over
/// nearby things. It is an entity's first part, so that these fields share the cache line of the table of
/// virtual functions with the vital flags that follow: once drawing has swept the caches, every further line
/// that a pass reads of each entity is a wait on memory.
class Presence {
public:
    bool isOggettoVicino = false;
    /// Left out of the sorting by depth; the pass over nearby things counts it near.
    bool skipZsorting = false;
    bool isBodyPaused = false;
    /// Its frame entry sleeps while it lies far from the hero (`Level::sleepFrameEntry`), so whatever brings
    /// it near wakes the level's sleeping entries.
    bool sleepsWhileFar = false;
    int prossimoAggiornamento = 0;  ///< Passes until it is looked at again.

    /// Near the hero, or not far from it: worth a thought on every frame.
    bool isDueSoon() const { return prossimoAggiornamento < 5; }

private:
    friend class Entity;
    Ref<Node> node_;
};

class Entity : public KeptInBlocks,
               public NodeOwner,
               public Presence,
               public Vitals,
               public Roles,
               public Depth,
               public Upkeep,
               public Solidity,
               public Lure,
               public Actions,
               public Holding,
               public Staging,
               public Lighting,
               public Fire,
               public Wading {
public:
    /// Make entities with `Level::make`. A kind that draws itself later starts without a picture.
    explicit Entity(Node* picture = nullptr);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    std::string id;  ///< For log lines.
    std::string chiave, tag;
    Record def;  ///< Its level entry; empty unless `hasDef`.
    bool hasDef = false;
    std::optional<Fading> fading;  ///< Set for the members of `paretiSbiadibili`.

    /// Its picture, which also carries its body. After removal it is a harmless removed node.
    Node* node() const { return node_; }
    /// The picture when it is a smart sprite, else null.
    SmartSprite* sprite() const { return sprite_; }
    void setNode(Node* picture);
    /// What the player sees of it: its node, except for a weapon.
    virtual Node* visual() const { return node_; }

    double x() const { return node_->x(); }
    double y() const { return node_->y(); }
    Vec2 position() const { return node_->position(); }
    void setPosition(Vec2 position) { node_->setPosition(position); }
    double width() const { return node_->width(); }
    double height() const { return node_->height(); }
    Body& body() const { return node_->body(); }

    /// False once its picture was removed, by whatever means.
    bool exists() const { return isLive(node_); }
    /// Removes its picture, body and light. The level's lists drop it at their next clean-up.
    void remove();

    virtual Figure* asFigure() { return nullptr; }
    virtual Enemy* asEnemy() { return nullptr; }
    virtual Arma* asArma() { return nullptr; }

    /// Contacts with other entities. The ids belong to the node's `onCollision` and `onPreCollision`.
    ListenerId onContact(Hook<void(Entity& other, ContactPhase)> listener);
    /// The two pass through each other on each step for which `test` holds.
    ListenerId passThrough(Hook<bool(Entity& other)> test);

    /// Starts an animation unless it is the current one, and calls `onEnd` when it has played out.
    virtual void play(std::string_view name, Action onEnd = {});
    /// Whether `play` knows the name, from the sheet or as an override.
    bool hasAnimation(std::string_view name) const;
    bool isPlaying(std::string_view name) const;
    /// The sheet's current animation. Only for an entity whose picture is a smart sprite.
    const std::string& currentAnimation() const;
    /// Has `play(name)` do something else; an empty hook gives the name back to the sheet.
    void overrideAnimation(std::string name, Hook<void(Action onEnd)> replacement);
    /// Has `play(name)` start the sheet's `sequence`.
    void aliasAnimation(std::string name, std::string sequence);

    /// The one door for level data: the entity's own methods, then its class's, then its animations. False
    /// when the name is none of them.
    bool tryInvoke(std::string_view name, const ScriptArgs& args = {});
    /// The same, logging an unknown name.
    void invoke(std::string_view name, const ScriptArgs& args = {});
    /// Gives this entity alone a script method; an empty hook takes it away.
    void defineMethod(std::string name, Hook<void(const ScriptArgs&)> method);

    // What every entity can be told, by code and by level data.
    void nascosto();
    void mostra();
    void pauseBody();
    void resumeBody();
    void rimuoviBody();
    /// Moves it onto the hero, so that the next nearby pass takes it in.
    void picka();
    /// `acqua` may be null.
    void affonda(Entity* acqua);
    void affondaOff();
    void luceOn();
    void luceOff();
    void rimuoviLuce();
    void rimuoviAzione();
    void disabilitaAzione();
    void abilitataAzione();

    /// The part that glows while the action button offers this entity; null for none.
    virtual Shape* getIlluminabile() { return nullptr; }
    virtual bool isMoving() const { return false; }

protected:
    /// A class looks in its own table with `invokeFrom`, then asks its base.
    virtual bool invokeMethod(std::string_view name, const ScriptArgs& args);

private:
    const Hook<void(Action)>* findOverride(std::string_view name) const;

    std::map<std::string, Hook<void(const ScriptArgs&)>, std::less<>> methods_;
    bool shadowWasPaused_ = false;  ///< Before `pauseBody`.
    double heightAfloat_ = 0;
    /// The overridden animations. A figure has a few at most and `play` looks here on every frame, so they
    /// lie side by side in one list rather than in the nodes of a tree.
    std::vector<std::pair<std::string, Hook<void(Action)>>> animations_;

    // What a figure's thinking asks of its animations on every frame comes last, beside the fields of walking
    // that a figure puts first.

    /// A bit for each overridden name, by its length and first letter (`nameBit`): figures play an animation
    /// on nearly every frame, and a name whose bit is clear is not looked for in `animations_`, whose items
    /// lie in other cache lines.
    std::uint64_t overriddenNames_ = 0;
    SmartSprite* sprite_ = nullptr;
    /// The smart sprite's first layer, whose sequence is the current animation: figures ask for it many
    /// times a frame, and reading it here spares them the smart sprite's own cache line.
    Sprite* firstLayer_ = nullptr;
};

/// The entity whose picture this is, or null.
inline Entity* entityOf(const Node* node) {
    return node ? static_cast<Entity*>(node->owner) : nullptr;
}

/// The state that level data means by a name, such as "isAperta", or else that key of the entity's entry.
bool isSet(const Entity& entity, std::string_view name);

/// Where something is to be reached or hit: an entity, wherever it goes, or a bare point.
struct Target {
    Entity* entity = nullptr;
    Vec2 point;

    Target(Entity& target) : entity(&target) {}
    Target(Vec2 place) : point(place) {}
    Vec2 position() const { return entity ? entity->position() : point; }
};

}  // namespace mirefall
