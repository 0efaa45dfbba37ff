#!/usr/bin/env python3
"""Puts the swimming creature on every hero template of the backend catalog
(assets/Resources/Prefabs/Characters/<id>.json): a `SwimCreature` child, last of the template's children, with
the clients' swimming effects (PaintSwimFX, PaintSwimSplatFX), its animator, a skinned mesh that takes the
hero's mesh when it swims and leans into turns, and an ink tank shown while swimming; mesh and tank are
hidden in the file, so a program without the paint weapons never shows them. Ids 9001 and up. Run
again from the repository root after heroes are added; Prefabs/Characters/README.md says why each value is
what it is."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CATALOG = ROOT / "assets/backend/catalog.json"
CHARACTERS = ROOT / "assets/Resources/Prefabs/Characters"
NAME = "SwimCreature"


def creature():
    return {"id": 9001, "name": NAME, "components": [
        {"id": 9002, "type": "Engine.Animator"},
        {"id": 9003, "type": "Vorn.Gameplay.Weapons.PaintSwimFX", "fields": {
            "animator": {"ref": 9002}, "inkTankParent": {"ref": 9007}, "meshRenderer": {"ref": 9005},
            "teamColorReference": {"renderer": {"ref": 9005}, "materialIndex": 0, "propertyName": "_Color"},
            "animatorSpeedMultiplier": {"min": 0.5, "max": 1.5}}},
        {"id": 9004, "type": "Vorn.Gameplay.Weapons.PaintSwimSplatFX", "fields": {
            "paintSize": 1.0, "splatVisualizers": [{"resourcePath": "Prefabs/Paint/Splats/PaintSplat"}]}}],
        "children": [
            {"id": 9010, "name": "Mesh", "active": False, "components": [
                {"id": 9005, "type": "Engine.SkinnedMeshRenderer"},
                {"id": 9006, "type": "Vorn.Gameplay.Weapons.WeaponSwimBodyLeanAnimator", "fields": {
                    "bendVelocityRange": {"min": -6, "max": 6},
                    "sidewayTargets": [{"target": {"ref": 9011}, "min": [0, 0, -25], "max": [0, 0, 25]}]}}],
             "children": [{"id": 9011, "name": "Spine"}]},
            {"id": 9012, "name": "InkTank", "active": False, "position": [0, 0.35, -0.2], "components": [
                {"id": 9007, "type": "Vorn.Components.LookAtTarget"}]}]}


def main():
    items = json.loads(CATALOG.read_text())
    for hero_id in [item["id"] for item in items if item.get("itemClass") == "hero"]:
        path = CHARACTERS / f"{hero_id}.json"
        if not path.exists():
            continue
        document = json.loads(path.read_text())
        template = document["template"]
        template["children"] = [c for c in template.get("children", []) if c.get("name") != NAME]
        template["children"].append(creature())
        path.write_text(json.dumps(document, indent=1) + "\n")


if __name__ == "__main__":
    main()
