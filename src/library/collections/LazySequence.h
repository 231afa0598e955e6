// A view that passes each element of a source through a sieve, which yields a value or skips the element.
// Nothing is cached: every pass reads the source afresh and starts from a new copy of the sieve, so a sieve may count
// or remember what it has seen.
#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>

namespace Tolva::Extensions {

template <std::ranges::view Source, class Value>
class LazySequence : public std::ranges::view_base {
public:
    using Sieve = std::function<std::optional<Value>(const std::ranges::range_value_t<Source>&)>;

    class Iterator {
    public:
        using value_type = Value;
        using difference_type = std::ptrdiff_t;

        Iterator(Source& source, Sieve sieve)
            : position(std::ranges::begin(source)), last(std::ranges::end(source)), sieve(std::move(sieve)) {
            Seek();
        }

        const Value& operator*() const { return *current; }
        Iterator& operator++() {
            ++position;
            Seek();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return position == last; }

    private:
        void Seek() {
            for (; position != last; ++position) {
                current = sieve(*position);
                if (current) {
                    return;
                }
            }
        }

        std::ranges::iterator_t<Source> position;
        std::ranges::sentinel_t<Source> last;
        Sieve sieve;
        std::optional<Value> current;
    };

    LazySequence(Source source, Sieve sieve) : source(std::move(source)), sieve(std::move(sieve)) {}

    Iterator begin() { return {source, sieve}; }
    std::default_sentinel_t end() const { return {}; }

private:
    Source source;
    Sieve sieve;
};

template <class Value, std::ranges::viewable_range Range, class Sieve>
auto Sift(Range&& source, Sieve sieve) {
    return LazySequence<std::views::all_t<Range>, Value>(std::views::all(std::forward<Range>(source)),
                                                         std::move(sieve));
}

}  // namespace Tolva::Extensions
