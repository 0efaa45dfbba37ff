#!/usr/bin/env python3
"""Writes one character template per hero of the backend catalog to assets/Resources/Prefabs/Characters/.

Every hero shares the stand-in body; run again from the repository root after heroes are added."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CATALOG = ROOT / "assets/backend/catalog.json"
OUT = ROOT / "assets/Resources/Prefabs/Characters"


def template(hero_id):
    return {"template": {
        "id": 1, "name": hero_id, "layer": "Hero",
        "components": [
            {"id": 2, "type": "Netcode.NetworkIdentity"},
            {"id": 3, "type": "Vorn.Networking.NetworkCharacter"},
            {"id": 4, "type": "Vorn.Character.StatusHandler"},
            {"id": 5, "type": "Vorn.Character.Hero"}],
        "children": [{"id": 6, "name": "bones", "children": [
            {"id": 7, "name": "pelvis_bone", "position": [0, 0.9, 0]},
            {"id": 8, "name": "breast_bone", "position": [0, 1.3, 0]}]}]}}


def main():
    heroes = [item["id"] for item in json.loads(CATALOG.read_text()) if item.get("itemClass") == "hero"]
    OUT.mkdir(parents=True, exist_ok=True)
    for hero_id in heroes:
        (OUT / f"{hero_id}.json").write_text(json.dumps(template(hero_id), indent=1) + "\n")


if __name__ == "__main__":
    main()
