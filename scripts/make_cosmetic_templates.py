#!/usr/bin/env python3
"""Writes the cosmetic content: a default costume per hero of the backend catalog
(assets/Resources/Prefabs/Characters/DefaultCostumes/), a template per skin of the catalog
(assets/Resources/Prefabs/Skins/), and the catalog's costumes as downloadable content
(assets/Content/Android/costumes/, listed in assets/Content/catalog.json under the "Costumes/" key prefix,
with their sizes and checksums). Run again from the repository root after skins or costumes are added;
Prefabs/Skins/README.md says why each value is what it is."""
import json
import pathlib
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CATALOG = ROOT / "assets/backend/catalog.json"
PREFABS = ROOT / "assets/Resources/Prefabs"
CONTENT = ROOT / "assets/Content"
COSTUME_PREFIX = "Costumes/"  # the title data's settings_addressables.costumeAddressPrefix
BUNDLE = "costumes"

# Skin id: may another skin on the same area replace it, and its elements (name, covered areas, anchor bone,
# default placement: local position in metres, Euler angles in degrees, scale).
SKINS = {
    "s_sunglasses": (True, [("glasses", ["Eyes"], "head_bone", [0, 0.08, 0.17], [0, 0, 0], [1, 1, 1])]),
    "s_top_hat": (True, [("hat", ["Head"], "head_bone", [0, 0.26, 0], [0, 0, 0], [1, 1, 1])]),
    "s_pirate_hat": (True, [("hat", ["Head"], "head_bone", [0, 0.24, 0], [0, 0, 0], [1, 1, 1])]),
    "s_viking_helmet": (True, [("helmet", ["Head"], "head_bone", [0, 0.2, 0], [0, 0, 0], [1, 1, 1])]),
    "s_unicorn_hat": (True, [("hat", ["Head"], "head_bone", [0, 0.22, 0.04], [0, 0, 0], [1, 1, 1])]),
    "s_bandana": (True, [("bandana", ["Mouth"], "head_bone", [0, -0.04, 0.15], [0, 0, 0], [1, 1, 1])]),
    "s_mustache01": (False, [("mustache", ["Mouth"], "head_bone", [0, 0.0, 0.19], [0, 0, 0], [1, 1, 1])]),
    "s_gas_mask": (True, [("mask", ["Eyes", "Mouth"], "head_bone", [0, 0.02, 0.16], [0, 0, 0], [1, 1, 1])]),
    "s_cape": (True, [("collar", ["Back"], "breast_bone", [0, 0.1, -0.12], [0, 0, 0], [1, 1, 1]),
                      ("cloth", ["Back"], "middle_bone", [0, 0, -0.16], [10, 0, 0], [1, 1, 1]),
                      ("hem", ["Pelvis"], "pelvis_bone", [0, -0.1, -0.18], [15, 0, 0], [1, 1, 1])]),
    "s_backpack": (True, [("pack", ["Back"], "breast_bone", [0, -0.05, -0.2], [0, 0, 0], [1, 1, 1]),
                          ("left_strap", ["Chest"], "left_arm_bone", [0.05, 0, 0], [0, 0, -90], [1, 1, 1]),
                          ("right_strap", ["Chest"], "right_arm_bone", [-0.05, 0, 0], [0, 0, 90], [1, 1, 1]),
                          ("left_glove", ["LeftHand"], "left_hand_bone", [0, 0, 0], [0, 0, 0], [1, 1, 1]),
                          ("right_glove", ["RightHand"], "right_hand_bone", [0, 0, 0], [0, 0, 0], [1, 1, 1])]),
}


def dump(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(document, indent=1) + "\n"
    path.write_text(text)
    return text.encode()


def costume(name):
    """A costume that keeps the body's mesh and materials: the stand-in body has no render mesh yet."""
    return {"template": {"name": name, "components": [{"type": "Vorn.Character.Costume"}]}}


def skin(skin_id, destroy_when_overriden, elements):
    next_id = [2]

    def new_id():
        next_id[0] += 1
        return next_id[0]

    children, refs = [], []
    for name, areas, bone, position, rotation, scale in elements:
        object_id, element_id, mesh_id, renderer_id = new_id(), new_id(), new_id(), new_id()
        refs.append({"ref": element_id})
        children.append({"id": object_id, "name": name, "components": [{
            "id": element_id, "type": "Vorn.Character.SkinElement", "fields": {
                "skin": {"ref": 2}, "coveredAreas": areas, "anchorBone": bone,
                "presets": [{"targetId": "", "localPosition": position, "localRotation": rotation,
                             "localScale": scale}]}}],
            "children": [{"id": mesh_id, "name": name + "_mesh",
                          "components": [{"id": renderer_id, "type": "Engine.MeshRenderer"}]}]})
    return {"template": {"id": 1, "name": skin_id, "components": [{
        "id": 2, "type": "Vorn.Character.Skin",
        "fields": {"id": skin_id, "destroyWhenOverriden": destroy_when_overriden, "elements": refs}}],
        "children": children}}


def main():
    items = json.loads(CATALOG.read_text())
    for hero_id in [item["id"] for item in items if item.get("itemClass") == "hero"]:
        dump(PREFABS / "Characters/DefaultCostumes" / f"{hero_id}.json", costume(hero_id + "_costume"))
    for skin_id in [item["id"] for item in items if item.get("itemClass") == "skin"]:
        destroy_when_overriden, elements = SKINS[skin_id]
        dump(PREFABS / "Skins" / f"{skin_id}.json", skin(skin_id, destroy_when_overriden, elements))

    catalog_file = CONTENT / "catalog.json"
    catalog = json.loads(catalog_file.read_text())
    catalog["bundles"] = [b for b in catalog["bundles"] if b["name"] != BUNDLE]
    catalog["assets"] = [a for a in catalog["assets"] if a["bundle"] != BUNDLE]
    files = []
    for costume_id in [item["id"] for item in items if item.get("itemClass") == "costume"]:
        data = dump(CONTENT / "Android" / BUNDLE / f"{costume_id}.json", costume(costume_id))
        files.append({"name": f"{costume_id}.json", "size": len(data), "crc32": zlib.crc32(data)})
        catalog["assets"].append({"key": f"{COSTUME_PREFIX}{costume_id}.prefab", "bundle": BUNDLE,
                                  "file": f"{costume_id}.json", "template": True})
    catalog["bundles"].append({"name": BUNDLE, "address": "{ContentRoot}/{Platform}/" + BUNDLE, "files": files})
    dump(catalog_file, catalog)


if __name__ == "__main__":
    main()
