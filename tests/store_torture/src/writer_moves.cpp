/*
 * Makes one random change to the saved progress and logs it around the save. A move loads through
 * a fresh LevelLoader, changes it, logs the values it is about to save, saves, and logs that it is
 * done. A kill at any point therefore leaves a log that tells which values may be in the store and
 * which must be. The credit is the one move that changes two keys, so it is the one that needs a
 * transaction.
 */
#include "writer_moves.h"

#include "engine/store/preference_store.h"
#include "progress/level_loader.h"

using progress::LevelLoader;

namespace torture {

namespace {

// Ties a key to the LevelLoader members that load, save and hold it, so that one function can
// advance any counter in the table.
struct IntField {
  const char* key;
  void (LevelLoader::*load)();
  void (LevelLoader::*save)();
  int LevelLoader::*field;
};

// Counters the game moves forward after battles and purchases.
const IntField kCounters[] = {
    {"level", &LevelLoader::LoadLevel, &LevelLoader::SaveLevel, &LevelLoader::level},
    {"flevel", &LevelLoader::LoadfLevel, &LevelLoader::SavefLevel, &LevelLoader::flevel},
    {"stage", &LevelLoader::LoadStage, &LevelLoader::SaveStage, &LevelLoader::stage},
    {"lost", &LevelLoader::Loadlost, &LevelLoader::Savelost, &LevelLoader::lost},
    {"key", &LevelLoader::Loadkey, &LevelLoader::Savekey, &LevelLoader::key},
    {"trophy", &LevelLoader::LoadTrophy, &LevelLoader::SaveTrophy, &LevelLoader::trophy},
};

Move one_value(uint64_t number, const char* key, ValueWord word) { return {number, {{key, std::move(word)}}}; }

void advance_counter(uint64_t number, engine::Random& random, CommitLog& log) {
  const IntField& counter = kCounters[random.range(0, static_cast<int>(std::size(kCounters)))];
  LevelLoader loader;
  (loader.*counter.load)();
  loader.*counter.field += random.range(1, 6);
  // The intent has to come before the save: after a kill between the two in the other order, the
  // store would hold a value no record explains.
  log.intent(one_value(number, counter.key, int_word(loader.*counter.field)));
  (loader.*counter.save)();
  log.done(number);
}

void buy_health(uint64_t number, CommitLog& log) {
  LevelLoader loader;
  loader.Loadhp();
  loader.hp += 0.25f;
  log.intent(one_value(number, "hp", float_word(loader.hp)));
  loader.Savehp();
  log.done(number);
}

void rename_player(uint64_t number, CommitLog& log) {
  LevelLoader loader;
  loader.playername = "Player";
  // The move's number makes each name differ from the last, so a lost rename shows: move 7 writes
  // "Player7".
  loader.playername += std::to_string(number);
  log.intent(one_value(number, "playername", string_word(loader.playername)));
  loader.Saveplname();
  log.done(number);
}

// A battle's end leaves gems waiting to be credited.
void win_gems(uint64_t number, engine::Random& random, CommitLog& log) {
  LevelLoader loader;
  loader.Loadtmpgem();
  loader.tmpgem += random.range(1, 50);
  log.intent(one_value(number, "tmpgem", int_word(loader.tmpgem)));
  loader.Savetmpgem();
  log.done(number);
}

// The menu moves the waiting gems into the wallet: both keys change, or neither does.
void credit_gems(uint64_t number, CommitLog& log, const WriterSettings& settings) {
  LevelLoader loader;
  loader.Loadtmpgem();
  loader.Loadgem();
  loader.gem += loader.tmpgem;
  loader.tmpgem = 0;
  // With 50 gems and 30 waiting, the record says 80 and 0. Both values stand in one record so that
  // the checker can judge them together.
  log.intent({number, {{"gem", int_word(loader.gem)}, {"tmpgem", int_word(loader.tmpgem)}}});
  if (settings.credit_as_two_sets) {
    loader.Savegem();
    loader.Savetmpgem();
  } else {
    // The sets are committed when `credit` goes out of scope, so done() must stay after this
    // block; inside it, the log would claim a commit that had not happened yet.
    engine::PrefsTransaction credit(engine::prefs());
    loader.Savegem();
    loader.Savetmpgem();
  }
  log.done(number);
}

}  // namespace

void make_move(uint64_t number, engine::Random& random, CommitLog& log, const WriterSettings& settings) {
  int pick = random.range(0, 20);
  // Picks 0 to 5 advance a counter, 6 and 7 buy health, 8 and 9 rename, 10 to 14 win gems, and
  // higher ones credit them.
  if (pick < 6) return advance_counter(number, random, log);
  if (pick < 8) return buy_health(number, log);
  if (pick < 10) return rename_player(number, log);
  if (pick < 15) return win_gems(number, random, log);
  credit_gems(number, log, settings);
}

}  // namespace torture
