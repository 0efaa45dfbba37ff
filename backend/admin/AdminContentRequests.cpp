/*
 * Registers the administration handlers for title data, the catalog, shortened strings and user
 * segments. Title data and the catalog come from the content that the request context exposes, so
 * their set requests, like the unshorten request, only answer with a 501 failure. Segments live in
 * the database behind store_: the read loads them all and then narrows by key, the write checks
 * and stores one entry at a time. Each handler goes through HandleAdmin, so its body runs only for
 * a connection signed in as an administrator.
 */
#include "backend/admin/AdminService.h"

#include <algorithm>

namespace Lumio::Backend::Admin {

using namespace Lumio::Admin;

void AdminService::RegisterContentRequests() {
    HandleAdmin<AdminGetTitleDataRequest, AdminGetTitleDataResponse>(
        [](RequestContext& ctx, const AdminGetTitleDataRequest& request) -> Reply<AdminGetTitleDataResponse> {
            AdminGetTitleDataResponse response;
            // Created up front so that an answer without matches carries an empty map rather than
            // an absent field.
            response.data.emplace();
            const auto& titleData = ctx.GetContent().titleData;
            if (!request.keys || request.keys->empty()) {
                for (const auto& [key, text] : titleData) {
                    (*response.data)[key] = text;
                }
            } else {
                // A key that is not found is left out of the answer without a failure.
                for (const std::string& key : *request.keys) {
                    if (const std::string* text = ctx.GetContent().FindTitleData(key)) {
                        (*response.data)[key] = *text;
                    }
                }
            }
            return response;
        });

    HandleAdmin<AdminGetCatalogRequest, AdminGetCatalogResponse>(
        [](RequestContext& ctx, const AdminGetCatalogRequest& request) -> Reply<AdminGetCatalogResponse> {
            AdminGetCatalogResponse response;
            response.catalog.emplace();
            if (!request.ids || request.ids->empty()) {
                *response.catalog = ctx.GetContent().catalog;
            } else {
                // Items come back in the order of the requested ids; unknown ids are skipped, and
                // an id given twice yields its item twice.
                for (const std::string& id : *request.ids) {
                    if (const auto* item = ctx.GetContent().FindItem(id)) {
                        response.catalog->push_back(*item);
                    }
                }
            }
            return response;
        });

    // Title data and the catalog are the content files the backend started with; they are changed there.
    HandleAdmin<AdminSetTitleDataRequest, AdminSetTitleDataResponse>(
        [](RequestContext&, const AdminSetTitleDataRequest&) -> Reply<AdminSetTitleDataResponse> {
            return Failure{501, "Title data is read from the content folder at start; change the files there"};
        });
    HandleAdmin<AdminSetCatalogRequest, AdminSetCatalogResponse>(
        [](RequestContext&, const AdminSetCatalogRequest&) -> Reply<AdminSetCatalogResponse> {
            return Failure{501, "The catalog is read from the content folder at start; change the files there"};
        });
    HandleAdmin<AdminUnshortenStringRequest, AdminUnshortenStringResponse>(
        [](RequestContext&, const AdminUnshortenStringRequest&) -> Reply<AdminUnshortenStringResponse> {
            return Failure{501, "Shortened strings are not kept where the administration can read them"};
        });

    HandleAdmin<AdminGetUserSegmentsRequest, AdminGetUserSegmentsResponse>(
        [this](RequestContext&, const AdminGetUserSegmentsRequest& request) -> Reply<AdminGetUserSegmentsResponse> {
            AdminGetUserSegmentsResponse response;
            response.data = store_.Segments();
            if (request.keys && !request.keys->empty()) {
                std::erase_if(*response.data, [&](const auto& entry) {
                    return std::find(request.keys->begin(), request.keys->end(), entry.first) == request.keys->end();
                });
            }
            return response;
        });

    // A segment's text is a user filter; an empty text removes the segment.
    HandleAdmin<AdminSetUserSegmentsRequest, AdminSetUserSegmentsResponse>(
        [this](RequestContext&, const AdminSetUserSegmentsRequest& request) -> Reply<AdminSetUserSegmentsResponse> {
            if (!request.data) {
                return Failure::BadRequest("No segments given");
            }
            if (request.data->size() > kMaxPage) {
                return Failure::BadRequest("Too many segments in one request");
            }
            // Taken before the first write, because SetSegment only says whether a row changed,
            // not whether the key was there already.
            const auto before = store_.Segments();
            AdminSetUserSegmentsResponse response;
            for (const auto& [key, filter] : *request.data) {
                if (key.empty() || key.size() > 128) {
                    return Failure::BadRequest("A segment key must have 1 to 128 characters");
                }
                std::string error;
                // The parsed filter is thrown away: only the text is stored, and parsing it here
                // keeps text that does not parse out of the store. Empty text skips the parse
                // because it means removal.
                if (!filter.empty() && !Filter::Parse(filter, UserFields(), error)) {
                    return Failure::BadRequest("Segment '" + key + "': " + error);
                }
                if (store_.SetSegment(key, filter)) {
                    // A write that changes nothing is not counted. With only A stored, sending A
                    // with a new text, B with a text and C empty gives modified 1, created 1,
                    // deleted 0.
                    ++(filter.empty() ? response.deleted : before.contains(key) ? response.modified : response.created);
                }
            }
            return response;
        });
}

} // namespace Lumio::Backend::Admin
