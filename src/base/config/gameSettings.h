// The game's configuration: file tables, languages, outside addresses and the keys of outside services.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace mirefall::gameSettings {

inline constexpr std::string_view baseGuiPath = "lib/img/GUI/";
inline constexpr std::string_view actionButtonIMG = "button_e.png", action2ButtonIMG = "button_f.png",
                                  action3ButtonIMG = "button_z.png", action4ButtonIMG = "button_h.png",
                                  inventarioButtonIMG = "button_i.png", settingsButtonIMG = "button_o.png";

struct EffectFile {
    std::string fileName;
    bool keepMeAlive = false;  ///< Freeing the effect never stops it.
};

/// By key. Paths are relative to the resource folder: sounds are never packed.
struct AudioFiles {
    std::map<std::string, std::string, std::less<>> canzoni;
    /// Every file of the effects folder under its own name, and the keys that share or rename a file.
    std::map<std::string, EffectFile, std::less<>> effetti;
};
const AudioFiles& audioFiles();

struct Language {
    std::string_view code, label;
    bool completed = true;
    std::string_view comingSoon = {};
};
inline constexpr std::array<Language, 15> allLangs{{
    {"EN", "English - USA"},
    {"EN", "English - UK"},
    {"ES", "Español"},
    {"IT", "Italiano"},
    {"FR", "Français"},
    {"DE", "Deutsch", false, "Deutsch - Demnächst"},
    {"PT", "Português"},
    {"PL", "Polski"},
    {"CZ", "Čeština"},
    {"HU", "Magyar"},
    {"TR", "Türkçe"},
    {"RU", "Русский"},
    {"UK", "Українська"},
    {"AR", "العربية"},
    {"ID", "B. Indo"},
}};
inline constexpr int allLangsCols = 3;

/// The first row with that code, or null.
const Language* getLang(std::string_view code);
/// Its label, or an empty text.
std::string_view getLangDes(std::string_view code);

/// Opens the key store, once. Without one there are no keys.
void init();
/// The key of an outside service, such as "adsAndroid"; empty when there is none.
std::string key(std::string_view name);

/// An address supplied with the installation: "server", "storeAndroid", "storeIos" or a link. It comes from
/// the run's settings, else from the environment ("storeIos" is MIREFALL_STORE_IOS), else from the key
/// store; empty when none has it.
std::string address(std::string_view name);
/// The address of the app's page in this platform's store.
std::string storeAddress();

}  // namespace mirefall::gameSettings
