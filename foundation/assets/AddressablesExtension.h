#pragma once
// Loads a content-bundle reference once and hands its asset to callbacks: later callers share the load,
// and its asset stays loaded until its container releases it. Callbacks run on the main thread, through
// SafeInvoke (an exception is logged); a failed load hands them none.

#include "engine/assets/ContentReference.h"
#include "foundation/tools/ToolsInvoke.h"

namespace SharedUtility::AddressablesExtension {

template <class TAsset>
void Load(Engine::ContentReference<TAsset>& reference, Engine::Action<Engine::ContentAssetPtr> callback) {
    using Handle = typename Engine::ContentReference<TAsset>::Handle;
    if (reference.IsValid()) {
        if (reference.IsDone()) {
            Tools::SafeInvoke(callback, reference.Asset());
        } else {
            reference.OperationHandle().Completed(
                [callback](const Handle& done) { Tools::SafeInvoke(callback, done.Result()); });
        }
        return;
    }
    reference.LoadAssetAsync().Completed(
        [callback](const Handle& done) { Tools::SafeInvoke(callback, done.Result()); });
}

} // namespace SharedUtility::AddressablesExtension
