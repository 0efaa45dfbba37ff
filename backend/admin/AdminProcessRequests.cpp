/*
 * Continues or cancels an export whose remaining batches wait in held_. Both entry points check
 * the administrator sign-in, look up the export by connection, and visit the variant to find out
 * whether it carries users or events, which decides the response type. Answers go straight to the
 * server's query layer, and the entry leaves held_ when its last batch is taken or the export is
 * canceled.
 */
#include "backend/admin/AdminService.h"

#include <algorithm>
#include <type_traits>

namespace Lumio::Backend::Admin {

using namespace Lumio::Admin;
using Messaging::InternalMessages::ErrorResponse;

namespace {

template <class TRequest>
void RespondError(BackendHost& host, std::int32_t connection, const TRequest& request, const Failure& failure) {
    host.Server().Queries().template Respond<TRequest, ErrorResponse>(
        connection, ErrorResponse::Create(failure.code, failure.message, std::nullopt), request);
}

// TResponse has to be named by the caller, since the request type alone does not tell which kind
// of export is held.
template <class TResponse, class TRequest, class TProgress>
void RespondProgress(BackendHost& host, std::int32_t connection, const TRequest& request, TProgress progress) {
    TResponse response;
    response.progress = std::move(progress);
    host.Server().Queries().template Respond<TRequest, TResponse>(connection, std::move(response), request);
}

} // namespace

void AdminService::OnGetMore(std::int32_t connection, const AdminGetMoreRequest& request) {
    // HandleAdmin is not on the path of these listeners, so the sign-in check has to be made here.
    if (!signIn_.IsAdmin(connection)) {
        RespondError(host_, connection, request, Failure::Unauthorized("Not signed in as an administrator"));
        return;
    }
    const auto found = held_.find(connection);
    if (found == held_.end()) {
        RespondError(host_, connection, request, Failure::NotFound("No export is waiting for more"));
        return;
    }
    bool finished = false;
    std::visit(
        [&](auto& batches) {
            // A held deque is never empty: Deliver stores none without batches, and this method
            // erases the entry once the last batch is taken.
            auto next = std::move(batches.front());
            batches.pop_front();
            finished = batches.empty();
            using Progress = std::decay_t<decltype(next)>;
            if constexpr (std::is_same_v<Progress, AdminExportUsersProgressMessage>) {
                RespondProgress<AdminExportUsersResponse>(host_, connection, request, std::move(next));
            } else {
                RespondProgress<AdminExportUserEventsResponse>(host_, connection, request, std::move(next));
            }
        },
        found->second);
    // Erased only after the visit, because erasing inside it would destroy the deque that the
    // visitor still refers to.
    if (finished) {
        held_.erase(found);
    }
}

void AdminService::OnCancel(std::int32_t connection, const AdminCancelProcessRequest& request) {
    if (!signIn_.IsAdmin(connection)) {
        RespondError(host_, connection, request, Failure::Unauthorized("Not signed in as an administrator"));
        return;
    }
    const auto found = held_.find(connection);
    if (found == held_.end()) {
        RespondError(host_, connection, request, Failure::NotFound("No process is running"));
        return;
    }
    std::visit(
        [&](auto& batches) {
            using Progress = std::decay_t<decltype(batches.front())>;
            // Carries only counts and the status; the undelivered records are dropped.
            Progress canceled;
            // The front batch is the next undelivered one: its count less its own records is what was sent.
            const Progress& next = batches.front();
            std::int32_t pending = 0;
            if constexpr (std::is_same_v<Progress, AdminExportUsersProgressMessage>) {
                pending = static_cast<std::int32_t>(std::max(next.users->size(), next.usersJson->size()));
            } else {
                pending = static_cast<std::int32_t>(std::max(next.events->size(), next.eventsJson->size()));
            }
            // For 250 records in batches of 100 with only the first sent, the front batch has
            // exportedCount 200 and 100 records of its own, so 100 is reported.
            canceled.exportedCount = next.exportedCount - pending;
            canceled.totalCount = next.totalCount;
            canceled.status = ProcessStatus::Canceled;
            if constexpr (std::is_same_v<Progress, AdminExportUsersProgressMessage>) {
                RespondProgress<AdminExportUsersResponse>(host_, connection, request, std::move(canceled));
            } else {
                RespondProgress<AdminExportUserEventsResponse>(host_, connection, request, std::move(canceled));
            }
        },
        found->second);
    held_.erase(found);
}

} // namespace Lumio::Backend::Admin
