#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace forms {

// A text the user reads (a caption, a label, a message), in UTF-8.
class Text {
  public:
    Text() = default;
    Text(const char* utf8) : utf8_(utf8) {}
    Text(std::string utf8) : utf8_(std::move(utf8)) {}

    const std::string& Utf8() const { return utf8_; }
    bool IsEmpty() const { return utf8_.empty(); }
    bool Contains(std::string_view part) const { return utf8_.find(part) != std::string::npos; }
    bool StartsWith(std::string_view part) const { return utf8_.starts_with(part); }

    // Texts for translation mark where their numbers and names go with %1, %2, ...: the
    // lowest-numbered marker is replaced, wherever it occurs, so that a translation may put the
    // values in another order.
    Text Arg(const Text& value) const;
    Text Arg(int value) const;

    Text& operator+=(const Text& more) {
        utf8_ += more.utf8_;
        return *this;
    }
    friend Text operator+(Text a, const Text& b) { return a += b; }
    bool operator==(const Text&) const = default;

  private:
    std::string utf8_;
};

// The text in the user's language, or as written when there is no translation; n picks the
// plural form and replaces %n.
Text Translate(const char* context, const char* source, const char* disambiguation = nullptr,
               int n = -1);
// The text with the count in place of %n, as a translation fills it.
Text WithCount(const char* text, int n = -1);

} // namespace forms

// Gives a class tr(), translating within a context of the class's name; the translation tools
// take it for Qt's Q_DECLARE_TR_FUNCTIONS.
#define FORMS_TR_FUNCTIONS(context)                                                                \
  public:                                                                                          \
    static forms::Text tr(const char* source, const char* disambiguation = nullptr, int n = -1) {  \
        return forms::Translate(#context, source, disambiguation, n);                              \
    }                                                                                              \
                                                                                                   \
  private:

// Marks a text for translation where it is kept, to be translated where it is shown.
#define FORMS_TRANSLATE_NOOP(context, source) source
