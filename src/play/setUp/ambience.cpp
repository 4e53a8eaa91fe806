/*
 * Starts a level's object effects, sounds, weather and music from what its data asks for.
 * prepareObjects works through the objects already in level().oggetti, while startAmbience and
 * startMusic read the level's own schema. Trembling is a task that nobody waits for and the sounds
 * loop without end, so one call of each function is enough. The player's settings can switch off
 * fog and rain, and they also hold the place in the song rotation.
 */
#include "play/setUp/ambience.h"

#include "base/base.h"
#include "media/decor/ambient.h"
#include "media/decor/weather.h"
#include "media/sound/soundMng.h"
#include "world/decor/levelDecor.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr std::string_view kNeverRotated[] = {"menu", "obbiettivo", "zombies", "vala", "xmass"};
constexpr int kMostFireflies = 200;
constexpr double kLightningOverhang = 800;

Transition shake(Shape* picture, int times) {
    const double sway = picture->width() > 100 ? 5 : 2;
    return transitionCorners(
        picture, {.x1 = -sway, .x4 = sway, .easing = Easing::continuousLoop, .iterations = times});
}

bool hasZombieAgainst(const Entity& object) {
    return std::ranges::any_of(level().zombies, [&object](const Enemy* zombie) {
        return !zombie->morto && !zombie->inerme && !zombie->isNascosto &&
               isWithin(zombie->position(), object.position(), 100, 50);
    });
}

// Shakes the first child of a group, or the node itself when there is no child, for as long as
// that picture lives. With costante set the shake repeats without end; otherwise it does one shake
// and looks again, and while no zombie is close it looks once a second.
Task tremble(Entity& object) {
    Group* group = object.node()->asGroup();
    const Ref<Shape> picture =
        (group && group->numChildren() > 0 ? group->children().front().get() : object.node())->asShape();
    const std::string sound = object.def.text("suono", "colpiSuVetro");
    const bool isConstant = object.def.flag("costante");
    while (isLive(picture)) {
        if (isConstant || hasZombieAgainst(object)) {
            object.suono = sound;
            co_await shake(picture, isConstant ? kForever : 1);
        } else {
            object.suono.clear();
            co_await util::makeTimer(1000ms);
        }
    }
}

void awaitRightChoice(Entity& object, std::string method) {
    // Defined whatever method the entry names, so that an entry naming flagga gets a progress flag
    // set under the object's own key.
    object.defineMethod("flagga",
                        [&object](const ScriptArgs&) { gameProgress::progress().setFlag(object.chiave); });
    object.onRightChoice = [&object, method = std::move(method)] { object.invoke(method); };
}

void loopSound(std::string_view key, double volume) {
    soundMng::effetto(key).play(volume, kForever);
}

void startWeather() {
    Level& scene = level();
    const Settings& settings = gameProgress::settings();
    if (scene.schema.flag("nebbia") && !settings.nebbiaOff) levelDecor::nebbia(scene.gruppoTetti);
    if (scene.schema.flag("pioggia") && !settings.pioggiaOff) {
        levelDecor::pioggia(scene.gruppoTetti, scene.gruppoPavimento);
        loopSound("pioggia", 0.15);
        // The lightning spans 800 more than the floor in both directions: a floor of 1000 by 600
        // gives 1800 by 1400.
        imgLoader::fulmini(screen::centerX, screen::centerY, scene.gruppoTetti,
                           scene.pavimento->width() + kLightningOverhang,
                           scene.pavimento->height() + kLightningOverhang)
            ->fill.color.a = 0.5;
    }
    for (const Record& swarm : scene.schema.list("lucciole"))
        imgLoader::lucciole(swarm.position().x, swarm.position().y, scene.gruppoLuciSuperiore,
                            std::min(swarm.integer("quanti"), kMostFireflies));
}

std::string nextSongOfRotation() {
    std::vector<std::string> songs;
    for (const auto& [key, file] : gameSettings::audioFiles().canzoni)
        if (!util::isContained(kNeverRotated, key)) songs.push_back(key);
    if (songs.empty()) return {};
    // A position counted from 1 and changed in the settings themselves, so the next call carries
    // on from it. With three songs 0 gives 1, 2 gives 3, and 3 or an outdated 7 starts again at 1.
    int& curSong = gameProgress::settings().curSong;
    curSong = curSong >= 0 && curSong < std::ssize(songs) ? curSong + 1 : 1;
    return songs[curSong - 1];
}

}  // namespace

void prepareObjects() {
    int idx = 0;
    for (Entity* object : level().oggetti) {
        object->idx = ++idx;
        if (!object->hasDef) continue;
        if (object->def.flag("trema") && !level().isSopravvivenza && object->exists()) tremble(*object);
        if (auto method = object->def.maybeText("onRightChoice"))
            awaitRightChoice(*object, std::move(*method));
    }
}

void startAmbience() {
    Level& scene = level();
    // Asked before the list is fetched, since fetching a missing list makes it. A level whose
    // sounds are all barred from survival still has the key, so it does not fall back on this
    // loop.
    if (!scene.schema.flag("ambience")) loopSound("interno", 0.7);
    for (const Record& sound : scene.schema.list("ambience"))
        if (!scene.isSopravvivenza || !sound.flag("noSopravvivenza"))
            loopSound(sound.text("name"), sound.number("vol", 1));
    startWeather();
    for (const Record& sound : scene.schema.list("loopEffetti"))
        loopSound(sound.text("nome"), sound.number("vol", 1));
    scene.passi = scene.schema.text("passi", "");
}

void startMusic() {
    const Record& schema = level().schema;
    // The drawn song is stored in the schema, so a second call for the same level plays it again
    // without moving the rotation on.
    if (!schema.isText("canzone")) schema.set("canzone", nextSongOfRotation());
    soundMng::playMusic(schema.text("canzone"), 3000ms);
}

}  // namespace mirefall
