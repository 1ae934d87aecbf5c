#pragma once
// The per-user key-value store that every bit of progress lives in.
#include <memory>
#include <string>
#include <vector>

#include "engine/store/store_notices.h"

namespace engine {

enum class ValueKind { Int, Float, String };

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual bool has_key(const std::string& key) const = 0;
  // An absent key, or a key of another kind, answers the fallback; so does a float that is not finite.
  virtual int get_int(const std::string& key, int fallback = 0) const = 0;
  virtual float get_float(const std::string& key, float fallback = 0.0f) const = 0;
  virtual std::string get_string(const std::string& key, const std::string& fallback = "") const = 0;
  virtual void set_int(const std::string& key, int value) = 0;
  virtual void set_float(const std::string& key, float value) = 0;
  virtual void set_string(const std::string& key, const std::string& value) = 0;
  // Makes every value set so far durable.
  virtual void flush() = 0;
  // The sets between begin and commit reach the disk together: after a crash either all of them are
  // there or none is (a credit that moves an amount from one key into another). Pairs nest; the
  // outermost commit writes. A store that loses everything in a crash needs nothing more.
  virtual void begin_transaction() {}
  virtual void commit_transaction() {}

  struct Entry {
    std::string key;
    ValueKind kind;
  };
  // Every stored key, sorted by key.
  virtual std::vector<Entry> entries() const = 0;

  // What the player should be told about this store. Reads may find something to tell, hence const.
  StoreNotices& notices() const { return notices_; }
  // While progress is not being saved, why, in a line a screen can show; empty while it is.
  const std::string& status() const { return notices_.status(); }

 private:
  mutable StoreNotices notices_;
};

// Holds a transaction of `store` for as long as it lives.
class PrefsTransaction {
 public:
  explicit PrefsTransaction(PreferenceStore& store) : store_(store) { store_.begin_transaction(); }
  ~PrefsTransaction() { store_.commit_transaction(); }
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;

 private:
  PreferenceStore& store_;
};

// The store the game talks to; the frontend installs one at start. Starts as a memory store.
PreferenceStore& prefs();
// Installs `store` and returns the previous one.
std::unique_ptr<PreferenceStore> install_prefs(std::unique_ptr<PreferenceStore> store);

}  // namespace engine
