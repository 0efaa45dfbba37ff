/*
 * Stores direct messages as rows keyed by owner, box and partner, with the growing `seq` as
 * arrival order. Store adds a row and then cuts the lists back to their bounds; the readers sort
 * by `seq`, Trim deletes by position and RemoveByPrefix by content. A second table remembers the
 * ids each sender has used. Store does not consult it, so a caller that wants repeats turned away
 * must call ReserveId first.
 */
#include "backend/social/Mailboxes.h"

#include "backend/social/Checks.h"
#include "backend/social/Limits.h"

namespace Lumio::Backend::Social {

namespace {

// These numbers are stored in the rows, so renumbering Box would make existing messages change
// boxes.
std::int32_t BoxCode(Box box) {
    return static_cast<std::int32_t>(box);
}

// Reads the list to its end before returning, so Trim deletes rows with no select on the same
// table still under way.
std::vector<std::int64_t> Sequence(Database& db, const std::string& owner, Box box,
                                   const std::string& partner) {
    Statement& select = db.Prepare("SELECT seq FROM social_messages WHERE owner = ?1 AND box = ?2 AND "
                                   "partner = ?3 ORDER BY seq");
    select.Bind(1, owner).Bind(2, BoxCode(box)).Bind(3, partner);
    std::vector<std::int64_t> seqs;
    while (select.Step()) {
        seqs.push_back(select.Int64(0));
    }
    return seqs;
}

void DeleteSeq(Database& db, std::int64_t seq) {
    db.Prepare("DELETE FROM social_messages WHERE seq = ?1").Bind(1, seq).Run();
}

} // namespace

// Must run before the other methods, whose statements name these tables. A table that already
// exists is left as it is, so a column edited here does not reach an existing database.
// AUTOINCREMENT keeps a deleted `seq` from being given out again, which the ordering by age relies
// on.
Mailboxes::Mailboxes(Database& db) : db_(db) {
    db_.Execute(
        "CREATE TABLE IF NOT EXISTS social_messages ("
        " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
        " owner TEXT NOT NULL, box INTEGER NOT NULL, partner TEXT NOT NULL,"
        " message_id INTEGER NOT NULL, item BLOB NOT NULL,"
        " UNIQUE (owner, box, partner, message_id));"
        "CREATE INDEX IF NOT EXISTS social_messages_by_list ON social_messages (owner, box, partner, seq);"
        "CREATE TABLE IF NOT EXISTS social_sent_ids ("
        " sender TEXT NOT NULL, message_id INTEGER NOT NULL, sent_utc INTEGER NOT NULL,"
        " PRIMARY KEY (sender, message_id));");
}

// The same message id twice in one owner's list for one partner breaks the UNIQUE constraint. The
// row goes in before the two deletes so that it counts towards the bounds; having the highest
// `seq`, it is not the one they remove.
void Mailboxes::Store(const std::string& owner, Box box, const std::string& partner, std::int64_t messageId,
                      const std::vector<std::uint8_t>& item) {
    db_.Prepare(
           "INSERT INTO social_messages (owner, box, partner, message_id, item) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, owner)
        .Bind(2, BoxCode(box))
        .Bind(3, partner)
        .Bind(4, messageId)
        .Bind(5, item)
        .Run();
    // Skips the newest 50 rows and deletes the rest; LIMIT -1 means no limit and is there because
    // OFFSET needs one. With 51 rows, the oldest goes.
    db_.Prepare(
           "DELETE FROM social_messages WHERE seq IN (SELECT seq FROM social_messages WHERE owner = ?1 AND "
           "box = ?2 AND partner = ?3 ORDER BY seq DESC LIMIT -1 OFFSET ?4)")
        .Bind(1, owner)
        .Bind(2, BoxCode(box))
        .Bind(3, partner)
        .Bind(4, kMaxMessagesPerPartner)
        .Run();
    // Six partners with 50 messages each fill the box at 300. A message for a seventh then pushes
    // out the oldest row in the box, whichever partner it belongs to.
    db_.Prepare(
           "DELETE FROM social_messages WHERE seq IN (SELECT seq FROM social_messages WHERE owner = ?1 AND "
           "box = ?2 ORDER BY seq DESC LIMIT -1 OFFSET ?3)")
        .Bind(1, owner)
        .Bind(2, BoxCode(box))
        .Bind(3, kMaxMessagesPerBox)
        .Run();
}

// The order follows the oldest row still stored, so a partner can move back once their early
// messages are cut.
std::vector<std::string> Mailboxes::Partners(const std::string& owner, Box box) {
    Statement& select = db_.Prepare("SELECT partner FROM social_messages WHERE owner = ?1 AND box = ?2 "
                                    "GROUP BY partner ORDER BY MIN(seq)");
    select.Bind(1, owner).Bind(2, BoxCode(box));
    std::vector<std::string> partners;
    while (select.Step()) {
        partners.push_back(select.Text(0));
    }
    return partners;
}

std::vector<std::vector<std::uint8_t>> Mailboxes::Items(const std::string& owner, Box box,
                                                        const std::string& partner) {
    Statement& select = db_.Prepare("SELECT item FROM social_messages WHERE owner = ?1 AND box = ?2 AND "
                                    "partner = ?3 ORDER BY seq");
    select.Bind(1, owner).Bind(2, BoxCode(box)).Bind(3, partner);
    std::vector<std::vector<std::uint8_t>> items;
    while (select.Step()) {
        items.push_back(select.Blob(0));
    }
    return items;
}

// The resolved range includes both ends. Of five messages, 1 to 3 removes the first and last and
// returns 2; -2 to -1 keeps the last two and returns 3. A range that selects nothing empties the
// list.
std::int64_t Mailboxes::Trim(const std::string& owner, Box box, const std::string& partner,
                             std::int32_t start, std::int32_t stop) {
    const std::vector<std::int64_t> seqs = Sequence(db_, owner, box, partner);
    const auto kept = ResolveRange(seqs.size(), start, stop);
    std::int64_t removed = 0;
    for (std::size_t i = 0; i < seqs.size(); ++i) {
        if (!kept || i < kept->first || i > kept->last) {
            DeleteSeq(db_, seqs[i]);
            ++removed;
        }
    }
    return removed;
}

// On a BLOB, substr counts bytes from 1. An item shorter than the prefix yields fewer bytes and
// does not match.
std::int64_t Mailboxes::RemoveByPrefix(const std::string& owner, Box box, const std::string& partner,
                                       const std::vector<std::uint8_t>& prefix) {
    db_.Prepare("DELETE FROM social_messages WHERE owner = ?1 AND box = ?2 AND partner = ?3 AND "
                "substr(item, 1, ?5) = ?4")
        .Bind(1, owner)
        .Bind(2, BoxCode(box))
        .Bind(3, partner)
        .Bind(4, prefix)
        .Bind(5, static_cast<std::int64_t>(prefix.size()))
        .Run();
    return db_.Changes();
}

// Expired ids go first, so that one can be taken again without hitting the primary key. An id
// exactly 24 hours old is still held. A refused repeat does not renew the time, so the hold runs
// from the first send.
bool Mailboxes::ReserveId(const std::string& sender, std::int64_t messageId, std::int64_t nowUtcMs) {
    db_.Prepare("DELETE FROM social_sent_ids WHERE sender = ?1 AND sent_utc < ?2")
        .Bind(1, sender)
        .Bind(2, nowUtcMs - kSentIdMemoryMs)
        .Run();
    Statement& taken = db_.Prepare("SELECT 1 FROM social_sent_ids WHERE sender = ?1 AND message_id = ?2");
    taken.Bind(1, sender).Bind(2, messageId);
    const bool found = taken.Step();
    // The select stops at its first row, so it is reset here and not left open across the insert.
    taken.Reset();
    if (found) {
        return false;
    }
    db_.Prepare("INSERT INTO social_sent_ids (sender, message_id, sent_utc) VALUES (?1, ?2, ?3)")
        .Bind(1, sender)
        .Bind(2, messageId)
        .Bind(3, nowUtcMs)
        .Run();
    return true;
}

} // namespace Lumio::Backend::Social
