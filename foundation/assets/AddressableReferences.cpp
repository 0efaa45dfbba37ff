/*
 * Keeps a map of playback properties beside the inherited map of references, both filled from the
 * same list by one virtual LoadDict, so a lookup through either map refreshes both.
 */
#include "foundation/assets/AddressableReferences.h"

namespace SharedUtility {

void VideoClipReferenceContainer::LoadDict() {
    AddressableReferenceContainer::LoadDict();
    if (PropsDict.size() == list.size()) {
        return;
    }
    PropsDict.clear();
    for (const auto& pair : list) {
        if (pair) {
            // Of several entries with one id the last wins.
            PropsDict.insert_or_assign(pair->id,
                                       VideoClipProperties{pair->loop, pair->duration, pair->speed});
        }
    }
}

bool VideoClipReferenceContainer::TryGetProperties(const std::string& id, VideoClipProperties& result) {
    result = VideoClipProperties{};
    if (id.empty()) {
        return false;
    }
    LoadDict();
    auto it = PropsDict.find(id);
    if (it == PropsDict.end()) {
        return false;
    }
    result = it->second;
    return true;
}

} // namespace SharedUtility
