/*
 * Describes the networking components to the engine, so that scene and template files can fill
 * their fields. RegisterNetplayTypes builds one field table per component and attaches it to the
 * component's type; types without fields to load are only looked up. It must run before files that
 * use these components are read, and before the title data arrives, because it also joins the
 * server settings container. The DescribeEnum overloads supply the names and numbers of enum
 * values.
 */
#include "netplay/NetplayTypes.h"

#include "engine/core/AssetType.h"
#include "engine/core/ComponentType.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/DestroyOnClient.h"
#include "netplay/DestroyOnHeadless.h"
#include "netplay/DeveloperChannelSettings.h"
#include "netplay/FPSTracker.h"
#include "netplay/GameServerConnector.h"
#include "netplay/MirrorManager.h"
#include "netplay/NetTransformTrail.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/NetworkPlayerEventTrigger.h"
#include "netplay/NetworkSceneObject.h"
#include "netplay/NetworkSpawnPoint.h"
#include "netplay/NetworkTransform.h"
#include "netplay/ServerLog.h"
#include "netplay/ServerSettings.h"
#include "netplay/ServerTelemetry.h"
#include "netplay/SpawnMethod.h"
#include "netplay/UIDisplayTelemetry.h"

namespace Vorn::Networking {

void RegisterNetplayTypes() {
    // The initialiser of a static local runs once, and concurrent first callers wait for it.
    // Nothing called inside may call RegisterNetplayTypes again, since re-entering the
    // initialisation is undefined behaviour. Should something throw, done stays uninitialised and
    // the next call runs the lambda again, keeping the tables that were already built.
    static const bool done = [] {
        // This table, like the ones below, is static so that it lives until the program ends,
        // whatever the type registry keeps of it. The quoted name and the member pointer are
        // independent: renaming a member leaves existing files readable, whereas changing the
        // string breaks the match with the name stored in them.
        static const auto log = Engine::FieldTable()
                                    .Field("m_sendLog", &ServerLog::m_sendLog)
                                    .Field("m_sendEngineLog", &ServerLog::m_sendEngineLog)
                                    .Field("m_sendStackTrace", &ServerLog::m_sendStackTrace)
                                    .Field("m_receiveLog", &ServerLog::m_receiveLog)
                                    .Field("channelId", &ServerLog::channelId);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<ServerLog>(), log);
        static const auto telemetry =
            Engine::FieldTable()
                .Field("m_sendRate", &ServerTelemetry::m_sendRate)
                .Field("m_receiveServerTelemetry", &ServerTelemetry::m_receiveServerTelemetry);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<ServerTelemetry>(), telemetry);
        static const auto fps = Engine::FieldTable()
                                    .Field("m_averageSamples", &FPSTracker::m_averageSamples)
                                    .Field("m_timeToResetMinMaxFps", &FPSTracker::m_timeToResetMinMaxFps);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<FPSTracker>(), fps);
        // Processors has no entry here, so a file cannot supply the pose targets; an index into
        // them, such as the trail's procIndex, is valid only once the owning code has added them.
        static const auto pose =
            Engine::FieldTable()
                .Field("m_SendMethod", &NetworkTransform::m_SendMethod)
                .Field("m_SynchMethod", &NetworkTransform::m_SynchMethod)
                .Field("m_SendInterval", &NetworkTransform::m_SendInterval)
                .Field("disableColliders", &NetworkTransform::disableColliders)
                .Field("rigidsToKinematic", &NetworkTransform::rigidsToKinematic)
                .Field("disabledSynchronization", &NetworkTransform::disabledSynchronization)
                .Field("timeCorrectionSpeed", &NetworkTransform::timeCorrectionSpeed)
                .Field("snapTimeThreshold", &NetworkTransform::snapTimeThreshold);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<NetworkTransform>(), pose);
        static const auto input =
            Engine::FieldTable().Field("enableSteeringAssist", &NetworkInput::enableSteeringAssist);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<NetworkInput>(), input);
        // A settings asset rather than a component, hence the lookup through AssetType and no
        // field table here.
        Engine::AssetType::Of<DeveloperChannelSettings>();
        // MirrorManager::Awake reads dontDestroyOnLoad from these settings, so they have to be
        // filled in before the manager wakes; a later change no longer affects whether it outlives
        // a scene change.
        static const auto manager = Engine::FieldTable().Field("settings", &MirrorManager::settings);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<MirrorManager>(), manager);
        static const auto connector = Engine::FieldTable().Field(
            "networkManagerTemplate", &GameServerConnector::networkManagerTemplate);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<GameServerConnector>(), connector);
        // Both fields belong to the common base, so one table serves DestroyOnClient and
        // DestroyOnHeadless. A field declared in just one of the two would need a table of its
        // own.
        static const auto trigger = Engine::FieldTable()
                                        .Field("targets", &DestroyNetworkTriggerBase::targets)
                                        .Field("components", &DestroyNetworkTriggerBase::components);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<DestroyOnClient>(), trigger);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<DestroyOnHeadless>(), trigger);
        // No fields to attach for these two: their state is set at run time, the character's
        // through its setters and sync fields. The lookup alone makes the type known to the
        // engine.
        Engine::ComponentType::Of<NetworkPlayer>();
        Engine::ComponentType::Of<NetworkCharacter>();
        static const auto prop = Engine::FieldTable()
                                     .Field("debug", &NetworkSceneObject::debug)
                                     .Field("onOutOfBounds", &NetworkSceneObject::onOutOfBounds)
                                     .Field("componentsToDisable", &NetworkSceneObject::componentsToDisable)
                                     .Field("boundingBoxMin", &NetworkSceneObject::boundingBoxMin)
                                     .Field("boundingBoxMax", &NetworkSceneObject::boundingBoxMax);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<NetworkSceneObject>(), prop);
        static const auto spawnPoint =
            Engine::FieldTable().Field("applicableIds", &NetworkSpawnPoint::applicableIds);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<NetworkSpawnPoint>(), spawnPoint);
        Engine::ComponentType::Of<NetworkPlayerEventTrigger>();
        static const auto overlay =
            Engine::FieldTable()
                .Field("alpha", &UIDisplayTelemetry::alpha)
                .Field("toggleView", &UIDisplayTelemetry::toggleView)
                .Field("panel", &UIDisplayTelemetry::panel)
                .Field("version", &UIDisplayTelemetry::version)
                .Field("line1", &UIDisplayTelemetry::line1)
                .Field("line2", &UIDisplayTelemetry::line2)
                .Field("line3", &UIDisplayTelemetry::line3)
                .Field("line4", &UIDisplayTelemetry::line4)
                .Field("line5", &UIDisplayTelemetry::line5)
                .Field("displayPing", &UIDisplayTelemetry::displayPing)
                .Field("displayFps", &UIDisplayTelemetry::displayFps)
                .Field("displayTransportTelemetry", &UIDisplayTelemetry::displayTransportTelemetry)
                .Field("displayServerTransportTelemetry",
                       &UIDisplayTelemetry::displayServerTransportTelemetry)
                .Field("displayServerFps", &UIDisplayTelemetry::displayServerFps);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<UIDisplayTelemetry>(), overlay);
        // The four materials have no entry, so a trail loaded from a file has them null until code
        // assigns them. The target, its index and the sphere size can come from the file.
        static const auto trail = Engine::FieldTable()
                                      .Field("netTransform", &NetTransformTrail::netTransform)
                                      .Field("procIndex", &NetTransformTrail::procIndex)
                                      .Field("sphereSize", &NetTransformTrail::sphereSize);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<NetTransformTrail>(), trail);
        // Joined at start-up: the title data may arrive before anything reads the server settings,
        // and a container joined later would miss it.
        (void)ServerSettings::Container();
        return true;
    }();
    (void)done;
}

// The argument only selects the overload by its type; its value is ignored. The numbers must equal
// the enumerators' own values, or a name read from a file would select the wrong method.
const Engine::EnumTable& DescribeEnum(SpawnMethod) {
    static const Engine::EnumTable table{{{"Random", 0}, {"RoundRobin", 1}}, false};
    return table;
}

// Same rule as above: a new enumerator needs its name and number added here before a file can use
// it by name.
const Engine::EnumTable& DescribeEnum(CallbackMethod) {
    static const Engine::EnumTable table{
        {{"Manual", 0}, {"OnUpdate", 1}, {"OnFixedUpdate", 2}, {"OnLateUpdate", 3}}, false};
    return table;
}

} // namespace Vorn::Networking
