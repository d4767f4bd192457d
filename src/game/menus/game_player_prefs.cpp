/*
 * Keeps five integer balances in the preference store, each under its own key from Constants.
 * start creates the records of the currencies that are switched on, and the Add and Sub methods
 * share one helper that reads, computes and writes back. AddCash and SubCash leave the cash text
 * as it was, so ShowCash has to run after them for the new balance to appear.
 */
#include "game/menus/game_player_prefs.hpp"

#include "engine/world.hpp"
#include "game/state/constants.hpp"

namespace tilltime {

namespace {

// One currency: create with its first-run value, add, subtract; each logs prefix + balance.
void initialise(Component& c, const std::string& key, int firstRun) {
    Prefs& prefs = c.world().prefs();
    // The test is for the key and not for its value, so a balance spent down to 0 is not topped up
    // again. A stored 40 gems stays 40; only a missing key receives the first-run amount.
    if (prefs.has(key))
        prefs.set(key, prefs.get(key));
    else
        prefs.set(key, firstRun);
    c.log().info(key + std::to_string(prefs.get(key)));
}

// Plain 32-bit arithmetic with no bound; it wraps instead of overflowing undefined.
void change(Component& c, const std::string& key, int count, bool subtract) {
    Prefs& prefs = c.world().prefs();
    // Unsigned arithmetic wraps modulo 2^32, where signed overflow would be undefined. Holding 5
    // and subtracting 8 gives 4294967293, which converts back to -3, so a balance can go below
    // zero.
    const auto held = static_cast<std::uint32_t>(prefs.get(key));
    // A negative count reverses the operation: -20 converts to 4294967276, and adding that to 300
    // wraps round to 280.
    const auto by = static_cast<std::uint32_t>(count);
    prefs.set(key, static_cast<std::int32_t>(subtract ? held - by : held + by));
    c.log().info(key + std::to_string(prefs.get(key)));
}

}  // namespace

void GamePlayerPrefs::describe(OpTable& t) {
    t.add<&GamePlayerPrefs::Gem>("Gem");
    t.add<&GamePlayerPrefs::Cash>("Cash");
    t.add<&GamePlayerPrefs::Gold>("Gold");
    t.add<&GamePlayerPrefs::Diamond>("Diamond");
    t.add<&GamePlayerPrefs::Points>("Points");
    t.add<&GamePlayerPrefs::AddGem>("AddGem");
    t.add<&GamePlayerPrefs::AddCash>("AddCash");
    t.add<&GamePlayerPrefs::AddGold>("AddGold");
    t.add<&GamePlayerPrefs::AddDiamond>("AddDiamond");
    t.add<&GamePlayerPrefs::AddPoints>("AddPoints");
    t.add<&GamePlayerPrefs::SubGem>("SubGem");
    t.add<&GamePlayerPrefs::SubCash>("SubCash");
    t.add<&GamePlayerPrefs::SubGold>("SubGold");
    t.add<&GamePlayerPrefs::SubDiamond>("SubDiamond");
    t.add<&GamePlayerPrefs::SubPoints>("SubPoints");
    t.add<&GamePlayerPrefs::ShowCash>("ShowCash");
    t.add<&GamePlayerPrefs::ClearData>("ClearData");
}

// The 300 is used only while the key is missing, as on a first run or after ClearData.
void GamePlayerPrefs::Gem() {
    initialise(*this, Constants::Gem, 300);
}
void GamePlayerPrefs::Cash() {
    initialise(*this, Constants::Cash, 0);
}
void GamePlayerPrefs::Gold() {
    initialise(*this, Constants::Gold, 100);
}
void GamePlayerPrefs::Diamond() {
    initialise(*this, Constants::Diamond, 200);
}
void GamePlayerPrefs::Points() {
    initialise(*this, Constants::Points, 500);
}

void GamePlayerPrefs::AddGem(int count) {
    change(*this, Constants::Gem, count, false);
}
void GamePlayerPrefs::AddCash(int count) {
    change(*this, Constants::Cash, count, false);
}
void GamePlayerPrefs::AddGold(int count) {
    change(*this, Constants::Gold, count, false);
}
void GamePlayerPrefs::AddDiamond(int count) {
    change(*this, Constants::Diamond, count, false);
}
void GamePlayerPrefs::AddPoints(int count) {
    change(*this, Constants::Points, count, false);
}

void GamePlayerPrefs::SubGem(int count) {
    change(*this, Constants::Gem, count, true);
}
void GamePlayerPrefs::SubCash(int count) {
    change(*this, Constants::Cash, count, true);
}
void GamePlayerPrefs::SubGold(int count) {
    change(*this, Constants::Gold, count, true);
}
void GamePlayerPrefs::SubDiamond(int count) {
    change(*this, Constants::Diamond, count, true);
}
void GamePlayerPrefs::SubPoints(int count) {
    change(*this, Constants::Points, count, true);
}

void GamePlayerPrefs::ShowCash() {
    if (Text* t = m_Cash.get()) t->text = std::to_string(world().prefs().get(Constants::Cash));
}

// Empties the whole store and not only the balances, so records such as level unlocks, stars and
// the consent answer go as well. The currency records are not created again here; that is left to
// the next start or to a direct call of Gem, Cash and the others.
void GamePlayerPrefs::ClearData() {
    world().prefs().deleteAll();
    ShowCash();
}

// Publishes this component as the shared instance, then creates the records. Cash is created
// before it is shown, so the text reads a record that exists.
void GamePlayerPrefs::start() {
    Instance = this;
    if (isUsingGem) Gem();
    if (isUsingCash) {
        Cash();
        ShowCash();
    }
    if (isUsingGold) Gold();
    if (isUsingDiamond) Diamond();
    if (isUsingPoints) Points();
}

}  // namespace tilltime
