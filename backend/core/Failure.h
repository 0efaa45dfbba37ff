#pragma once

// The answer of a request that could not be carried out: sent as the protocol's ErrorResponse, its
// transaction rolled back. The codes follow HTTP's meanings, as the game reads them (403: banned).

#include <cstdint>
#include <string>
#include <variant>

namespace Lumio::Backend {

struct Failure {
    std::int32_t code = 500;
    std::string message;

    static Failure BadRequest(std::string message) { return {400, std::move(message)}; }
    static Failure Unauthorized(std::string message) { return {401, std::move(message)}; }
    static Failure Forbidden(std::string message) { return {403, std::move(message)}; }
    static Failure NotFound(std::string message) { return {404, std::move(message)}; }
    static Failure Conflict(std::string message) { return {409, std::move(message)}; }
    static Failure Internal(std::string message) { return {500, std::move(message)}; }
};

// What a request handler returns: its response, or a failure.
template <class TResponse>
using Reply = std::variant<TResponse, Failure>;

} // namespace Lumio::Backend
