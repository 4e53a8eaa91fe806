/*
 * Asks for a code in a popup and acts on what was typed. Text that matches a developer code from
 * the settings is applied at once; other text of exactly ten characters goes to the server, and
 * anything else leaves the popup open. The answer comes in a callback, which credits the coins
 * through `util::state().aggiornaSaldo`. `show` installs that function, so it has to run before
 * `riscatta`.
 */
#include "screens/shop/redeem.h"

#include <array>

#include "base/base.h"
#include "media/sound/soundMng.h"
#include "platform/platform.h"
#include "ui/developer/printToDisplay.h"
#include "ui/ui.h"

namespace mirefall::redeem {
namespace {

constexpr int kPromptText = 142, kCancelText = 51, kOkText = 405, kFieldLimit = 30;
constexpr std::size_t kServerCodeLength = 10;
constexpr std::int64_t kDay = 86'400;

void setFog(bool off) {
    gameProgress::settings().nebbiaOff = off;
}

/// Each developer code is a setting of its own, with no value built in: with none set, no code works.
struct DeveloperCode {
    std::string_view setting;
    void (*apply)();
};
// The size is written out: a number above the count of entries would compile and leave entries
// whose `apply` is null.
constexpr std::array<DeveloperCode, 17> kDeveloperCodes{{
    {"codeDeveloperMode", [] { gameProgress::settings().isTamb = true; }},
    {"codeLogConsole", [] { printToDisplay::show(); }},
    {"codePostFiles",
     [] {
         // Works on a copy, so that the key is left out of the post while the live settings keep
         // it.
         Settings copy = gameProgress::settings();
         copy.chiaveAPI.clear();
         tambAPI::postErrorLog("post files:\n\n" + gameProgress::progress().toJson() + "\n\n" +
                               copy.toJson());
     }},
    {"codeCampDayBack", [] { gameProgress::settings().campoBase.newDay = unixTime() - 2 * kDay; }},
    {"codeStopTimers", [] { util::stopAllTimers(); }},
    {"codeTestZombiesOn", [] { gameProgress::settings().testZombies = true; }},
    {"codeTestZombiesOff", [] { gameProgress::settings().testZombies = false; }},
    {"codeEffectsOff",
     [] {
         // There is no single code to undo this: fog, rain and water each have their own.
         Settings& s = gameProgress::settings();
         s.nebbiaOff = s.pioggiaOff = s.acquaOff = true;
     }},
    {"codeLightsOn", [] { util::state().LUCI_OFF = false; }},
    {"codeLightsOff", [] { util::state().LUCI_OFF = true; }},
    {"codeFogOn", [] { setFog(false); }},
    {"codeRainOn", [] { gameProgress::settings().pioggiaOff = false; }},
    {"codeWaterOn", [] { gameProgress::settings().acquaOff = false; }},
    {"codeImmortalOn", [] { gameProgress::settings().immo = true; }},
    {"codeImmortalOff", [] { gameProgress::settings().immo = false; }},
    {"codeFrameCheckOn", [] { gameProgress::settings().doFPScheck = true; }},
    {"codeFrameCheckOff", [] { gameProgress::settings().doFPScheck = false; }},
}};

const DeveloperCode* developerCode(std::string_view typed) {
    for (const DeveloperCode& code : kDeveloperCodes) {
        const std::string value = gameSettings::address(code.setting);
        // An unset code reads as empty and would otherwise match an empty field. When two settings
        // hold the same value, the earlier entry wins.
        if (!value.empty() && value == typed) return &code;
    }
    return nullptr;
}

struct State {
    Ref<MessagePopup> popup;
};

void closePopup() {
    // Empties the state before closing, so a second call finds nothing to close.
    if (const Ref<MessagePopup> popup = std::exchange(runState<State>().popup, nullptr)) popup->esci();
}

void aggiornaSaldo(int quanto, const std::string& codice) {
    soundMng::effetto("coins").play();
    gameProgress::progress().money += quanto;
    gameProgress::save();
    util::postStat("codice_" + codice);
}

}  // namespace

void riscatta(std::string_view typed) {
    // Developer codes come first, so one that is ten characters long does not reach the server.
    if (const DeveloperCode* code = developerCode(typed)) {
        code->apply();
        closePopup();
    } else if (typed.size() == kServerCodeLength) {
        showLoading();
        // The popup that asked, not one opened since: a late answer leaves a newer popup alone.
        tambAPI::riscattaCodice(typed, [codice = std::string(typed),
                                        asker = runState<State>().popup](const std::optional<int>& tot) {
            hideLoading();
            // Without an amount the popup stays open, and the player can correct the code.
            if (!tot) return;
            if (asker) asker->esci();
            util::state().aggiornaSaldo(*tot, codice);
        });
    }
    // Keeps the flags that a developer code has just set. It runs for any text and does not wait
    // for the server; the coins are saved by `aggiornaSaldo`.
    gameProgress::saveSettings();
}

void show(Group* shop) {
    const Ref<Group> layer = newGroup(shop);
    const Ref<MessagePopup> popup = createCoolPopup(layer, kPromptText, [layer] { layer->remove(); });
    // Replaces the popup of an earlier opening; `riscatta` takes its `asker` from here.
    runState<State>().popup = popup;
    popup->messaggio->translate(0, -40);
    popup->exitBtn->setText(kCancelText);
    const Ref<TextField> field = creaTextField(popup, 0, -40, 200, 20);
    field->setLimit(kFieldLimit);
    createCoolButtonMenu(
        kOkText, [field] { riscatta(field->getText()); }, 0, 10, popup, 200);
    util::state().aggiornaSaldo = aggiornaSaldo;
}

}  // namespace mirefall::redeem
