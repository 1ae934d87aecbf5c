#include "driver/digest.h"

#include <cstdio>
#include <cstring>

#include "driver/pref_values.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"

namespace driver {

namespace {

// FNV-1a, 64 bits, taking eight bytes a step where it can: an object's digest each frame is the cost of
// recording. Xor and an odd multiply keep any one difference to the end. Both builds are little-endian.
class Hash {
 public:
  void bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; size >= 8; p += 8, size -= 8) {
      uint64_t word;
      std::memcpy(&word, p, 8);
      mix(word);
    }
    for (size_t i = 0; i < size; ++i) mix(p[i]);
  }
  template <class T>
  void add(const T& v) {
    bytes(&v, sizeof v);
  }
  // Sizes as 64 bits everywhere: a size_t is 4 bytes in WebAssembly, and a digest is the same on
  // every build.
  void text(const std::string& s) {
    add(static_cast<uint64_t>(s.size()));
    bytes(s.data(), s.size());
  }
  uint64_t value() const { return value_; }

 private:
  void mix(uint64_t v) {
    value_ ^= v;
    value_ *= 1099511628211ull;
  }

  uint64_t value_ = 14695981039346656037ull;
};

void hash_tree(Hash& hash, const engine::GameObject& object) {
  hash.text(object.name);
  hash.add(object.active_self());
  // The local place, turn and size: a world position differs only where one of these does along the
  // chain, and needs no walk up it for every object of every frame.
  const engine::Transform& t = object.transform();
  const float place[] = {t.local_position().x, t.local_position().y, t.local_position().z, t.local_rotation().w,
                         t.local_rotation().x, t.local_rotation().y, t.local_rotation().z, t.local_scale().x,
                         t.local_scale().y,    t.local_scale().z};
  hash.add(place);
  hash.add(object.child_count());
  for (int i = 0; i < object.child_count(); ++i) {
    if (const engine::GameObject* child = object.child(i)) hash_tree(hash, *child);
  }
}

}  // namespace

uint64_t frame_digest(const engine::World& world) {
  Hash hash;
  hash.add(world.frame());
  hash.add(world.time());
  hash.add(world.time_scale());
  for (const engine::GameObject* root : world.roots()) hash_tree(hash, *root);
  return hash.value();
}

uint64_t world_digest(engine::World& world) {
  Hash hash;
  hash.add(frame_digest(world));
  for (engine::Component* c : world.all_components_in_hierarchy_order()) {
    hash.text(c->object().path());
    hash.text(c->type_name());
    if (!c->type()) continue;
    for (const engine::FieldInfo& f : c->type()->fields) {
      hash.text(f.name);
      hash.text(f.read(*c).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
  }
  return hash.value();
}

uint64_t store_digest(const engine::PreferenceStore& store) {
  Hash hash;
  hash.text(dump_prefs(store).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  return hash.value();
}

std::string digest_text(uint64_t digest) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
  return text;
}

}  // namespace driver
