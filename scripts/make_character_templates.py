#!/usr/bin/env python3
"""Writes one character template per hero of the backend catalog to assets/Resources/Prefabs/Characters/,
the ragdoll preset they share to assets/Resources/Prefabs/Characters/Presets/HeroRagdollPreset.json, and
each hero's afterimage template to assets/Resources/Prefabs/Characters/SnapshotEffect/<id>_snapshot.json.

Every hero shares one body: the render skeleton below, the preset built on it, and the mesh drawn on it
(assets/Resources/Meshes/Characters/HeroBody.json with its two materials). Run again from the
repository root after heroes are added or the body changes; Presets/README.md says why each value is what
it is."""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CATALOG = ROOT / "assets/backend/catalog.json"
OUT = ROOT / "assets/Resources/Prefabs/Characters"
PRESET = "Prefabs/Characters/Presets/HeroRagdollPreset"
# Seconds between two pose messages of one hero to one client (bench/hero_pose_bench chose it).
POSE_SEND_INTERVAL = 0.125
SNAPSHOT_MATERIAL = "Prefabs/Characters/SnapshotEffect/SnapshotMaterial"
# The over-head status overlay every hero carries (its own template, copied in with fresh ids).
STATUS_OVERLAY = ROOT / "assets/Resources/Prefabs/UI/Overlays/PlayerStatus.json"

# Render bones: name, parent, offset from the parent bone in world axes (metres, the hero facing +Z,
# left -X). Each bone sits at the joint its part turns about; the feet have no bone.
BONES = [
    ("pelvis_bone", None, (0, 0.9, 0)),
    ("left_femur_bone", "pelvis_bone", (-0.12, -0.05, 0)),
    ("left_knee_bone", "left_femur_bone", (0, -0.35, 0)),
    ("right_femur_bone", "pelvis_bone", (0.12, -0.05, 0)),
    ("right_knee_bone", "right_femur_bone", (0, -0.35, 0)),
    ("middle_bone", "pelvis_bone", (0, 0.2, 0)),
    ("breast_bone", "middle_bone", (0, 0.2, 0)),
    ("head_bone", "breast_bone", (0, 0.3, 0)),
    ("left_shoulder_bone", "breast_bone", (-0.2, 0.1, 0)),
    ("left_arm_bone", "left_shoulder_bone", (-0.2, 0, 0)),
    ("left_hand_bone", "left_arm_bone", (-0.2, 0, 0)),
    ("right_shoulder_bone", "breast_bone", (0.2, 0.1, 0)),
    ("right_arm_bone", "right_shoulder_bone", (0.2, 0, 0)),
    ("right_hand_bone", "right_arm_bone", (0.2, 0, 0)),
    ("anchor_bone", "pelvis_bone", (0, 0, 0)),
    ("anchor_sphere_bone", "anchor_bone", (0, -0.78, 0)),
]

# The shoulder and arm bones' world turn about Z (degrees): the poses read their up axis as the limb's
# direction from the shoulder towards the hand, so the left arm's up is -X and the right arm's +X. The hands
# keep the world's axes like every other bone: no pose reads a hand's axes, and the rest poses measured per
# hero kind keep every bone but the upper arms in the pelvis's axes.
ARM_TURN = {"left": 90, "right": -90}


def world_turn(name):
    side = name.split("_")[0]
    return ARM_TURN[side] if side in ARM_TURN and name.split("_")[1] in ("shoulder", "arm") else 0


def turn_z(vector, degrees):
    """The vector turned about Z by the engine's Euler (0, 0, degrees)."""
    if degrees == 0:
        return list(vector)
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    x, y, z = vector

    def tidy(value):
        value = round(value, 6) + 0.0
        return int(value) if value.is_integer() else value
    return [tidy(x * c - y * s), tidy(x * s + y * c), z]


def to_local(name, vector):
    """A world-axis vector in the given bone's own axes."""
    return turn_z(vector, -world_turn(name))


def skeleton(first_id, bones=BONES):
    """The "bones" node with the bones nested as their parents say."""
    next_id = [first_id]

    def node(name, position, turn=0):
        next_id[0] += 1
        made = {"id": next_id[0], "name": name, "position": list(position)}
        if turn:
            made["rotation"] = [0, 0, turn]
        made["children"] = []
        return made

    root = node("bones", (0, 0, 0))
    del root["position"]
    made = {}
    for name, parent, offset in bones:
        turn = world_turn(name) - (world_turn(parent) if parent else 0)
        made[name] = node(name, to_local(parent, offset) if parent else offset, turn)
        (made[parent]["children"] if parent else root["children"]).append(made[name])
    for item in [root, *made.values()]:
        if not item["children"]:
            del item["children"]
    return root


# The bones skins hang on, in the skin target's order.
SKIN_ANCHORS = ["head_bone", "breast_bone", "middle_bone", "pelvis_bone",
                "left_arm_bone", "left_hand_bone", "right_arm_bone", "right_hand_bone"]


def bone_ids(node, ids):
    ids[node["name"]] = node["id"]
    for child in node.get("children", []):
        bone_ids(child, ids)
    return ids


def template(hero_id):
    bones = skeleton(7)
    ids = bone_ids(bones, {})
    skin_target = {"id": max(ids.values()) + 1, "type": "Vorn.Character.HeroSkinTarget",
                   "fields": {"id": hero_id, "anchors": [{"ref": ids[name]} for name in SKIN_ANCHORS]}}
    return add_particles(add_shadow(add_body(ids, add_presentation({"template": {
        "id": 1, "name": hero_id, "layer": "Hero",
        "components": [
            {"id": 2, "type": "Netcode.NetworkIdentity"},
            {"id": 3, "type": "Vorn.Networking.NetworkCharacter"},
            # README.md beside the templates says why the poses go out every 0.125 s.
            {"id": 4, "type": "Vorn.Networking.NetworkTransform", "fields": {"m_SendInterval": POSE_SEND_INTERVAL}},
            {"id": 5, "type": "Vorn.Character.RagdollMaker", "fields": {"preset": {"asset": PRESET}}},
            {"id": 6, "type": "Vorn.Character.StatusHandler"},
            skin_target,
            {"id": 7, "type": "Vorn.Character.Hero", "fields": {"heroId": hero_id}},
            # After the hero: its set-up gives the syncher its hero before the syncher starts.
            {"id": skin_target["id"] + 1, "type": "Vorn.Character.HeroTransformSyncher"},
            {"id": 350, "type": "Vorn.Character.HeroSnapshotPlayer",
             "fields": {"snapshotColor": {"color": "Snapshot"}}},
            {"id": 351, "type": "Vorn.Character.HeroVelocitySnapshotEffect"}],
        "children": [bones]}}))))


BODY_MESH = "Meshes/Characters/HeroBody"
BODY_MATERIALS = ["Materials/Characters/HeroBody", "Materials/Characters/HeroClothing"]
# The bones the body mesh is bound to, in the renderer's order (the anchors carry no part).
BODY_BONES = [name for name, _, _ in BONES if not name.startswith("anchor")]
SKIN, CLOTHING = 0, 1


def capsule_part(bone, center, radius, height, along="Y", slot=SKIN):
    """A capsule of the given radius and height (caps included) along a bone axis, as the colliders say."""
    rotation = {"X": [0, 0, 90], "Y": [0, 0, 0], "Z": [90, 0, 0]}[along]
    return {"shape": "Capsule", "bone": BODY_BONES.index(bone), "position": list(center), "rotation": rotation,
            "scale": [2 * radius, height / 2, 2 * radius], "subMesh": slot}


def shape_part(shape, bone, center, size, slot=SKIN):
    return {"shape": shape, "bone": BODY_BONES.index(bone), "position": list(center),
            "scale": list(size), "subMesh": slot}


def body_parts():
    """One simple shape per body part, a little fuller than its collider so that no collider shows through;
    the torso, hips, thighs and upper arms are the clothing (sub-mesh 1, the team's colour), the rest skin."""
    parts = [
        capsule_part("pelvis_bone", (0, 0, 0), 0.13, 0.4, "X", CLOTHING),
        capsule_part("middle_bone", (0, 0.1, 0), 0.13, 0.36, "X", CLOTHING),
        capsule_part("breast_bone", (0, 0.05, 0), 0.15, 0.44, "X", CLOTHING),
        shape_part("Sphere", "head_bone", (0, 0.12, 0), (0.34, 0.34, 0.34)),
        # The snout shows which way the hero faces.
        shape_part("Cube", "head_bone", (0, 0.1, 0.16), (0.12, 0.08, 0.1)),
    ]
    for side, out in (("left", -1), ("right", 1)):
        parts += [
            capsule_part(f"{side}_femur_bone", (0, -0.175, 0), 0.085, 0.4, slot=CLOTHING),
            capsule_part(f"{side}_knee_bone", (0, -0.175, 0), 0.075, 0.4),
            # No foot bone: the shoe hangs from the knee, at the foot part's place, pointing forward.
            shape_part("Cube", f"{side}_knee_bone", (0, -0.38, 0.04), (0.12, 0.08, 0.22)),
            # The limb bones' up axis points from the shoulder towards the hand.
            capsule_part(f"{side}_shoulder_bone", (0, 0.1, 0), 0.075, 0.26, slot=CLOTHING),
            capsule_part(f"{side}_arm_bone", (0, 0.1, 0), 0.065, 0.26),
            shape_part("Sphere", f"{side}_hand_bone", (out * 0.05, 0, 0), (0.15, 0.15, 0.15)),
        ]
    return parts


def bind_bones():
    """Each body bone's rest pose in the hero's space: the offsets summed down the chain, the arms' turn."""
    places = {}
    for name, parent, offset in BONES:
        base = places[parent] if parent else (0, 0, 0)
        places[name] = tuple(round(a + b, 6) + 0.0 for a, b in zip(base, offset))
    return [{"position": list(places[name]), "rotation": [0, 0, world_turn(name)]} for name in BODY_BONES]


def body_mesh():
    return {"asset": "Engine.MeshAsset", "fields": {"bindBones": bind_bones(), "parts": body_parts()}}


def body_materials():
    """The body's skin, whose shader has the emission the damage flash and the menus' previews set, and the
    clothing, whose shader name holds "clothing" so that the team colour finds it."""
    return {
        BODY_MATERIALS[0]: {"asset": "Engine.MaterialAsset", "fields": {
            "shader": "Vorn/HeroBody", "color": [0.93, 0.78, 0.62, 1], "emission": [0, 0, 0, 1]}},
        BODY_MATERIALS[1]: {"asset": "Engine.MaterialAsset", "fields": {
            "shader": "Vorn/HeroClothing", "color": [1, 1, 1, 1]}},
    }


def add_body(ids, document):
    """The drawn body, ids 72000 and up: a renderer holder (a headless server removes it) with the skinned
    body on the render bones and its material slots' presentation, under the status events at the hero's
    root. Prefabs/Characters/README.md says why."""
    renderer = {"id": 72003, "type": "Engine.SkinnedMeshRenderer", "fields": {
        "mesh": {"asset": BODY_MESH}, "materials": [{"asset": path} for path in BODY_MATERIALS],
        "bones": [{"ref": ids[name]} for name in BODY_BONES], "rootBone": {"ref": ids["pelvis_bone"]}}}
    mesh = {"id": 72004, "type": "Vorn.Gameplay.Other.PlayerSkinnedMesh", "fields": {
        "color": {"color": "paint"},
        "characterDefault": "Vorn/HeroBody", "characterSilhouette": "Vorn/HeroBodySilhouette",
        "clothingDefault": "Vorn/HeroClothing", "clothingSilhouette": "Vorn/HeroClothingSilhouette"}}
    # Under the event trigger, as the overlays are: the body's presentation hears health and team through it.
    events = next(c for c in document["template"]["children"] if c["name"] == "StatusEvents")
    events["children"].append({
        "id": 72000, "name": "Renderers",
        "components": [{"id": 72001, "type": "Vorn.Gameplay.PlayerRendererComponents"}],
        "children": [{"id": 72002, "name": "Body", "components": [renderer, mesh]}]})
    return document


BLOB_SHADOW = "Sprites/Characters/BlobShadow"


def add_shadow(document):
    """The hero's ground shadow, ids 81000 and up, beside the body under the renderer holder: an object kept
    on the pelvis whose projector lays a soft dark sprite where its ray meets the ground, growing and
    fading with the height (the hero's particles read the same ray). Prefabs/Characters/README.md says why."""
    renderers = next(c for c in next(c for c in document["template"]["children"] if c["name"] == "StatusEvents")
                     ["children"] if c["name"] == "Renderers")
    renderers["children"].append({
        "id": 81000, "name": "Shadow",
        "components": [
            {"id": 81001, "type": "Vorn.Gameplay.FollowHeroBone", "fields": {
                "autodFindMethod": "InChildsOfRoot", "targetName": "pelvis_bone", "interpolate": False,
                "offset": [0, 0, 0]}},
            {"id": 81002, "type": "DynamicSpriteShadowProjector", "fields": {
                "shadowRenderer": {"ref": 81004}, "rayMaxDistance": 2.5,
                "rayLayerMask": ["Default", "Dynamic", "Dynamic Only", "Environment"]}}],
        "children": [{"id": 81003, "name": "ShadowSprite", "scale": [0.9, 0.9, 0.9], "components": [
            {"id": 81004, "type": "Engine.SpriteRenderer",
             "fields": {"sprite": BLOB_SHADOW, "color": [0, 0, 0, 0.6]}}]}]})
    return document


# The hero's own effects: the child's name binds it to its PlayerParticles field; what each one does and why
# its values are what they are is in Prefabs/Characters/README.md.
PARTICLES = [
    # field, child name, duration (s), looping, most particles alive, active at start
    ("jumpGroundPuff", "jump_ground_puff", 0.4, False, 12, True),
    ("runChangeDirection", "run_change_direction", 0.3, False, 8, True),
    ("smokeContinuous", "smoke_continuous", 2.0, True, 24, True),
    ("leftFeetStep", "feet_step", 0.5, True, 10, True),
    ("footprint", "footprint", 5.0, False, 16, True),
    ("regenerationParticles", "regen", 1.0, True, 16, False),
    ("starsParticles", "stars", 1.0, True, 6, True),
]


def add_particles(document):
    """The hero's particles, ids 89000 and up, beside the shadow under the renderer holder (a headless server
    drops them with the body): PlayerParticles and its effects, each a particle system that plays only when
    the hero's state asks for it; the power-punch glow is an object the component shows on the punching hand."""
    renderers = next(c for c in next(c for c in document["template"]["children"] if c["name"] == "StatusEvents")
                     ["children"] if c["name"] == "Renderers")
    fields = {"projector": {"ref": 81002}}
    children = []
    next_id = 89010
    for field, name, duration, loop, most, active in PARTICLES:
        system = {"id": next_id + 1, "type": "Engine.ParticleSystem", "fields": {
            "duration": duration, "loop": loop, "playOnAwake": False, "maxParticles": most}}
        child = {"id": next_id, "name": name, "components": [system]}
        if not active:
            child["active"] = False
        children.append(child)
        fields[field] = {"ref": next_id + 1}
        next_id += 2
    glow = {"id": next_id, "name": "power_punch", "active": False, "components": [
        {"id": next_id + 1, "type": "Engine.ParticleSystem", "fields": {
            "duration": 0.5, "loop": True, "playOnAwake": True, "maxParticles": 12}}]}
    children.append(glow)
    fields["leftPowerPunch"] = {"ref": next_id}
    renderers["children"].append({
        "id": 89000, "name": "Particles",
        "components": [{"id": 89001, "type": "Vorn.Gameplay.Other.PlayerParticles", "fields": fields}],
        "children": children})
    return document


def write_blob_shadow():
    """A 64 x 64 white disc, opaque to half its radius and fading smoothly to the rim (the sprite's colour
    gives it its darkness), as a PNG."""
    import struct
    import zlib
    size = 64
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            r = math.hypot((x + 0.5 - size / 2) / (size / 2), (y + 0.5 - size / 2) / (size / 2))
            a = 1.0 if r < 0.5 else max(0.0, 1.0 - (r - 0.5) / 0.5)
            row += bytes([255, 255, 255, int(round(a * a * (3 - 2 * a) * 255))])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))
    target = ROOT / "assets/Resources" / f"{BLOB_SHADOW}.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(png)


def renumbered(node, next_id):
    """A copy of a template's object tree with ids from next_id on, references following their objects."""
    mapping = {}

    def assign(item):
        if isinstance(item, dict):
            if "id" in item:
                mapping[item["id"]] = next_id + len(mapping)
            for value in item.values():
                assign(value)
        elif isinstance(item, list):
            for value in item:
                assign(value)

    def copy(item):
        if isinstance(item, dict):
            made = {key: copy(value) for key, value in item.items()}
            if "id" in made:
                made["id"] = mapping[item["id"]]
            if set(made) == {"ref"}:
                made["ref"] = mapping.get(item["ref"], item["ref"])
            return made
        if isinstance(item, list):
            return [copy(value) for value in item]
        return item

    assign(node)
    return copy(node)


def add_presentation(document):
    """What clients show and play of the hero, ids 63800 and up: the status overlay over its head under the
    event trigger it listens to, and its footsteps and charge tone. Prefabs/Characters/README.md says why."""
    overlay = renumbered(json.loads(STATUS_OVERLAY.read_text())["template"], 63810)
    overlay["position"] = [0, 2.1, 0]
    events = {"id": 63800, "name": "StatusEvents",
              "components": [{"id": 63801, "type": "Vorn.Networking.NetworkPlayerEventTrigger"}],
              "children": [overlay]}
    sounds = {"id": 63990, "name": "Sounds", "components": [
        {"id": 63991, "type": "Vorn.Gameplay.Sound.PlayerSFX", "fields": {
            "footsteps": {"sounds": [{"groupId": 3, "identityId": 324}]},
            "footstepsHeavy": {"sounds": [{"groupId": 3, "identityId": 325}]},
            "powerPunchAnticipation": {"sounds": [{"groupId": 3, "identityId": 326}]}}}],
        "children": [{"id": 63992, "name": "Footsteps", "components": [
            {"id": 63993, "type": "Engine.AudioSource", "fields": {"playOnAwake": False, "spatialBlend": 1}},
            {"id": 63994, "type": "Vorn.UI.SoundSource", "fields": {"supportedGroups": [{"groupId": 3}]}}]}]}
    document["template"]["children"] += [events, sounds]
    return document


def snapshot_template(hero_id):
    """The afterimage: the skinned body on the root with its fade, and the fourteen render bones (no
    anchors) with the pelvis on the root, where posing puts it."""
    bones = [(name, parent, (0, 0, 0) if parent is None else position)
             for name, parent, position in BONES if not name.startswith("anchor")]
    pelvis = skeleton(4, bones)["children"][0]
    return {"template": {
        "id": 1, "name": f"{hero_id}_snapshot", "active": False,
        "components": [
            {"id": 2, "type": "Engine.SkinnedMeshRenderer",
             "fields": {"materials": [{"asset": SNAPSHOT_MATERIAL}]}},
            {"id": 3, "type": "Vorn.UI.ColorTweenSequence", "fields": {"parameters": [
                {"duration": 0.05, "from": [1, 1, 1, 0.5], "to": [0.2, 0.2, 0.2, 0.5]},
                {"duration": 0.3, "from": [0.2, 0.2, 0.2, 0.5], "to": [0.2, 0.2, 0.2, 0]}]}},
            {"id": 4, "type": "Vorn.Character.HeroBonesSnapshot"}],
        "children": [pelvis]}}


def capsule(center, radius, height, direction):
    return {"hasCapsuleCollider": True, "capsuleCollider": {
        "enabled": True, "center": list(center), "radius": radius, "height": height, "direction": direction}}


def sphere(center, radius):
    return {"hasSphereCollider": True, "sphereCollider": {"enabled": True, "center": list(center), "radius": radius}}


def joint(limits=None, slerp=(300, 10), angular="Limited", bone=None):
    """Moves locked at the bone; turns limited (low X, high X, Y, Z in degrees) and pulled back to the
    pose by a slerp drive. The joint's axes are the world's X and Y, written in the bone's own axes."""
    low, high, y, z = limits or (-45, 45, 30, 30)
    fields = {}
    if bone and world_turn(bone):
        fields.update({"axis": to_local(bone, (1, 0, 0)), "secondaryAxis": to_local(bone, (0, 1, 0))})
    fields.update({
        "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked",
        "angularXMotion": angular, "angularYMotion": angular, "angularZMotion": angular,
        "projectionMode": "PositionAndRotation", "projectionDistance": 0.05, "projectionAngle": 10,
    })
    if angular == "Limited":
        fields.update({"lowAngularXLimit": {"limit": low}, "highAngularXLimit": {"limit": high},
                       "angularYLimit": {"limit": y}, "angularZLimit": {"limit": z}})
    if slerp:
        fields.update({"rotationDriveMode": "Slerp", "slerpDrive": {
            "positionSpring": slerp[0], "positionDamper": slerp[1], "maximumForce": 3.4e38}})
    return {"hasConfigurableJoint": True, "configurableJoint": fields}


def part(mass, collider, joined=None, priority="Medium", extra=None):
    recipe = {"hasRigidbody": True, "rigidbody": {"mass": mass},
              "hasBodyPartController": True,
              "bodyPartController": {"category": "Body", "priority": priority, "radius": 0.15}}
    recipe.update(collider)
    if joined:
        recipe.update(joined)
    recipe.update(extra or {})
    return recipe


def arm_parts(side, out):
    """Shoulder, arm and hand of one side, reaching out along X (out = -1 left, 1 right) as in the T pose;
    each collider is written in its bone's own axes."""
    def along(bone, offset):
        return to_local(f"{side}_{bone}_bone", (out * offset, 0, 0))

    def capsule_along(bone, radius):
        direction = "XYZ"[[abs(v) for v in to_local(f"{side}_{bone}_bone", (1, 0, 0))].index(1)]
        return capsule(along(bone, 0.1), radius, 0.24, direction)

    # The upper arm swings 90 degrees forward, so that a punch reaches straight ahead; the elbow's drive is
    # weak enough and its upward swing wide enough for the readying pose to lift the fist in front.
    shoulder = (-90, 90, 90, 40)
    return {
        f"{side}_shoulder": part(1.85, capsule_along("shoulder", 0.07), joint(shoulder, bone=f"{side}_shoulder_bone")),
        f"{side}_arm": part(1.5, capsule_along("arm", 0.06),
                            joint((-10, 10, 120, 25), slerp=(40, 10), bone=f"{side}_arm_bone")),
        f"{side}_hand": part(1, sphere(along("hand", 0.05), 0.07), joint((-30, 30, 30, 30), bone=f"{side}_hand_bone")),
    }


def preset():
    limb = (-90, 90, 40, 40)
    return {"asset": "Vorn.Character.HumanoidRagdollPreset", "fields": {
        "pelvis": part(6, capsule((0, 0, 0), 0.12, 0.36, "X")),
        "middle": part(5, capsule((0, 0.1, 0), 0.12, 0.32, "X"), joint((-30, 30, 20, 20))),
        "anchor": part(1, sphere((0, 0, 0), 0.05), joint(slerp=None, angular="Locked")),
        "left_femur": part(4, capsule((0, -0.175, 0), 0.08, 0.4, "Y"), joint(limb)),
        "left_knee": part(3, capsule((0, -0.175, 0), 0.07, 0.4, "Y"), joint((-120, 0, 5, 5))),
        "left_foot": part(2, sphere((0, 0, 0), 0.07), joint((-30, 30, 10, 10)),
                          extra={"hasLocalPos": True, "localPos": [0, -0.36, 0]}),
        "right_femur": part(4, capsule((0, -0.175, 0), 0.08, 0.4, "Y"), joint(limb)),
        "right_knee": part(3, capsule((0, -0.175, 0), 0.07, 0.4, "Y"), joint((-120, 0, 5, 5))),
        "right_foot": part(2, sphere((0, 0, 0), 0.07), joint((-30, 30, 10, 10)),
                           extra={"hasLocalPos": True, "localPos": [0, -0.36, 0]}),
        "breast": part(4, capsule((0, 0.05, 0), 0.14, 0.4, "X"), joint((-30, 30, 20, 20)), priority="High"),
        "head": part(4, sphere((0, 0.12, 0), 0.16), joint((-40, 40, 40, 30)), priority="High"),
        **arm_parts("left", -1),
        **arm_parts("right", 1),
        "sphere": part(2, sphere((0, 0, 0), 0.12), joint(slerp=None, angular="Free")),
    }}


def main():
    heroes = [item["id"] for item in json.loads(CATALOG.read_text()) if item.get("itemClass") == "hero"]
    OUT.mkdir(parents=True, exist_ok=True)
    for hero_id in heroes:
        (OUT / f"{hero_id}.json").write_text(json.dumps(template(hero_id), indent=1) + "\n")
        snapshot = OUT / "SnapshotEffect" / f"{hero_id}_snapshot.json"
        snapshot.parent.mkdir(parents=True, exist_ok=True)
        snapshot.write_text(json.dumps(snapshot_template(hero_id), indent=1) + "\n")
    preset_file = ROOT / "assets/Resources" / f"{PRESET}.json"
    preset_file.parent.mkdir(parents=True, exist_ok=True)
    preset_file.write_text(json.dumps(preset(), indent=1) + "\n")
    write_body()
    write_blob_shadow()


def write_body():
    for path, document in [(BODY_MESH, body_mesh()), *body_materials().items()]:
        target = ROOT / "assets/Resources" / f"{path}.json"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(json.dumps(document, indent=1) + "\n")


if __name__ == "__main__":
    main()
