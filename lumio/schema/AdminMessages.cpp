/*
 * Makes and checks the proof that goes with an administration log-in. Create stamps the time and
 * hashes it with the shared secret, and Verify repeats that hash over the received time and
 * compares the two.
 */
#include "lumio/schema/AdminMessages.h"

#include "lumio/schema/ProofHash.h"
#include "models/utility/Time.h"

#include <string>

namespace Lumio::Admin {

// A failed hash returns its error alone, so a caller never receives a request that has a time but
// no proof.
Utility::Result<AdminLogInRequest> AdminLogInRequest::Create(std::u16string_view secret,
                                                             std::u16string_view alphabet,
                                                             const Utility::RollingHashParameters& rolling) {
    AdminLogInRequest request;
    request.utc = Utility::Time::UtcNow();
    // The hash covers the decimal text of utc, so 1700000000000 is hashed as those 13 digits.
    // Verify must build the same text, or no proof would match.
    auto proof = Shared::Queries::ProofHash(std::to_string(request.utc), secret, alphabet, rolling);
    if (!proof) {
        return proof.GetError();
    }
    request.hash = std::move(proof).Value();
    return request;
}

// The proof is recomputed, not decoded, so secret, alphabet and rolling must equal those given to
// Create.
bool AdminLogInRequest::Verify(const AdminLogInRequest& request, std::u16string_view secret,
                               std::u16string_view alphabet, const Utility::RollingHashParameters& rolling) {
    // The hash is optional on the wire, and this check must come before it is dereferenced below.
    if (!request.hash) {
        return false;
    }
    const auto proof = Shared::Queries::ProofHash(std::to_string(request.utc), secret, alphabet, rolling);
    // A hash that cannot be computed also gives false, so the result does not tell a wrong proof
    // from unusable parameters.
    return proof && Shared::Queries::ProofMatches(proof.Value(), *request.hash);
}

} // namespace Lumio::Admin
