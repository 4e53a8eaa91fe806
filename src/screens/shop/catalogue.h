// What the shop offers, which rows a tab lists, and what taking one does. The overlay is in shop.h.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/save/extra.h"

namespace mirefall::shop {

/// One item of the catalogue. An absent flag is false.
struct Row {
    std::string codice;  ///< Also its icon's sequence, its statistic and its entry in `acquistiFatti`.
    int testo = 0;
    int tipoVista = 1;            ///< The tab that lists it, 1 to 4.
    bool isEstemporaneo = false;  ///< Listed outside a level.
    bool aggiunta = false;        ///< Applied through the running level.
    bool singolo = false;         ///< Once a scene.
    std::string showIf;           ///< A hint of `perShop` that must be true.
    std::optional<int> showIf2;   ///< The upgrade level that this row steps up from.
    bool noSopravv = false, isBatt = false, isRes = false, isArma = false, isAmmo = false, isSkin = false;
    bool sbloccaLivello = false, aggiungiSlot = false, aggiungiSlotVita = false;
    int testoComprato = 0;
    bool nonMostrareAcquisto = false;  ///< Never in the owned tab.
    int dettagli = 0;                  ///< Its information popup's text, or 0.
    std::function<void()> onPotenziamento;

    // Set when it is listed.
    int ls = 0, ll = 0;  ///< For the unlock row: the level that taking it completes.
    bool isOffertaDelGiorno = false;
};

const std::vector<Row>& codici();

/// What a scene keeps for the shop while it lives: its hints, and the codes taken or owned in it.
struct SceneTables {
    ByName<int> perShop;
    std::vector<std::string> articoliComprati;
};

struct Mode {
    bool soloEstemporanei = false, soloSkins = false;
};

/// Brings the owned things and the upgrade levels into the scene's tables, as each opening does.
void noteOwned(SceneTables& tables);
/// The rows of tab `t`, in their order: the owned tab puts the latest taken first.
std::vector<Row> listRows(int t, Mode mode, const SceneTables& tables);
/// Puts the day's offer of buying tab `t` first and marks it, drawing a new one on a new day.
void offertaDelGiorno(int t, std::vector<Row>& rows, std::string_view today);
/// The local date as the offer keeps it.
std::string today();

/// What the running level does with what is taken; each is skipped when absent.
struct SceneServices {
    std::function<void(std::string_view)> aggiornaAcquistoIncrementale;
    std::function<void(std::string_view, bool)> aggiungiArmaExtra;
};
/// Records the row in `acquistiFatti` and applies its effects to the saves, the tables and the level.
/// Gives the skin number when a skin was taken.
std::optional<int> take(const Row& row, Mode mode, SceneTables& tables, const SceneServices& scene);

}  // namespace mirefall::shop
