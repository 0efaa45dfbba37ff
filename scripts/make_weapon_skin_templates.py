#!/usr/bin/env python3
"""Writes the paint weapons' skin content: a default skin and a default showcase model per paint weapon of
the backend catalog (assets/Resources/Prefabs/Paint/DefaultSkins/, DefaultShowcaseSkins/), the catalog's
paint-weapon skins and their showcase models as downloadable content (assets/Content/Android/
paint-weapon-skins/ and paint-weapon-showcase-skins/, listed in assets/Content/catalog.json under the
"PaintWeaponSkins/" and "PaintWeaponShowcaseSkins/" key prefixes, with their sizes and checksums), and on
every weapon template the skin point and spawner (ids 945 to 947, at the end of its lists). Run again from the repository root after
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
SHOWCASE_PREFIX = "PaintWeaponShowcaseSkins/"  # settings_addressables.paintWeaponShowcaseSkinAddressPrefix
SHOWCASE_BUNDLE = "paint-weapon-showcase-skins"
# The render bone a showcase model hangs on until the menu's ragdoll holds it with joints: the right hand,
# with the grip in the palm and the barrel along the hand's forward axis.
HAND_BONE = "right_hand"
# Weapons a showcase ragdoll holds up with both arms; the roller is pushed at the pelvis instead.
TWO_HANDED = {"pw_assault", "pw_bazooka", "pw_dual_uzi", "pw_shotgun", "pw_sniper", "pw_umbrella"}
POINT = "body"  # the attachment point every weapon has: the weapon's body, where its model hangs

SPAWNER_ID, POINT_OBJECT_ID, POINT_ID = 945, 946, 947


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


def showcase(name, weapon_id, skin_id):
    """The model follows the hand bone; its renderers go with the ragdoll's visibility."""
    parts = [
        {"id": 3, "type": "Vorn.Gameplay.Presentation.ShowcaseWeaponFollowBoneTransform", "fields": {
            "weapon": {"ref": 2}, "bone": HAND_BONE, "followPosition": True, "followRotation": True,
            "presets": [{"targetId": "", "localPosition": [0, 0, 0.05], "localRotation": [0, 0, 0],
                         "localScale": [1, 1, 1]}]}},
        {"id": 4, "type": "Vorn.Gameplay.Presentation.ShowcaseWeaponRendererVisibility", "fields": {
            "weapon": {"ref": 2}, "renderers": [{"ref": 11}]}}]
    if weapon_id in TWO_HANDED:
        parts.append({"id": 5, "type": "Vorn.Gameplay.Presentation.ShowcaseWeaponDualHandedHeroPhysics",
                      "fields": {"weapon": {"ref": 2}}})
    return {"template": {"id": 1, "name": name, "components": [
        {"id": 2, "type": "Vorn.Gameplay.Presentation.ShowcaseWeapon", "fields": {
            "id": weapon_id, "skinId": skin_id, "components": [{"ref": p["id"]} for p in parts]}}] + parts,
        "children": [{"id": 10, "name": "model", "components": [{"id": 11, "type": "Engine.MeshRenderer"}]}]}}


def content(catalog, bundle, prefix, documents):
    catalog["bundles"] = [b for b in catalog["bundles"] if b["name"] != bundle]
    catalog["assets"] = [a for a in catalog["assets"] if a["bundle"] != bundle]
    files = []
    for skin_id, document in documents:
        data = dump(CONTENT / "Android" / bundle / f"{skin_id}.json", document)
        files.append({"name": f"{skin_id}.json", "size": len(data), "crc32": zlib.crc32(data)})
        catalog["assets"].append({"key": f"{prefix}{skin_id}.prefab", "bundle": bundle,
                                  "file": f"{skin_id}.json", "template": True})
    catalog["bundles"].append({"name": bundle, "address": "{ContentRoot}/{Platform}/" + bundle, "files": files})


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
        dump(PAINT / "DefaultShowcaseSkins" / f"{weapon_id}.json", showcase(weapon_id, weapon_id, ""))
        arm(PAINT / "Weapons" / f"{weapon_id}.json")

    catalog_file = CONTENT / "catalog.json"
    catalog = json.loads(catalog_file.read_text())
    skins = [item for item in items if item.get("itemClass") == "paint_weapon_skin"]
    content(catalog, BUNDLE, SKIN_PREFIX, [(item["id"], skin(item["id"])) for item in skins])
    content(catalog, SHOWCASE_BUNDLE, SHOWCASE_PREFIX,
            [(item["id"], showcase(item["id"], json.loads(item["customData"])["paintWeaponId"], item["id"]))
             for item in skins])
    dump(catalog_file, catalog)

if __name__ == "__main__":
    main()
