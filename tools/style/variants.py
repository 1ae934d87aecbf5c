"""Templates built on a base template, as the scene loader reads them: a variant file is an instance of
the base with the overrides that make it the variant,

    {"name": "Brute", "template": "$templates/enemy_base.json",
     "set": {"#enemy.hp": 20, "Body/Sprite#Shape.fill": "#8E5B9E", "HpBar#.position": [0, 0.1, 0.87]},
     "add": {"Body": [{"name": "WingL", ...}]}}

"set" writes a field of the first component of a type ("path#type.field") or a key of the object itself
("path#.position"); "add" gives an object children after those it has. Objects are matched by name and
children must keep the base's order; components are matched by their place and must keep its types.
"""
import copy
import json

from json_tree import component, find

OWN_KEYS = ("tag", "layer", "active", "position", "rotation", "scale")
OWN_DEFAULTS = {"tag": "", "layer": 0, "active": True, "position": [0, 0, 0], "rotation": [0, 0, 0],
                "scale": [1, 1, 1]}


class NotAVariant(Exception):
    """The variant differs from the base in a way that overrides cannot say."""


def same(a, b):
    """Equal as JSON text: 1 and 1.0, or 1 and true, are written differently and so differ."""
    return json.dumps(a, sort_keys=True) == json.dumps(b, sort_keys=True)


def variant_file(variant, base, base_reference):
    """The file that makes `base` (the tree of `base_reference`) into `variant`."""
    out = {"name": variant["name"], "template": base_reference}
    for key in OWN_KEYS:
        if not same(variant.get(key, OWN_DEFAULTS[key]), base.get(key, OWN_DEFAULTS[key])):
            out[key] = variant.get(key, OWN_DEFAULTS[key])
    overrides, additions = {}, {}
    fields_differences(variant, base, "", overrides)
    children_differences(variant, base, "", overrides, additions)
    if overrides:
        out["set"] = overrides
    if additions:
        out["add"] = additions
    return out


def object_differences(variant, base, path, overrides, additions):
    if variant["name"] != base["name"]:
        raise NotAVariant("%s is named %s in the variant" % (path, variant["name"]))
    for key in OWN_KEYS:
        value = variant.get(key, OWN_DEFAULTS[key])
        if not same(value, base.get(key, OWN_DEFAULTS[key])):
            overrides[path + "#." + key] = value
    fields_differences(variant, base, path, overrides)
    children_differences(variant, base, path, overrides, additions)


def fields_differences(variant, base, path, overrides):
    ours, theirs = variant.get("components", []), base.get("components", [])
    if [c["type"] for c in ours] != [c["type"] for c in theirs]:
        raise NotAVariant("%s has the components %s, the base %s" % (path or "the root", [c["type"] for c in ours],
                                                                      [c["type"] for c in theirs]))
    for mine, its in zip(ours, theirs):
        if component(variant, mine["type"]) is not mine:
            if not same(mine, its):
                raise NotAVariant("%s: only the first %s can be overridden" % (path or "the root", mine["type"]))
            continue
        missing = [key for key in its if key not in mine]
        if missing:
            raise NotAVariant("%s#%s: the variant leaves out %s" % (path, mine["type"], missing))
        for key, value in mine.items():
            if key != "type" and (key not in its or not same(value, its[key])):
                overrides["%s#%s.%s" % (path, mine["type"], key)] = value


def children_differences(variant, base, path, overrides, additions):
    ours, theirs = variant.get("children", []), base.get("children", [])
    if [c["name"] for c in ours[:len(theirs)]] != [c["name"] for c in theirs]:
        raise NotAVariant("%s has the children %s, the base %s" % (path or "the root", [c["name"] for c in ours],
                                                                    [c["name"] for c in theirs]))
    for mine, its in zip(ours, theirs):
        object_differences(mine, its, path + "/" + mine["name"] if path else mine["name"], overrides, additions)
    if len(ours) > len(theirs):
        additions[path] = ours[len(theirs):]


def expand(file, base):
    """The object tree of a variant file over the tree of its base."""
    tree = copy.deepcopy(base)
    tree["name"] = file["name"]
    for key in OWN_KEYS:
        if key in file:
            tree[key] = file[key]
    for path, objects in file.get("add", {}).items():
        target = find(tree, path) if path else tree
        target.setdefault("children", []).extend(copy.deepcopy(objects))
    for key, value in file.get("set", {}).items():
        path, rest = key.split("#", 1)
        kind, field = rest.split(".", 1)
        target = find(tree, path) if path else tree
        if kind:
            component(target, kind)[field] = copy.deepcopy(value)
        else:
            target[field] = copy.deepcopy(value)
    return tree
