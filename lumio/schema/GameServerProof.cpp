#include "lumio/schema/GameServerMessages.h"
#include "lumio/schema/ProofHash.h"

namespace Lumio::Shared::Queries {

Lumio::Utility::Result<GameServerLogInRequest>
GameServerLogInRequest::Create(std::u16string_view secret, std::u16string_view alphabet,
                               const Lumio::Utility::RollingHashParameters& rolling, std::int64_t nowUtcMs) {
    auto proof = ProofHash(std::to_string(nowUtcMs), secret, alphabet, rolling);
    if (!proof) {
        return proof.GetError();
    }
    GameServerLogInRequest request;
    request.utc = nowUtcMs;
    request.hash = std::move(proof).Value();
    return request;
}

bool GameServerLogInRequest::Verify(const GameServerLogInRequest& request, std::u16string_view secret,
                                    std::u16string_view alphabet,
                                    const Lumio::Utility::RollingHashParameters& rolling) {
    const auto expected = ProofHash(std::to_string(request.utc), secret, alphabet, rolling);
    return expected && ProofMatches(expected.Value(), request.hash.value_or(std::string()));
}

} // namespace Lumio::Shared::Queries
