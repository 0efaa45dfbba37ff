#!/usr/bin/env python3
"""Writes the paint weapons' skin content: a default skin per paint weapon of the backend catalog
(assets/Resources/Prefabs/Paint/DefaultSkins/), the catalog's paint-weapon skins as downloadable content
(assets/Content/Android/paint-weapon-skins/, listed in assets/Content/catalog.json under the
"PaintWeaponSkins/" key prefix, with their sizes and checksums), and on every weapon template the skin
point and spawner (ids 950 and up, at the end of its lists). Run again from the repository root after
weapons or skins are added; Prefabs/Paint/README.md says why each value is what it is."""
import json
import pathlib
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CATALOG = ROOT / "assets/backend/catalog.json"
PAINT = ROOT / "assets/Resources/Prefabs/Paint"
CONTENT = ROOT / "assets/Content"
SKIN_PREFIX = "PaintWeaponSkins/"  # the title data's settings_addressables.paintWeaponSkinAddressPrefix
BUNDLE = "paint-weapon-skins"
POINT = "body"  # the attachment point every weapon has: the weapon's body, where its model hangs

SPAWNER_ID, POINT_OBJECT_ID, POINT_ID = 950, 951, 952


def dump(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(document, indent=1) + "\n"
    path.write_text(text)
    return text.encode()


def skin(name):
    """One part on the weapon's body point, shown while the weapon is Active; its mesh is a stand-in."""
    return {"template": {"id": 1, "name": name, "components": [
        {"id": 2, "type": "Vorn.Gameplay.Weapons.WeaponSkin", "fields": {"elements": [{"ref": 4}]}}],
        "children": [{"id": 3, "name": "model", "components": [
            {"id": 4, "type": "Vorn.Gameplay.Weapons.WeaponSkinTransformChild",
             "fields": {"targetStates": [1], "targetId": POINT}},
            {"id": 5, "type": "Engine.MeshRenderer"}]}]}}


def arm(weapon_file):
    document = json.loads(weapon_file.read_text())
    template = document["template"]
    template["components"] = [c for c in template["components"] if c.get("id") != SPAWNER_ID]
    template["children"] = [c for c in template.get("children", []) if c.get("id") != POINT_OBJECT_ID]
    template["components"].append({"id": SPAWNER_ID, "type": "Vorn.Gameplay.Weapons.PaintWeaponSkinSpawner",
                                   "fields": {"targets": [{"ref": POINT_ID}]}})
    template["children"].append({"id": POINT_OBJECT_ID, "name": "SkinPoint", "components": [
        {"id": POINT_ID, "type": "Vorn.Gameplay.Weapons.WeaponSkinTarget", "fields": {"id": POINT}}]})
    dump(weapon_file, document)


def main():
    items = json.loads(CATALOG.read_text())
    for weapon_id in [item["id"] for item in items if item.get("itemClass") == "paint_weapon"]:
        dump(PAINT / "DefaultSkins" / f"{weapon_id}.json", skin(weapon_id))
        arm(PAINT / "Weapons" / f"{weapon_id}.json")

    catalog_file = CONTENT / "catalog.json"
    catalog = json.loads(catalog_file.read_text())
    catalog["bundles"] = [b for b in catalog["bundles"] if b["name"] != BUNDLE]
    catalog["assets"] = [a for a in catalog["assets"] if a["bundle"] != BUNDLE]
    files = []
    for skin_id in [item["id"] for item in items if item.get("itemClass") == "paint_weapon_skin"]:
        data = dump(CONTENT / "Android" / BUNDLE / f"{skin_id}.json", skin(skin_id))
        files.append({"name": f"{skin_id}.json", "size": len(data), "crc32": zlib.crc32(data)})
        catalog["assets"].append({"key": f"{SKIN_PREFIX}{skin_id}.prefab", "bundle": BUNDLE,
                                  "file": f"{skin_id}.json", "template": True})
    catalog["bundles"].append({"name": BUNDLE, "address": "{ContentRoot}/{Platform}/" + BUNDLE, "files": files})
    dump(catalog_file, catalog)


if __name__ == "__main__":
    main()
