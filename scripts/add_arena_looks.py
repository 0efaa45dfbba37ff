#!/usr/bin/env python3
"""Gives the arena scenes something to draw: a mesh that fits each solid collider, and a sun.

Every object under assets/Scenes with a box, sphere or capsule collider that is not a trigger gets a child
"<name>Look" holding a mesh filter of the built-in shape and a mesh renderer, placed and scaled to fill the
collider; every arena without a directional light gets a "Sun". The material follows what the object is:
floors, walls, moving parts (a rigid body or the Dynamic layer), deadly volumes, and platforms for the rest
(assets/Resources/Materials/Arena).

Idempotent: objects that already have their look are left alone, so it can run again after colliders are
added. New ids are taken from 65000-65499, the block kept for these objects. Each file keeps its layout
(indented, or one object a line), so the change is the added objects alone.

Usage: scripts/add_arena_looks.py
"""

import glob
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIRST_ID, LAST_ID = 65000, 65499
COLLIDERS = ("Engine.BoxCollider", "Engine.SphereCollider", "Engine.CapsuleCollider")


def layouts(document):
    yield "indented", json.dumps(document, indent=1) + "\n"
    objects = document.get("objects", [])
    yield "lines", '{"objects": [' + ",\n".join(json.dumps(o) for o in objects) + "\n]}\n"


def walk(objects):
    for entry in objects:
        yield entry
        yield from walk(entry.get("children", []))


def material_of(entry, components):
    name = entry.get("name", "").lower()
    types = {c.get("type") for c in components}
    if "Vorn.Character.DeadlyCollider" in types:
        return "Hazard"
    if "Engine.Rigidbody" in types or entry.get("layer") == "Dynamic":
        return "Moving"
    if "floor" in name or "ground" in name:
        return "Floor"
    if "wall" in name or "fence" in name:
        return "Wall"
    return "Platform"


def fitting(collider):
    """The look's local position, rotation and scale and its shape, for one collider."""
    fields = collider.get("fields", {})
    center = fields.get("center", [0, 0, 0])
    kind = collider["type"]
    if kind == "Engine.BoxCollider":
        return center, [0, 0, 0], fields.get("size", [1, 1, 1]), "Cube"
    radius = fields.get("radius", 0.5)
    if kind == "Engine.SphereCollider":
        return center, [0, 0, 0], [2 * radius] * 3, "Sphere"
    height = max(fields.get("height", 2), 2 * radius)
    direction = fields.get("direction", 1)
    rotation = [[0, 0, 90], [0, 0, 0], [90, 0, 0]][direction]
    return center, rotation, [2 * radius, height / 2, 2 * radius], "Capsule"


def main():
    taken = set()
    scenes = sorted(glob.glob(os.path.join(ROOT, "assets", "Scenes", "*.json")))
    documents = {}
    for path in scenes:
        with open(path) as f:
            text = f.read()
        document = json.loads(text)
        if not isinstance(document, dict) or "objects" not in document:
            continue
        layout = next((name for name, out in layouts(document) if out == text), None)
        if layout is None:
            sys.exit(f"add_arena_looks: {path} is in a layout this script would not keep")
        documents[path] = (document, layout)
        for entry in walk(document["objects"]):
            taken.add(entry.get("id"))
            taken.update(c.get("id") for c in entry.get("components", []))

    next_id = FIRST_ID

    def new_id():
        nonlocal next_id
        while next_id in taken:
            next_id += 1
        if next_id > LAST_ID:
            sys.exit("add_arena_looks: the id block 65000-65499 is used up")
        taken.add(next_id)
        return next_id

    for path, (document, layout) in documents.items():
        changed = False
        for entry in list(walk(document["objects"])):
            components = entry.get("components", [])
            solid = [c for c in components if c.get("type") in COLLIDERS and not c.get("fields", {}).get("isTrigger")]
            if not solid:
                continue
            look_name = entry.get("name", "Object") + "Look"
            children = entry.setdefault("children", [])
            if any(child.get("name") == look_name for child in children):
                continue
            position, rotation, scale, shape = fitting(solid[0])
            children.append({
                "id": new_id(),
                "name": look_name,
                "position": position,
                "rotation": rotation,
                "scale": scale,
                "components": [
                    {"id": new_id(), "type": "Engine.MeshFilter", "fields": {"mesh": shape}},
                    {"id": new_id(), "type": "Engine.MeshRenderer",
                     "fields": {"materials": [{"asset": "Materials/Arena/" + material_of(entry, components)}]}},
                ],
            })
            changed = True
        lit = any(c.get("type") == "Engine.Light" for e in walk(document["objects"]) for c in e.get("components", []))
        if not lit:
            document["objects"].append({
                "id": new_id(),
                "name": "Sun",
                "rotation": [50, -30, 0],
                "components": [{"id": new_id(), "type": "Engine.Light",
                                "fields": {"type": "Directional", "shadows": "Soft", "color": [1, 0.96, 0.88, 1],
                                           "intensity": 1}}],
            })
            changed = True
        if changed:
            text = dict(layouts(document))[layout]
            with open(path, "w") as f:
                f.write(text)
            print(f"add_arena_looks: {os.path.relpath(path, ROOT)}")


if __name__ == "__main__":
    main()
