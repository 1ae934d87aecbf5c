/*
 * Turns scene and template JSON into objects of a World. SceneLoader reads the files and keeps the
 * finished templates, building those a template uses before the template itself. A LoadPass, one
 * per file, builds that file's objects, writes their fields and collects references on the way; it
 * resolves them only once all objects of the file exist, then runs the type rules, and for a scene
 * the world's checks come last. Nested loads share chain_, which serves the cycle and depth tests.
 * A plain DataError gains its place once, by becoming a LocatedError.
 */
#include "engine/data/scene_loader.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/core/json_reading.h"
#include "engine/core/quoting.h"
#include "engine/core/world.h"
#include "engine/data/object_path.h"
#include "engine/data/parsed_assets.h"
#include "engine/data/scene_checks.h"
#include "engine/data/template_uses.h"

namespace engine {

namespace {

// A DataError that already says where it happened; outer readers pass it on unchanged.
struct LocatedError : DataError {
  using DataError::DataError;
};

// The keys of an object that "set" may override too, as "Path#.position".
const char* const kOwnKeys[] = {"tag", "layer", "active", "position", "rotation", "scale"};

// build_alone refuses a key outside this set, so a misspelt "postion" stops the load instead of
// being silently ignored.
const std::set<std::string> kObjectKeys = {"name",  "tag",        "layer",    "active",   "position", "rotation",
                                           "scale", "components", "children", "template", "set",      "add"};

// Handed to ParsedAssets as its parser, so it stays a plain function. It throws the located kind
// because the message already begins with the file, and the callers' handlers would otherwise add
// it again.
Json parse_json(const std::string& text, const std::string& file) {
  JsonProblem problem;
  std::optional<Json> document = read_json(text, kSceneMaxDepth, &problem);
  if (!document) throw LocatedError(file + ": " + problem.message);
  return std::move(*document);
}

void run_checks(const SceneChecks& checks, World& world, const std::vector<GameObject*>& roots,
                const std::string& file) {
  // The first check that throws ends the loop. LocatedError derives from DataError, so it has to
  // be caught first, or its message would get a second file prefix.
  for (const SceneCheck& check : checks.all()) {
    try {
      check(world, roots);
    } catch (const LocatedError&) {
      throw;
    } catch (const DataError& e) {
      throw LocatedError(file + ": " + e.what());
    }
  }
}

// A pose field read over a copy of the current value, so the transform is written, and its stamp moved,
// through its setter.
template <typename T>
T read_as(T current, const Json& value, RefReader& refs) {
  FieldTraits<T>::from_json(current, value, refs);
  return current;
}

}  // namespace

// One file's worth of loading: builds its objects, collects its references, resolves them at the end.
class LoadPass : public RefReader {
 public:
  LoadPass(SceneLoader& loader, std::string file) : loader_(loader), world_(loader.world_), file_(std::move(file)) {}

  GameObject* build_object(const Json& j, GameObject* parent, bool as_template);
  void resolve();
  // Every component below `roots` against its type's rules, once the file's values are all in.
  void check_rules(const std::vector<GameObject*>& roots) const;
  // The scope that resolve passes to follow_path with each reference, so it has to be set before
  // resolve runs. A template gets its own root here; for a scene it stays null.
  void set_root_scope(GameObject* root) { root_scope_ = root; }

  void read_ref(Request request) override;
  Template read_template(const std::string& text) override { return loader_.load_template(text); }

  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw LocatedError(file_ + ": " + quote_text(where) + ": " + what);
  }

 private:
  // A reference read from a field, kept until resolve. The path walk starts at `from`, the
  // component's object; `owner`, `field` and `write` tell whether the field was written again in
  // the meantime.
  struct Pending {
    Request request;
    ObjectRef from;
    std::string where;
    uint64_t write;
    Component* owner;
    std::string field;
  };

  std::string path_of(const GameObject* parent, const std::string& name) const {
    return (parent ? parent->path() : std::string()) + "/" + name;
  }
  struct Built {
    GameObject* object;
    std::string where;
  };
  Built build_alone(const Json& j, GameObject* parent, bool as_template);
  void read_own_key(const std::string& key, const Json& value, GameObject& object, const std::string& where);
  void read_transform(const std::string& key, const Json& value, Transform& t, const std::string& where);
  void add_components(const Json& list, GameObject& object, const std::string& where);
  void check_children(const Json& list, const GameObject& object, const std::string& where);
  struct Step;
  void push_children(const Json& list, GameObject& object, const std::string& where, std::vector<Step>& left);
  void push_additions(const Json& add, GameObject& object, const std::string& where, std::vector<Step>& left);
  void apply_overrides(const Json& set, GameObject& instance, const std::string& where);
  void write_field(Component& component, const std::string& field, const Json& value, const std::string& where);

  SceneLoader& loader_;
  World& world_;
  std::string file_;
  GameObject* root_scope_ = nullptr;
  std::vector<Pending> pending_;
  // The newest write of each field; references read by an overwritten write are dropped.
  std::map<std::pair<Component*, std::string>, uint64_t> latest_write_;
  uint64_t write_counter_ = 0;
  // Points at a local of write_field while a field is being read and is null otherwise, which is
  // how read_ref knows a reference that belongs to no field.
  Pending* current_ = nullptr;
};

// What is left of building an object: the object itself, or, once it and its children are built, its
// additions, then its overrides.
struct LoadPass::Step {
  enum Kind { Object, Additions, Overrides } kind;
  const Json* json;
  GameObject* object;  // the parent to build under, or the object built
  // Empty for an Object step, since build_alone works out the path itself.
  std::string where;
};

// Builds the object `j` and all beneath it: each object, then its children in order, then its "add"
// objects, then its "set" overrides, which may reach into both. The walk keeps its own list of what is
// left, so a deep hierarchy costs no stack.
GameObject* LoadPass::build_object(const Json& j, GameObject* parent, bool as_template) {
  // Used as a stack: the step pushed last is taken first. A null `parent` in the first step makes
  // `j` a root.
  std::vector<Step> left{{Step::Object, &j, parent, {}}};
  GameObject* top = nullptr;
  while (!left.empty()) {
    Step step = std::move(left.back());
    left.pop_back();
    if (step.kind == Step::Overrides) {
      apply_overrides((*step.json)["set"], *step.object, step.where);
      continue;
    }
    if (step.kind == Step::Additions) {
      push_additions((*step.json)["add"], *step.object, step.where, left);
      continue;
    }
    Built built = build_alone(*step.json, step.object, as_template);
    // The first object built is the one asked for; all later ones lie beneath it.
    if (!top) top = built.object;
    // Pushed in the reverse of the order wanted. With children A and B the list ends as Overrides,
    // Additions, B, A: A and all beneath it are finished before B, then come the additions and
    // last the overrides. The contains tests are needed because operator[] on a const Json
    // requires the key to be present.
    if (step.json->contains("set")) left.push_back({Step::Overrides, step.json, built.object, built.where});
    if (step.json->contains("add")) left.push_back({Step::Additions, step.json, built.object, built.where});
    if (step.json->contains("children")) push_children((*step.json)["children"], *built.object, built.where, left);
  }
  return top;
}

void LoadPass::push_children(const Json& list, GameObject& object, const std::string& where, std::vector<Step>& left) {
  check_children(list, object, where);
  // Backwards, so that the first child of the list ends on top and is built first. The steps point
  // into the document, which therefore has to outlive the walk.
  for (auto child = list.rbegin(); child != list.rend(); ++child) left.push_back({Step::Object, &*child, &object});
}

// {"Body/Sprite": [object, ...]}: new children of descendants, after those they have.
void LoadPass::push_additions(const Json& add, GameObject& object, const std::string& where, std::vector<Step>& left) {
  if (!add.is_object()) fail(where, "\"add\" must be an object of \"path\": [object, ...]");
  for (auto it = add.rbegin(); it != add.rend(); ++it) {
    if (!it.value().is_array()) fail(where, "\"add\" must be an object of \"path\": [object, ...]");
    // The object's own children are built by now, so the path may lead to one that came from the
    // template or to one listed under "children". The new objects are then queued like ordinary
    // children of the target, with the same test for duplicate names.
    GameObject* target = follow_path(world_, it.key(), &object);
    if (!target)
      fail(where, "add \"" + quote_text(it.key()) + "\": no object \"" + quote_text(it.key()) + "\" in the instance");
    push_children(it.value(), *target, target->path(), left);
  }
}

LoadPass::Built LoadPass::build_alone(const Json& j, GameObject* parent, bool as_template) {
  std::string parent_path = parent ? parent->path() : "";
  if (!j.is_object()) fail(parent_path + "/?", "an object must be a JSON object, got " + detail::describe_json(j));
  // The object has no usable name yet, so the message shows "?" in its place below the parent's
  // path.
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    fail(parent_path + "/?", "object without a \"name\"");
  const std::string name = j["name"].get<std::string>();
  const std::string where = parent_path + "/" + name;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!kObjectKeys.count(it.key())) fail(where, "unknown key \"" + quote_text(it.key()) + "\"");
  }

  GameObject* object = nullptr;
  if (j.contains("template")) {
    if (!j["template"].is_string()) fail(where, "\"template\" must be a string");
    Template t;
    try {
      // Inside a template this normally finds the result at once, as the loader's walk has built
      // the templates in use beforehand; from a scene it starts that walk.
      t = loader_.load_template(j["template"].get<std::string>());
    } catch (const LocatedError&) {
      throw;
    } catch (const DataError& e) {
      fail(where, e.what());
    }
    // A template file's root built on another template is a variant of it, and a template itself.
    object = as_template && !parent ? &world_.copy_as_template(*t.get())
                                    : world_.instantiate(*t.get(), {}, Quat::identity(), parent);
    // The copy is placed with the template root's own pose, so an entry without "position" or
    // "rotation" stands as the template does. This comes before the own keys are read, which may
    // then replace either one.
    object->transform().set_local_position(t.get()->transform().local_position());
    object->transform().set_local_rotation(t.get()->transform().local_rotation());
  } else {
    object = as_template && !parent ? &world_.create_template(name) : &world_.create(name, parent);
  }
  // An instance goes by the name of its entry, not that of the template's root. Paths and the
  // duplicate test for siblings rely on this name.
  object->name = name;
  for (const char* key : kOwnKeys) {
    if (j.contains(key)) read_own_key(key, j[key], *object, where);
  }
  if (j.contains("components")) add_components(j["components"], *object, where);
  return {object, where};
}

// "tag", "layer", "active", "position", "rotation" or "scale" of the object itself.
void LoadPass::read_own_key(const std::string& key, const Json& value, GameObject& object, const std::string& where) {
  if (key == "tag") {
    if (!value.is_string()) fail(where, "\"tag\" must be a string");
    object.tag = value.get<std::string>();
  } else if (key == "layer") {
    // The range is tested on a long long before the value is narrowed to int, so a number too
    // large for int is refused rather than wrapped. 31 passes; 32, -1 and 2.5 do not.
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 31)
      fail(where, "\"layer\" must be a whole number from 0 to 31, got " + detail::describe_json(value));
    object.layer = value.get<int>();
  } else if (key == "active") {
    if (!value.is_boolean()) fail(where, "\"active\" must be true or false");
    object.set_active(value.get<bool>());
  } else {
    read_transform(key, value, object.transform(), where);
  }
}

void LoadPass::read_transform(const std::string& key, const Json& value, Transform& t, const std::string& where) {
  // Pose fields need a reader to satisfy from_json but have no field context for references, so
  // this one drops a reference and returns an empty template.
  struct Null : RefReader {
    void read_ref(Request) override {}
    Template read_template(const std::string&) override { return {}; }
  } no_refs;
  try {
    if (key == "position") t.set_local_position(read_as(t.local_position(), value, no_refs));
    if (key == "rotation") t.set_local_rotation(read_as(t.local_rotation(), value, no_refs));
    if (key == "scale") t.set_local_scale(read_as(t.local_scale(), value, no_refs));
  } catch (const DataError& e) {
    fail(where, e.what());
  }
}

void LoadPass::add_components(const Json& list, GameObject& object, const std::string& where) {
  if (!list.is_array()) fail(where, "\"components\" must be a list");
  for (const Json& entry : list) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
      fail(where, "a component needs a \"type\", got " + detail::describe_json(entry));
    const std::string type_name = entry["type"].get<std::string>();
    const TypeInfo* type = world_.types().find(type_name);
    if (!type) fail(where, "unknown component type \"" + quote_text(type_name) + "\"");
    // The component is added before its fields are read, since each write needs the live
    // component. Fields left out of the entry are not touched here.
    Component& component = object.add_component(*type);
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      // This key chose the component's type above and is not one of its fields.
      if (it.key() == "type") continue;
      write_field(component, it.key(), it.value(), where);
    }
  }
}

void LoadPass::check_children(const Json& list, const GameObject& object, const std::string& where) {
  if (!list.is_array()) fail(where, "\"children\" must be a list");
  std::set<std::string> names;
  // Children the object already has count too, so an entry under "children" or "add" cannot repeat
  // the name of a child that came with a template. The whole list is tested before any of it is
  // built.
  for (int i = 0; i < object.child_count(); ++i) names.insert(object.child(i)->name);
  for (const Json& child : list) {
    // An entry without a proper name is passed over here; build_alone reports it when its turn
    // comes.
    if (child.is_object() && child.contains("name") && child["name"].is_string()) {
      const std::string child_name = child["name"].get<std::string>();
      if (!names.insert(child_name).second) fail(where + "/" + child_name, "duplicate name among siblings");
    }
  }
}

// "#tile.blocked" on the instance itself, "Marker#Shape.color" on a descendant, "Marker#.position" of the
// descendant itself.
void LoadPass::apply_overrides(const Json& set, GameObject& instance, const std::string& where) {
  if (!set.is_object()) fail(where, "\"set\" must be an object of \"path#type.field\": value");
  for (auto it = set.begin(); it != set.end(); ++it) {
    const std::string& key = it.key();
    std::optional<OverrideKey> parsed = parse_override_key(key);
    if (!parsed)
      fail(where, "override \"" + quote_text(key) + "\" must read \"path#type.field\" or \"path#.position\"");
    // "#tile.blocked" has an empty path and so means the instance itself, while
    // "Marker#Shape.color" is followed down from it.
    GameObject* target = parsed->path.empty() ? &instance : follow_path(world_, parsed->path, &instance);
    if (!target)
      fail(where,
           "override \"" + quote_text(key) + "\": no object \"" + quote_text(parsed->path) + "\" in the instance");
    if (parsed->type.empty()) {
      // Without a type the field has to be one of the object's own keys: "Marker#.position" is
      // accepted, "Marker#.name" is refused, so an override cannot rename an object.
      if (std::find(std::begin(kOwnKeys), std::end(kOwnKeys), parsed->field) == std::end(kOwnKeys))
        fail(target->path(), "override \"" + quote_text(key) +
                                 "\": an object's own keys are tag, layer, active, position, rotation and scale");
      read_own_key(parsed->field, it.value(), *target, target->path());
      continue;
    }
    Component* component = component_named(*target, parsed->type);
    if (!component)
      fail(target->path(), "override \"" + quote_text(key) + "\": no component \"" + quote_text(parsed->type) + "\"");
    write_field(*component, parsed->field, it.value(), target->path());
  }
}

void LoadPass::write_field(Component& component, const std::string& field_name, const Json& value,
                           const std::string& where) {
  const std::string located = where + " #" + component.type_name() + "." + field_name;
  // A component without type information has no fields to look up and ends in the same error as an
  // unknown name.
  const FieldInfo* field = component.type() ? component.type()->field(field_name) : nullptr;
  if (!field) fail(where, "unknown field \"" + quote_text(field_name) + "\" of " + component.type_name());
  // Each write gets a new number, recorded before the value is read. If "components" sets a
  // reference as write 1 and "set" replaces it as write 2, the map holds 2, and resolve drops the
  // reference from write 1 even if its target does not exist.
  uint64_t write = ++write_counter_;
  latest_write_[{&component, field_name}] = write;
  Pending context{{}, ObjectRef(component.object()), located, write, &component, field_name};
  // `context` lives only for this call, so the pointer is cleared on the normal way out and in
  // both handlers. A template read by the field is built by a LoadPass of its own and does not
  // disturb it.
  current_ = &context;
  try {
    field->write(component, value, *this);
  } catch (const LocatedError&) {
    current_ = nullptr;
    throw;
  } catch (const DataError& e) {
    current_ = nullptr;
    fail(located, e.what());
  }
  current_ = nullptr;
}

void LoadPass::read_ref(Request request) {
  if (!current_) throw DataError("a reference outside a field");
  // Copies the context and fills in the request. A field that reads several references adds one
  // entry for each, all under the same write number, so they are kept or dropped together.
  Pending p = *current_;
  p.request = std::move(request);
  pending_.push_back(std::move(p));
}

void LoadPass::resolve() {
  // Runs after every object of the file is built, so a reference may name an object that comes
  // later in the file than the field holding it.
  for (Pending& p : pending_) {
    if (latest_write_[{p.owner, p.field}] != p.write) continue;
    const std::string& text = p.request.text;
    std::optional<ObjectReference> ref = parse_reference(text);
    if (!ref)
      fail(p.where, "\"" + quote_text(text) + "\" is not a reference (\"@/Path\", \"@./Child\", \"@../Sibling#type\")");
    GameObject* target = follow_path(world_, ref->path, p.from.get(), root_scope_);
    if (!target) fail(p.where, "dangling reference \"" + quote_text(text) + "\"");
    if (!p.request.wants_component) {
      if (!ref->component_type.empty())
        fail(p.where, "\"" + quote_text(text) + "\" names a component where an object is wanted");
      // The world and the target's id are handed over, not a pointer to the object.
      p.request.assign(&world_, target->id());
      continue;
    }
    Component* found = nullptr;
    // The first component that fits wins, in the object's own order. "@./A#tile" also requires the
    // type name to be "tile"; "@./A" takes the first one the field accepts.
    for (const auto& c : target->components()) {
      bool named_ok = ref->component_type.empty() || ref->component_type == c->type_name();
      if (named_ok && p.request.accepts(*c)) {
        found = c.get();
        break;
      }
    }
    if (!found) fail(p.where, "\"" + quote_text(text) + "\": no component of the wanted type there");
    p.request.assign(&world_, found->id());
  }
  pending_.clear();
}

void LoadPass::check_rules(const std::vector<GameObject*>& roots) const {
  // Filled from the back, and children likewise below, so objects are checked in document order
  // and the first fault reported is the first one met reading downwards. The list replaces
  // recursion, as in build_object.
  std::vector<const GameObject*> left(roots.rbegin(), roots.rend());
  while (!left.empty()) {
    const GameObject* object = left.back();
    left.pop_back();
    // A root is passed as what its ObjectRef yields, which may be null.
    if (!object) continue;
    for (const auto& component : object->components()) {
      const TypeInfo* type = component->type();
      if (!type) continue;
      if (std::optional<FieldFault> fault = type->first_fault(*component))
        fail(object->path() + " #" + type->name + "." + fault->field, fault->why);
    }
    for (int i = object->child_count() - 1; i >= 0; --i) left.push_back(object->child(i));
  }
}

// --- SceneLoader

// Leaves the chain of files being loaded as it was, however the load ends.
template <class Link>
struct ChainUnwind {
  ChainUnwind(std::vector<Link>& links) : chain(links), size(links.size()) {}
  // Only shrinks the chain back to the size noted at the start, so links may be added during the
  // load but those already there must stay.
  ~ChainUnwind() { chain.resize(size); }
  std::vector<Link>& chain;
  size_t size;
};

std::vector<GameObject*> SceneLoader::load_scene(const std::string& file) {
  std::shared_ptr<const Json> scene;
  try {
    scene = parse_asset(file);
  } catch (const LocatedError&) {
    throw;
  } catch (const DataError& e) {
    throw LocatedError(file + ": " + e.what());
  }
  return load_scene_json(*scene, file);
}

std::vector<GameObject*> SceneLoader::load_scene_text(const std::string& text, const std::string& file) {
  return load_scene_json(parse_json(text, file), file);
}

std::vector<GameObject*> SceneLoader::load_scene_json(const Json& j, const std::string& file) {
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
    throw LocatedError(file + ": a scene must be {\"objects\": [...]}");
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() != "objects") throw LocatedError(file + ": unknown key \"" + quote_text(it.key()) + "\"");
  }
  ChainUnwind unwind(chain_);
  // Marked as no template, so the scene shows in the chain of a message but does not count towards
  // the template depth.
  chain_.push_back({file, false});
  return in_batch([&](std::vector<ObjectRef>& roots) {
    LoadPass pass(*this, file);
    std::set<std::string> names;
    for (const Json& object : j["objects"]) {
      // Tested before the object is built. A root without a proper name falls through to
      // build_object, which reports it.
      if (object.is_object() && object.contains("name") && object["name"].is_string() &&
          !names.insert(object["name"].get<std::string>()).second)
        pass.fail("/" + object["name"].get<std::string>(), "duplicate name among the scene's roots");
      roots.emplace_back(pass.build_object(object, nullptr, false));
    }
    // Once for all roots, so that one root may refer to another in either direction. The rules
    // follow, as they may look at fields that hold references, and the scene checks see only a
    // scene that passed them.
    pass.resolve();
    std::vector<GameObject*> loaded;
    for (const ObjectRef& r : roots) loaded.push_back(r.get());
    pass.check_rules(loaded);
    if (const SceneChecks* checks = world_.find_service<SceneChecks>()) run_checks(*checks, world_, loaded, file);
  });
}

// A scene's objects come in one batch: a failure takes back all of them, and the roots still there when
// the batch ends (their start may free some) are the scene.
template <class Fill>
std::vector<GameObject*> SceneLoader::in_batch(Fill fill) {
  world_.begin_batch();
  std::vector<ObjectRef> roots;
  try {
    fill(roots);
  } catch (...) {
    // Takes the batch back whatever was thrown, not just for a DataError, and passes the exception
    // on.
    world_.abort_batch();
    throw;
  }
  world_.end_batch();
  // Looked up again after the batch has ended, because end_batch may have freed some roots; raw
  // pointers kept from before would dangle.
  std::vector<GameObject*> loaded;
  for (const ObjectRef& r : roots) {
    if (GameObject* o = r.get()) loaded.push_back(o);
  }
  return loaded;
}

std::vector<GameObject*> SceneLoader::copy_scene(const std::shared_ptr<const World>& built, const std::string& file) {
  world_.hold(built);
  return in_batch([&](std::vector<ObjectRef>& roots) {
    std::vector<GameObject*> copied = world_.copy_scene(*built);
    for (GameObject* root : copied) roots.emplace_back(root);
    const SceneChecks* checks = world_.find_service<SceneChecks>();
    const SceneChecks* passed = built->find_service<SceneChecks>();
    // The checks are skipped only if `built` has a SceneChecks with the same functions in the same
    // order. If it has none, or they differ, the copy is checked like a fresh load, and a failure
    // takes back the batch.
    if (checks && !(passed && passed->same_as(*checks))) run_checks(*checks, world_, copied, file);
  });
}

// The parsed document of an asset file; parsed again only when its text changed.
std::shared_ptr<const Json> SceneLoader::parse_asset(const std::string& file) {
  std::string text = assets_.read(file);
  // Recorded before parsing, so the text of a file that fails to parse is listed too. The copy is
  // needed because the next line moves `text` away.
  texts_read_[file] = text;
  // The asset root is part of the key, so files of the same relative path in two asset folders do
  // not replace each other.
  return ParsedAssets::shared().parse(assets_.root() + "/" + file, std::move(text), file, parse_json);
}

// A template to build once the templates it uses are built.
struct SceneLoader::Unbuilt {
  std::string file;
  std::shared_ptr<const Json> document;
  std::vector<TemplateUse> uses;
  // Index of the next entry of `uses` to look at; once it equals the size, the template can be
  // built.
  size_t next_use = 0;
};

// Walks down the templates that `reference` uses, and those they use, keeping the way down in a list of
// its own, and builds each once all it uses is built.
Template SceneLoader::load_template(const std::string& reference) {
  const std::string file = template_file(reference);
  // Comes before the cycle and depth tests, so a finished template is returned without walking
  // what it uses.
  if (Template t = loaded(file)) return t;
  check_use(file);
  ChainUnwind unwind(chain_);

  std::vector<Unbuilt> left;
  left.push_back(open_template(file));
  while (!left.empty()) {
    Unbuilt& top = left.back();
    // For a template A using B and C, the list goes A, then A B. B is built and removed, then C
    // takes its place and is built, and with next_use at 2 A itself follows. Each entry of `left`
    // has its link in chain_, so both are popped together.
    if (top.next_use == top.uses.size()) {
      build_template(top.file, *top.document);
      left.pop_back();
      chain_.pop_back();
      continue;
    }
    // Copied, as is `user` below: `top` refers into `left`, and the push_back may move its
    // elements. next_use is advanced first, so the loop goes on to the next use when it returns to
    // this template.
    const TemplateUse use = top.uses[top.next_use++];
    if (loaded(use.file)) continue;
    const std::string user = top.file;
    try {
      check_use(use.file);
      left.push_back(open_template(use.file));
    } catch (const LocatedError&) {
      throw;
    } catch (const DataError& e) {
      // check_use and the reader do not know who asked, so the message gains the using file and
      // the place in it.
      throw LocatedError(user + ": " + quote_text(use.where) + ": " + e.what());
    }
  }
  return loaded(file);
}

Template SceneLoader::loaded(const std::string& file) const {
  auto it = templates_.find(file);
  return it != templates_.end() ? it->second : Template();
}

void SceneLoader::check_use(const std::string& file) const {
  // The file itself counts as 1, each template in the chain adds one and the scene adds none.
  // Below a scene and 31 templates the depth is 32 and passes; below 32 templates it is 33 and
  // throws.
  size_t depth = 1;
  for (const ChainLink& link : chain_) {
    if (link.file == file) throw DataError("template includes itself: " + chain_to(file));
    if (link.is_template) ++depth;
  }
  if (depth > kTemplateMaxDepth)
    throw DataError("\"" + quote_text(file) + "\" is a template used " + std::to_string(depth) +
                    " deep; the limit is " + std::to_string(kTemplateMaxDepth) + ": " + chain_to(file));
}

// "scenes/battle.json > templates/level01.json > templates/cell.json"
std::string SceneLoader::chain_to(const std::string& file) const {
  std::string text;
  for (const ChainLink& link : chain_) text += quote_text(link.file) + " > ";
  return text + quote_text(file);
}

SceneLoader::Unbuilt SceneLoader::open_template(const std::string& file) {
  std::shared_ptr<const Json> document = parse_asset(file);
  std::vector<TemplateUse> uses = template_uses(*document, world_.types());
  // Added last, so a file that cannot be read or parsed leaves no link behind. From here until
  // load_template pops it, using this file again is a cycle.
  chain_.push_back({file, true});
  return {file, std::move(document), std::move(uses)};
}

void SceneLoader::build_template(const std::string& file, const Json& document) {
  LoadPass pass(*this, file);
  GameObject* root = pass.build_object(document, nullptr, true);
  pass.set_root_scope(root);
  try {
    pass.resolve();
    pass.check_rules({root});
  } catch (...) {
    // A template whose references or rules fail is removed from the world, and since it is entered
    // in templates_ only below, loaded never returns one that did not pass.
    world_.destroy(*root);
    throw;
  }
  templates_[file] = Template{ObjectRef(root), "$" + file};
}

}  // namespace engine
