/*
 * Records what a set of forms draws and writes it out as JSON. The constructor gives each form a
 * list owned here as its recorder, Json turns the lists into text, and the destructor detaches the
 * recorders from the forms still alive. Json reads only the stored captions and operations and
 * touches no form.
 */
#include "forms/form_drawings.h"

#include "forms/form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace forms {

// The form is not owned: its pointer may be followed only while alive has not expired. The caption
// is the one the form had at construction.
struct FormDrawings::Recorded {
    Form* form;
    std::weak_ptr<const void> alive;
    Text caption;
    DrawRecording ops;
};

namespace {

// Indexed by the enum's value, so the names must keep the order of DrawOp::Kind.
const char* KindName(DrawOp::Kind kind) {
    static const char* const names[] = {"Line", "Circle", "PSet", "Spot", "Print", "Cls"};
    return names[static_cast<int>(kind)];
}

// Every bit of a double, so that the smallest difference between two drawings shows; JSON has no
// infinities, which stand as strings.
std::string Number(double value) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "\"nan\"" : value > 0 ? "\"inf\"" : "\"-inf\"";
    char digits[32];
    // Seventeen significant digits bring a finite double back exactly: 0.1 is written
    // 0.10000000000000001.
    std::snprintf(digits, sizeof digits, "%.17g", value);
    return digits;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += {'\\', c};
        else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            quoted += escaped;
        } else
            quoted += c;
    }
    return quoted + "\"";
}

std::string OpJson(const DrawOp& op) {
    char color[8];
    std::snprintf(color, sizeof color, "#%02x%02x%02x", op.color.red, op.color.green,
                  op.color.blue);
    const PixelBox& b = op.bounds;
    return "{\"kind\":\"" + std::string(KindName(op.kind)) + "\",\"x1\":" + Number(op.x1) +
           ",\"y1\":" + Number(op.y1) + ",\"x2\":" + Number(op.x2) + ",\"y2\":" + Number(op.y2) +
           ",\"radius\":" + Number(op.radius) + ",\"start\":" + Number(op.start) +
           ",\"end\":" + Number(op.end) + ",\"isArc\":" + (op.isArc ? "true" : "false") +
           ",\"color\":\"" + color + "\",\"width\":" + std::to_string(op.width) +
           ",\"style\":" + std::to_string(op.style) +
           ",\"filled\":" + (op.filled ? "true" : "false") +
           ",\"projectorOnly\":" + (op.projectorOnly ? "true" : "false") +
           ",\"text\":" + Quoted(op.text.Utf8()) + ",\"bounds\":[" + Number(b.left) + "," +
           Number(b.top) + "," + Number(b.width) + "," + Number(b.height) + "]}";
}

} // namespace

FormDrawings::FormDrawings(const std::vector<Form*>& forms) {
    for (Form* form : forms) {
        // Each entry is allocated on its own, because the form is given the address of its ops,
        // which must not move when recorded_ grows.
        recorded_.push_back(
            std::make_unique<Recorded>(Recorded{form, form->Lifetime(), form->Caption(), {}}));
        form->SetRecorder(&recorded_.back()->ops);
    }
}

FormDrawings::~FormDrawings() {
    for (const auto& recorded : recorded_)
        if (!recorded->alive.expired())
            recorded->form->SetRecorder(nullptr);
}

std::string FormDrawings::Json() const {
    std::vector<const Recorded*> byCaption;
    for (const auto& recorded : recorded_)
        byCaption.push_back(recorded.get());
    // Forms with equal captions keep the order in which they were passed in.
    std::stable_sort(byCaption.begin(), byCaption.end(), [](const Recorded* a, const Recorded* b) {
        return a->caption.Utf8() < b->caption.Utf8();
    });
    std::string json = "[";
    for (const Recorded* recorded : byCaption) {
        // A size of 1 means only the opening bracket is there, so the first form gets no comma.
        json += (json.size() > 1 ? ",\n" : "\n") + std::string("{\"form\":") +
                Quoted(recorded->caption.Utf8()) + ",\"ops\":[";
        for (size_t i = 0; i < recorded->ops.size(); ++i)
            json += (i ? ",\n  " : "\n  ") + OpJson(recorded->ops[i]);
        json += "]}";
    }
    return json + "\n]\n";
}

} // namespace forms
