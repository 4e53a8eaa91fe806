// What everybody may ask of any entity, grouped by concern. `Entity` is made of all of these, so that
// nobody casts to test a flag. What only one kind cares about belongs to that kind's class.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/node.h"
#include "platform/time/timer.h"

namespace mirefall {

class Arma;
class Effect;
class Emitter;
class Entity;
class Light;

/// What it is. Set by its maker and seldom changed.
struct Roles {
    // Figures; whether one is a zombie, a companion or a robot lies with its vital flags.
    bool isPersonaggio = false, isPersonaggioPrincipale = false, isSuperstite = false;
    bool isNPC = false;
    bool isStereo = false;  ///< The music box of Larsen's boost.
    bool isBoss = false, isPiccolo = false, isGatto = false, isOrda = false;
    bool isVolatile = false;  ///< It flies, so what gives way under walkers does not under it.
    // Things that fly.
    bool isArma = false, isProiettile = false;
    // The building.
    bool isMuro = false, isParete = false, isTetto = false;
    bool bassa = false;                            ///< Water that can be waded.
    bool vert = false, isMuroSpezzettato = false;  ///< A side wall; one that is cut into slices.
    std::optional<double> corrimano;               ///< The height of a side wall that is only a handrail.
    bool isPorta = false, isAnta = false, isPortaVetro = false, isExit = false;
    // What stands and lies in it.
    bool isArredo = false, isPiatto = false, isPiattaforma = false, isCadavere = false;
    bool isPozza = false, isAcqua = false, isPrato = false, isFoglio = false, isFuoco = false;
    bool isPickable = false, isDiario = false;
    bool inerme = false;  ///< Scenery that takes part in nothing.
};

struct Dependant {
    Ref<Node> node;
    bool cicciaSu = false;      ///< Drawn in front of its owner, not behind.
    std::optional<Vec2> segui;  ///< Follows its owner at this offset.
};

/// Its place in the drawing order, and what is drawn along with it.
struct Depth {
    int idx = 0;  ///< Breaks ties.
    double shiftaY = 0, underBridge = 0;
    bool alwaysDown = false;
    bool noMask = false;                             ///< Never cut off at a side wall.
    Ref<Node> dipendenza, dipendenza2, dipendenza3;  ///< Drawn just in front of it.
    std::vector<Dependant> dipendenze;
};

/// Its standing with the clean-up; what the pass over nearby things reads of it on every frame is the
/// entity's `Presence`.
struct Upkeep {
    Action aggiornamento;  ///< Called by the pass over nearby things when it looks at the entity.
    bool isRotto = false, nonRimuovere = false, distruggimi = false, distruggendo = false;
    std::optional<Millis> momentoRottura;
    std::string suono;         ///< What the proximity mixer plays for it.
    bool svolazzando = false;  ///< A sheet of paper is in the air.
};

/// How it stands in the way of bodies, rays and paths.
struct Solidity {
    std::optional<BodyBox> piedi;    ///< The footprint.
    std::vector<Vec2> verticiPiedi;  ///< The footprint as a polygon, when it has one.
    std::optional<double> physicalWidth, density;
    bool isBloccante = false;  ///< Gets a body.
    bool isOstacolo = false;   ///< Stops sight and paths.
    bool setIsSensor = false, isDinamico = false, isStatico = false, noHitFilters = false;
    bool attraversabile = false, attraversabileSoloOgg = false, attraversabileDaZombie = false;
    bool calpestabile = false, spostabile = false, ignoraArma = false, noZombie = false;
    double ySposta = 0;  ///< While pushed, how far above the hero it is held.
};

/// What a hit brings.
struct Hit {
    double forza = 0;
    bool byAmico = false, noCheck = false;
    bool isSilenzioso = false, noExp = false;
    Entity* weapon = nullptr;
};

/// Being alive, hit and bitten. The first of an entity's parts, and its flags first within it: the frame asks
/// every zombie whether it is dead, and a flag that shares the cache line of the entity's table of virtual
/// functions costs no line of its own.
struct Vitals {
    bool morto = false, immortale = false, scudo = false;
    bool isAttivo = false;    ///< A zombie hunts; a survivor or a companion follows.
    bool isNascosto = false;  ///< Inside something, or hidden by a script.
    bool colpibile = false;   ///< An object that can be aimed at.
    bool colpitoDaSopra = false, targetRed = false, prontoAdEsplodere = false;
    // Three of its roles, which the nearby pass reads of every entity that has a body to switch: here they
    // fill the room before `vita` in the entity's first line, where among the other roles they cost a line.
    bool isZombie = false, isAmico = false, isRobot = false;
    std::optional<double> vita;  ///< Absent for things that have no life to lose.
    double vitaMax = 0;

    Hook<void(const Hit&)> colpisci;       ///< Struck by a weapon, a shot or a hazard.
    Hook<void(Entity* attacker)> colpito;  ///< Bitten.
    Action colpisciZ;                      ///< Smashed by a brute.
    Action uccidi;                         ///< Made to explode.
    Action onColpito, onMorto;
};

/// How it draws zombies, while it is in the level's `attraenti`.
struct Lure {
    bool attrae = false, attraePt = false, isRumore = false;
    Entity* legatoA = nullptr;  ///< The source of a noise.
};

/// What the level needs to know of an entity's action record.
struct ActionInfo {
    bool isAuto = false;
    bool radunaAmici = false;
    int radunaAmiciDa = 1;
    std::string radunaAmico;
};

/// What the action button can do with it.
struct Actions {
    std::optional<ActionInfo> azione;
    Hook<bool()> possibileAzione;  ///< True when it has just put an offer into the level's `azione`.
    Action eseguiAzione;
    Hook<void(bool byFigure)> apriChiudi;  ///< `byFigure`: a zombie or a survivor does it, not the hero.
    Vec2 areaApribile;                     ///< The reach, as half sizes.
    bool isApribile = false, isAperta = false, isBloccato = false, serrato = false;
    bool azioneDisabilitata = false, letto = false, brillando = false;
    std::string rimuoviAnche;         ///< An inventory item that goes with the one used on it.
    bool apribleSoloDavanti = false;  ///< Reached from the front only.
    bool coolDownAzione = false, aggiornabile = false;
    Hook<void(bool isVicino)> aggiorna;   ///< Told at each offer test whether the hero is within reach.
    Hook<bool()> checkSospensioneAzione;  ///< When set, the action is offered only while it holds.
    Action azioneOutput;                  ///< What a `nonTestuale` action does.
    Action apriAndRilasciaGiocatore;      ///< Lets the hidden hero out.
    Action mostraBlocco;                  ///< Shows what the action needs.
    Action onDone, onRaccogli, onRaccogli2, onRaccogli3, onRightChoice;
    Hook<void(int labelId, bool isGood)>
        onChoice;  ///< Told of every answer given to a conversation it started.
};

/// What it holds, and what rests on it.
struct Holding {
    std::string contiene;  ///< The key of what is to be put inside.
    std::string suArredo;  ///< The key of the furniture it stands on.
    Entity* contenuto = nullptr;
    bool ammo = false;       ///< Its loot is ammunition.
    bool giaAperto = false;  ///< A container has been searched.
    Hook<void(Entity&)> inserisci;
    std::vector<Arma*> armi;
    Action onUrtato;
    bool skipPosizionamento = false;
};

/// What level scripts have done with it.
struct Staging {
    bool picked = false, caduted = false;
    bool cambiando = false, goalDone = false;  ///< A sliding piece is on its way; is in its winning slot.
};

/// Its shadow, and the light that follows it.
struct Lighting {
    bool noOmbra = false, ombraInPausa = false;
    Ref<Light> luce;
    Vec2 shiftLuce;
    bool luceOffNow = false, luceSempreVisibile = false;
    Entity* oggettoPrincipale = nullptr;  ///< Its nearness counts for this entity's light.
};

struct Fire {
    bool isAccendente = false, isInfiammabile = false, ignifugo = false;
    bool bruciatore = false, inossidabile = false, carbonizzabile = false, infiammatore = false;
    bool aFuoco = false, isBruciato = false;
    bool hasBurned = false;  ///< It was alight at some time.
    int bruciaInTotSec = 20;
    std::optional<Color> coloreFiamma, originalColor;
    Ref<Effect> fuoco;              ///< The flame, while it burns.
    Ref<Node> area;                 ///< What the flame sits on, when not the whole picture.
    Action spegni, posizionaFuoco;  ///< Set by `incendia`; a fire area has a `spegni` of its own.
    Action onSpegni, onBrucia;
};

/// What water does to it.
struct Wading {
    bool schizziPozzaOn = false, inAcqua = false, affondato = false;
    Entity* pozzaObj = nullptr;
    Ref<Effect> schizziPozza, schizziArma;
    double livelloAcqua = 0;
    int improntine = 0;                 ///< Footprints still to be left.
    Hook<void(int frame)> creaCerchio;  ///< Makes a ripple or a footprint.
};

}  // namespace mirefall
