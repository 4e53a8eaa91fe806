/*
 * Gives every entity its picture, animations, script methods and shared states. The picture and
 * the entity point at each other, and `setNode` keeps that link and the cached sprite pointers in
 * step. A name from level data goes through `tryInvoke` to a method or on to `play`, where an
 * override wins over the sheet. Pausing and sinking save the earlier state, which their
 * counterparts put back.
 */
#include "world/entity.h"

#include "media/images/smartSprite.h"
#include "platform/core/log.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kSinkDepth = 5, kSurfacingDrop = 10;

template <class Table, class Entry>
void setOrErase(Table& table, std::string name, Entry entry) {
    if (entry)
        table.insert_or_assign(std::move(name), std::move(entry));
    else
        table.erase(name);
}

void setFillOffsetY(Node* picture, double offset) {
    forEachShape(picture, [offset](Shape& shape) { shape.fill.y = offset; });
}

/// Where an overridden name falls in `Entity::overriddenNames_`.
std::uint64_t nameBit(std::string_view name) {
    // "apri" gives 4 * 7 + 97 = 125, so bit 61. Names of equal length and first letter, such as
    // "chiudi" and "chiusa", share a bit.
    const std::size_t letter = name.empty() ? 0 : static_cast<unsigned char>(name.front());
    return std::uint64_t{1} << ((name.size() * 7 + letter) % 64);
}

}  // namespace

Entity::Entity(Node* picture) {
    setNode(picture);
}

Entity::~Entity() {
    setNode(nullptr);
}

void Entity::setNode(Node* picture) {
    // Another entity may have taken the old picture over by now; its claim must stay.
    if (node_ && node_->owner == this) node_->owner = nullptr;
    node_ = picture;
    sprite_ = dynamic_cast<SmartSprite*>(picture);
    firstLayer_ = sprite_ ? sprite_->strato1() : nullptr;
    if (picture) picture->owner = this;
    if (Level* scene = currentLevel()) scene->picturesChanged();
}

void Entity::remove() {
    rimuoviLuce();
    if (node_) node_->remove();
}

// Needs a picture, and listens to the present one: the listener does not move along when `setNode`
// brings another. Nodes that belong to no entity are passed over.
ListenerId Entity::onContact(Hook<void(Entity&, ContactPhase)> listener) {
    return node_->onCollision.add([listener](const CollisionEvent& event) {
        if (Entity* other = entityOf(event.other)) listener(*other, event.phase);
    });
}

ListenerId Entity::passThrough(Hook<bool(Entity&)> test) {
    return node_->onPreCollision.add([test](const PreCollisionEvent& event) {
        if (Entity* other = entityOf(event.other); other && test(*other)) event.disable();
    });
}

const Hook<void(Action)>* Entity::findOverride(std::string_view name) const {
    // A clear bit proves the name absent. A set bit may come from another name, so the list is
    // still compared.
    if (!(overriddenNames_ & nameBit(name))) return nullptr;
    for (const auto& [overridden, replacement] : animations_)
        if (overridden == name) return &replacement;
    return nullptr;
}

void Entity::play(std::string_view name, Action onEnd) {
    // The hook holds its function while it runs, so the list may change under the call.
    if (const Hook<void(Action)>* replacement = findOverride(name))
        (*replacement)(std::move(onEnd));
    else if (sprite_ && name != currentAnimation())  // The current one plays on as it is.
        sprite_->play(name, std::move(onEnd));
}

bool Entity::hasAnimation(std::string_view name) const {
    return findOverride(name) || (sprite_ && sprite_->isSeq(name));
}

bool Entity::isPlaying(std::string_view name) const {
    return sprite_ && currentAnimation() == name;
}

// Reads through `firstLayer_`, which is null for any other kind of picture; callers check
// `sprite_` first.
const std::string& Entity::currentAnimation() const {
    return firstLayer_->sequence();
}

void Entity::overrideAnimation(std::string name, Hook<void(Action)> replacement) {
    const auto found = std::ranges::find(animations_, name, &decltype(animations_)::value_type::first);
    if (!replacement) {
        if (found != animations_.end()) animations_.erase(found);
    } else if (found != animations_.end()) {
        found->second = std::move(replacement);
    } else {
        animations_.emplace_back(std::move(name), std::move(replacement));
    }
    // Rebuilt from the whole list, because clearing only the removed name's bit could hide another
    // name that shares it.
    overriddenNames_ = 0;
    for (const auto& [overridden, _] : animations_) overriddenNames_ |= nameBit(overridden);
}

// Goes straight to the sprite, past `play`, so a sequence that bears the alias's own name does not
// call itself. The check for the current animation is passed by as well.
void Entity::aliasAnimation(std::string name, std::string sequence) {
    overrideAnimation(std::move(name), [this, sequence = std::move(sequence)](Action onEnd) {
        if (sprite_) sprite_->play(sequence, std::move(onEnd));
    });
}

// The arguments reach methods only; an animation is started without them.
bool Entity::tryInvoke(std::string_view name, const ScriptArgs& args) {
    if (const auto found = methods_.find(name); found != methods_.end()) {
        found->second(args);
        return true;
    }
    if (invokeMethod(name, args)) return true;
    if (!hasAnimation(name)) return false;
    play(name);
    return true;
}

void Entity::invoke(std::string_view name, const ScriptArgs& args) {
    if (!tryInvoke(name, args)) print("\"", chiave.empty() ? id : chiave, "\" has no method \"", name, "\"");
}

void Entity::defineMethod(std::string name, Hook<void(const ScriptArgs&)> method) {
    setOrErase(methods_, std::move(name), std::move(method));
}

void Entity::nascosto() {
    node_->isVisible = false;
    isNascosto = true;
}

void Entity::mostra() {
    node_->isVisible = true;
    isNascosto = false;
}

void Entity::pauseBody() {
    // Saved on the first pause only. A second one would record the `true` set just below, and the
    // shadow would stay paused after `resumeBody`.
    if (!isBodyPaused) shadowWasPaused_ = ombraInPausa;
    ombraInPausa = true;
    isBodyPaused = true;
    disabilitaAzione();
}

void Entity::resumeBody() {
    // The saved value falls back to false, so resuming an entity that was not paused also sets its
    // shadow going.
    ombraInPausa = std::exchange(shadowWasPaused_, false);
    isBodyPaused = false;
    abilitataAzione();
}

void Entity::rimuoviBody() {
    if (node_) body().destroy();
}

void Entity::picka() {
    print("picka ", chiave);
    if (const Hero* ch = level().ch) setPosition(ch->worldPosition());
    prossimoAggiornamento = 0;
}

void Entity::affonda(Entity* acqua) {
    // Sinking twice would take the shortened height for the full one, and `affondaOff` could not
    // restore it.
    if (std::exchange(affondato, true)) return;
    if (level().isReady && !def.flag("maiRaccolto")) playSoundCh("splasha", *this, {.volume = 0.2});
    if (acqua) splasha(*acqua, *this);

    Node* picture = visual();
    heightAfloat_ = picture->height();
    // A picture no more than 5 high keeps its size but still counts as sunk. Its height is already
    // saved, so surfacing leaves it the same.
    if (heightAfloat_ <= kSinkDepth) return;
    picture->setHeight(heightAfloat_ - kSinkDepth);
    // The offset is a share of the full height: a picture 40 high shrinks to 35 and its fill
    // shifts by -5 / 40 = -0.125, so the image is cut rather than squeezed.
    setFillOffsetY(picture, -kSinkDepth / heightAfloat_);
}

void Entity::affondaOff() {
    if (!std::exchange(affondato, false)) return;
    Node* picture = visual();
    picture->setY(y() + kSurfacingDrop);
    picture->setHeight(heightAfloat_);
    setFillOffsetY(picture, 0);
}

void Entity::luceOn() {
    if (luce) luce->isVisible = true;
}

void Entity::luceOff() {
    if (luce) luce->isVisible = false;
}

void Entity::rimuoviLuce() {
    // The local reference keeps the light alive through the call, even if `luce` is reset during
    // it.
    if (const Ref<Light> light = luce) light->rimuovi();
}

void Entity::rimuoviAzione() {
    isApribile = false;
    eseguiAzione = nullptr;
    azione.reset();
}

void Entity::disabilitaAzione() {
    // In survival this leaves the action enabled, so a paused body can still be used there.
    azioneDisabilitata = !level().isSopravvivenza;
}

void Entity::abilitataAzione() {
    azioneDisabilitata = false;
}

// With an `immagine`, sinking and surfacing reshape that picture and leave the weapon's node as it
// is.
Node* Arma::visual() const {
    return immagine ? immagine.get() : node();
}

}  // namespace mirefall
