#!/usr/bin/env python3
"""Writes the paint weapons' skin content: a default skin and a default showcase model per paint weapon of
the backend catalog (assets/Resources/Prefabs/Paint/DefaultSkins/, DefaultShowcaseSkins/), the catalog's
paint-weapon skins and their showcase models as downloadable content (assets/Content/Android/
paint-weapon-skins/ and paint-weapon-showcase-skins/, listed in assets/Content/catalog.json under the
"PaintWeaponSkins/" and "PaintWeaponShowcaseSkins/" key prefixes, with their sizes and checksums), and on
every weapon template the skin point (under the held part) and the spawner (ids 945 to 947, at the end of their
lists). Run again from the repository root after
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
# The ragdoll's body part a showcase model is joined to: the right hand, with the grip in the palm (5 cm along
# the hand) and the barrel along the hand's forward axis.
HAND_PART = "right_hand_physics"
# Weapons a showcase ragdoll holds up with both arms; the roller is held in both hands before the pelvis.
TWO_HANDED = {"pw_assault", "pw_bazooka", "pw_dual_uzi", "pw_shotgun", "pw_sniper", "pw_umbrella"}
# The showcase roller's place, as the match's: 0.6 m before the pelvis and 0.2 m below it, each hand on its
# grip 0.2 m either side of the handle.
ROLLER = {"organLocalPos": [0, -0.2, 0.6], "leftHandAttachPos": [-0.2, 0.3, -0.2],
          "rightHandAttachPos": [0.2, 0.3, -0.2]}
# The ragdoll colliders the model's own must not push: the hands and arms that hold it and the breast.
HOLDING_PARTS = ["hand", "arm", "breast"]
POINT = "body"  # the attachment point every weapon has: the weapon's body, where its model hangs

SPAWNER_ID, POINT_OBJECT_ID, POINT_ID = 945, 946, 947
# The point rides on the held part (the `Hands`, or the roller's body, id 950), the only part whose pose the
# pure clients receive. Turned so that the model's forward is the aim and its up the world's in the arm's pose:
# the aimed kinds point the part's y at the aim with its -x up; the bazooka and umbrella hold its z along the
# hero's facing with the same -x up; the roller's body rolls unturned.
HELD_PART_ID = 950
POINT_ROTATION = {"pw_assault": [-90, 0, 90], "pw_dual_uzi": [-90, 0, 90], "pw_shotgun": [-90, 0, 90],
                  "pw_sniper": [-90, 0, 90], "pw_bazooka": [0, 0, 90], "pw_umbrella": [0, 0, 90]}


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
    """A light body joined to the ragdoll's hands (the roller's held in both before the pelvis); its renderers
    go with the ragdoll's visibility."""
    body = [{"id": 6, "type": "Engine.Rigidbody", "fields": {"mass": 0.5}},
            {"id": 7, "type": "Engine.BoxCollider", "fields": {"size": [0.15, 0.15, 0.5]}}]
    hold = {"id": 3, "type": "Vorn.Gameplay.Presentation.ShowcaseWeaponSetUpAligner", "fields": {
        "weapon": {"ref": 2}, "rigid": {"ref": 6}, "bodyOrgan": HAND_PART, "organLocalPos": [0, 0, 0.05]}}
    if weapon_id == "pw_roller":
        body = [{"id": 6, "type": "Engine.Rigidbody", "fields": {"mass": 2}},
                {"id": 7, "type": "Engine.CapsuleCollider", "fields": {"radius": 0.2, "height": 0.9,
                                                                       "direction": 0}}]
        hold = {"id": 3, "type": "Vorn.Gameplay.Presentation.ShowcaseWeaponRollerPhysics", "fields": dict(
            {"weapon": {"ref": 2}, "rigid": {"ref": 6}}, **ROLLER)}
    parts = [
        hold,
        {"id": 4, "type": "Vorn.Gameplay.Presentation.ShowcaseWeaponRendererVisibility", "fields": {
            "weapon": {"ref": 2}, "renderers": [{"ref": 11}]}},
        {"id": 8, "type": "Vorn.Gameplay.Presentation.ShowcaseWeaponIgnoreColliders", "fields": {
            "weapon": {"ref": 2}, "colliders": [{"ref": 7}], "collidersToIgnore": HOLDING_PARTS}}]
    if weapon_id in TWO_HANDED:
        parts.append({"id": 5, "type": "Vorn.Gameplay.Presentation.ShowcaseWeaponDualHandedHeroPhysics",
                      "fields": {"weapon": {"ref": 2}}})
    return {"template": {"id": 1, "name": name, "components": [
        {"id": 2, "type": "Vorn.Gameplay.Presentation.ShowcaseWeapon", "fields": {
            "id": weapon_id, "skinId": skin_id, "components": [{"ref": p["id"]} for p in parts]}}] + body + parts,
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


def arm(weapon_file, weapon_id):
    """Adds the spawner and the skin point, or writes them again where they already stand."""
    document = json.loads(weapon_file.read_text())
    template = document["template"]
    spawner = {"id": SPAWNER_ID, "type": "Vorn.Gameplay.Weapons.PaintWeaponSkinSpawner",
               "fields": {"targets": [{"ref": POINT_ID}]}}
    point = {"id": POINT_OBJECT_ID, "name": "SkinPoint"}
    if weapon_id in POINT_ROTATION:
        point["rotation"] = POINT_ROTATION[weapon_id]
    point["components"] = [
        {"id": POINT_ID, "type": "Vorn.Gameplay.Weapons.WeaponSkinTarget", "fields": {"id": POINT}}]
    # An older point on the weapon's root moves to the held part.
    template["children"] = [c for c in template.get("children", []) if c.get("id") != POINT_OBJECT_ID]
    held = next(c for c in template["children"] if c.get("id") == HELD_PART_ID)
    for entries, entry in ((template["components"], spawner), (held.setdefault("children", []), point)):
        at = next((i for i, c in enumerate(entries) if c.get("id") == entry["id"]), None)
        if at is None:
            entries.append(entry)
        else:
            entries[at] = entry
    dump(weapon_file, document)


def main():
    items = json.loads(CATALOG.read_text())
    for weapon_id in [item["id"] for item in items if item.get("itemClass") == "paint_weapon"]:
        dump(PAINT / "DefaultSkins" / f"{weapon_id}.json", skin(weapon_id))
        dump(PAINT / "DefaultShowcaseSkins" / f"{weapon_id}.json", showcase(weapon_id, weapon_id, ""))
        arm(PAINT / "Weapons" / f"{weapon_id}.json", weapon_id)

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
