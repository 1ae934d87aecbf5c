"""Reading and writing the object trees of scene and template files: components and children by name,
and the two layouts the files are written in."""
import json


def component(obj, kind):
    for c in obj.get("components", []):
        if c["type"] == kind:
            return c
    return None


def child(obj, name):
    for c in obj.get("children", []):
        if c["name"] == name:
            return c
    return None


def find(obj, path):
    for name in path.split("/"):
        obj = child(obj, name) if obj else None
    return obj


def put_child(obj, new):
    """Adds `new` as the last child, or replaces the child of its name where it is."""
    children = obj.setdefault("children", [])
    for i, c in enumerate(children):
        if c["name"] == new["name"]:
            children[i] = new
            return
    children.append(new)


def scene_text(value, column=0, width=118):
    """The scene file's own layout: what fits on a line stays on it, the rest aligned under its opener."""
    flat = json.dumps(value, ensure_ascii=False)
    if not isinstance(value, (dict, list)) or not value or column + len(flat) <= width:
        return flat
    pad = " " * (column + 1)
    if isinstance(value, dict):
        parts = []
        for key, item in value.items():
            head = json.dumps(key, ensure_ascii=False) + ": "
            parts.append(head + scene_text(item, column + 1 + len(head), width))
        return "{" + (",\n" + pad).join(parts) + "}"
    return "[" + (",\n" + pad).join(scene_text(item, column + 1, width) for item in value) + "]"


def layout_of(raw):
    """Writes a value the way `raw` was written, so that a dressed file differs only where it is dressed."""
    data = json.loads(raw)
    if json.dumps(data, indent=1) + "\n" == raw:
        return lambda value: json.dumps(value, indent=1) + "\n"
    return lambda value: scene_text(value) + "\n"
