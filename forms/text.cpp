/*
 * Fills numbers and names into texts by scanning for their markers. Arg finds the lowest number
 * present, then copies the text with the value in place of each marker of that number. Chained
 * calls therefore fill the numbers in ascending order, each scanning the result of the one before.
 */
#include "forms/text.h"

#include <optional>

namespace forms {
namespace {

struct Marker {
    std::size_t at, length;
    int number;
};

// A marker is % and one or two digits, as in the texts for translation.
std::optional<Marker> MarkerAt(const std::string& text, std::size_t at) {
    const auto digit = [&](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    if (text[at] != '%' || !digit(at + 1))
        return std::nullopt;
    // A second digit belongs to the marker: %10 is number 10, not %1 and a 0.
    const std::size_t length = digit(at + 2) ? 3 : 2;
    const int number = std::stoi(text.substr(at + 1, length - 1));
    // %0 and %00 stay in the text as written.
    if (number == 0)
        return std::nullopt;
    return Marker{at, length, number};
}

std::optional<int> LowestMarker(const std::string& text) {
    std::optional<int> lowest;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (const auto marker = MarkerAt(text, at); marker && (!lowest || marker->number < *lowest))
            lowest = marker->number;
    return lowest;
}

} // namespace

// "%2 of %1" with "a" becomes "%2 of a", then with "b" "b of a"; without a marker the text comes
// back unchanged.
Text Text::Arg(const Text& value) const {
    const std::optional<int> lowest = LowestMarker(utf8_);
    if (!lowest)
        return *this;
    std::string filled;
    for (std::size_t at = 0; at < utf8_.size();) {
        if (const auto marker = MarkerAt(utf8_, at); marker && marker->number == *lowest) {
            filled += value.utf8_;
            at += marker->length;
        } else {
            filled += utf8_[at++];
        }
    }
    return Text(std::move(filled));
}

Text Text::Arg(int value) const { return Arg(Text(std::to_string(value))); }

Text WithCount(const char* source, int n) {
    std::string text = source;
    // A negative n, the default, means no count, so %n stays.
    if (n < 0)
        return text;
    const std::string number = std::to_string(n);
    for (auto at = text.find("%n"); at != std::string::npos;
         at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

} // namespace forms
