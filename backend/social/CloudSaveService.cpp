/*
 * Keeps each player's named values in one table, social_cloud_save, and registers the four
 * handlers that save, load, list and delete them. A handler first passes the request through
 * CheckOwner and from then on uses the context's user id as the owner in SQL. A save purges lapsed
 * rows, writes key by key and then measures the stored totals, so a request can still be refused
 * after its last write. Reads purge nothing and filter out lapsed rows instead. The service object
 * holds no state; what must last is in the database.
 */
#include "backend/social/CloudSaveService.h"

#include "backend/social/Checks.h"
#include "backend/social/Limits.h"
#include "lumio/schema/CloudSaveQueries.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Compression.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Lumio::Backend::Social {

namespace {

namespace Queries = Shared::Queries;
using Queries::OkResponse;
using Shared::Utility::Compression;
using Shared::Utility::CompressionType;

// HTTP's Payload Too Large status, used when a save exceeds a limit on keys or bytes.
constexpr std::int32_t kPayloadTooLarge = 413;

// The request may leave the owner out or name the sender; anyone else's values are not to be had.
std::optional<Failure> CheckOwner(const RequestContext& ctx, const std::optional<std::string>& userId) {
    // An absent owner passes, so handlers must go on with ctx.UserId() and not dereference
    // request.userId.
    if (userId && *userId != ctx.UserId()) {
        return Failure::Forbidden("Only the own cloud save can be used");
    }
    return std::nullopt;
}

// The length limit counts bytes, not characters, so a key in UTF-8 may reach it with fewer
// characters.
bool IsKey(const std::string& key) {
    return !key.empty() && key.size() <= kMaxCloudKeyLength;
}

// The distinct keys of a request, or why they cannot be taken.
std::variant<std::vector<std::string>, Failure>
ReadKeys(const std::optional<std::vector<std::string>>& keys) {
    // An absent list and an empty one are refused alike; neither means "all keys".
    if (!keys || keys->empty()) {
        return Failure::BadRequest("No keys named");
    }
    // The limit applies to the list as sent, before duplicates are dropped, which also bounds the
    // linear search below.
    if (keys->size() > kMaxCloudKeys) {
        return Failure::BadRequest("Too many keys");
    }
    std::vector<std::string> read;
    for (const std::string& key : *keys) {
        if (!IsKey(key)) {
            return Failure::BadRequest("Not a cloud-save key");
        }
        if (std::find(read.begin(), read.end(), key) == read.end()) {
            read.push_back(key);
        }
    }
    return read;
}

// Deletes the owner's lapsed rows. The comparison is the exact opposite of the one in the reading
// queries: a row whose expiry equals the current time is deleted here and hidden there. Change
// both together, or a value could be visible and yet due for deletion. Only a save calls this, so
// a lapsed row can stay in the table until then.
void DropExpired(Database& db, const std::string& owner, std::int64_t nowUtcMs) {
    db.Prepare(
          "DELETE FROM social_cloud_save WHERE owner = ?1 AND expires_utc IS NOT NULL AND expires_utc <= ?2")
        .Bind(1, owner)
        .Bind(2, nowUtcMs)
        .Run();
}

// Deleting a key that has no row changes nothing and is not an error, so clearing and deleting can
// be repeated.
void DeleteKey(Database& db, const std::string& owner, const std::string& key) {
    db.Prepare("DELETE FROM social_cloud_save WHERE owner = ?1 AND key = ?2")
        .Bind(1, owner)
        .Bind(2, key)
        .Run();
}

// Gives the value as the player saved it, inflated if need be. A missing key and a lapsed one both
// give none, so callers cannot tell them apart.
std::optional<std::vector<std::uint8_t>> LoadValue(Database& db, const std::string& owner,
                                                   const std::string& key, std::int64_t nowUtcMs) {
    Statement& select =
        db.Prepare("SELECT value, compression FROM social_cloud_save WHERE owner = ?1 AND key = ?2 "
                   "AND (expires_utc IS NULL OR expires_utc > ?3)");
    select.Bind(1, owner).Bind(2, key).Bind(3, nowUtcMs);
    if (!select.Step()) {
        return std::nullopt;
    }
    // Both columns are taken out before Reset, because SQLite's column data belongs to the current
    // row and is gone once the statement is reset.
    std::vector<std::uint8_t> stored = select.Blob(0);
    const auto compression = static_cast<CompressionType>(select.Int64(1));
    select.Reset();
    if (compression != CompressionType::Deflate) {
        return stored;
    }
    // The second argument must match the one given to CompressDeflate in the save handler, since
    // both sides have to agree on the stream's form. A value that fails to inflate raises an error
    // instead of passing for a missing key, which the player's client might take as nothing saved.
    auto inflated = Compression::DecompressDeflate(stored, false);
    if (!inflated) {
        throw DatabaseError("a stored cloud-save value does not inflate: " + inflated.GetError().message);
    }
    return std::move(inflated).Value();
}

} // namespace

CloudSaveService::CloudSaveService(BackendHost& host) {
    // The primary key allows one row for an owner and key, which the save's INSERT OR REPLACE
    // relies on. The size column holds the length before compression, and a null expires_utc means
    // the value does not lapse.
    host.Db().Execute("CREATE TABLE IF NOT EXISTS social_cloud_save ("
                      " owner TEXT NOT NULL, key TEXT NOT NULL, value BLOB NOT NULL,"
                      " compression INTEGER NOT NULL, size INTEGER NOT NULL, expires_utc INTEGER,"
                      " PRIMARY KEY (owner, key));");

    host.Handle<Queries::CloudSaveRequest, OkResponse>(
        [](RequestContext& ctx, const Queries::CloudSaveRequest& request) -> Reply<OkResponse> {
            if (auto refused = CheckOwner(ctx, request.userId)) {
                return *refused;
            }
            if (!request.data || request.data->empty()) {
                return Failure::BadRequest("Nothing to save");
            }
            // Bounds the work of a single request; the limit on what is stored is tested
            // separately after the writes.
            if (request.data->size() > kMaxCloudKeys) {
                return Failure{kPayloadTooLarge, "Too many keys"};
            }
            const std::string& owner = ctx.UserId();
            Database& db = ctx.Db();
            // Lapsed rows must go before the totals are taken, or values the player can no longer
            // load would still use up their space.
            DropExpired(db, owner, ctx.NowUtcMs());
            for (const auto& [key, value] : *request.data) {
                if (!IsKey(key)) {
                    return Failure::BadRequest("Not a cloud-save key");
                }
                // Saving nothing under a key clears it, as a load reports a missing value.
                if (!value || value->empty()) {
                    // Clearing comes before the options are read, so a lifetime or compression
                    // given for a cleared key is not examined.
                    DeleteKey(db, owner, key);
                    continue;
                }
                // The plain length is what counts, so asking for compression does not allow a
                // larger value.
                if (value->size() > kMaxCloudValueBytes) {
                    return Failure{kPayloadTooLarge, "Cloud-save value too large: " + key};
                }
                // Declared inside the loop so that one key's options do not carry over to the
                // next; a key without an entry gets the defaults.
                Queries::CloudSaveOptions options;
                if (request.options) {
                    if (const auto* given = request.options->Find(key)) {
                        options = *given;
                    }
                }
                if (options.ttl && *options.ttl <= 0) {
                    return Failure::BadRequest("A lifetime is a positive number of seconds");
                }
                const CompressionType compression = options.compression.value_or(CompressionType::None);
                // The accepted number is stored and later decides how LoadValue reads the blob, so
                // a new compression kind must be handled there as well.
                if (compression != CompressionType::None && compression != CompressionType::Deflate) {
                    return Failure::BadRequest("Unknown compression");
                }
                const std::vector<std::uint8_t> plain = ToOctets(*value);
                // Replacing drops the whole old row, its expiry included: saving a key again
                // without a lifetime makes it permanent.
                Statement& upsert = db.Prepare("INSERT OR REPLACE INTO social_cloud_save (owner, key, value, "
                                               "compression, size, expires_utc) "
                                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
                upsert.Bind(1, owner)
                    .Bind(2, key)
                    .Bind(3, compression == CompressionType::Deflate
                                 ? Compression::CompressDeflate(plain, false)
                                 : plain)
                    .Bind(4, static_cast<std::int64_t>(compression))
                    .Bind(5, static_cast<std::int64_t>(plain.size()));
                if (options.ttl) {
                    // Seconds become milliseconds in 64-bit arithmetic. A lifetime of 60 saved at
                    // time 1,000,000 lapses at 1,060,000.
                    upsert.Bind(6, ctx.NowUtcMs() + static_cast<std::int64_t>(*options.ttl) * 1000);
                } else {
                    upsert.BindNull(6);
                }
                upsert.Run();
            }
            // The totals after the change decide; a refusal rolls every key of the request back.
            Statement& totals =
                db.Prepare("SELECT COUNT(*), COALESCE(SUM(size), 0) FROM social_cloud_save WHERE owner = ?1");
            totals.Bind(1, owner);
            // An aggregate without GROUP BY yields one row even when nothing matches, and COALESCE
            // turns the null sum of no rows into 0, so the result of Step needs no test.
            totals.Step();
            const std::int64_t keys = totals.Int64(0);
            const std::int64_t bytes = totals.Int64(1);
            totals.Reset();
            // Judging the end state lets a player at the limit overwrite values, or clear some
            // keys and add others in the same request.
            if (keys > static_cast<std::int64_t>(kMaxCloudKeys) || bytes > kMaxCloudBytesPerUser) {
                return Failure{kPayloadTooLarge, "Cloud save is full"};
            }
            return OkResponse();
        });

    host.Handle<Queries::LoadCloudSaveRequest, Queries::LoadCloudSaveResponse>(
        [](RequestContext& ctx,
           const Queries::LoadCloudSaveRequest& request) -> Reply<Queries::LoadCloudSaveResponse> {
            if (auto refused = CheckOwner(ctx, request.userId)) {
                return *refused;
            }
            auto keys = ReadKeys(request.keys);
            if (auto* failure = std::get_if<Failure>(&keys)) {
                return *failure;
            }
            Queries::LoadCloudSaveResponse response;
            response.userId = ctx.UserId();
            // Creates the map even if no key is found, so the client gets an empty result and not
            // an absent one.
            response.data.emplace();
            for (const std::string& key : std::get<std::vector<std::string>>(keys)) {
                // Keys without a live value are left out of the answer rather than reported as
                // errors.
                if (auto value = LoadValue(ctx.Db(), ctx.UserId(), key, ctx.NowUtcMs())) {
                    response.data->insert_or_assign(key, ToBytes(*value));
                }
            }
            return response;
        });

    host.Handle<Queries::RetrieveCloudSaveKeysRequest, Queries::RetrieveCloudSaveKeysResponse>(
        [](RequestContext& ctx, const Queries::RetrieveCloudSaveKeysRequest& request)
            -> Reply<Queries::RetrieveCloudSaveKeysResponse> {
            if (auto refused = CheckOwner(ctx, request.userId)) {
                return *refused;
            }
            // Lists live keys only, by the same expiry test as LoadValue, so a key listed here can
            // be loaded until it lapses.
            Statement& select = ctx.Db().Prepare("SELECT key FROM social_cloud_save WHERE owner = ?1 AND "
                                                 "(expires_utc IS NULL OR expires_utc > ?2) ORDER BY key");
            select.Bind(1, ctx.UserId()).Bind(2, ctx.NowUtcMs());
            Queries::RetrieveCloudSaveKeysResponse response;
            response.userId = ctx.UserId();
            response.keys.emplace();
            while (select.Step()) {
                response.keys->push_back(select.Text(0));
            }
            return response;
        });

    host.Handle<Queries::DeleteCloudSaveKeysRequest, OkResponse>(
        [](RequestContext& ctx, const Queries::DeleteCloudSaveKeysRequest& request) -> Reply<OkResponse> {
            if (auto refused = CheckOwner(ctx, request.userId)) {
                return *refused;
            }
            auto keys = ReadKeys(request.keys);
            if (auto* failure = std::get_if<Failure>(&keys)) {
                return *failure;
            }
            // Keys that are not stored are passed over, and the answer does not say how many rows
            // went.
            for (const std::string& key : std::get<std::vector<std::string>>(keys)) {
                DeleteKey(ctx.Db(), ctx.UserId(), key);
            }
            return OkResponse();
        });
}

} // namespace Lumio::Backend::Social
