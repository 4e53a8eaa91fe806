// The story's bosses: the child in its four forms, the priest with his crosses and beams, the healer, the
// knife-thrower before and after she rises again, the giant butterfly, and the crocodile and the worm, which
// have no zombie AI. Each is made through the kinds table.
#pragma once

#include <string_view>
#include <vector>

#include "figures/zombie/zombie.h"

namespace mirefall {

class Effect;

namespace personaggi {

/// While one stands, the priest cannot be hurt and the bosses may heal.
bool isGuaritoreInPiedi();
/// The knife's hit box, counted from its anchor, for a knife turned `rotationDegrees`.
Vec2 knifeBoxOffset(double rotationDegrees);

Enemy& creaZombie_ulrico(Group* grp);
Enemy& creaZombie_tarnic(Group* grp);
Enemy& creaZombie_zuduzi(Group* grp);
Enemy& creaZombie_zuduzi2(Group* grp);
Enemy& creaZombie_falenona(Group* grp);
Enemy& creaZombie_coccodrillo(Group* grp);
Enemy& creaZombie_verme(Group* grp);
Enemy& creaZombie_bambinoMostro(Group* grp);
Enemy& creaZombie_bambinoZuduzi(Group* grp);
Enemy& creaZombie_bambinoPrete(Group* grp);
Enemy& creaZombie_bambinoTarnic(Group* grp);
Enemy& creaZombie_bambinoMaulke(Group* grp);

}  // namespace personaggi

/// The priest: crosses circle him, healers make him whole, and now and then six beams of light grow from him.
class Priest final : public Zombie {
public:
    explicit Priest(Group* grp);

    /// Two more crosses, on wider orbits.
    void potenzia();
    /// Crosses still circling.
    int crociAttive() const { return crociAttive_; }

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;

private:
    struct Orbiter {
        Entity* entity = nullptr;
        Ref<Effect> flame;  ///< Only a cross has one.
        double angle = 0, radius = 50;
        bool spent = false;
    };
    struct Beam {
        Entity* entity = nullptr;
        double angle = 0, width = 0.1, unit = 0.0001;
        bool hasBody = false, spent = false;
    };

    void addCross(double angle, double radius);
    void tick(TimerEvent event);
    void moveCrosses();
    void growBeams();
    void clearBeams();
    void startBeamAttack();
    void addBeam(double angle);
    /// A cross or a beam meets something; only the hero, or a swung weapon for a cross, counts.
    void meet(Entity& object, const PreCollisionEvent& event, bool isCross);
    void spend(Entity& object, Entity* touched, bool isCross);
    void onDeath();

    std::vector<Orbiter> croci_;
    std::vector<Beam> fasci_;
    Ref<Node> aura_;
    int crociAttive_ = 0;
    int counter_ = 0, ricarica_ = 0;
    bool ricaricando_ = false;
};

}  // namespace mirefall
