#pragma once

namespace Lumio::Messaging {

class NetworkQueries;

// Decides the fate of queries that could not be sent or were not answered in time. Supplied by whoever
// builds an end; run once per frame from the end's Update.
class NetworkQueryOperator {
public:
    virtual ~NetworkQueryOperator() = default;

    // The queries this operator supervises; null before SetUp and after they are gone.
    NetworkQueries* Queries() const { return queries_; }

    virtual void SetUp(NetworkQueries* queries) { queries_ = queries; }
    virtual void Update() = 0;

    // Called by the queries when they go, so the operator never reaches them afterwards.
    void Detach(const NetworkQueries* queries) {
        if (queries_ == queries) {
            queries_ = nullptr;
        }
    }

protected:
    NetworkQueryOperator() = default;
    NetworkQueryOperator(const NetworkQueryOperator&) = default;
    NetworkQueryOperator& operator=(const NetworkQueryOperator&) = default;

private:
    NetworkQueries* queries_ = nullptr;
};

} // namespace Lumio::Messaging
