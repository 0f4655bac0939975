#include "forms/announcer.h"

#include "forms/form.h"

namespace forms {

Text ChangedParts(const ResultParts& heard, const ResultParts& now) {
    Text said;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const bool heardBefore = i < heard.size() && heard[i] == now[i];
        if (now[i].IsEmpty() || heardBefore)
            continue;
        // In the user's language: a Greek semicolon is a question mark.
        said =
            said.IsEmpty() ? now[i] : Translate("ResultAnnouncer", "%1; %2").Arg(said).Arg(now[i]);
    }
    return said;
}

void ResultAnnouncer::Changed(const ResultParts& now) {
    const Text said = ChangedParts(heard_, now);
    heard_ = now;
    if (!said.IsEmpty())
        screen_.Announce(said);
}

} // namespace forms
