/*
 * Builds the shop's rows once and filters them into tabs by the saved progress and the scene's
 * tables. `noteOwned` has to run before `listRows`, because the filters read owned codes, hints
 * and upgrade levels from those tables. The listed rows are copies, which `offertaDelGiorno` may
 * mark and reorder. `take` then applies a row to the progress and writes a new upgrade level back
 * to the tables; a list made earlier does not change with them and has to be made again.
 */
#include "screens/shop/catalogue.h"

#include <algorithm>
#include <charconv>

#include "base/base.h"
#include "platform/platform.h"
#include "weapons/armeria.h"

namespace mirefall::shop {
namespace {

// The life row is listed up to a saved 998 and goes once 999 is reached. Upgrade levels run from 0
// to `kUpgradeLevels`, so there are five steps between six levels.
constexpr int kPackCharges = 10, kTokensPerPack = 10, kMaxLife = 999, kUpgradeLevels = 5;
// In the last chapter the unlock row goes once the last level is above this: at 18 it still offers
// 19, at 19 it is no longer listed.
constexpr int kLastLeadingLevels = 18;
// The order matters twice: a name's place is its index in the progress's `res`, and its text is
// 409 plus that place. Larsen is `res[2]` with text 411. Text 415 belongs to the pack, so a
// seventh name would collide with it.
constexpr std::string_view kFriends[] = {"Zevoz", "Raroruza", "Larsen", "Nadia", "Ashok", "Damon"};
constexpr std::string_view kResPack = "RES_PACK";

// `buying` is the text of the five rows that step a gun up, `owned` that of its top row. Both
// kinds also carry `owned` as `testoComprato`.
struct GunTexts {
    std::string_view gun;
    int buying, owned;
};
constexpr GunTexts kGunRows[] = {
    {"sparapatate", 439038, 439015},   {"pistola", 439037, 439000}, {"magnum", 439039, 439014},
    {"mitra", 439041, 439007},         {"fucile", 439040, 439006},  {"lanciafiamme", 439043, 439017},
    {"lanciagranate", 439042, 439008}, {"laser", 439044, 439019},   {"protonico", 439045, 439021},
};

/// The lasting extras and the flags of the progress that they set.
struct Lasting {
    std::string_view codice, flag;
};
// `build` numbers the texts by position: "fuga" gets 439121 with details 439131, "silenziatore"
// 439125 with 439135. An entry put in the middle shifts the texts of those after it.
constexpr Lasting kLasting[] = {{"fuga", "fugaOn"},
                                {"felpato", "felpatoOn"},
                                {"agguato", "agguatoOn"},
                                {"FRANGIVETRO", "frangivetroOn"},
                                {"silenziatore", "silenziatoreOn"}};
constexpr std::string_view kSkills[] = {"gittata", "stordimento", "velocita"};

Row literal(std::string codice, int testo, int tab, bool estemporaneo) {
    return {.codice = std::move(codice), .testo = testo, .tipoVista = tab, .isEstemporaneo = estemporaneo};
}
// A row that needs a running level. `isEstemporaneo` stays false, so `passesBuying` drops it when
// only the others are wanted, and `aggiunta` makes `take` hand it to `aggiungiArmaExtra`.
Row level(std::string codice, int testo, int tab, bool singolo = true, std::string showIf = {}) {
    Row row = literal(std::move(codice), testo, tab, false);
    row.aggiunta = true;
    row.singolo = singolo;
    row.showIf = std::move(showIf);
    return row;
}

std::vector<Row> build() {
    std::vector<Row> rows;
    Row unlock = literal("SBLOCCA_LVL", 439046, 1, true);
    unlock.sbloccaLivello = true;
    Row slot = literal("BATT_SLOT", 439047, 1, true);
    slot.aggiungiSlot = true;
    Row life = literal("VITA_SLOT", 439048, 1, true);
    life.aggiungiSlotVita = true;
    Row one = literal("BATTERIA", 426, 3, true), pack = literal("BATTERIA_PACK", 427, 3, true);
    one.isBatt = pack.isBatt = true;
    rows.insert(rows.end(), {unlock, slot, life, one, pack});
    rows.push_back(level("BATT_2X", 425, 3));
    rows.push_back(level("danno2x", 439001, 1));
    rows.push_back(level("exp2x", 439002, 1, true, "nonExs2x"));
    rows.push_back(level("cibo", 418, 3, false));
    rows.push_back(level("IGNIFUGO", 430, 1, true, "fuoco"));
    rows.push_back(level("paralizzante", 434, 1));
    rows.push_back(level("velenoso", 435, 1));
    rows.push_back(level("vitaContinua", 436, 1));
    rows.push_back(level("amici", 439, 3, true, "amiciAttivi"));
    rows.push_back(level("estintore", 429, 3, false, "fuoco"));
    for (auto [codice, testo, hint] : {std::tuple{"CHIAVE", 431, "portaChiusa"},
                                       {"FUSIBILE", 432, "fusibile"},
                                       {"TRONCHESI", 433, "catenaccio"}}) {
        Row row = level(codice, testo, 3, true, hint);
        row.noSopravv = true;
        rows.push_back(row);
    }
    rows.push_back(level("GIUBBOTTO", 424, 3));

    // Ours: a pack for each owned gun, the companions and tools of a level, the lasting extras, the skills
    // and the skins.
    int text = 439100;
    // `showIf` is the gun's own name, a hint that `noteOwned` sets to 1 for an owned gun. The
    // texts count up from 439101, so nine guns end at 439109; a tenth would reach 439110, the text
    // of "chaff".
    for (const GunSpec& gun : armeria::settaggioArmi) {
        Row ammo = literal(std::string(gun.imgAmmo), ++text, 3, true);
        ammo.isAmmo = true;
        ammo.showIf = gun.tipoArma;
        rows.push_back(ammo);
    }
    rows.push_back(level("chaff", 439110, 1, true, "camera"));
    rows.push_back(level("visore", 439111, 1));
    rows.push_back(level("radar", 439112, 1));
    for (auto [codice, testo] :
         {std::pair{"capra", 439113}, {"gatto", 439114}, {"drone", 439115}, {"piccioni", 439116}})
        rows.push_back(level(codice, testo, 3));
    text = 439120;
    for (const Lasting& extra : kLasting) {
        Row row = literal(std::string(extra.codice), ++text, 1, true);
        row.aggiunta = true;
        row.dettagli = text + 10;
        // `noteOwned` keeps this hint at 1 until the silencer is owned.
        if (extra.codice == "silenziatore") row.showIf = "qualsiasiArma";
        rows.push_back(row);
    }
    // A skill's buying rows step it up from each level; in the owned tab the row of its present level
    // shows it, up to the last.
    text = 439140;
    for (std::string_view skill : kSkills) {
        ++text;
        for (int at = 0; at <= kUpgradeLevels; ++at) {
            const bool owned = at > 0;
            for (int tab : {2, 4}) {
                // Level 0 has nothing to show as owned and level 5 nothing left to buy, so a skill
                // gets steps 0 to 4 in tab 2 and levels 1 to 5 in tab 4. At level 2, tab 2 lists
                // the step to 3 and tab 4 the row for 2.
                if ((tab == 2 && at == kUpgradeLevels) || (tab == 4 && !owned)) continue;
                Row row = literal(std::string(skill), text, tab, true);
                row.showIf2 = at;
                // The owned tab also takes rows of other tabs whose code is owned. Without this,
                // the buying step of the present level would appear there beside the owned row.
                row.nonMostrareAcquisto = tab == 2;
                row.dettagli = text + 10;
                rows.push_back(row);
            }
        }
    }
    // The code is the bare number, which `skinNumber` reads back for the filter and for `take`.
    for (int skin = 1; skin <= 6; ++skin) {
        Row row = literal(std::to_string(skin), 439160 + skin, 1, true);
        row.isSkin = true;
        rows.push_back(row);
    }

    for (const GunTexts& gun : kGunRows) {
        for (int at = 0; at <= kUpgradeLevels; ++at) {
            Row row = literal(std::string(gun.gun), at < kUpgradeLevels ? gun.buying : gun.owned,
                              at < kUpgradeLevels ? 2 : 4, true);
            // Levels 0 to 4 are buying rows in tab 2. The row at 5 is the gun's only one in the
            // owned tab, where `passesLevel` admits it for any gun in `armi`, whatever its level.
            row.showIf2 = at;
            row.isArma = true;
            row.nonMostrareAcquisto = at < kUpgradeLevels;
            row.testoComprato = gun.owned;
            row.onPotenziamento = [code = std::string(gun.gun)] { armeria::cambia(code, true); };
            rows.push_back(row);
        }
    }
    // A friend needs a row in each tab: taking tokens puts no code among the owned ones, so the
    // row of tab 4 gets there by its own `tipoVista`.
    for (int tab : {3, 4}) {
        int testo = 409;
        for (std::string_view name : kFriends) {
            Row row = literal(std::string(name), testo++, tab, true);
            row.isRes = true;
            rows.push_back(row);
        }
        if (tab == 3) {
            Row row = literal(std::string(kResPack), 415, 3, true);
            row.isRes = true;
            rows.push_back(row);
        }
    }
    return rows;
}

bool contains(const std::vector<std::string>& list, std::string_view code) {
    return std::ranges::find(list, code) != list.end();
}

bool contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// A name that the scene has not set reads as 0, which hides the rows that depend on it.
int hint(const SceneTables& tables, std::string_view key) {
    const auto found = tables.perShop.find(key);
    return found == tables.perShop.end() ? 0 : found->second;
}

// The prefix keeps a gun's upgrade level apart from the hint under its bare name, which says
// whether it is owned. Both lie in `perShop`.
std::string potKey(std::string_view code) {
    return "pot_" + std::string(code);
}

// The whole code must be a number: "3" gives 3, while "3x" and an empty code give nothing.
std::optional<int> skinNumber(std::string_view code) {
    int number = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
    if (error != std::errc{} || end != code.data() + code.size()) return std::nullopt;
    return number;
}

// Picks, among the rows that share a code, the one for the present level. A code without an entry
// in `perShop` counts as level 0, so its first step is listed.
bool passesLevel(const Row& row, int t, const SceneTables& tables) {
    if (!row.showIf2) return true;
    if (t == 4 && gameProgress::progress().armi.contains(row.codice)) return true;
    const auto found = tables.perShop.find(potKey(row.codice));
    return found != tables.perShop.end() ? found->second == *row.showIf2 : *row.showIf2 == 0;
}

bool passesBuying(const Row& row, Mode mode, const SceneTables& tables) {
    const Progress& p = gameProgress::progress();
    if (mode.soloEstemporanei && !row.isEstemporaneo) return false;
    if (row.isRes && !gameProgress::isChatAttiva(row.codice)) return false;
    // Rows with steps are exempt: a skill counts as owned from level 1, yet its next step must
    // still be on offer.
    if (!row.showIf2 && contains(tables.articoliComprati, row.codice)) return false;
    if (mode.soloSkins) {
        const std::optional<int> skin = row.isSkin ? skinNumber(row.codice) : std::nullopt;
        if (!skin || contains(p.skins, *skin)) return false;
    } else if (row.isSkin) {
        return false;
    }
    if (row.noSopravv && util::state().isSopravvivenza) return false;
    if (!row.showIf.empty() && hint(tables, row.showIf) == 0) return false;
    if ((row.sbloccaLivello || row.aggiungiSlotVita) && !mode.soloEstemporanei) return false;
    if (row.sbloccaLivello) {
        const gameProgress::StoryPoint last = gameProgress::getLastLvl();
        // The second case is a player who has not got past level 0 of the first chapter: there the
        // unlock is not offered either.
        if ((last.scn == util::scnTot && last.lvl > kLastLeadingLevels) || (last.scn == 1 && last.lvl == 0))
            return false;
    }
    if (row.aggiungiSlotVita && p.vita >= kMaxLife) return false;
    return true;
}

/// The level that taking the unlock row completes.
void placeUnlock(Row& row) {
    // The chapter has to be advanced first, while `ll` still holds the old level. After level 7 of
    // chapter 2 this gives 2 and 8; after a chapter's final level, level 1 of the next.
    auto [ls, ll] = gameProgress::getLastLvl();
    if (ll == util::kLevelsPerChapter) ++ls;
    ll = ll == util::kLevelsPerChapter ? 1 : ll + 1;
    row.ls = ls;
    row.ll = ll;
}

}  // namespace

// Built on the first call and shared from then on. The rows are const, so what belongs to one
// listing, such as `ls` and the offer mark, is set on copies.
const std::vector<Row>& codici() {
    static const std::vector<Row> rows = build();
    return rows;
}

void noteOwned(SceneTables& tables) {
    const Progress& p = gameProgress::progress();
    const auto add = [&](std::string_view code) {
        // The tables outlive one opening of the shop, so a code already noted must not be added
        // again.
        if (!contains(tables.articoliComprati, code)) tables.articoliComprati.emplace_back(code);
    };
    for (const Lasting& extra : kLasting)
        if (extra.codice != "silenziatore" && p.flag(extra.flag)) add(extra.codice);
    for (std::string_view skill : kSkills)
        if (p.upgrade(skill) > 0) add(skill);
    for (const auto& [gun, ammo] : p.armi)
        if (armeria::gunSpec(gun)) add(gun);
    if (p.silenziatoreOn) add("silenziatore");

    for (std::string_view skill : kSkills) tables.perShop[potKey(skill)] = p.upgrade(skill);
    for (const GunSpec& gun : armeria::settaggioArmi) {
        tables.perShop[potKey(gun.tipoArma)] = p.upgrade(gun.tipoArma);
        tables.perShop[std::string(gun.tipoArma)] = p.armi.contains(gun.tipoArma) ? 1 : 0;
    }
    // Set to 0 rather than left alone, so that a 1 from an earlier opening does not bring the
    // silencer's row back.
    tables.perShop["qualsiasiArma"] = p.silenziatoreOn ? 0 : 1;
}

std::vector<Row> listRows(int t, Mode mode, const SceneTables& tables) {
    std::vector<Row> listed;
    for (const Row& row : codici()) {
        // Two ways into a tab: an owned code brings its row into tab 4 from wherever it is sold,
        // and any tab lists its own rows that pass the filter.
        const bool owned =
            t == 4 && contains(tables.articoliComprati, row.codice) && !row.nonMostrareAcquisto;
        const bool buying = row.tipoVista == t && passesBuying(row, mode, tables);
        if ((!owned && !buying) || !passesLevel(row, t, tables)) continue;
        listed.push_back(row);
        if (listed.back().sbloccaLivello) placeUnlock(listed.back());
    }
    const std::vector<std::string>& recent = gameProgress::settings().acquistiFatti;
    if (t == 4 && !recent.empty()) {
        // A code that was never taken ranks at `recent.size()`, after all the others. With "mitra"
        // and "gatto" recent, they rank 0 and 1 and the rest 2; the stable sort keeps that rest in
        // catalogue order.
        const auto rank = [&](const Row& row) {
            const auto at = std::ranges::find(recent, row.codice);
            return at - recent.begin();
        };
        std::ranges::stable_sort(listed, {}, rank);
    }
    return listed;
}

std::string today() {
    return formatDate("%Y-%m-%d");
}

void offertaDelGiorno(int t, std::vector<Row>& rows, std::string_view today) {
    if (t < 1 || t > 3) return;
    std::optional<OffertaDelGiorno>& offer = gameProgress::settings().offertaDelGiorno[t - 1];
    // The offer is kept by code in the settings, so it holds all day. Once its row is no longer
    // listed there is no new draw until the date changes; for an upgrade, the offer moves on to
    // the next step, which has the same code.
    if ((!offer || offer->giorno != today) && !rows.empty()) {
        const std::size_t drawn = randomInt(0, static_cast<int>(rows.size()) - 1);
        offer = OffertaDelGiorno{.codice = rows[drawn].codice, .giorno = std::string(today)};
    }
    if (rows.size() < 2 || !offer) return;
    const auto marked = std::ranges::find(rows, offer->codice, &Row::codice);
    if (marked == rows.end()) return;
    marked->isOffertaDelGiorno = true;
    // Moves the marked row to the front and shifts those before it back by one, keeping their
    // order. `marked` points at another row afterwards, so the mark has to be set first.
    std::rotate(rows.begin(), marked, marked + 1);
}

std::optional<int> take(const Row& row, Mode mode, SceneTables& tables, const SceneServices& scene) {
    Progress& p = gameProgress::progress();
    Settings& settings = gameProgress::settings();
    util::postStat("shop_" + row.codice);

    // An ammunition row is recorded under its gun's name, since that is the code the owned tab
    // lists and sorts by.
    const auto ammoOf = std::ranges::find(armeria::settaggioArmi, row.codice, &GunSpec::imgAmmo);
    const bool isGunAmmo = row.isAmmo && ammoOf != armeria::settaggioArmi.end();
    const std::string recorded = isGunAmmo ? std::string(ammoOf->tipoArma) : row.codice;
    // Erasing before inserting keeps a code in the list once, at its latest place.
    std::erase(settings.acquistiFatti, recorded);
    settings.acquistiFatti.insert(settings.acquistiFatti.begin(), recorded);
    gameProgress::saveSettings();

    std::optional<int> skin;
    if (isGunAmmo) p.armi[std::string(ammoOf->tipoArma)] += ammoOf->capienza;
    if (mode.soloEstemporanei) {
        if (armeria::gunSpec(row.codice)) armeria::attiva(row.codice, false, true);
        if (row.singolo) tables.articoliComprati.push_back(row.codice);
    }
    if (row.aggiungiSlot) {
        // A new slot comes with a charge to fill it.
        ++p.batSlots;
        ++p.bat;
    } else if (row.aggiungiSlotVita) {
        ++p.vita;
    } else if (row.sbloccaLivello && row.ls >= 1 && row.ll >= 1) {
        // Opens a chapter when the completed level lies in one not yet open, or when it is the
        // final level of its chapter.
        if (row.ls > gameProgress::getLastScn() || row.ll == util::kLevelsPerChapter)
            gameProgress::sbloccaScenario();
        // Asks for the last chapter again, as the call above may have moved it. Chapters and
        // levels count from 1 and `lvls` from 0: level 8 of chapter 2 is `lvls[1][7]`.
        if (row.ls <= gameProgress::getLastScn()) p.lvls[row.ls - 1][row.ll - 1] = 1;
        gameProgress::contaStelle();
    }

    if (row.isRes) {
        if (row.codice == kResPack) {
            for (int& tokens : p.res) tokens += kTokensPerPack;
        } else if (const auto friendAt = std::ranges::find(kFriends, row.codice);
                   friendAt != std::end(kFriends)) {
            p.res[friendAt - std::begin(kFriends)] += kTokensPerPack;
        }
    } else if (row.showIf2) {
        // The table has to follow the saved level, or the next listing would offer the step just
        // taken.
        const int now = ++p.pot[row.codice];
        tables.perShop[potKey(row.codice)] = now;
        if (scene.aggiornaAcquistoIncrementale) scene.aggiornaAcquistoIncrementale(row.codice);
        if (!mode.soloEstemporanei && row.onPotenziamento) row.onPotenziamento();
    } else if (row.isSkin) {
        skin = skinNumber(row.codice);
        if (skin) p.skins.push_back(*skin);
    } else if (row.aggiunta) {
        if (const auto extra = std::ranges::find(kLasting, row.codice, &Lasting::codice);
            extra != std::end(kLasting)) {
            p.setFlag(extra->flag);
            // Without the hint the silencer's row is no longer offered in this scene.
            if (extra->codice == "silenziatore") tables.perShop.erase("qualsiasiArma");
        }
        if (scene.aggiungiArmaExtra) scene.aggiungiArmaExtra(row.codice, row.singolo);
    } else if (row.isBatt) {
        p.bat += row.codice == "BATTERIA_PACK" ? kPackCharges : 1;
    }
    gameProgress::save();
    return skin;
}

}  // namespace mirefall::shop
