// The running level: its layers, lists and counters. The level scene of play/ derives from it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/util/state.h"
#include "world/arma.h"
#include "world/control.h"
#include "world/figure.h"

namespace mirefall {

/// The level's display groups, back to front, besides the `realMainFrame` and `GUI` of any scene.
struct LevelLayers {
    Ref<Group> contenitorediTutto;
    Ref<Group> mainFrame;  ///< The world, which the camera moves. Entities are its children.
    Ref<Group> gruppoPavimento, gruppoPavimentoImpermeabile, gruppOggettiPiatti, gruppoOmbre;
    Ref<Group> gruppoLuciSuperiore, gruppoTettiUnificati, gruppoTetti;
    Ref<Group> grpBoostMain, grpCombo, joystickGrp, inventoryGrp;
    Ref<Group> grpFilmato, grpPrimoPiano, grpChoices, grpTop;
    std::vector<Ref<Node>> escludiDaScreen;  ///< Hidden while the level's picture is taken.

    /// The layer that level data means by a name; null for an unknown one.
    Group* layerNamed(std::string_view name) const;
};

/// How the layers above make things for each other. play/ fills these in before the build. Each takes a
/// level entry, and throws `LevelError` when it cannot be built.
struct Makers {
    /// The caller adds the object to the level. Null for a kind that does not exist.
    Hook<Entity*(Record entry)> creaOstacolo;
    /// Adds the weapon to `oggetti`; during play the caller gives it its body.
    Hook<Arma*(Record entry)> creaArma;
    /// Adds the zombies to the level; entries that are filtered out give none.
    Hook<std::vector<Enemy*>(std::vector<Record> entries)> creaZombie;
    /// The group spawner.
    Hook<std::vector<Enemy*>(Record options)> generaZombie;
    /// From `fileName`, `dati` and `female`.
    Hook<Figure*(Record entry)> creaSuperstite;
    /// Gives a picture an appliance's burst; what it gives back sets the burst off as the thing breaks.
    Hook<Action(Ref<Container> picture)> creaElettrodomestico;
    /// A friend as a companion, from the sheet `fileName`.
    Hook<Figure*(std::string_view fileName)> creaAmico;
    /// What a dead zombie leaves, or null.
    Hook<Entity*(Entity& source, bool isAmmo)> creaRisorsa;
    /// Bursts three sheets of paper for each of `quanti`; upwards when `dir` is 1.
    Hook<void(Entity& source, int quanti, int dir)> generaFogli;
};

/// What the layers above do for those beside and below them.
struct LevelServices {
    Action gameOver, abilitaUscita, prigioneOff, aggiornaCombo;
    Action goToMenu;  ///< Leaves at the end of the frame.
    Hook<void(Action azione, Entity* offeredBy)> setAzione;
    Hook<void(std::string_view code)> aggiungiArmaExtra;
    Hook<void(Enemy&)> predisponiAgguato;
    /// For the HUD: the torch's battery was refilled; a friend's tokens suffice for a boost; a sweet was
    /// taken.
    Action showBattery, risorsePiene, onDolcettoRaccolto;
    /// The power hit; true when it is to freeze the target.
    Hook<bool(Arma&, Entity& target)> onSbam;
    /// Shows or hides the stick and the lever.
    Hook<void(bool)> showControls;
    /// Plays lines `from` to `to` on the dialogue board.
    Hook<void(int from, std::optional<int> to, Action onEnd)> updateConversation;
    /// Takes the dialogue board away, without calling back.
    Action nascondiConversazione;
    /// The same with its choice points and line events; `source` may be null.
    Hook<void(int from, std::optional<int> to, Entity* source, Action onEnd)> converse;
    /// Starts the boost of the friend of that name.
    Hook<void(std::string_view amico)> eseguiBoost;
    /// Plays the verdict on a string of choices.
    Hook<void(std::string_view verdict)> valutazione;
    /// Whether the bestiary has unlocked an entry, such as "zombie_5".
    Hook<bool(std::string_view entry)> isSbloccato;
};

/// Moments that the level's data, its objective or the tutorial listen to.
struct LevelEvents {
    Action onObbiettivo, allKilled, onTermineConversazione, onGuaritoreRotto;
    Action onRaccolto, onDavantiUscita, onFree;
    Hook<void(bool fired)> onLevettaMollata;
    std::vector<Action> onAffiora;
};

enum class Objective { kill, superstite, oggetto, indaga };

struct ObjectiveState {
    Objective tipo = Objective::kill;
    int titolo = 0, titolo2 = 0;  ///< Text ids.
    Figure* superstite = nullptr;
    bool isMet = false;  ///< The exit is lit.
    bool done = false;   ///< It was met with the survivor, if any, alive.
};

/// Ammunition that the next dead zombies are to drop.
struct AmmoRequest {
    std::string arma;
    int tot = 1;
};

/// A friend's boost while it runs.
struct Boost {
    int time = 50, timeMax = 50;  ///< Seconds.
    std::string tipo;             ///< The friend's name.
    bool on = true;               ///< False once it has ended; its effect watches this.
    Action distruttore;           ///< Ends its effect.
    Ref<Group> oggetto;           ///< Its icon and bar in the HUD, from its first tick on.
};

/// Names an entry of the frame list; 0 names none.
using FrameEntryId = int;
enum class FrameEntry : std::uint8_t { stoppable, unstoppable };

class Level : public GameScene, public LevelLayers, public Makers, public LevelServices, public LevelEvents {
public:
    ~Level() override;
    void stopZombies() override;

    /// Makes an entity that lives as long as the level. It joins no list.
    template <class T = Entity, class... Args>
    T& make(Args&&... args) {
        auto entity = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *entity;
        entities_.push_back(std::move(entity));
        return made;
    }
    /// Every entity that `make` made, oldest first. Nothing leaves it before teardown.
    const std::vector<std::unique_ptr<Entity>>& entities() const { return entities_; }
    /// Goes up whenever an entity is given a picture, or none, so that a list of their pictures knows when
    /// to read them again.
    std::uint64_t picturesVersion() const { return picturesVersion_; }
    void picturesChanged() { ++picturesVersion_; }
    /// Makes a bare picture an inert entity and adds it to `oggetti`, so that it is sorted by depth.
    Entity& addDecor(Node* picture, int idx = 1);
    void rimuoviOggetto(Entity& entity);
    /// Null when no entity has the key.
    Entity* getOggetto(std::string_view chiave) const;

    /// One module's own state for this level, made on first use.
    template <class T>
    T& state() {
        static const std::size_t slot = nextStateSlot();
        if (slot >= states_.size()) states_.resize(slot + 1);
        if (!states_[slot]) {
            auto made = std::make_shared<T>();
            states_[slot] = std::move(made);
        }
        return *static_cast<T*>(states_[slot].get());
    }

    /// Runs `step` on every frame from the next on; a stoppable one not while paused or frozen.
    FrameEntryId addFrameEntry(std::function<void()> step, FrameEntry kind = FrameEntry::stoppable);
    void rimuoviMetodoFrame(FrameEntryId entry);
    /// The entry has nothing to do until it is woken: the pass goes by it without calling it, and so without
    /// reading what it would have looked at. One that sleeps while its entity lies far from the hero sets the
    /// entity's `sleepsWhileFar`.
    void sleepFrameEntry(FrameEntryId entry);
    void wakeFrameEntry(FrameEntryId entry);
    /// Wakes every sleeping entry: an entity that `sleepsWhileFar` has come near.
    void wakeFrameEntries();
    void runFrameEntries();
    /// The level has been left, and nothing of it is to run any more.
    bool isClosed() const { return isClosed_; }

    /// Holds transitions, registered timers, sprites, sounds and physics.
    void freeze();
    void unfreeze();
    /// The same, together with the `isPaused` flag.
    void pauseGame();
    void resumeGame();

    // What is being played.
    Record schema;
    int scn = 0, lvl = 0;
    std::string locale, passi;
    bool isSopravvivenza = false, prigioneMode = false, noAmmo = false;
    double zombieSpeed = 1;

    // Who and what is in it. These lists change while they are walked: walk them by index.
    Hero* ch = nullptr;
    Entity* pavimento = nullptr;
    Ref<Node> sporco;          ///< The dirt on that floor.
    Entity* uscita = nullptr;  ///< The exit door.
    ObjectiveState obbiettivo;
    std::vector<Entity*> oggetti;
    std::map<std::string, Entity*, std::less<>> oggettiByChiave;
    std::vector<Enemy*> zombies;
    std::vector<Entity*> amici, attraenti, oggettiIncendiari, paretiSbiadibili;
    std::vector<Entity*> acqua, guaritori, distruttoreArmi;
    std::vector<AmmoRequest> ammoDaCreare;
    int creaAltriZombie = 0;  ///< Groups that the spawner may still add.

    // How far it has come.
    bool gameOverDone = false, dying = false;
    /// What the end board of a won level counted: its stars (the rating, or 4) and the hunters left.
    struct EndBoardCount {
        int rating = 0, stars = 0, hunters = 0;
    };
    std::optional<EndBoardCount> endBoard;
    bool vaiMenuQuandoPuoi = false, uscitaForzata = false;
    bool setUscitaForzata = false;  ///< Survival: the exit cannot be used, so the objective ends the level.
    bool forzaRicalcoloVicini = false, luciSpente = false, isSuperstiteDonna = false;

    // The hero's hands and feet.
    Control* joystick = nullptr;
    Control* levettaFuoco = nullptr;
    bool walkerOff = true, raccogliOff = false, comboOn = false;
    bool amiciCombattivi = false;  ///< The companions follow him and fight.
    /// The friends' boosts that run, by friend.
    std::map<std::string, std::shared_ptr<Boost>, std::less<>> boost;
    double forzaCh = 1;
    std::optional<Target> illumina;  ///< What the lever aims at.

    // A puzzle solved in steps: goblets, plates and the item reactions of close-ups count.
    std::optional<int> piattaforme;  ///< Steps solved; absent in a level without a counter.
    Hook<void(int quante)> onPiattaformaRisolta;
    int numeratore = 0;  ///< Goblets and plates built so far.

    // The key items that open every lock of their kind.
    bool passpartu = false, fusibile = false, tronchesi = false;

    // Special interactions.
    Entity* orda = nullptr;         ///< The horde, when the level has one.
    Enemy* bossCorrente = nullptr;  ///< The boss being fought, which the spots can finish off.
    int fialaIdx = 0;               ///< The next vial for those spots; 0 before the first.

    // The action protocol.
    int apribili = 0;  ///< How many containers the level has.
    Action azione, azioneImportante;
    Entity* oggettoAzione = nullptr;
    Entity* azioneImportanteOgg = nullptr;
    bool performingOtherAction = false;

    // What the end board counts.
    int exp = 0, kills = 0, saves = 0;
    bool exp2x = false, batt2x = false;
    bool quartaStella = false, campoBaseDone = false, oggettoDelGiornoTrovato = false;
    bool collezionabiliRaccolto = false;
    int storicoZombieAttivati = 0, storicoZombieAttivatiUccisi = 0;
    int guaritoriRotti = 0;
    std::map<std::string, int, std::less<>> armiUsate;
    std::set<std::string> zombiMorti;
    int tempoLivello = 0;  ///< Seconds that the torch's battery has run.
    int quantiDolci = 0;
    std::string collezionabile, collezionabileImg;  ///< Its key; in survival also its picture.

    /// What this level gives the shop reason to offer.
    struct PerShop {
        bool fuoco = false, portaChiusa = false, amiciAttivi = false, nonExs2x = false;
        bool catenaccio = false, fusibile = false;       ///< Bolt cutters, a fuse.
        bool qualsiasiArma = false;                      ///< He has a gun and no silencer.
        bool camera = false;                             ///< A security camera watches.
        std::map<std::string, int, std::less<>> fucili;  ///< The owned guns' upgrade levels.
    } perShop;

protected:
    /// Builds the empty layers in `view` and becomes the current level and `aScene`.
    void open(Group* view);
    /// Removes the layers and gives both up. Entities stay valid until the destructor.
    void close();

private:
    struct FrameStep {
        FrameEntryId id;
        std::function<void()> run;  ///< Empty once it was removed.
    };
    /// What the pass must know of a step before it touches it. Most steps sleep (the weapons lying far off),
    /// and the pass reads these, a byte a step side by side, rather than a step of 40 bytes for each.
    struct FrameMark {
        bool isStoppable : 1 = true;
        bool isAsleep : 1 = false;
        bool isEmpty : 1 = false;  ///< Its step was removed, or never had anything to run.
    };

    /// Empties the step, or, while it is the one running, marks it to be emptied once its call returns.
    void dropFrameStep(std::size_t index);
    /// The index of the entry in the list, or none.
    std::optional<std::size_t> findFrameStep(FrameEntryId entry) const;
    /// Takes the emptied steps out of the list, keeping the order of the others.
    void dropEmptyFrameSteps();

    static std::size_t nextStateSlot();

    std::vector<std::unique_ptr<Entity>> entities_;
    std::uint64_t picturesVersion_ = 0;
    std::vector<std::shared_ptr<void>> states_;
    /// The steps lie in the list itself rather than each behind a pointer of its own: the pass calls every
    /// one on every frame, and a step of a few words then costs no cache line of its own. A deque, so that a
    /// step added during the pass leaves the running one where it is.
    std::deque<FrameStep> onFrameT_;
    std::vector<FrameMark> frameMarks_;  ///< One for each step of `onFrameT_`, in the same order.
    FrameEntryId lastFrameEntry_ = 0;
    FrameEntryId runningFrameEntry_ = 0;
    bool isRunningDropped_ = false;
    bool isRunningAsleep_ = false;  ///< It goes to sleep once its call returns.
    std::size_t asleep_ = 0;
    bool isClosed_ = false;
};

/// Null outside a level.
Level* currentLevel();
/// The running level and its hero, for code that only runs inside one.
Level& level();
Hero& hero();

}  // namespace mirefall
