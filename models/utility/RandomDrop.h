#pragma once

// A weighted table: `drops[i]` is drawn with probability weights[i] / sum of weights. Weights are meant
// to be non-negative and need not sum to 1. Both lists must have the same length; a table that breaks
// this logs "Random Drop is invalid, weights count should be equal to drops" at error level on every draw
// and draws nothing until it is mended.
//
// Draws come from `seed` when it is set (none of the table's own operations set it), else from the
// calling thread's generator. A table has no lock: concurrent changes and draws are not supported.
//
// RemoveIndex fails (Result error of kind ArgumentOutOfRange) for an index outside the lists.

#include "models/utility/Logger.h"
#include "models/utility/Random.h"
#include "models/utility/RandomDropBase.h"
#include "models/utility/RandomGenerator.h"
#include "models/utility/RecordFields.h"
#include "models/utility/Result.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Lumio::Utility {

template <class T>
class RandomDrop : public RandomDropBase {
public:
    std::vector<T> drops;
    std::vector<float> weights;
    std::shared_ptr<Random> seed;

    RandomDrop() = default;
    // Takes the two lists over.
    RandomDrop(std::vector<T> drops_, std::vector<float> weights_)
        : drops(std::move(drops_)), weights(std::move(weights_)) {}

    int Count() const { return static_cast<int>(drops.size()); }

    // The index of a weighted random entry, or -1 (empty or invalid table).
    int DropIndex() const;

    // The entry at DropIndex(), or T{} when there is none.
    T Drop() const {
        const int index = DropIndex();
        return index < 0 ? T{} : drops[static_cast<std::size_t>(index)];
    }

    // Like Drop, and the chosen entry and its weight leave the table.
    T DropAndRemove() {
        const int index = DropIndex();
        if (index < 0) {
            return T{};
        }
        T result = std::move(drops[static_cast<std::size_t>(index)]);
        drops.erase(drops.begin() + index);
        weights.erase(weights.begin() + index);
        return result;
    }

    // Sets the weight of the first entry equal to `target`; its index, or -1 when there is none.
    int SetWeight(const T& target, float weight) {
        for (std::size_t i = 0; i < drops.size(); ++i) {
            if (drops[i] == target) {
                if (i >= weights.size()) {
                    return -1; // an invalid table keeps its lists as they are
                }
                weights[i] = weight;
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    Result<void> RemoveIndex(int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= drops.size() ||
            static_cast<std::size_t>(index) >= weights.size()) {
            return Error{ErrorKind::ArgumentOutOfRange, "index", "index outside the table"};
        }
        drops.erase(drops.begin() + index);
        weights.erase(weights.begin() + index);
        return {};
    }

    void Add(T item, float weight) {
        drops.push_back(std::move(item));
        weights.push_back(weight);
    }

    void Clear() {
        drops.clear();
        weights.clear();
    }

    // Before a deserializer fills the lists: the document's entries replace the defaults.
    void OnDeserializingMethod() { Clear(); }

    // The serialized members (see Fields.h); `seed` is not one of them. The adapter lets visitors that
    // take member options (the JSON writer and reader) visit them too.
    template <class V>
    void VisitFields(V&& visit) const {
        FieldVisit<std::remove_reference_t<V>> adapter(visit);
        adapter("drops", drops);
        adapter("weights", weights);
    }
    // The same members for readers that fill them.
    template <class V>
    void VisitFields(V&& visit) {
        FieldVisit<std::remove_reference_t<V>> adapter(visit);
        adapter("drops", drops);
        adapter("weights", weights);
    }
};

namespace RandomDropDetail {
// The smallest positive single-precision value: what is left below it counts as spent.
inline constexpr double SpentRemainder = 1.401298464324817E-45;
} // namespace RandomDropDetail

template <class T>
int RandomDrop<T>::DropIndex() const {
    const std::size_t count = weights.size();
    if (count != drops.size()) {
        Logger::Error("Random Drop is invalid, weights count should be equal to drops");
        return -1;
    }
    if (count == 0) {
        return -1;
    }
    if (count == 1) {
        return 0;
    }
    float total = 0;
    for (const float weight : weights) {
        total += weight;
    }
    const double draw = seed ? seed->NextDouble() : RandomGenerator::Local().NextDouble();
    double remainder = draw * static_cast<double>(total);
    for (std::size_t i = 0; i < count; ++i) {
        remainder -= static_cast<double>(weights[i]);
        if (remainder <= RandomDropDetail::SpentRemainder) {
            return static_cast<int>(i);
        }
    }
    // The single-precision total can round above the exact sum and leave a sliver after the last entry;
    // that draw belongs to the last entry that can be drawn at all.
    for (std::size_t i = count; i-- > 0;) {
        if (weights[i] > 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Lumio::Utility
