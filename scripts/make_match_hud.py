#!/usr/bin/env python3
"""Places the end screens, the race list, the touch controls and the team intro's player cards in the match
HUD template, then copies the template into every scene that carries it, so that the scenes' copies stay
equal to it.

The end screens come from their own templates under Prefabs/UI/Hud/ (kept as the screens' sources), with
their ids moved into this script's range. Running it again gives the same files.
"""

import copy
import glob
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
UI = os.path.join(ROOT, "assets", "Resources", "Prefabs", "UI")
HUD_TEMPLATE = os.path.join(UI, "MatchHUD.json")
HUD_ID = 64000
FIRST_ID, LAST_ID = 67000, 67499
# The team intro's player cards.
CARD_IDS = (74000, 74999)
CARDS_A_SIDE = 12
# The local player's name on a card, as on the result screen's cards.
LOCAL_NAME_COLOR = [1, 0.92156863, 0.015686275, 1]
# The children this script owns: replaced on every run.
PLACED = ("final_result", "reward_result", "race_progress")
RACE_ROWS = 6


class Ids:
    def __init__(self, first=FIRST_ID, last=LAST_ID):
        self.next = first
        self.last = last

    def take(self):
        if self.next > self.last:
            raise SystemExit("the HUD's placed objects ran out of ids")
        taken = self.next
        self.next += 1
        return taken


def walk_ids(node, found):
    if isinstance(node, dict):
        if isinstance(node.get("id"), int):
            found.append(node["id"])
        for value in node.values():
            walk_ids(value, found)
    elif isinstance(node, list):
        for value in node:
            walk_ids(value, found)


def remap(node, mapping):
    if isinstance(node, dict):
        for key, value in node.items():
            if key in ("id", "ref") and isinstance(value, int) and value in mapping:
                node[key] = mapping[value]
            else:
                remap(value, mapping)
    elif isinstance(node, list):
        for value in node:
            remap(value, mapping)


def copied(name, ids, screen_type, object_name):
    """The screen's template tree under a new name, every id renumbered; returns it and the screen's id."""
    with open(os.path.join(UI, "Hud", name + ".json"), encoding="utf-8") as file:
        tree = copy.deepcopy(json.load(file)["template"])
    tree["name"] = object_name
    for component in tree["components"]:
        if component["type"] == screen_type and "id" not in component:
            component["id"] = -1
    found = []
    walk_ids(tree, found)
    mapping = {old: ids.take() for old in found}
    remap(tree, mapping)
    screen = next(c for c in tree["components"] if c["type"] == screen_type)
    return tree, screen["id"]


def rect(ids):
    return {"id": ids.take(), "type": "Engine.UI.RectTransform"}


def node(ids, name, components, children=None, active=True):
    made = {"id": ids.take(), "name": name}
    if not active:
        made["active"] = False
    made["components"] = [rect(ids)] + components
    if children:
        made["children"] = children
    return made


def text(ids, name):
    label = {"id": ids.take(), "type": "Engine.UI.Label"}
    localized = {"id": ids.take(), "type": "Vorn.UI.LocalizedUIText", "fields": {"text": {"ref": label["id"]}}}
    return node(ids, name, [label, localized]), localized["id"]


def image(ids, name, active=True):
    picture = {"id": ids.take(), "type": "Engine.UI.Image"}
    return node(ids, name, [picture], active=active), picture["id"]


def tweened_number(ids, name):
    """A number label that counts to each new value, as the card's level and trophies do."""
    shown, localized_id = text(ids, name)
    tweener = {"id": ids.take(), "type": "Vorn.UI.UINumericalTextTweener", "fields": {"text": {"ref": localized_id}}}
    shown["components"].append(tweener)
    return shown, tweener["id"]


def player_card(ids, name):
    """A free player card: picture, name, level and trophies; the intro has no score to show yet."""
    avatar, avatar_id = image(ids, "avatar")
    label = {"id": ids.take(), "type": "Engine.UI.Label"}
    name_node = node(ids, "name", [label])
    level, level_id = tweened_number(ids, "level")
    trophies, trophies_id = tweened_number(ids, "trophies")
    card = {
        "id": ids.take(),
        "type": "Vorn.Gameplay.Hud.PlayerVisualizerUI",
        "fields": {
            "avatarImage": {"ref": avatar_id},
            "nameText": {"ref": label["id"]},
            "levelText": {"ref": level_id},
            "trophiesText": {"ref": trophies_id},
            "localPlayerNameColor": LOCAL_NAME_COLOR,
        },
    }
    return node(ids, name, [card], [avatar, name_node, level, trophies], active=False), card["id"]


def team_intro_cards(hud):
    """Twelve free cards a side under the team intro's two lists, wired to its module."""
    ids = Ids(*CARD_IDS)
    intro = next(child for child in hud["children"] if child["name"] == "team_intro")
    module = next(c for c in hud["components"] if c["type"] == "Vorn.Gameplay.Hud.TeamIntroUI")
    for list_name, field in (("local_players", "localPlayers"), ("opponent_players", "opponentPlayers")):
        holder = next(child for child in intro["children"] if child["name"] == list_name)
        cards = [player_card(ids, "player_card_%d" % i) for i in range(CARDS_A_SIDE)]
        holder["children"] = [card for card, _ in cards]
        module["fields"][field] = [{"ref": card_id} for _, card_id in cards]


def race_list(ids):
    rows = []
    refs = []
    for team in range(1, RACE_ROWS + 1):
        picture, picture_id = image(ids, "player_image")
        name, name_id = text(ids, "name")
        progress, progress_id = text(ids, "progress")
        position, position_id = text(ids, "position")
        row = {
            "id": ids.take(),
            "type": "Vorn.Gameplay.Hud.PlayerProgressElementUI",
            "fields": {
                "playerImage": {"ref": picture_id},
                "playerNameText": {"ref": name_id},
                "progressText": {"ref": progress_id},
                "positionText": {"ref": position_id},
                "targetTeamId": team,
            },
        }
        refs.append({"ref": row["id"]})
        rows.append(node(ids, "racer_%d" % team, [row], [picture, name, progress, position], active=False))
    module = {"id": ids.take(), "type": "Vorn.Gameplay.Hud.PlayerProgressUI", "fields": {"elements": refs}}
    return node(ids, "race_progress", [module], rows, active=False), module["id"]


def kit_button(ids, name, button_name, toggle=False, extra=None, children=None):
    button = {"id": ids.take(), "type": "Engine.TouchButton", "fields": {"buttonName": button_name}}
    if toggle:
        button["fields"]["toggle"] = True
    components = [{"id": ids.take(), "type": "Engine.UI.Image"}, {"id": ids.take(), "type": "Engine.UI.KitControlPointer"},
                  button] + (extra or [])
    return node(ids, name, components, children), button["id"]


def stick(ids, name, horizontal, vertical):
    joystick = {"id": ids.take(), "type": "Engine.Joystick",
                "fields": {"horizontalAxisName": horizontal, "verticalAxisName": vertical}}
    components = [{"id": ids.take(), "type": "Engine.UI.Image"}, {"id": ids.take(), "type": "Engine.UI.KitControlPointer"},
                  joystick]
    return node(ids, name, components), joystick["id"]


def controls(ids, element_id):
    move, _ = stick(ids, "move", "horizontal", "vertical")
    aim, aim_id = stick(ids, "aim", "aim_horizontal", "aim_vertical")
    jump, jump_id = kit_button(ids, "jump", "jump")
    dive, dive_id = kit_button(ids, "dive", "dive")
    lift, lift_id = kit_button(ids, "lift", "lift", toggle=True)
    power_fill = {"id": ids.take(), "type": "Engine.ButtonFill", "fields": {}}
    power = node(ids, "power", [{"id": ids.take(), "type": "Engine.UI.Image"}, power_fill], active=False)
    hit, hit_id = kit_button(ids, "hit", "hit", children=[power])
    power_fill["fields"]["button"] = {"ref": hit_id}

    super_ico, super_ico_id = image(ids, "super_ico")
    energy_fill, energy_fill_id = image(ids, "energy_fill")
    ready_element = {"id": ids.take(), "type": "Vorn.UI.UIAutonomeElement", "fields": {"disableBy": "GameObject"}}
    ready = node(ids, "ready", [ready_element], active=False)
    super_button = {
        "id": ids.take(),
        "type": "Vorn.Gameplay.Hud.DigitalSuperpowerButton",
        "fields": {
            "buttonName": "super",
            "superIco": {"ref": super_ico_id},
            "readyUIElement": {"ref": ready_element["id"]},
            "energyFill": {"ref": energy_fill_id},
        },
    }
    super_node = node(ids, "super", [{"id": ids.take(), "type": "Engine.UI.Image"},
                                     {"id": ids.take(), "type": "Engine.UI.KitControlPointer"}, super_button],
                      [super_ico, energy_fill, ready])

    state_image = {"id": ids.take(), "type": "Engine.UI.Image"}
    state = {"id": ids.take(), "type": "Vorn.Gameplay.Hud.UIPaintWeaponState", "fields": {"image": {"ref": state_image["id"]}}}
    paint_state = node(ids, "paint_weapon_state", [state_image, {"id": ids.take(), "type": "Vorn.UI.UIAutonomeButton"}, state],
                       active=False)

    controller = {
        "id": ids.take(),
        "type": "Vorn.Gameplay.Hud.UIInputController",
        "fields": {
            "uiElement": {"ref": element_id},
            "lift": {"ref": lift_id},
            "jump": {"ref": jump_id},
            "hit": {"ref": hit_id},
            "dive": {"ref": dive_id},
            "aimJoystick": {"ref": aim_id},
            "superButton": {"ref": super_button["id"]},
            "hitPower": {"ref": power_fill["id"]},
            "paintWeaponStateButton": {"ref": state["id"]},
        },
    }
    return controller, [move, aim, jump, dive, lift, hit, super_node, paint_state]


def build_template():
    with open(HUD_TEMPLATE, encoding="utf-8") as file:
        template = json.load(file)
    hud = template["template"]
    ids = Ids()
    hud["children"] = [child for child in hud["children"] if child["name"] not in PLACED]

    final_result, final_id = copied("FinalResultUI", ids, "Vorn.Gameplay.FinalResultUI", "final_result")
    reward_result, reward_id = copied("MatchRewardResultUI", ids, "Vorn.Gameplay.Hud.MatchRewardResultUI",
                                      "reward_result")
    progress, progress_id = race_list(ids)

    in_match = next(child for child in hud["children"] if child["name"] == "hud")
    holder = next(child for child in in_match["children"] if child["name"] == "controls")
    element = next(c for c in holder["components"] if c["type"] == "Vorn.UI.UIAutonomeElement")
    holder["components"] = [c for c in holder["components"] if c["type"] != "Vorn.Gameplay.Hud.UIInputController"]
    controller, control_children = controls(ids, element["id"])
    holder["components"].append(controller)
    holder["children"] = control_children

    hud["children"] += [progress, final_result, reward_result]
    team_intro_cards(hud)
    root = next(c for c in hud["components"] if c["type"] == "Vorn.Gameplay.Hud.GameUI")
    root["fields"].update({
        "finalResultUI": {"ref": final_id},
        "rewardResultUI": {"ref": reward_id},
        "playerProgressUI": {"ref": progress_id},
        "inputController": {"ref": controller["id"]},
    })
    return template


def dump(data, one_object_a_line):
    if not one_object_a_line:
        return json.dumps(data, indent=1, ensure_ascii=False) + "\n"
    lines = ",\n".join(json.dumps(o, ensure_ascii=False) for o in data["objects"])
    return '{"objects": [' + lines + "\n]}\n"


def is_bare_result_screen(obj):
    # The placeholder the scenes held before the HUD carried the screen.
    return (obj.get("name") == "FinalResultUI" and not obj.get("children") and
            [c["type"] for c in obj.get("components", [])] == ["Vorn.Gameplay.FinalResultUI"])


def main():
    template = build_template()
    with open(HUD_TEMPLATE, "w", encoding="utf-8") as file:
        file.write(dump(template, False))
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "Scenes", "*.json"))):
        with open(path, encoding="utf-8") as file:
            raw = file.read()
        scene = json.loads(raw)
        objects = scene.get("objects")
        if not isinstance(objects, list) or not any(o.get("id") == HUD_ID for o in objects):
            continue
        one_a_line = dump(scene, True) == raw
        if not one_a_line and dump(scene, False) != raw:
            raise SystemExit("%s: unknown layout" % path)
        scene["objects"] = [copy.deepcopy(template["template"]) if o.get("id") == HUD_ID else o
                            for o in objects if not is_bare_result_screen(o)]
        with open(path, "w", encoding="utf-8") as file:
            file.write(dump(scene, one_a_line))


if __name__ == "__main__":
    main()
