/*
 * Checks an administrator's log-in proof and, if it holds, records the connection as signed in.
 * The checks run in order: enabled, matching, fresh, unused; the first to fail decides the answer.
 */
#include "backend/admin/AdminSignIn.h"

namespace Lumio::Backend::Admin {

std::optional<Failure> AdminSignIn::LogIn(std::int32_t connection, const Lumio::Admin::AdminLogInRequest& request,
                                          std::int64_t nowUtcMs) {
    if (!secret_) {
        return Failure::Unauthorized("Administration log-in is not enabled on this backend");
    }
    if (!request.hash ||
        !Lumio::Admin::AdminLogInRequest::Verify(request, secret_->secret, secret_->alphabet, secret_->rolling)) {
        return Failure::Unauthorized("Administration proof does not match");
    }
    if (request.utc < nowUtcMs - maxAgeMs_ || request.utc > nowUtcMs + maxAgeMs_) {
        return Failure::Unauthorized("Administration proof has expired");
    }
    // Shares its lower bound with the freshness check, so a proof dropped here would be refused as
    // expired anyway.
    std::erase_if(usedProofs_, [&](const auto& used) { return used.first < nowUtcMs - maxAgeMs_; });
    if (!usedProofs_.emplace(request.utc, *request.hash).second) {
        return Failure::Unauthorized("Administration proof was already used");
    }
    admins_[connection] = nowUtcMs;
    return std::nullopt;
}

} // namespace Lumio::Backend::Admin
