// The player's data, and what moves it to and from files and the game server.
// The server's copy can replace the progress between any two frames: keep no reference into it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/save/look.h"
#include "base/save/progress.h"
#include "base/save/settings.h"
#include "base/server/messages.h"
#include "platform/core/hook.h"

namespace mirefall::gameProgress {

/// Never saved.
struct Tmp {
    bool tutorialMode = false;
    std::optional<int> prossimaBatteria;  ///< Seconds until the next charge.
    double batteria = 0;                  ///< The torch's units in the running level.
    bool batteriaPausa = false;
};

Progress& progress();
Settings& settings();
Look& personaggio();
Tmp& tmp();
ServerSettings& serverSettings();

void newGame();
void newSettings();

/// A level's stars; nothing when its chapter is locked or there is no such level.
std::optional<int> getLvl(int scn, int lvl);
/// Stores the stars of the current story level when they are more than it had, and says so.
bool aggiornaLivello(int stars);
/// Counts every level's stars into `stelle` again.
void contaStelle();
/// Whether every level of the whole story has at least that many stars.
bool quartaStellaCheck(int stars);
/// Unlocks the next chapter when the last one is complete.
void calcolaScenario();
void sbloccaScenario();
/// For developers: every level of every chapter, with one star.
void sbloccaScenari();
int getLastScn();

struct StoryPoint {
    int scn;  ///< The last unlocked chapter.
    int lvl;  ///< How many of its levels are completed, from the first without a gap.
    bool operator==(const StoryPoint&) const = default;
};
StoryPoint getLastLvl();
/// Whether the story has reached that contact of `util::chatDinamicaAttivaDa`.
bool isChatAttiva(std::string_view chiave);

// A file that does not decode is set aside, and its record keeps the defaults. The saves tell whether they
// reached the disk.

/// Reads the file on the first call only.
void loadSettings();
bool saveSettings();
void loadPersonaggio();
bool savePersonaggio();
std::string getPersonaggioFileName();

/// Reads the local progress, and then asks for the server's copy.
void load();
std::optional<Progress> readSaveData();
/// Counts the save, writes it and, when logged in, uploads it.
bool save(bool skipServer = false);
/// Takes the server's copy when it comes: with `controllaTs`, only when it has counted more saves.
/// `onNoAnswer` runs when the request fails, which it does at the latest on the server client's time-out.
void caricaDalServer(bool controllaTs = false, Action onNoAnswer = {});
/// Called when an answer to `caricaDalServer` has been dealt with; never when none comes.
Action& onDataChanged();

struct LevelFile {
    std::string path;
    std::string json;  ///< As it stands in the file.
};
/// The story level, the tutorial for level 0, or the event's level in event mode.
std::optional<LevelFile> prendiLivello(int scn, int lvl);
/// Whether that story level has a file.
bool hasLevel(int scn, int lvl);
/// False while another level's file stands in for that story level.
bool isOwnLevel(int scn, int lvl);
/// Has `prendiLivello` give this file for that story level: for trying a level out.
void substituteLevel(int scn, int lvl, LevelFile level);
/// The same for the level of the event with that text id.
void substituteEventLevel(int evento, LevelFile level);

}  // namespace mirefall::gameProgress
