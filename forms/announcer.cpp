/*
 * Compares a result with the parts last heard, place by place, and announces the differences as
 * one text.
 */
#include "forms/announcer.h"

#include "forms/form.h"

namespace forms {

Text JoinedParts(const ResultParts& parts) {
    Text joined;
    for (const Text& part : parts) {
        if (part.IsEmpty())
            continue;
        // In the user's language: a Greek semicolon is a question mark.
        joined =
            joined.IsEmpty() ? part : Translate("ResultAnnouncer", "%1; %2").Arg(joined).Arg(part);
    }
    return joined;
}

Text ChangedParts(const ResultParts& heard, const ResultParts& now) {
    ResultParts changed;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (i >= heard.size() || heard[i] != now[i])
            changed.push_back(now[i]);
    return JoinedParts(changed);
}

void ResultAnnouncer::Changed(const ResultParts& now) {
    const Text said = ChangedParts(heard_, now);
    // Stored even when nothing is said, so a part that turned empty is told again when it returns.
    heard_ = now;
    if (!said.IsEmpty())
        screen_.Announce(said);
}

} // namespace forms
