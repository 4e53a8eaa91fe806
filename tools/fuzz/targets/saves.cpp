// The save files, read at start-up as the game reads them, then saved and read back.
#include "base/base.h"
#include "base/save/basicsettings.h"
#include "base/save/battery.h"
#include "fuzz/fuzz.h"

namespace mirefall::fuzz {
namespace {

/// Long enough for the battery to look at its clock once.
constexpr int kRechargeFrames = 22;

constexpr std::string_view kSaveFiles[] = {"gameProgress.txt", "settings.txt", "personaggio.txt",
                                           "basicsettings"};

/// What the game saved must read back as the same record.
template <class Record>
void expectReadBack(const Record& record, std::string_view name) {
    const std::string once = record.toJson();
    const std::optional<Record> again = Record::fromJson(once);
    if (!again) throw FuzzFailure(concat("the saved ", name, " does not read back: ", once));
    if (const std::string twice = again->toJson(); twice != once)
        throw FuzzFailure(concat("the saved ", name, " reads back otherwise:\n", once, "\n", twice));
}

}  // namespace

void feedSaves(std::string_view input) {
    const TempFolder resources;
    FuzzRun fuzzRun(resources.path());
    for (const std::string_view file : kSaveFiles) writeFile(fuzzRun.documents(), file, input);

    basicsettings::settings();
    gameProgress::loadSettings();
    gameProgress::loadPersonaggio();
    gameProgress::load();
    // What the menu and the end of a level make of the progress, and a recharge of the battery.
    gameProgress::getLastLvl();
    gameProgress::quartaStellaCheck(4);
    gameProgress::calcolaScenario();
    gameProgress::aggiornaLivello(3);
    avviaAutoRicarica();
    fuzzRun.step(kRechargeFrames);

    expectReadBack(gameProgress::progress(), "progress");
    expectReadBack(gameProgress::settings(), "settings");
    expectReadBack(gameProgress::personaggio(), "look");
    if (!gameProgress::save(true) || !gameProgress::saveSettings() || !gameProgress::savePersonaggio())
        throw FuzzFailure("a save did not reach the disk");
    const std::optional<Progress> saved = gameProgress::readSaveData();
    if (!saved || saved->toJson() != gameProgress::progress().toJson())
        throw FuzzFailure("the progress on disk is not the one saved");
}

}  // namespace mirefall::fuzz
