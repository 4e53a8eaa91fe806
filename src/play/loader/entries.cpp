/*
 * Takes raw level entries to finished entities. `buildList` drops the entries that saved choices
 * or progress rule out, checks their numbers, calls the builder and hands the result to
 * `applyCommonKeys`. That function works in a fixed order: it stores the entry as the entity's
 * `def` and registers the entity, sets look and layer, sinks it if asked, starts motion and
 * healing, defines script methods, runs the starting states and last attaches a light. The script
 * methods and the `onAffiora` callback hold the entity by reference, so it must outlive them.
 */
#include "play/loader/entries.h"

#include "base/assets/bundleReader.h"
#include "base/save/gameProgress.h"
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/images/animations.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/time/transition.h"
#include "play/loader/healer.h"
#include "play/loader/limits.h"
#include "world/level.h"
#include "world/light.h"

namespace mirefall::caricaSchema {
namespace {

constexpr Millis kDriftTime = 30s, kSlideInterval = 1s;
constexpr int kMostNumberedStates = 10;

// Matches only when the choice was saved and its value equals `val`. With 2 saved under the id,
// `val` 2 builds the entry and `val` 1 skips it. A condition without `val`, or whose `id` is not
// text, never matches.
bool matchesChoice(const Record& condition) {
    const auto& outcomes = gameProgress::progress().scelte;
    const std::string id = condition.text("id", "");
    const auto saved = condition.isText("id") ? outcomes.find(id) : outcomes.end();
    const bool wasMade = saved != outcomes.end();
    const bool matches = wasMade && condition.maybeNumber("val") == saved->second;
    print("se scelta ", id, " ", condition.text("val", "none"), " ", wasMade ? concat(saved->second) : "none",
          matches ? " built" : " skipped");
    return matches;
}

void registerEntity(Entity& entity, const Record& entry) {
    // Later steps and callbacks read `def`, for instance the width of a healer's aura and the
    // slides of `carosello`, so this has to come before them.
    entity.def = entry;
    entity.hasDef = true;
    entity.idx = 0;
    entity.tag = entry.text("tag", "");
    entity.chiave = entry.text("chiave", "");
    entity.contiene = entry.text("contiene", "");
    entity.shiftaY = entry.number("shiftaY", 0);
    entity.isDinamico = entry.flag("isDinamico");
    // `|=` keeps what the builder has already set, whereas the plain assignments above replace it
    // with the entry's value or the default.
    entity.calpestabile |= entry.flag("calpestabile");
    entity.noOmbra |= entry.flag("noOmbra");
    // When two entities carry the same key, the one registered later stays in the map.
    if (!entity.chiave.empty()) level().oggettiByChiave[entity.chiave] = &entity;
    if (Enemy* zombie = entity.asEnemy()) level().zombies.push_back(zombie);
}

void setBlendMode(Node& picture, std::string_view name) {
    constexpr std::pair<std::string_view, BlendMode> kModes[] = {{"normal", BlendMode::normal},
                                                                 {"add", BlendMode::add},
                                                                 {"multiply", BlendMode::multiply},
                                                                 {"screen", BlendMode::screen}};
    const auto* mode = std::ranges::find(kModes, name, &std::pair<std::string_view, BlendMode>::first);
    // An unknown name is logged and the picture keeps the blend mode it has.
    if (mode == std::end(kModes))
        return print(level().schema.source(), ": unknown blend mode \"", name, "\"");
    forEachShape(&picture, [mode](Shape& shape) { shape.blendMode = mode->second; });
}

void moveToLayer(Node& picture, std::string_view name) {
    if (Group* layer = level().layerNamed(name))
        layer->insert(&picture);
    else
        print(level().schema.source(), ": unknown layer \"", name, "\"");
}

void applyLook(Entity& entity, const Record& entry) {
    Node& picture = *entity.node();
    if (entry.flag("hide")) picture.isVisible = false;
    if (const auto rotation = entry.maybeNumber("rotation")) {
        picture.rotation = *rotation;
        // The attached node turns along, so that the two stay aligned.
        if (entity.dipendenza) entity.dipendenza->rotation = *rotation;
    }
    // Alpha and anchors fall back on their present values, so an entry without these keys keeps
    // what the builder chose.
    picture.alpha = entry.number("alpha", picture.alpha);
    picture.setAnchor(entry.number("anchorX", picture.anchorX), entry.number("anchorY", picture.anchorY));
    if (const auto mode = entry.maybeText("blendMode")) setBlendMode(picture, *mode);
    if (entry.flag("impermeabile")) level().gruppoPavimentoImpermeabile->insert(&picture);
    // Comes after `impermeabile`: with both keys the picture ends up in the layer that `gruppo`
    // names.
    if (const auto layer = entry.maybeText("gruppo")) moveToLayer(picture, *layer);
    if (entry.flag("pickableEffect")) forEachShape(&picture, [](Shape& shape) { animations::glint(&shape); });
}

// Floating is measured from where the picture stands now, so its place must be settled first: from
// x 100 it drifts to 150 and back. The flags are independent, and one entry may start several
// motions.
void startMotion(Node& picture, const Record& entry) {
    if (entry.flag("pulsa"))
        transition(&picture, {.alpha = 0, .easing = Easing::continuousLoop, .iterations = kForever});
    if (entry.flag("ruota"))
        transition(&picture, {.rotation = 360, .time = kDriftTime, .iterations = kForever});
    if (entry.flag("galleggia"))
        transition(&picture, {.x = picture.x() + 50,
                              .y = picture.y() + 50,
                              .rotation = 15,
                              .time = kDriftTime,
                              .easing = Easing::continuousLoop,
                              .iterations = kForever});
}

void playSlideShow(const Entity& entity, std::vector<std::string> slides) {
    const Ref<Shape> screen = entity.node()->asShape();
    // Only a shape has a fill to paint, and an empty list would make the modulo below divide by
    // zero.
    if (!screen || slides.empty()) return;
    screen->fill.scaleX = screen->fill.scaleY = 1;
    const auto showNext = [screen, slides = std::move(slides)](TimerEvent tick) {
        // The timer repeats for ever, so it has to end itself once the shape is removed. The
        // captured `Ref` keeps the shape there for this test.
        if (screen->isRemoved()) return tick.source.cancel();
        // The count starts at 1, so three slides are shown as 0, 1, 2 and then 0 again.
        assets().imagePaint(screen, util::getImagePath(slides[(tick.count - 1) % slides.size()]));
        screen->fill.x = screen->fill.y = -0.001;
        // Five loops of 200 ms fill the second until the next slide.
        transitionFill(
            screen,
            {.x = 0.001, .y = 0.001, .time = 200ms, .easing = Easing::continuousLoop, .iterations = 5});
    };
    util::makeTimer(kSlideInterval, showNext, kForever);
}

// These methods are defined before `runStates` runs, so an entry's `stato` may name one of them.
void addOptionalMethods(Entity& entity, const Record& entry) {
    if (entry.flag("isBloccato")) {
        entity.isBloccato = true;
        entity.defineMethod("sblocca", [&entity](const ScriptArgs&) { entity.isBloccato = false; });
    }
    if (entry.flag("carosello"))
        entity.defineMethod("caroselloPlay", [&entity](const ScriptArgs&) {
            playSlideShow(entity, entity.def.texts("carosello"));
        });
    if (entry.flag("addApri"))
        entity.defineMethod("apri", [&entity](const ScriptArgs&) {
            entity.defineMethod("apri", nullptr);
            soundMng::effetto("portaScorrevole").play();
            entity.invoke("right", {{"-60", "1000"}});
        });
}

// Runs `stato`, then `stato1` up to `stato10`. The first gap ends the row: with `stato1` and
// `stato3` alone, `stato3` is not run.
void runStates(Entity& entity, const Record& entry) {
    if (const auto method = entry.maybeText("stato")) entity.invoke(*method);
    for (int n = 1; n <= kMostNumberedStates; ++n) {
        const auto method = entry.maybeText(concat("stato", n));
        if (!method) break;
        entity.invoke(*method);
    }
}

// Shifts that the entry lacks keep the entity's own values, and they are set even when there is no
// `illumina3`. A light without `x` or `y` takes the entry's own offset.
void addFollowingLight(Entity& entity, const Record& entry) {
    entity.shiftLuce = {entry.number("shiftLuceX", entity.shiftLuce.x),
                        entry.number("shiftLuce", entity.shiftLuce.y)};
    const std::optional<Record> light = entry.maybeRecord("illumina3");
    if (!light) return;
    entity.luceOffNow = entry.flag("luceOffNow");
    lights::creaLuce({.x = light->number("x", entry.offset().x),
                      .y = light->number("y", entry.offset().y),
                      .color = light->color().value_or(Color{0.8, 0.8, 1}),
                      .img = light->text("img", "oggetti/raggio"),
                      .scale = light->number("scale", 1),
                      .xScale = light->maybeNumber("xScale"),
                      .yScale = light->maybeNumber("yScale"),
                      .rotation = light->number("rotation", 0),
                      .pulsa = light->flag("pulsa"),
                      .pulsaAlpha = light->number("pulsaAlpha", 0),
                      .follower = &entity});
}

}  // namespace

void applyCommonKeys(Entity& entity, const Record& entry) {
    registerEntity(entity, entry);
    applyLook(entity, entry);
    sinkIfAsked(entity, entry);
    startMotion(*entity.node(), entry);
    // Has to follow `applyLook`, because the aura joins whichever layer the picture is in by now.
    if (entry.flag("guaritore")) makeHealer(entity);
    addOptionalMethods(entity, entry);
    runStates(entity, entry);
    addFollowingLight(entity, entry);
}

// Both filters must let the entry through: `seScelta` has to match, and the progress flag named by
// `saltaSe` has to be unset.
bool isWanted(const Record& entry) {
    if (const auto condition = entry.maybeRecord("seScelta"); condition && !matchesChoice(*condition))
        return false;
    const auto flag = entry.maybeText("saltaSe");
    return !flag || !gameProgress::progress().flag(*flag);
}

// The result follows the order of the entries, without those that were filtered out or gave null.
std::vector<Entity*> buildList(std::vector<Record> entries, Entity* (*build)(Record)) {
    std::vector<Entity*> built;
    for (const Record& entry : entries) {
        if (!isWanted(entry)) continue;
        checkGeometry(entry);
        Entity* entity = build(entry);
        if (!entity) continue;
        // A weapon has joined the list by itself.
        if (!entity->asArma()) level().oggetti.push_back(entity);
        applyCommonKeys(*entity, entry);
        built.push_back(entity);
    }
    return built;
}

void sinkIfAsked(Entity& entity, const Record& entry) {
    // The test on `affondato` makes a second call do nothing. Weapons need that, since `creaArma`
    // calls this before `applyCommonKeys` does; otherwise they would sink twice and leave two
    // callbacks.
    if (!entry.flag("affonda") || entity.affondato) return;
    entity.affonda(nullptr);
    level().onAffiora.emplace_back([&entity] { entity.affondaOff(); });
}

}  // namespace mirefall::caricaSchema
